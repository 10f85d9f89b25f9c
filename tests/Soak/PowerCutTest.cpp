#include "Engine/Base/Files.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Audio/AudioState.h"
#include "tests/Support/Journey.h"

#include <map>

namespace VEXO::Tests {
namespace {

using namespace Game;

class PowerCut : public Journey {
protected:
    enum class Victim { Client, Sandbox, Both };

    /// Ends client, sandbox or both as a kill would: whatever they write on their way out never reaches the disk.
    void Kill(Victim victim) {
        std::vector<std::string> folders;
        if (victim != Victim::Sandbox)
            folders.push_back(DataFolder());
        if (victim != Victim::Client)
            folders.push_back(LocalServer.DataDirectory());
        std::map<std::string, std::string> disk;
        for (const std::string& folder : folders) {
            for (const std::string& path : Files::Find(folder)) {
                if (auto bytes = Files::Read(path))
                    disk[path] = std::move(*bytes);
            }
        }
        if (victim != Victim::Sandbox)
            Quit();
        if (victim != Victim::Client)
            LocalServer.Stop();
        for (const std::string& folder : folders)
            Files::Remove(folder);
        for (const auto& [path, bytes] : disk)
            Files::Write(path, bytes);
    }

    void OpenSquad() {
        Tap("squadButton");
        WaitForScreen(ScreenNames::SquadManagementScreen);
    }

    /// From the club's screen: saves a formation other than the one shown, and gives it.
    std::string ChangeFormation() {
        OpenSquad();
        const std::string other = TextOf("formationsButton") == "4-4-2" ? "4-3-3" : "4-4-2";
        SaveFormation(other);
        return other;
    }

    /// The formation shown after a start.
    std::string SavedFormation() {
        Tap("clubTeamButton");
        OpenSquad();
        return TextOf("formationsButton");
    }

    void SaveFormation(const std::string& formation) {
        Tap("formationsButton");
        TapText(formation);
        WaitForScreen(ScreenNames::SquadManagementScreen);
        Window.PressKey(Stage::Key::Back);
    }
};

TEST_F(PowerCut, WhatWasConfirmedIsKeptAndWhatWasUnderWayIsNot) {
    constexpr auto SaveRoute = "POST /teamsquadlist/{tid}/{squad}";
    SignIn();
    Tap("clubTeamButton");
    const std::string confirmed = ChangeFormation();
    WaitForText("Formation saved.");

    LocalServer.Stall(SaveRoute, 1);
    ChangeFormation();
    ASSERT_TRUE(RunUntil([&] { return LocalServer.Requests(SaveRoute).size() == 2; }));
    Kill(Victim::Both);

    LocalServer.Start();
    Launch();
    EXPECT_EQ(SavedFormation(), confirmed);
}

TEST_F(PowerCut, ASandboxKilledUnderTheClientKeepsWhatItAnsweredAndServesAgain) {
    SignIn();
    Tap("clubTeamButton");
    const std::string confirmed = ChangeFormation();
    WaitForText("Formation saved.");

    Kill(Victim::Sandbox);
    LocalServer.Start();
    OpenSquad();
    EXPECT_EQ(TextOf("formationsButton"), confirmed);
    Window.PressKey(Stage::Key::Back);
    const std::string next = ChangeFormation();
    WaitForText("Formation saved.");

    Kill(Victim::Sandbox);
    LocalServer.Start();
    Quit();
    Launch();
    EXPECT_EQ(SavedFormation(), next);
}

TEST_F(PowerCut, AClientKilledAtAnyStepOfTheWayInKeepsItsSignInAndSettings) {
    const auto user = SignIn();
    Stores().Dispatch(AudioBgmMuteChangeRequested{true});
    Step();
    Kill(Victim::Client);
    // Killed again before the hub is reached, from the first frame on, the game must still come back whole.
    for (const int frames : {1, 5, 30, 90}) {
        Launch();
        Step(frames);
        Kill(Victim::Client);
    }
    Launch();
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    EXPECT_EQ(Stores().GetState<AccountState>().Account->Id, user.Id);
    EXPECT_TRUE(Stores().GetState<AudioState>().IsBgmMuted);
}

} // namespace
} // namespace VEXO::Tests
