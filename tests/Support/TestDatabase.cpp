/*
 * Opens the generated SQLite database for a test and fills the service locator with what queries
 * it. The access mode picks the path, then the provider is registered and connected before the
 * query services are created.
 */
#include "tests/Support/TestDatabase.h"

#include "Engine/Base/Encoding.h"
#include "Engine/Base/Paths.h"
#include "Game/GameConfig.h"
#include "Game/SQL/AgentSystem/AgentSystemSqlApi.h"
#include "Game/SQL/ClubTeamCreation/ClubTeamCreationSqlApi.h"
#include "Game/SQL/Crafting/CraftingSqlApi.h"
#include "Game/SQL/Jersey/JerseySqlApi.h"
#include "Game/SQL/Players/PlayerSearchAids.h"
#include "Game/SQL/Players/PlayersSqlApi.h"
#include "Game/SQL/Team/TeamSqlApi.h"
#include "Game/SQL/TransferMarket/TransferMarketSqlApi.h"

#include <filesystem>

namespace VEXO::Tests {

using namespace Core::Database;
using Core::ServiceLocator;

namespace {

// The read-only path is an SQLite URI, so the file name is percent-encoded to keep characters such
// as '?' from being read as URI syntax. `immutable=1` makes SQLite skip locking and change
// detection, so the file must not change while it is open. The writable copy needs a folder
// without an earlier one, because `copy_file` fails when its target exists.
std::string PathFor(DatabaseAccess access) {
    const std::string original = Paths::Generated() + "/database.sqlite";
    if (access == DatabaseAccess::ReadOnly)
        return "file:" + Encoding::PercentEncode(original) + "?immutable=1";
    const std::string copy = Paths::TemporaryCache() + "/writable.sqlite";
    std::filesystem::copy_file(original, copy);
    return copy;
}

} // namespace

IDatabaseProvider& OpenTestDatabase(DatabaseAccess access) {
    if (!ServiceLocator::IsRegistered<Game::GameConfig>())
        ServiceLocator::Emplace<Game::GameConfig>();
    auto& provider = ServiceLocator::Register<IDatabaseProvider>(
        MakeRef<DatabaseProvider>(PathFor(access), KeyedDatabaseProvider::DefaultTimeout));
    provider.Initialize().Forget();
    provider.Connect();

    ServiceLocator::Emplace<Game::DatabaseLocalization>();
    ServiceLocator::Emplace<Game::PlayersSqlApi>();
    ServiceLocator::Emplace<Game::TeamSqlApi>();
    // The interfaces share the instances emplaced above, so a lookup by interface or by class
    // reaches the same object. Those two must therefore be registered first.
    ServiceLocator::Register<Game::IPlayerQueries>(ServiceLocator::GetShared<Game::PlayersSqlApi>());
    ServiceLocator::Register<Game::ITeamQueries>(ServiceLocator::GetShared<Game::TeamSqlApi>());
    ServiceLocator::Emplace<Game::JerseySqlApi>();
    ServiceLocator::Emplace<Game::TransferMarketSqlApi>();
    ServiceLocator::Emplace<Game::CraftingSqlApi>();
    ServiceLocator::Emplace<Game::AgentSystemSqlApi>();
    ServiceLocator::Emplace<Game::AutocompletePlayersName>();
    ServiceLocator::Emplace<Game::PlayerSearchFilterLimits>();
    ServiceLocator::Emplace<Game::ClubTeamCreationSqlApi>();
    return provider;
}

} // namespace VEXO::Tests
