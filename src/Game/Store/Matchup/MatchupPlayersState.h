#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/ManagerMode/ManagerModePlayerInfo.h"
#include "Game/Players/PlayerExpanded.h"
#include "Game/Teams/TeamModel.h"

#include <map>
#include <set>

namespace VEXO::Server {
struct MatchSide;
}

namespace VEXO::Game {

/// What the feed last reported of one player.
struct PlayersInMatchInfo {
    /// In tenths.
    int Rating = 1;
    int Stamina = 0;
    int Foul = 0;
    int Injury = 0;
    int YellowCard = 0;
    int RedCard = 0;
    int ShotAttempts = 0;
    int PassAttempts = 0;
    int Corners = 0;
    int InjuryState = 0;
    int ShotsOnGoal = 0;
    int Offside = 0;
    int Goal = 0;
    int PassCompleted = 0;
    int Tackle = 0;
};

struct AdditionalMatchInfo {
    /// In percent.
    int SidePossessionOverall = 0;
};

/// Both sides of the match in play, until its facts screen is closed.
///
/// A side is 0 at home and 1 away. A player is named by his person's id, which both sides may field, or by his index in
/// the feed's configuration: 0 to 17 at home, and from 18 on away.
struct MatchupPlayersState : Core::Store::BaseState {
    class Store;

    /// The match record has become the six members below.
    bool DataProcessed = false;
    /// It could not, so nobody should wait for `DataProcessed`.
    bool DataProcessingFailed = false;
    bool IsPlayerHomeTeam = false;
    Ref<Server::MatchSide> OurSide;
    Ref<Server::MatchSide> OpponentSide;
    PlayerList OurPlayers;
    PlayerList OpponentPlayers;
    /// The opponent's substitutions are made in new copies of it and of `OpponentSide`.
    Ref<TeamSquadData> OpponentTeam;

    /// Empty until the feed's configuration has come.
    PlayerIdMap HomeIdMap;
    PlayerIdMap AwayIdMap;
    PlayerIndexToIdMap PlayerIndexMap;

    /// By side and id.
    std::map<std::pair<int, std::int64_t>, PlayersInMatchInfo> AdditionalInfo;
    AdditionalMatchInfo AdditionalHomeInfo;
    AdditionalMatchInfo AdditionalAwayInfo;
    /// The side credited and the match second. A new link may report a goal again, and it counts once.
    std::set<std::pair<int, int>> OwnGoals;

    const PlayerIdMap& IdMapOf(int side) const { return side == 0 ? HomeIdMap : AwayIdMap; }
    const PlayerList& PlayersOf(bool isOurSide) const { return isOurSide ? OurPlayers : OpponentPlayers; }
    /// Null when that side has no such player.
    Ref<PlayerExpanded> FindPlayer(bool isOurSide, std::int64_t playerId) const;
    /// The defaults while the feed has reported nothing of him.
    PlayersInMatchInfo InfoOf(int side, std::int64_t playerId) const;
    /// One statistic, summed over a side.
    int TotalOf(int side, int PlayersInMatchInfo::* counter) const;
    /// With the own goals of the other side.
    int ScoreOf(int side) const;
};

/// The slot that holds the card, by its place in the squad's list of cards; null when the squad does not list the card,
/// or no slot holds it.
Ref<Server::Position> SlotOf(const std::string& cardId, const std::vector<std::string>& cardIds,
                             const PositionList& slots);

class MatchupPlayersState::Store final : public Core::Store::BaseStore<MatchupPlayersState> {
    void OnActivated() override;

    template <class Action>
    void RegisterStatistic(int PlayersInMatchInfo::* counter);
};

} // namespace VEXO::Game
