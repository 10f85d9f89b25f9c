/*
 * Writes the whole generated world into a fresh SQLite file for the client to query. Each writer
 * function turns one part of the world into Rows of named values and hands them to a Table, which
 * creates itself from the first row and reuses one prepared insert for the rest. WriteDatabase
 * runs the writers one after another inside a single transaction. Because values are matched to
 * columns by position, the rows of one table must list the same columns in the same order.
 */
#include "Core/Database/Sqlite.h"
#include "Engine/Base/Files.h"
#include "sandbox/World/CraftPoints.h"
#include "sandbox/World/Football.h"
#include "sandbox/World/Packer/Packer.h"
#include "sandbox/World/Packer/Transliteration.h"
#include "sandbox/World/Players.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <optional>

// The client's SQL uses bare column names in joins, so a column added here for convenience can make one ambiguous.
namespace VEXO::Sandbox::World {

namespace {

using Core::Database::Connection;
using Core::Database::SqlValue;
using Core::Database::Statement;

// Used as endings of column names: the prefix "license" becomes nine columns, from licensekr to
// licensepl.
constexpr std::array LicenceRegions{"kr", "cn", "th", "vn", "id", "en", "ru", "tr", "pl"};
/// The configured regions besides "kr". Unlike columns, the craft tables are named after these.
constexpr std::array OtherRegions{"cn", "th", "vn", "id", "sg", "my", "us"};
// Traits are bits of one number, divided over two columns: bits 0 to 29 go to trait1, and bit 30
// becomes bit 0 of trait2. With bits 3 and 31 set, trait1 is 8 and trait2 is 2.
constexpr int FirstTrait2Id = 30;
// Counts the current season too, so the tables reach back three years before SeasonYear.
constexpr int HistorySeasonCount = 4;

// The column name matters in the first row of a table; from later rows only the value is used.
struct Cell {
    std::string Column;
    SqlValue Value;
};

// The order of the cells becomes the order of the columns, and the first cell is the one that a
// Table may turn into its key or index. The inherited constructors allow a row to be written as a
// braced list.
struct Row : std::vector<Cell> {
    using vector::vector;

    Row& Add(std::string column, SqlValue value) {
        push_back({std::move(column), std::move(value)});
        return *this;
    }

    Row& AddPerRegion(const std::string& prefix, const SqlValue& value) {
        for (const char* region : LicenceRegions)
            Add(prefix + region, value);
        return *this;
    }

    // Orange, 0xF07F24, with the prefix "bgcolor" gives bgcolorr 240, bgcolorg 127 and bgcolorb
    // 36. Red is not masked, so the bits above the lower 24 must be zero.
    Row& AddColour(const std::string& prefix, Rgb colour) {
        return Add(prefix + "r", colour >> 16).Add(prefix + "g", colour >> 8 & 0xFF).Add(prefix + "b", colour & 0xFF);
    }
};

// PrimaryKey demands a different first value in each row, and a duplicate makes the insert fail.
// Indexed is for values that repeat and are searched for, such as the player of a career spell.
// Plain adds nothing.
enum class FirstColumn { PrimaryKey, Indexed, Plain };

/// A table that takes its columns, and their types, from the first row added to it.
class Table {
public:
    // Nothing reaches the database until the first row, so a table that gets no rows does not
    // exist at all. The connection is held by reference and must outlive the table.
    Table(Connection& database, std::string name, FirstColumn firstColumn = FirstColumn::PrimaryKey)
        : _database(database), _name(std::move(name)), _firstColumn(firstColumn) {}

    // Later rows are not compared with the first one: a cell left out or moved would put values
    // under the wrong column or fail in the insert.
    void Add(const Row& row) {
        if (!_insert)
            Create(row);
        std::vector<SqlValue> values;
        values.reserve(row.size());
        for (const Cell& cell : row)
            values.push_back(cell.Value);
        _insert->Run(values);
    }

private:
    void Create(const Row& row) {
        // In the order of `SqlValue`'s alternatives. Only integers are ever null here.
        constexpr std::array types{"INTEGER", "INTEGER", "REAL", "TEXT"};
        // The variant's index picks the type, so a spid holding an integer becomes "spid INTEGER".
        // The first row decides for all: a column meant for fractions must hold a floating-point
        // value there.
        std::vector<std::string> columns;
        for (const Cell& cell : row)
            columns.push_back(cell.Column + " " + types.at(cell.Value.index()));
        // In SQLite an INTEGER PRIMARY KEY is the row id itself, so look-ups by it need no further
        // index.
        if (_firstColumn == FirstColumn::PrimaryKey)
            columns.front() += " PRIMARY KEY";

        // The client copies the players table by editing this very text: no quotes, no other case.
        _database.Execute(fmt::format("CREATE TABLE {} ({})", _name, fmt::join(columns, ", ")));
        // For player_history, whose first column is playerid, the index is called
        // player_history_by_playerid.
        if (_firstColumn == FirstColumn::Indexed)
            _database.Execute(fmt::format("CREATE INDEX {0}_by_{1} ON {0} ({1})", _name, row.front().Column));
        // One question mark per column, joined with commas: three cells give "?,?,?". The insert
        // names no columns and so relies on their order in the table, and it can be prepared only
        // once that table exists.
        const std::string marks(row.size(), '?');
        _insert = _database.Prepare(fmt::format("INSERT INTO {} VALUES ({})", _name, fmt::join(marks, ",")));
    }

    Connection& _database;
    std::string _name;
    FirstColumn _firstColumn;
    // Empty until the first row has created the table, which is how Add knows whether to call
    // Create.
    std::optional<Statement> _insert;
};

// One row per card, not per person: a person with several cards appears under several spids with
// the same playerid.
void WritePlayers(Connection& database) {
    Table players(database, "players");
    for (const Card& card : Cards()) {
        const Person& person = PersonOf(card);
        // A person without a national team has 0 there and gets 0 as national league as well.
        Row row{{"spid", card.Spid},
                {"clubteamid", card.TeamId},
                {"clubleagueid", GetTeam(card.TeamId).LeagueId},
                {"nationalteamid", person.NationalTeamId},
                {"nationalleagueid", person.NationalTeamId ? InternationalLeagueId : 0},
                {"playerid", person.PersonId}};
        // Ranks count from 1, giving preferredposition1 and so on. A negative entry means that no
        // position is set; it is still written, as null, since leaving the cell out would shift
        // the values behind it.
        for (int rank = 1; const int position : person.Positions)
            row.Add(fmt::format("preferredposition{}", rank++), position < 0 ? SqlValue() : position);
        // Names and values are two lists matched by index, so their orders must agree.
        for (int attribute = 0; attribute < AttributeCount; ++attribute)
            row.Add(std::string(AttributeNames[attribute]), card.Attributes[attribute]);

        // Codes above 9 mark a body that is modelled on the man himself.
        const bool hasOwnBody = card.Reputation == 5;
        // A body type of 2 is written as 11 for a card of reputation 5 and as 2 for the others,
        // while bodytypecode_9 keeps the plain 2 for both. The preferred foot is 1 for right and 2
        // for left.
        row.insert(row.end(), {{"salary", card.Salary},
                               {"height", person.Height},
                               {"weight", person.Weight},
                               {"bodytypecode", person.BodyType + (hasOwnBody ? 9 : 0)},
                               {"bodytypecode_9", person.BodyType},
                               {"nationality", person.NationId},
                               {"clubjerseynumber", person.ShirtNumber},
                               {"preferredfoot", person.IsLeftFooted ? 2 : 1},
                               {"weakfootabilitytypecode", person.WeakFoot},
                               {"birthdate", person.BirthDay},
                               {"skillmoves", card.SkillMoves},
                               {"internationalrep", card.Reputation},
                               {"overallrating", card.Overall},
                               {"trait1", card.Traits % (1 << FirstTrait2Id)},
                               {"trait2", card.Traits >> FirstTrait2Id}});
        players.Add(row.AddPerRegion("license", 1).AddPerRegion("blacklist", 0));
    }
    // The key is the spid, so a search by player needs this index. It comes after the rows because
    // the table is created by the first of them; with no cards the statement would fail.
    database.Execute("CREATE INDEX players_by_playerid ON players (playerid)");
}

// Fills two tables with the same columns: the short one holds the family name alone, the full one
// both names.
void WriteNames(Connection& database) {
    using Transliteration::ToChinese, Transliteration::ToKorean;
    // Korean and Chinese have their own spelling; the other eight language columns all take the
    // Latin one.
    const auto nameRow = [](Id personId, const std::string& latin, std::string korean, std::string chinese) {
        Row row{{"id", personId}, {"kor", std::move(korean)}, {"chi", std::move(chinese)}};
        for (const char* language : {"ww", "eng", "tha", "vie", "ind", "rus", "tur", "pol"})
            row.Add(language, latin);
        return row;
    };

    Table shortNames(database, "playernameshort");
    Table fullNames(database, "playernamefull");
    for (const Person& person : People()) {
        const std::string& given = person.GivenName;
        const std::string& family = person.FamilyName;
        shortNames.Add(nameRow(person.PersonId, family, ToKorean(family), ToChinese(family)));
        // The two parts are transliterated separately so that the separator can go between them: a
        // space in Korean, a middle dot in Chinese.
        fullNames.Add(nameRow(person.PersonId, person.FullName(), ToKorean(given) + " " + ToKorean(family),
                              ToChinese(given) + "·" + ToChinese(family)));
    }
}

// Writes each person's career, a table that repeats the person's id once per region, and one table
// per recent season with the club of that year.
void WriteHistories(Connection& database) {
    Table history(database, "player_history", FirstColumn::Indexed);
    Table historyUse(database, "player_history_use", FirstColumn::Plain);
    for (const Person& person : People()) {
        // All nine columns hold the same id. The table is Plain because each of them, the first
        // included, gets its own index below.
        historyUse.Add(Row().AddPerRegion("playerid_", person.PersonId));
        // The order restarts at 1 for each person and follows the order of Career.
        for (int order = 1; const Spell& spell : person.Career) {
            history.Add({{"playerid", person.PersonId},
                         {"teamid", spell.TeamId},
                         {"joinedyear", spell.JoinedYear},
                         {"endyear", spell.EndYear},
                         {"loan", spell.IsLoan},
                         {"history_order", order++}});
        }
    }
    database.Execute("CREATE INDEX player_history_by_teamid ON player_history (teamid)");
    for (const char* region : LicenceRegions)
        database.Execute(fmt::format("CREATE INDEX history_use_{0} ON player_history_use (playerid_{0})", region));

    // A photograph's version is the last two digits of its season's year.
    for (int year = SeasonYear; year > SeasonYear - HistorySeasonCount; --year) {
        // If SeasonYear were 2025, the tables would end in 25, 24, 23 and 22. A person has one
        // club per season, so the player id can be the key.
        Table season(database, fmt::format("player_club_history_{}", year % 100));
        for (const Person& person : People()) {
            // The league is the one the team belongs to now, as a team carries a single LeagueId,
            // even for the earlier seasons.
            const Team& team = GetTeam(TeamInSeason(person, year));
            season.Add({{"playerid", person.PersonId}, {"clubleagueid", team.LeagueId}, {"clubteamid", team.TeamId}});
        }
    }
}

void WriteNationsAndLeagues(Connection& database) {
    Table nations(database, "nations");
    Table nationOrder(database, "creation_sortnation");
    // The sort number is the place in the list, counted from 1, so reordering the nations reorders
    // them for the client.
    for (int order = 1; const Nation& nation : Nations()) {
        nations.Add({{"nationid", nation.NationId}, {"confederation", nation.Confederation}});
        nationOrder.Add({{"nationid", nation.NationId}, {"nationsortid", order++}});
    }

    Table leagues(database, "leagues");
    Table leagueOrder(database, "creation_sortleague");
    Table blacklist(database, "blacklist_league");
    for (int order = 1; const League& league : Leagues()) {
        leagues.Add({{"leagueid", league.LeagueId},
                     {"level", league.Level},
                     {"countryid", league.NationId},
                     {"iswithintransferwindow", 1},
                     {"leaguetimeslice", 0},
                     {"leagueround", 0},
                     {"isvisible", 1},
                     {"ball", 0},
                     {"languageregion", 0},
                     {"teamfilterorder", order},
                     {"leaguename", league.Name}});
        // Club creation lists a league under the nation of its sort row, and the national teams and the exhibition
        // sides under none; the other lists only sort by the row.
        const bool holdsClubs = std::ranges::all_of(league.TeamIds, [](Id id) { return GetTeam(id).IsClub(); });
        // A league without teams would count as holding clubs, since all_of is true for an empty
        // list. The order is raised here, in its last use, so that teamfilterorder above and
        // leaguesortid get the same number.
        leagueOrder.Add({{"leagueid", league.LeagueId},
                         {"nationid", holdsClubs ? SqlValue(league.NationId) : SqlValue()},
                         {"leaguesortid", order++}});
        // Lists each league with 0 for every region, so none is blacklisted; the clubs get the
        // same treatment in WriteTeams.
        blacklist.Add(Row{{"leagueid", league.LeagueId}}.AddPerRegion("blacklist", 0));
    }
}

// Writes each team's ratings and tactics, its league, its place in the lists and its squad in one
// pass.
void WriteTeams(Connection& database) {
    Table teams(database, "teams");
    Table leagueLinks(database, "leagueteamlinks");
    Table teamOrder(database, "creation_sortteam");
    Table blacklist(database, "blacklist_club");
    Table playerLinks(database, "teamplayerlinks", FirstColumn::Indexed);
    for (const Team& team : Teams()) {
        const Tactic& tactic = team.Tactic;
        teams.Add({{"teamid", team.TeamId},
                   {"overallrating", team.Overall},
                   {"attackrating", team.Attack},
                   {"midfieldrating", team.Midfield},
                   {"defenserating", team.Defence},
                   {"rivalteam", team.RivalId},
                   {"offensivestyle", tactic.OffensiveStyle},
                   {"offensivewidth", tactic.OffensiveWidth},
                   {"defensivedepth", tactic.DefensiveDepth},
                   {"defensivestyle", tactic.DefensiveStyle},
                   {"defensivewidth", tactic.DefensiveWidth},
                   {"playersinboxcorner", tactic.PlayersInBoxCorner},
                   {"playersinboxcross", tactic.PlayersInBoxCross},
                   {"playersinboxfk", tactic.PlayersInBoxFreeKick}});
        leagueLinks.Add({{"teamid", team.TeamId}, {"leagueid", team.LeagueId}});
        blacklist.Add(Row{{"teamid", team.TeamId}}.AddPerRegion("blacklist", 0));

        // The pointer is used unchecked, so the LeagueId of each team must belong to a known
        // league.
        const std::vector<Id>& ranking = FindLeague(team.LeagueId)->TeamIds;
        // Counts from 0 in the order of the league's team list. The sort number puts the league
        // first: the third team of league 13 gets 13 * 100 + 2 = 1302. That keeps leagues apart as
        // long as none has more than 100 teams.
        const auto rank = std::ranges::find(ranking, team.TeamId) - ranking.begin();
        // Likewise club creation lists a team under the league of its sort row, and only a club.
        Row order{{"teamid", team.TeamId},
                  {"leagueid", team.IsClub() ? SqlValue(team.LeagueId) : SqlValue()},
                  {"teamsortid", team.LeagueId * 100 + rank}};
        teamOrder.Add(order.AddPerRegion("rt", team.IsRecommended));

        for (const SquadMember& member : team.Squad) {
            // The player's id is the remainder of the spid, so no look-up of the card is needed.
            // The same player may be in more than one squad, which is why the table is indexed by
            // team and not keyed by player.
            playerLinks.Add({{"teamid", team.TeamId},
                             {"playerid", member.Spid % SpidsPerClass},
                             {"position", member.Position},
                             {"spid", member.Spid},
                             {"jerseynumber", member.ShirtNumber}});
        }
    }
    database.Execute("CREATE INDEX teamplayerlinks_by_playerid ON teamplayerlinks (playerid)");
}

void WriteColoursAndKits(Connection& database) {
    Table themes(database, "teamfecolor");
    Table kits(database, "teamkits", FirstColumn::Indexed);
    // Runs on over all teams and so stays unique, while the kit type below restarts at 0 for each:
    // if the first team has three kits, the second starts at id 4.
    int kitId = 1;
    for (const Team& team : Teams()) {
        // The theme takes its background from the first kit, so a team needs at least one.
        const Rgb background = team.Kits.front().Shirt;
        // Text is white on a dark background and nearly black on a light one, and the light crests
        // go with the dark background.
        themes.Add(Row{{"teamid", team.TeamId}}
                       .AddColour("bgcolor", background)
                       .AddColour("fontcolor", IsDark(background) ? 0xFFFFFF : 0x0B1018)
                       .Add("uselightteamcrest", IsDark(background))
                       .Add("uselightleaguecrest", IsDark(background)));
        for (int type = 0; const Kit& kit : team.Kits) {
            // Chosen per kit, not per team, because a light and a dark shirt need different
            // lettering. The name and the main colour of both numbers use it.
            const Rgb lettering = IsDark(kit.Shirt) ? 0xFFFFFF : 0x0B1018;
            Row row{{"teamtechid", team.TeamId}, {"teamkittypetechid", type++}, {"year", 0}, {"teamkitid", kitId++}};
            row.Add("hasadvertisingkit", 0)
                .AddColour("teamcolorprim", kit.Shirt)
                .AddColour("teamcolorsec", kit.Pattern)
                .AddColour("teamcolortert", kit.Trim);
            // The drawing codes of a kit: the client passes them through, and every kit here is drawn alike.
            for (const char* code : {"chestbadge", "jerseyrightsleevebadge", "jerseyleftsleevebadge", "jerseyfit",
                                     "jerseybacknamefontcase", "jerseybacknameplacementcode",
                                     "jerseyfrontnumberplacementcode", "jerseynamefonttype", "jerseynamelayouttype"})
                row.Add(code, 0);
            row.AddColour("jerseynamecolor", lettering);
            // The zeros are added in several groups because the order of these calls is the order
            // of the columns; merging the loops would rearrange the table.
            for (const char* code :
                 {"jerseycollargeometrytype", "shortstyle", "shortsnumberfonttype", "shortsnumberplacementcode",
                  "renderingmaterialtype", "isinheritbasedetailmap", "jerseyrenderingdetailmaptype"})
                row.Add(code, 0);
            row.AddColour("shortsnumbercolorprim", lettering)
                .AddColour("shortsnumbercolorsec", kit.Trim)
                .AddColour("shortsnumbercolorter", kit.Pattern)
                .Add("shortsrenderingdetailmaptype", 0)
                .Add("jerseyshapestyle", 0)
                .Add("numberfonttype", 0)
                .AddColour("jerseynumbercolorprim", lettering)
                .AddColour("jerseynumbercolorsec", kit.Trim)
                .AddColour("jerseynumbercolorter", kit.Pattern);
            for (const char* flag : {"dlc", "isembargoed", "islocked", "powid"})
                row.Add(flag, 0);
            kits.Add(row);
        }
    }
}

// Presets and the teams' own formations share one table keyed by formationid, so an id must not
// occur in both.
void WriteFormations(Connection& database) {
    Table formations(database, "formations");
    const auto add = [&formations](const Formation& formation, Id teamId) {
        Row row{{"formationid", formation.FormationId}, {"formationname", formation.Name}, {"teamid", teamId}};
        for (int index = 0; const Formation::Slot& slot : formation.Slots) {
            // Each slot adds three columns, for the first one offset0x, offset0y and position0.
            // The index is raised only in the last of them. All formations need the same number of
            // slots, as the first one fixes the columns.
            row.Add(fmt::format("offset{}x", index), slot.X).Add(fmt::format("offset{}y", index), slot.Y);
            row.Add(fmt::format("position{}", index++), slot.Position);
        }
        formations.Add(row);
    };
    // A team id of -1 marks a preset, which belongs to no team.
    for (const Formation& preset : PresetFormations())
        add(preset, -1);
    for (const Team& team : Teams())
        add(team.Formation, team.TeamId);
}

void WriteManagers(Connection& database) {
    const std::vector<ManagerAbility>& allAbilities = ManagerAbilities();
    // Translates an ability's id into its key. The search result is used unchecked, so the id must
    // occur in ManagerAbilities.
    const auto effectOf = [&allAbilities](Id abilityId) {
        return std::string(std::ranges::find(allAbilities, abilityId, &ManagerAbility::AbilityId)->Key);
    };

    Table abilities(database, "managerability");
    for (const ManagerAbility& ability : allAbilities)
        abilities.Add({{"abilityid", ability.AbilityId}, {"abilityeffect", std::string(ability.Key)}});

    Table managers(database, "manager");
    Table details(database, "managersystem");
    for (const Manager& manager : Managers()) {
        managers.Add({{"managerid", manager.ManagerId}, {"teamid", manager.TeamId}});
        // Despite their names, the formationname columns hold formation ids. The effect columns
        // hold the key as text, the same text that managerability lists as abilityeffect.
        details.Add({{"managerid", manager.ManagerId},
                     {"leagueid", GetTeam(manager.TeamId).LeagueId},
                     {"formationname_1", manager.FormationIds[0]},
                     {"formationname_2", manager.FormationIds[1]},
                     {"formationname_3", manager.FormationIds[2]},
                     {"islicensekr", 1},
                     {"islicenseth", 1},
                     {"islicensevn", 1},
                     {"islicensecn", 1},
                     {"managereffect_1", effectOf(manager.AbilityIds[0])},
                     {"managereffect_2", effectOf(manager.AbilityIds[1])}});
    }
}

void WriteRules(Connection& database) {
    // One row for each attribute that counts towards a position, so a position repeats and cannot
    // be a key.
    Table formulas(database, "attributeprefpositionformula", FirstColumn::Plain);
    for (int position = 0; position < PitchPositionCount; ++position) {
        for (const auto& [attribute, percentage] : RoleOf(position).Formula)
            formulas.Add(
                {{"position", position}, {"attribute", static_cast<int>(attribute)}, {"percentage", percentage}});
    }

    constexpr int highestGrade = 13;
    constexpr int highestOverall = 200;
    Table craftPoints(database, "craft_point_kr", FirstColumn::Indexed);
    for (int grade = 0; grade <= highestGrade; ++grade) {
        // Starts at the first whole rating above the target's offset: an offset of 60 or 60.5
        // would start at 61. Ratings at or below the offset have no row.
        for (int overall = static_cast<int>(CraftTarget.Offset) + 1; overall <= highestOverall; ++overall) {
            // Only the grade and the rating vary; the weights, offsets and corrections are the
            // same in each row. The rating fills both the material's and the target's column, so a
            // row serves either side.
            craftPoints.Add({{"player_craftlv", grade},
                             {"mplayer_OVR", overall},
                             {"tplayer_OVR", overall},
                             {"mp_offsetvalue", CraftMaterial.Offset},
                             {"mpovr_weight", CraftMaterial.OverallWeight},
                             {"mpcraftlv_weight", CraftMaterial.GradeWeight},
                             {"mpoint_correction", CraftMaterial.Correction},
                             {"tp_offsetvalue", CraftTarget.Offset},
                             {"tpovr_weight", CraftTarget.OverallWeight},
                             {"tpcraftlv_weight", CraftTarget.GradeWeight},
                             {"rpoint_correction", CraftTarget.Correction}});
        }
    }
    // The views hold no data of their own, so all regions read the one table and a change to its
    // rows shows in each of them.
    for (const char* region : OtherRegions)
        database.Execute(fmt::format("CREATE VIEW craft_point_{} AS SELECT * FROM craft_point_kr", region));
}

} // namespace

void WriteDatabase(const std::string& path) {
    // SQLite takes an empty file for an empty database, so tables from an earlier run cannot clash
    // with the CREATE TABLE statements.
    Files::Write(path, "");
    Connection database(path);
    // Has to come before the transaction, inside which SQLite does not change the journal mode.
    // Without a journal nothing can be rolled back, so after a failure the file must be written
    // anew.
    database.Execute("PRAGMA journal_mode = OFF");
    Core::Database::Transaction transaction(database);
    // Each writer creates the tables it fills and reads none from another, so a new one can be
    // added at any place in the list.
    for (const auto write : {WritePlayers, WriteNames, WriteHistories, WriteNationsAndLeagues, WriteTeams,
                             WriteColoursAndKits, WriteFormations, WriteManagers, WriteRules})
        write(database);
    // Collects the statistics by which SQLite chooses between indexes, so it must follow the last
    // table and index.
    database.Execute("ANALYZE");
    transaction.Commit();
}

} // namespace VEXO::Sandbox::World
