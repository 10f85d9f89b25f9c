#include "Server/PlayerRecords.h"
#include "Server/RecycleRecords.h"
#include "sandbox/Server/Routes.h"

namespace VEXO::Sandbox {
namespace {

// Trading is always open here, and no player is barred from it or from the market.
const Feature feature([](Routes& routes) {
    routes.Get("/recycle/status", [](Call& call) {
        call.Send(Server::ResourceEnums::RecycleStatus, Server::RecycleStatus{.Enable = true});
    });
    routes.Get("/trade/blocked_player_info", [](Call& call) {
        call.AnswerWith(Server::BlockedPlayerInfo{.BlackList = MakeRef<Server::BlackList>(),
                                                  .LicenseOff = MakeRef<Server::LicenseOff>()});
    });
});

} // namespace
} // namespace VEXO::Sandbox
