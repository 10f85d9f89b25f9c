#pragma once

#include "sandbox/Server/Backend.h"

/// The account's programme of events, as far as other endpoints judge by it.
namespace VEXO::Sandbox::Events {

/// The discount in percent that the named BP-protection event gives a card of that grade now; none when the event is
/// not of that kind, not running, used up or not for that card.
std::optional<std::int64_t> CraftBpProtectionDiscount(Call& call, std::int64_t eventCode, std::int64_t grade);
/// The percent that the named craft-boost event adds to the chance of a card of that grade and craft rating now; none
/// when the event is not of that kind, not running, used up for the day or not for that card.
std::optional<std::int64_t> CraftBoost(Call& call, std::int64_t eventCode, std::int64_t grade, std::int64_t overall);
/// Counts a sign-in towards the login events: the first of the day moves them on, and sends what they reach to the
/// inbox. A sign-in is always followed by the load of the account and of the events, which show it.
void CountSignIn(Backend& host, Account& account);
/// How many uses the craft boost has left today.
std::int64_t CraftBoostUsesLeft(const Backend& host, const Account& account);
/// Counts one use of the event.
void CountUse(Call& call, std::int64_t eventCode);

} // namespace VEXO::Sandbox::Events
