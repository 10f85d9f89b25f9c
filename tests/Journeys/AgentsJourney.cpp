#include "Game/Store/AgentSystem/AgentSystemActions.h"
#include "sandbox/Endpoints/Agents.h"
#include "tests/Support/Journey.h"

namespace VEXO::Tests {
namespace {

using namespace Game;

constexpr auto StrikerRow = "AgentQuest: A striker over 85";
constexpr auto DefendersRow = "AgentQuest: Two young defenders";
constexpr auto BronzeRow = "AgentQuest: Trade bronze cards for coaching";

class AgentsJourney : public Journey {
protected:
    void OpenAgents() {
        Tap("managementTab");
        Tap("agentButton");
        WaitForScreen("AgentSystemQuestListScreen");
    }

    void CoolDown(const Sandbox::TestUser& user, const std::string& id, TimeSpan span) {
        LocalServer.Run([&](Sandbox::Backend& host) {
            Sandbox::Agents::StartCooldown(host.Accounts().At(user.Id), id, host.Now() + span);
        });
    }
};

TEST_F(AgentsJourney, TheFirstVisitShowsEachCategoryAndAPinnedRequestComesFirst) {
    EnterHub();
    OpenAgents();
    WaitForText("A striker over 85");
    EXPECT_EQ(TextOf("activeCountText"), "3 of 3 requests open");
    EXPECT_TRUE(ShowsText("Scouting desk"));
    EXPECT_TRUE(ShowsText("Special agents"));
    EXPECT_EQ(TextOf(std::string(StrikerRow) + "/individualLimitText"), "3 / 3");
    EXPECT_EQ(TextOf(std::string(StrikerRow) + "/userTargetText"), "Everyone");
    EXPECT_TRUE(IsShown(std::string(StrikerRow) + "/rewardCard/playerCard"));
    EXPECT_TRUE(IsShown(std::string(DefendersRow) + "/rewardCard/rewardItemImage"));
    EXPECT_TRUE(IsShown(std::string(DefendersRow) + "/stepTransform"));
    EXPECT_FALSE(IsShown(std::string(StrikerRow) + "/stepTransform"));
    Screenshot("AgentSystemQuestListScreen-rows");

    // The information screen pins the request it shows, and saves the pin as it closes.
    Tap(BronzeRow);
    Stores().Dispatch(AgentQuestPinStateChangedAction{Sandbox::Agents::BronzeRequest, true});
    PressBack();
    Stores().Dispatch(AgentQuestInfoScreenClosedAction{});
    WaitForScreen("AgentSystemQuestListScreen");
    ASSERT_TRUE(RunUntil([&] { return IsShown(std::string(BronzeRow) + "/pinTransform"); }));
    Screenshot("AgentSystemQuestListScreen-pinned");
    EXPECT_TRUE(TextOf("agentQuestScroll").starts_with("Trade bronze cards for coaching"));

    TapText("Special agents");
    WaitForText("A gamble on a keeper");
    EXPECT_EQ(TextOf("activeCountText"), "1 of 1 requests open");
    Screenshot("AgentSystemQuestListScreen-special");
}

TEST_F(AgentsJourney, TwoCooldownsThatEndTogetherFreeBothRequestsOnTheScreen) {
    const auto user = EnterHub();
    CoolDown(user, Sandbox::Agents::StrikerRequest, 30_s);
    CoolDown(user, Sandbox::Agents::DefendersRequest, 30_s);
    OpenAgents();
    WaitForText("A striker over 85");
    EXPECT_EQ(TextOf("activeCountText"), "1 of 3 requests open");
    EXPECT_TRUE(IsShown(std::string(StrikerRow) + "/rewardCard/timerParentTransform"));
    EXPECT_TRUE(TextOf(std::string(DefendersRow) + "/rewardCard/timerText").starts_with("00:00:"));
    Screenshot("AgentSystemQuestListScreen-cooldown");

    Advance(31_s);
    EXPECT_FALSE(IsShown(std::string(StrikerRow) + "/rewardCard/timerParentTransform"));
    EXPECT_FALSE(IsShown(std::string(DefendersRow) + "/rewardCard/timerParentTransform"));
    EXPECT_EQ(TextOf("activeCountText"), "3 of 3 requests open");
    EXPECT_EQ(LocalServer.Requests("GET /agent").size(), 1U);
}

} // namespace
} // namespace VEXO::Tests
