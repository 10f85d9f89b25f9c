/*
 * Runs screens and popups through the screen manager on a test stage and checks which slices are
 * shown, which hooks ran and how each request ended. The fixture defines small templates,
 * registers the screens and services, and starts each navigation test at rest on screen A. Results
 * are gathered in two places: a log of hook calls shared by the slices, and a store that counts
 * requests to quit, which is what going back with an empty history leads to. Many tests repeat one
 * scenario with a growing number of frames before the disturbing request, so that it lands in
 * different phases of a change. Those loops must return to A at the end of a round, or the next
 * round starts from the wrong place.
 */
#include "Core/Store/BaseStore.h"
#include "Core/UI/ApplicationActions.h"
#include "Core/UI/HeldPopup.h"
#include "Core/UI/LoadingOverlayService.h"
#include "Core/UI/Popup.h"
#include "Core/UI/ScreenManager.h"
#include "Engine/Tasks/Waits.h"
#include "tests/Support/TestStage.h"

#include <gmock/gmock.h>

#include <functional>

namespace VEXO::Tests {
namespace {

using namespace Core::UI;
using Core::ServiceLocator;
using testing::ElementsAre;
using enum PreviousPopupHandlingStrategy;

// Written by `LoggingSlice` and `NameDialog`. It is global and outlives a test, so the fixture
// clears it, and tests that look at a later stretch clear it again first.
std::vector<std::string> calls;

// Counts the quit requests dispatched. Tests use it to prove that a back press did, or did not,
// run past the start of the history.
struct QuitCountState : Core::Store::BaseState {
    struct Store;
    int Count = 0;
};

struct QuitCountState::Store : Core::Store::BaseStore<QuitCountState> {
    void OnActivated() override {
        Register<ApplicationQuitRequested>([](QuitCountState& state) { ++state.Count; });
    }
};

class LoggingSlice : public Slice {
    // An entry is the slice's name and the hook, such as "Menu show", so the order can be compared
    // across slices.
    void Note(const std::string& hook) const { calls.push_back(Name() + " " + hook); }
    void OnOpen() override {
        // The base goes first, so whatever it sets off is logged before "open". Moving it below
        // the note would change the order that the tests expect.
        Slice::OnOpen();
        Note("open");
    }
    void OnShow() override { Note("show"); }
    void OnScreenUpdateFinishedOneShot() override { Note("once"); }
    void Start() override { Note("start"); }
    void OnOpenAnimationFinished() override { Note("opened"); }
    void OnBeforeClose() override { Note("closing"); }
    void OnDestroy() override { Note("destroyed"); }
};
VEXO_COMPONENT(LoggingSlice)

struct NameConfig {
    static constexpr const char* PopupName = "NameDialog";
    struct Result : PopupResult {
        // Stays "none" unless the accept button closes the dialog, which tells a dialog that was
        // dropped from one that was answered.
        std::string Name = "none";
    };
    std::string Title;
};

struct SheetConfig {
    static constexpr const char* PopupName = "Sheet";
};

/// Takes more than a frame to build.
struct OverConfig {
    // This names a registered screen, not a slice. The screen holds the slice "Big", so that is
    // the name found in the lists of shown slices.
    static constexpr const char* PopupName = "Over";
};

// Leads to a template that runs `NameDialog` without the `input` and `accept` items it binds, so
// that opening it fails with a `FormatError`.
struct BrokenConfig {
    static constexpr const char* PopupName = "Broken";
};

class NameDialog : public PopupOf<NameConfig> {
    void Start() override {
        // The title is taken from the config here and nowhere else, so a changed title shows that
        // a new dialog was started.
        _title->SetText(GetConfig()->Title);
        // The text is read when the button is tapped, not when the handler is set, so the result
        // holds whatever was typed in between.
        _accept->OnClick([this] { Close({.Name = _input->GetText()}); });
        Subscribe<QuitCountState>(&NameDialog::Refresh);
    }
    // Leaves a trace of each refresh, such as "count 1", by which a test can tell when the dialog
    // heard of a store change.
    void Refresh() { calls.push_back("count " + std::to_string(GetState<QuitCountState>().Count)); }

    // No item of this id is in the fixture's dialog template, so it has to come with
    // `DialogFrame`; the two below are declared there.
    Bound<Text> _title{this, "title"};
    Bound<InputField> _input{this, "input"};
    Bound<Button> _accept{this, "accept"};
};
VEXO_COMPONENT(NameDialog)

class Sheet : public HalfPopupOf<SheetConfig> {};
VEXO_COMPONENT(Sheet)

class NavigationTest : public testing::Test, protected TestStage {
protected:
    NavigationTest() {
        // The three slices are alike but for their names, so going from A to B swaps one slice for
        // an equal one. Tests that count nodes or frames rely on that.
        for (const char* name : {"A", "B", "Menu"})
            Template::FromSource(R"(ScreenFrame { Script { type: "LoggingSlice" } })").Define(name);
        Template::FromSource(R"(DialogFrame {
            Script { type: "NameDialog" }
            TextField { id: input }
            PrimaryButton { id: accept }
        })")
            .Define("NameDialog");
        Template::FromSource(R"(SheetFrame { Script { type: "Sheet" } })").Define("Sheet");
        // More than one frame's worth of building.
        Template::FromSource(R"(Item {
            Script { type: "LoggingSlice" }
            Repeater { model: 5000; Rectangle { width: 2; height: 2 } }
        })")
            .Define("Big");
        Template::FromSource(R"(DialogFrame { Script { type: "NameDialog" } })").Define("Broken");

        auto& screens = ServiceLocator::Emplace<ScreensRegistry>();
        // A and B share "Menu", which lets tests see what happens to a slice that both sides of a
        // change need. "Missing" names a slice that has no template, so opening it must fail. The
        // entries with `true` are shown over the screen below them.
        for (const ScreenConfig& screen : std::vector<ScreenConfig>{
                 {"A", {"A", "Menu"}},
                 {"B", {"B", "Menu"}},
                 {"Missing", {"Missing"}},
                 {"NameDialog", {"NameDialog"}, true},
                 {"Sheet", {"Sheet"}, true},
                 {"Over", {"Big"}, true},
                 {"Broken", {"Broken"}, true},
             })
            screens.AddScreen(screen);
        ServiceLocator::Register<IScreenManager>(MakeRef<ScreenManager>());
        ServiceLocator::Emplace<PopupManager>();
        ServiceLocator::Emplace<LoadingOverlayService>();
        ServiceLocator::Emplace<Core::Store::StoreRegistry>().RegisterStores<QuitCountState>();

        // The first screen opens before the log is cleared, so its hooks do not show up in a
        // test's expectations.
        Screens().Navigate("A");
        Settle();
        calls.clear();
    }

    static IScreenManager& Screens() { return ServiceLocator::Get<IScreenManager>(); }
    static Core::Store::StoreRegistry& Stores() { return ServiceLocator::Get<Core::Store::StoreRegistry>(); }

    /// Lets every transition end, and gives the slices on display.
    std::vector<std::string> Settle() {
        // A second of stage time, meant to be longer than the transitions of these small slices.
        Advance(1_s);
        std::vector<std::string> shown;
        for (const std::string& slice : Screens().CurrentSlices())
            shown.push_back(IsShown(slice) ? slice : slice + " (not shown)");
        return shown;
    }

    // Asks the manager directly, without the key or the button, and then waits for the change to
    // end.
    std::vector<std::string> Back() {
        Screens().NavigateBack();
        return Settle();
    }
};

TEST_F(NavigationTest, SharedSlicesStayAndAnEmptyHistoryAsksToQuit) {
    Screens().Navigate("B");
    // Asked while the change to B is still running, so it is refused with false and B opens as if
    // nothing had come between.
    EXPECT_FALSE(Await(Screens().NavigateAwait("A")));
    EXPECT_THAT(Settle(), ElementsAre("B", "Menu"));
    // "Menu" is on both screens: it is shown again but neither opened nor closed. A is told of its
    // closing first, yet is destroyed only after B has started.
    EXPECT_THAT(calls, ElementsAre("A closing", "B open", "B show", "B once", "Menu show", "B start", "A destroyed",
                                   "B opened"));

    PressBack();
    EXPECT_THAT(Settle(), ElementsAre("A", "Menu"));
    EXPECT_EQ(Stores().GetState<QuitCountState>().Count, 0);
    // The history is empty after the return to A, so this second way back asks to quit instead,
    // and the count goes from 0 to 1.
    Tap("Menu/backButton");
    EXPECT_EQ(Stores().GetState<QuitCountState>().Count, 1);
}

TEST_F(NavigationTest, AHiddenPopupReturnsWithItsInputAndCatchesUpWithTheStore) {
    const auto name = Screens().OpenPopup(NameConfig{});
    Type("input", "Rovers");
    // The sheet takes the dialog off the display but keeps it in the history. That is why the
    // dialog is absent from the list below although its task has not ended.
    const auto sheet = Screens().OpenPopup(SheetConfig{}, HideAndKeepInHistory);
    EXPECT_THAT(Settle(), ElementsAre("A", "Menu", "Sheet"));
    calls.clear();
    // Sent here just to change the store while the dialog is hidden. The empty log shows that a
    // hidden dialog is not refreshed.
    Stores().Dispatch(ApplicationQuitRequested{});
    Step(2);
    EXPECT_THAT(calls, ElementsAre());

    PressBack();
    EXPECT_TRUE(Await(sheet).PopupWasShown);
    // The refresh missed while hidden is made up for when the dialog returns, so it does not show
    // an outdated count.
    EXPECT_THAT(calls, testing::Contains("count 1"));
    Tap("accept");
    // The text was typed before the dialog was hidden, so getting it back proves that the same
    // dialog returned with its input.
    EXPECT_EQ(Await(name).Name, "Rovers");
    EXPECT_THAT(Settle(), ElementsAre("A", "Menu"));
}

TEST_F(NavigationTest, APopupThatReplacesItsOwnKindIsMadeAnew) {
    const auto first = Screens().OpenPopup(NameConfig{"First"});
    Settle();
    // Without a strategy that removes the first dialog, a second of the same kind is refused. Its
    // task ends at once with a result that says it was not shown.
    EXPECT_FALSE(Await(Screens().OpenPopup(NameConfig{"Twin"})).PopupWasShown);

    const auto second = Screens().OpenPopup(NameConfig{"Second"}, HideAndRemoveFromHistory);
    // No frame is stepped between the request and this read: the replaced dialog is over as soon
    // as its successor is accepted, with the default name.
    EXPECT_EQ(first.GetResult().Name, "none");
    Settle();
    // Both dialogs use the same slice name, so the title is what tells the new one from the old.
    EXPECT_EQ(TextOf("NameDialog/title"), "Second");
    EXPECT_FALSE(second.IsCompleted());
    EXPECT_THAT(Back(), ElementsAre("A", "Menu"));
    EXPECT_TRUE(second.IsCompleted());
}

TEST_F(NavigationTest, BackFromAScreenLeavesThePopupBehindItOpenAndACleanStartClosesAll) {
    const auto name = Screens().OpenPopup(NameConfig{"Kept"});
    Settle();
    Screens().Navigate("B");
    Settle();
    // The dialog belongs to what lay under B, so going back restores it together with A.
    EXPECT_THAT(Back(), ElementsAre("A", "Menu", "NameDialog"));
    EXPECT_EQ(TextOf("NameDialog/title"), "Kept");

    // The last argument makes the sheet block navigation, which is why the plain request for B
    // below is refused.
    const auto sheet = Screens().OpenPopup(SheetConfig{}, HideAndKeepInHistory, true);
    Settle();
    EXPECT_FALSE(Await(Screens().NavigateAwait("B")));
    // The first `true` starts a clean history and the last one forces the request past the block.
    // Both the sheet and the dialog in the history have to be completed by it, or their openers
    // would wait forever.
    Screens().Navigate("B", true, Keep, true);
    EXPECT_THAT(Settle(), ElementsAre("B", "Menu"));
    EXPECT_TRUE(name.IsCompleted() && sheet.IsCompleted());
    // Nothing is left to go back to, so B stays where it is.
    EXPECT_THAT(Back(), ElementsAre("B", "Menu"));

    Screens().OpenPopup(NameConfig{"Fresh"});
    Settle();
    EXPECT_EQ(TextOf("NameDialog/title"), "Fresh");
}

TEST_F(NavigationTest, AFailedOrCancelledRequestLeavesNoTrace) {
    // Three ways to fail: a screen that is not registered, a screen whose slice has no template,
    // and a popup whose template lacks what its component binds. The error reaches whoever awaits
    // the request.
    EXPECT_THROW(Await(Screens().NavigateAwait("Unknown")), KeyNotFoundError);
    EXPECT_THROW(Await(Screens().NavigateAwait("Missing")), KeyNotFoundError);
    EXPECT_THROW(Await(Screens().OpenPopup(BrokenConfig{})), FormatError);
    EXPECT_FALSE(Screens().IsAnyPopupOpened());
    Screens().AppendBlockedScreens({"B"});
    // The last argument forces the request, yet a blocked screen is still refused.
    EXPECT_FALSE(Await(Screens().NavigateAwait("B", false, Keep, true)));
    Screens().ResetBlockedScreens();

    const auto cancelled = Screens().NavigateAwait("B");
    const auto name = Screens().OpenPopup(NameConfig{}, Keep, false, true);
    // A request called off by a forced one ends with false. It does not throw, unlike the failed
    // ones above.
    EXPECT_FALSE(Await(cancelled));
    EXPECT_THAT(Settle(), ElementsAre("A", "Menu", "NameDialog"));

    // A forced popup that cuts the dialog's closing short does not bring it back: it goes from under the popup.
    Tap("accept");
    Screens().OpenPopup(SheetConfig{}, Keep, false, true);
    EXPECT_THAT(Settle(), ElementsAre("A", "Menu", "Sheet"));
    EXPECT_TRUE(name.IsCompleted());
    EXPECT_THAT(Back(), ElementsAre("A", "Menu"));
    // The step back before this one took off the sheet. This one finds the history empty and asks
    // to quit, and a count of exactly 1 shows that no failed request left an entry behind.
    Back();
    EXPECT_EQ(Stores().GetState<QuitCountState>().Count, 1);
}

TEST_F(NavigationTest, APopupDroppedWithTheScreenUnderItClosesAndItsKindOpensAgain) {
    const auto dropped = Screens().OpenPopup(NameConfig{"Dropped"});
    // The dialog is hidden under the sheet and kept in the history, which gives two popups over A,
    // one of them out of sight.
    const auto covered = Screens().OpenPopup(SheetConfig{}, HideAndKeepInHistory);
    Settle();
    // A flow leads on from the screen under the sheet, whose dialog lies in the history: it stays open.
    Screens().RemoveCurrentFromHistory();
    Screens().Navigate("B");
    EXPECT_THAT(Settle(), ElementsAre("B", "Menu"));
    EXPECT_TRUE(covered.IsCompleted());
    EXPECT_FALSE(dropped.IsCompleted());

    // Then the dialog's own screen is taken out the same way.
    EXPECT_THAT(Back(), ElementsAre("A", "Menu", "NameDialog"));
    Screens().RemoveCurrentFromHistory();
    Screens().Navigate("B");
    EXPECT_THAT(Settle(), ElementsAre("B", "Menu"));
    // The dialog ended without its accept button, so its task carries the default name.
    EXPECT_EQ(dropped.GetResult().Name, "none");
    EXPECT_FALSE(Screens().IsAnyPopupOpened());

    // A dropped dialog must not count as still open, or this request would be refused as a second
    // one of its kind.
    const auto again = Screens().OpenPopup(NameConfig{"Again"});
    EXPECT_THAT(Settle(), ElementsAre("B", "Menu", "NameDialog"));
    EXPECT_EQ(TextOf("NameDialog/title"), "Again");
    Tap("accept");
    EXPECT_TRUE(Await(again).PopupWasShown);
}

TEST_F(NavigationTest, ClosingOnEveryFrameClosesOnceAndTheOpenerMayReopenAtOnce) {
    // Starts from B so that there is a screen to fall back to: one step back too many would show A
    // in the final list.
    Screens().Navigate("B");
    Settle();
    const auto sheet = Screens().OpenPopup(SheetConfig{});
    // Runs as the sheet completes, so the new popup is asked for while the closing is only just
    // over.
    const Subscription reopening = sheet.OnCompleted([] { Screens().OpenPopup(NameConfig{}); });
    while (!sheet.IsCompleted()) {
        Screens().ClosePopup<SheetConfig>();
        Window.PressKey(Stage::Key::Back);
        Step();
    }
    // The sheet is gone by now. Asking again must not take off the dialog that was opened in its
    // place.
    Screens().ClosePopup<SheetConfig>();
    EXPECT_THAT(Settle(), ElementsAre("B", "Menu", "NameDialog"));
}

TEST_F(NavigationTest, TapsAndBackDuringAChangeNeverLeaveNavigationStuck) {
    // `IsIdle` is asked of the concrete manager, hence the cast.
    const auto& manager = static_cast<const ScreenManager&>(Screens());
    // The second tap, the back key and a popup land in each phase of the change in turn.
    for (int frames = 0; frames < 16; ++frames) {
        Screens().Navigate("B");
        Step(frames);
        // Depending on the phase, each of these may be taken or refused. The test does not fix
        // which, just that the manager is at rest afterwards and can still find its way to A.
        Screens().Navigate("B");
        Window.PressKey(Stage::Key::Back);
        Tap("Menu/backButton");
        const auto sheet = Screens().OpenPopup(SheetConfig{});
        Window.PressKey(Stage::Key::Back);
        Settle();
        EXPECT_TRUE(manager.IsIdle()) << frames;
        // One step for a popup that is still open, then one for B if it is on top. From there the
        // round must be back on A.
        if (Screens().IsAnyPopupOpened())
            Back();
        EXPECT_TRUE(sheet.IsCompleted()) << frames;
        if (Screens().GetTopScreenName() == "B")
            Back();
        ASSERT_EQ(Screens().GetTopScreenName(), "A") << frames;

        // An ordinary trip there and back shows that nothing stuck is carried into the next round.
        Screens().Navigate("B");
        EXPECT_THAT(Settle(), ElementsAre("B", "Menu")) << frames;
        EXPECT_THAT(Back(), ElementsAre("A", "Menu")) << frames;
    }
    // None of the many back presses may have run past A.
    EXPECT_EQ(Stores().GetState<QuitCountState>().Count, 0);
}

TEST_F(NavigationTest, AClosingAskedDuringAChangeIsCarriedOutOnceTheChangeEnds) {
    struct Case {
        // Names the case in failure messages, next to the number of frames.
        const char* Change;
        std::function<void()> Start;
        std::vector<std::string> Shown;
    };
    const std::vector<Case> cases{
        {"a popup over it", [] { Screens().OpenPopup(OverConfig{}); }, {"A", "Menu", "Big"}},
        {"a screen over it", [] { Screens().Navigate("B"); }, {"B", "Menu"}},
        {"a forced popup over it", [] { Screens().OpenPopup(OverConfig{}, Keep, false, true); }, {"A", "Menu", "Big"}},
    };
    // The close lands in each phase of the change in turn.
    for (const Case& change : cases) {
        for (int frames = 0; frames < 5; ++frames) {
            const auto sheet = Screens().OpenPopup(SheetConfig{});
            Settle();
            change.Start();
            Step(frames);
            // With 0 frames this comes right after the change was asked for; with 4 it comes four
            // frames into it. The change must go through either way, and the sheet's task must
            // complete.
            Screens().ClosePopup<SheetConfig>();
            EXPECT_THAT(Settle(), testing::ElementsAreArray(change.Shown)) << change.Change << " " << frames;
            EXPECT_TRUE(sheet.IsCompleted()) << change.Change << " " << frames;
            // Whatever covered it leaves onto the screen under the sheet, and the sheet does not come back.
            ASSERT_THAT(Back(), ElementsAre("A", "Menu")) << change.Change << " " << frames;
        }
    }
}

TEST_F(NavigationTest, AClosingCutShortByAForcedPopupTakesThePopupOutFromUnderIt) {
    // The sheet blocks navigation, as the overlay over a wait for the connection does.
    // The forced popup lands in each phase of the closing in turn.
    for (int frames = 0; frames < 6; ++frames) {
        const auto sheet = Screens().OpenPopup(SheetConfig{}, Keep, true);
        Settle();
        Screens().ClosePopup<SheetConfig>();
        Step(frames);
        // The notice is forced because the sheet still blocks navigation while it closes, and it
        // blocks navigation itself.
        const auto notice = Screens().OpenPopup(NameConfig{}, Keep, true, true);
        Settle();
        EXPECT_TRUE(sheet.IsCompleted()) << frames;
        ASSERT_TRUE(Screens().IsAnyPopupOpened() || notice.IsCompleted()) << frames;

        // Answered by its button if it is still open, so that the notice ends too and A is all
        // that remains.
        if (!notice.IsCompleted())
            Tap("accept");
        // Nor does it show again while the notice leaves.
        for (int frame = 0; frame < 20; ++frame, Step())
            ASSERT_FALSE(IsShown("Sheet")) << frames << " " << frame;
        ASSERT_THAT(Settle(), ElementsAre("A", "Menu")) << frames;
        EXPECT_TRUE(notice.IsCompleted()) << frames;
        // Two popups that block were open in this round, and neither may leave its block behind.
        EXPECT_FALSE(Screens().IsNavigationBlocked()) << frames;
        Screens().Navigate("B");
        EXPECT_THAT(Settle(), ElementsAre("B", "Menu")) << frames;
        EXPECT_THAT(Back(), ElementsAre("A", "Menu")) << frames;
    }
}

// A closing that waited for a change must neither redo what the change did nor hold up the requests after it: the
// popup's own screen, or the one it lands on, opens a popup of its own as soon as the change ends.
TEST_F(NavigationTest, AClosingThatWaitedTurnsNoLaterRequestAway) {
    struct Case {
        const char* Change;
        std::function<Task<bool>()> Start;
        std::vector<std::string> Shown;
    };
    const std::vector<Case> cases{
        // The change takes the popup off by itself.
        {"a screen that replaces it",
         [] { return Screens().NavigateAwait("B", false, HideAndRemoveFromHistory); },
         {"B", "Menu", "NameDialog"}},
        // The popup is still there to take off when the change ends.
        {"a popup over it", [] { return Screens().NavigateAwait("Over"); }, {"A", "Menu", "Big", "NameDialog"}},
    };
    for (const Case& change : cases) {
        for (int frames = 0; frames < 4; ++frames) {
            const auto sheet = Screens().OpenPopup(SheetConfig{});
            Settle();
            const Task<bool> changing = change.Start();
            // Asked in the same frame as the change, so the closing has to wait for it.
            Screens().ClosePopup<SheetConfig>();
            ASSERT_TRUE(RunUntil([&] { return changing.IsCompleted(); }));
            // The dialog is requested 0 to 3 frames after the change has ended, around the time
            // when the waiting closing is dealt with.
            Step(frames);
            const auto name = Screens().OpenPopup(NameConfig{});
            EXPECT_THAT(Settle(), testing::ElementsAreArray(change.Shown)) << change.Change << " " << frames;
            EXPECT_TRUE(sheet.IsCompleted()) << change.Change << " " << frames;
            EXPECT_EQ(TakeLogs("Attempting"), 0) << change.Change << " " << frames;
            Tap("accept");
            Settle();
            EXPECT_TRUE(name.IsCompleted()) << change.Change << " " << frames;
            // A clean start brings both cases back to A, whatever each has left in its history.
            Screens().Navigate("A", true);
            ASSERT_THAT(Settle(), ElementsAre("A", "Menu")) << change.Change << " " << frames;
        }
    }
}

// However the work that holds it ends, the popup goes with it; one that was closed before is left alone.
TEST_F(NavigationTest, AHeldPopupGoesWithTheWorkThatHoldsIt) {
    struct Ending {
        const char* Name;
        std::function<void(CancellationSource&)> End;
        bool IsCancelled;
    };
    const std::vector<Ending> endings{
        {"returned", [](CancellationSource&) {}, false},
        {"cancelled", [](CancellationSource& source) { source.Cancel(); }, true},
        {"closed first, then returned", [](CancellationSource&) { Screens().ClosePopup<SheetConfig>(); }, false},
    };
    for (const Ending& ending : endings) {
        CancellationSource source;
        bool isOver = false;
        // A coroutine lambda reads its captures through the lambda object, so the object is kept
        // in a local that outlives the task. Calling a temporary would leave the coroutine with
        // dangling captures after its first suspension.
        const auto work = [&]() -> Task<> {
            // Tied to this scope: the popup goes when the local is destroyed, whether the wait
            // below returns or is cancelled.
            const HeldPopup sheet(SheetConfig{});
            co_await WaitUntil([&] { return isOver; }, source.Token());
        };
        const Task<> holding = work();
        EXPECT_THAT(Settle(), ElementsAre("A", "Menu", "Sheet")) << ending.Name;
        ending.End(source);
        // Set after the ending has run, so in the cancelled case the token comes first and the
        // task ends as cancelled.
        isOver = true;
        EXPECT_THAT(Settle(), ElementsAre("A", "Menu")) << ending.Name;
        EXPECT_TRUE(holding.IsCompleted()) << ending.Name;
        EXPECT_EQ(holding.IsCanceled(), ending.IsCancelled) << ending.Name;
        EXPECT_FALSE(Screens().IsAnyPopupOpened()) << ending.Name;
        // The back key leads on from A, so nothing of the sheet is left in the history.
        Back();
        // Each ending adds one quit request to the same store, so the expected count is the
        // position in the list plus one: 1, 2, then 3. `ending` must stay a reference into the
        // vector for this subtraction to work.
        EXPECT_EQ(Stores().GetState<QuitCountState>().Count, &ending - endings.data() + 1) << ending.Name;
    }
}

TEST_F(NavigationTest, APopupThatBlocksNavigationRefusesScreensFromTheMomentItIsAccepted) {
    const auto& manager = static_cast<const ScreenManager&>(Screens());
    const auto name = Screens().OpenPopup(NameConfig{"Blocking"}, Keep, true);
    // Stops at the moment when the navigation is reported as over but the manager is not yet idle,
    // which is the gap this test is about.
    while (Screens().IsNavigating())
        Step();
    // It is the current screen while its slices are still being applied: what comes now would go over it.
    ASSERT_FALSE(manager.IsIdle());
    ASSERT_EQ(Screens().GetTopScreenName(), "NameDialog");
    EXPECT_FALSE(Await(Screens().NavigateAwait("B")));
    EXPECT_FALSE(Await(Screens().OpenPopup(SheetConfig{})).PopupWasShown);
    EXPECT_THAT(Settle(), ElementsAre("A", "Menu", "NameDialog"));
    // The refused requests have added nothing to the history.
    EXPECT_THAT(manager.HistoryNames(), ElementsAre("A"));

    Tap("accept");
    EXPECT_TRUE(Await(name).PopupWasShown);
    EXPECT_FALSE(Screens().IsNavigationBlocked());

    // One called off or failed on its way blocks nothing after it.
    const auto cancelled = Screens().OpenPopup(OverConfig{}, Keep, true);
    Screens().Navigate("B", false, Keep, true);
    EXPECT_FALSE(Await(cancelled).PopupWasShown);
    EXPECT_THAT(Settle(), ElementsAre("B", "Menu"));
    EXPECT_THROW(Await(Screens().OpenPopup(BrokenConfig{}, Keep, true)), FormatError);
    // Both popups asked to block and neither got to open, so no block may remain.
    EXPECT_FALSE(Screens().IsNavigationBlocked());
    EXPECT_THAT(Back(), ElementsAre("A", "Menu"));
}

TEST_F(NavigationTest, ALargeSliceIsBuiltOutOfSightWhileNavigationIsBusy) {
    const auto& manager = static_cast<const ScreenManager&>(Screens());
    // Taken before anything is built, and compared at the end to find nodes left over from the
    // cancelled build.
    const std::size_t nodes = manager.Root().Children().size();
    const auto shown = Screens().NavigateAwait("Over");
    int frames = 0;
    for (; Screens().IsNavigating(); ++frames) {
        // Until the build is done the old screen stays on top and no part of the new slice may be
        // visible.
        ASSERT_EQ(Screens().GetTopScreenName(), "A");
        ASSERT_FALSE(IsShown("Big"));
        // A has no history, so a back key that got through would ask to quit. The count of 0
        // checked below shows that it is ignored during the build.
        Window.PressKey(Stage::Key::Back);
        Step();
    }
    EXPECT_GT(frames, 1);
    EXPECT_TRUE(Await(shown));
    EXPECT_THAT(Settle(), ElementsAre("A", "Menu", "Big"));
    EXPECT_EQ(Find("Big").Children().size(), 5000);
    // Without an animation it has opened before its own `OnOpen` goes on.
    EXPECT_THAT(calls,
                ElementsAre("A show", "Menu show", "Big opened", "Big open", "Big show", "Big once", "Big start"));
    EXPECT_EQ(Stores().GetState<QuitCountState>().Count, 0);
    EXPECT_THAT(Back(), ElementsAre("A", "Menu"));

    // Here building takes a fixed number of steps in a frame, so the same layout as many frames each time.
    const auto again = Screens().NavigateAwait("Over");
    int framesAgain = 0;
    for (; Screens().IsNavigating(); ++framesAgain)
        Step();
    EXPECT_EQ(framesAgain, frames);
    EXPECT_TRUE(Await(again));
    EXPECT_THAT(Back(), ElementsAre("A", "Menu"));

    // A forced request drops what was being built.
    calls.clear();
    const auto cancelled = Screens().NavigateAwait("Over");
    // One frame lets the build begin without finishing, so there is something to drop.
    Step();
    Screens().Navigate("B", false, Keep, true);
    EXPECT_FALSE(Await(cancelled));
    EXPECT_THAT(Settle(), ElementsAre("B", "Menu"));
    EXPECT_THAT(calls, testing::Not(testing::Contains(testing::StartsWith("Big"))));
    // B has replaced A one slice for one, so an equal count means that nothing of the dropped
    // slice is left.
    EXPECT_EQ(manager.Root().Children().size(), nodes);
}

TEST_F(NavigationTest, SlicesBuiltAheadOpenWithoutTheirBuildingAndOthersAreDropped) {
    auto& manager = static_cast<ScreenManager&>(Screens());
    const std::size_t nodes = manager.Root().Children().size();
    // Measures the cost of opening in frames. It leaves the screen open, so the caller has to go
    // back before measuring again.
    const auto framesToOpen = [&] {
        const auto shown = Screens().NavigateAwait("Over");
        int frames = 0;
        for (; Screens().IsNavigating(); ++frames)
            Step();
        EXPECT_TRUE(Await(shown));
        return frames;
    };
    const int built = framesToOpen();
    EXPECT_THAT(Back(), ElementsAre("A", "Menu"));

    // Only what both screens share, and nothing that is live.
    ServiceLocator::Get<ScreensRegistry>().AddScreen({"OverB", {"B", "Big", "Menu"}});
    calls.clear();
    manager.BuildSharedSlicesAhead({"Over", "OverB"});
    // At least as many frames as a full opening took, so that the build ahead can finish.
    Step(built + 1);
    EXPECT_EQ(Screens().GetTopScreenName(), "A");
    EXPECT_FALSE(IsShown("Big"));
    // Nodes exist by now but no hook has run: building ahead must not start the slice's
    // components.
    EXPECT_THAT(calls, testing::IsEmpty());
    // Fewer frames than the first opening, which is the gain from building ahead.
    EXPECT_LT(framesToOpen(), built);
    EXPECT_THAT(Settle(), ElementsAre("A", "Menu", "Big"));
    EXPECT_EQ(Find("Big").Children().size(), 5000);
    EXPECT_THAT(Back(), ElementsAre("A", "Menu"));

    // A change that does not open them drops them, their components never made.
    calls.clear();
    manager.BuildSharedSlicesAhead({"Over"});
    Step();
    Screens().Navigate("B");
    EXPECT_THAT(Settle(), ElementsAre("B", "Menu"));
    EXPECT_THAT(calls, testing::Not(testing::Contains(testing::StartsWith("Big"))));
    EXPECT_EQ(manager.Root().Children().size(), nodes);
}

TEST_F(NavigationTest, SlicesBuiltForALaterChangeStayThroughTheChangesBeforeItWithoutHoldingThem) {
    auto& manager = static_cast<ScreenManager&>(Screens());
    const std::size_t nodes = manager.Root().Children().size();
    const auto framesToOpen = [&](const std::string& screen) {
        const auto shown = Screens().NavigateAwait(screen);
        int frames = 0;
        for (; Screens().IsNavigating(); ++frames)
            Step();
        EXPECT_TRUE(Await(shown));
        return frames;
    };
    // The two measured openings serve as yardsticks: `toB` for a change between small screens,
    // `unbuilt` for opening the large slice from nothing.
    const int toB = framesToOpen("B");
    EXPECT_THAT(Back(), ElementsAre("A", "Menu"));
    const int unbuilt = framesToOpen("Over");
    EXPECT_THAT(Back(), ElementsAre("A", "Menu"));

    // Built for the change after the next, it stays through the next, and is opened by the one after.
    calls.clear();
    // The 2 lets the slices last through two changes: B is the first and "Over" the second.
    manager.BuildSharedSlicesAhead({"Over"}, 2);
    Step(unbuilt + 1);
    // Exactly as many frames as without the waiting slice, so keeping it costs the change nothing.
    EXPECT_EQ(framesToOpen("B"), toB);
    EXPECT_THAT(calls, testing::Not(testing::Contains(testing::StartsWith("Big"))));
    EXPECT_LT(framesToOpen("Over"), unbuilt);
    EXPECT_THAT(Settle(), ElementsAre("B", "Menu", "Big"));
    EXPECT_EQ(Find("Big").Children().size(), 5000);
    EXPECT_THAT(Back(), ElementsAre("B", "Menu"));

    // Still being built, it is dropped rather than built before what the next change opens; and the second change
    // that does not open it drops it too.
    calls.clear();
    // Both rounds start on B. In the first the slice is barely begun and the change to A drops it;
    // in the second it is finished, outlives the change to A and is dropped by the one to B.
    for (const bool isBuilt : {false, true}) {
        manager.BuildSharedSlicesAhead({"Over"}, 2);
        if (isBuilt)
            Step(unbuilt + 1);
        // A and B come from the same template, so the way from B to A takes as many frames as the
        // way measured above.
        EXPECT_EQ(framesToOpen("A"), toB);
        if (isBuilt)
            EXPECT_EQ(framesToOpen("B"), toB);
        EXPECT_THAT(Settle(), ElementsAre(isBuilt ? "B" : "A", "Menu"));
        EXPECT_EQ(manager.Root().Children().size(), nodes);
        if (!isBuilt)
            EXPECT_EQ(framesToOpen("B"), toB);
    }
    EXPECT_THAT(calls, testing::Not(testing::Contains(testing::StartsWith("Big"))));
}

TEST_F(NavigationTest, ASheetFollowsAFingerDownAndClosesOnlyPastAQuarterOfItsHeight) {
    struct Case {
        // How far the finger goes down, as a part of the panel's height. A negative value goes up.
        float Share;
        bool IsDimmedAreaTappable;
        bool Closes;
    };
    std::optional<float> restingTop;
    // 0.2 is under a quarter and leaves the sheet open, an upward drag does too, and 0.6 closes it
    // unless the dimmed area does not take taps.
    for (const auto [share, isDimmedAreaTappable, closes] :
         {Case{0.2f, true, false}, Case{-0.6f, true, false}, Case{0.6f, false, false}, Case{0.6f, true, true}}) {
        const auto sheet = Screens().OpenPopup(SheetConfig{});
        Settle();
        const Node panel = Find("Sheet/panel");
        Button(Find("Sheet/closeArea")).SetInteractable(isDimmedAreaTappable);
        const auto top = [&] { return panel.Rect().WorldBounds().Max.Y; };
        // Also after a sheet that was dragged out of sight.
        EXPECT_FLOAT_EQ(top(), restingTop.value_or(top())) << share;
        restingTop = top();

        const Vector2 from = panel.Rect().WorldBounds().Center();
        // Y grows upwards, so a positive share lands lower. With a height of 1000, 0.2 ends 200
        // below the centre and -0.6 ends 600 above it.
        const Vector2 to = from - Vector2{0, share * panel.Rect().Height()};
        Window.PressPointer(from);
        // The drag is spread over ten moves with a frame before each, so the sheet has to follow
        // it step by step.
        for (int move = 1; move <= 10; ++move) {
            Step();
            Window.MovePointer(Lerp(from, to, static_cast<float>(move) / 10));
        }
        Step();
        // The panel sinks by the distance dragged down. For an upward drag the difference is
        // negative and `max` makes it 0, so the panel must not rise.
        EXPECT_NEAR(top(), *restingTop - std::max(0.f, from.Y - to.Y), 1) << share;
        Window.ReleasePointer(to);
        Settle();

        EXPECT_EQ(sheet.IsCompleted(), closes) << share;
        // A sheet that stayed open must have slid back to its resting place. It is then taken off,
        // so that the next case opens its own.
        if (!closes) {
            EXPECT_FLOAT_EQ(top(), *restingTop) << share;
            Back();
        }
    }
}

TEST(ScreensRegistryTest, ANameIsTakenOnceAndFreedByItsRemoval) {
    ScreensRegistry registry;
    registry.AddScreen({"RegistryProbe", {"ShopTabs", "UserInfoBar"}});
    EXPECT_THROW(registry.AddScreen({"RegistryProbe", {"Other"}}), ArgumentError);
    // Still two slices, so the refused addition has not overwritten the first entry.
    EXPECT_EQ(registry.GetScreen("RegistryProbe").SliceAssets.size(), 2u);

    EXPECT_TRUE(registry.RemoveScreen("RegistryProbe"));
    EXPECT_FALSE(registry.RemoveScreen("RegistryProbe"));
    EXPECT_THROW(registry.GetScreen("RegistryProbe"), KeyNotFoundError);
    registry.AddScreen({"RegistryProbe", {"Other"}});
    EXPECT_EQ(registry.GetScreen("RegistryProbe").SliceAssets, std::vector<std::string>{"Other"});
}

TEST_F(NavigationTest, TheOverlayLastsUntilTheLastWrappedWorkHasEnded) {
    auto& overlay = ServiceLocator::Get<LoadingOverlayService>();
    // Ends when the test says so, while the delay below is still running. The two pieces of work
    // therefore end at different times.
    const CompletionSource<int> failing;
    const auto first = overlay.Wrap(failing.GetTask());
    const auto second = overlay.Wrap(Delay(1_s));
    failing.TrySetException(std::make_exception_ptr(FormatError("no")));
    EXPECT_THROW(first.GetResult(), FormatError);
    // The failed work has given up its share of the overlay and passed on its error, but the delay
    // still holds the overlay up.
    EXPECT_TRUE(overlay.IsOverlayActive().Value());

    overlay.ForceRemoveAllOverlays();
    // The delay ends after its overlay was already removed by force. If that were counted a second
    // time, the single `Show` below would not be enough to bring the overlay back.
    Await(second);
    overlay.Show();
    EXPECT_TRUE(overlay.IsOverlayActive().Value());
}

} // namespace
} // namespace VEXO::Tests
