/*
 * Words remaining times for cards, VIP and crafting. Each function compares the span with fixed
 * thresholds, picks the key for that size and passes the units as arguments. The card functions
 * build on one another: the end date becomes a span, which is joined with the match count and
 * worded by `GetRemainTimeString`.
 */
#include "Game/Localization/TimeLocalization.h"

#include "Game/Localization/KeyTable.h"
#include "Game/Localization/Localization.h"

#include <fmt/format.h>

namespace VEXO::Game {

std::string PlayerLocalization::GetRemainTimeString(TimeSpan remain) {
    // Exactly zero already counts as over, while a positive rest below one second still takes the
    // seconds text.
    if (remain <= 0_s)
        return LocalizeKey("M_POPUP_TIMELIMITPLAYER_ADD_ITEM_OVER");
    if (remain < 1_min)
        return LocalizeKey("M_POPUP_TIMELIMITPLAYER_ADD_ITEM_TIME_SECOND", {remain.Seconds()});

    std::string text;
    // The two tests are independent and the minutes always follow. Five minutes give the minute
    // part alone, 90 minutes give hour and minute, and from 24 hours on all three parts appear.
    if (remain >= 24_h)
        text += LocalizeKey("M_POPUP_TIMELIMITPLAYER_ADD_ITEM_TIME_DAY", {remain.Days()}) + " ";
    if (remain >= 1_h)
        text += LocalizeKey("M_POPUP_TIMELIMITPLAYER_ADD_ITEM_TIME_HOUR", {remain.Hours()}) + " ";
    return text + LocalizeKey("M_POPUP_TIMELIMITPLAYER_ADD_ITEM_TIME_MINUTE", {remain.Minutes()});
}

std::string PlayerLocalization::GetTimeLimitedPlayerExpireConditionString(std::optional<TimeSpan> remainingTime,
                                                                          std::optional<std::int64_t> matchCount) {
    std::string text;
    // The match count comes first, and the slash appears only between two limits. With neither
    // limit the result is empty.
    if (matchCount)
        text += LocalizeKey("M_POPUP_TIMELIMITPLAYER_ADD_ITEM_MATCHCOUNT", {*matchCount});
    if (matchCount && remainingTime)
        text += LocalizeKey("M_POPUP_TIMELIMITPLAYER_ADD_ITEM_SLASH");
    return remainingTime ? text + GetRemainTimeString(*remainingTime) : text;
}

std::string PlayerLocalization::GetExpiredConditionString(std::optional<std::int64_t> matchCount,
                                                          std::optional<DateTime> endDate, DateTime currentDate) {
    // The difference is taken as it stands, so both dates must be on the same clock. An end date
    // that has passed gives a negative span and thus the text for a limit that is over; without an
    // end date only the match count is worded.
    return GetTimeLimitedPlayerExpireConditionString(endDate ? std::optional(*endDate - currentDate) : std::nullopt,
                                                     matchCount);
}

std::string VipLocalization::GetVipRemainTimeString(TimeSpan remainingTime) {
    // There is no lower bound: zero and negative spans get this text too, which takes no number.
    if (remainingTime < 1_min)
        return LocalizeKey("M_VIP_BOOSTPAGE_TIME_SEC");
    if (remainingTime < 1_h)
        return LocalizeKey("M_VIP_BOOSTPAGE_TIME_MIN", {remainingTime.Minutes()});
    if (remainingTime < 24_h)
        return LocalizeKey("M_VIP_BOOSTPAGE_TIME_HOUR", {remainingTime.Hours(), remainingTime.Minutes()});
    return LocalizeKey("M_VIP_BOOSTPAGE_TIME_DAY",
                       {remainingTime.Days(), remainingTime.Hours(), remainingTime.Minutes()});
}

std::string VipLocalization::GetPlatformStringKey(VipAffectingPlatform platform) {
    using enum VipAffectingPlatform;
    // A value that has no enumerator, such as one cast from a number, throws here before a key is
    // looked for.
    if (!IsEnumDefined(platform))
        throw std::out_of_range("platform: Additional platforms were added but this logic was not extended.");
    return ChooseKey(platform, {{Both, "M_VIP_INFO_BOTH"}, {PC, "M_VIP_INFO_PC"}, {Mobile, "M_VIP_INFO_M"}});
}

std::string CraftingLocalization::GetExpirationTimeString(DateTime expireAt) {
    // Both moments are in UTC, so the device's time zone does not shift the result. Once the
    // moment has passed the span is negative and falls into the first case, the same as the last
    // hour.
    const TimeSpan remaining = expireAt.ToUniversalTime() - DateTime::UtcNow();
    if (remaining < 1_h)
        return LocalizeKey("M_PLAYERCRAFT_ITEM_POPUP_LIMIT_MINUTE");
    if (remaining < 24_h)
        return LocalizeKey("M_PLAYERCRAFT_ITEM_POPUP_LIMIT_TIME", {remaining.Hours()});
    return LocalizeKey("M_PLAYERCRAFT_ITEM_POPUP_LIMIT_DAY", {remaining.Days()});
}

TextArguments CraftingLocalization::DateAndClock(DateTime moment) {
    return {moment.Year(), moment.Month(), moment.Day(), moment.Hour(), fmt::format("{:02}", moment.Minute())};
}

} // namespace VEXO::Game
