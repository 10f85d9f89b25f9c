#include "Game/UI/AgentSystem/AgentConditionWidgets.h"
#include "tests/Support/Journey.h"

namespace VEXO::Tests {
namespace {

using namespace Game::UI;

class AgentConditionWidgetsTest : public Journey {
protected:
    void SetUp() override {
        Launch();
        _strip = ShowSource("Column { width: 800; AgentSystemConditions { id: strip } }").Find("strip");
    }

    AgentSystemConditions& Strip() const { return *_strip.GetComponent<AgentSystemConditions>(); }
    std::string Count(const char* text) const { return _strip.Find(text).Get("text").ToText(); }
    bool Shows(const char* container) const { return _strip.Find(container).IsActiveSelf(); }

    Node _strip;
};

/// Each kind's counter is written against the required number of the last set-up that showed it; one that a set-up
/// hides keeps its old number and stays hidden through the updates.
TEST_F(AgentConditionWidgetsTest, EachCounterKeepsTheRequiredNumberOfTheSetUpThatShowedIt) {
    Strip().SetUpCountContainers({0, 3}, {1, 2}, {0, 5}, {0, 1});
    Strip().SetUpCountContainers({1, 4}, {0, 0}, {2, 5}, {0, 1});
    EXPECT_FALSE(Shows("coachContainer"));
    EXPECT_TRUE(Shows("itemsContainer") && Shows("playersContainer") && Shows("headhunterContainer"));

    Strip().UpdateItemCounter(3);
    Strip().UpdatePlayerCounter(5);
    Strip().UpdateHeadhunterCounter(1);
    Strip().SetCoachData(2);
    EXPECT_EQ(Count("itemsCount"), "3/4");
    EXPECT_EQ(Count("playersCount"), "5/5");
    EXPECT_EQ(Count("headHunterCount"), "1/1");
    EXPECT_EQ(Count("coachCount"), "2/2");
    EXPECT_FALSE(Shows("coachContainer"));
}

} // namespace
} // namespace VEXO::Tests
