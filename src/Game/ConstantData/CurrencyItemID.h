#pragma once

#include "Engine/Base/Enum.h"

namespace VEXO::Game {

/// The item codes that stand for a currency.
VEXO_ENUM(CurrencyItemID, Bp = 1, Fan, VellCash, Cash, Starpoint, MobileCash, CoachingPoint, ExclusiveCurrency, Trophy,
          SupportersCoin, TrainingCoin, Mc = 1001);

} // namespace VEXO::Game
