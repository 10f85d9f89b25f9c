#pragma once

#include "Engine/Tasks/Task.h"
#include "Game/ConstantData/MatchConstants.h"
#include "Game/ManagerMode/ConnectionInfo.h"
#include "Server/MatchRecords.h"

namespace VEXO::Server {
struct ServerCommonInfoResponse;
struct StaticMOBILEMANAGERMODE;
} // namespace VEXO::Server

namespace VEXO::Game {

class MatchupHandler {
public:
    /// `state` is one of `MatchServerState`. A match that the server has played out still runs while the playback is in
    /// one of its halves; pass `None` to ask for the server's view alone.
    static bool IsMatchFinished(const std::string& state, MatchHalfType halfType);

    /// Throws `ArgumentError` when the server has left out the card's state or whether it is time-limited.
    static Ref<Server::Player> MatchPlayerToServerPlayer(const Server::MatchPlayer& matchPlayer);
};

class ConnectionHandler {
public:
    /// How to reach the match's relay. When it has no IPv4 address, that is logged and the result has none.
    /// The server's information and the table may be null.
    static Task<ConnectionInfo> GetConnectionInfo(Ref<Server::Match> match,
                                                  Ref<Server::ServerCommonInfoResponse> serverInfo,
                                                  Ref<Server::StaticMOBILEMANAGERMODE> managerModeStaticData,
                                                  bool isHome, bool isReentry);
};

} // namespace VEXO::Game
