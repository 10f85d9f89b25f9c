#pragma once

#include "Engine/Json/Record.h"

namespace VEXO::Server {

/// The push channel's answer to "auth".
struct SocketAuth {
    bool Result = false;
    static const Schema& Keys();
};

/// One message of the push channel.
struct SocketMessage {
    /// "push_all" carries `Resources`; "account.banned" ends the session.
    std::string Cmd;
    /// Server time, in Unix milliseconds.
    std::optional<std::int64_t> Timestamp;
    std::optional<std::vector<Json>> Resources;
    std::string Uri;
    Json Body;
    Json Opts;
    static const Schema& Keys();
};

} // namespace VEXO::Server
