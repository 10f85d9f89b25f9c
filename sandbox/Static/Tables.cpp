#include "sandbox/Static/Tables.h"

#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Json/Record.h"
#include "sandbox/Server/Backend.h"
#include "sandbox/Static/DerivedTables.h"

#include <map>

namespace VEXO::Sandbox::Tables {

namespace {

void AddFile(Json& tables, const std::string& path) {
    const Json file = Json::Parse(Files::Read(path).value());
    for (const auto& [name, rows] : file.Members()) {
        for (const auto& [key, row] : rows.Members()) {
            if (tables[name].Contains(key))
                throw InvalidOperationError(path + " repeats the row " + key + " of " + name + ".");
            tables[name][key] = row;
        }
    }
}

Json Load() {
    Json tables;
    for (const auto& path : Files::Find(Paths::Root() + "/sandbox/Static/Tables", ".json"))
        AddFile(tables, path);
    AddWorldTables(tables);
    AddProgressionTables(tables);
    // A parsed value is shared by its copies, which makes serving a table free.
    return Json::Parse(tables.Dump());
}

Server::StaticData Decode() {
    Json byResource;
    for (const auto& [name, table] : All().Members())
        byResource[name == "ITEMS" ? "StaticITEM" : "Static" + name] = table;
    return FromJson<Server::StaticData>(byResource);
}

/// The tables that this world serves in place of `All()`'s.
struct OwnTables {
    std::map<std::string, Json, std::less<>> ByName;
};

} // namespace

const Json& All() {
    static const Json tables = Load();
    return tables;
}

const Json& Served(Backend& host, const std::string& name) {
    const auto& own = host.Service<OwnTables>().ByName;
    const auto found = own.find(name);
    return found == own.end() ? All()[name] : found->second;
}

void ServeOwn(Backend& host, const std::string& name, Json table) {
    if (All()[name].IsMissing())
        throw ArgumentError("There is no table " + name + ".");
    host.Service<OwnTables>().ByName.insert_or_assign(name, std::move(table));
}

const Server::StaticData& Rows() {
    static const Server::StaticData rows = Decode();
    return rows;
}

Ref<const Server::StaticITEM> FindItem(std::int64_t itemCode) {
    return Rows().Staticitem.ValueOr(std::to_string(itemCode));
}

const std::vector<std::int64_t>& Divisions() {
    static const std::vector<std::int64_t> divisions = {800,  900,  1000, 1100, 1200, 1300, 2000, 2100, 2200,
                                                        2300, 2400, 2500, 2600, 2700, 2800, 2900, 3000, 3100};
    return divisions;
}

} // namespace VEXO::Sandbox::Tables
