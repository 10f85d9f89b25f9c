#pragma once

#include "sandbox/Server/Account.h"

/// Which of the tutorial's guides an account has seen to the end.
namespace VEXO::Sandbox::Guides {

void CompleteAll(Account& account);
/// The guide is shown again when its screen next opens.
void Forget(Account& account, std::int64_t guideId);

} // namespace VEXO::Sandbox::Guides
