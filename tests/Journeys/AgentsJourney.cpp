#include "Game/AgentSystem/AgentSystemModels.h"
#include "Game/Store/AgentSystem/AgentSystemActions.h"
#include "Game/Store/AgentSystem/AgentSystemState.h"
#include "sandbox/Endpoints/Agents.h"
#include "tests/Support/Journey.h"

#include <algorithm>

namespace VEXO::Tests {
namespace {

using namespace Game;

constexpr auto StrikerRow = "AgentQuest: A striker over 85";
constexpr auto DefendersRow = "AgentQuest: Two defenders";
constexpr auto BronzeRow = "AgentQuest: Trade bronze cards for coaching";

class AgentsJourney : public Journey {
protected:
    // The ticks of the reward filters outlive a sign-out.
    ~AgentsJourney() override { FilterDataMapper::Reset(); }

    void OpenAgents() {
        Tap("managementTab");
        Tap("agentButton");
        WaitForScreen("AgentSystemQuestListScreen");
    }

    /// Rows lie one under another in the order of the list.
    bool IsAbove(const std::string& upper, const std::string& lower) {
        return Find(upper).Rect().LocalPosition().Y > Find(lower).Rect().LocalPosition().Y;
    }

    void CoolDown(const Sandbox::TestUser& user, const std::string& id, TimeSpan span) {
        LocalServer.Run([&](Sandbox::Backend& host) {
            Sandbox::Agents::StartCooldown(host.Accounts().At(user.Id), id, host.Now() + span);
        });
    }
};

/// The first list of a kind of category brings its rows in one after another, even while the rows are set up again
/// as the screen opens; a later list of that kind stands at once.
TEST_F(AgentsJourney, TheFirstListOfAKindBringsItsRowsInOneByOneAndTheNextOfThatKindAtOnce) {
    EnterHub();
    Tap("managementTab");
    Tap("agentButton");
    ASSERT_TRUE(RunUntil([this] { return IsShown(StrikerRow); }));
    EXPECT_FALSE(IsShown(BronzeRow)) << "the third row comes after the first";
    ASSERT_TRUE(RunUntil([this] { return IsShown(BronzeRow); }));
    EXPECT_LT(Find(BronzeRow).Get("opacity").ToNumber(), Find(StrikerRow).Get("opacity").ToNumber());
    Advance(1_s);

    TapText("Limited offers");
    ASSERT_TRUE(RunUntil([this] { return ShowsText("While stocks last"); }));
    EXPECT_TRUE(ShowsText("A scout for VIP members"));
    EXPECT_EQ(Find("AgentQuest: While stocks last").Get("opacity").ToNumber(), 1);
}

TEST_F(AgentsJourney, TheFirstVisitShowsEachCategoryAndAPinnedRequestComesFirst) {
    EnterHub();
    OpenAgents();
    WaitForText("A striker over 85");
    EXPECT_EQ(TextOf("activeCountText"), "3 of 3 requests open");
    EXPECT_TRUE(IsShown("informationLinkButton"));
    // The link stands at the title's end, with no band of its own under the header.
    EXPECT_NEAR(Find("informationLinkButton").Rect().WorldBounds().Center().Y,
                Find("title").Rect().WorldBounds().Center().Y, 4);
    EXPECT_TRUE(ShowsText("Scouting desk"));
    EXPECT_TRUE(ShowsText("Special agents"));
    // The four tabs share the bar with no label cut at its edge.
    const Bounds bar = Find("dynamicTabs").Rect().WorldBounds();
    const std::vector<Node> tabs = Find("dynamicTabs/spawnParent").Children();
    EXPECT_EQ(tabs.size(), 4U);
    for (const Node& tab : tabs) {
        const Bounds face = tab.Rect().WorldBounds();
        EXPECT_TRUE(bar.Contains(face.Min) && bar.Contains(face.Max)) << tab.Get("text").ToText();
    }
    EXPECT_EQ(TextOf(std::string(StrikerRow) + "/individualLimitText"), "3 / 3");
    EXPECT_EQ(TextOf(std::string(StrikerRow) + "/userTargetText"), "Everyone");
    EXPECT_TRUE(IsShown(std::string(StrikerRow) + "/rewardCard/playerCard"));
    {
        // The reward's frame stands inside the row's padding, and the card inside its frame, the point included.
        const std::string row(StrikerRow);
        constexpr float Padding = 24;
        const Bounds rowBounds = Find(row).Rect().WorldBounds();
        const Bounds frame = Find(row + "/rewardCard").Rect().WorldBounds();
        EXPECT_GE(frame.Min.Y, rowBounds.Min.Y + Padding - 1);
        EXPECT_LE(frame.Max.Y, rowBounds.Max.Y - Padding + 1);
        const Bounds card = Find(row + "/rewardCard/playerCard/cardBackground").Rect().WorldBounds();
        EXPECT_GT(card.Min.Y, frame.Min.Y);
        EXPECT_LT(card.Max.Y, frame.Max.Y);
        EXPECT_GT(card.Min.X, frame.Min.X);
        EXPECT_LT(card.Max.X, frame.Max.X);
    }
    EXPECT_TRUE(IsShown(std::string(DefendersRow) + "/rewardCard/rewardItemImage"));
    EXPECT_TRUE(IsShown(std::string(DefendersRow) + "/stepTransform"));
    EXPECT_FALSE(IsShown(std::string(StrikerRow) + "/stepTransform"));
    Screenshot("AgentSystemQuestListScreen-rows");

    // The agents' currencies take turns on the bar, and the button lists them all.
    ASSERT_TRUE(RunUntil([&] { return IsShown("currenciesBar/countText"); }));
    const auto topRow = [&] {
        const auto rows = Find("currenciesLineContainer").Children();
        return std::ranges::find_if(rows, &Node::IsActiveSelf)->Find("nameText");
    };
    const auto first = topRow().Get("text").ToText();
    Advance(3500_ms);
    EXPECT_NE(topRow().Get("text").ToText(), first);
    Tap("coinToolTipButton");
    EXPECT_TRUE(TextOf("items").find(first) != std::string::npos);
    Advance(1_s);
    Screenshot("AgentSystemQuestListScreen-currencies");

    // The information screen pins the request it shows, and saves the pin as it closes.
    Tap(BronzeRow);
    WaitForScreen("AgentSystemQuestInfoScreen");
    WaitForText("Trade bronze cards for coaching");
    EXPECT_EQ(TextOf("agentInfoPanel/userTargetText"), "Everyone");
    EXPECT_EQ(TextOf("agentInfoPanel/serverLimitText"), "-");
    EXPECT_EQ(TextOf("questRewardTitle"), "Reward");
    EXPECT_TRUE(IsShown("materialCards/card0/itemOnly"));
    // The empty slot pictures its item and counts it once, on the identifier.
    EXPECT_TRUE(IsShown("materialCards/card0/itemOnlyImage"));
    EXPECT_FALSE(IsShown("materialCards/card0/itemOnlyAmount"));
    EXPECT_EQ(TextOf("materialCards/card0/materialAmountText"), "4");
    EXPECT_TRUE(IsShown("materialCards/card0/playerAndItemBackground"));
    EXPECT_FALSE(IsShown("materialCards/card0/coachBackground"));
    EXPECT_FALSE(IsShown("materialCards/card1"));
    EXPECT_FALSE(IsShown("agentInfoStepBar"));
    // The reward is named under its picture, as the material beside it is.
    EXPECT_TRUE(ShowsText("Coaching Point Card"));
    // The chances link says what it opens, as it does on the list and on a special request.
    EXPECT_EQ(TextOf("informationLinkButton"), "Chances");
    Screenshot("AgentSystemQuestInfoScreen");
    // The slot's ⓘ tells what the item is and how many the request takes.
    Tap("materialCards/card0/itemOnlyTooltipButton");
    WaitForText("Holds 50,000 BP.");
    EXPECT_EQ(TextOf("amount"), "Quantity: 4");
    Advance(500_ms);
    Screenshot("AgentItemHint");
    Tap("questRewardTitle");
    ASSERT_TRUE(RunUntil([&] { return !ShowsText("Holds 50,000 BP."); }));
    Tap("pinToggle");
    PressBack();
    WaitForScreen("AgentSystemQuestListScreen");
    ASSERT_TRUE(RunUntil([&] { return IsShown(std::string(BronzeRow) + "/pinTransform"); }));
    EXPECT_FALSE(Find(std::string(BronzeRow) + "/titleText").Get("truncated").ToBool()) << "the pin leaves it whole";
    Screenshot("AgentSystemQuestListScreen-pinned");
    EXPECT_TRUE(IsAbove(BronzeRow, StrikerRow));

    TapText("Special agents");
    WaitForText("A gamble on a keeper");
    EXPECT_EQ(TextOf("activeCountText"), "1 of 1 requests open");
    Advance(1_s);
    Screenshot("AgentSystemQuestListScreen-special");

    // A special request has its own information screen, whose back leads to the list.
    Tap("AgentQuest: A gamble on a keeper");
    WaitForScreen("AgentSystemTmAcqInfoScreen");
    WaitForText("A gamble on a keeper");
    EXPECT_TRUE(IsShown("agentRewardInfoContainer/rightSlot"));
    EXPECT_FALSE(IsShown("agentRewardInfoContainer/leftSlot"));
    EXPECT_TRUE(ShowsText("Total grade"));
    EXPECT_EQ(TextOf("informationLinkButton"), "Chances");
    Screenshot("AgentSystemTmAcqInfoScreen");
    PressBack();
    WaitForScreen("AgentSystemQuestListScreen");
}

TEST_F(AgentsJourney, TheListIsSortedByNameAndNarrowedToAKindOfReward) {
    EnterHub();
    OpenAgents();
    WaitForText("A striker over 85");
    EXPECT_EQ(TextOf("filterDropdown"), "All rewards");
    EXPECT_EQ(TextOf("sortDropdown"), "Default order");
    EXPECT_TRUE(IsAbove(DefendersRow, BronzeRow));

    Tap("sortDropdown");
    Tap("sort1");
    ASSERT_TRUE(RunUntil([&] { return IsAbove(BronzeRow, DefendersRow); }));
    EXPECT_TRUE(IsAbove(StrikerRow, BronzeRow));
    EXPECT_EQ(TextOf("sortDropdown"), "By name");

    // By use, the least used first, as the server counts them.
    std::vector<std::pair<std::int64_t, std::string>> byUse;
    for (const auto& summary : Stores().GetState<AgentSystemState>().SummariesExpanded.Get()) {
        for (const char* row : {StrikerRow, DefendersRow, BronzeRow}) {
            if (row == "AgentQuest: " + summary->Title())
                byUse.emplace_back(summary->Use().value_or(-1), row);
        }
    }
    std::ranges::sort(byUse);
    ASSERT_EQ(byUse.size(), 3U);
    Tap("sortDropdown");
    Tap("sort2");
    ASSERT_TRUE(RunUntil([&] { return IsAbove(byUse[0].second, byUse[1].second); }));
    EXPECT_TRUE(IsAbove(byUse[1].second, byUse[2].second));
    Screenshot("AgentSystemQuestListScreen-byUse");
    Tap("sortDropdown");
    Tap("sort1");
    ASSERT_TRUE(RunUntil([&] { return IsAbove(BronzeRow, DefendersRow); }));

    Tap("filterDropdown");
    Tap("filter1");
    Tap("filter0");
    Tap("filter1");
    Screenshot("AgentSystemQuestListScreen-filter");
    // The row that applies the ticks stands apart from them, on a face of its own that its words read on.
    EXPECT_GT(Find("filterConfirm").Get("color").ToColor().A, 0.99F);
    EXPECT_EQ(Find("filter0").Get("color").ToColor().A, 0);
    EXPECT_GE(ContrastOnItsFace(Find("filterConfirm/label")), 4.5);
    Tap("filterConfirm");
    ASSERT_TRUE(RunUntil([&] { return !ShowsText("Trade bronze cards for coaching"); }));
    EXPECT_EQ(TextOf("filterDropdown"), "Player packs (1)");
    EXPECT_EQ(TextOf("activeCountText"), "2 of 2 requests open");

    // Ticks that are not confirmed are dropped.
    Tap("filterDropdown");
    Tap("filter1");
    PressBack();
    EXPECT_EQ(TextOf("filterDropdown"), "Player packs (1)");
    // Once the dropdown's arrow has turned back.
    Advance(500_ms);
    Screenshot("AgentSystemQuestListScreen-filtered");

    // Confirming with every box clear filters nothing.
    Tap("filterDropdown");
    Tap("filter0");
    Tap("filterConfirm");
    ASSERT_TRUE(RunUntil([&] { return ShowsText("Trade bronze cards for coaching"); }));
    EXPECT_EQ(TextOf("filterDropdown"), "All rewards");
    Tap("filterDropdown");
    EXPECT_FALSE(Find("filter0").Get("selected").ToBool());
    PressBack();
    Tap("backButton");
    EXPECT_TRUE(RunUntil([] { return Screens().GetTopScreenName() != "AgentSystemQuestListScreen"; }));
}

/// Until a category is known the screen shows neither tab; the requests' tab then waits for its rows.
TEST_F(AgentsJourney, NeitherTabShowsBeforeACategoryComes) {
    EnterHub();
    LocalServer.Stall("GET /agent/category", 1);
    Stores().Dispatch(AgentSystemCategoriesExpandedUpdatedAction{});
    Tap("managementTab");
    Tap("agentButton");
    ASSERT_TRUE(RunWhileStalled(1, 5_s, [] { return Screens().GetTopScreenName() == "AgentSystemQuestListScreen"; }));
    RunWhileStalled(1, 1_s);
    EXPECT_FALSE(IsShown("agentSystemQuestListTab"));
    EXPECT_FALSE(IsShown("playerExchangeInfoTab"));
    Screenshot("AgentSystemQuestListScreen-noCategory");
    LocalServer.Heal();
    ASSERT_TRUE(RunUntil([&] { return ShowsText("A striker over 85"); }));
    EXPECT_TRUE(IsShown("agentSystemQuestListTab"));
}

TEST_F(AgentsJourney, TwoCooldownsThatEndTogetherFreeBothRequestsOnTheScreen) {
    const auto user = EnterHub();
    CoolDown(user, Sandbox::Agents::StrikerRequest, 30_s);
    CoolDown(user, Sandbox::Agents::DefendersRequest, 30_s);
    CoolDown(user, Sandbox::Agents::BronzeRequest, 25_h);
    OpenAgents();
    WaitForText("A striker over 85");
    EXPECT_EQ(TextOf("activeCountText"), "0 of 3 requests open");
    // A day and more counts in hours.
    EXPECT_TRUE(TextOf(std::string(BronzeRow) + "/rewardCard/timerText").starts_with("24:59:"));
    EXPECT_TRUE(IsShown(std::string(StrikerRow) + "/rewardCard/timerParentTransform"));
    EXPECT_TRUE(TextOf(std::string(DefendersRow) + "/rewardCard/timerText").starts_with("00:00:"));
    Screenshot("AgentSystemQuestListScreen-cooldown");

    Advance(31_s);
    EXPECT_FALSE(IsShown(std::string(StrikerRow) + "/rewardCard/timerParentTransform"));
    EXPECT_FALSE(IsShown(std::string(DefendersRow) + "/rewardCard/timerParentTransform"));
    EXPECT_EQ(TextOf("activeCountText"), "2 of 3 requests open");
    EXPECT_EQ(LocalServer.Requests("GET /agent").size(), 1U);
}

TEST_F(AgentsJourney, ARewardCardFollowsANewListOfRewardPlayersOfTheSameLength) {
    EnterHub();
    OpenAgents();
    WaitForText("A striker over 85");
    const std::string card = std::string(StrikerRow) + "/rewardCard/playerCard";
    ASSERT_TRUE(RunUntil([&] { return IsShown(card); }));
    const auto& state = Stores().GetState<AgentSystemState>();
    const auto striker = std::ranges::find_if(state.SummariesExpanded.Get(), [](const auto& summary) {
        return summary->Id() == Sandbox::Agents::StrikerRequest;
    });
    ASSERT_NE(striker, state.SummariesExpanded.Get().end());
    const std::int64_t rewardSpid = (*striker)->DisplayRewardItem()->Spid;
    const PlayerList before = state.RewardPlayers.Get();
    const auto other = std::ranges::find_if(before, [&](const auto& player) { return player->SpId() != rewardSpid; });
    ASSERT_NE(other, before.end());

    // As many cards as before, but none of the striker's reward: the row has no card to show.
    PlayerList without = before;
    std::ranges::replace_if(without, [&](const auto& player) { return player->SpId() == rewardSpid; }, *other);
    Stores().Dispatch(AgentSystemRewardPlayersUpdatedAction{without});
    Step(3);
    EXPECT_FALSE(IsShown(card));
    Stores().Dispatch(AgentSystemRewardPlayersUpdatedAction{before});
    Step(3);
    EXPECT_TRUE(IsShown(card));
}

} // namespace
} // namespace VEXO::Tests
