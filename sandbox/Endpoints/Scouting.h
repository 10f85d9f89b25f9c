#pragma once

#include "sandbox/Server/Account.h"

namespace VEXO::Sandbox {

/// Whether a use of a scouter has taken the account's cards and waits for one of its rewards to be claimed.
bool HasPendingScoutRewards(const Account& account);

} // namespace VEXO::Sandbox
