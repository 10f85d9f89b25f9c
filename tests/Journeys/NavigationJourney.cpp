/*
 * Checks how screens, popups and the back key work together, from the login screen and from the
 * hub. The two fixtures differ in where they start: NavigationJourney stops at the login screen,
 * and SignedInNavigationJourney goes on to the hub. Each test opens something, leaves it by a
 * button or by back, and checks which screen is on top and whether a popup is still open. Tests
 * that open a popup in code also await its answer, so the way in which it was closed is checked as
 * well.
 */
#include "Core/UI/LoadingOverlayService.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "tests/Support/Journey.h"

namespace VEXO::Tests {
namespace {

using namespace Game;

// Starts the client without signing in, so the login screen is the first one and nothing lies
// behind it for the back key to return to.
class NavigationJourney : public Journey {
    void SetUp() override {
        Launch();
        WaitForScreen(ScreenNames::LoginScreenKalvor);
    }
};

/// Signed in, on the hub, from where its screens are reached and to which they lead back.
class SignedInNavigationJourney : public Journey {
protected:
    void SetUp() override { EnterHub(); }

    /// The header's title shows whole, neither cut short nor spilling out of its place.
    void ExpectWholeTitle(const std::string& name) {
        const Node title = Find("title");
        EXPECT_FALSE(Text(title).GetText().empty()) << name;
        EXPECT_FALSE(title.Get("truncated").ToBool()) << name;
        // The painted size may exceed the title's box by 1, which allows for rounding in the
        // layout. Both directions are needed, since a title that wraps can fit in width and still
        // spill out below.
        EXPECT_LE(title.Get("paintedWidth").ToNumber(), title.Rect().Width() + 1) << name;
        EXPECT_LE(title.Get("paintedHeight").ToNumber(), title.Rect().Height() + 1) << name;
    }
};

TEST_F(SignedInNavigationJourney, BackLeadsToTheScreenBeforeUnlessTheOverlayIsUp) {
    const std::string screen = ScreenNames::TrainingCoachScreen;
    Visit(screen);
    auto& overlay = Core::ServiceLocator::Get<Core::UI::LoadingOverlayService>();
    overlay.Show();
    // Neither the back key nor the header's arrow gets past the overlay.
    Window.PressKey(Stage::Key::Back);
    // The touch is aimed at the arrow's place in the window, whatever lies over it, so that the
    // overlay has its chance to catch it.
    TapAt(Find("backButton").Rect().WorldBounds().Center());
    Advance(1_s);
    Screenshot("LoadingOverlay");
    // The second before this check matters: a back step that got through would have had time to
    // change the screen.
    EXPECT_EQ(Screens().GetTopScreenName(), screen);

    overlay.Hide();
    Tap("backButton");
    WaitForScreen(ScreenNames::FantasyTeamMainScreen);
    Visit(screen);
    PressBack();
    WaitForScreen(ScreenNames::FantasyTeamMainScreen);
}

TEST_F(NavigationJourney, BackOnTheFirstScreenAsksBeforeQuitting) {
    PressBack();
    WaitForScreen("GenericInfoPopup");
    EXPECT_TRUE(ShowsText("Quit Vexo"));
    Screenshot("QuitPopup");
    Tap("cancelButton");
    WaitForScreen(ScreenNames::LoginScreenKalvor);
    // Both ways of declining, the cancel button and a second back key, have to leave the login
    // screen without a popup. The device must not have been asked to quit until the question is
    // confirmed at the end.
    EXPECT_FALSE(Screens().IsAnyPopupOpened());
    // The back key that asked takes the question back.
    PressBack();
    WaitForScreen("GenericInfoPopup");
    PressBack();
    WaitForScreen(ScreenNames::LoginScreenKalvor);
    EXPECT_FALSE(Screens().IsAnyPopupOpened());
    EXPECT_FALSE(SimulatedDevice.QuitRequested);

    PressBack();
    WaitForScreen("GenericInfoPopup");
    Tap("confirmButton");
    EXPECT_TRUE(RunUntil([&] { return SimulatedDevice.QuitRequested; }));
}

TEST_F(SignedInNavigationJourney, AScreenOrPopupOfTheHubShowsItsWholeTitleAndLeadsBack) {
    for (const char* name : {ScreenNames::TrainingCoachScreen, ScreenNames::UserInfoScreen, "VipBoostPage"}) {
        Screens().Navigate(name);
        WaitForScreen(name);
        ExpectWholeTitle(name);
        PressBack();
        WaitForScreen(ScreenNames::FantasyTeamMainScreen);
    }
    // The top-up takes no back key, and its close button leaves nothing open.
    Screens().Navigate(ScreenNames::CurrencyChargePopup);
    WaitForScreen(ScreenNames::CurrencyChargePopup);
    ExpectWholeTitle(ScreenNames::CurrencyChargePopup);
    Tap("closeButton");
    WaitForScreen(ScreenNames::FantasyTeamMainScreen);
    EXPECT_FALSE(Screens().IsAnyPopupOpened());
}

TEST_F(SignedInNavigationJourney, AScreenIsCalledWhatItsTileSays) {
    // The first group is tapped where the hub opens, so it has no tab. The tiles of the second are
    // reached only after its tab is tapped.
    const std::pair<const char*, std::vector<const char*>> ways[] = {
        {nullptr, {"userInfoButton", "challengeButton"}},
        {"managementTab", {"coachButton", "craftButton", "agentButton", "playersButton"}}};
    for (const auto& [tab, tiles] : ways) {
        if (tab)
            Tap(tab);
        ASSERT_TRUE(RunUntil([&] { return IsReadyForInput(); }));
        const std::string origin = Screens().GetTopScreenName();
        for (const char* tile : tiles) {
            const std::string label = TextOf(tile);
            Tap(tile);
            // The target screen is not named in the table. It is recognised as the first screen
            // that differs from the origin and takes input.
            ASSERT_TRUE(RunUntil([&] { return Screens().GetTopScreenName() != origin && IsReadyForInput(); })) << tile;
            WaitForScreen(Screens().GetTopScreenName());
            const std::string title = TextOf("title");
            EXPECT_FALSE(title.empty()) << tile;
            // The label may go on after the title, so the title only has to be its beginning. An
            // empty title would begin any label, hence the check before this one.
            EXPECT_TRUE(label.starts_with(title)) << tile << " says '" << label << "', its screen '" << title << "'";
            PressBack();
            WaitForScreen(origin);
        }
    }
}

TEST_F(NavigationJourney, AMessageIsAnsweredByItsButtonsAndByBackOnlyWhenAllowed) {
    auto answer = Screens().OpenPopup(GenericInfoPopupConfig{
        .PopupDescription = "Release {0}? The player leaves your club for good.",
        .PopupDescriptionParam = "<i>김민준</i>",
        .EnabledButtons = InfoButtons::Confirm | InfoButtons::Cancel,
    });
    WaitForScreen("GenericInfoPopup");
    EXPECT_TRUE(ShowsText("Release <i>김민준</i>?"));
    // This popup offers only confirm and cancel, so back must leave it open; the tap on Confirm
    // right after would otherwise find nothing to answer.
    PressBack();
    TapText("Confirm");
    EXPECT_TRUE(Await(answer).IsConfirmed());

    // With the close button alone, back counts as closing. The answer is reported as Closed, so a
    // caller can tell it from a confirmation.
    answer = Screens().OpenPopup(GenericInfoPopupConfig{.EnabledButtons = InfoButtons::Close});
    WaitForText("Notice");
    EXPECT_FALSE(IsShown("confirmButton"));
    PressBack();
    EXPECT_EQ(Await(answer).Action, InfoPopupAction::Closed);
}

TEST_F(NavigationJourney, AnErrorStaysOnTopAndASecondOneConfirmsNothing) {
    const auto error = Screens().OpenPopup(GenericErrorPopupConfig{});
    WaitForScreen("GenericErrorPopup");
    // The second error is answered at once and unconfirmed while the first stays open. Had it
    // waited its turn, this Await would not return, as nobody taps a button here.
    EXPECT_FALSE(Await(Screens().OpenPopup(GenericErrorPopupConfig{})).IsConfirmed());

    Screens().OpenPopup(ModalOverlayConfig{});
    WaitForScreen("ModalOverlay");
    // The overlay was opened after the error, yet the tap has to reach the error's button: that is
    // the proof that the error stays on top.
    Tap("confirmButton");
    EXPECT_TRUE(Await(error).IsConfirmed());
    // Confirming the error leaves the overlay in place, so it is closed by its type before the
    // login screen can be on top again.
    Screens().ClosePopup<ModalOverlayConfig>();
    WaitForScreen(ScreenNames::LoginScreenKalvor);
    EXPECT_FALSE(Screens().IsAnyPopupOpened());
}

} // namespace
} // namespace VEXO::Tests
