#include "Game/Store/AgentSystem/AgentSystemFlow.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/AgentSystem/AgentSystemState.h"
#include "Game/Store/VipSystem/VipSystemState.h"
#include "sandbox/Endpoints/Agents.h"
#include "tests/Support/ClubTest.h"

namespace VEXO::Game {
namespace {

using enum AgentSummaryState;

class AgentSystemFlowTest : public Tests::ClubTest {
protected:
    AgentSystemFlowTest() {
        registry.RegisterStores<AccountState, VipSystemState, AgentSystemState>();
        registry.RegisterFlows<AgentSystemFlow>();
        SignIn();
    }

    const AgentSystemState& Agents() const { return StateOf<AgentSystemState>(); }

    Ref<AgentSummaryExpanded> Request(const std::string& id) const {
        for (const auto& summary : Agents().SummariesExpanded.Get()) {
            if (summary->Id() == id)
                return summary;
        }
        return nullptr;
    }

    AgentSummaryState StateOfRequest(const std::string& id) const { return Request(id)->State(); }

    void Open() { Do(AgentSystemScreenOpenedAction{}); }

    void CoolDown(const std::string& id, TimeSpan span) {
        server.Run([&](Sandbox::Backend& host) {
            Sandbox::Agents::StartCooldown(host.Accounts().At(user.Id), id, host.Now() + span);
        });
    }

    void Pin(const std::string& id, bool pinned) {
        Do(AgentQuestPinStateChangedAction{id, pinned});
        Do(AgentQuestInfoScreenClosedAction{});
    }
};

TEST_F(AgentSystemFlowTest, OpeningTheListFetchesTheRequestsOfEveryKindAndTheirCategories) {
    Open();
    const auto asked = server.Requests("GET /agent");
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_EQ(asked.front().Target, "/agent?types%5B%5D=0&types%5B%5D=1&types%5B%5D=3");
    EXPECT_EQ(server.Requests("GET /agent/category").size(), 1U);

    ASSERT_EQ(Agents().CategoriesExpanded.Get().size(), 2U);
    EXPECT_EQ(Agents().CategoriesExpanded.Get()[1]->Type(), AgentCategoryType::Special);
    ASSERT_EQ(Agents().SummariesExpanded.Get().size(), 4U);
    EXPECT_FALSE(Agents().AgentItemConditionCodes.empty());
    EXPECT_EQ(Agents().Config->UsageDays, 7);

    // The record that the state lists carries the pin and order that the expansion wrote into it.
    const auto striker = Request(Sandbox::Agents::StrikerRequest);
    EXPECT_EQ(striker->Record().Get(), Agents().Summaries.front().Get());
    EXPECT_EQ(Agents().Summaries.front()->Pin, std::optional(false));
    EXPECT_EQ(striker->IndividualRemainCount(), 3);
    EXPECT_EQ(striker->MaterialType(), AgentSystemMaterialType::Player | AgentSystemMaterialType::Item);
    EXPECT_EQ(Request(Sandbox::Agents::KeeperRequest)->MaterialType(),
              AgentSystemMaterialType::Bound | AgentSystemMaterialType::Item);
    EXPECT_EQ(Request(Sandbox::Agents::BronzeRequest)->IsRepeatable(), true);
}

TEST_F(AgentSystemFlowTest, CooldownsThatEndAtTheSameSecondBothEndThenWithoutAnotherFetch) {
    CoolDown(Sandbox::Agents::StrikerRequest, 10_s);
    CoolDown(Sandbox::Agents::DefendersRequest, 10_s);
    CoolDown(Sandbox::Agents::BronzeRequest, 20_s);
    Open();
    EXPECT_EQ(StateOfRequest(Sandbox::Agents::StrikerRequest), CooldownTime);
    EXPECT_EQ(StateOfRequest(Sandbox::Agents::DefendersRequest), CooldownTime);
    EXPECT_EQ(StateOfRequest(Sandbox::Agents::KeeperRequest), Enabled);

    Advance(9_s);
    EXPECT_EQ(StateOfRequest(Sandbox::Agents::StrikerRequest), CooldownTime);
    Advance(2_s);
    EXPECT_EQ(StateOfRequest(Sandbox::Agents::StrikerRequest), Enabled);
    EXPECT_EQ(StateOfRequest(Sandbox::Agents::DefendersRequest), Enabled);
    EXPECT_EQ(StateOfRequest(Sandbox::Agents::BronzeRequest), CooldownTime);
    Advance(10_s);
    EXPECT_EQ(StateOfRequest(Sandbox::Agents::BronzeRequest), Enabled);
    EXPECT_EQ(server.Requests("GET /agent").size(), 1U);
}

TEST_F(AgentSystemFlowTest, AResetThatHasComeBeforeTheTimerStartsIsEndedAtOnce) {
    CoolDown(Sandbox::Agents::StrikerRequest, 5_s);
    Open();
    ASSERT_EQ(StateOfRequest(Sandbox::Agents::StrikerRequest), CooldownTime);
    // The list comes again after the reset, but the copy it is built from is still the old one.
    Skip(6_s);
    Do(AgentSystemSummariesExpandedUpdatedAction{Agents().SummariesExpanded.Get()});
    EXPECT_EQ(StateOfRequest(Sandbox::Agents::StrikerRequest), Enabled);
}

TEST_F(AgentSystemFlowTest, APinTakesTheNextPlaceAndIsKeptByTheServer) {
    Open();
    Pin(Sandbox::Agents::KeeperRequest, true);
    Pin(Sandbox::Agents::BronzeRequest, true);
    EXPECT_EQ(Request(Sandbox::Agents::KeeperRequest)->Order(), std::optional<std::int64_t>(1));
    EXPECT_EQ(Request(Sandbox::Agents::BronzeRequest)->Order(), std::optional<std::int64_t>(2));
    EXPECT_FALSE(Agents().CachedPinData);

    // A toggle that ends where it began sends nothing.
    Do(AgentQuestPinStateChangedAction{Sandbox::Agents::StrikerRequest, true});
    Pin(Sandbox::Agents::StrikerRequest, false);
    EXPECT_EQ(server.Requests("POST /agent/pin").size(), 2U);

    Pin(Sandbox::Agents::KeeperRequest, false);
    EXPECT_EQ(Request(Sandbox::Agents::KeeperRequest)->Pin(), std::optional(false));
    EXPECT_EQ(Request(Sandbox::Agents::KeeperRequest)->Order(), std::nullopt);

    Open();
    EXPECT_EQ(Request(Sandbox::Agents::BronzeRequest)->Pin(), std::optional(true));
    EXPECT_EQ(Request(Sandbox::Agents::BronzeRequest)->Order(), std::optional<std::int64_t>(2));
    EXPECT_EQ(Request(Sandbox::Agents::KeeperRequest)->Pin(), std::optional(false));

    // A failed save leaves the pin as it was.
    server.Refuse("POST /agent/pin", Sandbox::Refusal::BadRequest("closed"));
    Pin(Sandbox::Agents::StrikerRequest, true);
    EXPECT_EQ(Request(Sandbox::Agents::StrikerRequest)->Pin(), std::optional(false));
    TakeLogs("closed");
}

} // namespace
} // namespace VEXO::Game
