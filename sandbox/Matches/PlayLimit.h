#pragma once

#include "sandbox/Server/Routes.h"

/// How many ranked matches an owner may play in a period. The mode never closes; the allowance ("playcount" of
/// MOBILEMANAGERMODE) is renewed at each of its "refreshtime" hours of the UTC day.
///
/// The account carries the same count twice, as the client reads it: `playlimit.count` and
/// `manager_mode.mobile.play_count` are the matches left, and `playlimit.reset_at` is the refill that began the current
/// period, which the pre-match screen measures its warning from.
namespace VEXO::Sandbox::PlayLimit {

/// Refuses the request when the period's matches are used up, and gives the refused client the count.
void Check(Backend& host, Account& account);
/// Counts a match against the period that it was `entered` in, when that period is still the current one.
void CountMatch(Backend& host, Account& account, DateTime entered);

/// Serves a limit of its own in place of the table's, for a test world.
void SetAllowance(Backend& host, std::int64_t allowance);

} // namespace VEXO::Sandbox::PlayLimit
