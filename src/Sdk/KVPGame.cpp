/*
 * Each setter forwards its text unchanged to Mox::SetGameValue under a key spelled like the setter
 * itself; nothing is checked or kept here, so an empty text is passed on too.
 */
#include "Sdk/KVPGame.h"

#include "Sdk/Mox.h"

namespace VEXO::Sdk {

void KVPGame::SetChannelID(const std::string& channelID) {
    Mox::Instance().SetGameValue("SetChannelID", channelID);
}

void KVPGame::SetCharacterID(const std::string& characterID) {
    Mox::Instance().SetGameValue("SetCharacterID", characterID);
}

void KVPGame::SetKVCMDServerID(const std::string& kvCommandServerID) {
    Mox::Instance().SetGameValue("SetKVCMDServerID", kvCommandServerID);
}

void KVPGame::SetWorldID(const std::string& worldID) {
    Mox::Instance().SetGameValue("SetWorldID", worldID);
}

} // namespace VEXO::Sdk
