/*
 * Puts a manager in charge of the user's fantasy team or of one of his clubs. Both routes find out
 * which team is meant and hand over to `Appoint`, which checks the manager and the team, stamps
 * the time and sends the teams.
 */
#include "sandbox/Endpoints/Teams.h"
#include "sandbox/World/World.h"

namespace VEXO::Sandbox {
namespace {

using Teams::TeamType;

/// `World::NoManagerId` leaves the post vacant.
void Appoint(Call& call, TeamType type, std::int64_t managerId) {
    if (managerId != World::NoManagerId && !World::FindManager(managerId))
        throw Refusal::BadRequest("There is no such manager.");
    Server::Team& team = Teams::Edit(call.Me(), type);
    // An unfounded team has no post to fill, not even to leave it vacant.
    if (team.State == Teams::NoTeamState)
        throw Refusal::BadRequest("The club has not been founded.");
    team.Managerid = managerId;
    team.Appointedat = call.Host.Now();
    Teams::SendTeams(call, call.Me());
}

void AppointFantasyManager(Call& call) {
    Appoint(call, TeamType::Group, call.Body<Server::FantasyManagerSaveRequest>().ManagerId.value_or(0));
}

void AppointClubManager(Call& call) {
    Appoint(call, Teams::TypeOf(call.Me(), call.Param("tid")), call.NumberParam("manager"));
}

const Feature feature([](Routes& routes) {
    routes.Post("/team/managerid", AppointFantasyManager);
    routes.Put("/team/{tid}/manager/{manager}", AppointClubManager);
});

} // namespace
} // namespace VEXO::Sandbox
