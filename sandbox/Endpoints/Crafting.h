#pragma once

#include "Engine/Base/Random.h"
#include "Server/PlayerRecords.h"
#include "sandbox/Server/Account.h"

/// Upgrades of a card's grade at the cost of other cards.
namespace VEXO::Sandbox::Crafting {

/// What the next craft of an account comes to, whatever its chance.
enum class Outcome { Random, Success, Critical, Failure };

/// Holds until it is changed; a forced error code answers the next craft only.
void Force(Account& account, Outcome outcome, int errorCode = 0);

/// The chance of success that the account's materials give the target, as the server reckons it: the materials'
/// points over the target's, raised by a boost rate in percent, capped at 1.
double Chance(const Server::Player& target, const std::vector<const Server::Player*>& materials,
              std::int64_t boostRate);

/// What a craft of this chance comes to by the dice: a success as often as the chance, of which a tenth jump two grades
/// where the target's grade may.
Outcome Draw(Random& dice, double chance, bool mayJump);

/// Draws one more try of the account's last failed craft, at that craft's chance, and counts it: whether it succeeds.
bool DrawRetry(Random& dice, Account& account);

/// The tries that the account's retries have drawn, all told, which the books weigh against the retry items taken.
std::int64_t RetryDraws(const Account& account);

/// The item group of retries, whose rows say how many tries each gives.
inline constexpr std::int64_t RetryGroup = 28;
inline constexpr std::int64_t RetryItem = 102800001;
/// Three tries in one.
inline constexpr std::int64_t TripleRetryItem = 102800002;
/// Leaves a retry item when the upgrade that it protects succeeds.
inline constexpr std::int64_t ProtectionItem = 102900001;
/// Protects and leaves nothing.
inline constexpr std::int64_t PlainProtectionItem = 102900002;

} // namespace VEXO::Sandbox::Crafting
