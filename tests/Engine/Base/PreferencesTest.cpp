#include "Engine/Device/Preferences.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "tests/Support/EngineTest.h"

#include <gmock/gmock.h>

namespace VEXO {
namespace {

using testing::HasSubstr;
using testing::Not;

class PreferencesTest : public Tests::EngineTest {
protected:
    static std::string File() { return Files::Read(Paths::PersistentData() + "/preferences.ini").value_or(""); }
};

TEST_F(PreferencesTest, AChangeIsReadBackAtOnceAndIsInTheFileAfterTheFrame) {
    Preferences::SetInt("volume", 3);
    Preferences::SetString("name", "first");
    Preferences::SetString("name", "second");
    Preferences::SetString("gone", "soon");
    Preferences::DeleteKey("gone");

    EXPECT_EQ(Preferences::GetInt("volume"), 3);
    EXPECT_EQ(Preferences::GetString("volume"), "3");
    EXPECT_EQ(Preferences::GetString("name"), "second");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_EQ(Preferences::GetString("gone", "none"), "none");

    Step();
    EXPECT_THAT(File(), HasSubstr("volume=3"));
    EXPECT_THAT(File(), HasSubstr("name=second"));
    EXPECT_THAT(File(), Not(HasSubstr("gone")));
    EXPECT_EQ(Preferences::GetInt("volume"), 3);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

} // namespace
} // namespace VEXO
