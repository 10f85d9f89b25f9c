/*
 * Tests the UI building blocks on a real stage: lists and their layout groups, rectangles, skinned
 * buttons, key events, the log view, the menu and the dialog window. Most tests build nodes under
 * one root, change a property, step some frames so that layout or drawing catches up, and then
 * read sizes, positions or pixels. Sizes are derived from padding, spacing and the stage's 720
 * units. Heights run upward, so places below a top anchor are negative.
 */
#include "Sample/DialogWindow.h"
#include "Sample/ListView.h"
#include "Sample/MenuUI.h"
#include "Sample/SampleDemoUI.h"
#include "Sample/UICreator.h"
#include "tests/Support/TestStage.h"

#include <gmock/gmock.h>

namespace VEXO::Sample {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using LayoutType = KVPListViewLayout::LayoutType;
using Fit = KVPContentSizeFitter::FitMode;

class SampleUiKitTest : public testing::Test, protected Tests::TestStage {
protected:
    /// A vertical list of fixed rows, 400 units wide, whose content fits its rows.
    Handle<KVPListView> MakeList(int rows, float rowHeight = 50) {
        // Made at a fixed 400 by 300, which the row widths and the scrolling range below are
        // worked out from.
        const ScrollRect scroll = KVPUICreator::CreateScrollView(root, "List");
        scroll.Rect().SetSize({400, 300});
        auto list = scroll.AddComponent<KVPListView>();
        list->layoutType = LayoutType::Vertical;
        list->linearLayoutProperty.padding = std::make_shared<KVPRectOffset>(KVPRectOffset{5, 5, 5, 5});
        list->linearLayoutProperty.spacing = 3;
        // The kind, padding and spacing have to be set before this call, which builds the layout
        // from them.
        list->CreateLayout();
        // Only the height follows the rows; the width is left to the list.
        KVPListViewLayout::AddSizeFitter(list->content, Fit::Unconstrained, Fit::PreferredSize);
        for (int row = 0; row < rows; ++row) {
            // Created under the root and handed to the list, which takes it into its content.
            const Image item = KVPUICreator::CreateImage(root, "Row" + std::to_string(row));
            item.AddComponent<KVPLayoutElement>()->preferredHeight = rowHeight;
            list->AddItem(item);
        }
        // Sizes and places are settled by the layout during a frame, so callers get a list that
        // can be measured at once.
        Step(2);
        return list;
    }

    // The stage width of 720 is behind the expected widths further down, for example 720 - 2 * 50
    // = 620.
    Node root = ShowSource("import Vexo\nItem { width: 720; height: 1280 }");
};

TEST_F(SampleUiKitTest, AVerticalListStacksItsRowsInsideItsPaddingAndScrollsOverThem) {
    const auto list = MakeList(10);
    const auto items = list->GetAllItems();
    ASSERT_EQ(items.size(), 10u);
    // Rows fill the width inside the padding, one below the other with the spacing between.
    EXPECT_EQ(items[0].Rect().Size(), (Vector2{390, 50}));
    // The width is 400 less 5 on either side, so 390. The next row starts at 5 + 50 + 3 = 58 below
    // the top.
    EXPECT_EQ(items[0].Rect().AnchoredPosition(), (Vector2{5, -5}));
    EXPECT_EQ(items[1].Rect().AnchoredPosition(), (Vector2{5, -58}));
    // Comes to 537, more than the 300 of the view, so there is something to scroll.
    const float length = 5 + 10 * 50 + 9 * 3 + 5;
    EXPECT_FLOAT_EQ(list->content.Height(), length);
    EXPECT_FLOAT_EQ(ScrollRect(list->GetNode()).ContentSize().Y, length) << "the view scrolls over all of it";

    list->ScrollToEnd();
    Step(1);
    // A jump is carried out in the next frame. Position 0 is the bottom and 1 the top.
    EXPECT_FLOAT_EQ(ScrollRect(list->GetNode()).NormalizedPosition(), 0);
    list->ScrollToTop();
    Step(1);
    EXPECT_FLOAT_EQ(ScrollRect(list->GetNode()).NormalizedPosition(), 1);

    // A jump asked of a view that is switched off before the frame ends is dropped with it.
    list->ScrollToEnd();
    // Comes before the step on purpose: the pending jump is lost, and the view stays at 1, where
    // ScrollToTop had left it.
    list->GetNode().SetActive(false);
    Step(1);
    list->GetNode().SetActive(true);
    Step(1);
    EXPECT_FLOAT_EQ(ScrollRect(list->GetNode()).NormalizedPosition(), 1);
}

TEST_F(SampleUiKitTest, ARemovedItemLeavesTheListAtOnce) {
    const auto list = MakeList(3);
    // Held as a handle of its own, so the row can still be asked about after it has left the list.
    const Node second = list->GetAllItems()[1];
    // Two removals in one frame take two items, not the first one twice.
    list->RemoveItemAtIndex(0);
    // By now the former second row has index 0. If the first row stayed listed until the end of
    // the frame, this call would hit it again.
    list->RemoveItemAtIndex(0);
    EXPECT_EQ(list->ItemCount(), 1);
    // A removed row is switched off at once, although it is destroyed later.
    EXPECT_FALSE(second.IsActive());
    // One row is left, so 0 is the only valid index; 1 is the nearest one past the end.
    for (const int index : {-1, 1, 5})
        list->RemoveItemAtIndex(index);
    EXPECT_EQ(list->ItemCount(), 1) << "an index out of range removes nothing";
    list->RemoveAllItems();
    EXPECT_EQ(list->ItemCount(), 0);
    EXPECT_TRUE(list->GetAllItems().empty());
    // Clearing an empty list is allowed and does nothing.
    list->RemoveAllItems();
    Step(2);
    EXPECT_FALSE(second) << "destroyed at the end of the frame";
}

TEST_F(SampleUiKitTest, AGroupOfAnotherKindOrNoKindIsRefusedBeforeAnythingChanges) {
    const Node panel = KVPUICreator::CreatePanel(root, "Panel", false);
    EXPECT_THAT([&] { KVPListViewLayout::AddLayoutGroup<KVPVerticalLayoutGroup>(panel, LayoutType::None); },
                testing::ThrowsMessage<InvalidOperationError>(EndsWith("layoutType :None")));
    // The refusal comes before a group is added, so the panel is still free for the vertical one
    // below.
    EXPECT_FALSE(panel.GetComponent<KVPLayoutGroup>());

    const auto vertical = KVPListViewLayout::SetHorizontalOrVerticalLayout<KVPVerticalLayoutGroup>(
        panel, LayoutType::Vertical, {}, KVPTextAnchor::MiddleCenter, 4);
    // A node keeps the first kind of group it was given. Another direction or a grid throws, and
    // the vertical group stays.
    EXPECT_THROW(
        KVPListViewLayout::SetHorizontalOrVerticalLayout<KVPHorizontalLayoutGroup>(panel, LayoutType::Horizontal),
        InvalidOperationError);
    EXPECT_THROW(KVPListViewLayout::SetGridLayout(panel, {}), InvalidOperationError);
    EXPECT_FALSE(panel.GetComponent<KVPHorizontalLayoutGroup>());

    // The same kind again is the same group, with the new settings and the padding it had.
    const auto padding = vertical->padding;
    // An empty padding argument means no change, so the group keeps its own, while alignment and
    // spacing take the new values.
    const auto again = KVPListViewLayout::SetHorizontalOrVerticalLayout<KVPVerticalLayoutGroup>(
        panel, LayoutType::Vertical, {}, KVPTextAnchor::LowerRight, 8);
    EXPECT_EQ(again, vertical);
    EXPECT_EQ(again->childAlignment, KVPTextAnchor::LowerRight);
    EXPECT_EQ(again->spacing, 8);
    EXPECT_EQ(again->padding, padding);
}

TEST_F(SampleUiKitTest, EachLayoutScrollsOnlyAlongItsOwnForms) {
    const auto list = MakeList(2);
    const ScrollRect row = KVPUICreator::CreateScrollView(root, "Row");
    // Switched on first, so that the horizontal layout has something to switch off.
    row.Set("vertical", true);
    const auto sideways = row.AddComponent<KVPListView>();
    sideways->layoutType = LayoutType::Horizontal;
    sideways->CreateLayout();
    EXPECT_FALSE(row.IsVertical()) << "a row scrolls sideways";
    // The axis was off already, and choosing no layout does not turn it on again.
    sideways->layoutType = LayoutType::None;
    sideways->CreateLayout();
    EXPECT_FALSE(row.IsVertical()) << "no layout leaves the axis";

    // A vertical list moves along one axis, so both forms with two offsets are refused.
    EXPECT_THAT([&] { list->ScrollTo(Vector2{0.25f, 0.75f}); },
                testing::ThrowsMessage<InvalidOperationError>(HasSubstr("KVPListViewVerticalLayout is not supported "
                                                                        "ScrollTo(Vector2 offset)")));
    EXPECT_THROW(list->ScrollTo(0.25f, 0.75f), InvalidOperationError);

    list->layoutType = LayoutType::None;
    list->CreateLayout();
    EXPECT_THROW(list->ScrollToTop(), InvalidOperationError);
    // Without a layout it is the other way round: the two offsets work, and the jumps to an end
    // throw.
    EXPECT_NO_THROW(list->ScrollTo(0.25f, 0.75f));

    // On a node that is no scroll view the list makes no layout, and says why.
    const auto plain = KVPUICreator::CreatePanel(root, "Plain", false).AddComponent<KVPListView>();
    // The message is logged as soon as the component is added, before any layout is asked for.
    EXPECT_EQ(TakeLogs("The scroll component was not found. Check that ScrollView is correct."), 1);
    EXPECT_THROW(plain->CreateLayout(), KeyNotFoundError);
    EXPECT_THROW(plain->ScrollToEnd(), InvalidOperationError);
}

TEST_F(SampleUiKitTest, ARowShrinksTowardsItsMinimumAndTheFlexibleOnesShareTheRest) {
    const Node row = KVPUICreator::CreatePanel(root, "Row", false);
    // Both anchors lie on one point, so the size set next is the real one and does not follow the
    // parent.
    row.Rect().SetAnchors({0, 1}, {0, 1});
    row.Rect().SetSize({300, 40});
    KVPListViewLayout::SetHorizontalOrVerticalLayout<KVPHorizontalLayoutGroup>(
        row, LayoutType::Horizontal, {}, KVPTextAnchor::UpperLeft, 10, true, true, false, true);
    // A flexible width of -1 stands for a cell that takes no spare room; 1 makes it take a share.
    const auto add = [&](float minimum, float preferred, float flexible) {
        const Image cell = KVPUICreator::CreateImage(row, "Cell");
        const auto element = cell.AddComponent<KVPLayoutElement>();
        element->minWidth = minimum;
        element->preferredWidth = preferred;
        element->flexibleWidth = flexible;
        return cell.Rect();
    };
    const RectTransform fixed = add(100, 100, -1);
    const RectTransform wide = add(0, 600, -1);
    Step(2);
    // The cells ask for 100 + 600 + 10 of spacing, but the row has 300. The first cannot go below
    // 100, so the second gets 300 - 100 - 10 = 190 and starts at 110.
    EXPECT_FLOAT_EQ(fixed.Width(), 100) << "kept at its minimum";
    EXPECT_FLOAT_EQ(wide.Width(), 190) << "given what is left";
    EXPECT_FLOAT_EQ(wide.AnchoredPosition().X, 110);

    row.Rect().SetWidth(1000);
    Step(2);
    // Now 290 units are spare, but neither cell is flexible, so they stay empty.
    EXPECT_FLOAT_EQ(wide.Width(), 600) << "no wider than it asks without being flexible";
    const RectTransform filler = add(0, 0, 1);
    Step(2);
    // A third cell adds a second gap, which leaves 280 for the only flexible one.
    EXPECT_FLOAT_EQ(filler.Width(), 1000 - 100 - 600 - 2 * 10);
}

TEST_F(SampleUiKitTest, OffsetsMoveTheEdgesOfARectangleInward) {
    const Image strip = KVPUICreator::CreateImage(root, "Strip");
    // The anchors span the top edge of the parent, so the width follows the parent while the
    // height comes from the offsets alone.
    KVPRectLayoutUtil::SetAnchorAndPivot(strip.Rect(), 0, 1, 1, 1, 0, 1);
    // Left and right move in by 50, giving 720 - 100 = 620. The bottom edge is anchored to the top
    // as well, so an inward offset of -74 pushes it 74 below.
    KVPRectLayoutUtil::SetOffset(strip.Rect(), 50, 0, 50, -74);
    Step(1);
    EXPECT_EQ(strip.Rect().Size(), (Vector2{620, 74})) << "a strip along the top, 50 in from either side";
    EXPECT_EQ(strip.Rect().AnchoredPosition(), (Vector2{50, 0}));
    root.Rect().SetWidth(1000);
    Step(1);
    EXPECT_FLOAT_EQ(strip.Rect().Width(), 900) << "and it follows its parent";

    // A default rectangle belongs to no node, and both helpers throw instead of ignoring it.
    EXPECT_THROW(KVPRectLayoutUtil::SetOffset(RectTransform(), 0, 0, 0, 0), KeyNotFoundError);
    EXPECT_THROW(KVPRectLayoutUtil::SetAnchorAndPivot(RectTransform(), 0, 0, 1, 1, 0, 0), KeyNotFoundError);
}

TEST_F(SampleUiKitTest, AMissingImageFailsAtOnce) {
    EXPECT_TRUE(KVPUIDefaultResource::defaultResource().standard.Texture);
    EXPECT_EQ(KVPUIDefaultResource::defaultResource().standard.Border, 20);
    // The error has to carry the path asked for, so that a missing picture can be found.
    EXPECT_THAT([] { KVPImageUtil::GenerateSprite("Mox/Images/ic_missing"); },
                testing::ThrowsMessage<KeyNotFoundError>(HasSubstr("Mox/Images/ic_missing")));
}

// A skin drawn stretched rounded its corners into wide ovals on a wide button and tall ones on a tall button.
TEST_F(SampleUiKitTest, AButtonOfAnySizeKeepsTheCornersOfItsSkin) {
    // The colours within 12 units of each corner, the corner first.
    const auto corners = [&](Vector2 size) {
        const Button button = KVPUICreator::CreateImageButton(root, "Button");
        button.Rect().SetSize(size);
        // The button must have been laid out and drawn before its pixels can be read.
        Step(1);
        const Bounds bounds = button.Rect().WorldBounds();
        std::vector<Vector2> points;
        for (const Vector2 corner :
             {bounds.Min, bounds.Max, Vector2{bounds.Min.X, bounds.Max.Y}, Vector2{bounds.Max.X, bounds.Min.Y}}) {
            // Points from the corner into the button: +1 from a lower edge, -1 from an upper one.
            // With it, the same offsets work for all four corners.
            const Vector2 inward{corner.X == bounds.Min.X ? 1.0f : -1.0f, corner.Y == bounds.Min.Y ? 1.0f : -1.0f};
            // Samples pixel centres from 0.5 to 11.5, which makes 144 points a corner and 576 in
            // all. The order is the same for every size, so the lists can be compared one to one.
            for (float x = 0.5f; x < 12; x += 1)
                for (float y = 0.5f; y < 12; y += 1)
                    points.push_back(corner + Vector2{x * inward.X, y * inward.Y});
        }
        std::vector<std::string> colours;
        for (const Color& pixel : Window.PixelsAt(points))
            colours.push_back(pixel.ToHex());
        // Removed after each reading, so that the next size is not measured over this button.
        button.Destroy();
        return colours;
    };
    const Sprite& art = KVPUIDefaultResource::defaultResource().standard.Texture;
    // At the size of the art nothing is stretched, so these colours serve as the reference.
    const auto source = corners({float(art.Width()), float(art.Height())});
    // Without some black around the rounding, square corners would pass the comparison as well.
    EXPECT_NE(std::ranges::count(source, "000000"), 0) << "the art's corners are round";
    // Wide, tall and small buttons. Even 48 leaves room for the skin's border of 20 on both sides.
    for (const Vector2 size : {Vector2{600, 100}, Vector2{100, 300}, Vector2{48, 48}})
        EXPECT_EQ(corners(size), source) << size.X << " x " << size.Y;
}

TEST_F(SampleUiKitTest, KeysComeUpOnceAfterTheLastIsReleased) {
    const auto keys = root.AddComponent<KVPInputEventComponent>();
    int downs = 0;
    int ups = 0;
    keys->OnKeyDown = [&] { ++downs; };
    keys->OnKeyUp = [&] { ++ups; };
    // Frames of two keys: the first goes down, then the second while the first is held; then they come up in turn.
    const struct {
        bool wentDown;
        bool held;
        int downs;
        int ups;
    } frames[] = {
        {true, true, 1, 0}, {true, true, 2, 0}, {false, true, 2, 0}, {false, false, 2, 1}, {false, false, 2, 1}};
    for (const auto& frame : frames) {
        // Each press counts, so two keys give two downs. In the third frame one key is still held
        // and nothing comes up; the fourth, with none held, gives the single up, and the fifth
        // does not repeat it.
        keys->Observe(frame.wentDown, frame.held);
        EXPECT_EQ(downs, frame.downs);
        EXPECT_EQ(ups, frame.ups);
    }
}

TEST_F(SampleUiKitTest, TheLogKeepsItsLastThirtyRowsAndShowsTheTimeOnAllOfThem) {
    KVPResultMessagesController log;
    const auto view = root.AddComponent<KVPResultMessagesView>();
    // Bound before anything is printed, so the view receives every line as it comes.
    view->Bind(log);
    for (int line = 0; line <= 30; ++line)
        log.PrintLog("line " + std::to_string(line));
    log.PrintLog(std::string(3001, 'x'));
    Step(2);
    const auto rows = view->ResultMessageListView()->GetAllItems();
    ASSERT_EQ(rows.size(), 30u);
    EXPECT_EQ(Text(rows[0].Find("ResultMessage_message")).GetText(), "line 2");
    // A long message is split into texts of at most 3000 characters but remains one row, so it
    // counts once towards the thirty.
    EXPECT_EQ(rows.back().FindAll("ResultMessage_message").size(), 2u) << "3000 units and 1";
    EXPECT_FALSE(rows[0].Find("ResultMessage_time").IsActiveSelf()) << "hidden at first";

    log.ChangeVisibleTime(true);
    // Printed after the switch, so the loop checks both the rows that were already there and a new
    // one.
    log.PrintLog("after");
    for (const Node& row : view->ResultMessageListView()->GetAllItems())
        EXPECT_TRUE(row.Find("ResultMessage_time").IsActiveSelf());
    log.ClearLog();
    EXPECT_EQ(view->ResultMessageListView()->ItemCount(), 0);
}

TEST_F(SampleUiKitTest, AShortMenuAfterALongOneHidesTheSpareButtonsAndShrinksTheList) {
    KVPMenuUI menu(root);
    const auto labels = [](int count) {
        std::vector<std::string> made;
        for (int index = 0; index < count; ++index)
            made.push_back("Item " + std::to_string(index));
        return made;
    };
    menu.Show();
    menu.SetAction(labels(12));
    Step(2);
    // The same node is used for the long and the short menu, so its height is read again after
    // each change.
    const Node scroll = menu.MenuUIObject().Find("Scroll View");
    EXPECT_FLOAT_EQ(scroll.Rect().Height(), KVPMenuUI::CONTENTS_PANEL_PORTRAIT_HEIGHT) << "a long menu scrolls";

    menu.SetAction(labels(3));
    Step(2);
    // The nine spare buttons are switched off and not destroyed, so a longer menu can use them
    // again. Going by the size of this list would give the wrong number of visible entries.
    ASSERT_EQ(menu.ButtonList().size(), 12u) << "buttons are kept";
    for (std::size_t index = 0; index < 12; ++index)
        EXPECT_EQ(menu.ButtonList()[index].IsActiveSelf(), index < 3) << index;
    // A kept button must show the label of the new menu and not that of the one before.
    EXPECT_EQ(KVPUICreator::TextOf(menu.ButtonList()[2]).GetText(), "Item 2");
    EXPECT_EQ(menu.ButtonList()[11].Name(), "Button_11");
    // Three buttons with two gaps of 10, and a padding of 5 above and below.
    const float content = 5 + 3 * KVPMenuUI::CONTENTS_ITEM_HEIGHT + 2 * 10 + 5;
    // The scroll area is one unit taller than its content. The panel adds 10 at the top and bottom
    // and a gap of 5 before the back button.
    EXPECT_FLOAT_EQ(scroll.Rect().Height(), content + 1) << "a short one fits";
    // The panel holds the list and the back button inside its padding.
    EXPECT_FLOAT_EQ(menu.MenuUIObject().Find("Root Panel").Rect().Height(),
                    10 + content + 1 + 5 + KVPMenuUI::BUTTON_ITEM_HEIGHT + 10);
}

TEST_F(SampleUiKitTest, ADialogSitsNarrowerAndScrollsSoonerInLandscape) {
    std::string text;
    for (int line = 0; line < 40; ++line)
        text += "A line of the message\n";
    const auto dialog = KVPAlertDialog::Builder().SetMessage(text).SetPositiveButton("Confirm", {}).Create();
    KVPDialogWindow window(root, dialog);
    // Taken once and read after each change of orientation, which resizes these nodes in place.
    const RectTransform panel = window.Canvas().Find("Dialog").Rect();
    const RectTransform contents = window.Canvas().Find("Contents").Rect();
    struct Case {
        KVPScreenOrientation Orientation;
        float Width, Limit;
    };
    // The margin is 250 a side in landscape and 50 in portrait, so the widths are 220 and 620.
    // Only the orientation is reported; the stage itself stays 720 wide.
    for (const auto& [orientation, width, limit] : {Case{KVPScreenOrientation::LandscapeLeft, 720 - 2 * 250, 350},
                                                    Case{KVPScreenOrientation::Portrait, 720 - 2 * 50, 700}}) {
        window.DispatchScreenOrientationConfigurationChanged(orientation);
        Step(2);
        EXPECT_FLOAT_EQ(panel.Width(), width);
        EXPECT_FLOAT_EQ(contents.Height(), limit) << "the long message scrolls";
    }

    // A short message needs no scrolling: the area is as tall as the message.
    const auto shortDialog = KVPAlertDialog::Builder().SetMessage("One line").Create();
    KVPDialogWindow shortWindow(root, shortDialog);
    Step(2);
    const Node message = shortWindow.Canvas().Find("Message Panel");
    // Padding of 5 above and below and one extra unit, as in the menu. The limit plays no part
    // here because the message is shorter.
    EXPECT_FLOAT_EQ(shortWindow.Canvas().Find("Contents").Rect().Height(), 5 + message.Rect().Height() + 5 + 1);
    EXPECT_FALSE(shortWindow.Canvas().Find("Button Panel").IsActiveSelf()) << "no buttons, no button panel";
}

TEST_F(SampleUiKitTest, ADialogDrawsASingleChoiceFourButtonsAndActionRows) {
    std::vector<std::string> heard;
    const auto choice = [&heard](std::string title, bool isOn) {
        return std::make_shared<KVPSelectItem>(
            KVPSelectItem{title, isOn, [&heard](KVPAlertDialog&, KVPSelectItem& item) {
                              // Records the item together with its new state, so the list shows
                              // the order in which the changes were heard.
                              heard.push_back(item.Title + (item.IsOn ? " on" : " off"));
                          }});
    };
    const auto first = choice("A", true);
    const auto second = choice("B", false);
    const auto go = std::make_shared<KVPActionItem>(
        KVPActionItem{"Go", [&heard](KVPAlertDialog&, KVPActionItem&) { heard.push_back("go"); }});
    const auto dialog = KVPAlertDialog::Builder()
                            .SetChoiceItem({first, second})
                            .SetActionItems({go})
                            .SetPositiveButton("Yes", {})
                            .SetNegativeButton("No", {})
                            .SetNeutralButton("Later", {})
                            .SetCancelButton("Stop", {})
                            .Show();
    KVPDialogWindow window(root, dialog);
    Step(2);

    // B goes on and A goes off in the same tap. A's own callback runs too, and before B's.
    Tap(window.Canvas().Find("Toggle_B"));
    EXPECT_FALSE(first->IsOn);
    EXPECT_TRUE(second->IsOn);
    EXPECT_EQ(heard, (std::vector<std::string>{"A off", "B on"})) << "the group's change is heard too";
    // A single choice cannot be emptied by tapping it a second time.
    Tap(window.Canvas().Find("Toggle_B"));
    EXPECT_TRUE(second->IsOn) << "a tap leaves the one that is on on";

    // Each button has to lie to the right of the one before; -1 lets the first pass from any place
    // on the stage.
    float left = -1;
    for (const auto* name : {"Button1", "Button2", "Button3", "Button4"}) {
        const RectTransform button = window.Canvas().Find(name).Rect();
        EXPECT_GT(button.WorldPosition().X, left) << name;
        left = button.WorldPosition().X;
    }
    heard.clear();
    Button(window.Canvas().Find("Button_Go")).Clicked().Invoke();
    EXPECT_EQ(heard, std::vector<std::string>{"go"});
    EXPECT_FALSE(dialog->IsShowing()) << "an action row closes the dialog";
    // The controller is one shared instance, so what Show left in it is dropped before another
    // test looks there.
    KVPAlertController::Instance().Reset();
}

TEST_F(SampleUiKitTest, ACustomViewFillsItsOwnPanelBelowTheItems) {
    // Created under the root at first; the window moves it into the panel for custom content.
    const Text view = KVPUICreator::CreateText(root, "Custom View");
    view.SetText("Made by the menu");
    const auto field = std::make_shared<KVPDialogInput>(KVPDialogInput{.Title = "Name"});
    const auto dialog = KVPAlertDialog::Builder().SetInputItems({field}).SetCustom(view).Create();
    KVPDialogWindow window(root, dialog);
    Step(2);

    const Node panel = window.Canvas().Find("Custom Contents Panel");
    EXPECT_TRUE(panel.IsActive());
    EXPECT_EQ(view.Parent(), panel);
    // The greater Y is the higher place, so the input field stands above the custom view.
    EXPECT_GT(window.Canvas().Find("Contents Panel").Rect().WorldPosition().Y, panel.Rect().WorldPosition().Y)
        << "the items come first";
    // The view is stretched with 5 left free on either side, whatever width its text would need.
    EXPECT_FLOAT_EQ(view.Rect().Width(), panel.Rect().Width() - 2 * 5) << "stretched over the panel";

    const auto plain = KVPAlertDialog::Builder().SetMessage("No view").Create();
    const KVPDialogWindow plainWindow(root, plain);
    // Without a custom view the panel is switched off, so it takes no room in the dialog.
    EXPECT_FALSE(plainWindow.Canvas().Find("Custom Contents Panel").IsActiveSelf());
}

} // namespace
} // namespace VEXO::Sample
