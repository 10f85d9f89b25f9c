/*
 * Checks which kits and crests a user is offered and in what order, using one shared catalogue of
 * teams. ListedKitTeams and ListedCrests turn that catalogue into the static groups, database rows
 * and owned items their handlers expect, then reduce the result to team ids, so both lists can be
 * compared with plain numbers. A separate test pins how a kit id is packed and unpacked.
 */
#include "Game/Handlers/CrestsJerseys/CrestsHandler.h"
#include "Game/Handlers/CrestsJerseys/JerseysHandler.h"

#include <gtest/gtest.h>

namespace VEXO::Game {
namespace {

using Ids = std::vector<std::int64_t>;

// A fixed moment instead of the clock, so that expiry can be tested to the millisecond.
const DateTime Now = DateTime() + TimeSpan::FromDays(1);

/// One team of a catalogue: its league, its group in the static table (0 for none) and the user's copy.
struct Entry {
    int Team;
    int League;
    std::int64_t Group;
    bool IsOwned = false;
    bool IsNew = false;
    std::optional<DateTime> ExpireAt{};
};

// Team 3 expires one millisecond after Now and is still owned; team 8 expires exactly at Now and
// no longer is. Team 4 is available without being owned, team 5 appears only in the full list, and
// teams 6 and 7 appear in neither.
const std::vector<Entry> Catalogue = {
    {1, LeagueId::LeagueSpecial, 3, true},
    {2, LeagueId::LeagueSpecial, 4, true},
    {3, LeagueId::LeagueInternational, 4, true, false, Now + 1_ms},
    {4, 13, 1},
    {5, 13, 2},
    {6, 13, 4},
    {7, 13, 0, true},
    {8, 13, 2, true, false, Now},
    {200'000, LeagueId::LeagueSpecial, 3, true, true},
};

Ids ListedKitTeams(bool onlyAvailable) {
    OrderedMap<std::string, std::int64_t> groups;
    FilterJerseyList rows;
    JerseyList owned;
    for (const Entry& entry : Catalogue) {
        const std::int64_t kit = JerseysHandler::MungeKitId({entry.Team, 3});
        rows.push_back(RefOf(SQLite::FilterJersey{entry.Team, 3, entry.League}));
        // Group 0 means no entry in the table at all, not an entry holding zero.
        if (entry.Group != 0)
            groups[std::to_string(kit)] = entry.Group;
        if (entry.IsOwned)
            owned.push_back(RefOf(Server::Jersey{.Code = kit, .ExpireAt = entry.ExpireAt, .IsNew = entry.IsNew}));
    }
    Ids teams;
    for (const JerseyInfo& info : JerseysHandler::GetAvailableJerseys(groups, rows, owned, onlyAvailable, Now))
        teams.push_back(info.TeamId);
    return teams;
}

Ids ListedCrests(bool onlyAvailable, bool isProfileImage = false) {
    OrderedMap<std::string, std::int64_t> groups;
    FilterTeamList rows;
    CrestList owned;
    for (const Entry& entry : Catalogue) {
        rows.push_back(RefOf(SQLite::FilterTeam{entry.Team, entry.League}));
        if (entry.Group != 0)
            groups[std::to_string(entry.Team)] = entry.Group;
        if (entry.IsOwned)
            owned.push_back(RefOf(Server::Crest{.Code = entry.Team, .ExpireAt = entry.ExpireAt, .IsNew = entry.IsNew}));
    }
    // Crests take two steps: ownership and order first, then the filter by team rows and
    // availability.
    const auto infos = CrestsHandler::GetCrestInfos(groups, owned, Now, isProfileImage);
    Ids crests;
    for (const CrestInfo& info : CrestsHandler::GetFilteredCrestInfos(infos, rows, onlyAvailable))
        crests.push_back(info.Id);
    return crests;
}

TEST(CrestsJerseys, KitIdsPackTeamYearAndType) {
    const std::vector<std::pair<MungedKitId, std::int64_t>> cases = {
        {{5, 1}, 81'921}, {{5, 3, 2020}, 88'963}, {{262'143, 0}, 4'294'950'912}};
    for (const auto& [kit, id] : cases) {
        // The team sits above the low 14 bits: 5 * 16384 + 1 = 81,921.
        EXPECT_EQ(JerseysHandler::MungeKitId(kit), id);
        EXPECT_EQ(JerseysHandler::UnmungeKitId(id), kit);
        // Bits above the packed 32 are ignored when unpacking.
        EXPECT_EQ(JerseysHandler::UnmungeKitId(id | 1LL << 40), kit);
    }
}

TEST(CrestsJerseys, NewItemsLeadThenClubsNationsAndSpecialOnes) {
    EXPECT_EQ(ListedKitTeams(true), (Ids{200'000, 4, 3, 1, 2}));
    EXPECT_EQ(ListedKitTeams(false), (Ids{200'000, 4, 5, 8, 3, 1, 2}));
    EXPECT_EQ(ListedCrests(true), (Ids{200'000, 4, 3, 2, 1}));
    EXPECT_EQ(ListedCrests(false), (Ids{200'000, 4, 5, 8, 3, 2, 1}));
    // For a profile image the new item loses its lead, so 200,000 drops back among the special
    // teams at the end.
    EXPECT_EQ(ListedCrests(true, true), (Ids{4, 3, 2, 1, 200'000}));
}

} // namespace
} // namespace VEXO::Game
