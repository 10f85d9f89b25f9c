#include "Game/Navigation/ScreenNames.h"
#include "tests/Support/Journey.h"
#include "tests/Support/PlatformSignIn.h"
#include "tests/Support/SeedClub.h"
#include "tests/Support/ShortMatches.h"

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <set>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define VEXO_HEAP_FROM_SANITIZER 1
#endif
#endif

namespace VEXO::Tests {
namespace {

using namespace Game;

/// The bytes that the process holds in its heap, client and sandbox together.
std::size_t LiveHeap() {
#ifdef VEXO_HEAP_FROM_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

std::size_t ResidentSet() {
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0;
    std::size_t resident = 0;
    statm >> size >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

/// Repeats a journey twenty times and compares what the heap holds after the 5th and the 20th round: whatever a round
/// keeps, fifteen rounds multiply, while what is cached once is in both figures. It prints the figures as it goes:
///
///     build/check/vexo-tests --gtest_filter='MemoryTest.*'
class MemoryTest : public Journey {
protected:
    static constexpr std::int64_t Member = 1001;
    static constexpr int Rounds = 20;
    static constexpr int EarlyRound = 5;
    /// About 140 KB a round: far below a screen or a match record kept for good, above the noise of a frame.
    static constexpr std::size_t AllowedGrowth = 2 << 20;

    /// Frees what waits for a frame, fails on errors, and forgets the log, which would otherwise grow.
    void Settle() {
        Advance(2_s);
        for (const auto& [type, message] : Logs())
            EXPECT_FALSE(type == LogType::Error || type == LogType::Exception) << message;
        TakeLogs("");
        LocalServer.ForgetRequests();
    }

    void Repeat(const std::function<void()>& round) {
        std::size_t earlyHeap = 0;
        for (int done = 1; done <= Rounds && !HasFatalFailure(); ++done) {
            round();
            Settle();
            fmt::print("After round {}: heap {:.2f} MB, resident {:.1f} MB\n", done, LiveHeap() / 1048576.0,
                       ResidentSet() / 1048576.0);
            if (done == EarlyRound)
                earlyHeap = LiveHeap();
        }
        const std::size_t lateHeap = LiveHeap();
        EXPECT_LT(lateHeap, earlyHeap + AllowedGrowth) << fmt::format(
            "The heap grew by {} bytes from round {} to round {}.", lateHeap - earlyHeap, EarlyRound, Rounds);
    }

    void WaitForHome(const char* screen) {
        WaitForScreen(screen);
        Advance(500_ms);
    }
};

TEST_F(MemoryTest, LoggingInAndOutLeavesTheHeapFlat) {
    SeedClub(LocalServer, std::to_string(Member));
    RememberMember(LocalServer, Member);
    Launch();
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    Repeat([&] {
        PressBack();
        WaitForText("sign out?");
        Tap("confirmButton");
        WaitForScreen(ScreenNames::LoginScreenKalvor);
        Tap("loginButton");
        Tap("member" + std::to_string(Member));
        WaitForHome(ScreenNames::GameModeSelectionScreen);
    });
}

TEST_F(MemoryTest, PlayingMatchesLeavesTheHeapFlat) {
    const ShortMatches matches(LocalServer, 4_s);
    EnterHub(Member);
    const std::set<std::string> dashboards = {ScreenNames::PlacementMatchDashboardScreen,
                                              ScreenNames::ManagerModeOwnerRankingScreen};
    const auto isOnDashboard = [&] { return dashboards.contains(Screens().GetTopScreenName()) && IsReadyForInput(); };
    Repeat([&] {
        // The same opponent every time: the sandbox shares the heap, and would keep each new one's account.
        LocalServer.Run([](Sandbox::Backend& host) { host.Dice() = Random(9); });
        Tap("playButton");
        ASSERT_TRUE(RunUntil(isOnDashboard));
        Tap("proceedButton");
        WaitForScreen(ScreenNames::PreMatchScreen);
        Tap("proceedButton");
        WaitForScreen(ScreenNames::RankedManagerHudScreen, 1_min);
        ASSERT_TRUE(
            RunUntil([] { return Screens().GetTopScreenName() != ScreenNames::RankedManagerHudScreen; }, 1_min));
        // A level, a verdict on the placement or a cycle may come before the facts; each leads on by its button.
        ASSERT_TRUE(RunUntil([&] { return IsReadyForInput(); }));
        for (int screen = 0; screen < 6 && !isOnDashboard(); ++screen) {
            const std::string before = Screens().GetTopScreenName();
            Tap("proceedButton");
            ASSERT_TRUE(RunUntil([&] { return Screens().GetTopScreenName() != before && IsReadyForInput(); }));
        }
        ASSERT_TRUE(isOnDashboard());
        PressBack();
        WaitForHome(ScreenNames::FantasyTeamMainScreen);
    });
}

} // namespace
} // namespace VEXO::Tests
