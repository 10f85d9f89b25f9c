#pragma once

#include "Game/ConstantData/ItemConstants.h"
#include "sandbox/Server/Routes.h"

namespace VEXO::Sandbox::Items {

/// Puts a reward into the account's inbox.
void SendToInbox(Backend& host, Account& account, std::int64_t itemCode, std::int64_t count,
                 Game::AcquisitionPathFilter category);

} // namespace VEXO::Sandbox::Items
