/*
 * Builds the ranked modes' boards anew for each request and stores none: a season, a mode and a
 * snapshot number seed the random draws, so repeated requests see the same managers with the same
 * ratings. `Regulars` lays out the season's order, and `BoardOf` adds the snapshot's drift and the
 * viewer, then sorts, cuts and numbers the rows for both the board routes and `RowOf`. `RankOf`
 * needs no board: it turns a rating into a place on the scale by which the manager mode's ratings
 * are spaced.
 */
#include "sandbox/Endpoints/Leaderboards.h"

#include "Server/ErrorCodes.h"
#include "sandbox/Endpoints/Ladder.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Endpoints/Teams.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"

#include <algorithm>
#include <cmath>

namespace VEXO::Sandbox::Leaderboards {
namespace {

using Server::ResourceEnums;
using Entries = std::vector<Ref<Server::Top100>>;

constexpr std::size_t BoardSize = 100;
constexpr double BestElo = 2200;
constexpr double EloPerPlace = 9;
/// How far a rating strays from its manager's place in a snapshot.
constexpr double EloDrift = 16;

/// One mode's managers in one season, best first.
Entries Regulars(ResourceEnums mode, std::int64_t seasonId) {
    // The seed fixes every draw below, so their order matters: one more draw, or one moved,
    // changes the rest of the season's board.
    Random dice(seasonId * BoardSize + static_cast<int>(mode));
    auto managers = World::Managers();
    // Managers without a team go before the cut, so that they take up none of the hundred places;
    // the entries' ids and crests come from the team's id.
    std::erase_if(managers, [](const World::Manager& manager) { return manager.TeamId == 0; });
    dice.Shuffle(managers);
    managers.resize(std::min(managers.size(), BoardSize));
    // The manager mode's board is the ladder by which `RankOf` places the user; the others have ladders of their own,
    // which start higher or lower and are spaced as their season's draw says.
    const bool managerMode = mode == ResourceEnums::GroupRankedManagerChampionsTop100;
    // Other modes start between 2020 and 2380.
    const double top = managerMode ? BestElo : BestElo + dice.Range(-180, 180);
    const double step = managerMode ? EloPerPlace : dice.Range(5, 14);

    Entries entries;
    for (const auto& manager : managers) {
        const int place = static_cast<int>(entries.size());
        // Lower places win less and lose more: place 60 has 30 taken off its wins and 20 added to
        // its losses.
        const Server::LeaderboardDetails details{.Accountlevel = Teams::ComputerRunOwnerLevel(manager.TeamId),
                                                 .Crestid = manager.TeamId,
                                                 .Draws = dice.Range(8, 24),
                                                 .Losts = dice.Range(14, 26) + place / 3,
                                                 .Wons = dice.Range(110, 130) - place / 2,
                                                 .Name = manager.Name};
        entries.push_back(
            MakeRef<Server::Top100>(Server::Top100{.Accountid = RegularIdPrefix + std::to_string(manager.TeamId),
                                                   .Details = MakeRef<Server::LeaderboardDetails>(details),
                                                   .Elo = top - step * place,
                                                   .Originalrank = place + 1}));
    }
    return entries;
}

Ref<Server::Top100> EntryOf(const Account& account) {
    const auto& league = account.Read<Ladder::Standing>().League;
    const auto& profile = account.Read<Profile>().Record;
    const auto& team = Teams::Get(account, Teams::TeamType::Group);
    const Server::LeaderboardDetails details{.Accountlevel = profile.Levelinfo->Level,
                                             .Crestid = team.GroupRanked->CrestCode.value_or(0),
                                             .Draws = league.SeasonRecords->Draws,
                                             .Losts = league.SeasonRecords->Losts,
                                             .Wons = league.SeasonRecords->Wons,
                                             .Name = profile.Name};
    return MakeRef<Server::Top100>(Server::Top100{.Accountid = account.Id(),
                                                  .Details = MakeRef<Server::LeaderboardDetails>(details),
                                                  .Elo = league.Elorating,
                                                  .Originalrank = RankOf(league)});
}

// The number of whole refresh periods up to that time. It stays the same within a period, which
// keeps the drift still until the next one begins.
std::int64_t SnapshotAt(DateTime now) {
    const auto minutes = Tables::Rows().StaticgroupranktablemanagemodeConfig->SnapshotRefreshPeriod->Value;
    return now.Ticks() / TimeSpan::FromMinutes(minutes).Ticks();
}

/// A mode's board as the viewer sees it in that snapshot, the viewer among its managers once he is placed.
Entries BoardOf(Backend& host, const Account& viewer, ResourceEnums mode, std::int64_t snapshot) {
    const std::int64_t seasonId = Ladder::Season::At(host.Now()).Id;
    Entries entries = Regulars(mode, seasonId);
    // The drift can exceed the gap between neighbours: in the manager mode, second place at 2191
    // may rise to 2207 while first falls from 2200 to 2184.
    Random drift(snapshot * BoardSize + static_cast<int>(mode));
    for (const auto& entry : entries)
        entry->Elo += drift.Range(-EloDrift, EloDrift);

    const auto& league = viewer.Read<Ladder::Standing>().League;
    // A league still of an earlier season keeps the viewer off. He is added after the drift, so
    // his row shows his exact rating.
    if (mode == ResourceEnums::GroupRankedManagerChampionsTop100 && league.Seasonid == seasonId &&
        league.PlacementResultDivision != 0)
        entries.push_back(EntryOf(viewer));

    // The sort is stable and the viewer was added last, so at an equal rating he stands below the
    // manager.
    std::ranges::stable_sort(entries, std::greater(), [](const auto& entry) { return entry->Elo; });
    entries.resize(std::min(entries.size(), BoardSize));
    // Numbered after the cut; `Originalrank` keeps the place from before the drift.
    for (std::size_t place = 0; place < entries.size(); ++place)
        entries[place]->Rank = static_cast<std::int64_t>(place) + 1;
    return entries;
}

void SendBoard(Call& call, ResourceEnums mode) {
    const std::int64_t snapshot = SnapshotAt(call.Host.Now());
    // The client names the snapshot it holds, and is refused before a board is built if that is
    // still the current one.
    if (call.NumberParam("held") == snapshot)
        throw Refusal(Server::ErrorCodeGameServer::CHAMPION_LEADERBOARD_DUPLICATE_QUERY);
    call.Send(mode, Server::GroupRankedChampionsTop100{BoardOf(call.Host, call.Me(), mode, snapshot), snapshot});
}

/// Each division holds a third more managers than the one above it. The user's own rank comes with it.
void SendDistribution(Call& call) {
    Server::GroupRankedManagerDivisionDistribution shares;
    double share = 1;
    for (const std::int64_t division : Tables::Divisions()) {
        // The shares are relative weights that do not add up to 1: 1, 1.33, 1.78 and so on.
        shares.Distribution[std::to_string(division)] = share;
        share *= 4.0 / 3;
    }
    call.Send(ResourceEnums::GroupRankedManagerDivisionDistribution, shares);
    call.Send(ResourceEnums::GroupRankedManagerChampionsStatus,
              Server::GroupRankedManagerChampionsStatus{.Ranking = RankOf(call.Me().Read<Ladder::Standing>().League)});
}

const Feature feature([](Routes& routes) {
    // The handlers capture `mode` by value because they outlive this loop.
    for (const auto& [league, mode] :
         {std::pair("/groupranked/managerleague", ResourceEnums::GroupRankedManagerChampionsTop100),
          std::pair("/grouprankedleague", ResourceEnums::GroupRankedChampionsTop100),
          std::pair("/grouprankedleague/2vs2", ResourceEnums::GroupRanked2vs2ChampionsTop100)})
        routes.Get(league + std::string("/champions/top100/{held}"), [mode](Call& call) { SendBoard(call, mode); });
    routes.Get("/groupranked/managerleague/distribution", SendDistribution);
});

} // namespace

// Depends on the viewer: his entry may push the last manager off the board, who then has no row.
Ref<Server::Top100> RowOf(Backend& host, const Account& viewer, ResourceEnums mode, std::int64_t worldTeamId) {
    const std::string id = RegularIdPrefix + std::to_string(worldTeamId);
    for (const auto& entry : BoardOf(host, viewer, mode, SnapshotAt(host.Now()))) {
        if (entry->Accountid == id)
            return entry;
    }
    return nullptr;
}

std::int64_t RankOf(const Server::GroupRankedLeague& league) {
    // Rounds up, so a rating between two places gets the lower one: 2200 gives 1, 2195 and 2191
    // both give 2, and 1309 gives 100. Ratings above 2200 stay at 1, and low ones run past 100.
    return 1 + std::max<std::int64_t>(0, std::ceil((BestElo - league.Elorating) / EloPerPlace));
}

} // namespace VEXO::Sandbox::Leaderboards
