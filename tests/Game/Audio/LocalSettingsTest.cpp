/*
 * Checks that the music and sound switches persist through two integer preferences, and that a
 * settings object keeps answering from what it first read. The fixture deletes both keys before
 * each test, and the tests write the store directly to stand in for an earlier run.
 */
#include "Game/Audio/LocalSettings.h"
#include "Engine/Device/Preferences.h"
#include "tests/Support/EngineTest.h"

namespace VEXO::Game {
namespace {

class LocalSettingsTest : public Tests::EngineTest {
protected:
    LocalSettingsTest() {
        Preferences::DeleteKey("music");
        Preferences::DeleteKey("sound");
    }
};

TEST_F(LocalSettingsTest, AFirstRunWritesBothSwitchesOnAndOnlyAStoredOneIsOn) {
    LocalSettings firstRun;
    EXPECT_TRUE(firstRun.BgmActive() && firstRun.SfxActive());
    // The default of -1 would betray a key that was never written.
    EXPECT_EQ(Preferences::GetInt("music", -1), 1);
    EXPECT_EQ(Preferences::GetInt("sound", -1), 1);

    for (const auto& [stored, isOn] :
         std::vector<std::pair<int, bool>>{{0, false}, {2, false}, {-1, false}, {1, true}}) {
        // A new object must read each value, since an earlier one could answer from its cache.
        Preferences::SetInt("sound", stored);
        EXPECT_EQ(LocalSettings().SfxActive(), isOn) << stored;
    }
}

TEST_F(LocalSettingsTest, TheSwitchesAreIndependentAndAreReadOnceARun) {
    Preferences::SetInt("music", 0);
    Preferences::SetInt("sound", 1);
    LocalSettings settings;
    EXPECT_FALSE(settings.BgmActive());
    EXPECT_TRUE(settings.SfxActive());

    Preferences::SetInt("music", 1);
    EXPECT_FALSE(settings.BgmActive()) << "the cached value answers";
    // The cache still says off while the store says on, so the setter has to update the cache too.
    settings.SetBgmActive(true);
    settings.SetSfxActive(false);
    EXPECT_EQ(Preferences::GetInt("music"), 1);
    EXPECT_EQ(Preferences::GetInt("sound"), 0);
    EXPECT_TRUE(settings.BgmActive());
}

} // namespace
} // namespace VEXO::Game
