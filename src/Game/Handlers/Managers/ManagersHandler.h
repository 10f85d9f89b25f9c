#pragma once

#include "Engine/Tasks/Task.h"
#include "Game/ConstantData/MenuConstants.h"
#include "Game/Teams/Manager.h"
#include "Game/Teams/NationLeagueFilters.h"
#include "Game/Teams/TeamModel.h"
#include "SQLite/Formation.h"

namespace VEXO::Game {

/// The rules over the catalogue of managers.
class ManagersHandler {
public:
    using FormationList = std::vector<Ref<SQLite::Formation>>;

    /// Skips a row without a club and the second row of an id. Throws `FormatError` for any other missing number and
    /// for an unknown ability. The formations have no names yet.
    static ManagerCatalogue ParseManagerSqlData(const std::vector<Ref<SQLite::ManagerJoinsManagerSystem>>& rows,
                                                const AbilityKeys& abilities, std::string_view region);
    /// Writes the names of every manager's formations, found in one query; a formation that is not in the database
    /// has an empty name.
    static Task<> NameFormations(ManagerCatalogue managers);

    /// The ids of the licensed managers who pass every filter, by league, club and id. Throws for a nation or a
    /// formation that is not on offer.
    static std::vector<std::int64_t> FilterManagersByFilters(const NationLeagueFilters& leagues,
                                                             const ManagerCatalogue& managers,
                                                             const FormationList& presetFormations,
                                                             const ManagerFilters& filters);
    static std::string RetrieveFormationNameFromFormationId(const FormationList& presetFormations,
                                                            std::int64_t formationId);

    /// Throws `ArgumentError` for a mode without a team.
    static TeamType GetCurrentManagerTeam(GameMode gameMode);
    /// Nothing also while the teams have not arrived.
    static std::optional<std::int64_t> GetAppointedManager(const Ref<ServerTeamList>& teams, GameMode gameMode);

    /// His favourites in their order, less those that the database lacks; none for an id that is not in the catalogue.
    /// Fails with `FormatError` when the database cannot be read.
    static Task<FormationList> GetManagerFormations(std::int64_t managerId, const ManagerCatalogue& managers);
};

} // namespace VEXO::Game
