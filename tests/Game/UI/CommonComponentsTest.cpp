/*
 * Drives shared widgets on a launched app, and checks two text length rules without one. Each
 * widget test loads a small inline source, finds its nodes by id, acts through taps or the
 * component, and reads the outcome back from the nodes. Much of the outcome depends on frames or
 * elapsed time, so the Step and Advance calls between action and check are part of what is tested.
 */
#include "Core/UI/LoadingViews.h"
#include "Game/Handlers/Input/UserInputHandler.h"
#include "Game/UI/CommonComponents/FrameAnimations.h"
#include "Game/UI/CommonComponents/ShuffledNumpad.h"
#include "Game/UI/CommonComponents/TabNavigation.h"
#include "Game/UI/TransferMarket/OrderDisplays.h"
#include "tests/Support/Journey.h"

namespace VEXO::Tests {
namespace {

using namespace Game::UI;

class CommonComponentsTest : public Journey {
    void SetUp() override { Launch(); }
};

// The first tab is selected without a tap, and a selected tab cannot be pressed again. The
// disabled one must stay off when the selection moves, although the tabs around it are switched on
// and off.
TEST_F(CommonComponentsTest, OneTabIsSelectedAndADisabledOneStaysSo) {
    ShowSource(R"(TabNavigation {
        width: 1080
        TabButton { id: first; key: "$COMMON_CONFIRM" }
        TabButton { id: second; key: "$COMMON_CANCEL" }
        TabButton { id: third; text: "Locked"; isDisabled: true }
    })");
    std::vector<bool> secondWasSelected;
    // Setting the action does not report the present status, so the list holds just the two later
    // changes: true at the tap on "Cancel", false when the first tab is chosen again.
    Find("second").GetComponent<TabButton>()->SetOnStatusChangeAction(
        [&](bool isSelected) { secondWasSelected.push_back(isSelected); });
    EXPECT_TRUE(IsShown("first/underline"));
    EXPECT_FALSE(Button(Find("first")).IsInteractable());

    TapText("Cancel");
    EXPECT_TRUE(IsShown("second/underline"));
    EXPECT_FALSE(IsShown("first/underline"));
    Tap("first");
    EXPECT_EQ(secondWasSelected, (std::vector{true, false}));
    EXPECT_FALSE(Button(Find("third")).IsInteractable());
}

// A chosen count lies between 1 and the maximum, and the maximum itself between 1 and 10.
// SetFixedCount goes past that bound: 12 is shown whole and can be lowered but not raised.
TEST_F(CommonComponentsTest, TheOrderStepperKeepsAChosenCountWithinOnePlacingAndShowsAGivenOneWhole) {
    struct Case {
        const char* Name;
        std::function<void(TransferMarketAmountSlider&)> Set;
        int Count;
        bool CanGoDown;
        bool CanGoUp;
    };
    const std::vector<Case> cases{
        {"no maximum still leaves one", [](auto& stepper) { stepper.SetMaxCount(0); }, 1, false, false},
        {"a negative maximum too", [](auto& stepper) { stepper.SetMaxCount(-3); }, 1, false, false},
        {"a maximum above one placing is cut to it",
         [](auto& stepper) {
             stepper.SetMaxCount(15);
             stepper.SetCount(15);
         },
         10, true, false},
        {"a lower maximum lowers the count",
         [](auto& stepper) {
             stepper.SetMaxCount(10);
             stepper.SetCount(7);
             stepper.SetMaxCount(4);
         },
         4, true, false},
        {"a group placed again keeps all its orders", [](auto& stepper) { stepper.SetFixedCount(12); }, 12, true,
         false},
    };
    for (const auto& each : cases) {
        // A new stepper for each case, so that no maximum or count is carried over.
        const Node node = ShowSource("TransferMarketAmountSlider {}");
        const auto stepper = node.GetComponent<TransferMarketAmountSlider>();
        Step();
        each.Set(*stepper);
        EXPECT_EQ(stepper->Count(), each.Count) << each.Name;
        EXPECT_EQ(TextOf("countText"), std::to_string(each.Count)) << each.Name;
        EXPECT_EQ(Button(Find("decreaseButton")).IsInteractable(), each.CanGoDown) << each.Name;
        EXPECT_EQ(Button(Find("increaseButton")).IsInteractable(), each.CanGoUp) << each.Name;
    }
}

TEST_F(CommonComponentsTest, DigitsLandOnTheValueAndHigherPositionsStayBlank) {
    const Node counter = ShowSource("NumericRollingCounter { digitCount: 4; digitHeight: 50 }");
    counter.GetComponent<NumericRollingCounter>()->AnimateToValue(105);
    Advance(3_s);
    std::vector<float> offsets;
    for (const Node& column : counter.FindAll("digitColumn"))
        offsets.push_back(column.Rect().AnchoredPosition().Y);
    // Columns come with the units first. A column rests at minus (digit + 1) times the digit
    // height, because position 0 is the blank: 5 gives -300, 0 gives -50, 1 gives -100, and the
    // unused thousands column stays at 0.
    EXPECT_EQ(offsets, (std::vector<float>{-300, -50, -100, 0}));
}

TEST_F(CommonComponentsTest, AFlipBookLoopsItsMiddleUntilItIsToldToExit) {
    const Node image = ShowSource(R"(Picture {
        id: image
        Script { type: "FlipBookStartLoopEnd"; property int loopStartFrame: 10; property int loopLastFrame: 20
                 property int lastFrame: 40 }
    })");
    // By now the book would be past its start, and the frame must lie inside the loop from 10 to
    // 20. After ExitAnimation it plays on to lastFrame and rests there.
    Advance(1500_ms);
    EXPECT_NEAR(image.Get("frame").ToNumber(), 15, 1);
    image.GetComponent<FlipBookStartLoopEnd>()->ExitAnimation();
    Advance(2_s);
    EXPECT_EQ(image.Get("frame").ToNumber(), 40);
}

TEST_F(CommonComponentsTest, AHiddenSwingPlaysOnFromWhereItStood) {
    const Node swing = ShowSource(
        R"(SwingLabel { width: 200; text: "Maximiliano Featherstonehaugh-Cholmondeley de la Santísima Trinidad" })");
    Advance(1_s);
    const double offset = swing.Get("offset").ToNumber();
    EXPECT_GT(offset, 20);
    swing.SetActive(false);
    Advance(3_s);
    swing.SetActive(true);
    Step();
    // The three hidden seconds must not count. The tolerance leaves room for the movement in the
    // step after it is shown again.
    EXPECT_NEAR(swing.Get("offset").ToNumber(), offset, 10);

    // A new text starts the swing again.
    swing.Set("text", "A short one");
    Step();
    EXPECT_EQ(swing.Get("offset").ToNumber(), 0);
}

TEST_F(CommonComponentsTest, ASpinnerIsReusedUnlessItWentWithItsBorrower) {
    constexpr auto Type = Core::UI::SpinnerType::CdnImageSpinnerDefault;
    auto& pool = Core::ServiceLocator::Get<Core::UI::SpinnersPool>();
    const Node borrower = ShowSource("Item { width: 200; height: 200 }");
    const Node spinner = pool.Get(Type);
    spinner.SetParent(borrower);
    pool.Release(Type, spinner);
    EXPECT_FALSE(spinner.IsActive());
    // This Get also takes the spinner out of the pool again, so it is on loan when it is given to
    // the borrower below.
    EXPECT_EQ(pool.Get(Type), spinner);

    spinner.SetParent(borrower);
    borrower.Destroy();
    Step();
    // The spinner was a child of the destroyed borrower and went with it. Releasing it must not
    // put a dead node back in the pool, or the next Get would hand that out.
    pool.Release(Type, spinner);
    EXPECT_TRUE(pool.Get(Type));
}

TEST_F(CommonComponentsTest, ANumpadTakesOneDigitPerFrameUntilItsCellsAreFull) {
    ShowSource("VStack { width: 1080; ShuffledNumpad { id: numpad; length: 3 } }");
    const auto pad = Find("numpad").GetComponent<ShuffledNumpad>();
    // The input exists only after Initialize. A second Initialize is logged and keeps the digits
    // where they were dealt.
    EXPECT_THROW(pad->UserInput(), InvalidOperationError);
    pad->Initialize();
    const std::string dealt = TextOf("numpad");
    pad->Initialize();
    TakeLogs("already initialized");
    EXPECT_EQ(TextOf("numpad"), dealt);
    std::vector<bool> validity;
    const Subscription listening = pad->IsInputValid().Subscribe([&](bool isValid) { validity.push_back(isValid); });

    // Two taps in one frame start from the same input, and the later one wins.
    Button(Find("digit4")).Clicked().Invoke();
    Button(Find("digit7")).Clicked().Invoke();
    Step();
    EXPECT_EQ(pad->UserInput().Value(), "7");
    Tap("digit0");
    Tap("digit9");
    EXPECT_EQ(pad->UserInput().Value(), "709");
    EXPECT_FALSE(Button(Find("digit1")).IsInteractable());

    // Removing a digit makes room, so the digit buttons come back on.
    pad->RemoveLast();
    Step();
    EXPECT_TRUE(Button(Find("digit1")).IsInteractable());
    pad->Clear();
    // Edits take effect with the next frame, so the old input is still readable right after Clear.
    EXPECT_EQ(pad->UserInput().Value(), "70");
    Step();
    EXPECT_EQ(pad->UserInput().Value(), "");
    pad->RemoveLast();
    Step();
    // The subscription reports the current validity at once, then only changes: true at the third
    // digit, false when one is removed. Clear and RemoveLast on an empty input add nothing.
    EXPECT_EQ(validity, (std::vector{false, true, false}));
}

TEST(UserInputHandlerTest, WideCharactersWeighDouble) {
    EXPECT_EQ(Game::UserInputHandler::GetWeightedLengthOf("ab 1,+한"), 9);
    // Each of the two wide characters takes one place more than its own, so a weighted limit of 16
    // allows 16 - 2 = 14 characters.
    EXPECT_EQ(Game::UserInputHandler::CalculateWeightedCharacterLimit(16, "한글"), 14);
}

} // namespace
} // namespace VEXO::Tests
