#include "Engine/Base/Files.h"
#include "Game/Navigation/ScreenNames.h"
#include "tests/Support/Journey.h"

#include <map>

namespace VEXO::Tests {
namespace {

using namespace Game;

class PowerCut : public Journey {
protected:
    /// Ends client and sandbox as a kill would: whatever they write on their way out never reaches the disk.
    void KillBoth() {
        const std::string folders[] = {DataFolder(), LocalServer.DataDirectory()};
        std::map<std::string, std::string> disk;
        for (const std::string& folder : folders) {
            for (const std::string& path : Files::Find(folder)) {
                if (auto bytes = Files::Read(path))
                    disk[path] = std::move(*bytes);
            }
        }
        Quit();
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
    OpenSquad();
    const std::string first = TextOf("formationsButton");
    const std::string confirmed = first == "4-4-2" ? "4-3-3" : "4-4-2";
    SaveFormation(confirmed);
    WaitForText("Formation saved.");

    OpenSquad();
    LocalServer.Stall(SaveRoute, 1);
    SaveFormation(first == "4-2-3-1" ? "4-3-3" : "4-2-3-1");
    ASSERT_TRUE(RunUntil([&] { return LocalServer.Requests(SaveRoute).size() == 2; }));
    KillBoth();

    LocalServer.Start();
    Launch();
    Tap("clubTeamButton");
    OpenSquad();
    EXPECT_EQ(TextOf("formationsButton"), confirmed);
}

} // namespace
} // namespace VEXO::Tests
