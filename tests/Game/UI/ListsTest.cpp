/*
 * Drives lists, grids, carousels, a pitch and a graph on a test stage and compares kept rows,
 * positions and events with exact numbers. Most tests build a component from a source string, fill
 * it with rows that show their own index, then move it by calls or a simulated pointer. Frames are
 * stepped before the effects of input, resizing and timed reveals are read. Canvas coordinates
 * grow upwards, so a list at the top of the 1920 high canvas lies between 1420 and 1920. The last
 * test checks, without a stage, which sorting answers are taken.
 */
#include "Core/UI/InputProvider.h"
#include "Engine/Scene/Stage.h"
#include "Game/ConstantData/PlayerConstants.h"
#include "Game/UI/Graph/Graph.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/Lists/Carousel.h"
#include "Game/UI/Lists/SortedOnWorker.h"
#include "Game/UI/Pitch/TrapezoidField.h"
#include "tests/Support/TestStage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <type_traits>

namespace VEXO::Tests {
namespace {

using namespace Game;
using namespace Game::UI;

// Shows the number it is given, so a test can read from the text which data a reused row carries.
// Sources attach it by name through their Script element.
class NumberRow final : public Component, public IScrollItem {
public:
    void Show(int number) const { Text(GetNode()).SetText(std::to_string(number)); }
};
VEXO_COMPONENT(NumberRow)

class ListsTest : public testing::Test, protected TestStage {
protected:
    // gtest builds a new fixture for each test, so an input provider is registered afresh before
    // the test body makes its list.
    ListsTest() { Core::ServiceLocator::Register<Core::UI::IInputProvider>(MakeRef<Core::UI::InputProvider>()); }

    /// A viewport of 600 x 500 over rows of 100 with gaps of 10, and no margin round it. A grid's gaps are a pair.
    template <class List>
    Handle<List> MakeList(const std::string& type, const std::string& settings = "") {
        // A grid takes its spacing as a point, a plain list as one number. The default is left out
        // when the settings bring their own, so the property is set once. The threshold of 0 adds
        // no margin of extra rows, which lets the tests name the exact rows kept.
        const std::string spacing = std::is_same_v<List, GridAdaptiveScroll> ? "Qt.point(10, 10)" : "10";
        return ShowSource(type + " { width: 600; height: 500; visibilityThreshold: 0\n" +
                          (settings.find("spacing") == std::string::npos ? "spacing: " + spacing + "\n" : "") +
                          settings +
                          R"(
            itemTemplate: Component { Label { height: 100; Script { type: "NumberRow" } } } })")
            .template GetComponent<List>();
    }

    static void ShowNumbers(BaseAdaptiveScroll& list, int count) {
        list.Show<NumberRow>(count, [](NumberRow& row, int index) { row.Show(index); });
    }

    /// Thirty rows of 100, with headers of 72 at 2 ("$A") and at 10 ("B").
    static std::vector<ListRow> SectionedRows() {
        // The first header starts at 2 × 110 = 220 and ends at 292, so row 3 starts at 302. Seven
        // rows later the second header starts at 302 + 7 × 110 = 1072, the offset the header tests
        // build on.
        std::vector rows(30, ListRow::Of<NumberRow>([](NumberRow& row) { row.Show(row.Index); }));
        rows[2] = ListRow::Header("$A");
        rows[10] = ListRow::Header("B");
        return rows;
    }

    // The lowest and highest index among the created rows. It reads both ends of a map ordered by
    // index, so the list must hold at least one row.
    static std::pair<int, int> RowsKept(const BaseAdaptiveScroll& list) {
        return {list.GetCreatedItems().begin()->first, list.GetCreatedItems().rbegin()->first};
    }
};

TEST_F(ListsTest, KeepsOnlyTheRowsInViewAndReusesThem) {
    const auto list = MakeList<AdaptiveScroll>("AdaptiveScroll", "emptyKey: \"$NOTHING\"");
    ShowNumbers(*list, 5000);
    EXPECT_EQ(RowsKept(*list), std::pair(0, 4));
    EXPECT_FALSE(list->IsWholeItemVisible(0));
    EXPECT_TRUE(list->IsWholeItemVisible(1));

    list->GoToPosition(3000);
    // The jump stops one gap above the row, at 329990. Row 2999 ends exactly on that edge and
    // still counts as in view; row 3004 starts at 330440, before the lower edge at 330490. That
    // makes six rows, and the child count shows that the content holds no others.
    EXPECT_EQ(list->GetPosition(), 3000 * 110 - 10);
    EXPECT_EQ(RowsKept(*list), std::pair(2999, 3004));
    EXPECT_EQ(list->Content().Children().size(), 6u);
    const auto row = list->GetVisibleItems<NumberRow>().at(1);
    EXPECT_EQ(row->Index, 3000);
    EXPECT_EQ(Text(row->GetNode()).GetText(), "3000");
    EXPECT_EQ(row->Rect().Size(), (Vector2{600, 100}));

    // Shorter data pulls the view back; content that fits exactly stays at its start.
    ShowNumbers(*list, 10);
    // Ten rows are 10 × 110 - 10 = 1090 long, so the furthest position is 590. Row 4 ends at 540,
    // above the view, and row 5 reaches into it from 550 to 650.
    EXPECT_EQ(RowsKept(*list), std::pair(5, 9));
    list->Rect().SetHeight(1090);
    Step(2);
    list->SetPosition(40);
    EXPECT_EQ(list->GetPosition(), 0);
    EXPECT_EQ(RowsKept(*list), std::pair(0, 9));

    ShowNumbers(*list, 0);
    // With no rows there is nothing to jump to, and the empty state must stay up until loading
    // replaces it.
    list->GoToPosition(3);
    EXPECT_TRUE(IsShown("emptyState"));
    list->ShowLoading();
    EXPECT_FALSE(IsShown("emptyState"));
}

TEST_F(ListsTest, AListUsedWithoutItsCallbacksWarnsAndGoesOn) {
    const auto list = MakeList<AdaptiveScroll>("AdaptiveScroll");
    list->CleanUp();
    EXPECT_EQ(TakeLogs("wasn't initialized properly and can't be cleaned up"), 1);

    // Row 2 cannot be made, and nothing takes the rows back.
    Template row = Template::FromSource(R"(Label { height: 100; Script { type: "NumberRow" } })");
    const auto create = [&](int index) {
        return index == 2 ? BaseAdaptiveScroll::Item()
                          : BaseAdaptiveScroll::Item(row.Instantiate<NumberRow>(list->Content()));
    };
    // The view covers indices 0 to 4. The factory returns an empty item for 2, which is logged,
    // and the other four rows are still made.
    list->Initialize(create, {}, std::vector<float>(8, 100));
    EXPECT_EQ(TakeLogs("Couldn't create item with index 2 for adaptive scroll"), 1);
    EXPECT_EQ(list->GetCreatedItems().size(), 4u);
    // New sizes make the list give back all five places. Four hold an item but have no release
    // callback, which warns once for each; place 2 holds none and gets a warning of its own.
    list->UpdateSizes(std::vector<float>(3, 100));
    EXPECT_EQ(TakeLogs("wasn't initialized properly and can't release items"), 4);
    EXPECT_EQ(TakeLogs("[BaseAdaptiveScroll] Couldn't release item with index 2 for adaptive scroll"), 1);
    list->CleanUp();
    EXPECT_EQ(TakeLogs("can't be cleaned up"), 1);
    EXPECT_TRUE(list->IsInitialized());

    const auto other = MakeList<AdaptiveScroll>("AdaptiveScroll");
    // Here the factory is the missing part: one warning for each of the two rows, and neither is
    // kept.
    other->Initialize({}, [](const BaseAdaptiveScroll::Item&) {}, std::vector<float>(2, 100));
    EXPECT_EQ(TakeLogs("wasn't initialized properly and can't create items"), 2);
    EXPECT_TRUE(other->GetCreatedItems().empty());
}

TEST_F(ListsTest, MakesTheRowsBeyondTheViewAFrameAfterThoseInIt) {
    const auto list = ShowSource(R"(AdaptiveScroll { width: 600; height: 500; spacing: 10; visibilityThreshold: 220
        itemTemplate: Component { Label { height: 100; Script { type: "NumberRow" } } } })")
                          .GetComponent<AdaptiveScroll>();
    ShowNumbers(*list, 5000);
    list->SetPosition(0);
    // At first the view alone counts, 0 to 500. A frame later the threshold of 220 stretches it to
    // 720, which row 6, starting at 660, still meets and row 7, at 770, does not.
    EXPECT_EQ(RowsKept(*list), std::pair(0, 4));
    Step(1);
    EXPECT_EQ(RowsKept(*list), std::pair(0, 6));

    // Once filled, the list keeps its margin as it moves.
    list->SetPosition(1100);
    // The margin now counts on both sides at once: 1100 - 220 = 880 is where row 8 starts, and
    // 1600 + 220 = 1820 falls within row 16, which starts at 1760.
    EXPECT_EQ(RowsKept(*list), std::pair(8, 16));
    ShowNumbers(*list, 3);
    EXPECT_EQ(RowsKept(*list), std::pair(0, 2));
    // The later frame must not make rows past the end of the data.
    Step(1);
    EXPECT_EQ(RowsKept(*list), std::pair(0, 2));
}

TEST_F(ListsTest, AWheelNotchMovesOneRow) {
    const auto list = MakeList<AdaptiveScroll>("AdaptiveScroll");
    ShowNumbers(*list, 50);
    // Three notches are three rows with their gaps, 3 × 110 = 330. Row 3 then stands at the upper
    // edge, and row 2, which ends at 320, is gone.
    Window.TurnWheel(list->Rect().WorldBounds().Center(), -3);
    Step();
    EXPECT_EQ(list->GetPosition(), 330);
    EXPECT_EQ(RowsKept(*list).first, 3);
}

TEST_F(ListsTest, ReportsEachArrivalAtTheEndOnce) {
    const auto list = MakeList<AdaptiveScroll>("AdaptiveScroll");
    ShowNumbers(*list, 6);
    int arrivals = 0;
    const Subscription listening = list->ScrollReachedLastItem.Subscribe([&] { ++arrivals; });
    // Six rows are 650 long, so the end lies at 150. A jump there reports no arrival, while each
    // drag below, 450 long and begun from 0, reports one.
    list->GoToPosition(5);
    EXPECT_EQ(arrivals, 0);
    for (const int expected : {1, 2}) {
        list->SetPosition(0);
        Drag(Vector2{300, 1450}, {300, 1900});
        Advance(1_s);
        EXPECT_EQ(arrivals, expected);
    }
    // Resting at the end, each pull at the foot asks again: an owner whose next page failed gets another chance.
    for (const int expected : {3, 4}) {
        Drag(Vector2{300, 1450}, {300, 1700});
        Advance(1_s);
        EXPECT_EQ(arrivals, expected);
    }
    list->SetPosition(100);
    EXPECT_EQ(arrivals, 4) << "a jump is no pull";
}

TEST_F(ListsTest, AJumpEndsADragAndAPositionFlungOutOfBoundsComesBack) {
    const auto list = MakeList<AdaptiveScroll>("AdaptiveScroll");
    ShowNumbers(*list, 50);
    Window.PressPointer({300, 1450});
    // Ten moves of 20, with a frame before each, let the press grow into a drag. The assertion
    // after the loop matters: without a drag under way, the check that the jump ends it would
    // prove nothing.
    for (int move = 1; move <= 10; ++move) {
        Step();
        Window.MovePointer({300, 1450.0f + static_cast<float>(move) * 20});
    }
    ASSERT_TRUE(list->Viewport().IsDragging());
    list->SetPosition(0);
    EXPECT_FALSE(list->Viewport().IsDragging());
    Window.ReleasePointer({300, 1650});
    Step(2);

    // Set on the viewport itself, the offset starts far past the end. Within two frames the list
    // brings it back to the furthest position, 5500 - 10 - 500 = 4990.
    list->Viewport().SetOffset(1e6);
    Step(2);
    EXPECT_EQ(list->GetPosition(), 50 * 110 - 10 - 500);
    EXPECT_EQ(RowsKept(*list).second, 49);
}

TEST_F(ListsTest, AHeaderFloatsOverItsOwnSectionOnly) {
    const auto list = MakeList<AdaptiveScroll>("AdaptiveScroll");
    list->ShowRows(SectionedRows());
    const auto floatingAt = [&](float offset) {
        list->SetPosition(offset);
        return TextOf("floatingObjectParent");
    };
    // At 50 no header has passed the upper edge yet; by 400 the one at 220 has.
    EXPECT_EQ(floatingAt(50), "");
    EXPECT_EQ(floatingAt(400), "$A");
    // At 1052 the next header is 20 below the upper edge. The copy is 72 high, so the two overlap
    // by 52, and the copy moves up by that much.
    EXPECT_EQ(floatingAt(1072 - 20), "$A");
    // Pushed up by as much as the next header overlaps it.
    EXPECT_EQ(Find("floatingObjectParent/$A Sorter").Rect().AnchoredPosition().Y, 72 - 20);
    EXPECT_EQ(floatingAt(2000), "B");
    list->CleanUp();
    EXPECT_EQ(TextOf("floatingObjectParent"), "");
}

// A header's own row, half scrolled off, would show beside its floating copy; rows that pass beneath the copy would
// show through it.
TEST_F(ListsTest, AFloatingHeaderStandsInForItsOwnRowAndCoversTheRowsBeneath) {
    const auto list = MakeList<AdaptiveScroll>("AdaptiveScroll");
    list->ShowRows(SectionedRows());
    // Row 2 is looked up among the created rows, so an offset passed here must keep it in view; it
    // spans 220 to 292.
    const auto ownRowAlpha = [&](float offset) {
        list->SetPosition(offset);
        return list->GetCreatedItems().at(2)->GetNode().Alpha();
    };

    EXPECT_EQ(ownRowAlpha(230), 0);
    const Node copy = Find("floatingObjectParent/$A Sorter");
    EXPECT_EQ(copy.GetColor(), list->GetNode().Get("floatingBackground").ToColor());
    EXPECT_EQ(copy.GetColor().A, 1);
    // At 200 the header stands whole below the edge and shows itself; at 230 it is 10 past the
    // edge and its copy takes over. Going back and forth shows that the hiding is undone and done
    // again.
    EXPECT_EQ(ownRowAlpha(200), 1);
    EXPECT_EQ(ownRowAlpha(230), 0);
    // The hidden row goes back to the pool as any other, and whatever it shows next is seen.
    list->SetPosition(2000);
    for (const float offset : {0.0f, 200.0f}) {
        list->SetPosition(offset);
        for (const auto& [index, item] : list->GetCreatedItems())
            EXPECT_EQ(item->GetNode().Alpha(), 1) << index << " at " << offset;
    }
    list->SetPosition(230);
    // Cleaned up while row 2 is hidden. The rows shown next must have row 2 hidden again and no
    // other, so no pooled row may bring the old alpha to a new place.
    list->CleanUp();
    list->ShowRows(SectionedRows());
    for (const auto& [index, item] : list->GetCreatedItems())
        EXPECT_EQ(item->GetNode().Alpha(), index == 2 ? 0 : 1) << index;
}

TEST_F(ListsTest, AGridSharesItsBreadthAndRevealsInTurn) {
    const auto grid = MakeList<GridAdaptiveScroll>("GridAdaptiveScroll", "leftPadding: 10");
    ShowNumbers(*grid, 31);
    // Cells come in groups of three, so cell 5 is in group 1, which starts at 110; one gap less
    // gives 100.
    grid->GoToPosition(5);
    EXPECT_EQ(grid->GetPosition(), 100);
    // 31 cells make 11 groups, 11 × 110 - 10 = 1200 long, so this jump stops at 700. Group 6 ends
    // at 760 and is still in view, which makes cell 18 the first. Two gaps out of a breadth of 590
    // leave 190 a cell, so the third column starts at 10 + 2 × 200 = 410.
    grid->GoToPosition(30);
    const auto cells = grid->GetVisibleItems<NumberRow>();
    EXPECT_EQ(RowsKept(*grid), std::pair(18, 30));
    EXPECT_EQ(cells.at(2)->Rect().AnchoredPosition(), (Vector2{410, -660}));
    EXPECT_EQ(cells.at(2)->Rect().Width(), 190);

    bool isDone = false;
    // With these arguments the reveal starts from the last cell: after 250 ms, at 100 ms a step,
    // the last is in and the first of thirteen still waits. Refresh ends the reveal at once,
    // callback included.
    grid->HideItemsAndShowSequentially(100_ms, {}, true, false, [&] { isDone = true; });
    Advance(250_ms);
    EXPECT_TRUE(cells.back()->IsActiveSelf());
    EXPECT_FALSE(cells.front()->IsActiveSelf());
    grid->Refresh();
    EXPECT_TRUE(isDone);
    EXPECT_TRUE(cells.front()->IsActiveSelf());
}

TEST_F(ListsTest, ARowUncoveredWhileTheRowsComeInWaitsForTheirEnd) {
    // A list as tall as one row, which grows to two once its rows are coming in, as a list sized by its rows does.
    const auto list = MakeList<AdaptiveScroll>("AdaptiveScroll");
    list->Rect().SetHeight(100);
    Step(2);
    ShowNumbers(*list, 2);
    ASSERT_EQ(list->GetCreatedItems().size(), 1u);
    list->HideItemsAndShowSequentially(100_ms);
    // 210 holds two rows and their gap, so the second row is made while the reveal is already
    // running. It must join the queue instead of showing at once.
    list->Rect().SetHeight(210);
    Step(2);
    ASSERT_EQ(list->GetCreatedItems().size(), 2u);
    const auto second = list->GetCreatedItems().at(1);
    EXPECT_FALSE(second->IsActiveSelf()) << "the second row came before the first had its turn";
    Advance(150_ms);
    EXPECT_TRUE(list->GetCreatedItems().at(0)->IsActiveSelf());
    EXPECT_TRUE(second->IsActiveSelf());

    // A reveal that is cut short brings the waiting rows in with it.
    list->Rect().SetHeight(100);
    Step(2);
    list->HideItemsAndShowSequentially(100_ms);
    list->Rect().SetHeight(210);
    Step(2);
    list->CompleteHideItemsAndShowSequence();
    for (const auto& [index, row] : list->GetCreatedItems())
        EXPECT_TRUE(row->IsActiveSelf()) << index;
}

TEST_F(ListsTest, AGridKeepsItsGapsAcrossAndDownApart) {
    // Across the cells of a row 25, between rows 6; the breadth of 590 is shared as 180 + 25 + 180 + 25 + 180.
    const auto grid = MakeList<GridAdaptiveScroll>("GridAdaptiveScroll", "leftPadding: 10; spacing: Qt.point(25, 6)");
    ShowNumbers(*grid, 7);
    const auto cells = grid->GetVisibleItems<NumberRow>();
    // Cell 4 is the second of its group: 10 + 180 + 25 = 215 across and 100 + 6 = 106 down. Cell 6
    // opens the third group, 2 × 106 = 212 down.
    EXPECT_EQ(cells.at(4)->Rect().AnchoredPosition(), (Vector2{215, -106}));
    EXPECT_EQ(cells.at(6)->Rect().AnchoredPosition(), (Vector2{10, -212}));
    EXPECT_EQ(cells.at(2)->Rect().Width(), 180);

    // Sideways, a group is a column: x parts the columns and y the cells within one.
    const auto across = MakeList<GridAdaptiveScroll>(
        "GridAdaptiveScroll", "vertical: false; itemSize: Qt.point(100, 150); spacing: Qt.point(25, 6)");
    ShowNumbers(*across, 7);
    const auto columns = across->GetVisibleItems<NumberRow>();
    // Three cells to a column take 3 × 150 + 2 × 6 = 462 of the 500. Cell 4 is in the second
    // column, at 100 + 25 = 125, and one cell down, at 150 + 6 = 156; cell 6 opens the third
    // column.
    EXPECT_EQ(columns.at(4)->Rect().AnchoredPosition(), (Vector2{125, -156}));
    EXPECT_EQ(columns.at(6)->Rect().AnchoredPosition(), (Vector2{250, 0}));
}

TEST_F(ListsTest, ACarouselWrapsAndReleasesEachItemOnce) {
    const Node node = ShowSource("Carousel { width: 1000; height: 1920 }");
    const auto carousel = node.GetComponent<Carousel>();
    const Template layout = Template::FromSource(R"(Label { width: 200; height: 100; Script { type: "NumberRow" } })");
    std::vector<int> selections;
    carousel->Initialize(
        [&](int index) {
            const auto item = layout.Instantiate<NumberRow>(node);
            item->Show(index);
            return item;
        },
        [](const Carousel::Item& item) {
            // Releasing switches an item off, so a second release of the same item would find it
            // inactive and fail here.
            EXPECT_TRUE(item->IsActiveSelf());
            item->SetActive(false);
        },
        [&](int index) { selections.push_back(index); }, 10);
    // Lets the slide finish, then joins the texts from left to right. The labels are sorted by
    // position, because an item that comes in on the left may have been made last.
    const auto shown = [&] {
        Advance(400_ms);
        auto labels = Stage::LabelsIn(node);
        std::ranges::sort(labels, {}, [](const Text& label) { return label.Rect().LocalPosition().X; });
        std::string texts;
        for (const Text& label : labels)
            texts += label.GetText();
        return texts;
    };

    EXPECT_EQ(shown(), "901");
    Drag(Vector2{800, 900}, {300, 900});
    EXPECT_EQ(shown(), "012");
    // No frame passes between these moves, yet each counts: from 1 the middle goes to 0, 9 and 8,
    // and each is reported as a selection.
    for (int move = 0; move < 3; ++move)
        carousel->MoveLeft();
    EXPECT_EQ(shown(), "789");
    carousel->MoveRight();
    carousel->GoToItemByIndex(4);
    Drag(Vector2{800, 900}, {300, 900});
    EXPECT_EQ(shown(), "456");
    EXPECT_EQ(selections, (std::vector{1, 0, 9, 8, 9}));
}

TEST_F(ListsTest, ACarouselFollowsTheFingerByUpToOnePlaceAndSettles) {
    const Node node = ShowSource("Carousel { width: 1000; height: 1920 }");
    const auto carousel = node.GetComponent<Carousel>();
    const Template layout = Template::FromSource(R"(Label { width: 200; height: 100; Script { type: "NumberRow" } })");
    std::map<int, Handle<NumberRow>> items;
    std::vector<int> selections;
    int created = 0;
    carousel->Initialize(
        [&](int index) {
            const auto item = layout.Instantiate<NumberRow>(node);
            item->Show(index);
            ++created;
            // An index can be made again after its release; the newest item then replaces the old
            // one in the map, and positions are read from that.
            return items[index] = item;
        },
        [](const Carousel::Item& item) {
            EXPECT_TRUE(item->IsActiveSelf());
            item->SetActive(false);
        },
        [&](int index) { selections.push_back(index); }, 10);
    Advance(400_ms);
    const auto x = [&](int index) { return items.at(index)->Rect().LocalPosition().X; };

    // One drag, with positions read before the finger lifts. Places are 320 apart: 180, 500 and
    // 820. The next item comes from just outside, 1100 or -100, in step with the drag. At -50 it
    // has gone 50/320 of the 280 from 1100 to 820, so it is at 1100 - 43.75 = 1056.25; at 40 it is
    // at -100 + 35 = -65.
    struct Case {
        float Travel;
        // Where item 0 stands under the finger. A travel of -500 is cut to one place, so the item
        // stops at 500 - 320 = 180.
        float HeldAt;
        int SettledIndex;
        /// The item that comes in from the far side while the finger is down, and where it is then.
        int NextIndex;
        float NextAt;
    };
    // A short drag moves nothing on, and the next item goes back out; a long one follows for one place only, and the
    // next item that it drew in stays.
    for (const auto [travel, heldAt, settledIndex, nextIndex, nextAt] :
         {Case{-50, 450, 0, 2, 1056.25f}, Case{40, 540, 0, 8, -65}, Case{-500, 180, 1, 2, 820}}) {
        // The order of the cases matters: the first two leave item 0 in the middle for the next,
        // while the last moves the carousel on.
        const Vector2 from{500, 900};
        const int createdBefore = created;
        Window.PressPointer(from);
        for (int move = 1; move <= 10; ++move) {
            Step();
            Window.MovePointer(from + Vector2{travel * static_cast<float>(move) / 10, 0});
        }
        // The loop steps before each move, so the last move needs a frame of its own before
        // positions are read.
        Step();
        EXPECT_NEAR(x(0), heldAt, 1) << travel;
        EXPECT_NEAR(x(nextIndex), nextAt, 1) << travel;
        EXPECT_TRUE(items.at(nextIndex)->IsActiveSelf()) << travel;
        Window.ReleasePointer(from + Vector2{travel, 0});
        Advance(400_ms);
        EXPECT_NEAR(x(settledIndex), 500, 1) << travel;
        // Back on item 0, the item drawn in is released. Once 1 is in the middle, item 2 is its
        // neighbour and stays, so settling makes no second item.
        EXPECT_EQ(items.at(nextIndex)->IsActiveSelf(), settledIndex != 0) << travel;
        EXPECT_EQ(created, createdBefore + 1) << travel;
    }
    EXPECT_NEAR(x(2), 820, 1);
    EXPECT_EQ(selections, std::vector{1});
}

/// A row too narrow for its items shrinks them until each beside the middle one shows its side share; a wide row leaves
/// them their size.
TEST_F(ListsTest, ACarouselTooNarrowForItsItemsShrinksThemToShowTheSideShareOfEach) {
    // At full size, a middle item of 360 with 0.8 of an equal one on each side needs 360 × 2.6 =
    // 936. A width of 1000 holds that; 800 and 600 do not.
    for (const int width : {1000, 800, 600}) {
        SCOPED_TRACE(width);
        const Node node =
            ShowSource("Carousel { width: " + std::to_string(width) + "; height: 1920; sideItemShownShare: 0.8 }");
        const auto carousel = node.GetComponent<Carousel>();
        const Template layout =
            Template::FromSource(R"(Label { width: 360; height: 500; Script { type: "NumberRow" } })");
        std::map<int, Carousel::Item> items;
        carousel->Initialize([&](int index) { return items[index] = layout.Instantiate<NumberRow>(node); },
                             [](const Carousel::Item& item) { item->SetActive(false); }, {}, 5);
        Advance(400_ms);
        const Bounds left = items.at(4)->Rect().WorldBounds();
        const Bounds middle = items.at(0)->Rect().WorldBounds();
        const Bounds right = items.at(1)->Rect().WorldBounds();
        // The part of a side item that reaches out past the middle one, as a share of its own
        // width. The 0.01 leaves room for rounding.
        EXPECT_GE((middle.Min.X - left.Min.X) / left.Size().X, 0.8f - 0.01f);
        EXPECT_GE((right.Max.X - middle.Max.X) / right.Size().X, 0.8f - 0.01f);
        if (width == 1000)
            EXPECT_NEAR(middle.Size().X, 360, 1);
        node.Destroy();
    }
}

TEST_F(ListsTest, APitchConvertsBetweenOffsetsAndTheCanvas) {
    const auto field = ShowSource("TrapezoidField { x: 40; y: 120; width: 1000; height: 800; topFieldWidth: 600 }")
                           .GetComponent<TrapezoidField>();
    // The field's lower left corner on the canvas: 1920 - 120 - 800 = 1000 up.
    const Vector2 origin{40, 1000};
    // The top edge is 600 wide, centred over 1000, so it starts at 200.
    EXPECT_EQ(field->GetTrapezoidPosition(0, 1), (Vector2{200, 800}));
    EXPECT_EQ(field->GetCenter(), (Vector2{500, 400}));
    EXPECT_EQ(field->GetPlayerOffset(origin + Vector2{50, 900}), (Vector2{0, 1}));
    // A point beside and below the field is clamped in x alone: 1200 becomes 1000, and -100 stays.
    EXPECT_EQ(field->ClampPosition(origin + Vector2{1200, -100}), (origin + Vector2{1000, -100}));
    EXPECT_EQ(field->GetClosestPlayerPosition(origin + Vector2{500, -1}), PlayerPosition::None);
    EXPECT_EQ(field->GetClosestPlayerPosition(origin + Vector2{500, 1}), PlayerPosition::SW);
}

TEST_F(ListsTest, AGraphKnowsItsExtremesAndTheFingerOverIt) {
    // 1520 + 400 = 1920 puts the graph's lower left corner at the canvas origin, so graph
    // positions and pointer positions can be compared directly.
    const Node node = ShowSource("Graph { y: 1520; width: 580; height: 400 }");
    const auto graph = node.GetComponent<Graph>();
    graph->SetSizeInUnits({29, 1000});
    graph->Setup({0, 0});
    for (const GraphPoint point : {GraphPoint{5, 500}, {10, 0}, {20, 500}})
        graph->DrawPoint(point);
    EXPECT_EQ(graph->UnitPositionToWorld({29, 1000}), (Vector2{580, 400}));
    // Both extremes are tied: 0 at x 0 and 10, 500 at x 5 and 20. The first of the lowest points
    // is returned, but the last of the highest.
    EXPECT_EQ(graph->LowestPoint(), (GraphPoint{0, 0}));
    EXPECT_EQ(graph->HighestPoint(), (GraphPoint{20, 500}));

    const auto detector = node.AddComponent<GraphSelectionDetector>();
    std::string events;
    detector->GraphSelected.Subscribe([&](Vector2) { events += '+'; }).Detach();
    detector->GraphDeselected.Subscribe([&] { events += '-'; }).Detach();
    Window.PressPointer({500, 100});
    detector->Setup(graph->TargetRect(), graph->PointsBounds());
    // A unit of x is 580 / 29 = 20 wide, so the last point is at 400. At 500 the pointer is beyond
    // it and reports nothing; 100 and 200 each select, even at a height of 380, above every point;
    // the return to 500 deselects once.
    for (const Vector2 pointer : {Vector2{500, 100}, {100, 380}, {200, 100}, {500, 100}}) {
        Window.MovePointer(pointer);
        Step(3);
    }
    EXPECT_EQ(events, "++-");
}

TEST_F(ListsTest, AGraphsHairlinesStayAPixelHighInTheSmallestWindowAndComeBackInALargerOne) {
    const Node node = ShowSource("Graph { width: 580; height: 400 }");
    Step();
    // Finds the hairlines by shape: children as wide as the graph and less than 10 high.
    const auto gridLines = [&] {
        std::vector<float> heights;
        for (const Node& child : node.Children())
            if (child.Rect().Width() == 580 && child.Rect().Height() < 10)
                heights.push_back(child.Rect().Height());
        return heights;
    };
    ASSERT_EQ(gridLines(), std::vector<float>(5, 2));
    // A quarter of the canvas's size is the smallest window, where two units are half a pixel.
    for (const auto& [width, height, lineHeight] : {std::tuple{270, 480, 4.0f}, {540, 960, 2.0f}}) {
        // At 270 wide a canvas unit is a quarter of a pixel, so a line needs 4 units to fill one;
        // at 540 the usual 2 are enough. The larger size comes second, to show that the lines thin
        // out again.
        Window.Resize(width, height);
        Step(2);
        EXPECT_EQ(gridLines(), std::vector<float>(5, lineHeight)) << width << " wide, at " << Stage::CanvasScale();
    }
}

/// Two askings in flight, answered in either order: only the latest one's answer is taken, and the list waits until it
/// is, however late the earlier answer comes.
TEST(SortedOnWorkerTest, OnlyTheLatestAskingsAnswerIsTakenWhicheverComesFirst) {
    for (const bool latestFirst : {false, true}) {
        SortedOnWorker<int> sorting;
        const auto earlier = sorting.Ask(1);
        const auto latest = sorting.Ask(std::nullopt);
        EXPECT_TRUE(sorting.IsWaiting());
        if (latestFirst) {
            EXPECT_TRUE(sorting.Take(latest));
            EXPECT_FALSE(sorting.Take(earlier)) << "an earlier answer after the latest";
        } else {
            // A refused answer leaves the waiting as it was; taking the latest one ends it.
            EXPECT_FALSE(sorting.Take(earlier)) << "an earlier answer before the latest";
            EXPECT_TRUE(sorting.IsWaiting());
            EXPECT_TRUE(sorting.Take(latest));
        }
        EXPECT_FALSE(sorting.IsWaiting());
        // An asking still knows the order it was made with, even after its answer was refused.
        EXPECT_TRUE(earlier.IsSortedAs(1));
        EXPECT_FALSE(earlier.IsSortedAs(2));
        EXPECT_FALSE(latest.IsSortedAs(1)) << "left to the list, sorted by none";
    }
}

} // namespace
} // namespace VEXO::Tests
