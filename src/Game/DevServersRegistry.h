#pragma once

#include <optional>
#include <string>
#include <vector>

namespace VEXO::inline Engine {
class Schema;
}

namespace VEXO::Game {

/// The servers that a developer can pick from: content/config/DevServers.json.
struct DevServersRegistry {
    struct ServerData {
        std::string Name;
        std::string Url;
        std::string Port;

        static const Schema& Keys();
    };

    static DevServersRegistry Load();

    std::vector<ServerData> DevServers;
    std::vector<ServerData> KrStageServers;
    std::vector<ServerData> CnStageServers;
    std::vector<ServerData> ThStageServers;
    std::vector<ServerData> VnStageServers;
    std::vector<ServerData> AutomationTestServers;
    /// The server that was picked last, if any.
    std::optional<ServerData> SelectedServer;

    static const Schema& Keys();
};

} // namespace VEXO::Game
