/*
 * Gathers the names and descriptions of the world into string tables and writes one JSON file for
 * each table. The loops over the world's lists only fill `collections`, where a table comes into
 * being with its first entry; the files are written in one pass at the end. Keys are text, so the
 * entries are sorted as text, with "10" before "2".
 */
#include "Engine/Base/Files.h"
#include "sandbox/World/Packer/Packer.h"
#include "sandbox/World/World.h"

#include <iomanip>
#include <map>
#include <sstream>
#include <utility>

namespace VEXO::Sandbox::World {

namespace {

using Table = std::map<std::string, std::string>;

/// The world's texts hold no control characters, so quoting them is all that JSON asks.
std::string ToJsonText(const Table& table) {
    std::ostringstream json;
    // The opening brace goes out with the first entry and a comma before each later one, so the
    // table must hold at least one entry. The tables of `WriteNameTables` do, since an assignment
    // creates them.
    const char* separator = "{\n";
    for (const auto& [key, text] : table)
        json << std::exchange(separator, ",\n") << "  " << std::quoted(key) << ": " << std::quoted(text);
    json << "\n}\n";
    return json.str();
}

} // namespace

void WriteNameTables(const std::string& folder) {
    using std::to_string;
    std::map<std::string, Table> collections;
    // Nations, clubs and classes share these two tables. The base that each caller adds must keep
    // their ids apart, as an equal key would silently replace the earlier text.
    const auto addTeamColour = [&collections](Id colourId, const std::string& name, const std::string& description) {
        collections["TEAMCOLORBOOSTNAMES"][to_string(colourId)] = name;
        collections["TEAMCOLORBOOSTDESCS"][to_string(colourId)] = description;
    };
    // Fits whatever has a `Name` and a `Description`, here manager abilities and traits.
    const auto addDescribed = [&collections](const std::string& key, const auto& thing) {
        collections["LANGUAGESTRING"][key] = thing.Name;
        collections["LANGUAGESTRING"][key + "_DESC"] = thing.Description;
    };

    for (const Nation& nation : Nations()) {
        collections["NATIONNAMES"][to_string(nation.NationId)] = nation.Name;
        addTeamColour(NationColourBase + nation.NationId, nation.Name, "Field players from " + nation.Name + ".");
    }
    for (const League& league : Leagues())
        collections["LEAGUENAMES"][to_string(league.LeagueId)] = league.Name;
    for (const Team& team : Teams()) {
        collections["TEAMNAMES"][to_string(team.TeamId)] = team.Name;
        // A stadium goes by the id of its team.
        collections["STADIUMNAMES"][to_string(team.TeamId)] = team.StadiumName;
        addTeamColour(ClubColourBase + team.TeamId, team.Name, "Field players who have played for " + team.Name + ".");
    }
    for (const CardClass& cardClass : Classes()) {
        collections["LANGUAGESTRING"]["CLASS_NAME_" + to_string(cardClass.ClassId)] = cardClass.Name;
        collections["LANGUAGESTRING"]["CLASS_NAME_SHORT_" + to_string(cardClass.ClassId)] = cardClass.Code;
        addTeamColour(ClassColourBase + cardClass.ClassId, cardClass.Name, "Field " + cardClass.Name + " cards.");
    }
    for (const Manager& manager : Managers())
        collections["MANAGERNAMES"]["MANAGERNAME_" + to_string(manager.ManagerId)] = manager.Name;
    // Set after the loop, so this text would win over a manager with the same id.
    collections["MANAGERNAMES"]["MANAGERNAME_" + to_string(NoManagerId)] = "No manager";
    for (const ManagerAbility& ability : ManagerAbilities())
        addDescribed(std::string(ability.Key), ability);
    for (const Trait& trait : Traits())
        addDescribed("TRAIT_" + std::string(trait.Key), trait);

    for (const auto& [name, table] : collections)
        Files::Write(folder + "/" + name + "/World.json", ToJsonText(table));
}

} // namespace VEXO::Sandbox::World
