#pragma once

#include "sandbox/Server/Account.h"

namespace VEXO::Sandbox {

/// How many uses of a scouter have taken the account's cards and wait for one of their rewards to be claimed.
std::int64_t WaitingScoutRewards(const Account& account);

} // namespace VEXO::Sandbox
