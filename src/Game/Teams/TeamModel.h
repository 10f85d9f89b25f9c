#pragma once

#include "Engine/Base/Enum.h"
#include "SQLite/TeamRows.h"
#include "Server/TeamRecords.h"

namespace VEXO::Game {

/// A team's type is also its place in the account's list of teams.
VEXO_ENUM(TeamType, Club, Group);

/// One squad, or preset, of a team. It shares its record with the store, so an editor works on a clone.
struct TeamSquadData {
    Ref<Server::TeamSquadList> TeamSquadList;
    /// Ten slots: the default tactics, overlaid with the saved ones.
    std::vector<Ref<Server::Tactic>> Tactics;
    /// The squad's place among its team's squad ids.
    int Index = 0;

    const std::string& Id() const { return TeamSquadList->Id; }
    const std::string& Aid() const { return TeamSquadList->Aid; }
    const std::string& Tid() const { return TeamSquadList->Tid; }
    const std::string& Captain() const { return TeamSquadList->Captain; }
    const std::vector<std::string>& Kickers() const { return TeamSquadList->Kickers; }
    const std::vector<std::string>& PlayerIds() const { return TeamSquadList->Pids; }
    const std::vector<Ref<Server::Position>>& Positions() const { return TeamSquadList->Positions; }
    const OrderedMap<std::string, Ref<Server::Tactic>>& ServerTactics() const { return TeamSquadList->Tactics; }
    const OrderedMap<std::string, std::int64_t>& TacticsIdx() const { return TeamSquadList->TacticsIdx; }
    std::int64_t Formation() const { return TeamSquadList->Formation; }

    /// The slot in use; 0 when the record names none, or one that does not exist.
    int LatestTacticId() const;
    const Ref<Server::Tactic>& LatestTactic() const { return Tactics.at(LatestTacticId()); }

    bool HasPlayer(const std::string& playerId) const;
    bool IsPlayerIdAtPosition(const Server::Position& position) const;
    std::optional<std::string> GetPlayerIdAtPosition(const Server::Position& position) const;
};

/// A team as the client sees it: the server's record, which it shares with the store, and its squads.
struct TeamExpanded {
    /// The state of a team that has not been created yet.
    static constexpr auto NoTeamString = "empty";

    Ref<Server::Team> ServerTeam;
    /// The default tactic of the club that the team is based on; null when there is none.
    Ref<SQLite::TeamTactic> DbTeamTactic;
    /// Empty until the club's formation and the squad records have arrived.
    std::vector<Ref<TeamSquadData>> TeamSquadDataList;

    const std::string& Tid() const { return ServerTeam->Id; }
    const std::string& State() const { return ServerTeam->State; }
    Game::TeamType TeamType() const { return static_cast<Game::TeamType>(ServerTeam->Teamtype); }
    std::int64_t TeamId() const;
    std::optional<std::int64_t> LeagueId() const { return ServerTeam->Leagueid; }
    std::optional<std::int64_t> ManagerId() const { return ServerTeam->Managerid; }
    Ref<Server::Team_JerseyCode> CurrentJerseys() const;
    std::optional<std::int64_t> CrestCode() const;

    const std::vector<std::string>& SquadIds() const { return ServerTeam->Squadids; }
    std::int64_t SelectedSquad() const { return ServerTeam->Squadidx; }
    std::int64_t GetSelectedSquadForGivenMatchType(const std::string& matchType) const;
    /// Throws for a team that lacks its selected squad.
    const std::string& GetCurrentSquadId() const { return SquadIds().at(SelectedSquad()); }
    /// These two give null for a squad that has not been built.
    Ref<TeamSquadData> FindSquad(std::int64_t index) const;
    Ref<TeamSquadData> SelectedTeamSquadData() const { return FindSquad(SelectedSquad()); }
};

/// The club team, then the fantasy team.
using TeamList = std::vector<Ref<TeamExpanded>>;
using ServerTeamList = std::vector<Ref<Server::Team>>;
using ServerSquadList = std::vector<Ref<Server::TeamSquadList>>;
/// A tactic's slots: the eleven starters, then the substitutes.
using PositionList = std::vector<Ref<Server::Position>>;
using TacticList = std::vector<Ref<Server::Tactic>>;

} // namespace VEXO::Game
