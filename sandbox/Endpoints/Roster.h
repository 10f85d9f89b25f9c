#pragma once

#include "sandbox/Server/Account.h"

namespace VEXO::Sandbox::Roster {

/// Starts a new season for the account: from its next login with a club, it is led through the roster update.
/// An update that is under way stays at its step.
void Outdate(Account& account);

} // namespace VEXO::Sandbox::Roster
