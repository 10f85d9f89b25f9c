/*
 * Computes table rows instead of reading them from files. `AddWorldTables` goes through the
 * world's teams, traits, classes and nations, and `AddProgressionTables` through account levels
 * and divisions; both write into the tables that they are given, under ids or levels turned into
 * text. A division is handled by its place in `Divisions()`, where 0 is the top, and its prizes,
 * points and ratings are worked out from that place.
 */
#include "sandbox/Static/DerivedTables.h"

#include "Engine/Base/Unicode.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"

#include <algorithm>
#include <array>

namespace VEXO::Sandbox::Tables {

namespace {

using std::to_string;

/// Who may wear a crest or a kit.
enum Availability { Free = 1, WhenOwned = 2, Special = 3 };

constexpr int StadiumLevels = 5;
/// The team colours that any eleven of one club, or of one nation, earns.
constexpr std::int64_t SameClubColour = 90'000'000;
constexpr std::int64_t SameNationColour = 91'000'000;
constexpr int TopAccountLevel = 100;
// The first two places in `Divisions()`. They get season rewards and league rules, but no
// conclusion rewards.
constexpr std::size_t ChampionDivisionCount = 2;

/// From bronze to elite; see Tables/Items.json.
constexpr std::array<std::int64_t, 4> BpCards = {100300001, 100300002, 100300003, 100300004};
constexpr std::array<std::int64_t, 4> PlayerPacks = {100200001, 100200002, 100200003, 100200004};
constexpr std::int64_t SeasonBox = 101700001;

/// A colour that lifts the rating of everyone who shares it by one for each level.
void AddAffiliation(Json& tables, World::Id id, const char* type, Json conditions) {
    // Three players who share the colour reach level 1 and a boost of 1; all eleven reach level 4
    // and a boost of 4.
    constexpr std::array PlayersByLevel = {3, 6, 8, 11};
    Json colour{{"id", id},
                {"category", "affiliation"},
                {"type", type},
                {"icon", to_string(id)},
                {"conditions", std::move(conditions)},
                {"level_count", PlayersByLevel.size()}};
    for (std::size_t level = 1; level <= PlayersByLevel.size(); ++level) {
        colour["min_nums"][to_string(level)] = PlayersByLevel[level - 1];
        colour["boosts"][to_string(level)].Append({{"position", "ALL"}, {"type", "ovr"}, {"value", level}});
    }
    tables["TEAMCOLORBOOSTS"][to_string(id)] = std::move(colour);
}

/// Clubs below the top flight share the catch-all colour.
void AddTeamColours(Json& tables) {
    for (const auto& team : World::Teams()) {
        // The league is looked up only for clubs, and the result is used unchecked: every club's
        // `LeagueId` must name a league.
        if (team.IsClub() && World::FindLeague(team.LeagueId)->Level == 1)
            AddAffiliation(tables, World::ClubColourBase + team.TeamId, "club", {{"teamid", team.TeamId}});
    }
    for (const auto& nation : World::Nations()) {
        if (nation.NationId != World::InternationalNationId)
            AddAffiliation(tables, World::NationColourBase + nation.NationId, "nation",
                           {{"nationid", nation.NationId}});
    }
    for (const auto& edition : World::Classes()) {
        // Classes of rarity 0 get no colour of their own.
        if (edition.Rarity > 0)
            AddAffiliation(tables, World::ClassColourBase + edition.ClassId, "special", {{"class", edition.ClassId}});
    }
    AddAffiliation(tables, SameClubColour, "club", Json::Object{});
    AddAffiliation(tables, SameNationColour, "nation", Json::Object{});
}

Availability AvailabilityOf(const World::Team& team) {
    // Tested before the league, so the default team is free to wear whichever league it belongs
    // to.
    if (team.IsClub() || team.TeamId == World::DefaultTeamId)
        return Free;
    return team.LeagueId == World::InternationalLeagueId ? WhenOwned : Special;
}

Json StadiumOf(const World::Team& team) {
    // An overall of 80 gives 25,000 seats; 60 or less gives the minimum of 5,000.
    const int seats = 1000 * std::max(team.Overall - 55, 5);
    Json stadium{{"stadium_name", team.StadiumName}, {"exposure", true}, {"crowd_min", seats / 10}};
    // Each level adds a quarter of the first capacity: 25,000 seats grow through 31,250 to 50,000
    // at the fifth level, while the ticket price goes from 10 to 18.
    for (int level = 0; level < StadiumLevels; ++level)
        stadium["info_on_levels"].Append({{"capacity", seats + level * seats / 4}, {"ticket_price", 10 + 2 * level}});
    return stadium;
}

void AddTeam(Json& tables, const World::Team& team) {
    using enum World::KitType;
    const std::string key = to_string(team.TeamId);
    const int availability = AvailabilityOf(team);
    tables["FOOTBALL_GROUP_CREST"][key] = availability;
    // A team's three kits share the availability of its crest, but their rows are keyed by kit
    // code and not by team.
    for (const auto type : {Home, Away, Third})
        tables["FOOTBALL_GROUP_JERSEY"][to_string(KitCode(team.TeamId, type))] = availability;
    tables["STADIUM_BASIC"][key] = StadiumOf(team);
    tables["M_TEAMOVR_TACTIC"][key] = {{"teamID", team.TeamId}, {"offensiverating", team.Attack}};
    if (team.IsClub() && team.IsRecommended)
        tables["M_OWNERCREATIONTEAMSELECT"][key] = {{"teamid", team.TeamId}};
}

/// The world has portraits but no action shots. The rarest classes shine behind their tokens, all but the
/// Immortals, whose tokens glow instead.
void AddClasses(Json& tables) {
    constexpr int ShiningRarity = 3;
    constexpr World::Id GlowingClassId = 100;
    for (const auto& edition : World::Classes()) {
        Json& row = tables["CONFIG_CLASS_CONFIG"][to_string(edition.ClassId)];
        // This assignment replaces the whole row, so the effect can be added only after it.
        row = {{"classid", edition.ClassId},
               {"actionshot_original_version", 1},
               {"actionshot_use", false},
               {"actionshot_version_use", false},
               {"transferfilter_use", true}};
        if (edition.Rarity >= ShiningRarity && edition.ClassId != GlowingClassId)
            row["card_effect"] = "Shine";
        // Appended and not assigned: running this twice on the same tables would list each class
        // twice.
        tables["RECYCLE_CONFIG"]["allow_result_class_list"].Append(edition.ClassId);
    }
    // Empty objects make both tables present, though they have no rows.
    tables["CONFIG_CLASS_ACTIONSHOT_PLAYERS"] = Json::Object{};
    tables["PLAYER_ACTIONSHOT_VERSION"] = Json::Object{};
}

void AddTrait(Json& tables, const World::Trait& trait) {
    constexpr int FirstGoalkeeperAttribute = 29;
    // The attribute alone decides whom a trait is for: from 29 up, goalkeepers only; below that,
    // the three outfield lines only.
    const bool isForKeepers = trait.Attribute >= FirstGoalkeeperAttribute;
    const std::string nameKey = "TRAIT_" + std::string(trait.Key);
    tables["PLAYERTRAIT"][to_string(trait.TraitId)] = {
        {"trait_id", trait.TraitId},
        {"trait_icon", Unicode::ToLower(trait.Key)},
        {"trait_name", nameKey},
        {"trait_desc", nameKey + "_DESC"},
        {"category", isForKeepers ? 2 : 1},
        {"craft_R_FW", !isForKeepers},
        {"craft_R_MF", !isForKeepers},
        {"craft_R_DF", !isForKeepers},
        {"craft_R_GK", isForKeepers},
    };
}

Json CraftSteps() {
    constexpr int StepCount = 16;
    constexpr int RatingsPerStep = 10;
    Json row;
    // One row holds all the steps in numbered columns. Step 0 covers ratings 0 to 9 and step 15
    // covers 150 to 159; the restore count rises by one every four steps, from 1 to 4.
    for (int step = 0; step < StepCount; ++step) {
        row["min_ovr" + to_string(step)] = step * RatingsPerStep;
        row["max_ovr" + to_string(step)] = (step + 1) * RatingsPerStep - 1;
        row["restore_required_count" + to_string(step)] = 1 + step / 4;
        row["critical_required_count" + to_string(step)] = 5;
    }
    return row;
}

/// Five divisions share a tier of prizes; within it, a higher division gets more of them.
struct Prize {
    explicit Prize(std::size_t place) {
        // Counts up from the bottom division. With 18 divisions, place 0 has height 17, so it
        // takes the last tier (17 / 5 = 3) and a count of 1 + 2 / 2 = 2. Heights 0 to 4 share the
        // first tier, with counts 1, 1, 2, 2 and 3. More than 20 divisions would run past the four
        // tiers, and `at` would throw.
        const std::size_t height = Divisions().size() - 1 - place;
        BpCard = BpCards.at(height / 5);
        PlayerPack = PlayerPacks.at(height / 5);
        Count = 1 + height % 5 / 2;
    }

    std::int64_t BpCard;
    std::int64_t PlayerPack;
    std::size_t Count;
};

/// What a cycle's end pays in a division by its outcome. The ladder goes up no further than the division below the
/// champions and down no further than the bottom, so those two outcomes pay nothing there: they never happen.
Json ConclusionRewards(std::size_t place) {
    constexpr std::int64_t BpItem = 1;
    // The bottom of 18 divisions has a base of 50,000, and place 2 has 800,000.
    const std::size_t baseBp = 50'000 * (Divisions().size() - place);
    const auto outcome = [](const char* result, std::size_t leadsTo, std::size_t bp) {
        const bool happens = leadsTo >= ChampionDivisionCount && leadsTo < Divisions().size();
        // The clamp keeps the index valid when the outcome cannot happen: promotion from place 2
        // then names that same division, and so does relegation from the last place.
        Json row{{"division_id", Divisions().at(std::clamp(leadsTo, ChampionDivisionCount, Divisions().size() - 1))},
                 {"result", result}};
        if (happens) {
            row["itemid1"] = BpItem;
            row["count1"] = bp;
        }
        return row;
    };
    // `place` is unsigned, so `place - 1` would wrap at 0; the caller begins at
    // `ChampionDivisionCount`. At the bottom, promotion pays 250,000 and staying 100,000, while
    // relegation has no item.
    return {{"promotion", outcome("promotion", place - 1, 5 * baseBp)},
            {"stay", outcome("stay", place, 2 * baseBp)},
            {"relegation", outcome("relegation", place + 1, baseBp)}};
}

Json SeasonRewards(std::size_t place) {
    const Prize prize(place);
    Json items;
    // One count serves all three items. The box is the same in every division, while the pack and
    // the card follow the tier.
    for (const std::int64_t item : {prize.PlayerPack, prize.BpCard, SeasonBox})
        items.Append({{"itemcode", item}, {"count", prize.Count}});
    return items;
}

/// The points to go up or stay fall as the club's rating pulls ahead of its division, and rise as it lags.
Json ClubLeagueRules(std::size_t place) {
    constexpr int PromotionPoints = 16;
    constexpr int StayPoints = 9;
    Json rules{{"division_id", Divisions().at(place)},
               {"standard_elo", 2700 - 100 * place},
               {"default_promotion", PromotionPoints},
               {"default_stay", StayPoints}};
    // The sign turns the same steps into a discount or a surcharge. At a distance of 200, an
    // advantage asks for 14 points to go up and 7 to stay, a penalty for 18 and 11.
    for (const auto& [side, sign] : {std::pair("distance_advantage_", -1), std::pair("distance_penalty_", 1)}) {
        for (int step = 1; step <= 3; ++step) {
            const std::string key = side + to_string(step);
            rules[key] = 100 * step;
            rules[key + "_promotion"] = PromotionPoints + sign * step;
            rules[key + "_stay"] = StayPoints + sign * step;
        }
    }
    return rules;
}

} // namespace

void AddWorldTables(Json& tables) {
    for (const auto& team : World::Teams())
        AddTeam(tables, team);
    for (const auto& trait : World::Traits())
        AddTrait(tables, trait);
    AddClasses(tables);
    AddTeamColours(tables);
}

void AddProgressionTables(Json& tables) {
    // The step between levels grows by 40 each time: 100, 140, 220 and so on, up to 198,100 at
    // level 100.
    for (int level = 1; level <= TopAccountLevel; ++level)
        tables["ACCOUNTEXPFORCLIENT"][to_string(level)] = {{"requiredExp", 100 + 20 * level * (level - 1)}};
    tables["PLAYERCRAFTBASICFORCLIENT"]["1"] = CraftSteps();

    for (std::size_t place = 0; place < Divisions().size(); ++place) {
        const std::string key = to_string(Divisions()[place]);
        tables["GROUPRANKTABLEMANAGEMODE_SEASON_REWARD_DIVISION"][to_string(SeasonRewardGroup)][key] =
            SeasonRewards(place);
        tables["CLUBRANKTABLE_DIVISION_LEAGUE"][key] = ClubLeagueRules(place);
        // Season rewards and league rules are already written for every division; only the
        // conclusion rewards leave out the champions.
        if (place < ChampionDivisionCount)
            continue;
        // The three ladders get equal rows under different table names.
        for (const std::string ladder : {"GROUPRANKTABLE", "GROUPRANKTABLEMANAGEMODE", "CLUBRANKTABLE"})
            tables[ladder + "_DIVISION_CONCLUSION_REWARD"][key] = ConclusionRewards(place);
    }
}

} // namespace VEXO::Sandbox::Tables
