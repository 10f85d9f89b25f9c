/*
 * Fills the filters of the manager selection and of the crests and jerseys selection from the
 * local database, and gives each set as one action. Both entry points share one filter loader and
 * differ in the nation and league queries they hand it. Queries that need no other answer start
 * before the first wait; their answers are then taken in the order the parsing needs. Some
 * incomplete rows are skipped, while a result marked missing where one is required, or a
 * contradictory mapping, throws, so that no half-filled action comes out.
 */
#include "Game/Store/Boot/SelectionPreloads.h"

#include "Engine/Base/Unicode.h"
#include "Engine/Tasks/Waits.h"
#include "Game/GameConfig.h"
#include "Game/Handlers/Managers/ManagersHandler.h"
#include "Game/Logger/Loggers.h"
#include "Game/SQL/Team/TeamSqlApi.h"

#include <fmt/format.h>

namespace VEXO::Game {
namespace {

using LeagueQuery = Task<Rows<SQLite::League>> (TeamSqlApi::*)(std::optional<std::int64_t> nationId) const;

TeamSqlApi& Database() {
    return Core::ServiceLocator::Get<TeamSqlApi>();
}

template <class Row>
Rows<Row> Required(Rows<Row> rows) {
    // Only a result marked missing throws. One that merely has no rows passes, and the loops over
    // it do nothing.
    if (rows.IsMissing)
        throw FormatError("Query didn't produce any results SQLite database is corrupted, or Query is wrong");
    return rows;
}

std::vector<std::int64_t> LeagueIdsOf(const Rows<SQLite::League>& leagues) {
    std::vector<std::int64_t> ids;
    for (const auto& league : leagues) {
        // A league without an id is left out silently; the others keep the order of the query.
        if (league->LeagueId)
            ids.push_back(*league->LeagueId);
    }
    return ids;
}

Task<NationLeagueFilters> LoadFilters(Task<Rows<SQLite::CreationSortNation>> nationQuery, LeagueQuery leaguesOf) {
    // Without a nation the query gives the leagues of the sorted list. It starts before the
    // nations are waited for, as it does not depend on them.
    auto allLeagues = (Database().*leaguesOf)(std::nullopt);
    const auto nations = Required(co_await std::move(nationQuery));
    NationLeagueFilters filters;
    filters.SortedLeagueFilterIds = LeagueIdsOf(Required(co_await std::move(allLeagues)));
    // Asked for all at once, so that the database's thread runs them back to back instead of waiting for this one
    // between them.
    std::vector<std::pair<std::int64_t, Task<Rows<SQLite::League>>>> leaguesByNation;
    for (const auto& nation : nations) {
        if (!nation->IsValid()) {
            Loggers::DefaultLogger.LogError("creation_sortnation table has an empty row");
            continue;
        }
        const std::int64_t nationId = nation->NationId.value();
        leaguesByNation.emplace_back(nationId, (Database().*leaguesOf)(nationId));
    }
    // Answers are taken in the order of the nations, whichever is ready first. A nation without
    // leagues gets no entry in `NationToLeagueFilterIds`, so a lookup there must expect none.
    for (auto& [nationId, leagues] : leaguesByNation) {
        for (const std::int64_t leagueId : LeagueIdsOf(co_await std::move(leagues))) {
            // Nothing is inserted for a league already mapped: if league 7 came under nation 1 and
            // comes again under nation 2, `second` is false and the load fails.
            if (!filters.LeagueToNationFilterIds.try_emplace(leagueId, nationId).second)
                throw FormatError(fmt::format("League {} belongs to two nations", leagueId));
            filters.NationToLeagueFilterIds[nationId].push_back(leagueId);
        }
    }
    co_return filters;
}

Task<AbilityKeys> LoadAbilityKeys() {
    AbilityKeys keys;
    for (const auto& ability : co_await Database().GetManagerSelectionAbilityIdsToStringKeys()) {
        if (!ability->IsValid()) {
            Loggers::DefaultLogger.LogError(
                "SQLite database is corrupted, missing data in managerability table, contact you data provider");
            continue;
        }
        // Managers name their abilities by key, so one id with two keys would leave a manager's ability in doubt.
        const std::int64_t id = ability->AbilityId.value();
        // A repeated id throws even when both rows carry the same key.
        if (!keys.emplace(id, Unicode::ToUpper(ability->AbilityEffect)).second)
            throw FormatError(fmt::format("Ability {} comes twice in managerability table", id));
    }
    co_return keys;
}

} // namespace

Task<ManagersStoreDataPreloadedAction> PreloadManagersStoreData() {
    // What does not depend on another answer is asked for at once, to run back to back on the database's thread.
    auto keys = LoadAbilityKeys();
    auto managers = Database().GetManagers();
    auto filters =
        LoadFilters(Database().GetManagerSelectionNationFilterIds(), &TeamSqlApi::GetManagerSelectionLeagueFilterIds);
    ManagersStoreDataPreloadedAction preloaded;
    // The keys must be in place before the managers are parsed, as the parser is handed this very
    // map.
    preloaded.AbilityIdToLocalizationKey = co_await std::move(keys);
    preloaded.Managers = ManagersHandler::ParseManagerSqlData(Required(co_await std::move(managers)),
                                                              preloaded.AbilityIdToLocalizationKey,
                                                              Core::ServiceLocator::Get<GameConfig>().Region);
    // Works on the parsed managers, so it has to follow the parsing.
    co_await ManagersHandler::NameFormations(preloaded.Managers);
    preloaded.Filters = co_await std::move(filters);
    co_return preloaded;
}

Task<CrestsJerseysStoreDataPreLoadedAction> PreloadCrestsJerseysStoreData() {
    co_return CrestsJerseysStoreDataPreLoadedAction{co_await LoadFilters(
        Database().GetCrestsJerseysSelectionNationFilterIds(), &TeamSqlApi::GetCrestsJerseysSelectionLeagueFilterIds)};
}

} // namespace VEXO::Game
