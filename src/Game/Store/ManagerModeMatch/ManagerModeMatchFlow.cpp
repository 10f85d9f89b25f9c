/*
 * Steers the ranked mode by answering actions with a screen, a server request or a further action.
 * Handlers that lead back into the mode return the main screen request, which this flow handles
 * itself, so the screen is picked in one place from the current rank, seasons and time. After a
 * match the relay link is closed first, then a queue of result screens is built and shown one by
 * one, on request. The queue and the level-up flag live in `_state`, which is reset when the facts
 * screen closes.
 */
#include "Game/Store/ManagerModeMatch/ManagerModeMatchFlow.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Rest/Match/MatchupApi.h"
#include "Game/Store/ManagerModeMatch/ManagerModeLoop.h"
#include "Game/Store/ManagerModeMatch/ManagerModeMatchActions.h"
#include "Game/Store/Matchup/MatchupActions.h"
#include "Game/Store/Matchup/MatchupState.h"
#include "Game/Store/Rank/RankActions.h"
#include "Game/Store/Rank/RankState.h"
#include "Game/Store/Season/SeasonActions.h"
#include "Game/Store/Season/SeasonState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"

#include <algorithm>

namespace VEXO::Game {

using Core::Store::AnyAction;
using Core::UI::WithLoadingOverlay;

namespace {

using Calendar = ManagerModeMatchSeasonHandler;

constexpr bool KeepingHistory = false;
constexpr std::int64_t UnlimitedPlays = -1;

// Shows nothing itself: the returned action comes back to this flow, where the screen is chosen
// afresh from the state at that moment.
AnyAction ReshowMainScreen() {
    return ManagerModeRankedMatchMainScreenRequestedAction{};
}

} // namespace

void ManagerModeMatchFlow::OnActivated() {
    Register<SeasonDataUpdatedOnClickingManagerModeButtonAction>(
        &ManagerModeMatchFlow::OnManagerRankSeasonDataReceived);
    Register<ManagerModeRankedMatchMainScreenRequestedAction, ManagerModePreMatchScreenNavigatedBack>(
        &ManagerModeMatchFlow::NavigateToProperRankedModeMatchScreen);

    // The template argument is the action that carries the answer, so one request serves both
    // screens and each still gets its own reply.
    Register<ManagerModeMainScreenOpenedAction>(
        &ManagerModeMatchFlow::GetManagerModeResetTime<ReceivedResetTimeOnManagerModeMainScreenAction>);
    Register<ManagerModePlacementsScreenOpenedAction>(
        &ManagerModeMatchFlow::GetManagerModeResetTime<ReceivedResetTimeOnManagerModePlacementsScreenAction>);
    // Runs on the reply, failed or not, so the play count is considered only after the reset time
    // request has finished.
    Register<ReceivedResetTimeOnManagerModeMainScreenAction, ReceivedResetTimeOnManagerModePlacementsScreenAction>(
        [this](const auto& action) { RequestPlayCount(action.ResetTimeData); });

    RegisterResults();
    RegisterSeasonTurnover();
}

void ManagerModeMatchFlow::RegisterResults() {
    Register<ManagerModeMatchEndDataReceivedAction>(&ManagerModeMatchFlow::OnManagerModeMatchEndDataReceived);
    Register<ManagerModeMatchFactsAndRewardsScreenRequestedAction>(&ManagerModeMatchFlow::ProcessMatchEndScreens);
    Register<ManagerModeMatchFactsAndRewardsScreenClosedAction>(
        &ManagerModeMatchFlow::OnManagerModeMatchFactsAndRewardsScreenClosed);
    Register<ManagerModeRankedMatchPlacementDashboardScreenRequestedAction>(
        [this] { Show(ScreenNames::PlacementMatchDashboardScreen, KeepingHistory); });
    Register<ManagerModeGradePlacementScreenRequestedAction>(
        [this] { Show(ScreenNames::GradePlacementScreen, KeepingHistory); });
    Register<ManagerModeGradePlacementScreenClosedAction>(
        &ManagerModeMatchFlow::OnManagerModeGradePlacementScreenClosed);
}

void ManagerModeMatchFlow::RegisterSeasonTurnover() {
    // When a new season is already due, closing the old one is skipped and the main screen logic
    // leads to the season information instead.
    Register<ManagerModeEndOfSeasonAnimationShownAction>(
        [this] { return IsNewSeasonDue() ? ReshowMainScreen() : RequestManagerRankClosePreviousSeasonAction{}; });
    Register<ResponseToManagerRankClosePreviousSeasonReceivedAction>(
        [this] { Show(ScreenNames::AwardedTierRewardsScreen, KeepingHistory); });
    Register<ManagerModeTierAwardsScreenProceedButtonPressed>(&ManagerModeMatchFlow::OnManagerModeTierAwardsProceeds);
    Register<ManagerModeTierAwardsScreenProceedFinalRankAction>(
        [this] { Show(ScreenNames::AwardedRankRewardsScreen, KeepingHistory); });
    // The season is opened only while it is still due. The server's answer, registered below, then
    // leads back to the main screen.
    Register<ManagerModeStartOfSeasonAnimationShownAction>(
        [this] { return IsNewSeasonDue() ? RequestManagerRankOpenCurrentSeasonAction{} : ReshowMainScreen(); });
    Register<ManagerModeRankAwardsScreenProceedButtonPressed, ResponseToManagerRankOpenCurrentSeasonReceivedAction>(
        &ReshowMainScreen);
}

AnyAction ManagerModeMatchFlow::OnManagerRankSeasonDataReceived() {
    // The null tests come first because the season data is dereferenced right after them. An owner
    // who is already champion this season is turned away like one without data.
    const bool isOpen = Rank() && Seasons() && Seasons()->ContainsValidCurrentSeasonInformation() &&
                        !Calendar::IsOwnerChampionInCurrentSeason(Rank(), Seasons());
    return isOpen ? ReshowMainScreen() : ManagerModeMatchUnavailableAction{};
}

// The order of the tests decides. A season waiting to be opened or closed wins over everything
// else, then comes the champion's case, then finished placements, and only then running ones.
void ManagerModeMatchFlow::NavigateToProperRankedModeMatchScreen() {
    if (IsNewSeasonDue() || Calendar::ShouldShowOldSeasonCloseScreen(Rank(), Seasons(), Now()))
        Show(ScreenNames::SeasonInformationScreen);
    else if (Calendar::IsOwnerChampionInCurrentSeason(Rank(), Seasons()))
        Show(ScreenNames::FantasyTeamMainScreen);
    else if (Rank() && Rank()->AllPlacementMatchDone())
        Show(ScreenNames::ManagerModeOwnerRankingScreen);
    else if (Calendar::IsCurrentSeasonPlacementing(Seasons(), Rank(), Now()))
        Show(ScreenNames::PlacementMatchDashboardScreen, KeepingHistory);
    else
        Show(ScreenNames::ManagerModeOwnerRankingScreen, KeepingHistory);
}

template <class Received>
Task<Received> ManagerModeMatchFlow::GetManagerModeResetTime() {
    const auto result = co_await _rankModeApi->GetGroupRankManagerResetTime();
    // A failed request still yields an action, with a null `ResetTimeData`, so the screen gets an
    // answer either way.
    if (!result.IsSuccess)
        co_return Received{};
    // The list may be absent. When present it is sorted in the response itself, earliest first,
    // before the action shares it.
    if (result.Data->ResetTimes)
        std::ranges::sort(*result.Data->ResetTimes);
    co_return Received{result.Data};
}

void ManagerModeMatchFlow::RequestPlayCount(const Ref<Server::ManagerModeResetTimeResponse>& resetTime) {
    // A null response says nothing about a limit, so the count is requested then too. Nothing here
    // waits for the answer.
    if (!resetTime || resetTime->PlayCount != UnlimitedPlays)
        _rankModeApi->GetGroupRankManagerPlayCount().Send().Forget();
}

Task<AnyAction> ManagerModeMatchFlow::OnManagerModeMatchEndDataReceived() {
    // Closed before the first await, so the link is not left open while the popup and the result
    // screens are up.
    _managerMode->DisconnectRelayServer();
    if (GetState<MatchupState>().MatchEndedByForfeit) {
        co_await WaitForNavigationAvailable();
        co_await OpenPopup(GenericInfoPopupConfig{.PopupTitle = "$M_MANAGER_MATCH_POPUP_FORFEITWIN_TITLE",
                                                  .PopupDescription = "$M_MANAGER_MATCH_POPUP_FORFEITWIN_DESC",
                                                  .EnabledButtons = InfoButtons::Confirm});
    }
    // Reached only after the forfeit popup's task is done, so no result screen is shown ahead of
    // it.
    BuildMatchEndScreensQueue();
    ProcessMatchEndScreens();
    // On this action the swapped players' store drops its substitutions and takes the next "ready
    // to play" for the start of a new match.
    co_return ManagerModeMatchRelayServerDisconnectedAction{};
}

void ManagerModeMatchFlow::BuildMatchEndScreensQueue() {
    auto& queue = _state.EndMatchScreensQueue;
    // Screens left over from an earlier match must not mix with this one's.
    queue.clear();
    // `LeveledUp` is tested first, so the flag is set only by a real level-up. Building the queue
    // again before `_state` is reset does not add the screen twice.
    if (LeveledUp() && !std::exchange(_state.AlreadyNavigatedToOwnerLevelUpScreen, true))
        queue.push_back(ScreenNames::OwnerLevelUpScreen);
    if (GamesConcluded())
        queue.push_back(ScreenNames::LeagueRelegationScreen);
    // Queued for every match and in last place, because closing the facts screen is what resets
    // `_state` and moves the user on.
    queue.push_back(ScreenNames::MatchFactsAndRewardsScreen);
}

void ManagerModeMatchFlow::ProcessMatchEndScreens() {
    auto& queue = _state.EndMatchScreensQueue;
    if (queue.empty())
        return;
    std::string screen = std::move(queue.front());
    // Removed before the screen is shown, so the queue holds only what is still to come. A request
    // that finds it empty does nothing.
    queue.pop_front();
    Show(std::move(screen));
}

bool ManagerModeMatchFlow::LeveledUp() const {
    const Ref<Server::Match> match = GetState<MatchupState>().CurrentMatch;
    const auto account = match && match->Reward ? match->Reward->Account : nullptr;
    if (!account || !account->Exp || !account->Exp->Levelinfo)
        return false;
    // The experience counts from the start of the level, so less than the match brought means that one began.
    const Server::LevelInfo& after = *account->Exp->Levelinfo;
    // From 80 points in a level of 100, a gain of 50 leaves 30 in the next level, and 30 is below
    // 50. From 20 it gives 70, so no level began. Level 1 is ruled out because no level comes
    // before it.
    return after.Exp < account->Exp->Addend && after.Level > 1;
}

bool ManagerModeMatchFlow::GamesConcluded() const {
    if (!Rank() || !Rank()->Concluded)
        return false;
    // The previous division is judged, not the current one: an owner who was unrated or a champion
    // there gets no relegation screen.
    const auto division = RankDivisions(Rank()->PrevDivision);
    return division != RankDivisions::DivisionUnrated && !RankHandler::IsOwnerAChampion(division);
}

Task<AnyAction> ManagerModeMatchFlow::OnManagerModeMatchFactsAndRewardsScreenClosed() {
    // Done before any await, so the next match starts with an empty queue and may show the
    // level-up screen again.
    _state = {};
    const Ref<RankData> rank = Rank();
    // If the next season has begun meanwhile, the placement steps below no longer matter and the
    // main screen logic takes over.
    if (!rank || Calendar::HasNextSeasonStartedAlready(rank, Seasons(), Now()))
        co_return ReshowMainScreen();

    // Settled before the awaits, so the refresh below does not change which way this run goes.
    const bool isPlaced = RankHandler::AllPlacementMatchesCompleted(rank->Type, rank->PlacementResultDivision);
    // Enough rounds are played but the placement is not completed, so the grade screen comes next.
    // If the limit were 5, a fifth result would lead here and a fourth to the dashboard.
    if (!isPlaced && rank->CycleResults().size() >= RankHandler::MaxPlacementMatchRound) {
        co_await WithLoadingOverlay(_rankModeApi->GetGroupRankManagerInfo());
        co_return ManagerModeGradePlacementScreenRequestedAction{};
    }
    co_await WithLoadingOverlay(_rankModeApi->GetGroupRankManagerSeasonInfo());
    co_return isPlaced ? ReshowMainScreen() : ManagerModeRankedMatchPlacementDashboardScreenRequestedAction{};
}

Task<AnyAction> ManagerModeMatchFlow::OnManagerModeGradePlacementScreenClosed() {
    // Awaited, so that the main screen is requested only after this call has finished.
    co_await WithLoadingOverlay(_rankModeApi->GetGroupRankManagerSeasonInfo());
    co_return ReshowMainScreen();
}

AnyAction ManagerModeMatchFlow::OnManagerModeTierAwardsProceeds() {
    const Ref<Server::SeasonReward> reward = GetState<SeasonState>().SeasonReward;
    // An empty reward list with 1 circuit point still counts as an award; with 0 points it does
    // not. Without any `SeasonReward` this is false, and the rank awards screen follows.
    const bool lacksRankAwards =
        reward && (!reward->Rank || (reward->Rank->Reward.empty() && reward->Rank->CircuitPoint < 1));
    return lacksRankAwards ? ReshowMainScreen() : ManagerModeTierAwardsScreenProceedFinalRankAction{};
}

bool ManagerModeMatchFlow::IsNewSeasonDue() const {
    return Calendar::ShouldShowNewSeasonOpenScreen(Rank(), Seasons(), Now());
}

Ref<RankData> ManagerModeMatchFlow::Rank() const {
    return GetState<RankState>().RankManagerInformation;
}

Ref<GroupRankedManagerSeasonInfoExpanded> ManagerModeMatchFlow::Seasons() const {
    return GetState<SeasonState>().GroupRankedManagerSeasonInfoExpanded;
}

// The season checks in this flow take their time from here, so they are all measured by the same
// clock.
DateTime ManagerModeMatchFlow::Now() const {
    return GetStore<SyncTimeState::Store>().SynchronizedDate();
}

} // namespace VEXO::Game
