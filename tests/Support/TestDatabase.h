#pragma once

#include "Core/Database/DatabaseProvider.h"

namespace VEXO::Tests {

enum class DatabaseAccess {
    /// The build's own file, which every test shares. Opening it costs nothing, and `players_lp` can still be made.
    ReadOnly,
    /// A copy in the test's data folder, for a test that needs rows of its own.
    Writable,
};

/// Registers a connected provider over the world's database, and the services that query it, for as long as the
/// test's `TestEngine` lives. A default `GameConfig` is registered too unless there is one.
Core::Database::IDatabaseProvider& OpenTestDatabase(DatabaseAccess access = DatabaseAccess::ReadOnly);

} // namespace VEXO::Tests
