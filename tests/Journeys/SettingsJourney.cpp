/*
 * Opens the settings popup and checks that its switches, the game's stores, the music and the
 * saves sent to the server agree. The music switch is followed through the audio state to the
 * audio source and across a restart. The notification and exposure switches are followed to POST
 * /account/option, and from the account back to the rows. The tests enter the hub first, since
 * OpenSettings() taps a button there.
 */
#include "Engine/Json/Json.h"
#include "Game/Audio/IAudioManager.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Audio/AudioState.h"
#include "Game/Store/Settings/SettingsState.h"
#include "Game/UI/Audio/AudioManager.h"
#include "Server/ErrorCodes.h"
#include "tests/Support/Journey.h"

#include <gmock/gmock.h>

namespace VEXO::Tests {
namespace {

using namespace Game;

class SettingsJourney : public Journey {
protected:
    // The cast is to a reference, so another kind of audio manager registered under the interface
    // throws std::bad_cast instead of giving a null.
    static const AudioSource& Music() {
        return dynamic_cast<UI::AudioManager&>(Core::ServiceLocator::Get<IAudioManager>()).BgmAudioSource();
    }
    // Reads the switch drawn in the row, not the store, so the two can differ after a tap.
    bool IsOn(const std::string& row) { return Toggle(Find(row + "/toggle")).IsOn(); }

    void OpenSettings() {
        Tap("settingsButton");
        WaitForScreen("SettingsPopup");
    }
};

TEST_F(SettingsJourney, MusicSwitchedOffStaysOffAfterARestartAndOpeningSavesNothing) {
    EnterHub();
    ASSERT_TRUE(RunUntil([] { return Music().IsPlaying(); }));
    EXPECT_EQ(Music().Clip()->Name(), "bgm_kr_anthem");

    OpenSettings();
    EXPECT_TRUE(IsOn("bgmToggle"));
    EXPECT_EQ(TextOf("bgmToggle/toggleTextValue"), "On");
    EXPECT_TRUE(IsOn("transferMarketNotificationToggle") && IsOn("matchEndNotificationToggle"));
    EXPECT_FALSE(IsShown("miitLeaderboardExposureToggle"));
    EXPECT_TRUE(IsShown("couponButton") && IsShown("customerSupportButton"));
    EXPECT_FALSE(IsShown("noticeDebugButton")) << "a developer's tool";
    // The name under the account is the owner's, as the welcome screen calls it, and not the club's.
    EXPECT_EQ(TextOf("userIdText"), "Owner: " + Stores().GetState<AccountState>().Account->Name);
    // The content's revision is that of what the CDN delivered before login.
    EXPECT_THAT(TextOf("versionText"), testing::StartsWith("Version 1.0.0 · content "));
    EXPECT_THAT(TextOf("versionText"), testing::ContainsRegex("content [0-9a-f]{8}$"));
    // Filling the rows from the account must not count as a flip, or opening the popup would post
    // the options.
    EXPECT_TRUE(LocalServer.Requests("POST /account/option").empty());
    EXPECT_FALSE(Stores().GetState<AudioState>().IsBgmMuted);

    Tap("bgmToggle/toggle");
    Step();
    EXPECT_EQ(TextOf("bgmToggle/toggleTextValue"), "Off");
    EXPECT_TRUE(Stores().GetState<AudioState>().IsBgmMuted);
    // The state is muted after one frame, but the audio source may follow later, so this is waited
    // for.
    ASSERT_TRUE(RunUntil([] { return Music().Mute(); }));
    Screenshot("SettingsPopup");
    // The support links start where the account's text does, not a button's padding further in.
    EXPECT_NEAR(Find("customerSupportButton/icon").Rect().WorldBounds().Min.X,
                Find("publisherIdText").Rect().WorldBounds().Min.X, 4);

    // The game quits with the music muted, so the next launch can know of it only from what was
    // kept outside the running game.
    Quit();
    Launch();
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    EXPECT_TRUE(Stores().GetState<AudioState>().IsBgmMuted);
    // Playing is checked before mute: a source that never started would say little of the saved
    // choice.
    ASSERT_TRUE(RunUntil([] { return Music().IsPlaying(); }));
    EXPECT_TRUE(RunUntil([] { return Music().Mute(); })) << "the music plays on unheard";
    Tap("fantasyTeamButton");
    OpenSettings();
    EXPECT_FALSE(IsOn("bgmToggle"));
    EXPECT_TRUE(IsOn("sfxToggle"));

    Tap("creditsButton");
    WaitForScreen("GenericInfoPopup");
    EXPECT_THAT(TextOf("text"), testing::HasSubstr("Built with Qt"));
    Screenshot("SettingsCredits");
    PressBack();
    ASSERT_TRUE(RunUntil([&] { return Screens().GetTopScreenName() == "SettingsPopup"; }));
}

// Where the regulator asks for it, two more switches say what other owners may see, and each flip is saved.
TEST_F(SettingsJourney, TheExposureSwitchesShowTheAccountsChoicesWhereTheRegulatorAsksForThem) {
    EnterHub();
    // Without this the leaderboard row stays hidden, as the first test sees; it is set before the
    // popup opens.
    SwitchFeatureOn("miit");
    OpenSettings();
    EXPECT_TRUE(IsShown("miitLeaderboardExposureToggle"));
    EXPECT_TRUE(IsShown("miitInfoExposureToggle"));
    EXPECT_TRUE(IsShown("miitExposureDescription"));
    // A new account is shown on leaderboards, but not by its details.
    EXPECT_TRUE(IsOn("miitLeaderboardExposureToggle"));
    EXPECT_FALSE(IsOn("miitInfoExposureToggle"));
    EXPECT_EQ(TextOf("miitInfoExposureToggle/toggleTextValue"), "Off");
    EXPECT_TRUE(LocalServer.Requests("POST /account/option").empty()) << "showing the values saves nothing";

    Tap("miitInfoExposureToggle/toggle");
    ASSERT_TRUE(RunUntil([] { return Stores().GetState<SettingsDerivativeState>().MiitInfoExposure; }));
    // One tap, one save: a second request could mean that the row, moved by the new state, had
    // saved again.
    EXPECT_EQ(LocalServer.Requests("POST /account/option").size(), 1U);
    EXPECT_EQ(TextOf("miitInfoExposureToggle/toggleTextValue"), "On");
    Step(10);
    Screenshot("SettingsPopup-exposure");
}

TEST_F(SettingsJourney, ASwitchFollowsTheServersAccountAndARefusalLeavesItAsTheServerHasIt) {
    EnterHub();
    OpenSettings();
    Tap("matchEndNotificationToggle/toggle");
    ASSERT_TRUE(RunUntil([] { return !Stores().GetState<SettingsDerivativeState>().PushForMatch; }));
    const auto saves = LocalServer.Requests("POST /account/option");
    ASSERT_EQ(saves.size(), 1u);
    // Only the flipped option is sent, with its value as the string "false" and not a boolean.
    // Both sides are parsed, so spacing does not matter.
    EXPECT_EQ(Json::Parse(saves[0].Body), Json::Parse(R"({"categorymobile":{"pushformatch":"false"}})"));

    LocalServer.Refuse("POST /account/option", Sandbox::Refusal::BadRequest("OPTION_SAVE_FAILED"), 1);
    Tap("transferMarketNotificationToggle/toggle");
    EXPECT_FALSE(IsOn("transferMarketNotificationToggle")) << "the row stays where the user put it";
    ASSERT_TRUE(RunUntil([&] { return LocalServer.Requests("POST /account/option").size() == 2; }));
    Step(5);
    PressBack();
    PressBack();
    OpenSettings();
    // Opened again, the rows show the account: the refused switch, off a moment ago, is back on,
    // and the accepted one is still off.
    EXPECT_TRUE(IsOn("transferMarketNotificationToggle"));
    EXPECT_FALSE(IsOn("matchEndNotificationToggle"));
}

} // namespace
} // namespace VEXO::Tests
