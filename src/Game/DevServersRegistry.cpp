/*
 * Ties the fields of the server list to their JSON keys and loads the list from the content
 * folder. The file is read again on each call, as nothing is cached here.
 */
#include "Game/DevServersRegistry.h"

#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Json/Record.h"

namespace VEXO::Game {

using ServerData = DevServersRegistry::ServerData;

VEXO_RECORD(DevServersRegistry::ServerData, Key("name", &ServerData::Name), Key("url", &ServerData::Url),
            Key("port", &ServerData::Port))

VEXO_RECORD(DevServersRegistry, Key("dev", &DevServersRegistry::DevServers),
            Key("krStage", &DevServersRegistry::KrStageServers), Key("cnStage", &DevServersRegistry::CnStageServers),
            Key("thStage", &DevServersRegistry::ThStageServers), Key("vnStage", &DevServersRegistry::VnStageServers),
            Key("automationTests", &DevServersRegistry::AutomationTestServers),
            Key("selectedServer", &DevServersRegistry::SelectedServer))

DevServersRegistry DevServersRegistry::Load() {
    // A file that cannot be read is replaced by an empty JSON object, so the parser still gets
    // valid text. The fallback does not cover a file that is read but malformed.
    return ParseJson<DevServersRegistry>(Files::Read(Paths::Content() + "/config/DevServers.json").value_or("{}"));
}

} // namespace VEXO::Game
