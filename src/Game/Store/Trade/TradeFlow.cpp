/*
 * Runs the trade against the server: opens its screens, asks for scouters and status, hands chosen
 * cards to a scouter and claims a reward. Handlers read the stores' state and answer with actions
 * that the trade's store turns into new state, while server resources reach that state through
 * connections made on activation. When the answer to a use or a claim is lost, the flow looks for
 * traces of it in the state, such as a new reward set, a new card or a higher balance, before it
 * settles the outcome.
 */
#include "Game/Store/Trade/TradeFlow.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Engine/Base/BigInteger.h"
#include "Engine/Base/Random.h"
#include "Engine/Base/ScopeExit.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Handlers/Trade/TradeHandler.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/PlayerPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Rest/ReplyResources.h"
#include "Game/SQL/Players/PlayersSqlApi.h"
#include "Game/SQL/Team/TeamSqlApi.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/LivePerformance/LivePerformanceState.h"
#include "Game/Store/Players/IntensiveTrainingReset.h"
#include "Game/Store/Players/PlayerExpansion.h"
#include "Game/Store/Players/PlayersState.h"
#include "Server/ResourceEnums.h"

namespace VEXO::Game {
namespace {

using Server::ResourceEnums;

/// The leagues whose clubs lend their crests to BP rewards.
constexpr std::array RandomCrestLeagues = {13, 16, 19, 31, 53};

// These codes are told apart twice: for the popup's text, and after it, where only 30000648 and
// 30000654 lead to a new status check.
constexpr int ErrorScouterData = 30000647;
constexpr int ErrorPriceChanged = 30000648;
constexpr int ErrorPriceChangedAgain = 30000652;
constexpr int ErrorScouterChanged = 30000653;
constexpr int ErrorScouterGone = 30000654;

constexpr auto ScouterDataError = "$M_TRADE_PLAYERLIST_SCOUTER_DATA_ERROR";
constexpr auto PriceChangedError = "$M_TRADE_SCOUTER_ERROR_PRICE_CHANGED";

// The balance is held as text; text that does not parse counts as 0, so it can still be compared.
BigInteger HeldBp(const AccountState& account) {
    return BigInteger::TryParse(account.Currency().Money).value_or(BigInteger(0));
}

// False both when the scouter has no condition for that date and when the materials do not meet
// it. The date comes with the action, so the answer holds for the moment the sender took.
bool IsConditionMatched(const TradeScouterUsedAction& action) {
    const auto condition = TradeHandler::GetCurrentConditions(*action.Scouter, action.SynchronizedDate);
    return condition && TradeHandler::IsConditionMatched(*condition, action.Materials);
}

} // namespace

// Code 0, which stands for a failure without a code, gets the general text.
std::string TradeFlow::GetErrorPopupDesc(int code) {
    switch (code) {
    case ErrorScouterData:
    case ErrorScouterChanged:
    case ErrorScouterGone:
        return ScouterDataError;
    case ErrorPriceChanged:
    case ErrorPriceChangedAgain:
        return PriceChangedError;
    default:
        return "$COMMON_ERROR_INFO";
    }
}

void TradeFlow::OnActivated() {
    // Handlers without a parameter must name their action here, as their signature does not tell
    // it; the others are matched by their parameter.
    Register<TradeOpenRequestedAction>(&TradeFlow::OnTradeOpenRequested);
    Register<TradeScouterInfoRequestedAction>(&TradeFlow::OnTradeScouterInfoRequested);
    Register<TradeStatusCheckRequestedAction>(&TradeFlow::OnTradeStatusCheckRequested);
    Register(&TradeFlow::OnTradeMaterialPlayerHalfPopupPlayerItemClicked);
    Register(&TradeFlow::OnTradeScouterUsed);
    Register<TradeSuccessfulAction>(&TradeFlow::OnTradeSuccessful);
    Register<TradeRewardsUpdatedAction>(&TradeFlow::OnTradeRewardsUpdated);
    Register(&TradeFlow::OnTradeRewardClaimRequested);
    // Scouters and status reach the state this way: the handlers that request them only await the
    // call and pass on none of its data.
    ConnectToResource<TradeScoutersUpdatedAction>(ResourceEnums::Scouters, &TradeState::Scouters);
    ConnectToResource<TradeStatusUpdatedAction>(ResourceEnums::RecycleStatus, &TradeState::RecycleStatus);
    ConnectToResource<TradeRewardsUpdatedAction>(ResourceEnums::RecycleRewards, &TradeState::RecycleRewards);
}

// The action's back override is not read here; the store keeps it from the same action.
void TradeFlow::OnTradeOpenRequested() const {
    Screens().Navigate(ScreenNames::TradeScoutScreen, false, PopupStrategy::Keep, false);
}

Task<Core::Store::AnyAction> TradeFlow::OnTradeScouterInfoRequested() const {
    if ((co_await _tradeApi->GetScouterInfo()).IsSuccess)
        co_return {};
    // Not awaited, so the status check does not wait for the popup to be closed.
    ShowErrorPopup(ScouterDataError).Forget();
    co_return TradeStatusCheckRequestedAction{};
}

Task<TradeStatusCheckFinishedAction> TradeFlow::OnTradeStatusCheckRequested() const {
    co_await _tradeApi->GetRecycleStatus();
    co_return TradeStatusCheckFinishedAction{};
}

Task<Core::Store::AnyAction> TradeFlow::OnTradeMaterialPlayerHalfPopupPlayerItemClicked(
    TradeMaterialPlayerHalfPopupPlayerItemClickedAction action) const {
    constexpr auto Reason = IntensiveMarketResetReason::Trade;
    const Ref<PlayerExpanded> player = action.Player;
    // A boosted card joins only after consent and a completed reset. If either is missing, the
    // empty action leaves the selection as it was.
    if (PlayersHandler::IsPlayerHasIntensiveTrainingBoost(*player)) {
        if (!(co_await OpenPopup(ClubHouseSaleTrainedPlayerPopupConfig{player, Reason})).Confirm)
            co_return {};
        if (!co_await ResetIntensiveTraining(player, Reason, FlowCancellationToken()))
            co_return {};
    }
    co_return TradeMaterialSingleAddedAction{player->ServerPlayerId()};
}

Task<Core::Store::AnyAction> TradeFlow::OnTradeScouterUsed(TradeScouterUsedAction action) {
    if (_isFindingOut) {
        co_await ShowErrorPopup("$M_TRADE_SCOUTER_ERROR_STILL_CHECKING");
        co_return {};
    }
    const bool isConditionMatched = IsConditionMatched(action);
    std::vector<Ref<Server::Player>> materials;
    for (const auto& card : action.Materials)
        materials.push_back(card->ServerPlayer);
    // Taken before the request, because the reply may replace the set in the state. Its ResultId
    // later tells a new set from the old one.
    const Ref<Server::RecycleRewards> offeredBefore = GetState<TradeState>().RecycleRewards;
    const auto result =
        co_await Core::UI::WithLoadingOverlay(_tradeApi->UseScouter(*action.Scouter, materials, isConditionMatched));
    if (result.IsSuccess) {
        // An absent flag counts as false. When it is true, the reply is handled as a changed
        // price: no TradeSuccessfulAction goes out, so the chosen materials stay in the store.
        if (!result.Data->NeedLpUpdate.value_or(false))
            co_return TradeSuccessfulAction{};
        co_await ShowErrorPopup(PriceChangedError);
        co_return TradeScoutScreenNavigatedToItemsScreenAction{};
    }
    if (result.Error && result.Error->MayHaveBeenCarriedOut()) {
        // Raised before the search starts; the search lowers it when it ends.
        _isFindingOut = true;
        DoubtOutcome("M_UNCERTAIN_ACTION_SCOUTER");
        // Not awaited, so this handler ends while the search goes on. The id is passed by value
        // because the search outlives this handler's locals.
        OfferWhatWasTradedAfterAll(offeredBefore ? offeredBefore->ResultId : std::string()).Forget();
        co_return {};
    }
    const int code = result.Error ? result.Error->Code : 0;
    // A use that never reached the server has no code to tell by.
    const bool isUnsent = result.Error && result.Error->Type == ApiErrorType::Network && code == 0;
    co_await ShowErrorPopup(isUnsent ? "$M_TRADE_SCOUTER_ERROR_UNSENT" : GetErrorPopupDesc(code));
    // 30000652 shows the same price text as 30000648 but starts no check.
    if (code == ErrorPriceChanged || code == ErrorScouterGone)
        co_return TradeStatusCheckRequestedAction{};
    co_return {};
}

Task<> TradeFlow::OfferWhatWasTradedAfterAll(std::string offeredBefore) {
    // Lowers the flag on every way out, also when nothing is found; otherwise each later use would
    // be turned away with the popup above.
    const ScopeExit done([this] { _isFindingOut = false; });
    // A use that was carried out leaves its rewards waiting, and the scouters' read offers them again.
    const auto isOffered = [&] {
        // Read afresh on each call, since a reread may have replaced the set. If set "A" was held
        // before, finding "A" again proves nothing, while "B" shows that the use went through.
        const Ref<Server::RecycleRewards> rewards = GetState<TradeState>().RecycleRewards;
        return rewards && rewards->ResultId != offeredBefore;
    };
    if (!co_await FindOutWhetherCarriedOut(isOffered, [this] { return RereadScouters(); }, FlowCancellationToken()))
        co_return;
    // The notice goes first; the rewards follow where the trade was left.
    co_await WaitForPopupsClosed();
    Dispatch(TradeSuccessfulAction{});
}

// The reply is not looked at: what it brings is judged by the reward set in the state.
Task<> TradeFlow::RereadScouters() const {
    co_await _tradeApi->GetScouterInfo();
}

void TradeFlow::OnTradeSuccessful() const {
    // Must come before the navigation, while the screen just used is still the current one; going
    // back from the rewards then does not return to it.
    Screens().RemoveCurrentFromHistory();
    Screens().Navigate(ScreenNames::TradeRewardSelectionScreen, false, PopupStrategy::Keep, false);
}

// Every path through the reward loop adds one entry to each list, so index i in both belongs to
// reward i. The set is read from the state, so the store must have taken in the action first.
Task<TradeRewardsAdditionalDataUpdatedAction> TradeFlow::OnTradeRewardsUpdated() {
    const Core::Inject<TeamSqlApi> teams;
    const Core::Inject<PlayersSqlApi> players;
    const Ref<Server::RecycleRewards> rewards = GetState<TradeState>().RecycleRewards;
    // Only a filled list is kept: if the reads bring no team, the next update reads again.
    if (_randomTeamIdsCached.empty()) {
        for (const int league : RandomCrestLeagues) {
            for (const auto& team : co_await teams->ReadTeamsFromDatabase(-1, league))
                _randomTeamIdsCached.push_back(team->TeamId);
        }
    }

    std::vector<std::int64_t> spids;
    for (const auto& reward : rewards->Rewards) {
        // Rewards without a Spid are left out, so rows cannot be matched to rewards by position;
        // they are looked up by SpId below.
        if (reward->Spid)
            spids.push_back(*reward->Spid);
    }
    const bool isLpTableReady = GetState<LivePerformanceState>().IsLpTableReady;
    const auto rows = co_await players->ReadPlayersFromDatabase(spids, isLpTableReady);
    const auto& calculator = Core::ServiceLocator::Get<PlayerOvrCalculator>();

    TradeRewardsAdditionalDataUpdatedAction data;
    for (const auto& reward : rewards->Rewards) {
        if (reward->Type == static_cast<std::int64_t>(TradeEnums::RewardType::Bp)) {
            const auto count = static_cast<int>(_randomTeamIdsCached.size());
            // Drawn anew for each BP reward and each update, so two rewards may share a crest.
            // With no teams read, -1 stands for none.
            data.TeamIds.push_back(count > 0 ? _randomTeamIdsCached.at(Random::Shared().Range(0, count)) : -1);
            data.Ovrs.emplace_back();
            continue;
        }
        const auto row = std::ranges::find_if(rows, [&](const auto& row) { return reward->Spid == row->SpId; });
        if (row == rows.end()) {
            data.TeamIds.push_back(-1);
            data.Ovrs.emplace_back();
            continue;
        }
        // A player who has never been capped has national team 0 in the database, as the cards' own displays read it.
        const auto national = (*row)->NationalTeamId.value_or(-1);
        const auto club = (*row)->ClubTeamId.value_or(-1);
        // A national team from 1 up wins; 0 or an absent one gives way to the club. National 7
        // with club 25 gives 7, national 0 with club 25 gives 25, and neither gives -1.
        data.TeamIds.push_back(static_cast<std::int32_t>(national >= 1 ? national : club));
        // A row without a preferred position has no position to be rated at: its slot shows no rating rather
        // than one worked out for no position.
        if ((*row)->PreferredPosition1)
            data.Ovrs.emplace_back(calculator.GetBaseOvrForPosition(*row, PlayerPosition(*(*row)->PreferredPosition1)));
        else
            data.Ovrs.emplace_back();
    }
    co_return data;
}

Task<Core::Store::AnyAction> TradeFlow::OnTradeRewardClaimRequested(TradeRewardClaimRequestedAction action) const {
    const Ref<Server::RecycleRewards> offered = GetState<TradeState>().RecycleRewards;
    // With three rewards, slots 0 to 2 find one, while -1, 3 or another set's id give null. The
    // request goes out all the same, but without a reward to look for, a lost answer counts as a
    // failure.
    const Ref<Server::RecycleReward> reward = offered && offered->ResultId == action.RewardId && action.Slot >= 0 &&
                                                      std::cmp_less(action.Slot, offered->Rewards.size())
                                                  ? offered->Rewards.at(static_cast<std::size_t>(action.Slot))
                                                  : nullptr;
    // Cards and balance are recorded before the request, as afterwards the payment could no longer
    // be told from what was already held.
    std::set<std::string> cardsBefore;
    for (const auto& card : GetState<PlayersState>().Cards())
        cardsBefore.insert(card->ServerPlayerId());
    std::string bpBefore = GetState<AccountState>().Currency().Money;
    const auto reply = co_await _tradeApi->ReceiveRecycleReward(action.RewardId, action.Slot);
    if (!reply.IsSuccess) {
        if (reward && reply.Error && reply.Error->MayHaveBeenCarriedOut())
            co_return co_await FindOutWhetherClaimed(reward, std::move(cardsBefore), std::move(bpBefore));
        co_return TradeRewardClaimFailedAction{};
    }
    const auto player = ResourceOf<Server::Player>(reply, ResourceEnums::Players);
    if (!player)
        co_return TradeRewardClaimSucceededAction{};
    const auto expansion = co_await ExpandPlayers({player});
    // The claim has succeeded by now, so an empty expansion is reported as a success without a
    // card.
    co_return TradeRewardClaimSucceededAction{expansion.Cards.empty() ? nullptr : expansion.Cards.front()};
}

Task<Core::Store::AnyAction> TradeFlow::FindOutWhetherClaimed(Ref<Server::RecycleReward> reward,
                                                              std::set<std::string> cardsBefore,
                                                              std::string bpBefore) const {
    const auto newCard = [&]() -> Ref<PlayerExpanded> {
        for (const auto& card : GetState<PlayersState>().Cards()) {
            // Both tests are needed: the SpId alone would match a copy owned before, and a new
            // card id alone would match another card that arrived meanwhile.
            if (card->SpId() == reward->Spid && !cardsBefore.contains(card->ServerPlayerId()))
                return card;
        }
        return nullptr;
    };
    // A player comes with or without BP; BP alone shows in the balance.
    const auto isPaid = [&] {
        // Compared as numbers, since as text "1000" sorts before "900". With 500 held before, 500
        // settles nothing and 700 counts as paid.
        return reward->Spid ? newCard() != nullptr
                            : HeldBp(GetState<AccountState>()) > BigInteger::TryParse(bpBefore).value_or(BigInteger(0));
    };
    if (!co_await FindOutWhetherCarriedOut(isPaid, FlowCancellationToken()))
        co_return TradeRewardClaimFailedAction{};
    // Looked up again, because the search reports only whether the reward was found.
    co_return TradeRewardClaimSucceededAction{reward->Spid ? newCard() : nullptr};
}

// Callers that await this go on after the popup; those that forget it go on at once. The texts are
// taken by value so that they last as long as the coroutine.
Task<> TradeFlow::ShowErrorPopup(std::string description, std::string title) {
    auto popup = GenericInfoPopupConfig::Message(std::move(description));
    popup.PopupTitle = std::move(title);
    co_await OpenPopup(std::move(popup), PopupStrategy::Keep, false);
}

} // namespace VEXO::Game
