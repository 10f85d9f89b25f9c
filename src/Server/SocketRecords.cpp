#include "Server/SocketRecords.h"

namespace VEXO::Server {

VEXO_RECORD(SocketAuth, Key("result", &SocketAuth::Result))

VEXO_RECORD(SocketMessage, Key("cmd", &SocketMessage::Cmd), Key("timestamp", &SocketMessage::Timestamp),
            Key("resources", &SocketMessage::Resources), Key("uri", &SocketMessage::Uri),
            Key("body", &SocketMessage::Body), Key("opts", &SocketMessage::Opts))

} // namespace VEXO::Server
