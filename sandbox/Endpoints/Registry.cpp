#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Coaches.h"
#include "sandbox/Endpoints/Teams.h"
#include "sandbox/World/World.h"

#include <algorithm>

// The requests that concern both a card and the squads that it plays in.
namespace VEXO::Sandbox {

namespace {

const World::Card& WorldCardOf(const Account& account, const std::string& cardId) {
    return World::GetCard(Cards::Find(account, cardId)->Spid);
}

/// The client names no replacement for the current squad when a card is merely unregistered, so the best spare plays.
std::string StandInFor(const Account& account, const std::string& cardId, const Server::TeamSquadList& squad) {
    // Position 0 is the goalkeeper's, and a keeper is replaced only by a keeper, an outfield
    // player only by another.
    const bool needsKeeper = WorldCardOf(account, cardId).Position == 0;
    auto spares = Cards::All(account);
    std::erase_if(spares, [&](const Ref<Server::Player>& spare) {
        const World::Card& card = World::GetCard(spare->Spid);
        // Compares persons, not cards, so a second card of somebody already in the squad is ruled
        // out. While the squad still lists the leaving card, that card and others of the same
        // person are ruled out too.
        const auto isSamePerson = [&](const auto& id) {
            return WorldCardOf(account, id).PersonId() == card.PersonId();
        };
        return spare->State != Cards::Registered || (card.Position == 0) != needsKeeper ||
               std::ranges::any_of(squad.Pids, isSamePerson);
    });
    if (spares.empty())
        throw Refusal::BadRequest("Nobody can take the card's place.");
    // The list must not be empty here, as `max` needs at least one element. Of equally rated
    // spares the first is taken.
    return std::ranges::max(spares, {}, [](const auto& spare) { return World::GetCard(spare->Spid).Overall; })->Id;
}

void ReplaceRegistered(Call& call) {
    const auto request = call.Body<Server::SwapOutRegisteredPlayerRequest>();
    Account& account = call.Me();
    Server::Player& leaving = Cards::Edit(account, request.OutPid);
    if (leaving.State != Cards::Registered || !Cards::Allows(call, leaving, Cards::Use::Register))
        throw Refusal::BadRequest("The card is not registered.");
    // Named in its own place, it would stay in that squad as it went to the reserve.
    for (const auto& [squadId, joiningId] : request.InPids)
        if (joiningId == leaving.Id)
            throw Refusal::BadRequest("A card cannot take its own place.");

    // Done before the squads are filled, because `StandInFor` considers registered cards only: the
    // newcomer can then stand in elsewhere as well.
    if (const auto* joiningId = request.InPids.TryGet(request.CurrentSquadId)) {
        Server::Player& joining = Cards::Edit(account, *joiningId);
        if (!Cards::Allows(joining, Cards::Use::Register, call.Host.Now()))
            throw Refusal::BadRequest("The card cannot join the registry.");
        joining.State = Cards::Registered;
        Cards::SendPlayer(call, joining);
    }
    for (const std::string& squadId : std::vector(leaving.Squads)) {
        const auto* named = request.InPids.TryGet(squadId);
        const std::string incoming =
            named ? *named : StandInFor(account, leaving.Id, Teams::EditSquad(account, squadId));
        Teams::ReplacePlayer(call, account, squadId, leaving.Id, incoming);
    }
    Coaches::WithdrawFrom(call, account, leaving.Id);
    Cards::SetState(account, leaving.Id, Cards::Reserve);
    Cards::SendPlayer(call, leaving);
}

void SaveRoles(Call& call) {
    const auto roles = call.Body<Server::PlayerRolesUpdateRequest::BodyData>();
    auto& squad = Teams::EditSquad(call.Me(), Teams::TypeOf(call.Me(), call.Param("tid")), call.NumberParam("squad"));
    // Both fields are overwritten from the request, so it has to carry the full roles and not just
    // the changed ones.
    squad.Captain = roles.Captain;
    squad.Kickers = roles.Kickers;
    Teams::CommitSquad(call, call.Me(), squad);
}

const Feature feature([](Routes& routes) {
    routes.Put("/players/registry/replace", ReplaceRegistered);
    routes.Put("/teamsquadlist/{tid}/{squad}/role", SaveRoles);
});

} // namespace

} // namespace VEXO::Sandbox
