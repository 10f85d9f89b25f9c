/*
 * Checks the rules for trading cards through a scouter, on two levels. The rule tests hand plain
 * server records to static functions and compare the answers, mostly over tables of cases, and
 * where time matters it goes in as an argument, so the clock plays no part. The state tests
 * register a TradeState store, dispatch actions one after another and read the state back, so what
 * they expect depends on the order of the dispatches.
 */
#include "Core/Store/StoreRegistry.h"
#include "Game/Handlers/Trade/TradeHandler.h"
#include "Game/Store/Trade/TradeFlow.h"
#include "Game/Store/Trade/TradeState.h"
#include "Game/UI/Trade/ScouterDisplays.h"
#include "tests/Support/EngineTest.h"

#include <gtest/gtest.h>

namespace VEXO::Game {
namespace {

// The one instant that the dated cases are offset from. An offset of zero lands exactly on a
// boundary, which is how the cases tell an inclusive limit from an exclusive one.
const DateTime Now = DateTime::Parse("2026-03-10T12:00:00Z");

// The price is text because amounts can exceed 64 bits, and nullopt leaves the card without one.
// The default spid counts as class 101 in the class conditions further down, so changing it would
// change those results.
Ref<PlayerExpanded> Card(std::string id, std::int64_t spid = 101000001, std::int64_t grade = 1,
                         std::optional<std::string> price = "1000") {
    auto card = MakeRef<PlayerExpanded>();
    card->ServerPlayer = RefOf(Server::Player{.Id = std::move(id), .Spid = spid, .Grade = grade});
    card->ServerPlayer->BasePrice = std::move(price);
    return card;
}

// Leaving players out is a case of its own, not a count of zero: a part about single cards then
// asks nothing of the selection.
Ref<Server::ScouterConditionPart> Part(std::string type, std::vector<std::int64_t> value,
                                       std::optional<std::int64_t> players = std::nullopt) {
    return RefOf(
        Server::ScouterConditionPart{.Type = std::move(type), .Value = std::move(value), .PlayerNum = players});
}

// The unit of the value depends on the type: minutes for "cooltime", a number of trades for the
// two counts.
Ref<Server::ScouterLimit> Limit(std::string type, std::int64_t value) {
    return RefOf(Server::ScouterLimit{.Type = std::move(type), .Value = value});
}

// The window includes its start and excludes its end: at Now, a scouter that starts at Now is
// Ready and one that ends at Now is Gone.
TEST(TradeRulesTest, AScouterIsUsableInsideItsWindowOutsideItsCoolTimeAndBelowItsCounts) {
    using enum ScouterHold;
    struct Case {
        const char* Name;
        Server::Scouter Scouter;
        std::int64_t VipLevel;
        ScouterHold Hold;
    };
    // Where several holds apply, the expected value fixes which one is reported: a scouter not yet
    // open says NotOpenYet even to someone who is no member. On a members-only scouter, membership
    // lifts the daily count (1 of 1 used is still Ready) but not the cool time. A cool time of 60
    // ends at exactly 60 minutes, so 59.5 is still Resting.
    const std::vector<Case> cases = {
        {"no limits", {}, 0, Ready},
        {"blocked", {.IsBlocked = true}, 0, Gone},
        {"game rooms only", {.IgrOnly = true}, 0, GameRoomOnly},
        {"ends now", {.EndDate = Now}, 0, Gone},
        {"starts now", {.StartDate = Now}, 0, Ready},
        {"starts later", {.StartDate = Now.AddMinutes(1)}, 0, NotOpenYet},
        {"cool time of 60 used 59.5 minutes ago",
         {.Limits = {Limit("cooltime", 60)}, .UsedAt = Now.AddMinutes(-59.5)},
         0,
         Resting},
        {"cool time of 60 used an hour ago",
         {.Limits = {Limit("cooltime", 60)}, .UsedAt = Now.AddMinutes(-60)},
         0,
         Ready},
        {"daily count reached", {.Limits = {Limit("daily_count", 3)}, .DailyUsedCount = 3}, 0, NoTradesLeft},
        {"total count below", {.Limits = {Limit("total_count", 3)}, .TotalUsedCount = 2}, 0, Ready},
        {"total count reached", {.Limits = {Limit("total_count", 3)}, .TotalUsedCount = 3}, 0, NoTradesLeft},
        {"members only, daily count reached, member",
         {.Limits = {Limit("daily_count", 1)}, .DailyUsedCount = 1, .VipOnly = true},
         1,
         Ready},
        {"members only, not a member", {.VipOnly = true}, 0, MembersOnly},
        {"members only, member resting",
         {.Limits = {Limit("cooltime", 60)}, .UsedAt = Now.AddMinutes(-1), .VipOnly = true},
         1,
         Resting},
        {"members only, not yet open, not a member", {.StartDate = Now.AddDays(1), .VipOnly = true}, 0, NotOpenYet},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(TradeHandler::GetScouterHold(test.Scouter, Now, test.VipLevel), test.Hold) << test.Name;
        // IsUsable has to agree with GetScouterHold in every case, with Ready as the one hold that
        // counts as usable.
        EXPECT_EQ(TradeHandler::IsUsable(RefOf(test.Scouter), Now, test.VipLevel), test.Hold == Ready) << test.Name;
    }
    // IsUsable takes a reference that may be null, and no scouter means not usable, whatever the
    // member level.
    EXPECT_FALSE(TradeHandler::IsUsable(nullptr, Now, 1));

    // 60 - 59.5 leaves half a minute, which is reported as 1, so a scouter that is still resting
    // does not show 0 minutes left.
    const Server::Scouter resting{.Limits = {Limit("cooltime", 60)}, .UsedAt = Now.AddMinutes(-59.5)};
    EXPECT_EQ(TradeHandler::GetRemainingCoolTimeMinutes(resting, Now), 1);
}

// Covers two separate steps: picking the condition set in force at a given time, then judging a
// selection of cards against its parts.
TEST(TradeRulesTest, TheNextConditionTakesOverFromItsStartAndPartsAreMetByCountOrTotal) {
    const auto current = RefOf(Server::ScouterCondition{.ConditionParts = {Part("grade", {2}, 1)}});
    const auto next = RefOf(Server::ScouterCondition{.StartDate = Now});
    Server::Scouter scouter{.Conditions = {{"current", current}, {"next", next}}};
    // The start is inclusive here too: at Now the next set already applies, and one minute earlier
    // the current one does.
    EXPECT_EQ(TradeHandler::GetCurrentConditions(scouter, Now), next);
    EXPECT_EQ(TradeHandler::GetCurrentConditions(scouter, Now.AddMinutes(-1)), current);
    // Without a start date the next set has nothing to wait for and applies at once, even a minute
    // before Now.
    next->StartDate.reset();
    EXPECT_EQ(TradeHandler::GetCurrentConditions(scouter, Now.AddMinutes(-1)), next);
    // The next set has lost its start date by this point and would take over, yet without a
    // "current" entry the answer is null. Callers must be ready for that.
    EXPECT_EQ(TradeHandler::GetCurrentConditions(Server::Scouter{.Conditions = {{"next", next}}}, Now), nullptr);

    // The sums are 600 + 399 = 999 and 600 + 400 = 1000, one on each side of a total of 1000,
    // which itself is enough.
    const PlayerList worth999 = {Card("a", 101000001, 1, "600"), Card("b", 101000002, 3, "399")};
    const PlayerList worth1000 = {Card("a", 101000001, 1, "600"), Card("b", 101000002, 3, "400")};
    EXPECT_FALSE(TradeHandler::IsConditionFulfilled(*Part("total_value", {1000}), worth999));
    EXPECT_TRUE(TradeHandler::IsConditionFulfilled(*Part("total_value", {1000}), worth1000));
    // The first price is the largest unsigned 64-bit number. Adding 1 would wrap to 0 in 64 bits,
    // so the total has to be summed as a BigInteger.
    const PlayerList huge = {Card("a", 1, 1, "18446744073709551615"), Card("b", 1, 1, "1")};
    EXPECT_EQ(TradeHandler::TotalBasePrice(huge), BigInteger::Parse("18446744073709551616"));
    EXPECT_TRUE(TradeHandler::IsConditionFulfilled(*Part("min_player_value", {5000}), PlayerList{}))
        << "without a player number any selection will do";
    EXPECT_TRUE(TradeHandler::IsConditionFulfilled(*Part("min_player_value", {600}, 1), worth999))
        << "a player worth the minimum meets it";
    // The dearest card is worth 600, so a minimum of 601 finds no card while 600 finds one.
    EXPECT_FALSE(TradeHandler::IsConditionFulfilled(*Part("min_player_value", {601}, 1), worth999));
    // Only card b has grade 3, so the part is met when one player is asked for and not when two
    // are.
    EXPECT_TRUE(TradeHandler::IsConditionFulfilled(*Part("grade", {3}, 1), worth999));
    EXPECT_FALSE(TradeHandler::IsConditionFulfilled(*Part("grade", {3}, 2), worth999));
    // Both spids, 101000001 and 101000002, belong to class 101, which makes the two players asked
    // for.
    EXPECT_TRUE(TradeHandler::IsConditionFulfilled(*Part("class", {101}, 2), worth999));

    // The card's 600 would also satisfy the total of 1, but a total belongs to the whole selection
    // and so is no reason to recommend one card.
    const Server::ScouterCondition both{.ConditionParts = {Part("class", {101}, 1), Part("total_value", {1})}};
    const auto reasons =
        TradeHandler::GetRecommendationReasons(*worth999.front(), TradeHandler::BasePriceOf(*worth999.front()), both);
    ASSERT_EQ(reasons.size(), 1u) << "a total is no player's own";
    EXPECT_EQ(reasons.front()->Type, "class");
    // An unknown type throws instead of counting as unmet, and does so although the part names no
    // player number.
    EXPECT_THROW(TradeHandler::IsConditionFulfilled(*Part("height", {1}), worth999), std::out_of_range);
    EXPECT_THROW(TradeEnums::StringToLimitType("Period"), std::out_of_range);
    EXPECT_EQ(TradeEnums::StringToLimitType("maximum_limit"), TradeEnums::LimitType::MaxInputValue);
}

// Both price bounds are inclusive: 1000 and 5000 pass, 999 is too cheap and 5001 too expensive.
TEST(TradeRulesTest, ACardIsOfferedOnlyInsideThePriceBoundsAndUnlessItIsBarred) {
    auto status = RefOf(Server::RecycleStatus{.Enable = true});
    // Entries are keyed by the spid as text. Spid 7 is barred at grades 3 and 5 only, so grade 4
    // passes, while a grade of -1 bars spid 8 at every grade.
    status->BlockedPlayers["7"] = RefOf(Server::RecycleBlockedPlayer{.Spid = 7, .Grades = {3, 5}});
    status->BlockedPlayers["8"] = RefOf(Server::RecycleBlockedPlayer{.Spid = 8, .Grades = {-1}});
    const BigInteger maximum(5000);
    using enum TradeEnums::LimitReason;
    // The member Card hides the helper of the same name only inside this struct; the table below
    // still calls the function.
    struct Case {
        Ref<PlayerExpanded> Card;
        std::optional<TradeEnums::LimitReason> Reason;
    };
    const std::vector<Case> cases = {
        {Card("cheap", 9, 1, "999"), PriceCheap},          {Card("unpriced", 9, 1, std::nullopt), PriceCheap},
        {Card("lowest", 9, 1, "1000"), std::nullopt},      {Card("highest", 9, 1, "5000"), std::nullopt},
        {Card("dear", 9, 1, "5001"), PriceExpensive},      {Card("barred grade", 7, 3, "2000"), BannedPlayer},
        {Card("other grade", 7, 4, "2000"), std::nullopt}, {Card("barred at every grade", 8, 9, "2000"), BannedPlayer},
    };
    // A card without a price gives the same reason as one below the minimum, and a card that may
    // be offered gives no reason at all.
    for (const Case& test : cases)
        EXPECT_EQ(TradeHandler::GetTradeLimitReason(*test.Card, maximum, status, 1000), test.Reason)
            << test.Card->ServerPlayerId();
    // Without a status record there is no list to be barred by, so the answer is false.
    EXPECT_FALSE(TradeHandler::IsBlockedPlayer(7, 3, nullptr));
}

// The material screen's count of offers: one tier for each threshold the cards reach, and a member's extra offer only
// where there is an offer at all.
TEST(TradeRulesTest, TheOffersFollowTheMaterialTiersAndAMemberGetsOneMore) {
    // The thresholds are 3, 5 and 7. Six materials reach the first two and give 2 offers, or 3 for
    // a member; two materials reach none and give 0 even to a member. Beyond 7 the count stays at
    // the top tier, as the case of 10 shows.
    const Server::StaticRECYCLE_CONFIG config{
        .TradeResult3RequirePlayer = 7, .TradeResult2RequirePlayer = 5, .TradeInputPlayerNum = 3};
    const struct {
        std::int64_t Materials;
        int Offers;
        int MemberOffers;
    } cases[] = {{0, 0, 0}, {2, 0, 0}, {3, 1, 2}, {4, 1, 2}, {5, 2, 3}, {6, 2, 3}, {7, 3, 4}, {10, 3, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(TradeHandler::OfferCount(config, c.Materials, false), c.Offers) << c.Materials;
        EXPECT_EQ(TradeHandler::OfferCount(config, c.Materials, true), c.MemberOffers) << c.Materials;
    }
}

// The result follows the order of the chosen ids, not that of the owned cards, and an id with no
// owned card is dropped without leaving a null in its place.
TEST(TradeRulesTest, ChosenCardsThatHaveGoneAreLeftOut) {
    const PlayerList owned = {Card("a"), Card("b"), Card("c")};
    const auto materials = TradeHandler::ExpandMaterials({"c", "sold", "a"}, owned);
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials.at(0)->ServerPlayerId(), "c");
    EXPECT_EQ(materials.at(1)->ServerPlayerId(), "a");
}

// Several codes share one message, and 0 gets the same general text as 30000650, so the text alone
// does not tell which code came back.
TEST(TradeRulesTest, EachRefusedUseHasItsMessage) {
    const std::vector<std::pair<int, const char*>> cases = {
        {30000647, "$M_TRADE_PLAYERLIST_SCOUTER_DATA_ERROR"},
        {30000648, "$M_TRADE_SCOUTER_ERROR_PRICE_CHANGED"},
        {30000650, "$COMMON_ERROR_INFO"},
        {30000652, "$M_TRADE_SCOUTER_ERROR_PRICE_CHANGED"},
        {30000654, "$M_TRADE_PLAYERLIST_SCOUTER_DATA_ERROR"},
        {0, "$COMMON_ERROR_INFO"},
    };
    for (const auto& [code, key] : cases)
        EXPECT_EQ(TradeFlow::GetErrorPopupDesc(code), key) << code;
}

// Within a slot the order of the input matters only for blocked scouters: a blocked one empties
// the slot if it comes before the active one and changes nothing if it comes after.
TEST(TradeRulesTest, EachSlotShowsItsActiveScouterElseTheNextToStartAndABlockedOneEmptiesIt) {
    const auto scouter = [](std::string id, std::int64_t slot, std::optional<DateTime> start = std::nullopt,
                            std::optional<DateTime> end = std::nullopt, bool blocked = false) {
        return RefOf(Server::Scouter{
            .ScouterId = std::move(id), .UseSlotId = slot, .StartDate = start, .EndDate = end, .IsBlocked = blocked});
    };
    struct Case {
        const char* Name;
        std::vector<Ref<Server::Scouter>> Scouters;
        std::vector<std::string> Slots;
    };
    // Slot ids count from 1, so slot 2 is the second entry. The list has at least four entries and
    // grows to the highest slot in use, here six. A scouter that ends at Now has ended and is
    // passed over for the nearest one to come.
    const std::vector<Case> cases = {
        {"none", {}, {"", "", "", ""}},
        {"slots 2 and 6", {scouter("a", 2), scouter("b", 6)}, {"", "a", "", "", "", "b"}},
        {"the active one before a later one",
         {scouter("later", 1, Now.AddDays(1)), scouter("now", 1, Now.AddDays(-1), Now.AddDays(1))},
         {"now", "", "", ""}},
        {"the sooner of two to come",
         {scouter("far", 1, Now.AddDays(3)), scouter("near", 1, Now.AddDays(1)), scouter("ended", 1, {}, Now)},
         {"near", "", "", ""}},
        {"a blocked one hides an active one after it",
         {scouter("blocked", 1, {}, {}, true), scouter("active", 1)},
         {"", "", "", ""}},
        {"an active one before a blocked one stays",
         {scouter("active", 1), scouter("blocked", 1, {}, {}, true)},
         {"active", "", "", ""}},
    };
    for (const Case& test : cases) {
        std::vector<std::string> slots;
        // An empty slot comes back as a null entry, so it has to be checked before its id is read.
        for (const auto& shown : UI::GetScoutersData(test.Scouters, Now))
            slots.push_back(shown ? shown->ScouterId : "");
        EXPECT_EQ(slots, test.Slots) << test.Name;
    }
}

class TradeStateTest : public Tests::EngineTest {
protected:
    // The registry member has its own initializer, so it exists by the time this body runs.
    TradeStateTest() { registry.RegisterStores<TradeState>(); }

    const TradeState& Trade() const { return registry.GetState<TradeState>(); }

    Core::Store::StoreRegistry& registry = Core::ServiceLocator::Emplace<Core::Store::StoreRegistry>();
};

TEST_F(TradeStateTest, TheSelectionKeepsItsOrderAndANewScouterEmptiesIt) {
    const auto scouter = RefOf(Server::Scouter{.ScouterId = "s"});
    registry.Dispatch(TradeScouterSelectedAction{scouter});
    registry.Dispatch(TradeMaterialSingleAddedAction{"a"});
    // Duplicates are kept: [a] becomes [a, b, a]. Removing "a" then takes out only the first one
    // and leaves [b, a], and removing an id that is not there changes nothing.
    registry.Dispatch(TradeMaterialMultipleAddedAction{{"b", "a"}});
    registry.Dispatch(TradeMaterialRemovedAction{"a"});
    registry.Dispatch(TradeMaterialRemovedAction{"absent"});
    EXPECT_EQ(Trade().SelectedMaterials.Get(), (std::vector<std::string>{"b", "a"}));

    // A successful trade uses up the materials but keeps the scouter chosen.
    registry.Dispatch(TradeSuccessfulAction{});
    EXPECT_TRUE(Trade().SelectedMaterials->empty());
    EXPECT_EQ(Trade().SelectedScouter.Get(), scouter);
    registry.Dispatch(TradeMaterialSingleAddedAction{"c"});
    // Choosing a scouter empties the selection even when it is the one already chosen.
    registry.Dispatch(TradeScouterSelectedAction{scouter});
    EXPECT_TRUE(Trade().SelectedMaterials->empty());
}

TEST_F(TradeStateTest, ANewRewardSetDropsTheCrestsAndRatingsOfTheOneBefore) {
    const auto first = RefOf(Server::RecycleRewards{.ResultId = "1", .Rewards = {RefOf(Server::RecycleReward{})}});
    registry.Dispatch(TradeRewardsUpdatedAction{first});
    registry.Dispatch(TradeRewardsAdditionalDataUpdatedAction{{13}, {88}});
    // Leaves a failed claim behind on the first set, so that the reset to None further down has
    // something to clear.
    registry.Dispatch(TradeRewardClaimRequestedAction{"1", 0});
    registry.Dispatch(TradeRewardClaimFailedAction{});
    EXPECT_EQ(Trade().ClaimOutcome.Get(), TradeClaimOutcome::Failed);

    const auto second = RefOf(Server::RecycleRewards{.ResultId = "2", .Rewards = {RefOf(Server::RecycleReward{})}});
    // Crests, ratings and the claim's outcome all belong to one result. Had they survived, the
    // second set would appear with 13, 88 and a failure that are not its own.
    registry.Dispatch(TradeRewardsUpdatedAction{second});
    EXPECT_TRUE(Trade().RewardTeamIds->empty()) << "the screen waits for this set's own";
    EXPECT_TRUE(Trade().RewardOvrs->empty());
    EXPECT_EQ(Trade().ClaimOutcome.Get(), TradeClaimOutcome::None);
}

} // namespace
} // namespace VEXO::Game
