/*
 * Turns squad snapshots, tactics and single choices into requests that save them, and reads other
 * users' team profiles. Squad saves send a whole snapshot, with the team and squad in the path and
 * the players, roles and positions in the body. The two free functions work out locally what a
 * swap or a copied layout leads to, and the matching saves build on the same logic, so a caller's
 * preview and the request agree. Push calls are queued, while Send calls do not wait in that
 * queue.
 */
#include "Game/Rest/Team/TeamApi.h"

#include "Engine/Json/Record.h"
#include "Game/ConstantData/TeamConstants.h"
#include "Server/CommonRecords.h"
#include "Server/CosmeticRecords.h"
#include "Server/ItemRecords.h"

#include <algorithm>

namespace VEXO::Game {
namespace {

using CopiedPosition = Server::CopyPresetRequest::CopyPresetRequestPosition;

// The formation, copy and swap saves all POST to this path. Team 12 with squad index 3 gives
// /teamsquadlist/12/3.
RestPath PathOf(const SquadSnapshot& squad) {
    return Path("/teamsquadlist/{}/{}", squad.TeamId, squad.SquadIndex);
}

// A squad without a captain is sent as having no value, not as an empty id.
std::optional<std::string> CaptainOf(const SquadSnapshot& squad) {
    return squad.Captain.empty() ? std::nullopt : std::optional(squad.Captain);
}

/// The destination's players, the starters among them placed and instructed as in the source.
std::vector<CopiedPosition> CopyLayout(const Server::Tactic& source, const Server::Tactic& destination) {
    // The list starts as the destination's own, so entries after the starting lineup keep their
    // position and instructions.
    std::vector<CopiedPosition> positions;
    for (const auto& position : destination.Positions.value())
        positions.push_back({position->Idx, position->Pos, position->Starting, position->Instructions});
    // Slots are paired by their place in each list, not by Idx. Either at() throws if its list is
    // shorter than the starting lineup, so a partial layout is never returned.
    for (int slot = 0; slot < SquadConstants::NumStartingLineup; ++slot) {
        const auto& model = source.Positions.value().at(slot);
        // Idx stays the destination's and the rest comes from the source. If slot 2 holds Idx 2 at
        // Pos 4 and the source's slot 2 has Pos 6, the result is Idx 2 at Pos 6.
        positions.at(slot) = {positions.at(slot).Idx, model->Pos, model->Starting, model->Instructions};
    }
    return positions;
}

// Relies on the order of the enum: SUB and every value after it count as off the pitch, so a new
// pitch position has to come before SUB.
bool IsOffThePitch(const SwappedPlayer& player) {
    return player.Position >= PlayerPosition::SUB;
}

// Replaces an id that belongs to either player with the other's and leaves other ids alone. The
// else matters: without it, an id just changed from first to second would be changed straight
// back.
void Exchange(std::string& id, const SwappedPlayer& first, const SwappedPlayer& second) {
    if (id == first.Id)
        id = second.Id;
    else if (id == second.Id)
        id = first.Id;
}

} // namespace

/// The roles pass to the other player only when one of the two is off the pitch.
SquadSnapshot AfterSwap(SquadSnapshot squad, const SwappedPlayer& source, const SwappedPlayer& destination) {
    // If captain 10 makes way for substitute 20, the captain becomes 20. If 10 and 20 are both on
    // the pitch, 10 stays captain and only their places change.
    if (IsOffThePitch(source) || IsOffThePitch(destination)) {
        Exchange(squad.Captain, source, destination);
        for (std::string& kicker : squad.Kickers)
            Exchange(kicker, source, destination);
    }
    // Both places are found before either is written. With players 10, 20, searching for 20 after
    // the first write would find it in the first place and put 10 back, undoing the swap.
    const auto sourcePlace = std::ranges::find(squad.PlayerIds, source.Id);
    const auto destinationPlace = std::ranges::find(squad.PlayerIds, destination.Id);
    // A player who is not in the list is skipped, so swapping with someone outside the squad
    // replaces just the one who is listed.
    if (sourcePlace != squad.PlayerIds.end())
        *sourcePlace = destination.Id;
    if (destinationPlace != squad.PlayerIds.end())
        *destinationPlace = source.Id;
    return squad;
}

// Uses the same CopyLayout as CopyPreset, so the tactic shown locally has the positions that the
// request sends. It throws under the same conditions.
Ref<Server::Tactic> AfterCopy(const Server::Tactic& source, const Server::Tactic& destination) {
    // Works on a new tactic whose list of positions is replaced as a whole, which leaves the
    // destination's own list as it was.
    auto copy = RefOf(Server::Tactic{destination});
    std::vector<Ref<Server::Position>> positions;
    // The request's position type is turned into the tactic's through JSON, which works by the key
    // names the two share. Just the four values that CopyLayout fills are carried over.
    for (const auto& position : CopyLayout(source, destination))
        positions.push_back(RefOf(FromJson<Server::Position>(ToJson(position))));
    copy->Positions = std::move(positions);
    return copy;
}

// Uses the Send form, so it does not wait behind queued changes.
ApiTask<> TeamApi::RegisterClubTeam(const Server::ClubTeamSaveRequest& data) {
    return GetResult(Provider().SendPostAsync("/team/0", data));
}

ApiTask<> TeamApi::ChangeClub(std::int64_t teamId) {
    return GetResult(Provider().PushPostAsync("/team/club/change", Server::ChangeClubRequest{teamId}));
}

ApiTask<> TeamApi::AppointClubManager(const std::string& tid, std::int64_t managerId) {
    // Both ids are in the path and the PUT has no body.
    return GetResult(Provider().PushPutAsync(Path("/team/{}/manager/{}", tid, managerId)));
}

ApiTask<> TeamApi::AppointFantasyManager(std::int64_t managerId) {
    return GetResult(Provider().PushPostAsync("/team/managerid", Server::FantasyManagerSaveRequest{managerId}));
}

ApiTask<> TeamApi::CompleteRosterUpdateStep2() {
    return GetResult(Provider().PushPutAsync("/team/groupranked/confirm", Server::EmptyRequest{}));
}

ApiTask<> TeamApi::CompleteRosterUpdateStep3() {
    return GetResult(Provider().PushPutAsync("/team/club/confirm", Server::EmptyRequest{}));
}

// Unlike the saves, this gives its answer to the caller as a typed result, and it can be asked for
// ahead.
ApiTask<Server::BlockedPlayerInfo> TeamApi::GetBlacklistedPlayers(std::optional<ReadAhead> ahead) {
    return GetResult<Server::BlockedPlayerInfo>(SendGet("/trade/blocked_player_info", ahead));
}

// Same path shape as PathOf, but a PUT whose body holds just the tactic id, so no players or
// positions are sent.
ApiTask<> TeamApi::UpdateRegularPresetIndex(const std::string& teamId, int teamPreset, std::int64_t teamTacticId) {
    const Server::UpdateRegularPresetIndexRequest body{teamTacticId};
    return GetResult(Provider().PushPutAsync(Path("/teamsquadlist/{}/{}", teamId, teamPreset), body));
}

ApiTask<> TeamApi::UpdateTacticAndPreset(const std::string& tid, std::int64_t squadIndex, std::int64_t tacticIndex,
                                         int matchType) {
    // The match type goes in the path, while the squad and tactic chosen for it go in the body.
    const Server::UpdateTacticAndPresetRequest body{.TacticIndex = tacticIndex, .SquadIndex = squadIndex};
    return GetResult(Provider().PushPutAsync(Path("/team/{}/tacticidx/{}", tid, matchType), body));
}

ApiTask<> TeamApi::UpdatePreset(const SquadSnapshot& squad) {
    // Sends the full snapshot and not just the formation, so it should be current. A tactic
    // without a formation is sent as 0.
    const Server::UpdatePresetRequest body{.Formation = squad.Tactic->Formation.value_or(0),
                                           .Captain = CaptainOf(squad),
                                           .Kickers = squad.Kickers,
                                           .Positions = squad.Tactic->Positions,
                                           .TacticIndex = squad.TacticIndex,
                                           .PlayerIds = squad.PlayerIds};
    return GetResult(
        Provider().PushPostAsync(PathOf(squad), body).WithErrorHandling(ErrorHandlingConfig::SuppressAll()));
}

ApiTask<> TeamApi::CopyPreset(const std::string& srcAccountId, const Server::Tactic& srcTactic,
                              const SquadSnapshot& destination, const std::string& formationName) {
    // Players, captain and kickers remain the destination's; the source supplies the layout of the
    // starters. CopyLayout runs first, so a layout that is too short throws to the caller before a
    // request is made.
    const Server::CopyPresetRequest body{.Formation = destination.Tactic->Formation,
                                         .Captain = CaptainOf(destination),
                                         .Kickers = destination.Kickers,
                                         .Positions = CopyLayout(srcTactic, *destination.Tactic),
                                         .TacticIndex = destination.TacticIndex,
                                         .PlayerIds = destination.PlayerIds,
                                         .CopyFrom = srcAccountId,
                                         .FormationStr = formationName};
    return GetResult(Provider().PushPostAsync(PathOf(destination), body));
}

ApiTask<> TeamApi::SwapPlayers(const SquadSnapshot& currentSquad, const SwappedPlayer& source,
                               const SwappedPlayer& destination) {
    // The swap is applied here, so a squad that was already swapped would be swapped back and
    // saved as it began. The tactic is untouched, since only ids move between places.
    const SquadSnapshot squad = AfterSwap(currentSquad, source, destination);
    const Server::SquadSaveDataRequest body{.Formation = squad.Tactic->Formation,
                                            .Captain = CaptainOf(squad),
                                            .Kickers = squad.Kickers,
                                            .Positions = squad.Tactic->Positions,
                                            .TacticIdx = squad.TacticIndex,
                                            .PlayerIds = squad.PlayerIds};
    return GetResult(Provider().PushPostAsync(PathOf(squad), body));
}

ApiTask<> TeamApi::SwapOutRegisteredPlayer(const std::string& currentSquadId, const std::string& playerIdToRemove,
                                           const OrderedMap<std::string, std::string>& playerIdsToAdd) {
    const Server::SwapOutRegisteredPlayerRequest body{currentSquadId, playerIdToRemove, playerIdsToAdd};
    return GetResult(Provider().PushPutAsync("/players/registry/replace", body));
}

ApiTask<> TeamApi::SaveTactic(const std::string& tid, std::int64_t squadIndex, std::int64_t tacticIndex,
                              const Server::TeamTacticData& tacticData, const std::optional<std::string>& copyFrom) {
    // The tactic being saved is named in the path and its squad in the body. Without copyFrom no
    // source account is given.
    const Server::SaveTacticRequest body{squadIndex, RefOf(tacticData), copyFrom};
    return GetResult(Provider().PushPutAsync(Path("/team/{}/tactic/{}", tid, tacticIndex), body));
}

ApiTask<> TeamApi::SaveTacticName(const std::string& tid, std::int64_t squadIndex, std::int64_t tacticIndex,
                                  const std::string& name) {
    const RestPath path = Path("/teamsquadlist/{}/{}/{}/name", tid, squadIndex, tacticIndex);
    return GetResult(Provider()
                         .PushPutAsync(path, Server::SaveTacticNameRequest{name})
                         .WithErrorHandling(ErrorHandlingConfig::SuppressServer()));
}

ApiTask<> TeamApi::UpdateInstruction(const SquadSnapshot& squad,
                                     const std::vector<Ref<Server::Position>>& updatedPositions) {
    // The positions come from the argument and not from the snapshot's tactic, which is left
    // unchanged. Everything else is the snapshot's.
    const Server::UpdateInstructionRequest body{.Captain = CaptainOf(squad),
                                                .Formation = squad.Tactic->Formation,
                                                .Kickers = squad.Kickers,
                                                .Pids = squad.PlayerIds,
                                                .Positions = updatedPositions,
                                                .TacticIdx = squad.TacticIndex};
    return GetResult(
        Provider().PushPostAsync(Path("/teamsquadlist/{}/{}/instructions", squad.TeamId, squad.SquadIndex), body));
}

ApiTask<> TeamApi::SaveRankedTeamCrest(std::int64_t crestId) {
    return GetResult(Provider().PushPostAsync("/team/crestcode", Server::CrestSaveRequest{crestId}));
}

ApiTask<> TeamApi::SaveRankedTeamJersey(std::int64_t jerseyHome, std::int64_t jerseyAway, std::int64_t jerseyThird) {
    // The three jerseys travel together, so a caller that changes one has to pass the current
    // codes of the other two.
    const Server::JerseysSaveRequest body{jerseyHome, jerseyAway, jerseyThird};
    return GetResult(Provider().PushPostAsync("/team/jerseycode", body));
}

ApiTask<> TeamApi::ResetCurrentCrest() {
    return GetResult(Provider().PushPostAsync("/team/crestcode/reset", Server::EmptyRequest{}));
}

ApiTask<> TeamApi::ResetCurrentJersey() {
    return GetResult(Provider().PushPostAsync("/team/jerseycode/reset", Server::EmptyRequest{}));
}

ApiTask<> TeamApi::MarkLockerRoomViewed(LockerRoomViewedType viewType) {
    // The enum's number is what the server receives, from Crest as 1 to GoalkeeperGloves as 5, so
    // reordering its members would change the meaning of the request.
    const Server::LockerRoomMarkViewedRequest body{static_cast<std::int64_t>(viewType)};
    return GetResult(
        Provider().PushPutAsync("/lockerroom/viewed", body).WithErrorHandling(ErrorHandlingConfig::SuppressAll()));
}

ApiTask<> TeamInfoApi::GetTeamProfile(const std::string& accountId, int teamIndex) {
    const RestPath path = Path("/user/profile/team/{}/{}", accountId, teamIndex);
    return GetResult(Provider().SendGetAsync(path).WithErrorHandling(ErrorHandlingConfig::SuppressServer()));
}

ApiTask<> TeamInfoApi::GetTeamProfileTeamSquadList(const std::string& accountId, int teamIndex, int squadIndex) {
    // Same path as the profile above with the squad index added, which narrows the read to one
    // squad.
    const RestPath path = Path("/user/profile/team/{}/{}/{}", accountId, teamIndex, squadIndex);
    return GetResult(Provider().SendGetAsync(path).WithErrorHandling(ErrorHandlingConfig::SuppressServer()));
}

} // namespace VEXO::Game
