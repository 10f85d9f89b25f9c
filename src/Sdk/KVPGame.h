#pragma once

#include <string>

namespace VEXO::Sdk {

/// The game's own values that the platform attaches to what it logs: the channel, the character, the command server
/// and the world. Each goes to the platform behind `Mox` as it is given.
class KVPGame {
public:
    static void SetChannelID(const std::string& channelID);
    static void SetCharacterID(const std::string& characterID);
    static void SetKVCMDServerID(const std::string& kvCommandServerID);
    static void SetWorldID(const std::string& worldID);
};

} // namespace VEXO::Sdk
