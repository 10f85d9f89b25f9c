#include "Server/LoginRecords.h"
#include "sandbox/Endpoints/Platform.h"
#include "sandbox/Server/Backend.h"
#include "sandbox/Server/Routes.h"

namespace VEXO::Sandbox {
namespace {

/// The partner edition's game zone. The sandbox has one.
constexpr int PartnerZone = 1;

/// Renews the partner's payment token: only with the platform's token of the account that is signed in.
void RefreshPaymentToken(Call& call) {
    const auto request = call.Body<Server::TokenRefreshRequest>();
    if (Platform::OwnerOf(call.Host, request.Openkey) != call.Me().Owner())
        throw Refusal::BadRequest("INVALID_PARTNER_TOKEN");
    call.AnswerWith(Server::DwTokensResponse{.ZoneId = PartnerZone});
}

void SendServicePage(Call& call) {
    // A page that a browser and the platform's web view both read; the account is not shown back.
    call.AnswerRaw({.Body = "<!doctype html><title>Partner services</title>"
                            "<p>The partner's services for your game account: its privacy agreement, its support and "
                            "its news. The sandbox has nothing more to show.</p>",
                    .ContentType = "text/html; charset=utf-8"});
}

const Feature feature([](Routes& routes) {
    routes.Put("/v2/m/dw/tokens", RefreshPaymentToken);
    routes.Get("/partner/service", SendServicePage, Access::Public);
});

} // namespace
} // namespace VEXO::Sandbox
