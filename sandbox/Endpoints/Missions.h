#pragma once

#include "sandbox/Server/Backend.h"

/// The daily missions, as far as other endpoints count towards them.
namespace VEXO::Sandbox::Missions {

/// The hour of the UTC day at which the day's missions renew.
constexpr int ResetHour = 5;

/// Counts a sign-in towards the day's missions: the first of the day pays. A sign-in is always followed by the load of
/// the account, which shows what it paid.
void CountSignIn(Backend& host, Account& account);

} // namespace VEXO::Sandbox::Missions
