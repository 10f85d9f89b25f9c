/*
 * Works out which team colours the cards of a squad unlock, for the user's own team, a viewed team
 * and a match opponent. All three go through one filter, but each renews a cancellation source of
 * its own, so a new request replaces the former one of its kind and leaves the other kinds
 * running. The user's colours also drive a timer: when the earliest ending comes, that colour is
 * taken out and the timer is set for the next. The static data initializes the filter and the
 * calculator, and `Reset` undoes both.
 */
#include "Game/Store/TeamColor/TeamColorBoostingFlow.h"

#include "Core/Utils/DateTimeUtils.h"
#include "Game/Handlers/Teams/TeamsHandler.h"
#include "Game/Store/Boot/BootActions.h"
#include "Game/Store/Matchup/MatchupActions.h"
#include "Game/Store/Menu/MenuState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/Team/TeamState.h"
#include "Game/Store/TeamInfo/TeamInfoState.h"

namespace VEXO::Game {

Task<UnlockableTeamColors>
TeamColorBoostingFlowCommonBase::FilterTeamColorsForTeam(Ref<TeamSquadData> squad, PlayerList players,
                                                         CancellationToken token,
                                                         Ref<TeamColorBoosting::Remembered> remembered) {
    // Returning here also avoids `SynchronizedDate`, which throws while the server's clock is
    // unknown.
    if (!squad || players.empty())
        co_return {};
    // The filtering ends with whichever comes first, the caller's token or the flow's own.
    co_return co_await _teamColorBoosting->FilterTeamColorsByPlayers(
        std::move(players), squad, CancellationToken::Either(token, FlowCancellationToken()),
        GetStore<SyncTimeState::Store>().SynchronizedDate(), std::move(remembered));
}

void TeamColorBoostingFlow::OnActivated() {
    Register<StaticDataLoadingFinishedAction>(&TeamColorBoostingFlow::OnStaticDataReceived);
    Register<PlayersUpdatedAction, ExpandedTeamsUpdatedAction>(&TeamColorBoostingFlow::OnTeamPlayersInformationChanged);
    // A viewed team's cards and squads arrive in either order.
    Register<TeamInfoTeamProfileTeamSquadDataUpdatedAction, TeamInfoTeamProfilePlayersUpdatedAction>(
        &TeamColorBoostingFlow::OnTeamInfoPlayersChanged);
    Register(&TeamColorBoostingFlow::OnMatchInformationProcessed);
    Register(&TeamColorBoostingFlow::OnTeamColorExpiration);
}

void TeamColorBoostingFlow::Reset() {
    BaseFlow::Reset();
    // The object is replaced and not emptied: a filtering still under way holds the former one,
    // and cannot leave its results in the new one.
    _ownColors = MakeRef<TeamColorBoosting::Remembered>();
    _teamColorBoosting->UnInitialize();
    _teamColorBoostingCalculator->UnInitialize();
}

Task<HandMadeCatchAllConditionsFilteredAction> TeamColorBoostingFlow::OnStaticDataReceived() {
    const auto& tables = GetState<StaticDataState>();
    _teamColorBoostingCalculator->Initialize(tables.TeamColorBoosts);
    co_return {co_await _teamColorBoosting->Initialize(tables.TeamColorBoosts, tables.PlayerCraftReward)};
}

Task<TeamColorsParsedAction> TeamColorBoostingFlow::OnTeamPlayersInformationChanged() {
    const auto team =
        TeamsHandler::TryToRetrieveCurrentSelectedTeam(GetState<TeamState>().Teams(), GetState<MenuState>().GameMode);
    // Without a team the squad is null; the filter then returns no colours, and the expiry timer
    // is stopped.
    const Ref<TeamSquadData> squad = team ? team->SelectedTeamSquadData() : nullptr;
    // A squad holds registered cards only, so the reserve's colours are never asked for.
    auto unlockable = co_await FilterTeamColorsForTeam(squad, *GetState<PlayersState>().RegisteredCards,
                                                       _ownFiltering.Renew(), _ownColors);
    // This has to come before the return, which moves the colours away.
    IfNeededStartTimerForExpiringTeamColor(unlockable);
    co_return {std::move(unlockable)};
}

Task<TeamInfoTeamColorsParsedAction> TeamColorBoostingFlow::OnTeamInfoPlayersChanged() {
    const auto& info = GetState<TeamInfoState>();
    // If the squad or the cards are not there yet, the result is empty, and the action that brings
    // the missing half runs this again.
    const auto squad = info.FindSquad(GetState<TeamDetailsMenuState>().SquadIndex);
    co_return {{co_await FilterTeamColorsForTeam(squad, info.TeamProfilePlayers, _teamInfoFiltering.Renew())}};
}

Task<ManagerModeOpponentTeamColorsParsedAction>
TeamColorBoostingFlow::OnMatchInformationProcessed(MatchInformationProcessedAction action) {
    // `_ownColors` is not passed along, so an opponent's cards do not touch what is remembered for
    // the user's.
    co_return {
        {co_await FilterTeamColorsForTeam(action.OpponentTeam, action.OpponentPlayers, _opponentFiltering.Renew())}};
}

ExpiredTeamColorDeletedAction TeamColorBoostingFlow::OnTeamColorExpiration(const TeamColorHasExpiredAction& action) {
    // The map is copied, so the state stays as it was until the returned action reaches the store.
    UnlockableTeamColors unlockable = GetState<TeamColorBoostingState>().PlayerIdsToUnlockableTeamColors;
    for (auto& [playerId, colorIds] : unlockable)
        std::erase(colorIds, action.IdOfExpiredTeamColor);
    // The timer is set from the map without the expired colour; otherwise the same colour would be
    // the earliest again.
    IfNeededStartTimerForExpiringTeamColor(unlockable);
    return {{std::move(unlockable)}};
}

// The timer follows the user's own colours alone, since only they are taken out when a colour ends: a viewed team's
// or an opponent's filtering neither cancels the user's nor moves this timer to a colour that the user's cards may
// not have.
void TeamColorBoostingFlow::IfNeededStartTimerForExpiringTeamColor(const UnlockableTeamColors& unlockable) {
    // Renewing comes first, so the former timer is cancelled even when no colour with an end is
    // left.
    const CancellationToken token = _expiryTimer.Renew();
    // The set sorts by end and then by id, and holds a colour once however many cards share it.
    // From (day 3, 7), (day 1, 9) and (day 1, 4) it puts (day 1, 4) first; the removal of colour 4
    // then sets the timer for 9.
    std::set<std::pair<DateTime, std::int64_t>> endings;
    for (const auto& [playerId, colorIds] : unlockable) {
        for (const std::int64_t colorId : colorIds) {
            const auto* color = _teamColorBoosting->AllParsedTeamColorBoosts().TryGet(colorId);
            // Ids without a parsed colour, and colours that never end, have no part in the timer.
            if (color && (*color)->EndDate())
                endings.emplace(*(*color)->EndDate(), colorId);
        }
    }
    if (endings.empty())
        return;

    const auto [end, colorId] = *endings.begin();
    // The clock is read only once there is an ending to wait for, so colours without an end do not
    // need it here.
    const DateTime now = GetStore<SyncTimeState::Store>().SynchronizedDate();
    Timer(
        Core::DateTimeUtils::GetRemainTime(end, now), [colorId] { return TeamColorHasExpiredAction{colorId}; }, token);
}

} // namespace VEXO::Game
