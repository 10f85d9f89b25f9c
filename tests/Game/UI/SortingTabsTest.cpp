/*
 * Tests the tab of sort buttons, the plain list sorter it has to resemble, and the category tab.
 * The fixture builds one page with all three, and Shown condenses the arrows of the four sort
 * buttons into a short string that most checks compare. The tab keeps a current index and an
 * order: a press on the current button flips the order, and a press on another makes that one
 * current and descending. The tests reach that state by taps, by set-up calls and by SelectTab.
 */
#include "Game/UI/CommonComponents/SortingTabs.h"
#include "tests/Support/Journey.h"

namespace VEXO::Tests {
namespace {

using namespace Game::UI;

class SortingTabsTest : public Journey {
protected:
    void SetUp() override {
        Launch();
        Show();
    }

    // Calling this again replaces the page, which gives a test new tabs without the state of
    // earlier presses. b0 and the list sorter share one text key, so their looks can be compared
    // fairly.
    void Show() {
        ShowSource(R"(VStack {
            width: 1080
            SortingTab {
                id: sorting
                SortingTabButton { id: b0; key: "$COMMON_CONFIRM" }
                SortingTabButton { id: b1 }
                SortingTabButton { id: b2; key: "$COMMON_CANCEL" }
                SortingTabButton { id: b3 }
            }
            SortersRow { Sorter { id: sorter; key: "$COMMON_CONFIRM" } }
            CategoryTab {
                id: categories
                Chip { id: c0; text: "Team" }
                Chip { id: c1; text: "Reserve" }
            }
        })");
    }

    // Looks the tab up on each call, because a reference kept across Show would belong to the
    // replaced page.
    SortingTab& Tab() { return *Find("sorting").GetComponent<SortingTab>(); }

    /// The current button and order, as the arrows show them.
    std::string Shown() {
        // "1-" is button 1 descending and "0+" is button 0 ascending. All four buttons add to the
        // string, so a second arrow anywhere would make it longer and fail the comparison.
        std::string shown;
        for (int index = 0; index < 4; ++index) {
            const Node button = Find("b" + std::to_string(index));
            if (button.Get("showsAscending").ToBool())
                shown += std::to_string(index) + "+";
            if (button.Get("showsDescending").ToBool())
                shown += std::to_string(index) + "-";
        }
        return shown;
    }

    // Counts the owner's callbacks. Each test gets its own fixture, so it starts at zero.
    int calls = 0;
};

TEST_F(SortingTabsTest, APressFlipsTheCurrentButtonAndMakesAnotherCurrentDescending) {
    // The last argument is the button to start on. Button 1 was not current before, so it becomes
    // current and descending.
    Tab().SetUpSortingButtons(4, [this] { ++calls; }, 1);
    EXPECT_EQ(Shown(), "1-");
    EXPECT_EQ(calls, 0) << "setting up calls nobody";
    for (const auto& [button, shown] :
         {std::pair{"b0", "0-"}, {"b0", "0+"}, {"b0", "0-"}, {"b2", "2-"}, {"b3", "3-"}}) {
        Tap(button);
        EXPECT_EQ(Shown(), shown) << button;
    }
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(Tab().CurrentlySelectedSortingButtonIndex(), 3);
    EXPECT_EQ(Tab().CurrentSortingOrder(), SortingOrder::Descending);
}

TEST_F(SortingTabsTest, TheStartingOrderFollowsHowTheButtonsWereSetUp) {
    Tab().SetUpSortingButtons(4, {}, 0);
    EXPECT_EQ(Shown(), "0+") << "button 0 is current from the start, so pressing it flips it";

    // One by one, each set-up presses button 0 once more.
    for (const auto& [count, shown] : {std::pair{1, "0+"}, {2, "0-"}, {3, "0+"}}) {
        Show();
        for (int index = 0; index < count; ++index)
            Tab().SetUpSortingButton(index, {});
        EXPECT_EQ(Shown(), shown) << count << " set-ups";
    }

    // An owner that asks for ascending first starts an even number of one-by-one set-ups ascending; an index set by
    // hand is the one that the next press of it flips.
    Show();
    // Starting from ascending, four flips end at ascending again; from the default start they
    // would end at descending.
    Tab().SetCurrentSortingOrder(SortingOrder::Ascending);
    for (int index = 0; index < 4; ++index)
        Tab().SetUpSortingButton(index, {});
    EXPECT_EQ(Shown(), "0+");
    Tab().SetCurrentlySelectedSortingButtonIndex(2);
    Tab().SetCurrentSortingOrder(SortingOrder::Descending);
    // This acts as a press of button 2: since the two setters made it current and descending, it
    // turns ascending.
    Tab().UpdateSortingButtonViews(2);
    EXPECT_EQ(Shown(), "2+");
    // Four buttons allow the indexes 0 to 3.
    EXPECT_THROW(Tab().SetCurrentlySelectedSortingButtonIndex(4), ArgumentError);
}

TEST_F(SortingTabsTest, SelectingATabPressesItAgainOnlyForTheOtherOrder) {
    Tab().SetUpSortingButtons(4, [this] { ++calls; }, 0);
    Tap("b0");
    ASSERT_EQ(Shown(), "0-");
    const struct {
        int Index;
        SortingOrder Order;
        int Calls;
        const char* Shown;
    } cases[] = {
        {2, SortingOrder::Ascending, 2, "2+"},
        {2, SortingOrder::Ascending, 2, "2+"},
        {1, SortingOrder::Descending, 1, "1-"},
    };
    for (const auto& step : cases) {
        // Drops the calls of the tap and of earlier steps, so each step is counted alone.
        calls = 0;
        Tab().SelectTab(step.Index, step.Order);
        EXPECT_EQ(calls, step.Calls) << step.Index;
        EXPECT_EQ(Shown(), step.Shown) << step.Index;
    }
    EXPECT_THROW(Tab().SelectTab(4, SortingOrder::Ascending), ArgumentError);
}

// Every sort button has one look: a sorting tab's button shows its order, or no arrow at all while another sorts, as a
// list's sorter does.
TEST_F(SortingTabsTest, ASortingTabsButtonLooksAsAListsSorterDoes) {
    Tab().SetUpSortingButtons(4, {}, 1);
    const Node sorter = Find("sorter");
    const struct {
        int Direction;
        int Current;
        // Direction 0 is matched by making button 1 current, which leaves b0 without an arrow. For
        // -1 and 1, b0 itself is current, descending and ascending.
        SortingOrder Order;
    } cases[] = {{0, 1, SortingOrder::Descending}, {-1, 0, SortingOrder::Descending}, {1, 0, SortingOrder::Ascending}};
    for (const auto& [direction, current, order] : cases) {
        sorter.Set("direction", direction);
        Tab().SelectTab(current, order);
        Step();
        EXPECT_EQ(Find("b0").Rect().Height(), sorter.Rect().Height()) << direction;
        EXPECT_EQ(IsShown("sorter/arrow"), direction != 0) << direction;
        EXPECT_EQ(IsShown("b0/arrow"), direction != 0) << direction;
        EXPECT_EQ(Find("b0/face").Get("color").ToText(), Find("sorter/face").Get("color").ToText()) << direction;
        // Neither side shows an arrow here, so there is no arrow name or color to compare.
        if (direction == 0)
            continue;
        for (const auto& [part, property] : {std::pair{"arrow", "name"}, {"arrow", "color"}}) {
            EXPECT_EQ(Find(std::string("b0/") + part).Get(property).ToText(),
                      Find(std::string("sorter/") + part).Get(property).ToText())
                << direction << " " << part << " " << property;
        }
    }
}

TEST_F(SortingTabsTest, ACategoryButtonOnlyRemembersItselfAndTellsTheOwner) {
    auto& categories = *Find("categories").GetComponent<CategoryTab>();
    for (int index = 0; index < 2; ++index)
        categories.SetUpCategoryButton(index, [this] { ++calls; });
    Tap("c1");
    EXPECT_EQ(categories.CurrentlySelectedCategoryButtonIndex(), 1);
    Tap("c0");
    EXPECT_EQ(categories.CurrentlySelectedCategoryButtonIndex(), 0);
    // Each of the two taps told the owner once.
    EXPECT_EQ(calls, 2);
    categories.SetCurrentlySelectedCategoryButtonIndex(1);
    EXPECT_EQ(categories.CurrentlySelectedCategoryButtonIndex(), 1);
    EXPECT_THROW(categories.SetCurrentlySelectedCategoryButtonIndex(2), ArgumentError);
}

} // namespace
} // namespace VEXO::Tests
