/*
 * Builds the static tables once for the process and lets each host replace some of them. `All`
 * merges the JSON files with the derived rows at its first use; the decoded `Rows` and the saved
 * texts are made from it, also once. `ServeOwn` stores a host's replacement, which `Served` and
 * `ServedText` look for before they turn to the shared tables.
 */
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
            // Several files may add to one table, but a row may come from only one of them, so the
            // order of the files cannot decide which row counts.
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
    // These run while `All()` is still being initialized, so they must work on `tables` and never
    // call `All()`. They assign without the check for repeats: a derived row replaces a file's row
    // of the same key.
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
    std::map<std::string, SavedText, std::less<>> Texts;
};

SavedText TextOf(const Json& value) {
    auto text = std::make_shared<const std::string>(value.Dump());
    // Taken before the pointer is moved from.
    const std::size_t size = text->size();
    return {.Whole = std::move(text), .Size = size};
}

/// Each of `All()`'s tables, and each of the items' rows as a slice of one text.
struct Texts {
    std::map<std::string, SavedText, std::less<>> Tables;
    std::map<std::string, SavedText, std::less<>> ItemRows;

    Texts() {
        for (const auto& [name, table] : All().Members())
            Tables.emplace(name, TextOf(table));
        std::string rows;
        std::vector<std::pair<std::string, std::pair<std::size_t, std::size_t>>> spans;
        for (const auto& [code, row] : All()["ITEMS"].Members()) {
            // The slices are noted as offsets while the text still grows, and bound to it once it
            // is complete. Rows of 40 and 60 characters become the slices (0, 40) and (40, 60).
            const std::size_t begin = rows.size();
            rows += row.Dump();
            spans.emplace_back(code, std::pair(begin, rows.size() - begin));
        }
        const auto whole = std::make_shared<const std::string>(std::move(rows));
        for (const auto& [code, span] : spans)
            ItemRows.emplace(code, SavedText{.Whole = whole, .Begin = span.first, .Size = span.second});
    }

    static const Texts& Shared() {
        static const Texts texts;
        return texts;
    }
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

SavedText ServedText(Backend& host, const std::string& name) {
    auto& own = host.Service<OwnTables>();
    if (const auto found = own.ByName.find(name); found != own.ByName.end()) {
        auto& text = own.Texts[name];
        // Encoded at the first request and kept until `ServeOwn` replaces the table. The copy
        // returned shares ownership, so a reply still being sent keeps its text.
        if (!text.Whole)
            text = TextOf(found->second);
        return text;
    }
    const auto& shared = Texts::Shared().Tables;
    const auto found = shared.find(name);
    return found == shared.end() ? TextOf(Json()) : found->second;
}

const SavedText* ItemRowText(const std::string& itemCode) {
    const auto& rows = Texts::Shared().ItemRows;
    const auto found = rows.find(itemCode);
    return found == rows.end() ? nullptr : &found->second;
}

void ServeOwn(Backend& host, const std::string& name, Json table) {
    // A host can replace a table but not introduce a new one.
    if (All()[name].IsMissing())
        throw ArgumentError("There is no table " + name + ".");
    auto& own = host.Service<OwnTables>();
    own.ByName.insert_or_assign(name, std::move(table));
    // Without this, `ServedText` would go on sending the text of the table just replaced.
    own.Texts.erase(name);
}

const Server::StaticData& Rows() {
    static const Server::StaticData rows = Decode();
    return rows;
}

Ref<const Server::StaticITEM> FindItem(std::int64_t itemCode) {
    return Rows().Staticitem.ValueOr(std::to_string(itemCode));
}

const std::vector<std::int64_t>& Divisions() {
    // From the top down. Order and length both matter: the derived tables compute prizes and
    // points from a division's index.
    static const std::vector<std::int64_t> divisions = {800,  900,  1000, 1100, 1200, 1300, 2000, 2100, 2200,
                                                        2300, 2400, 2500, 2600, 2700, 2800, 2900, 3000, 3100};
    return divisions;
}

} // namespace VEXO::Sandbox::Tables
