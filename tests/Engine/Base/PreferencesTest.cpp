/*
 * Checks that a changed preference is read back at once, while its writing to the disk may lag
 * behind without holding up the game. Both tests make changes through Preferences and compare what
 * it answers with the raw text of preferences.ini in the test's data folder. Flush is the dividing
 * line: after it the file must hold the changes, and before it the file may still lack them.
 */
#include "Engine/Device/Preferences.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Tasks/Waits.h"
#include "tests/Support/EngineTest.h"

#include <gmock/gmock.h>

namespace VEXO {
namespace {

using testing::HasSubstr;
using testing::Not;

class PreferencesTest : public Tests::EngineTest {
protected:
    // A file that is not there reads as empty text, so a check that something is absent also
    // passes before the first writing.
    static std::string File() { return Files::Read(Paths::PersistentData() + "/preferences.ini").value_or(""); }
};

TEST_F(PreferencesTest, AChangeIsReadBackAtOnceAndIsInTheFileOnceFlushed) {
    Preferences::SetInt("volume", 3);
    Preferences::SetString("name", "first");
    Preferences::SetString("name", "second");
    Preferences::SetString("gone", "soon");
    Preferences::DeleteKey("gone");

    EXPECT_EQ(Preferences::GetInt("volume"), 3);
    // A number that was set can be read as text too.
    EXPECT_EQ(Preferences::GetString("volume"), "3");
    EXPECT_EQ(Preferences::GetString("name"), "second");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_EQ(Preferences::GetString("gone", "none"), "none");

    Preferences::Flush();
    EXPECT_THAT(File(), HasSubstr("volume=3"));
    EXPECT_THAT(File(), HasSubstr("name=second"));
    EXPECT_THAT(File(), Not(HasSubstr("gone")));
    EXPECT_EQ(Preferences::GetInt("volume"), 3);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, TheGameGoesOnWhileAChangeWaitsForTheDisk) {
    // A fresh lock beside the file, as another writer of it leaves, keeps the writing waiting as a busy disk's sync
    // does; the game must not wait with it.
    const std::string lock = Paths::PersistentData() + "/preferences.ini.lock";
    Files::Write(lock, "busy");
    // The lock goes even when an assertion ends the test early, so no writer is left waiting on
    // it.
    const ScopeExit unlock([&] { Files::Remove(lock); });
    Preferences::SetInt("volume", 3);
    // The waiting write must not count as work of the frame loop.
    ASSERT_FALSE(FrameLoop::HasPendingWork());
    const auto title = Delay(1_s);
    Advance(1_s);
    EXPECT_TRUE(title.IsSucceeded());
    Preferences::SetString("name", "later");
    EXPECT_EQ(Preferences::GetInt("volume"), 3);
    EXPECT_THAT(File(), Not(HasSubstr("volume")));

    Files::Remove(lock);
    Preferences::Flush();
    EXPECT_THAT(File(), HasSubstr("volume=3"));
    EXPECT_THAT(File(), HasSubstr("name=later"));
}

} // namespace
} // namespace VEXO
