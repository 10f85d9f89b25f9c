#pragma once

#include "Server/Static/StaticData.h"
#include "sandbox/Server/Http.h"
#include "sandbox/World/World.h"

/// The static tables that the sandbox serves, and whose rules its features apply.
///
/// Hand-written rows are in `Tables/*.json`, by table name; several files may add rows to one table. What follows from
/// the world or from a formula is added in code. They are made on first use and never change, so any thread may read.
namespace VEXO::Sandbox {
class Backend;
}

namespace VEXO::Sandbox::Tables {

/// Every table as it travels, under its name without the "Static".
const Json& All();

/// The table `name` as this world serves it and judges by: its own copy if it was given one, else `All()`'s.
const Json& Served(Backend& host, const std::string& name);
/// The text of `Served(host, name)`, encoded once: the same text goes to every client that asks. Only on the server's
/// thread.
SavedText ServedText(Backend& host, const std::string& name);
/// The text of each row of the items table, by its code, encoded once; none for an unknown code. Any thread.
const SavedText* ItemRowText(const std::string& itemCode);

/// Gives this world its own copy of the table `name`, for a test world whose accounts need another limit than every
/// other world's. The client sees it from its next request for the table. Only on the server's thread.
void ServeOwn(Backend& host, const std::string& name, Json table);

/// The same as records: `Tables::Rows().Staticteammanagement.at("salary_cap")->Value`.
const Server::StaticData& Rows();

/// Null for an unknown code.
Ref<const Server::StaticITEM> FindItem(std::int64_t itemCode);

/// The ranked divisions, best first. The first two are the champions'.
const std::vector<std::int64_t>& Divisions();

/// A kit's id keeps its type in the low bits and its team from bit 14 on; the year between them is 0.
constexpr std::int64_t KitCode(World::Id teamId, World::KitType type) {
    return teamId << 14 | static_cast<int>(type);
}

/// The one group of the season reward tables.
inline constexpr std::int64_t SeasonRewardGroup = 1;

} // namespace VEXO::Sandbox::Tables
