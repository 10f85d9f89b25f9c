#include "Core/UI/LoadingOverlayService.h"
#include "Core/UI/Screen.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Base/Strings.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "tests/Support/Journey.h"

namespace VEXO::Tests {
namespace {

using namespace Game;

class NavigationJourney : public Journey {
    void SetUp() override {
        Launch();
        WaitForScreen(ScreenNames::LoginScreenKalvor);
    }
};

/// The longest name of the list of unbuilt views that stands in alone, as a popup or as a screen.
std::string LongestUnbuilt(bool isPopup) {
    const auto& registry = Core::ServiceLocator::Get<Core::UI::ScreensRegistry>();
    const std::string list = Files::Read(Paths::Content() + "/config/UnbuiltScreens.txt").value_or("");
    std::string longest;
    for (const std::string& name : Strings::Split(list, "\n")) {
        if (name.size() <= longest.size() || !registry.Screens().contains(name))
            continue;
        const Core::UI::ScreenConfig& config = registry.GetScreen(name);
        if (config.IsPopup == isPopup && config.SliceAssets == std::vector<std::string>{"EmptyScreen"})
            longest = name;
    }
    return longest;
}

TEST_F(NavigationJourney, BackLeadsToTheScreenBeforeUnlessTheOverlayIsUp) {
    const std::string screen = LongestUnbuilt(false);
    if (screen.empty())
        GTEST_SKIP() << "Every screen is built.";
    Visit(screen);
    auto& overlay = Core::ServiceLocator::Get<Core::UI::LoadingOverlayService>();
    overlay.Show();
    Window.PressKey(Stage::Key::Back);
    TapAt(Find("backButton").Rect().WorldBounds().Center());
    Advance(1_s);
    Screenshot("LoadingOverlay");
    EXPECT_EQ(Screens().GetTopScreenName(), screen);

    overlay.Hide();
    Tap("backButton");
    WaitForScreen(ScreenNames::LoginScreenKalvor);
}

TEST_F(NavigationJourney, BackOnTheFirstScreenAsksBeforeQuitting) {
    PressBack();
    WaitForScreen("GenericInfoPopup");
    EXPECT_TRUE(ShowsText("Quit Vexo"));
    Screenshot("QuitPopup");
    Tap("cancelButton");
    WaitForScreen(ScreenNames::LoginScreenKalvor);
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

TEST_F(NavigationJourney, AnUnbuiltScreenOrPopupShowsItsTitleAndLeadsBack) {
    for (const bool isPopup : {false, true}) {
        const std::string name = LongestUnbuilt(isPopup);
        if (name.empty())
            continue;
        Screens().Navigate(name);
        WaitForScreen(name);
        EXPECT_TRUE(ShowsText("Not open yet")) << name;
        EXPECT_FALSE(TextOf("title").empty()) << name;
        EXPECT_EQ(TextOf("title").find("Screen"), std::string::npos) << name;
        // The whole title shows, neither cut short nor spilling out of its place.
        const Node title = Find("title");
        EXPECT_FALSE(title.Get("truncated").ToBool()) << name;
        EXPECT_LE(title.Get("paintedWidth").ToNumber(), title.Rect().Width() + 1) << name;
        EXPECT_LE(title.Get("paintedHeight").ToNumber(), title.Rect().Height() + 1) << name;
        Tap("backButton");
        WaitForScreen(ScreenNames::LoginScreenKalvor);
        EXPECT_FALSE(Screens().IsAnyPopupOpened()) << name;
    }
}

TEST_F(NavigationJourney, AnUnbuiltScreenIsCalledWhatItsTileSays) {
    const auto& registry = Core::ServiceLocator::Get<Core::UI::ScreensRegistry>();
    for (const auto& [name, title] :
         {std::pair{"TrainingCoachScreen", "Coaches"}, std::pair{"UserInfoScreen", "Profile"},
          std::pair{"VipBoostPage", "VIP boost"}, std::pair{"CurrencyChargePopup", "Gems"}}) {
        if (!registry.Screens().contains(name) ||
            registry.GetScreen(name).SliceAssets != std::vector<std::string>{"EmptyScreen"})
            continue;
        Screens().Navigate(name);
        WaitForScreen(name);
        EXPECT_EQ(TextOf("title"), title) << name;
        Tap("backButton");
        WaitForScreen(ScreenNames::LoginScreenKalvor);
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
    PressBack();
    TapText("Confirm");
    EXPECT_TRUE(Await(answer).IsConfirmed());

    answer = Screens().OpenPopup(GenericInfoPopupConfig{.EnabledButtons = InfoButtons::Close});
    WaitForText("Notice");
    EXPECT_FALSE(IsShown("confirmButton"));
    PressBack();
    EXPECT_EQ(Await(answer).Action, InfoPopupAction::Closed);
}

TEST_F(NavigationJourney, AnErrorStaysOnTopAndASecondOneConfirmsNothing) {
    const auto error = Screens().OpenPopup(GenericErrorPopupConfig{});
    WaitForScreen("GenericErrorPopup");
    EXPECT_FALSE(Await(Screens().OpenPopup(GenericErrorPopupConfig{})).IsConfirmed());

    Screens().OpenPopup(ModalOverlayConfig{});
    WaitForScreen("ModalOverlay");
    Tap("confirmButton");
    EXPECT_TRUE(Await(error).IsConfirmed());
    Screens().ClosePopup<ModalOverlayConfig>();
    WaitForScreen(ScreenNames::LoginScreenKalvor);
    EXPECT_FALSE(Screens().IsAnyPopupOpened());
}

} // namespace
} // namespace VEXO::Tests
