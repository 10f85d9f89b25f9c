/*
 * Converts SQLite rows for a club team into the club's ratings, its sorted player list and its
 * team colors. Bad data is treated by how much depends on it: missing team or league data goes to
 * FailOnCorruptData, a bad player link is logged and left out, and incomplete colors are logged
 * and replaced by a default pair. The helpers in the unnamed namespace do the lookups, range
 * checks and logging for the public handlers. Only the colors are kept between calls, in a cache
 * keyed by team id.
 */
#include "Game/Handlers/ClubTeamCreation/ClubTeamCreationHandlers.h"

#include "Core/Utils/Collections.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayerPositionHandler.h"
#include "Game/Logger/CorruptData.h"
#include "Game/Theme/ColorTheme.h"
#include "SQLite/PlayerRows.h"

#include <algorithm>
#include <fmt/format.h>

namespace VEXO::Game {
namespace {

// Scans the rows in order and returns the first match. A miss is logged and gives null, which the
// caller has to handle.
Ref<SQLite::PlayerLp> FindRow(const std::vector<Ref<SQLite::PlayerLp>>& rows, int playerId) {
    for (const auto& row : rows) {
        if (row->PlayerId == playerId)
            return row;
    }
    Loggers::DefaultLogger.LogError(
        fmt::format("Could not find a player corresponding to TeamPlayerLink with PlayerId={}", playerId));
    return nullptr;
}

/// `what` names the value in the log.
std::optional<PlayerPosition> ParsePosition(std::optional<int> value, std::string_view what) {
    // An absent value is passed on as -1, and None is the one result that counts as failure.
    const PlayerPosition position = PlayerPositionHandler::IntegerToPlayerPositionEnum(value.value_or(-1));
    if (position != PlayerPosition::None)
        return position;
    Loggers::DefaultLogger.LogError(fmt::format("While parsing Club Players Data for ClubTeamCreation one of the "
                                                "players {} was not properly bounded, SQLite database is corrupted",
                                                what));
    return std::nullopt;
}

std::optional<Color> ColorOf(std::optional<int> red, std::optional<int> green, std::optional<int> blue) {
    constexpr float FullChannel = 255;
    // One missing channel voids the whole color, since a partly filled one would show a wrong
    // shade.
    if (!red || !green || !blue)
        return std::nullopt;
    // Scales channels from 0-255 to 0-1. FullChannel is a float so that the division keeps its
    // fraction: 51 gives 0.2, where integer division would give 0. Alpha is always 1.
    return Color{*red / FullChannel, *green / FullChannel, *blue / FullChannel, 1};
}

ClubTeamColors ColorsOf(const Ref<SQLite::TeamFeColor>& row) {
    if (row) {
        const auto background = ColorOf(row->BackgroundColorRed, row->BackgroundColorGreen, row->BackgroundColorBlue);
        const auto font = ColorOf(row->FontColorRed, row->FontColorGreen, row->FontColorBlue);
        // The pair is taken whole or not at all. Mixing a stored color with a default could put,
        // say, a white font on a white background.
        if (background && font)
            return {*background, *font};
    }
    Loggers::DefaultLogger.LogError(
        "Failed to retrieve all data from teamfecolor, SQLite database is corrupted or malformed");
    return {Color::Black(), Color::White()};
}

} // namespace

Ref<ClubInformation> ClubInformationHandler::ParseClubInformationData(std::int64_t newTeamId,
                                                                      const Ref<SQLite::Teams>& ratings,
                                                                      const Ref<SQLite::CreationSortTeam>& league) {
    // Both rows must be checked before any of their fields is read. The dereferences further down
    // rely on FailOnCorruptData not returning.
    if (!ratings || !league) {
        FailOnCorruptData("The GetTeamInfo query for ClubTeamCreation didn't produce any results, either SQLite "
                          "database is corrupted, queries are wrong, or supplied TeamId doesn't exist");
    }
    if (!ratings->OverallRating || !ratings->AttackRating || !ratings->MidfieldRating || !ratings->DefenseRating)
        FailOnCorruptData("Retrieved team data was partial, SQLite database is corrupted");
    if (!league->LeagueId)
        FailOnCorruptData(
            "Failed to retrieve LeagueID from creation_sortteam, SQLite database is corrupted or malformed");

    // The team id is the one the caller asked for; it is not compared with the rows.
    return MakeRef<ClubInformation>(ClubInformation{.TeamId = newTeamId,
                                                    .LeagueId = *league->LeagueId,
                                                    .OverallRating = *ratings->OverallRating,
                                                    .AttackRating = *ratings->AttackRating,
                                                    .MidfieldRating = *ratings->MidfieldRating,
                                                    .DefenseRating = *ratings->DefenseRating});
}

std::vector<ClubPlayer> ClubPlayersHandler::ParseClubPlayersData(const std::vector<Ref<SQLite::TeamPlayerLink>>& links,
                                                                 const std::vector<Ref<SQLite::PlayerLp>>& teamPlayers,
                                                                 const PlayerOvrCalculator& calculator) {
    std::vector<ClubPlayer> players;
    for (const auto& link : links) {
        // This check has to come first, because PlayerId, SpId and JerseyNumber are dereferenced
        // below without a test of their own.
        if (!link->IsValid()) {
            Loggers::DefaultLogger.LogError("Invalid TeamPlayerLink data - database validation failed");
            continue;
        }
        const auto row = FindRow(teamPlayers, *link->PlayerId);
        const auto position = ParsePosition(link->Position, "position");
        if (!position)
            continue;
        // When FindRow found nothing, the preferred position is passed as absent, so a missing row
        // is handled by the same check as a missing column.
        const auto preferred = ParsePosition(row ? row->PreferredPosition1 : std::nullopt, "preferred position");
        if (!preferred)
            continue;
        // The rating is worked out for the position the player has in this team, not for the
        // preferred one.
        players.push_back({.Position = *position,
                           .PreferredPosition1 = *preferred,
                           .PlayerId = *link->PlayerId,
                           .SpId = *link->SpId,
                           .JerseyNumber = *link->JerseyNumber,
                           .Ovr = calculator.GetBaseOvrForPosition(row, *position)});
    }
    // Sorts from high to low by rating, then by player id. Given as rating and id, (80, 5), (82,
    // 1), (80, 9) becomes (82, 1), (80, 9), (80, 5). Entries equal in both keep the order of their
    // links.
    std::ranges::stable_sort(players, std::greater(),
                             [](const ClubPlayer& player) { return std::pair(player.Ovr, player.PlayerId); });
    return players;
}

ClubTeamColors BackgroundColorHandler::GroupRankColors(const ColorTheme& theme) {
    return {theme.GroupRankTeamColor(), theme.GroupRankTeamFontColor()};
}

ClubTeamColors BackgroundColorHandler::ParseTeamColorData(std::int64_t newTeamId, const Ref<SQLite::TeamFeColor>& row,
                                                          const ColorTheme& theme) {
    // Ids below 1 take the theme's group rank colors and ignore the row, so a null row is fine for
    // them and logs nothing. The result is stored under the team id, the default pair included, so
    // a different row or theme passed later for the same id does not change it.
    return Core::GetOrCreate(_cachedTeamColors, newTeamId,
                             [&] { return newTeamId < 1 ? GroupRankColors(theme) : ColorsOf(row); });
}

} // namespace VEXO::Game
