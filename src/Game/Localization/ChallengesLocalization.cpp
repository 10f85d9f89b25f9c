/*
 * Turns server records of events and missions, and the steps of guides, into finished texts by
 * choosing a localization key from their state and filling in the numbers. Texts that need a
 * particular table go through FromTable, the others through LocalizeKey. Nothing is kept between
 * calls, so the functions can be used in any order. Missing data often ends in an empty text or an
 * empty optional, but several event functions read Meta unchecked and need it to be present.
 */
#include "Game/Localization/ChallengesLocalization.h"

#include "Core/Utils/DateTimeUtils.h"
#include "Engine/Base/Strings.h"
#include "Game/Localization/Localization.h"
#include "Game/Localization/LocalizationKeys.h"
#include "Server/EventRecords.h"
#include "Server/MissionRecords.h"

#include <algorithm>
#include <fmt/format.h>

namespace VEXO::Game {

using namespace EventEnums;

namespace {

// Compared directly with the interval numbers in the mission records, so the order counts: 0 is
// daily, 1 weekly, 2 monthly.
enum ResetInterval { Daily, Weekly, Monthly };

/// From Monday, which is day 1.
constexpr std::array WeekDaysKeys{
    "M_EVENT_NOTICE_POPUP_LOGIN_SIGNIN_MON", "M_EVENT_NOTICE_POPUP_LOGIN_SIGNIN_TUES",
    "M_EVENT_NOTICE_POPUP_LOGIN_SIGNIN_WED", "M_EVENT_NOTICE_POPUP_LOGIN_SIGNIN_THUR",
    "M_EVENT_NOTICE_POPUP_LOGIN_SIGNIN_FRI", "M_EVENT_NOTICE_POPUP_LOGIN_SIGNIN_SAT",
    "M_EVENT_NOTICE_POPUP_LOGIN_SIGNIN_SUN",
};

struct EventTypeLocalization {
    EventType Type;
    LocalizationTables Table;
    const char* Key;
};

// GetEventMethod takes the first row whose type matches. Each row names its table because the keys
// are spread over two of them.
constexpr EventTypeLocalization EventTypeKeys[] = {
    {EventType::LoginNormal, LocalizationTables::MLanguageString, "EVENT_DETAIL_METHOD_LOGIN"},
    {EventType::LoginStack, LocalizationTables::MLanguageString, "EVENT_DETAIL_METHOD_LOGIN_STACK"},
    {EventType::DTNormal, LocalizationTables::MLanguageString, "EVENT_DETAIL_METHOD_DT"},
    {EventType::DTStack, LocalizationTables::MLanguageString, "EVENT_DETAIL_METHOD_DT_STACK"},
    {EventType::MatchCount, LocalizationTables::MLanguageString, "EVENT_DETAIL_METHOD_MATCH"},
    {EventType::MatchWin, LocalizationTables::MLanguageString, "EVENT_DETAIL_METHOD_WIN"},
    {EventType::MatchGoal, LocalizationTables::MLanguageString, "EVENT_DETAIL_METHOD_GOAL"},
    {EventType::LoginSignin, LocalizationTables::LanguageString, "M_EVENT_DETAIL_METHOD_LOGIN_SIGNIN"},
    {EventType::CraftBoost, LocalizationTables::LanguageString, "M_EVENT_DETAIL_CRAFT_BOOST_WAY"},
    {EventType::CraftBpProtect, LocalizationTables::LanguageString, "M_EVENT_DETAIL_CRAFT_BOOST_WAY"},
};

// A missing text becomes an empty one, which GetStepText relies on to drop the lines a step does
// not have.
std::string FromTable(LocalizationTables table, const std::string& key) {
    return Core::ServiceLocator::Get<Localization>().GetStringFromTable(table, key).value_or("");
}

/// A burning spell counts its whole hours, days included: a spell with 26 hours left says 26, never 2. The hour's
/// text ends with the blank before the minutes, which whole hours do not keep.
std::string BurningTimeText(TimeSpan remain) {
    std::string text;
    if (const auto hours = static_cast<std::int64_t>(remain.TotalHours()); hours >= 1)
        text += std::to_string(hours) + LocalizeKey("EVENT_LIST_HOUR");
    // Minutes() holds only what is left beyond the whole hours, so 26 hours 5 minutes gives 26 and
    // 5. With less than a minute left neither part is written and the result is empty.
    if (remain.Minutes() >= 1)
        text += std::to_string(remain.Minutes()) + LocalizeKey("EVENT_LIST_MIN") + LocalizeKey("EVENT_LIST_TIME_COUNT");
    return Strings::Trim(text);
}

// A monthly gauge must have its MissionResetDate, since value() throws without one;
// GetMissionResetInfoText checks this before calling. A daily gauge has no day to name and gets an
// empty text.
std::string ResetDayText(const Server::MissionGauges& gauge) {
    if (gauge.GaugeResetInterval == Monthly)
        return LocalizeKey("MISSION_GAUGE_RESET_DEC_DAY" + std::to_string(gauge.MissionResetDate.value()));

    using namespace LocalizationKeys;
    // A missing day counts as day 0. A negative one becomes a huge index in the cast, which the
    // size check then rejects.
    const auto day = static_cast<std::size_t>(gauge.MissionResetDay.value_or(0));
    if (gauge.GaugeResetInterval == Weekly && day < RemainTimeDayOfWeek.size())
        return LocalizeKey(std::string(RemainTimeDayOfWeekPrefix) + RemainTimeDayOfWeek[day]);
    return {};
}

} // namespace

std::string EventsLocalization::GetEventRemainingTimeString(const Server::EventInstance& eventData, TimeSpan remainTime,
                                                            bool isEventStarted, bool isBurningEvent,
                                                            TimeSpan burningRemainTime) {
    // Before the start the remaining times are ignored and the period is shown instead, which
    // takes both of its dates.
    if (!isEventStarted) {
        const auto& meta = eventData.Meta;
        if (!meta || meta->BurningStart.empty() || meta->BurningEnd.empty())
            return {};
        using Core::DateTimeUtils::ParseW3Cdtf;
        return LocalizeKey("EVENT_DETAIL_DATE") + EventDateFormat(ParseW3Cdtf(meta->BurningStart)) + " - " +
               EventDateFormat(ParseW3Cdtf(meta->BurningEnd));
    }
    // A burning spell goes before the event's own time. At exactly zero the event's remaining time
    // is shown instead.
    if (isBurningEvent && burningRemainTime != 0_s)
        return BurningTimeText(burningRemainTime);
    // Only the largest unit is shown and the rest is cut off: 2 days 23 hours is passed on as 2
    // days.
    if (remainTime.Days() >= 1)
        return LocalizeKey("EVENT_LIST_DATE1", {remainTime.Days()});
    if (remainTime.Hours() >= 1)
        return LocalizeKey("EVENT_LIST_DATE2", {remainTime.Hours()});
    // Once the time has run out the minutes can be negative, and are then shown as 0.
    return LocalizeKey("EVENT_LIST_DATE3", {std::max(remainTime.Minutes(), 0)});
}

std::string EventsLocalization::EventDateFormat(DateTime inDate) {
    return inDate.ToString("yyyy.MM.dd");
}

std::string EventsLocalization::GetEventStatusKey(ClientEventStatus eventStatus, const Server::EventInstance& eventData,
                                                  std::int64_t rewardProgress, std::int64_t rewardTarget) {
    if (eventStatus == ClientEventStatus::NotStarted)
        return LocalizeKey("EVENT_LIST_STATE2");
    if (eventStatus == ClientEventStatus::Finished)
        return LocalizeKey("EVENT_LIST_STATE3");
    // Meta is read only for a started event. Started kinds outside the two groups below share the
    // last text with every status not handled here.
    if (eventStatus == ClientEventStatus::Started) {
        using enum EventType;
        const auto type = static_cast<EventType>(eventData.Meta->EventType);
        if (type == LoginStack || type == MatchCount || type == LoginSignin)
            return LocalizeKey("EVENT_LIST_STATE1", {rewardProgress, rewardTarget});
        if (type == CraftBoost || type == CraftBpProtect)
            return LocalizeKey("EVENT_LIST_STATE_INPROGRESS");
    }
    return LocalizeKey("EVENT_LIST_STATE4");
}

std::string EventsLocalization::GetEventWeekDaysKeys(const Server::EventInstance& eventData) {
    const auto& days = eventData.Meta->Weekdays;
    std::vector<std::string> names;
    // Names keep the record's order, and numbers outside 1 to 7 are passed over: 3, 0, 1 gives
    // Wednesday and Monday here, and Sunday is added below.
    for (const auto day : days) {
        if (day >= 1 && day <= std::ssize(WeekDaysKeys))
            names.push_back(LocalizeKey(WeekDaysKeys[static_cast<std::size_t>(day - 1)]));
    }
    // Sunday may also be day 0, and still ends the week.
    if (std::ranges::count(days, 0) > 0)
        names.push_back(LocalizeKey(WeekDaysKeys.back()));
    return Strings::Join(names, ",");
}

std::string EventsLocalization::GetHintDescription(const Server::EventInstance& eventInstance) {
    const auto& steps = eventInstance.Meta->Reward;
    // The first reward step alone decides the hint. Fixed items win over random ones when it has
    // both, and a step with neither keeps the default key.
    const auto data = steps.empty() ? nullptr : steps.front()->Rewarddata;
    const char* key = "EVENT_DETAIL_REWARD_TOOLTIP_DES2";
    if (data && !data->Staticitems.empty())
        key = "EVENT_DETAIL_REWARD_TOOLTIP_DES1";
    else if (data && !data->Randomitems.empty())
        key = "EVENT_DETAIL_REWARD_TOOLTIP_DES3";
    return FromTable(LocalizationTables::LanguageString, key);
}

std::optional<std::string> EventsLocalization::GetEventMethod(EventType type) {
    const auto entry = std::ranges::find(EventTypeKeys, type, &EventTypeLocalization::Type);
    // No row means no value, whereas a listed kind whose text is missing still returns a value, an
    // empty text.
    if (entry == std::end(EventTypeKeys))
        return std::nullopt;
    return FromTable(entry->Table, entry->Key);
}

std::string MissionLocalization::GetMissionResetInfoText(const Server::MissionGauges& missionGauges) {
    auto time = missionGauges.MissionResetTime;
    // The length check protects the insert below, which would throw on a text shorter than two
    // characters. With it, "0930" becomes "09:30".
    if (!missionGauges.GaugeResetInterval || !missionGauges.MissionResetDate || time.size() < 2)
        return {};
    time.insert(2, ":");
    // The keys count from 1 and the intervals from 0, so a weekly gauge, 1, uses the key ending in
    // 2.
    const auto period = LocalizeKey("MISSION_GAUGE_RESET_DEC" + std::to_string(*missionGauges.GaugeResetInterval + 1));
    return LocalizeKey("MISSION_GAUGE_RESET", {period, ResetDayText(missionGauges), time});
}

MissionLocalization::ListTitle MissionLocalization::GetMissionListTitleText(const Server::MissionGauges& missionGauge) {
    // An absent interval becomes -1, which matches no case and so gives two empty texts, like an
    // unknown number.
    switch (missionGauge.MissionResetInterval.value_or(-1)) {
    case Daily:
        return {LocalizeKey("M_MISSION_TODAY_TITLE"), LocalizeKey("M_MISSION_TODAY_POINT")};
    case Weekly:
        return {LocalizeKey("M_MISSION_WEEKLY_TITLE"), LocalizeKey("M_MISSION_WEEKLY_POINT")};
    case Monthly:
        return {LocalizeKey("M_MISSION_MONTHLY_TITLE"), LocalizeKey("M_MISSION_MONTHLY_POINT")};
    default:
        return {};
    }
}

std::string TutorialLocalization::GetStepTitle(std::int64_t guideId, std::int64_t stepIndex) {
    return FromTable(LocalizationTables::MLanguageString,
                     fmt::format("M_TUTORIAL_{0}_STEP{1}_TITLE", guideId, stepIndex));
}

std::string TutorialLocalization::GetStepInfo(std::int64_t guideId, std::int64_t stepIndex) {
    return FromTable(LocalizationTables::MLanguageString,
                     fmt::format("M_TUTORIAL_{0}_STEP{1}_INFO", guideId, stepIndex));
}

std::optional<std::string> TutorialLocalization::GetStepText(std::int64_t guideId, std::int64_t stepIndex) {
    std::vector lines{GetStepTitle(guideId, stepIndex), GetStepInfo(guideId, stepIndex)};
    // Blank lines go before joining, so a step with only a title gets no stray line break, and one
    // with neither gives no value.
    std::erase_if(lines, Strings::IsBlank);
    return lines.empty() ? std::nullopt : std::optional(Strings::Join(lines, "<br>"));
}

} // namespace VEXO::Game
