#include "Core/Network/Constants.h"
#include "Server/ServerInfoRecords.h"
#include "sandbox/Server/Backend.h"

#include <fstream>

namespace VEXO::Sandbox {
namespace {

constexpr auto Loopback = "127.0.0.1";
constexpr auto MinimumClientVersion = "1.0.0";

void DescribeServices(Call& call) {
    const int port = call.Host.Port();
    call.Answer({{"push", Json{{"address", Loopback}, {"port", port}, {"protocol", "http"}}},
                 {"cdn", Json{{"url", call.Host.Url() + "/cdn/"}}},
                 {"sentry", Json{{"android_dsn", "local"}}},
                 {"clientlog", Json{{"ip", Loopback}, {"port", port}, {"protocol", "http"}}},
                 {"relay", Json{{"udp_packet_size", Core::VexNetwork::Constants::DefaultMaxPacketSize}}}});
}

void CheckVersion(Call& call) {
    call.Answer({{"cli_version", call.Query("version")}, {"minimumVersion", MinimumClientVersion}});
}

void DescribeLogThresholds(Call& call) {
    call.AnswerWith(Server::ServerInfoLogConfigResponse{
        .ConnectDelaySec = 10, .BufferRunCount = 5, .ReconnectDelaySec = 10, .CommandDelaySec = 5});
}

/// Keeps the client's records beside the accounts, one to a line.
void StoreClientLog(Call& call) {
    std::ofstream(call.Host.DataDirectory() + "/client-log.jsonl", std::ios::app) << call.Body().ToString() << '\n';
}

const Feature feature([](Routes& routes) {
    routes.Get("/info/common", DescribeServices, Access::Public);
    routes.Get("/m/client/patch", CheckVersion, Access::Public);
    routes.Get("/m/info/config/log", DescribeLogThresholds);
    routes.Post("/sarel/mobilelogs", StoreClientLog, Access::Public);
});

} // namespace
} // namespace VEXO::Sandbox
