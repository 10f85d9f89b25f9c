#include "Game/UI/AgentSystem/AgentMaterialCards.h"
#include "sandbox/World/World.h"
#include "tests/Support/Journey.h"

namespace VEXO::Tests {
namespace {

using namespace Game::UI;

class MaterialCardTest : public Journey {
protected:
    void SetUp() override {
        // The class icons come with the content that signing in loads.
        SignIn();
        _card = ShowSource("import Vexo\nColumn { MaterialCard { id: card } }").Find("card");
        Card().ResetView();
    }

    MaterialCard& Card() const { return *_card.GetComponent<MaterialCard>(); }
    int IconsShown() const {
        int shown = 0;
        for (int index = 0; index < 6; ++index)
            shown += _card.Find("classIcon" + std::to_string(index)).IsActiveSelf() ? 1 : 0;
        return shown;
    }

    Node _card;
};

/// A class condition shows the seasons' icons, as many as the card holds; a card season's id stands beside its icon.
TEST_F(MaterialCardTest, AClassConditionShowsTheSeasonsByTheirIcons) {
    const auto& classes = Sandbox::World::Classes();
    ASSERT_GE(classes.size(), 2U);
    Card().AddClassesCondition({classes.at(0).ClassId, classes.at(1).ClassId});
    EXPECT_EQ(IconsShown(), 2);
    EXPECT_TRUE(Image(_card.Find("classIcon1")).GetSprite());
    _card.SetSortingOrder(1000);
    Step(2);
    Screenshot("MaterialCard-classes");

    Card().AddClassesCondition(std::vector<std::int64_t>(5, classes.at(0).ClassId));
    EXPECT_EQ(IconsShown(), 6);
    EXPECT_EQ(TakeLogs("No more class icons available"), 1);

    Card().ResetView();
    EXPECT_EQ(IconsShown(), 0);
    Card().AddConditionRow("Player", "Karovic", classes.at(1).ClassId);
    Card().AddConditionRow("OVR", "80 or more");
    EXPECT_TRUE(_card.Find("valueIcon0").IsActiveSelf());
    EXPECT_FALSE(_card.Find("valueIcon1").IsActiveSelf());
    EXPECT_EQ(_card.Find("value0").Get("text").ToText(), "Karovic");
}

} // namespace
} // namespace VEXO::Tests
