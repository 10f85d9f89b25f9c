#pragma once

#include "Engine/Base/DateTime.h"
#include "Engine/Base/TimeSpan.h"
#include "Engine/Text/TextFormat.h"
#include "Game/ConstantData/VipAffectingPlatform.h"

#include <optional>
#include <string>

/// How long things still last, each in its own feature's words.
namespace VEXO::Game {

namespace PlayerLocalization {

/// Of a time-limited card.
std::string GetRemainTimeString(TimeSpan remain);
/// Whichever of the two limits the card has.
std::string GetTimeLimitedPlayerExpireConditionString(std::optional<TimeSpan> remainingTime,
                                                      std::optional<std::int64_t> matchCount);
std::string GetExpiredConditionString(std::optional<std::int64_t> matchCount, std::optional<DateTime> endDate,
                                      DateTime currentDate);

} // namespace PlayerLocalization

namespace VipLocalization {

std::string GetVipRemainTimeString(TimeSpan remainingTime);
std::string GetPlatformStringKey(VipAffectingPlatform platform);

} // namespace VipLocalization

namespace CraftingLocalization {

/// By the device's clock.
std::string GetExpirationTimeString(DateTime expireAt);
/// Year, month, day, hour and minute of the moment as it stands, for a text that writes its time as "{3}:{4}": the
/// minute always has two digits, so that midnight reads "0:00".
TextArguments DateAndClock(DateTime moment);

} // namespace CraftingLocalization

} // namespace VEXO::Game
