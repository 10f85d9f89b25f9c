#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Items/ItemsActions.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Players/PlayersState.h"
#include "sandbox/Endpoints/Items.h"
#include "tests/Support/Journey.h"
#include "tests/Support/PlatformSignIn.h"
#include "tests/Support/SeedClub.h"
#include "tests/Support/ShortMatches.h"

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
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

/// Repeats a journey twenty times and compares what the heap holds early and late: whatever a round keeps, the rounds
/// between multiply, while what is cached once is in both figures. Each side is the least of five rounds, so that work
/// that a busy machine left over from one round, a late answer or a frame not yet drawn, weighs on neither; a leak
/// raises every late round. It prints the figures as it goes:
///
///     build/check/vexo-tests --gtest_filter='MemoryTest.*'
class MemoryTest : public Journey {
protected:
    static constexpr std::int64_t Member = 1001;
    static constexpr int Rounds = 20;
    /// The rounds of each side: the first four warm the caches, and eleven lie between the sides' first rounds.
    static constexpr int EarlyRounds[] = {5, 9};
    static constexpr int LateRounds[] = {16, 20};
    /// About 180 KB a round: far below a screen or a match record kept for good, above the noise of a frame.
    static constexpr std::size_t AllowedGrowth = 2 << 20;

    /// Frees what waits for a frame, fails on errors, and forgets the log, which would otherwise grow.
    void Settle() {
        Advance(2_s);
        for (const auto& [type, message] : Logs())
            EXPECT_FALSE(type == LogType::Error || type == LogType::Exception) << message;
        TakeLogs("");
        LocalServer.ForgetRequests();
    }

    /// `kept` gives the bytes that the rounds so far have rightly added, such as the records of what they bought; they
    /// are taken off each figure.
    void Repeat(const std::function<void()>& round, const std::function<std::size_t()>& kept = [] { return 0; }) {
        std::vector<std::size_t> heaps;
        for (int done = 1; done <= Rounds && !HasFatalFailure(); ++done) {
            round();
            Settle();
            heaps.push_back(LiveHeap() - kept());
            fmt::print("After round {}: heap {:.2f} MB, resident {:.1f} MB\n", done, heaps.back() / 1048576.0,
                       ResidentSet() / 1048576.0);
        }
        if (HasFatalFailure())
            return;
        const auto least = [&](const int(&rounds)[2]) {
            return *std::min_element(heaps.begin() + rounds[0] - 1, heaps.begin() + rounds[1]);
        };
        const std::size_t early = least(EarlyRounds);
        const std::size_t late = least(LateRounds);
        EXPECT_LT(late, early + AllowedGrowth)
            << fmt::format("The heap grew by {} bytes from rounds {}-{} to rounds {}-{}.", late - early, EarlyRounds[0],
                           EarlyRounds[1], LateRounds[0], LateRounds[1]);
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

/// Five packs a round, a hundred in all. Their cards are the account's for good, and each is allowed what a card weighs
/// in the records of client and sandbox together. The device has too little memory for the game to keep the pictures
/// that it has shown, which would otherwise fill their budget of 32 MB with the cards' faces before the last round.
TEST_F(MemoryTest, OpeningAHundredPacksLeavesTheHeapFlat) {
    constexpr std::int64_t PacksPerRound = 5;
    constexpr std::int64_t Pack = Sandbox::Items::Codes::BronzePlayerPack;
    /// What a card was measured to weigh: its records on either side, the sandbox's saved text of it, its list's row.
    constexpr std::size_t CardWeight = 30 << 10;
    SimulatedDevice.MemoryMegabytes = 2048;
    const auto user = SeedClub(LocalServer, std::to_string(Member));
    LocalServer.Run([&](Sandbox::Backend& host) {
        Sandbox::Items::Give(host, host.Accounts().At(user.Id), Pack, PacksPerRound * Rounds);
    });
    EnterItems(Member);
    Repeat(
        [&] {
            for (std::int64_t opened = 0; opened < PacksPerRound; ++opened) {
                const auto& items = Stores().GetState<ItemsState>().ExpandedItems.Get();
                const auto item = std::ranges::find(items, Pack, &ItemExpanded::ItemCode);
                ASSERT_NE(item, items.end());
                Stores().Dispatch(InventoryItemSelectedAction{*item});
                WaitForScreen(ScreenNames::PlayerPackPreOpenScreen);
                Tap("whiteButton");
                WaitForScreen(ScreenNames::PlayerPackResultScreen);
                Tap("confirmButton");
                WaitForScreen(ScreenNames::PlayerPackPreOpenScreen);
                PressBack();
                WaitForHome(ScreenNames::ItemScreen);
            }
        },
        [&] { return Stores().GetState<PlayersState>().Cards().size() * CardWeight; });
}

} // namespace
} // namespace VEXO::Tests
