#include "Game/Store/Crafting/CraftingResultFlow.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Engine/Base/Strings.h"
#include "Game/Handlers/Events/EventsHandler.h"
#include "Game/Handlers/Items/ItemExpanded.h"
#include "Game/Handlers/Players/ClubHouseUtil.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Navigation/CraftingPopups.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Rest/ReplyResources.h"
#include "Game/Store/Events/EventsState.h"
#include "Game/Store/LivePerformance/LivePerformanceState.h"
#include "Game/Store/Players/PlayersActions.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/VipSystem/VipSystemState.h"
#include "Server/ResourceEnums.h"

namespace VEXO::Game {
namespace {

using Handler = PlayerCraftingHandler;

/// An answer that cannot be shown: no result, or one without its detail or its card.
bool IsUsable(const Ref<Server::PlayerCraftResult>& result) {
    return result && result->Result && result->Detail && result->Player;
}

} // namespace

void CraftingResultFlow::OnActivated() {
    Register<CraftingProcessStartedAction>(&CraftingResultFlow::OnCraftingProcessStarted);
    Register<CraftingRetryProcessStartedAction>(&CraftingResultFlow::OnCraftingRetryProcessStarted);
    Register(&CraftingResultFlow::OnCraftRetryItemSelected);
}

std::string CraftingResultFlow::LivePerformanceVersion() const {
    return GetState<LivePerformanceState>().CurrentVersion();
}

Task<Core::Store::AnyAction> CraftingResultFlow::OnCraftingProcessStarted() const {
    const auto& preparation = GetState<CraftingPreparationState>();
    const auto& players = GetState<PlayersState>().Cards();
    const auto& clock = GetStore<SyncTimeState::Store>();
    const auto target =
        preparation.TargetPlayerServerPlayerId ? FindPlayer(players, *preparation.TargetPlayerServerPlayerId) : nullptr;
    CraftOrder order;
    bool isComplete = target != nullptr && clock.IsReady();
    for (const auto& material : preparation.MaterialPlayersInformation) {
        const auto card = FindPlayer(players, material.ServerId);
        if (!card)
            isComplete = false;
        else
            order.Materials.push_back(card->ServerPlayer);
    }
    // The screens offer only the user's own cards; one that has gone since cannot be sent.
    if (!isComplete)
        co_return CraftingProcessErrorOccuredAction{};

    const DateTime now = clock.SynchronizedDate();
    const auto& events = GetState<EventsState>().ServerEvents;
    const int rate = Handler::GetCraftRate(preparation.ProtectionConfig,
                                           preparation.GetCraftProtectionSpidConfig(target->SpId()), target->Grade());
    const auto bpEvent =
        EventsHandler::GetBestCraftBpProtectionEventInstance(events, now, target->SeasonId(), target->Grade());
    if (bpEvent) {
        if (const auto code = Strings::TryParseInt64(bpEvent->Id))
            order.BpProtectionEventCodes = {*code};
    }
    const int discount = bpEvent && bpEvent->Meta && bpEvent->Meta->CraftBpProtection
                             ? static_cast<int>(bpEvent->Meta->CraftBpProtection->DiscountRate)
                             : 0;
    const int percentage = preparation.BpProtectionInfo ? preparation.BpProtectionInfo->ProtectionPercentage : 0;
    order.BpProtection.Price =
        Handler::CalcBpProtectPrice(target->BasePrice().value_or("0"), percentage, rate, discount);
    order.BpProtection.Rate = percentage;

    const auto& vip = GetState<VipSystemState>().Current;
    const auto boostEvents = EventsHandler::GetCraftBoostEvents(events, now, {vip.VipLevel, vip.MobileVipLevel});
    order.BoostEvent = EventsHandler::GetHighestApplyCraftBoostEvent(boostEvents, *target, now,
                                                                     GetState<StaticDataState>().BoundPlayerInfo,
                                                                     Core::ServiceLocator::Get<PlayerOvrCalculator>());
    order.Target = target->ServerPlayer;
    if (preparation.ProtectionItem)
        order.ProtectItemId = preparation.ProtectionItem->Id();

    auto request = _craftingApi->Craft(order, LivePerformanceVersion());
    if (!request)
        co_return CraftingProcessErrorOccuredAction{};
    request->WithInterceptor(InterceptCodes(Handler::ErrorProtectionExpired, Handler::ErrorBoostEventEnded,
                                            Handler::ErrorMinPriceChanged, Handler::ErrorMaxPriceChanged,
                                            Handler::ErrorBpProtectionRefused, Handler::ErrorBasePriceMismatch));
    const auto reply = co_await Core::UI::WithLoadingOverlay(request->Send());

    if (reply.IsSuccess) {
        const auto result = ResourceOf<Server::PlayerCraftResult>(reply, Server::ResourceEnums::PlayerCraftResult);
        if (!IsUsable(result)) {
            co_await ShowErrorPopup("$M_PLAYERCRAFT_ERROR", "$M_PLAYERCRAFT_ERROR");
            co_return CraftingDataResetAction{};
        }
        if (result->Mismatch.value_or(false) || result->EventCode.value_or(-1) >= 0) {
            co_await ShowErrorPopup("$M_PLAYERCRAFT_ERROR", "$M_PLAYERCRAFT_ERROR_POPUP01");
            co_return CraftingDataResetAction{};
        }
        if (result->Needlpupdate.value_or(false)) {
            co_await ShowErrorPopup("$M_PLAYERCRAFT_ERROR", "$M_CRAFT_RUN_POPUP_BOOST_LIVEPERFORMANCE");
            co_return CraftingDataResetAction{};
        }
        Screens().Navigate(ScreenNames::CraftingResultScreen);
        const auto& tables = GetState<StaticDataState>();
        co_return CraftingProcessResultReceivedAction{
            {result, ClubHouseUtil::GetMaxIntensiveTrainingCount(result->Detail->OrgGrade, tables),
             ClubHouseUtil::GetMaxIntensiveTrainingCount(result->Detail->NewGrade, tables)}};
    }

    if (!reply.Error || !reply.Error->IsIntercepted)
        co_return CraftingProcessErrorOccuredAction{};
    const int code = reply.Error->Code;
    const auto [title, description] = Handler::CraftErrorStringToStatus(code);
    switch (code) {
    case Handler::ErrorMinPriceChanged:
    case Handler::ErrorMaxPriceChanged:
    case Handler::ErrorBasePriceMismatch:
        co_await ShowErrorPopup(title, description, "$M_PLAYERCRAFT_POPUP_NOTICE_PRICECHANGE_OK");
        co_return CraftingFailedDueToBasePriceChangedAction{};
    case Handler::ErrorProtectionExpired:
        co_await ShowErrorPopup(title, description);
        co_return CraftLevelProtectionExpiredAction{};
    case Handler::ErrorBpProtectionRefused:
        co_await ShowErrorPopup(title, description);
        co_return UpdatePlayerBasePriceRequestAction{};
    default:
        co_await ShowErrorPopup(title, description);
        co_return CraftingProcessErrorOccuredAction{};
    }
}

Task<Core::Store::AnyAction> CraftingResultFlow::OnCraftingRetryProcessStarted() const {
    const Ref<ItemExpanded> item = GetState<CraftingPreparationState>().RetryItem;
    const auto& resultData = GetState<CraftingResultState>().CraftResultData;
    // Without both the result screen has nothing to replace; it waits for a change that this reset gives it.
    if (!item || !resultData || !resultData->CraftResult)
        co_return CraftingDataResetAction{};
    const std::string contextId = resultData->CraftResult->Contextid;
    const auto result = co_await Core::UI::WithLoadingOverlay(
        _craftingApi->RetryCrafting(item->Id(), contextId, LivePerformanceVersion()));
    if (result && result->Result && result->Player)
        co_return CraftingRetryProcessResultReceivedAction{result};
    ShowErrorPopup("$M_PLAYERCRAFT_ERROR", "$M_PLAYERCRAFT_ERROR").Forget();
    co_return CraftingDataResetAction{};
}

Task<> CraftingResultFlow::OnCraftRetryItemSelected(CraftRetryItemSelectedAction action) const {
    co_await WaitUntil([] { return !Screens().IsAnyPopupOpened(); }, FlowCancellationToken());
    if (action.RetryItem)
        OpenPopup(CraftLevelProtectionPopupConfig{}).Forget();
}

Task<> CraftingResultFlow::ShowErrorPopup(std::string title, std::string description, std::string confirmText) {
    auto popup = GenericInfoPopupConfig::Message(std::move(description));
    popup.PopupTitle = std::move(title);
    if (!confirmText.empty())
        popup.ConfirmButtonText = std::move(confirmText);
    co_await OpenPopup(std::move(popup));
}

} // namespace VEXO::Game
