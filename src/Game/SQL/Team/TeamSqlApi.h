#pragma once

#include "Engine/Base/OrderedMap.h"
#include "Game/SQL/SqlApi.h"
#include "Game/Teams/ITeamQueries.h"
#include "Game/Teams/TeamTheme.h"
#include "SQLite/Formation.h"
#include "SQLite/TeamRows.h"

namespace VEXO::Game {

/// What the local database knows of nations, leagues, teams, managers and formations.
/// The rows of the filter lists hold little but their ids, and come in display order.
class TeamSqlApi final : public SqlApi, public ITeamQueries {
public:
    Task<Rows<SQLite::ManagerJoinsManagerSystem>> GetManagers() const;
    /// `ManagerConstants::NoneManagerId` for a team without one.
    Task<std::int64_t> GetManagerIdByTeam(std::int64_t teamId) const;
    Task<Rows<SQLite::CreationSortNation>> GetManagerSelectionNationFilterIds() const;
    Task<Rows<SQLite::League>> GetManagerSelectionLeagueFilterIds(std::optional<std::int64_t> nationId = {}) const;
    Task<Rows<SQLite::ManagerAbility>> GetManagerSelectionAbilityIdsToStringKeys() const;

    Task<Rows<SQLite::CreationSortNation>> GetCrestsJerseysSelectionNationFilterIds() const;
    Task<Rows<SQLite::League>>
    GetCrestsJerseysSelectionLeagueFilterIds(std::optional<std::int64_t> nationId = {}) const;

    Task<Rows<SQLite::CreationSortNation>> GetDesignatedPlayerPackNationFilterIds() const;
    Task<Rows<SQLite::League>> GetDesignatedPlayerPackLeagueFilterIds() const;
    Task<Rows<SQLite::FilterTeam>> GetDesignatedPlayerPackTeamFilterIds(std::int64_t leagueId) const;

    // A formation's name is always worked out from its positions, whatever its row says.
    /// Empty for an unknown id.
    Task<std::string> GetFormationName(std::int64_t formationId) const;
    Task<Ref<SQLite::Formation>> GetTeamFormation(std::int64_t teamId) const;
    Task<Rows<SQLite::Formation>> GetPresetFormations() const;
    Task<Rows<SQLite::Formation>>
    GetManagerTeamFormations(const std::vector<std::int64_t>& formationIds) const override;

    Task<Rows<SQLite::Teams>> GetTeams() const;
    /// Either id may be `AnyId`; given a league, the nation is ignored.
    Task<Rows<SQLite::FilterTeam>> ReadTeamsFromDatabase(std::int64_t nationId, std::int64_t leagueId) const;
    /// Null for a team without one. The most recently loaded are kept, and their rows shared between callers.
    Task<Ref<SQLite::TeamTactic>> GetTeamTactic(std::int64_t teamId) override;
    /// Always gives a theme. An id below 1 is the fantasy team's, whose colours the caller takes from the colour theme.
    Task<TeamTheme> GetTeamTheme(std::int64_t teamId, TeamTheme groupRankTheme) const;

private:
    static constexpr std::size_t MaxTacticCache = 20;

    Task<Rows<SQLite::Formation>> QueryFormations(Sql condition) const;
    /// The visible leagues that the region does not hide.
    Task<Rows<SQLite::League>> QuerySelectableLeagues(const std::string& columns, const Sql& condition) const;

    /// In the order of loading.
    OrderedMap<std::int64_t, Ref<SQLite::TeamTactic>> _tacticCache;
};

} // namespace VEXO::Game
