/*
 * Folds the actions of a match into one state: the two sides, their players and what the feed has
 * reported of them. The processed match supplies sides and players, and the feed's configuration
 * then ties each feed index to a player's id. Player events are resolved through that index, so
 * one whose index is not yet known changes no counter. Totals and scores are not stored but summed
 * on request from the counters and the own goals.
 */
#include "Game/Store/Matchup/MatchupPlayersState.h"

#include "Core/Utils/Collections.h"
#include "Game/ConstantData/MatchConstants.h"
#include "Game/Logger/Loggers.h"
#include "Game/Store/ManagerModeMatch/FeEventActions.h"
#include "Game/Store/ManagerModeMatch/InMatchActions.h"
#include "Game/Store/ManagerModeMatch/ManagerModeMatchActions.h"
#include "Game/Store/Matchup/MatchupActions.h"
#include "Server/MatchRecords.h"
#include "Server/TeamRecords.h"

#include <algorithm>

namespace VEXO::Game {

namespace {

/// The tactics' slots point into the list of ids, and the squad's own slots run parallel to the side's players, so both
/// have to follow. The squad's record and the team's share their slots, and both get the same new ones. Leaves the
/// state as it is, after logging why, when the squad does not have the two.
void SwapInOpponentSquad(const NotifySwapPlayerOpponentSideAction& swap, MatchupPlayersState& state) {
    if (!state.OpponentSide || !state.OpponentSide->Squad || !state.OpponentTeam)
        return;
    // Works on a copy, so whoever holds the present squad keeps it unchanged and the early returns
    // below leave nothing half done.
    auto squad = MakeRef<Server::PresetSquad>(*state.OpponentSide->Squad);
    const auto outEntry = std::ranges::find(squad->Pids, swap.OutCardId);
    const auto inEntry = std::ranges::find(squad->Pids, swap.InCardId);
    // Both iterators are dereferenced by the exchange further down, so a card missing from the
    // list has to stop here.
    if (outEntry == squad->Pids.end() || inEntry == squad->Pids.end()) {
        Loggers::DefaultLogger.LogError("We were requested to swap PC players, but couldn't find them in PID list, so "
                                        "we don't know which positions they occupy");
        return;
    }
    const PositionList& slots = state.OpponentTeam->Positions();
    const auto outSlot = SlotOf(swap.OutCardId, squad->Pids, slots);
    const auto inSlot = SlotOf(swap.InCardId, squad->Pids, slots);
    if (!outSlot || !inSlot) {
        Loggers::DefaultLogger.LogError("We were requested to swap PC players, but couldn't find their idx in "
                                        "positions list, so we don't know which positions they occupy");
        return;
    }
    std::iter_swap(outEntry, inEntry);
    // The slots are shared between the squad and the team, so they are copied before `Pos`
    // changes. `Idx` stays as it was in each copy.
    auto newOut = MakeRef<Server::Position>(*outSlot);
    auto newIn = MakeRef<Server::Position>(*inSlot);
    std::swap(newOut->Pos, newIn->Pos);
    // The list comes in by value, so only the returned copy gets the two new slots. The order is
    // kept, and the other slots remain shared with the old list.
    const auto withNewSlots = [&](PositionList list) {
        for (auto& slot : list)
            slot = slot == outSlot ? newOut : slot == inSlot ? newIn : slot;
        return list;
    };
    squad->Positions = withNewSlots(squad->Positions);

    auto list = MakeRef<Server::TeamSquadList>(*state.OpponentTeam->TeamSquadList);
    list->Pids = squad->Pids;
    list->Positions = withNewSlots(list->Positions);
    auto team = MakeRef<TeamSquadData>(*state.OpponentTeam);
    team->TeamSquadList = list;
    auto side = MakeRef<Server::MatchSide>(*state.OpponentSide);
    side->Squad = squad;
    // The state takes the new side and team only once both are complete, so the two records change
    // together.
    state.OpponentSide = side;
    state.OpponentTeam = team;
}

// A success also clears an earlier failure, so processing the match again can recover. The id maps
// and the counters are not touched here.
void OnMatchInformationProcessed(const MatchInformationProcessedAction& action, MatchupPlayersState& state) {
    state.OurSide = action.OurSide;
    state.OpponentSide = action.OpponentSide;
    state.OurPlayers = action.OurPlayers;
    state.OpponentPlayers = action.OpponentPlayers;
    state.OpponentTeam = action.OpponentTeam;
    state.IsPlayerHomeTeam = action.IsPlayerHomeTeam;
    state.DataProcessed = true;
    state.DataProcessingFailed = false;
}

// The maps are rebuilt from nothing, so a second configuration leaves no stale index behind. Both
// id maps hold the feed's own index, which does not restart for the away side: index 17 goes to
// the home map, 18 to the away map as 18. If id 500 stands at 2 and at 20, the home map gives 2,
// the away map gives 20, and both indices lead back to 500.
void OnConfigDataReceived(const Q7FeEventConfigDataReceivedAction& action, MatchupPlayersState& state) {
    state.HomeIdMap.clear();
    state.AwayIdMap.clear();
    state.PlayerIndexMap.clear();
    int index = 0;
    for (const std::int64_t playerId : *action.ConfigDataEvent.PlayerDbIds) {
        PlayerIdMap& idMap = index < MatchupConstants::MaxPlayersCount ? state.HomeIdMap : state.AwayIdMap;
        idMap[playerId] = index;
        state.PlayerIndexMap[index++] = playerId;
    }
}

void OnTeamPossessionOverallUpdated(const Q7FeEventTeamPossessionOverallReceivedAction& action,
                                    MatchupPlayersState& state) {
    const bool isHome = action.Q7Event.Side == MatchupConstants::HomeSide;
    AdditionalMatchInfo& info = isHome ? state.AdditionalHomeInfo : state.AdditionalAwayInfo;
    info.SidePossessionOverall = action.Q7Event.PossessionOverall;
}

// The value replaces the counter instead of being added, so a repeated event does no harm. For
// side 1, index 20 standing for id 500 and a value of 2, the counter under {1, 500} becomes 2. The
// side belongs to the key because both teams may field the same person. A first event creates the
// entry, with defaults in the other fields.
void UpdatePlayerAdditionalInfo(MatchupPlayersState& state, const Q7FeEventPlayerEventBase& event,
                                int PlayersInMatchInfo::* counter) {
    if (const std::int64_t* playerId = Core::TryGetValueAndLog(state.PlayerIndexMap, event.IndexOfPlayerDbId))
        state.AdditionalInfo[{event.Side, *playerId}].*counter = event.Value;
}

} // namespace

Ref<PlayerExpanded> MatchupPlayersState::FindPlayer(bool isOurSide, std::int64_t playerId) const {
    const PlayerList& players = PlayersOf(isOurSide);
    const auto found = std::ranges::find_if(players, [=](const auto& player) { return player->Id == playerId; });
    return found == players.end() ? nullptr : *found;
}

Ref<Server::Position> SlotOf(const std::string& cardId, const std::vector<std::string>& cardIds,
                             const PositionList& slots) {
    const auto listed = std::ranges::find(cardIds, cardId);
    if (listed == cardIds.end())
        return nullptr;
    // The slot is matched by its `Idx`, not by its own place among the slots. In the cards a, b,
    // c, card c is at place 2, so the slot with `Idx` 2 is returned wherever it stands.
    const auto slot =
        std::ranges::find_if(slots, [&](const auto& each) { return each->Idx == listed - cardIds.begin(); });
    return slot == slots.end() ? nullptr : *slot;
}

PlayersInMatchInfo MatchupPlayersState::InfoOf(int side, std::int64_t playerId) const {
    const auto found = AdditionalInfo.find({side, playerId});
    return found == AdditionalInfo.end() ? PlayersInMatchInfo() : found->second;
}

// Walks the ids of the feed's configuration, so the total is 0 before that has come. A player
// without reports adds the field's default, which is 1 for `Rating` and 0 for the others.
int MatchupPlayersState::TotalOf(int side, int PlayersInMatchInfo::* counter) const {
    int total = 0;
    for (const auto& [playerId, index] : IdMapOf(side))
        total += InfoOf(side, playerId).*counter;
    return total;
}

int MatchupPlayersState::ScoreOf(int side) const {
    // Compares just the first half of each pair, the side credited. Two goals by a side's own
    // scorers and one pair with that side make 3.
    const auto ownGoals = std::ranges::count(OwnGoals, side, &std::pair<int, int>::first);
    return TotalOf(side, &PlayersInMatchInfo::Goal) + static_cast<int>(ownGoals);
}

// `Action` cannot be deduced from the argument, so callers name it. The handler keeps the member
// pointer by value, as it is used long after this call has returned.
template <class Action>
void MatchupPlayersState::Store::RegisterStatistic(int PlayersInMatchInfo::* counter) {
    Register([counter](const Action& action, MatchupPlayersState& state) {
        UpdatePlayerAdditionalInfo(state, action.Q7Event, counter);
    });
}

void MatchupPlayersState::Store::OnActivated() {
    Register(&OnMatchInformationProcessed);
    Register<MatchInformationProcessingFailedAction>(
        [](MatchupPlayersState& state) { state.DataProcessingFailed = true; });
    // A dismissed match has no facts screen, and must not leave its opponent and its score to the next.
    Register<ManagerModeMatchFactsAndRewardsScreenClosedAction, RankedManagerModeMatchRequested>(
        [](MatchupPlayersState& state) { state = {}; });
    // The squads have been changed in place, and their readers are to hear of it.
    Register<NotifyUnknownSwapPlayerOurSideAction>([](MatchupPlayersState&) {});
    Register(&SwapInOpponentSquad);
    Register(&OnConfigDataReceived);
    Register(&OnTeamPossessionOverallUpdated);
    // An own goal reaches no scorer's goal count, so the score would leave it out: it is counted for its side here.
    Register([](const Q7FeEventGoalEventReceivedAction& action, MatchupPlayersState& state) {
        // Ordinary goals are passed over, because the player goal event registered below already
        // sets the scorer's count.
        if (action.Q7Event.IsOwnGoal)
            state.OwnGoals.emplace(action.Q7Event.Side, action.Q7Event.Second);
    });

    using Info = PlayersInMatchInfo;
    // A further statistic needs a field in `PlayersInMatchInfo` and a line here.
    RegisterStatistic<Q7FeEventPlayerRatingReceivedAction>(&Info::Rating);
    RegisterStatistic<Q7FeEventPlayerFatigueReceivedAction>(&Info::Stamina);
    RegisterStatistic<Q7FeEventPlayerFoulReceivedAction>(&Info::Foul);
    RegisterStatistic<Q7FeEventPlayerInjuryReceivedAction>(&Info::Injury);
    RegisterStatistic<Q7FeEventPlayerInjuryStateReceivedAction>(&Info::InjuryState);
    RegisterStatistic<Q7FeEventPlayerCornersReceivedAction>(&Info::Corners);
    RegisterStatistic<Q7FeEventPlayerPassAttemptsReceivedAction>(&Info::PassAttempts);
    RegisterStatistic<Q7FeEventPlayerShotAttemptsReceivedAction>(&Info::ShotAttempts);
    RegisterStatistic<Q7FeEventPlayerRedCardReceivedAction>(&Info::RedCard);
    RegisterStatistic<Q7FeEventPlayerYellowCardReceivedAction>(&Info::YellowCard);
    RegisterStatistic<Q7FeEventPlayerShotsOnGoalReceivedAction>(&Info::ShotsOnGoal);
    RegisterStatistic<Q7FeEventPlayerOffsideReceivedAction>(&Info::Offside);
    RegisterStatistic<Q7FeEventPlayerGoalReceivedAction>(&Info::Goal);
    RegisterStatistic<Q7FeEventPlayerPassCompleteReceivedAction>(&Info::PassCompleted);
    RegisterStatistic<Q7FeEventPlayerTackleReceivedAction>(&Info::Tackle);
}

} // namespace VEXO::Game
