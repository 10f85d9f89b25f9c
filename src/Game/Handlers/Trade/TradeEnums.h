#pragma once

#include <string>
#include <string_view>

namespace VEXO::Game::TradeEnums {

enum class LimitType : int { Period = 0, DailyCount = 1, TotalCount = 2, CoolTime = 3, MaxInputValue = 4 };
enum class ConditionType : int { Class = 0, MinimumValue = 1, Grade = 2, TotalValue = 3 };
enum class RewardType : int { Bp = 1, BpAndPlayer = 2, Player = 3 };
/// Why a card may not be offered to a scouter.
enum class LimitReason : int { PriceCheap = 0, PriceExpensive = 1, BannedPlayer = 2 };

/// Each throws `std::out_of_range` for a value that the server does not use.
std::string LimitTypeToString(LimitType limitType);
LimitType StringToLimitType(std::string_view limitName);
ConditionType StringToConditionType(std::string_view conditionName);

} // namespace VEXO::Game::TradeEnums
