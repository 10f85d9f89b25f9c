#include "Engine/Base/Files.h"
#include "tests/Support/TestEngine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace VEXO {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

class FindKeptTest : public testing::Test {
protected:
    /// Gives every folder below the root a time of change long past, `hours` ago.
    void AgeFolders(int hours) const {
        const auto past = fs::file_time_type::clock::now() - std::chrono::hours(hours);
        fs::last_write_time(Root, past);
        for (const auto& entry : fs::recursive_directory_iterator(Root)) {
            if (entry.is_directory())
                fs::last_write_time(entry.path(), past);
        }
    }

    std::vector<std::string> Found() const {
        std::vector<std::string> names;
        for (const std::string& path : Files::FindKept({Root}, ".qml", List))
            names.push_back(fs::relative(path, Root));
        return names;
    }

    Tests::TemporaryFolder Folder;
    const std::string Root = Folder.Path() + "/root";
    const std::string List = Folder.Path() + "/kept";
};

TEST_F(FindKeptTest, KeepsWhatItFoundUntilAFolderChanges) {
    Files::Write(Root + "/Top.qml", "");
    Files::Write(Root + "/a/Inner.qml", "");
    Files::Write(Root + "/a/Notes.txt", "");
    AgeFolders(3);
    EXPECT_THAT(Found(), ElementsAre("Top.qml", "a/Inner.qml"));
    ASSERT_TRUE(Files::Exists(List));

    // Only the folders' times are read: a file added behind a folder's old time is not seen.
    const auto agedAt = fs::last_write_time(Root + "/a");
    Files::Write(Root + "/a/Added.qml", "");
    fs::last_write_time(Root + "/a", agedAt);
    EXPECT_THAT(Found(), ElementsAre("Top.qml", "a/Inner.qml"));

    AgeFolders(2);
    EXPECT_THAT(Found(), ElementsAre("Top.qml", "a/Added.qml", "a/Inner.qml"));

    Files::Write(Root + "/a/b/Deep.qml", "");
    Files::Remove(Root + "/Top.qml");
    AgeFolders(1);
    EXPECT_THAT(Found(), ElementsAre("a/Added.qml", "a/Inner.qml", "a/b/Deep.qml"));

    Files::Write(List, "F twelve " + Root + "\n");
    EXPECT_THAT(Found(), ElementsAre("a/Added.qml", "a/Inner.qml", "a/b/Deep.qml"));
}

TEST_F(FindKeptTest, KeepsNothingWhileAFolderHasJustChanged) {
    // Times come from a clock that ticks every few ms, so a change made in the same tick would go unseen.
    Files::Write(Root + "/a/Fresh.qml", "");
    EXPECT_THAT(Found(), ElementsAre("a/Fresh.qml"));
    EXPECT_FALSE(Files::Exists(List));
}

/// The memory that the process keeps locked, in kB.
long LockedKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmLck:"))
            return std::stol(line.substr(6));
    }
    return -1;
}

TEST(KeepInMemory, LocksEveryFileBelowTheFoldersAndSkipsWhatCannotBeMapped) {
#if defined(__SANITIZE_ADDRESS__) || (defined(__has_feature) && __has_feature(address_sanitizer))
    GTEST_SKIP() << "the sanitizers make locking memory do nothing";
#endif
    const Tests::TemporaryFolder folder;
    const long page = ::sysconf(_SC_PAGESIZE);
    Files::Write(folder.Path() + "/art/Three.svg", std::string(2 * page + 1, 'a'));
    Files::Write(folder.Path() + "/art/deep/One.png", "b");
    Files::Write(folder.Path() + "/config/Empty.json", "");
    Files::Write(folder.Path() + "/elsewhere/Left.json", std::string(page, 'c'));
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_MEMLOCK, &limit), 0);
    const long before = LockedKb();
    if (limit.rlim_cur != RLIM_INFINITY && static_cast<long>(limit.rlim_cur) / 1024 < before + 4 * page / 1024)
        GTEST_SKIP() << "the process may not lock four pages more";

    Files::KeepInMemory({folder.Path() + "/art", folder.Path() + "/config", folder.Path() + "/missing"});
    EXPECT_EQ(LockedKb() - before, 4 * page / 1024);
    EXPECT_EQ(Files::Read(folder.Path() + "/art/deep/One.png"), "b");
}

// A kernel that has dropped its caches is as far as the disk: moving the folder away behind the functions' back shows
// that they no longer ask it.
TEST(KeepInMemory, FindAndReadAnswerFromMemoryUntilSomethingBelowIsWrittenOrRemoved) {
    const Tests::TemporaryFolder folder;
    const std::string strings = folder.Path() + "/strings";
    const std::string missions = strings + "/eng/MISSIONS";
    Files::Write(missions + "/Missions.json", "{}");
    Files::Write(missions + "/deep/More.json", "[1]");
    Files::Write(missions + "/Notes.txt", "n");
    Files::Write(strings + "/eng/Empty.json", "");
    Files::KeepInMemory({strings});
    fs::rename(strings, folder.Path() + "/moved");

    EXPECT_THAT(Files::Find(missions, ".json"), ElementsAre(missions + "/Missions.json", missions + "/deep/More.json"));
    EXPECT_THAT(Files::Find(strings), ElementsAre(strings + "/eng/Empty.json", missions + "/Missions.json",
                                                  missions + "/Notes.txt", missions + "/deep/More.json"));
    EXPECT_THAT(Files::Find(strings + "/eng/MANAGERS", ".json"), IsEmpty());
    EXPECT_EQ(Files::Read(missions + "/deep/More.json"), "[1]");
    EXPECT_EQ(Files::Read(strings + "/eng/Empty.json"), "");
    EXPECT_EQ(Files::Read(missions + "/Missing.json"), std::nullopt);

    // A file written below gives the folder back to the disk, and so does a removal after it is kept again.
    fs::rename(folder.Path() + "/moved", strings);
    Files::Write(missions + "/Added.json", "{\"a\":1}");
    EXPECT_THAT(Files::Find(missions, ".json"),
                ElementsAre(missions + "/Added.json", missions + "/Missions.json", missions + "/deep/More.json"));
    EXPECT_EQ(Files::Read(missions + "/Added.json"), "{\"a\":1}");
    Files::KeepInMemory({strings});
    Files::Remove(missions + "/deep");
    EXPECT_THAT(Files::Find(missions, ".json"), ElementsAre(missions + "/Added.json", missions + "/Missions.json"));
    EXPECT_EQ(Files::Read(missions + "/deep/More.json"), std::nullopt);
}

TEST(ExclusiveLock, HasOneHolderAtATimeEvenInOneProcessAndIsFreedWhenItsHolderEnds) {
    const Tests::TemporaryFolder folder;
    const std::string path = folder.Path() + "/data/instance.lock";
    {
        const auto first = Files::ExclusiveLock::TryTake(path);
        ASSERT_TRUE(first);
        EXPECT_FALSE(Files::ExclusiveLock::TryTake(path));

        // Another process is refused as well, while this one holds it.
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(Files::ExclusiveLock::TryTake(path) ? 1 : 0);
        int status = -1;
        ::waitpid(child, &status, 0);
        EXPECT_EQ(status, 0);
    }
    EXPECT_TRUE(Files::ExclusiveLock::TryTake(path));
}

} // namespace
} // namespace VEXO
