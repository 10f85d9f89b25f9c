#include "Game/UI/AgentSystem/AgentCurrenciesBar.h"
#include "tests/Support/Journey.h"

namespace VEXO::Tests {
namespace {

using namespace Game::UI;

class AgentCurrenciesBarTest : public Journey {
protected:
    void SetUp() override {
        Launch();
        _bar = ShowSource("Column { width: 800; AgentCurrenciesBar { id: bar; width: 800 } }").Find("bar");
    }

    void Show(std::vector<std::string> names) {
        std::vector<Game::AgentCoinInfo> coins;
        std::int64_t count = 1000;
        for (auto& name : names)
            coins.push_back({std::nullopt, std::move(name), count++});
        _bar.GetComponent<AgentCurrenciesBar>()->SetCoinInfos(std::move(coins));
        Step();
    }

    RectTransform Line() const { return _bar.Find("currenciesLineContainer").Rect(); }

    /// The rows in use, top first; rows put back in the pool wait hidden.
    std::vector<Node> Rows() const {
        std::vector<Node> rows = Line().Children();
        std::erase_if(rows, [](const Node& row) { return !row.IsActiveSelf(); });
        return rows;
    }

    /// The row on top of the line, which the bar shows once a roll has ended.
    std::string Shown() const {
        const auto rows = Rows();
        return rows.empty() ? "" : rows.front().Find("nameText").Get("text").ToText();
    }

    Node _bar;
};

TEST_F(AgentCurrenciesBarTest, TheNextCurrencyRollsInFromAboveAndTheTurnCycles) {
    Show({"Scout coin", "Agent ticket", "Coaching card"});
    EXPECT_EQ(Shown(), "Scout coin");
    EXPECT_EQ(_bar.Find("countText").Get("text").ToText(), "1,000");

    // Each roll waits its delay after the one before has ended.
    Advance(2900_ms);
    EXPECT_EQ(Line().AnchoredPosition().Y, 0);
    std::vector<std::string> seen;
    for (int roll = 0; roll < 3; ++roll) {
        ASSERT_TRUE(RunUntil([&] { return Line().AnchoredPosition().Y > 0; }, 3500_ms)) << roll;
        Advance(200_ms);
        // Half-way the line stands between the row that leaves and the one that comes.
        const float offset = Line().AnchoredPosition().Y;
        EXPECT_GT(offset, 0) << roll;
        EXPECT_LT(offset, Rows().front().Rect().Height()) << roll;
        if (roll == 0)
            Screenshot("AgentCurrenciesBar-rolling");
        Advance(300_ms);
        EXPECT_EQ(Line().AnchoredPosition().Y, 0) << roll;
        seen.push_back(Shown());
        Advance(2500_ms);
        EXPECT_EQ(Line().AnchoredPosition().Y, 0) << roll;
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Agent ticket", "Coaching card", "Scout coin"}));
}

TEST_F(AgentCurrenciesBarTest, NewCurrenciesStartTheTurnAgainAndOneOrNoneNeverRolls) {
    Show({"Scout coin", "Agent ticket"});
    Advance(4_s);
    EXPECT_EQ(Shown(), "Agent ticket");

    // A new list replaces the rows and starts from its first.
    Show({"Coaching card", "Scout coin", "Agent ticket"});
    EXPECT_EQ(Rows().size(), 3U);
    EXPECT_EQ(Shown(), "Coaching card");

    Show({"Scout coin"});
    Advance(10_s);
    EXPECT_EQ(Shown(), "Scout coin");
    EXPECT_EQ(Line().AnchoredPosition().Y, 0);

    Show({});
    EXPECT_FALSE(_bar.IsActiveSelf());
}

} // namespace
} // namespace VEXO::Tests
