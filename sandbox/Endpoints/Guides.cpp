/*
 * Records which tutorial guides an account has finished, without duplicates, and serves the routes
 * that list, start and end them. CompleteAll and Forget let other code change the same record;
 * they send nothing, so the client sees their effect with the next SendGuides.
 */
#include "sandbox/Endpoints/Guides.h"

#include "Engine/Base/Strings.h"
#include "Server/TutorialRecords.h"
#include "sandbox/Server/Backend.h"
#include "sandbox/Static/Tables.h"

#include <algorithm>

namespace VEXO::Sandbox::Guides {

namespace {

struct Seen {
    static constexpr auto PartName = "guides";
    std::vector<std::int64_t> Completed;
    static const Schema& Keys();
};
VEXO_RECORD(Seen, Key("completed", &Seen::Completed))

void Complete(Account& account, std::int64_t guideId) {
    auto& completed = account.Edit<Seen>().Completed;
    if (std::ranges::count(completed, guideId) == 0)
        completed.push_back(guideId);
}

std::int64_t KnownGuide(const Call& call) {
    // The table is keyed by the guide's id as text, so the raw parameter is looked up before it is
    // read as a number.
    if (!Tables::Rows().StaticmFeguide.contains(call.Param("guide")))
        throw Refusal::BadRequest("There is no such guide.");
    return call.NumberParam("guide");
}

void SendGuides(Call& call) {
    call.Send(Server::ResourceEnums::MPlayGuide,
              Server::MPlayGuide{.Id = call.Me().Id(), .Guides = call.Me().Read<Seen>().Completed});
}

void EndGuide(Call& call) {
    Complete(call.Me(), KnownGuide(call));
    SendGuides(call);
}

const Feature feature([](Routes& routes) {
    routes.Get("/m/playguide", SendGuides);
    // Starting a guide only checks that it exists; nothing is recorded until its end.
    routes.Post("/m/playguide/start/{guide}", KnownGuide);
    routes.Post("/m/playguide/end/{guide}", EndGuide);
});

} // namespace

void CompleteAll(Account& account) {
    for (const auto& [id, guide] : Tables::Rows().StaticmFeguide)
        Complete(account, Strings::ParseInt64(id));
}

void Forget(Account& account, std::int64_t guideId) {
    // Does nothing when the guide was not completed.
    std::erase(account.Edit<Seen>().Completed, guideId);
}

} // namespace VEXO::Sandbox::Guides
