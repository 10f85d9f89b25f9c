#pragma once

#include "sandbox/Server/Backend.h"
#include "sandbox/Server/Call.h"

namespace VEXO::Sandbox::Agents {

/// The seeded requests' ids, in the order of the list.
inline constexpr const char* StrikerRequest = "6500000000000000000000b1";
inline constexpr const char* DefendersRequest = "6500000000000000000000b2";
inline constexpr const char* BronzeRequest = "6500000000000000000000b3";
inline constexpr const char* KeeperRequest = "6500000000000000000000b4";
/// Open to VIP grade 2 and above, as a new club's trial grade is while it lasts.
inline constexpr const char* VipRequest = "6500000000000000000000b5";
/// A daily stock shared with the other clubs, which runs out at 20:00.
inline constexpr const char* StockRequest = "6500000000000000000000b6";

/// A "preferredposition" condition takes a position's code, or one of these for a line of the field.
inline constexpr std::int64_t Forwards = 111;
inline constexpr std::int64_t Midfielders = 222;
inline constexpr std::int64_t Defenders = 333;
inline constexpr std::int64_t Goalkeeper = 0;

/// Whether a player whose first preferred position is `position` plays `wanted`, a position or a line.
bool Plays(int position, std::int64_t wanted);

/// Keeps the request from being taken again until `resetAt`, as a completion does.
void StartCooldown(Account& account, const std::string& requestId, DateTime resetAt);

/// Refuses a submission whose item of that id is not a stack of `code` that is still valid and holds `needed`: the
/// requests and the player exchange judge what they are handed alike.
void CheckSubmittedItem(Call& call, const std::string& itemId, std::int64_t code, std::int64_t needed);

enum class AgentLuck { Dice, AlwaysSucceeds, AlwaysFails };
/// How requests that may fail turn out. A forced failure gives back every card.
void SetLuck(Account& account, AgentLuck luck);

} // namespace VEXO::Sandbox::Agents
