#include "sandbox/Endpoints/ServerInfo.h"
#include "Core/Network/Constants.h"
#include "Engine/Base/Files.h"
#include "Server/ServerInfoRecords.h"
#include "sandbox/Server/Backend.h"

#include <algorithm>
#include <array>
#include <filesystem>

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
                 {"relay", Json{{"udp_packet_size", Core::VexNetwork::Constants::DefaultMaxPacketSize}}},
                 // Where the partner edition's service page lies; the client adds the account to it.
                 {"publisher", Json{{"h5_redirect", call.Host.Url() + "/partner/service"}}}});
}

void CheckVersion(Call& call) {
    call.Answer({{"cli_version", call.Query("version")}, {"minimumVersion", MinimumClientVersion}});
}

void DescribeLogThresholds(Call& call) {
    call.AnswerWith(Server::ServerInfoLogConfigResponse{
        .ConnectDelaySec = 10, .BufferRunCount = 5, .ReconnectDelaySec = 10, .CommandDelaySec = 5});
}

/// The client's records are small objects of text, numbers and flags, with these keys only.
constexpr std::array<std::string_view, 11> ClientLogKeys = {
    "platform", "store",  "clientVersion", "clientVersionCode",   "owner", "type", "extra",
    "code",     "reason", "productid",     "restoreButtonClicked"};

void CheckClientLogRecord(const Json& record) {
    if (!record.IsObject() || !record.Get("type").IsString())
        throw Refusal::BadRequest("A log record is an object with a type.");
    for (const auto& [key, value] : record.Members()) {
        if (std::ranges::find(ClientLogKeys, key) == ClientLogKeys.end())
            throw Refusal::BadRequest("A log record has no key " + key + ".");
        if (value.IsObject() || value.IsArray())
            throw Refusal::BadRequest("A log record holds no lists or objects.");
    }
}

/// Keeps the client's records beside the accounts, one to a line, from before the first account on. A full file becomes
/// the previous one, which is all that is kept of the past. A record that cannot be kept is refused.
void StoreClientLog(Call& call) {
    if (call.Request.Body.size() > ClientLogLimits::LargestRecord)
        throw Refusal::BadRequest("The log record is too large.");
    const Json record = call.Body();
    CheckClientLogRecord(record);

    const std::string line = record.Dump() + '\n';
    const std::string path = call.Host.DataDirectory() + "/" + ClientLogLimits::FileName;
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!error && size + line.size() > ClientLogLimits::LargestFile)
        std::filesystem::rename(path, path + ClientLogLimits::PreviousSuffix);
    std::filesystem::create_directories(call.Host.DataDirectory());
    Files::Append(path, line);
}

const Feature feature([](Routes& routes) {
    routes.Get("/info/common", DescribeServices, Access::Public);
    routes.Get("/m/client/patch", CheckVersion, Access::Public);
    routes.Get("/m/info/config/log", DescribeLogThresholds);
    routes.Post("/sarel/mobilelogs", StoreClientLog, Access::Public);
});

} // namespace
} // namespace VEXO::Sandbox
