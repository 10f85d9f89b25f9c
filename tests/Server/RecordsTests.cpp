/*
 * Decodes short JSON texts into the server's record types with ParseJson and checks the members,
 * then encodes records with ToJson and compares the text exactly. The inputs sit at the edges of
 * decoding: near-identical keys, very long numbers, nulls and absent keys. Each test builds its
 * own input and shares no state with the others, so they may run in any order.
 */
#include "Server/AgentRecords.h"
#include "Server/CraftRecords.h"
#include "Server/ItemRecords.h"
#include "Server/LoginRecords.h"
#include "Server/MatchRecords.h"
#include "Server/NewsRecords.h"
#include "Server/PlayerRecords.h"
#include "Server/RankedRecords.h"
#include "Server/ResourceEnums.h"
#include "Server/TeamRecords.h"
#include "Server/TransferPriceRecords.h"
#include "Server/UserProfileRecords.h"
#include "Server/WebMallRecords.h"

#include <gtest/gtest.h>

namespace VEXO::Server {
namespace {

TEST(Records, KeysThatAreMisspeltOrDifferOnlyByCaseReachTheirMembers) {
    // Mpoint is a number and mpoint a map, so keys must be matched with their case; folding it
    // would send both to one member.
    const auto detail = ParseJson<PlayerCraftResult_Detail>(R"({"Rpoint":1.5,"Mpoint":2.5,"mpoint":{"a":3}})");
    EXPECT_EQ(detail.Rpoint, 1.5);
    EXPECT_EQ(detail.Mpoint, 2.5);
    EXPECT_EQ(detail.MpointList.at("a"), 3);

    const auto team = ParseJson<Team>(R"({"squad_idx":{"52":2},"squadidx":1})");
    EXPECT_EQ(team.SquadIdx.at("52"), 2);
    EXPECT_EQ(team.Squadidx, 1);

    const auto league = ParseJson<GroupRankedManagerLeague>(R"({"season_records":{"wons":4,"losts":5}})");
    EXPECT_EQ(league.SeasonRecords->Wons, 4);
    EXPECT_EQ(league.SeasonRecords->Losts, 5);

    EXPECT_EQ(ParseJson<UserProfile_GroupTeam>(R"({"Crestcode":7})").Crestcode, 7);
    EXPECT_FALSE(ParseJson<UserProfile_GroupTeam>(R"({"crestcode":7})").Crestcode);
    EXPECT_TRUE(ParseJson<NewsCenterInfoRequest>(R"({"url":true})").Wait);
}

TEST(Records, UnusualValuesSurviveDecoding) {
    // The dot is part of one flat key, and 24 digits exceed both a 64-bit integer and a double's
    // precision, so the value must reach BigInteger through neither.
    EXPECT_EQ(ParseJson<ItemUseResult_BpPack>(R"({"currency.money":123456789012345678901234})").Currency_Money,
              BigInteger::Parse("123456789012345678901234"));
    EXPECT_EQ(ParseJson<TradeFavoritePlayers>(R"({"spids":{"100000001":[1,3]}})").Spids.at(100000001).at(1), 3);
    // The part before the dot counts days: 24 + 5 hours make 29, and 30 minutes remain.
    EXPECT_EQ(ParseJson<WebmallEventGachaBluemarble_RollLimit>(R"({"reset_time":"1.05:30:00"})").ResetTime,
              29_h + 30_min);
    EXPECT_EQ(ParseJson<LoginCheckResponse>(R"({"status":"Blocked"})").Status, SecondPassStatus::Blocked);

    // A null inside login empties BannedAt alone; Login itself must still exist, as it is
    // dereferenced below.
    const auto ban = ParseJson<RawBan>(R"({"match":{"reason":"afk","level":2},"login":{"banned_at":null}})");
    EXPECT_EQ(ban.Match->Reason, "afk");
    EXPECT_EQ(ban.Match->Level, 2);
    EXPECT_FALSE(ban.Login->BannedAt);

    const auto step = ParseJson<AgentSubRequest>(R"({"coach_condition":[[{"attribute":"grade","min":3}],[]]})");
    EXPECT_EQ(step.CoachCondition.value().at(0).at(0)->Min, 3);
    EXPECT_FALSE(step.PlayerCondition);
}

TEST(Records, ASideWithoutAccountsIsNobodys) {
    // The home side has no account list at all, which must answer false rather than fail. On the
    // away side only the first account counts, so the second one listed does not.
    const auto match = ParseJson<Match>(R"({"home":{},"away":{"accounts":[{"id":"me"},{"id":"friend"}]}})");
    EXPECT_FALSE(match.Home->IsPlayedBy("me"));
    EXPECT_TRUE(match.Away->IsPlayedBy("me"));
    EXPECT_FALSE(match.Away->IsPlayedBy("friend"));
}

TEST(Records, WhatIsSentBackGainsAndLosesNothing) {
    // The comparison is by text, so key order, the false flag, both extreme dates and the optional
    // milliseconds must all come back as written.
    constexpr auto ItemText = R"({"_id":"i1","accountid":"a1","itemcode":100100001,"count":2,)"
                              R"("created_at":"0001-01-01T00:00:00Z","is_new":false,)"
                              R"("delete_at":"9999-12-31T23:59:59.999Z","opts":{"spid":5}})";
    EXPECT_EQ(ToJson(ParseJson<Item>(ItemText)).Dump(), ItemText);

    constexpr auto TacticText = R"({"positions":[{"pos":28,"starting":[],"instructions":{"AR":2}}],"ovrs":[1,"x"]})";
    EXPECT_EQ(ToJson(ParseJson<Tactic>(TacticText)).Dump(), TacticText);
}

TEST(Records, TheIndexRequestsNameTheirValuesAndLeaveOutWhatIsAbsent) {
    EXPECT_EQ(UpdateRegularPresetIndexRequest{3}.ToString(), "UpdateRegularPresetIndexRequest{tactic_idx=3}");
    EXPECT_EQ(UpdateRegularPresetIndexRequest{}.ToString(), "UpdateRegularPresetIndexRequest{tactic_idx=}");
    // Index 0 is a value and is printed, unlike an absent one. The extra parentheses keep the
    // commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ((UpdateTacticAndPresetRequest{.TacticIndex = 9, .SquadIndex = 0}.ToString()),
              "UpdateTacticAndPresetRequest{tacticidx=9, squadidx=0}");
    EXPECT_EQ(UpdateTacticAndPresetRequest{}.ToString(), "UpdateTacticAndPresetRequest{tacticidx=, squadidx=}");
    EXPECT_EQ(ToJson(UpdateTacticAndPresetRequest{}).Dump(), "{}");
    EXPECT_EQ(ToJson(UpdatePlayerLockStatusRequest{.PlayerId = "p1"}).Dump(), R"({"pid":"p1"})");
    EXPECT_EQ(ToJson(UpdatePlayerLockStatusRequest{"p1", "1234"}).Dump(), R"({"pid":"p1","password":"1234"})");
    EXPECT_EQ(ToJson(CompletePlayerIntensiveTrainingRequest{.PlayerId = "p1"}).Dump(), R"({"playerid":"p1"})");
}

/// Only the names travel, but the server numbers them too: the user's own resources, the static tables, then the
/// notifications.
TEST(Records, ResourceNamesKeepTheServersNumbers) {
    using enum ResourceEnums;
    // Neighbours such as 95 and 96, or 156 and 157, pin the borders between the groups: a member
    // inserted earlier in the enum shifts every later implicit number and fails here.
    const std::pair<ResourceEnums, int> members[] = {
        {GroupRankedLeague, 0},          {VELLCashExpiryHistory, 14},   {Enqueue, 95},
        {StaticACCOUNTEXPFORCLIENT, 96}, {StaticLIVE_PERFORMANCE, 150}, {StaticAGENT_EFFECT_PRESET, 156},
        {SystemNotifications, 157},
    };
    for (const auto& [member, number] : members)
        EXPECT_EQ(static_cast<int>(member), number) << EnumName(member);
    EXPECT_EQ(ParseEnum<ResourceEnums>("VELLCashExpiryHistory"), VELLCashExpiryHistory);
}

} // namespace
} // namespace VEXO::Server
