/*
 * Carries a craft or a retry from the button press to the server and turns the reply into the
 * store action that comes next. A craft is assembled from the preparation state, the user's cards,
 * the clock, the events and the VIP levels, all read before the request goes out; a retry needs
 * the chosen retry item and the stored craft result. A usable answer becomes a result action, a
 * refused one a popup and then a change of the preparation. Where the answer is lost, the outcome
 * is worked out from the reloaded cards and item stacks, and a shared flag holds back further
 * sends meanwhile.
 */
#include "Game/Store/Crafting/CraftingResultFlow.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Base/Strings.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Handlers/Events/EventsHandler.h"
#include "Game/Handlers/Items/ItemExpanded.h"
#include "Game/Handlers/Players/ClubHouseUtil.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Navigation/CraftingPopups.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Rest/MainMenu/MainMenuApi.h"
#include "Game/Rest/ReplyResources.h"
#include "Game/Store/Events/EventsState.h"
#include "Game/Store/Items/ItemsState.h"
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
    // ShowResult reads both grades from Detail without a null check, so a server answer has to
    // pass here first.
    return result && result->Result && result->Detail && result->Player;
}

/// A craft's result as the cards tell it once the server has carried it out: the target's grade before and after. A
/// grade that did not fall was kept by a copy among the materials or else, above the lowest grade, by a protection.
Ref<Server::PlayerCraftResult> ResultOfTheCards(const Server::Player& before, const Ref<Server::Player>& after,
                                                bool hasCopy) {
    // Grade 5 to 6 is a rise of 1, a normal success; 5 to 8 is 3, a critical one. 5 to 5 without a
    // copy sets ProtectSuccess, and 5 to 3 without a copy sets none of the flags. 1 to 1 without a
    // copy sets none either, as there is no lower grade to be kept from.
    const std::int64_t rise = after->Grade - before.Grade;
    auto detail = RefOf(Server::PlayerCraftResult_Detail{});
    detail->OrgGrade = before.Grade;
    detail->OrgSkillmoves = before.SkillMoves;
    detail->OrgTraits = before.Traits;
    detail->NewGrade = after->Grade;
    // An EventCode of -1 is the same value that the check of a server answer falls back to when no
    // code came; 0 or more would read as a refusal there.
    return RefOf(Server::PlayerCraftResult{
        .Result = RefOf(Server::PlayerCraftResult_Result{
            .Normalsuccess = rise == 1, .Criticalsuccess = rise > 1, .Restore = rise < 1 && hasCopy}),
        .Detail = detail,
        .Player = after,
        .ProtectSuccess = rise == 0 && !hasCopy && before.Grade > 1,
        .EventCode = -1,
    });
}

// Adds up every entry with this id, so stacks of 3 and 2 give 5. An id that is no longer held
// gives 0, which lets a used-up item still compare as fewer than before.
std::int64_t HeldOf(const ItemsExpandedList& items, const std::string& itemId) {
    std::int64_t count = 0;
    for (const auto& item : items)
        count += item->Id() == itemId ? item->Count() : 0;
    return count;
}

} // namespace

// The first two handlers take no argument, so their action type has to be named; the third one's
// parameter names it.
void CraftingResultFlow::OnActivated() {
    Register<CraftingProcessStartedAction>(&CraftingResultFlow::OnCraftingProcessStarted);
    Register<CraftingRetryProcessStartedAction>(&CraftingResultFlow::OnCraftingRetryProcessStarted);
    Register(&CraftingResultFlow::OnCraftRetryItemSelected);
}

// Read anew for each request, so a retry may carry a later version than the craft it repeats.
std::string CraftingResultFlow::LivePerformanceVersion() const {
    return GetState<LivePerformanceState>().CurrentVersion();
}

// Builds the order, sends it and sorts the reply: outcome unknown, answered, refused with an
// intercepted code, or any other error. Each failure returns an action on which the preparation
// store clears CraftingProcessStarted; only a tap during a running lookup returns nothing.
Task<Core::Store::AnyAction> CraftingResultFlow::OnCraftingProcessStarted() {
    if (_isFindingOut)
        co_return {};
    const auto& preparation = GetState<CraftingPreparationState>();
    const auto& players = GetState<PlayersState>().Cards();
    const auto& clock = GetStore<SyncTimeState::Store>();
    const auto target =
        preparation.TargetPlayerServerPlayerId ? FindPlayer(players, *preparation.TargetPlayerServerPlayerId) : nullptr;
    CraftOrder order;
    // Without a synchronized clock the events of this moment cannot be told, so the craft then
    // ends like one with a missing card, before anything is sent.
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

    // One reading of the clock serves the protection event and the boost event, so both are judged
    // at the same moment.
    const DateTime now = clock.SynchronizedDate();
    const auto& events = GetState<EventsState>().ServerEvents;
    // The configuration by spid is null if none was stored for the target's spid.
    const int rate = Handler::GetCraftRate(preparation.ProtectionConfig,
                                           preparation.GetCraftProtectionSpidConfig(target->SpId()), target->Grade());
    const auto bpEvent =
        EventsHandler::GetBestCraftBpProtectionEventInstance(events, now, target->SeasonId(), target->Grade());
    // The code goes along only if the event's id parses as a whole number; otherwise the list
    // stays empty.
    if (bpEvent) {
        if (const auto code = Strings::TryParseInt64(bpEvent->Id))
            order.BpProtectionEventCodes = {*code};
    }
    const int discount = bpEvent && bpEvent->Meta && bpEvent->Meta->CraftBpProtection
                             ? static_cast<int>(bpEvent->Meta->CraftBpProtection->DiscountRate)
                             : 0;
    // No chosen protection counts as 0 percent. The price is worked out from the card's present
    // base price, not from TargetPlayerBasePriceBeforeCrafting, and a card without one counts as
    // "0".
    const int percentage = preparation.BpProtectionInfo ? preparation.BpProtectionInfo->ProtectionPercentage : 0;
    order.BpProtection.Price =
        Handler::CalcBpProtectPrice(target->BasePrice().value_or("0"), percentage, rate, discount);
    order.BpProtection.Rate = percentage;

    const auto& vip = GetState<VipSystemState>().Current;
    // Chosen again at the moment of sending instead of being taken from
    // CraftingPreparationDerivativeState, which is recomputed only when one of its dependencies
    // changes.
    const auto boostEvents = EventsHandler::GetCraftBoostEvents(events, now, {vip.VipLevel, vip.MobileVipLevel});
    order.BoostEvent = EventsHandler::GetHighestApplyCraftBoostEvent(boostEvents, *target, now,
                                                                     GetState<StaticDataState>().BoundPlayerInfo,
                                                                     Core::ServiceLocator::Get<PlayerOvrCalculator>());
    order.Target = target->ServerPlayer;
    if (preparation.ProtectionItem)
        order.ProtectItemId = preparation.ProtectionItem->Id();

    // No request means that nothing was sent, so the craft can end as an error without looking for
    // an outcome.
    auto request = _craftingApi->Craft(order, LivePerformanceVersion());
    if (!request)
        co_return CraftingProcessErrorOccuredAction{};
    // These are the codes the switch below deals with. An error that was not intercepted ends the
    // craft without a popup from here.
    request->WithInterceptor(InterceptCodes(Handler::ErrorProtectionExpired, Handler::ErrorBoostEventEnded,
                                            Handler::ErrorMinPriceChanged, Handler::ErrorMaxPriceChanged,
                                            Handler::ErrorBpProtectionRefused, Handler::ErrorBasePriceMismatch));
    // The order belongs to this coroutine and lasts through the wait. The references into the
    // stores taken above are not read again after it.
    const auto reply = co_await Core::UI::WithLoadingOverlay(request->Send());
    // Has to come before the other error checks: taken for a plain failure, the craft would be
    // offered again although the server may already have used up its materials.
    if (!reply.IsSuccess && reply.Error && reply.Error->MayHaveBeenCarriedOut())
        co_return co_await FindOutWhatWasCrafted(std::move(order));

    if (reply.IsSuccess) {
        // A successful reply can still hold a refusal. The result screen opens only after all
        // three checks below have passed; each of them otherwise resets the preparation once its
        // popup is done.
        const auto result = ResourceOf<Server::PlayerCraftResult>(reply, Server::ResourceEnums::PlayerCraftResult);
        if (!IsUsable(result)) {
            co_await ShowErrorPopup("$M_PLAYERCRAFT_ERROR", "$M_PLAYERCRAFT_ERROR");
            co_return CraftingDataResetAction{};
        }
        // Absent fields count as no objection: a missing EventCode becomes -1 and passes, while 0
        // or 7 ends the craft here.
        if (result->Mismatch.value_or(false) || result->EventCode.value_or(-1) >= 0) {
            co_await ShowErrorPopup("$M_PLAYERCRAFT_ERROR", "$M_PLAYERCRAFT_ERROR_POPUP01");
            co_return CraftingDataResetAction{};
        }
        if (result->Needlpupdate.value_or(false)) {
            co_await ShowErrorPopup("$M_PLAYERCRAFT_ERROR", "$M_CRAFT_RUN_POPUP_BOOST_LIVEPERFORMANCE");
            co_return CraftingDataResetAction{};
        }
        co_return ShowResult(result);
    }

    if (!reply.Error || !reply.Error->IsIntercepted)
        co_return CraftingProcessErrorOccuredAction{};
    const int code = reply.Error->Code;
    const auto [title, description] = Handler::CraftErrorStringToStatus(code);
    // Each action undoes a different part of the preparation. A price change drops the protection
    // and retry items; an expired protection drops the bp protection and the retry figures as
    // well; a refused bp protection takes the protection item with it but leaves the retry item.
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
    // Of the intercepted codes only ErrorBoostEventEnded arrives here. Its action just clears the
    // started flag, so target, materials and items stay chosen.
    default:
        co_await ShowErrorPopup(title, description);
        co_return CraftingProcessErrorOccuredAction{};
    }
}

// Repeats the stored craft, which the server knows by its Contextid, at the cost of the retry
// item. A lost answer is looked up through the item's stack; other failures end in a reset.
Task<Core::Store::AnyAction> CraftingResultFlow::OnCraftingRetryProcessStarted() {
    const Ref<ItemExpanded> item = GetState<CraftingPreparationState>().RetryItem;
    const auto& resultData = GetState<CraftingResultState>().CraftResultData;
    // Without both the result screen has nothing to replace; it waits for a change that this reset gives it.
    if (!item || !resultData || !resultData->CraftResult)
        co_return CraftingDataResetAction{};
    if (_isFindingOut)
        co_return {};
    // An own Ref keeps the craft alive if the result state is reset during the wait; resultData
    // points into the store and is not read after it.
    const Ref<Server::PlayerCraftResult> craft = resultData->CraftResult;
    // Must be counted before sending, as a smaller count is the later sign of a retry carried out:
    // 3 before and 2 after means that it went through.
    const std::int64_t heldBefore = HeldOf(GetState<ItemsState>().ExpandedItems.Get(), item->Id());
    const auto reply = co_await Core::UI::WithLoadingOverlay(
        _craftingApi->RetryCrafting(item->Id(), craft->Contextid, LivePerformanceVersion()));
    const auto result = reply.IsSuccess ? FirstResourceOf<Server::PlayerCraftRetryResult>(reply) : nullptr;
    if (result && result->Result && result->Player)
        co_return CraftingRetryProcessResultReceivedAction{result};
    if (!reply.IsSuccess && reply.Error && reply.Error->MayHaveBeenCarriedOut()) {
        // What the answer would have told of the craft before the retry; its outcome comes from the cards.
        auto detail = RefOf(Server::PlayerCraftRetryResult_Detail{});
        // Detail and Player are read without a check; a craft result that came through ShowResult
        // has both.
        detail->OrgGrade = craft->Detail->OrgGrade;
        detail->OrgSkillmoves = craft->Player->SkillMoves;
        detail->OrgTraits = craft->Detail->OrgTraits;
        // RetryCount is at least 1: an item's 0 becomes 1, while 3 stays 3.
        auto known = RefOf(Server::PlayerCraftRetryResult{
            .Detail = detail, .Player = craft->Player, .RetryCount = std::max<std::int64_t>(item->RetryCount(), 1)});
        co_return co_await FindOutWhatWasRetried(item->Id(), heldBefore, std::move(known));
    }
    // Not awaited, unlike the popups of a craft, so the reset goes out while this one is still
    // open.
    ShowErrorPopup("$M_PLAYERCRAFT_ERROR", "$M_PLAYERCRAFT_ERROR").Forget();
    co_return CraftingDataResetAction{};
}

// Needs a result with its Detail. The training limits for the grades before and after are looked
// up here and stored along with the result.
Core::Store::AnyAction CraftingResultFlow::ShowResult(const Ref<Server::PlayerCraftResult>& result) const {
    Screens().Navigate(ScreenNames::CraftingResultScreen);
    const auto& tables = GetState<StaticDataState>();
    return CraftingProcessResultReceivedAction{
        {result, ClubHouseUtil::GetMaxIntensiveTrainingCount(result->Detail->OrgGrade, tables),
         ClubHouseUtil::GetMaxIntensiveTrainingCount(result->Detail->NewGrade, tables)}};
}

Task<Core::Store::AnyAction> CraftingResultFlow::FindOutWhatWasCrafted(CraftOrder order) {
    _isFindingOut = true;
    // Clears the flag on every way out, early returns and a cancelled wait included. Left set, it
    // would make each later craft and retry do nothing.
    const ScopeExit done([this] { _isFindingOut = false; });
    // The server takes every material of a craft it carries out, whatever the outcome.
    const auto isCarriedOut = [this, &order] {
        // Reads the cards anew at each call, so that it sees a reload. A single material still
        // held is enough for a no: four of five gone does not count as carried out.
        const auto& cards = GetState<PlayersState>().Cards();
        return std::ranges::none_of(order.Materials, [&](const Ref<Server::Player>& material) {
            return FindPlayer(cards, material->Id) != nullptr;
        });
    };
    // The error action keeps target and materials, so the same craft can be started again.
    if (!co_await FindOutWhetherCarriedOut(isCarriedOut, FlowCancellationToken()))
        co_return CraftingProcessErrorOccuredAction{};
    // The lost answer would have brought the events whose uses the craft counted; the account's reloads do not.
    if (order.BoostEvent || !order.BpProtectionEventCodes.empty())
        co_await Core::ServiceLocator::Get<EventsApi>().GetEventsData();
    if (!co_await WaitToShowResultOf(order.Target->Id))
        co_return CraftingProcessErrorOccuredAction{};
    const auto after = FindPlayer(GetState<PlayersState>().Cards(), order.Target->Id);
    if (!after)
        co_return CraftingDataResetAction{};
    // Compared by Spid, which copies share, and not by Id, which is the single card's own.
    const bool hasCopy = std::ranges::any_of(
        order.Materials, [&](const Ref<Server::Player>& material) { return material->Spid == order.Target->Spid; });
    co_return ShowResult(ResultOfTheCards(*order.Target, after->ServerPlayer, hasCopy));
}

Task<Core::Store::AnyAction> CraftingResultFlow::FindOutWhatWasRetried(std::string itemId, std::int64_t heldBefore,
                                                                       Ref<Server::PlayerCraftRetryResult> known) {
    // The same flag as for a craft, so neither a craft nor a retry is sent while either outcome is
    // open.
    _isFindingOut = true;
    const ScopeExit done([this] { _isFindingOut = false; });
    // A retry that was not carried out may be tried again: the craft that it retries is still the server's to retry.
    if (!co_await FindOutWhetherCarriedOut(
            [&] { return HeldOf(GetState<ItemsState>().ExpandedItems.Get(), itemId) < heldBefore; },
            FlowCancellationToken()))
        co_return {};
    // Copied now because known->Player is replaced further down.
    const std::string targetId = known->Player->Id;
    if (!co_await WaitToShowResultOf(targetId))
        co_return {};
    const auto after = FindPlayer(GetState<PlayersState>().Cards(), targetId);
    if (!after)
        co_return CraftingDataResetAction{};
    // The tries before the one that succeeded are not known: a success is shown at its first.
    const bool isRaised = after->Grade() > known->Player->Grade;
    // The comparison is with the card as the craft left it: grade 4 then and 5 now is a success
    // with SuccessOrder 1; 4 and 4 is none and gives -1.
    known->Result = RefOf(Server::PlayerCraftRetryResult_Result{.Normalsuccess = isRaised});
    known->Detail->NewGrade = after->Grade();
    // Replaced only after the comparison, which needs the grade from before the retry.
    known->Player = after->ServerPlayer;
    known->SuccessOrder = isRaised ? 1 : -1;
    co_return CraftingRetryProcessResultReceivedAction{known};
}

Task<bool> CraftingResultFlow::WaitToShowResultOf(std::string targetId) {
    // ShowResult navigates right after this wait for a craft, so no popup and no other navigation
    // may be in progress. After a reset the target is an empty optional, which equals no id, and
    // the answer is false.
    co_await WaitUntil([] { return !Screens().IsAnyPopupOpened() && !Screens().IsNavigating(); },
                       FlowCancellationToken());
    // The player may have left crafting meanwhile, which resets its preparation.
    co_return GetState<CraftingPreparationState>().TargetPlayerServerPlayerId == targetId;
}

// Waits until the popups are closed before opening its own. A null RetryItem, which takes the
// choice back, opens nothing.
Task<> CraftingResultFlow::OnCraftRetryItemSelected(CraftRetryItemSelectedAction action) const {
    co_await WaitUntil([] { return !Screens().IsAnyPopupOpened(); }, FlowCancellationToken());
    if (action.RetryItem)
        OpenPopup(CraftLevelProtectionPopupConfig{}).Forget();
}

// Takes its strings by value because a caller may not wait for it, as in the retry's failure. An
// empty confirmText leaves the button's text as Message set it.
Task<> CraftingResultFlow::ShowErrorPopup(std::string title, std::string description, std::string confirmText) {
    auto popup = GenericInfoPopupConfig::Message(std::move(description));
    popup.PopupTitle = std::move(title);
    if (!confirmText.empty())
        popup.ConfirmButtonText = std::move(confirmText);
    co_await OpenPopup(std::move(popup));
}

} // namespace VEXO::Game
