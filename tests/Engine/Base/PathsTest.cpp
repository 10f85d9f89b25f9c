#include "Engine/Base/Paths.h"

#include "Engine/Base/Files.h"
#include "tests/Support/EngineTest.h"

#include <filesystem>

namespace VEXO {
namespace {

namespace fs = std::filesystem;
using PathsTest = Tests::EngineTest;

/// The data folders are made when they are first asked for, and never looked for again: asked for after they have
/// gone, they are not made anew, yet a file written there brings its folder back. One that could not be made is tried
/// again, and so is one of a new place.
TEST_F(PathsTest, DataFoldersAreMadeOnceAndWritingBringsThemBack) {
    const std::string place = Paths::PersistentData() + "/moved";
    Paths::SetDataDirectory(place);
    const std::string data = Paths::PersistentData();
    const std::string cache = Paths::TemporaryCache();
    EXPECT_EQ(data, place);
    EXPECT_TRUE(fs::is_directory(data));
    EXPECT_TRUE(fs::is_directory(cache));

    fs::remove_all(data);
    EXPECT_EQ(Paths::PersistentData(), data);
    EXPECT_EQ(Paths::TemporaryCache(), cache);
    EXPECT_FALSE(fs::exists(data)) << "a folder made once is not looked for at every use";
    Files::Write(Paths::TemporaryCache() + "/note", "kept");
    EXPECT_EQ(Files::Read(cache + "/note"), "kept");

    // In the way, and then gone.
    const std::string blocked = place + "/blocked";
    Files::Write(blocked, "a file where a folder should be");
    Paths::SetDataDirectory(blocked);
    EXPECT_FALSE(fs::is_directory(Paths::PersistentData()));
    fs::remove(blocked);
    EXPECT_TRUE(fs::is_directory(Paths::PersistentData()));
}

} // namespace
} // namespace VEXO
