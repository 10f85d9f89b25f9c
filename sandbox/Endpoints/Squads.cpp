/*
 * Answers requests that choose, change or rename a user's squads and tactics, and those that view
 * another user's team. The routes at the end lead to the handlers, which find the squad through
 * SquadOf and the tactic through TacticOf and change the stored records in place. Changes other
 * than a new name then go through CommitSquad. Bad input is refused by throwing a Refusal.
 */
#include "Engine/Base/Strings.h"
#include "Engine/Base/Unicode.h"
#include "Game/ConstantData/MatchConstants.h"
#include "Server/ErrorCodes.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Teams.h"

#include <algorithm>

// Presets, tactics, and other users' teams. A save never changes which preset or slot is in use, since the client may
// save the one that it has just left.
namespace VEXO::Sandbox::Teams {

namespace {

using Server::ResourceEnums;

// Inclusive: a name of length 20 is accepted and one of 21 refused.
constexpr int MaxTacticNameLength = 20;
/// The match type that stands for the choice outside any match.
constexpr std::int64_t NoMatchType = 0;

// Reads the team from the caller's own account, so a route whose handler uses this needs {tid} in
// its path.
TeamType TeamOf(Call& call) {
    return TypeOf(call.Me(), call.Param("tid"));
}

// Gives the stored squad itself, so what a handler assigns changes the account. A missing index is
// passed on as -1.
Server::TeamSquadList& SquadOf(Call& call, std::optional<std::int64_t> index) {
    return EditSquad(call.Me(), TeamOf(call), index.value_or(-1));
}

// Tactics are keyed by their number as text, slot 2 under "2". A missing slot is looked up as "-1"
// and refused like any other that has no entry.
Server::Tactic& TacticOf(Server::TeamSquadList& squad, std::optional<std::int64_t> slot) {
    const auto tactic = squad.Tactics.ValueOr(std::to_string(slot.value_or(-1)));
    if (!tactic)
        throw Refusal::BadRequest("There is no such tactic.");
    return *tactic;
}

void SelectPreset(Call& call) {
    auto& squad = SquadOf(call, call.NumberParam("squad"));
    squad.LatestTacticIdx = TacticOf(squad, call.Body<Server::UpdateRegularPresetIndexRequest>().TacticIndex).Key;
    // Comes after the tactic's lookup, so a request for an unknown tactic leaves the preset in use
    // as it was. The choice is kept on the team and not on the squad, which is why the teams are
    // sent too.
    Edit(call.Me(), TeamOf(call)).Squadidx = call.NumberParam("squad");
    CommitSquad(call, call.Me(), squad);
    SendTeams(call, call.Me());
}

void SelectTactic(Call& call) {
    // Only the ranked match keeps a choice of its own; any other type would be a key that nothing reads.
    const std::int64_t matchType = call.NumberParam("matchType");
    if (matchType != NoMatchType && matchType != Game::MatchupConstants::ManagerModeMatchType)
        throw Refusal::BadRequest("There is no such match type.");
    const auto request = call.Body<Server::UpdateTacticAndPresetRequest>();
    auto& squad = SquadOf(call, request.SquadIndex);
    const std::int64_t slot = TacticOf(squad, request.TacticIndex).Key.value();
    if (matchType == NoMatchType) {
        squad.LatestTacticIdx = slot;
    } else {
        // The choice is split over two records under the same key: slot 2 of squad 1 puts 2 in the
        // squad's TacticsIdx and 1 in the team's SquadIdx. LatestTacticIdx keeps the choice made
        // outside matches.
        const std::string key = std::to_string(matchType);
        squad.TacticsIdx[key] = slot;
        Edit(call.Me(), TeamOf(call)).SquadIdx[key] = *request.SquadIndex;
        SendTeams(call, call.Me());
    }
    CommitSquad(call, call.Me(), squad);
}

/// Serves a changed line-up, a copied layout and changed instructions alike: their bodies share these keys.
void SaveSquad(Call& call) {
    const auto request = call.Body<Server::UpdatePresetRequest>();
    auto& squad = SquadOf(call, call.NumberParam("squad"));
    // Players, captain and kickers are replaced and not merged, so the body has to carry them in
    // full; a captain left out is stored as none. Only a missing formation keeps its old value.
    squad.Pids = request.PlayerIds;
    squad.Captain = request.Captain.value_or("");
    squad.Kickers = request.Kickers;

    Server::Tactic& tactic = TacticOf(squad, request.TacticIndex);
    tactic.Positions = request.Positions;
    if (request.Formation)
        tactic.Formation = request.Formation;
    CommitSquad(call, call.Me(), squad);
}

bool IsWithinRange(const Server::TeamTacticData& values) {
    constexpr int LastStep = 10;
    // Both bounds are inclusive and start at zero: a Defensivestyle of 4 passes, while 5 or -1
    // fails.
    const std::pair<std::int64_t, int> valuesAndHighest[] = {
        {values.Defensivestyle, 4},        {values.Offensivestyle, 3},       {values.Teammentality, 6},
        {values.Defwidth, LastStep},       {values.Defdepth, LastStep},      {values.Offwidth, LastStep},
        {values.Offplayerinbox, LastStep}, {values.Offcornerkick, LastStep}, {values.Offfreekick, LastStep}};
    return std::ranges::all_of(valuesAndHighest,
                               [](const auto& entry) { return entry.first >= 0 && entry.first <= entry.second; });
}

void SaveTeamTactic(Call& call) {
    const auto request = call.Body<Server::SaveTacticRequest>();
    // The test for a missing tactic has to come first, since the range check reads through it.
    if (!request.Tactic || !IsWithinRange(*request.Tactic))
        throw Refusal::BadRequest("A value of the tactic is out of range.");
    auto& squad = SquadOf(call, request.SquadIndex);
    // The squad comes from the body and the slot from the path, the other way round from
    // SaveSquad.
    TacticOf(squad, call.NumberParam("slot")).Teamtactics = request.Tactic;
    CommitSquad(call, call.Me(), squad);
}

/// Sends nothing: the client renames its own record.
void RenameTactic(Call& call) {
    const std::string name = call.Body<Server::SaveTacticNameRequest>().Name;
    // Trimming serves only this test: the name is stored as sent, and spaces around it count
    // towards its length.
    if (Strings::Trim(name).empty() || Unicode::Length(name) > MaxTacticNameLength)
        throw Refusal::BadRequest("The name is blank or too long.");
    TacticOf(SquadOf(call, call.NumberParam("squad")), call.NumberParam("slot")).Name = name;
}

// Refers to the account without copying it, so it is meant for use within one request.
struct ViewedTeam {
    const Account& Owner;
    TeamType Type;
};

ViewedTeam ViewedTeamOf(Call& call) {
    const Account* owner = call.Host.Accounts().Find(call.Param("aid"));
    const auto type = static_cast<TeamType>(call.NumberParam("team"));
    // The cast above accepts any number, so the type is checked before Get uses it. An unknown
    // user, an unknown team type and a team without squads all get the same answer.
    if (!owner || !IsEnumDefined(type) || Get(*owner, type).Squadids.empty())
        throw Refusal(Server::ErrorCodeGameServer::PROFILE_NOT_FOUND);
    return {*owner, type};
}

/// Shows only the cards that the team's squads list.
void SendTeamProfile(Call& call) {
    const auto [owner, type] = ViewedTeamOf(call);
    Server::TeamProfile profile{.Team = RefOf(Get(owner, type))};
    for (const auto& card : Cards::All(owner)) {
        // One squad in common is enough: a card in squads 3 and 7 is shown for a team with 7 and
        // 8, and only once.
        if (std::ranges::find_first_of(card->Squads, profile.Team->Squadids) != card->Squads.end())
            profile.Players.push_back(card);
    }
    call.Send(ResourceEnums::TeamProfile, profile);
}

void SendViewedSquad(Call& call) {
    const auto [owner, type] = ViewedTeamOf(call);
    call.Send(ResourceEnums::TeamSquadList, GetSquad(owner, type, call.NumberParam("squad")));
}

// The names in braces are the ones that the handlers ask for through Param and NumberParam, so
// both have to be changed together.
const Feature feature([](Routes& routes) {
    routes.Put("/teamsquadlist/{tid}/{squad}", SelectPreset);
    routes.Post("/teamsquadlist/{tid}/{squad}", SaveSquad);
    routes.Post("/teamsquadlist/{tid}/{squad}/instructions", SaveSquad);
    routes.Put("/teamsquadlist/{tid}/{squad}/{slot}/name", RenameTactic);
    routes.Put("/team/{tid}/tacticidx/{matchType}", SelectTactic);
    routes.Put("/team/{tid}/tactic/{slot}", SaveTeamTactic);
    routes.Get("/user/profile/team/{aid}/{team}", SendTeamProfile);
    routes.Get("/user/profile/team/{aid}/{team}/{squad}", SendViewedSquad);
});

} // namespace

} // namespace VEXO::Sandbox::Teams
