#include "Engine/Base/Platform.h"
#include "Engine/Base/Files.h"
#include "Engine/Tasks/FrameLoop.h"
#include "Engine/Tasks/WorkerPool.h"
#include "tests/Support/TestEngine.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace VEXO {
namespace {

constexpr std::size_t Length = 1 << 16;

/// The memory of the mapping at `address` that the process holds, in kB.
long ResidentKilobytes(const void* address) {
    std::ifstream maps("/proc/self/smaps");
    bool isIt = false;
    for (std::string line; std::getline(maps, line);) {
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
        if (std::sscanf(line.c_str(), "%" SCNxPTR "-%" SCNxPTR " ", &start, &end) == 2)
            isIt =
                reinterpret_cast<std::uintptr_t>(address) >= start && reinterpret_cast<std::uintptr_t>(address) < end;
        else if (isIt && line.starts_with("Rss:"))
            return std::stol(line.substr(4));
    }
    return -1;
}

/// A file in `folder` of `length` bytes, open to be read; negative when it cannot be.
int OpenCodeFile(const Tests::TemporaryFolder& folder, std::size_t length) {
    const std::string path = folder.Path() + "/code";
    Files::Write(path, std::string(length, 'f'));
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

/// Code that can be run, mapped from a file as a library's is, or written in memory as a script engine's is, with the
/// byte at `writtenAt` written over; each page is read once, to be held.
struct Code {
    Code(int file, bool isWrittenOver) : Code(file, isWrittenOver ? std::optional(Length / 2) : std::nullopt, Length) {}
    Code(int file, std::optional<std::size_t> writtenAt, std::size_t length) : Size(length) {
        Bytes = static_cast<char*>(
            ::mmap(nullptr, Size, PROT_READ | PROT_WRITE, MAP_PRIVATE | (file < 0 ? MAP_ANONYMOUS : 0), file, 0));
        if (writtenAt)
            Bytes[*writtenAt] = 'w';
        ::mprotect(Bytes, Size, PROT_READ | PROT_EXEC);
        for (std::size_t at = 0; at < Size; at += 4096)
            Sum += Bytes[at];
    }
    ~Code() { ::munmap(Bytes, Size); }

    std::size_t Size;
    char* Bytes = nullptr;
    int Sum = 0;
};

/// Trimming holds each heap's lock in turn: in the middle of a loading it held up the reading of a large account's
/// cards on every connection for 40 ms.
TEST(PlatformTest, FreedMemoryIsHandedBackOnlyOnceNothingIsUnderWay) {
    Tests::TestEngine engine;
    std::promise<void> release;
    auto loading = RunOnWorker([done = release.get_future().share()] { done.wait(); });
    bool isTrimmed = false;
    Platform::ReleaseFreedMemory([&] { isTrimmed = true; });
    for (int frame = 0; frame < 120; ++frame)
        FrameLoop::RunFrame();
    EXPECT_FALSE(isTrimmed);
    release.set_value();
    // Nobody waits for the trim, and neither does the test clock: this waits in real time.
    EXPECT_TRUE(engine.WaitFor([&] { return isTrimmed && loading.IsCompleted(); }));
}

/// The anonymous memory that the process holds, in kB.
long ResidentAnonymousKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("RssAnon:"))
            return std::stol(line.substr(std::strlen("RssAnon:")));
    }
    return -1;
}

// Blocks freed between blocks that stay leave pages that neither allocator hands back by itself soon: the C library's
// never, jemalloc's only as they age. The sanitizers' allocator keeps what is freed for a while, to catch a late use.
TEST(PlatformTest, FreedMemoryBetweenLiveBlocksGoesBackToTheSystem) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizers' allocator";
#endif
#endif
    Tests::TestEngine engine;
    constexpr std::size_t Blocks = 512;
    constexpr std::size_t BlockLength = 64 << 10;
    std::vector<std::unique_ptr<char[]>> freed;
    std::vector<std::unique_ptr<char[]>> kept;
    for (std::size_t block = 0; block < Blocks; ++block) {
        freed.push_back(std::make_unique<char[]>(BlockLength));
        std::memset(freed.back().get(), 1, BlockLength);
        kept.push_back(std::make_unique<char[]>(64));
    }
    freed.clear();
    const long before = ResidentAnonymousKilobytes();
    bool isTrimmed = false;
    Platform::ReleaseFreedMemory([&] { isTrimmed = true; });
    EXPECT_TRUE(engine.WaitFor([&] { return isTrimmed; }));
    EXPECT_GT(before - ResidentAnonymousKilobytes(), static_cast<long>(Blocks * BlockLength / 2 / 1024));
}

// Code is dropped only where the file holds the same: a page written over, or code written in memory, would be lost.
TEST(PlatformTest, IdleCodeIsDroppedOnlyWhereItsFileHoldsTheSame) {
    Tests::TestEngine engine;
    const Tests::TemporaryFolder folder;
    const int file = OpenCodeFile(folder, Length);
    ASSERT_GE(file, 0);
    const Code asInItsFile(file, false);
    const Code writtenOver(file, true);
    const Code inMemory(-1, true);
    ::close(file);
    ASSERT_GT(ResidentKilobytes(asInItsFile.Bytes), 0);

    bool isDone = false;
    Platform::ReleaseIdleCode([&] { isDone = true; });
    // The game waits for none of it, and neither does the test clock: this waits in real time.
    ASSERT_TRUE(engine.WaitFor([&] { return isDone; }));
    EXPECT_EQ(ResidentKilobytes(asInItsFile.Bytes), 0);
    EXPECT_GT(ResidentKilobytes(writtenOver.Bytes), 0);
    EXPECT_EQ(asInItsFile.Bytes[Length / 2], 'f');
    EXPECT_EQ(writtenOver.Bytes[Length / 2], 'w');
    EXPECT_EQ(inMemory.Bytes[Length / 2], 'w');
}

// Which pages were written over is read a run of pages at a time: a page written over in any run keeps its mapping.
TEST(PlatformTest, IdleCodeWrittenOverAnywhereInALongMappingStays) {
    constexpr std::size_t page = 4096;
    constexpr std::size_t pages = 1100;
    Tests::TestEngine engine;
    const Tests::TemporaryFolder folder;
    const int file = OpenCodeFile(folder, pages * page);
    ASSERT_GE(file, 0);
    const std::size_t writtenPages[] = {0, 511, 512, 1023, 1024, pages - 1};
    std::vector<std::unique_ptr<Code>> writtenOver;
    for (const std::size_t written : writtenPages)
        writtenOver.push_back(std::make_unique<Code>(file, written * page + 7, pages * page));
    const Code asInItsFile(file, std::nullopt, pages * page);
    ::close(file);

    bool isDone = false;
    Platform::ReleaseIdleCode([&] { isDone = true; });
    ASSERT_TRUE(engine.WaitFor([&] { return isDone; }));
    EXPECT_EQ(ResidentKilobytes(asInItsFile.Bytes), 0);
    for (std::size_t index = 0; index < std::size(writtenPages); ++index) {
        SCOPED_TRACE("written over on page " + std::to_string(writtenPages[index]));
        EXPECT_EQ(writtenOver[index]->Bytes[writtenPages[index] * page + 7], 'w');
        EXPECT_GT(ResidentKilobytes(writtenOver[index]->Bytes), 0);
    }
}

// Letting go of a large library's code takes the kernel milliseconds, in which a reply that arrives would wait for the
// main thread: the events that come meanwhile are handled between its pieces.
TEST(PlatformTest, IdleCodeGoesAPieceAtATimeWithTheWaitingEventsHandledBetween) {
    constexpr std::size_t length = 16 << 20;
    Tests::TestEngine engine;
    const Tests::TemporaryFolder folder;
    const int file = OpenCodeFile(folder, length);
    ASSERT_GE(file, 0);
    const Code asInItsFile(file, std::nullopt, length);
    ::close(file);
    const long held = ResidentKilobytes(asInItsFile.Bytes);
    ASSERT_GT(held, 0);

    bool isDone = false;
    bool wasHalfDropped = false;
    Platform::ReleaseIdleCode([&] { isDone = true; });
    ASSERT_TRUE(engine.WaitFor([&] {
        const long left = ResidentKilobytes(asInItsFile.Bytes);
        wasHalfDropped = wasHalfDropped || (left > 0 && left < held);
        return isDone;
    }));
    EXPECT_TRUE(wasHalfDropped);
    EXPECT_EQ(ResidentKilobytes(asInItsFile.Bytes), 0);
    EXPECT_EQ(asInItsFile.Bytes[length - 1], 'f');
}

// A frame loop that shuts down while the mappings are being read drops the work, and with it the call back: whoever
// waited for it may be gone by then.
TEST(PlatformTest, IdleCodeDroppedAtShutdownCallsNobodyBack) {
    const Tests::TestEngine engine;
    int calls = 0;
    Platform::ReleaseIdleCode([&] { ++calls; });
    FrameLoop::Shutdown();
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace VEXO
