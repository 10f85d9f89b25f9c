#pragma once

#include "Game/GameConfig.h"
#include "Server/ServerInfoRecords.h"

/// Reads the server's verdict on this version of the client.
namespace VEXO::Game::ClientVersion {

/// Compares the version that the server took this client for with its minimum: number by number, and 1.2 is less than
/// 1.2.0. Throws `FormatError` unless each is two to four numbers.
bool IsUpdateRequired(const Server::ClientVersionResponse& version);

/// Names this build's store page: "kalvor_kr".
std::string StoreKey(const GameConfig& config);

/// Empty when the server names none.
std::string StoreAddress(const Server::ClientVersionResponse& version, const std::string& storeKey);

} // namespace VEXO::Game::ClientVersion
