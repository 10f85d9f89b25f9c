#pragma once

#include "Server/RecycleRecords.h"

namespace VEXO::Game {

struct TradeOpenRequestedAction {};

struct TradeStatusCheckRequestedAction {};
/// From the answer to a check, or from a push.
struct TradeStatusUpdatedAction {
    Ref<Server::RecycleStatus> RecycleStatus;
};
/// Ends every check, whether or not it has brought a status.
struct TradeStatusCheckFinishedAction {};

} // namespace VEXO::Game
