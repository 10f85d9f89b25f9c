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

/// Repeats a journey and compares what the heap holds early and late: whatever a round keeps, the rounds between
/// multiply, while what is cached once is in both figures. Each side is the least of three rounds, so that work that a
/// busy machine left over from one round, a late answer or a frame not yet drawn, weighs on neither; a leak raises
/// every late round. It prints the figures as it goes:
///
///     build/check/vexo-tests --gtest_filter='MemoryTest.*'
class MemoryTest : public Journey {
protected:
    static constexpr std::int64_t Member = 1001;
    /// The rounds that fill the caches before the early side, and the rounds of each side.
    static constexpr int WarmingRounds = 2;
    static constexpr int SideRounds = 3;
    /// Far below a screen or a match record kept for good, above the noise of a frame.
    static constexpr std::size_t AllowedGrowthPerRound = 180 << 10;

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
    void Repeat(
        int rounds, const std::function<void()>& round, const std::function<std::size_t()>& kept = [] { return 0; }) {
        std::vector<std::size_t> heaps;
        for (int done = 1; done <= rounds && !HasFatalFailure(); ++done) {
            round();
            Settle();
            heaps.push_back(LiveHeap() - kept());
            fmt::print("After round {}: heap {:.2f} MB, resident {:.1f} MB\n", done, heaps.back() / 1048576.0,
                       ResidentSet() / 1048576.0);
        }
        if (HasFatalFailure())
            return;
        const int earlyFirst = WarmingRounds + 1;
        const int lateFirst = rounds - SideRounds + 1;
        ASSERT_GT(lateFirst, earlyFirst + SideRounds - 1) << "The sides overlap.";
        const auto least = [&](int first) {
            return *std::min_element(heaps.begin() + first - 1, heaps.begin() + first - 1 + SideRounds);
        };
        const std::size_t early = least(earlyFirst);
        const std::size_t late = least(lateFirst);
        EXPECT_LT(late, early + AllowedGrowthPerRound * static_cast<std::size_t>(lateFirst - earlyFirst))
            << fmt::format("The heap grew by {} bytes from rounds {}-{} to rounds {}-{}.", late - early, earlyFirst,
                           earlyFirst + SideRounds - 1, lateFirst, rounds);
    }

    /// Waits as `WaitForScreen` does, without its picture and its check of the controls: the journeys take those
    /// once, and every round would take them again.
    void WaitForRest(const std::string& screen, TimeSpan limit = 30_s) {
        if (!RunUntil([&] { return Screens().GetTopScreenName() == screen && IsReadyForInput(); }, limit))
            Fail("Waited for " + screen + ", but the top screen is '" + Screens().GetTopScreenName() + "'");
        Advance(400_ms);
    }

    void WaitForHome(const char* screen) {
        WaitForRest(screen);
        Advance(500_ms);
    }
};

TEST_F(MemoryTest, LoggingInAndOutLeavesTheHeapFlat) {
    SeedClub(LocalServer, std::to_string(Member));
    RememberMember(LocalServer, Member);
    Launch();
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    Repeat(12, [&] {
        PressBack();
        WaitForText("sign out?");
        Tap("confirmButton");
        WaitForRest(ScreenNames::LoginScreenKalvor);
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
    Repeat(8, [&] {
        // The same opponent every time: the sandbox shares the heap, and would keep each new one's account.
        LocalServer.Run([](Sandbox::Backend& host) { host.Dice() = Random(9); });
        Tap("playButton");
        ASSERT_TRUE(RunUntil(isOnDashboard));
        Tap("proceedButton");
        WaitForRest(ScreenNames::PreMatchScreen);
        Tap("proceedButton");
        WaitForRest(ScreenNames::RankedManagerHudScreen, 1_min);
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

/// Three packs a round. Their cards are the account's for good, and each is allowed what a card weighs
/// in the records of client and sandbox together. The device has too little memory for the game to keep the pictures
/// that it has shown, which would otherwise fill their budget of 32 MB with the cards' faces before the last round.
TEST_F(MemoryTest, OpeningPacksLeavesTheHeapFlat) {
    constexpr int Rounds = 12;
    constexpr std::int64_t PacksPerRound = 3;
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
        Rounds,
        [&] {
            for (std::int64_t opened = 0; opened < PacksPerRound; ++opened) {
                const auto& items = Stores().GetState<ItemsState>().ExpandedItems.Get();
                const auto item = std::ranges::find(items, Pack, &ItemExpanded::ItemCode);
                ASSERT_NE(item, items.end());
                Stores().Dispatch(InventoryItemSelectedAction{*item});
                WaitForRest(ScreenNames::PlayerPackPreOpenScreen);
                Tap("whiteButton");
                WaitForRest(ScreenNames::PlayerPackResultScreen);
                Tap("confirmButton");
                WaitForRest(ScreenNames::PlayerPackPreOpenScreen);
                PressBack();
                WaitForHome(ScreenNames::ItemScreen);
            }
        },
        [&] { return Stores().GetState<PlayersState>().Cards().size() * CardWeight; });
}

} // namespace
} // namespace VEXO::Tests
