/*
 * Turns database rows into the catalogue of managers and answers questions about it: which
 * managers pass the filters, which one a team has appointed and which formations he favours.
 * ParseManagerSqlData builds the catalogue with formation ids alone, and NameFormations then
 * writes the names into the same manager objects. That order matters, because GetManagerFormations
 * matches formations by name. The class holds no state of its own: catalogue, filters and teams
 * come in as arguments, and the formation queries go through the service locator.
 */
#include "Game/Handlers/Managers/ManagersHandler.h"

#include "Core/ServiceLocator.h"
#include "Engine/Base/Unicode.h"
#include "Game/Handlers/Teams/FormationsHandler.h"
#include "Game/Logger/CorruptData.h"
#include "Game/Logger/Loggers.h"
#include "Game/Teams/ITeamQueries.h"

#include <fmt/format.h>

#include <unordered_map>

namespace VEXO::Game {
namespace {

using ManagerRow = SQLite::ManagerJoinsManagerSystem;

// Pairs a region code with the licence column that decides for it. A region that is not listed
// here matches no column, so all managers parsed for it are unlicensed and the filter returns none
// of them.
constexpr std::pair<std::string_view, std::optional<std::int64_t> ManagerRow::*> LicenceColumns[] = {
    {"kr", &ManagerRow::IsLicensedInKorea},
    {"cn", &ManagerRow::IsLicensedInChina},
    {"th", &ManagerRow::IsLicensedInThailand},
    {"vn", &ManagerRow::IsLicensedInVietnam},
};

bool IsLicensedIn(const ManagerRow& row, std::string_view region) {
    // An empty optional compares less than any number, so a missing licence value counts as
    // unlicensed, just like 0.
    return std::ranges::any_of(LicenceColumns,
                               [&](const auto& column) { return column.first == region && row.*column.second > 0; });
}

/// The lowest id with that key.
std::int64_t AbilityIdOf(const AbilityKeys& abilities, const std::string& effect) {
    // Only the effect from the row is upper-cased, so the keys in the map have to be in upper case
    // already to be found.
    const auto found = std::ranges::find(abilities, Unicode::ToUpper(effect), &AbilityKeys::value_type::second);
    if (found == abilities.end())
        throw FormatError(fmt::format("Unknown manager ability '{}'", effect));
    return found->first;
}

// Expects a row that the caller has checked: value() throws on an empty column.
Ref<Manager> ParseManager(const ManagerRow& row, const AbilityKeys& abilities, std::string_view region) {
    const auto manager = MakeRef<Manager>();
    manager->LeagueId = row.LeagueId.value();
    manager->ClubId = row.TeamId.value();
    manager->Formations[0].FormationId = row.FormationId1.value();
    manager->Formations[1].FormationId = row.FormationId2.value();
    manager->Formations[2].FormationId = row.FormationId3.value();
    manager->EffectStringKeyIds = {AbilityIdOf(abilities, row.ManagerEffectStringKey1),
                                   AbilityIdOf(abilities, row.ManagerEffectStringKey2)};
    // From here on the two abilities stand in ascending order of id, whichever column each came
    // from.
    std::ranges::sort(manager->EffectStringKeyIds);
    manager->IsLicensed = IsLicensedIn(row, region);
    return manager;
}

// Takes the manager by value so that the coroutine keeps him alive while it waits for the query. A
// null manager gives an empty list without a query.
Task<ManagersHandler::FormationList> ReadFormations(Ref<Manager> manager) {
    if (!manager)
        co_return {};
    std::vector<std::int64_t> ids;
    for (const FormationsData& slot : manager->Formations)
        ids.push_back(slot.FormationId);
    const auto rows = co_await Core::ServiceLocator::Get<ITeamQueries>().GetManagerTeamFormations(ids);
    if (rows.IsMissing)
        FailOnCorruptData("Query didn't produce any results formation database is corrupted, or Query is wrong");

    ManagersHandler::FormationList formations;
    for (const FormationsData& slot : manager->Formations) {
        // Walking the slots rather than the rows keeps the manager's own order of favourites,
        // whatever order the query returns.
        const auto found =
            std::ranges::find(rows, slot.FormationName, [](const auto& row) { return row->FormationName; });
        if (found != rows.end())
            formations.push_back(*found);
    }
    co_return formations;
}

bool Includes(const auto& ids, std::int64_t id) {
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace

ManagerCatalogue ManagersHandler::ParseManagerSqlData(const std::vector<Ref<ManagerRow>>& rows,
                                                      const AbilityKeys& abilities, std::string_view region) {
    ManagerCatalogue managers;
    for (const auto& row : rows) {
        const std::int64_t id = row->ManagerId.value_or(NoManager);
        // This test has to come before the validity check: a row without a club is logged and
        // skipped, while a partial row with one counts as corrupted data.
        if (!row->TeamId) {
            Loggers::DefaultLogger.LogWarning(
                fmt::format("managersystem, and manager tables are not in sync. Disregarding a row with {}", id));
            continue;
        }
        if (!row->IsValid())
            FailOnCorruptData("Retrieved manager data was partial, SQLite database is corrupted");
        // The first row of an id stays. The arguments are evaluated before the insertion, so a
        // doubled row is parsed too, and an unknown ability in it still throws.
        if (!managers.try_emplace(id, ParseManager(*row, abilities, region)).second)
            Loggers::DefaultLogger.LogWarning(fmt::format("Manager with ID: {} is doubled, contact data provider", id));
    }
    return managers;
}

// The catalogue is copied, but its entries refer to the same managers, so the names written here
// reach the caller's catalogue as well. The copy also keeps them alive across the query.
Task<> ManagersHandler::NameFormations(ManagerCatalogue managers) {
    std::vector<std::int64_t> ids;
    for (const auto& [id, manager] : managers) {
        for (const FormationsData& slot : manager->Formations)
            ids.push_back(slot.FormationId);
    }
    // Managers share formations, and unique drops only neighbouring duplicates, hence the sort: 7,
    // 3, 7 becomes 3, 7, 7 and then 3, 7.
    std::ranges::sort(ids);
    ids.erase(std::ranges::unique(ids).begin(), ids.end());

    const auto rows = co_await Core::ServiceLocator::Get<ITeamQueries>().GetManagerTeamFormations(ids);
    std::unordered_map<std::int64_t, std::string> names;
    for (const auto& row : rows)
        names.try_emplace(row->FormationId, row->FormationName);
    for (const auto& [id, manager] : managers) {
        for (FormationsData& slot : manager->Formations) {
            const auto found = names.find(slot.FormationId);
            slot.FormationName = found == names.end() ? "" : found->second;
        }
    }
}

std::vector<std::int64_t> ManagersHandler::FilterManagersByFilters(const NationLeagueFilters& leagues,
                                                                   const ManagerCatalogue& managers,
                                                                   const FormationList& presetFormations,
                                                                   const ManagerFilters& filters) {
    constexpr std::int64_t Off = ManagerFilters::Off;
    // Looked up once, before the loop, so a formation that is no preset throws even when no
    // manager would be checked. The empty text is never read, as the last test returns early when
    // this filter is off.
    const std::string shape =
        filters.FormationId == Off ? "" : RetrieveFormationNameFromFormationId(presetFormations, filters.FormationId);
    const auto passes = [&](const Ref<Manager>& manager) {
        // Managers carry a league but no nation, so the nation filter asks whether the league is
        // among those of the nation.
        if (filters.NationId != Off &&
            !Includes(leagues.NationToLeagueFilterIds.at(filters.NationId), manager->LeagueId))
            return false;
        if (filters.LeagueId != Off && manager->LeagueId != filters.LeagueId)
            return false;
        if (filters.AbilityId != Off && !Includes(manager->EffectStringKeyIds, filters.AbilityId))
            return false;
        return filters.FormationId == Off || FormationsHandler::IsManagerFavourite(manager, shape);
    };

    std::vector<std::int64_t> ids;
    for (const auto& [id, manager] : managers) {
        if (manager->IsLicensed && passes(manager))
            ids.push_back(id);
    }
    // Club 9 of league 2 comes before club 1 of league 3, as the league is compared first. Being
    // stable, the sort leaves managers of the same club in catalogue order.
    std::ranges::stable_sort(ids, {}, [&](std::int64_t id) {
        const Manager& manager = *managers.at(id);
        return std::pair(manager.LeagueId, manager.ClubId);
    });
    return ids;
}

std::string ManagersHandler::RetrieveFormationNameFromFormationId(const FormationList& presetFormations,
                                                                  std::int64_t formationId) {
    for (const auto& formation : presetFormations) {
        if (formation->FormationId == formationId)
            return formation->FormationName;
    }
    throw ArgumentError(fmt::format("Formation {} is no preset", formationId));
}

TeamType ManagersHandler::GetCurrentManagerTeam(GameMode gameMode) {
    // With all other modes refused here, the choice below has only two cases left.
    if (gameMode != GameMode::ClubTeam && gameMode != GameMode::FantasyTeam)
        throw ArgumentError("This game mode has no team");
    return gameMode == GameMode::ClubTeam ? TeamType::Club : TeamType::Group;
}

std::optional<std::int64_t> ManagersHandler::GetAppointedManager(const Ref<ServerTeamList>& teams, GameMode gameMode) {
    // The value of the team type serves as the index into the team list, so the two must keep the
    // same order.
    const auto index = static_cast<std::size_t>(GetCurrentManagerTeam(gameMode));
    // The list may be absent, too short or hold an empty place for this team; each case gives no
    // manager.
    if (!teams || index >= teams->size() || !teams->at(index))
        return std::nullopt;
    return teams->at(index)->Managerid;
}

// This is no coroutine itself: the lookup finishes during the call and the task holds its own
// reference to the manager, so the catalogue need not outlive the call.
Task<ManagersHandler::FormationList> ManagersHandler::GetManagerFormations(std::int64_t managerId,
                                                                           const ManagerCatalogue& managers) {
    const auto found = managers.find(managerId);
    return ReadFormations(found == managers.end() ? nullptr : found->second);
}

} // namespace VEXO::Game
