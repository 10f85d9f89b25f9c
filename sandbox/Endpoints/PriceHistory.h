#pragma once

#include "Engine/Base/DateTime.h"
#include "Server/TransferPriceRecords.h"
#include "sandbox/World/World.h"

namespace VEXO::Sandbox {

inline constexpr int PriceHistoryDays = 30;

/// Thirty daily prices of a card at a grade, oldest first, the last one yesterday's. They follow from the card, the
/// grade and the day alone, so every account sees the same market.
Server::TradeBasePriceHistories PriceHistoryOf(const World::Card& card, int grade, DateTime now);

} // namespace VEXO::Sandbox
