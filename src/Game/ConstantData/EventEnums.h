#pragma once

#include "Engine/Base/Enum.h"

namespace VEXO::Game::EventEnums {

/// "DT" is time spent playing.
VEXO_ENUM(EventType, LoginNormal = 1, LoginStack, DTNormal, DTStack, MatchCount, MatchWin, MatchGoal, LoginSignin,
          Coupon, IbViewedNormal, IbViewedStack, IbWatchTimeNormal, IbWatchTimeStack, CraftBoost, CraftBpProtect);
/// Where an event counts: on mobile, on both, on PC, on neither. The list is sorted in this order.
VEXO_ENUM(PlatformType, M, Mpc, PC, Other);
VEXO_ENUM(ServerEventStatus, NotVisible, NotStarted, Started, Finished, NotInCondition, Ended, NotTarget);
/// In the order of the list.
VEXO_ENUM(ClientEventStatus, Started, NotStarted, NotInCondition, Finished);
VEXO_ENUM(VipType, Vip1 = 1, Vip2, Vip3, Vip4, MVip = 201);
VEXO_ENUM(Swipe, Left, Right);

} // namespace VEXO::Game::EventEnums
