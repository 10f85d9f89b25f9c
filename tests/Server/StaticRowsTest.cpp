/*
 * Parses fragments of the static tables and checks both how they decode and what their row types
 * compute from them: a coupon's percent, a blacklist condition's match, a satisfaction gauge and
 * the start screen for a given time. Every expectation follows from the literals beside it, since
 * no test loads a full table or depends on another.
 */
#include "Engine/Json/Record.h"
#include "Server/Static/StaticData.h"

#include <gtest/gtest.h>

namespace VEXO::Server {
namespace {

TEST(StaticRows, TablesKeepTheirOrderAndReadNumericKeys) {
    // Key 10 stands before key 2 in the text, so the first value has team 7; sorting the keys by
    // number would give 5.
    const auto data = ParseJson<StaticData>(R"({
        "StaticM_OWNERCREATIONTEAMSELECT": {"10": {"teamid": 7}, "2": {"teamid": 5}},
        "StaticAGENT_EFFECT_PRESET": {"3": {"resource": "icon_tm"}},
        "StaticCLUBRANKTABLE_CONFIG": {"isuse_clubrank": {"value": true}, "division_abuse_limit": {}},
        "StaticGROUPRANKTABLE_CHAMPIONS_MATCH_WIN_REWARD": {"1": {"vcRule": {"anything": 1}}}})");
    EXPECT_EQ(data.StaticmOwnercreationteamselect.Values().front()->Teamid, 7);
    EXPECT_EQ(data.StaticagentEffectPreset.at(3)->Resource, "icon_tm");
    EXPECT_TRUE(data.StaticclubranktableConfig->IsuseClubrank->Value);
    // An empty object still creates its row, with the value at 0, whereas a table that is absent
    // altogether stays null, as the next check shows.
    EXPECT_EQ(data.StaticclubranktableConfig->DivisionAbuseLimit->Value, 0);
    EXPECT_FALSE(data.Statictheme);
}

TEST(StaticRows, ACouponShowsItsExactPercent) {
    // Hundredths are inexact in binary: 0.29 * 100 comes to just under 29, and plain truncation
    // would show 28. The 0.299 below must still give 29, so rounding to the nearest is wrong too.
    for (int percent = 0; percent <= 100; ++percent)
        EXPECT_EQ(StaticITEM{.DiscountRate = percent / 100.0}.DiscountPercent(), percent);
    EXPECT_EQ(StaticITEM{.DiscountRate = 0.299}.DiscountPercent(), 29);
}

TEST(StaticRows, TheMultiUseBlacklistWalksAnItemByKey) {
    const auto item = ParseJson<StaticITEM>(R"({"sorting_type": "Fixed", "opts": {"required_item_id": 5}})");
    // Values compare without regard to case, and an unknown step in a path does not stop the
    // match. A missing member equals NULL but not 0.
    const struct {
        StaticMULTI_ITEM_USE_BLACK_LIST Condition;
        bool Matches;
    } cases[] = {
        {{"sorting_type", "fIXED"}, true},
        {{"sorting_type", "random"}, false},
        {{"opts.required_item_id", "5"}, true},
        {{"opts.unknown.required_item_id", "5"}, true},
        {{"opts.randombox_rate", "NULL"}, true},
        {{"opts", "NULL"}, false},
        {{"opts", "NOT_NULL"}, true},
        {{"reward.id", "NULL"}, true},
        {{"reward.id", "0"}, false},
        {{"name", "NOT_NULL"}, false},
    };
    for (const auto& [condition, matches] : cases)
        EXPECT_EQ(condition.Matches(item), matches) << condition.Path << " " << condition.Value;
}

TEST(StaticRows, FanSatisfactionFillsTheGaugeBandByBand) {
    const auto levels = ParseJson<StaticFAN_SATISFACTION_LV>(R"({"max_satisfaction": {"value": 300},
        "arr": [{"min": 0, "max": 100}, {"min": 100, "max": 200}, {"min": 200, "max": 300}]})");
    // A band includes its upper bound, so 100 is still level 0, and values past the last band stay
    // at the last level.
    EXPECT_EQ(levels.LevelOf(100), 0);
    EXPECT_EQ(levels.LevelOf(101), 1);
    EXPECT_EQ(levels.LevelOf(999), 2);
    // 150 fills the first band and half of the second: 1.5 of 2 gives 0.75, and the gauge is
    // already full within the third.
    EXPECT_FLOAT_EQ(levels.GaugeOf(150), 0.75f);
    EXPECT_FLOAT_EQ(levels.GaugeOf(250), 1);

    const auto uncapped = ParseJson<StaticFAN_SATISFACTION_LV>(R"({"arr": [{"min": 0, "max": 100}, {"min": 100,
        "max": 200}, {"min": 200, "max": 300}]})");
    EXPECT_FLOAT_EQ(uncapped.GaugeOf(150), 0.75f);
    EXPECT_FLOAT_EQ(uncapped.GaugeOf(999), 1);
    const auto oneBand = ParseJson<StaticFAN_SATISFACTION_LV>(R"({"arr": [{"min": 0, "max": 100}]})");
    EXPECT_FLOAT_EQ(oneBand.GaugeOf(25), 0.25f);
    // Bands of no width must not lead to a division by zero; they count as filled.
    const auto flatBand = ParseJson<StaticFAN_SATISFACTION_LV>(R"({"arr": [{"min": 0, "max": 0}, {"min": 0,
        "max": 0}]})");
    EXPECT_FLOAT_EQ(flatBand.GaugeOf(5), 1);
    EXPECT_EQ(StaticFAN_SATISFACTION_LV().LevelOf(50), 0);
    EXPECT_FLOAT_EQ(StaticFAN_SATISFACTION_LV().GaugeOf(50), 0);
}

TEST(StaticRows, TheStartScreenSkinFollowsItsSchedule) {
    // The hours wrap past midnight, from 22:00 up to but not including 2:00. June 1, 2025 is a
    // Sunday, the list's first day, so Tuesday the 3rd has no entry. The 15th is a Sunday again,
    // and only end_at rules it out.
    const auto theme = ParseJson<StaticTHEME>(R"({"STARTSCREEN": {"default": "day", "skin": "night", "skin_use": true,
        "end_at": "2025-06-10T00:00:00Z", "week": [1, 1], "start_hour": 22, "end_hour": 2}})");
    const auto screenInJune = [&](int day, int hour) { return theme.StartScreenAt(DateTime::Utc(2025, 6, day, hour)); };
    EXPECT_EQ(screenInJune(1, 23), "night");
    EXPECT_EQ(screenInJune(2, 1), "night");
    EXPECT_EQ(screenInJune(2, 2), "day");
    EXPECT_EQ(screenInJune(3, 23), "day") << "a weekday beyond the list";
    EXPECT_EQ(screenInJune(15, 23), "day") << "after the end";
    EXPECT_EQ(StaticTHEME().StartScreenAt({}), "none");
}

} // namespace
} // namespace VEXO::Server
