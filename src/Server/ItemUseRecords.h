#pragma once

#include "Server/BaseResponse.h"

namespace VEXO::Server {

/// The answer to opening a player pack. A server that has moved on to a newer week of form asks for it first.
struct PlayerPackUseResponse : ExtendedBaseResponse {
    std::optional<bool> NeedLPUpdate;
    static const Schema& Keys();
};

} // namespace VEXO::Server
