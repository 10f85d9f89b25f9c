#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/UI/PlayerManagement/PlayerManagementTab.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/World/World.h"
#include "tests/Support/Journey.h"
#include "tests/Support/SeedClub.h"

#include <chrono>
#include <iostream>

namespace VEXO::Tests {
namespace {

using namespace Game;
using namespace Game::UI;

class PlayersJourney : public Journey {
protected:
    /// Grants that many cards of the world, in the reserve.
    void SeedReserve(const Sandbox::TestUser& user, std::size_t count) {
        LocalServer.Run([&](Sandbox::Backend& host) {
            Sandbox::Account& account = host.Accounts().At(user.Id);
            const auto& cards = Sandbox::World::Cards();
            for (std::size_t index = 0; index < count; ++index) {
                Sandbox::Cards::Grant(host, account,
                                      {.Spid = cards.at(index % cards.size()).Spid,
                                       .Grade = static_cast<int>(index % 8),
                                       .State = Sandbox::Cards::Reserve});
            }
        });
    }

    void OpenPlayers() {
        Tap("clubTeamButton");
        WaitForScreen(ScreenNames::ClubTeamMainScreen);
        Tap("playersButton");
        WaitForScreen(ScreenNames::PlayerManagementScreen);
    }

    Handle<PlayerManagementTab> TabNamed(const std::string& name) {
        return Find(name).GetComponent<PlayerManagementTab>();
    }

    /// The wall-clock time of the longest of `work` and of the frames that follow it for a second.
    template <class Work>
    std::chrono::milliseconds LongestStretch(Work work) {
        using Clock = std::chrono::steady_clock;
        const auto measure = [](auto&& run) {
            const auto start = Clock::now();
            run();
            return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
        };
        std::chrono::milliseconds longest = measure(work);
        for (int frame = 0; frame < 60; ++frame)
            longest = std::max(longest, measure([this] { Step(); }));
        return longest;
    }
};

TEST_F(PlayersJourney, AThousandCardsOpenSortAndScrollWithoutAStall) {
    const auto user = SeedClub(LocalServer);
    SeedReserve(user, 1000);
    SignIn();
    ASSERT_TRUE(RunUntil([] { return Stores().GetState<PlayersState>().Cards().size() > 1000; }));

    Tap("clubTeamButton");
    WaitForScreen(ScreenNames::ClubTeamMainScreen);
    const auto opening = LongestStretch([&] { Tap("playersButton"); });
    WaitForScreen(ScreenNames::PlayerManagementScreen);
    const auto switching = LongestStretch([&] { Tap("reserveTabButton"); });
    const auto reserve = TabNamed("reserveTab");
    ASSERT_GE(reserve->FilteredPlayersData().size(), 1000u);
    Screenshot("PlayerManagementScreen_Reserve");

    const auto sorting = LongestStretch([&] { Tap("reserveTab/ovrSorter"); });
    const auto& rows = reserve->FilteredPlayersData();
    EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater{}, &PlayerManagementScrollItemContent::Ovr));

    std::chrono::milliseconds scrolling{};
    for (int swipe = 0; swipe < 4; ++swipe)
        scrolling = std::max(scrolling, LongestStretch([&] { Drag("reserveTab/scroll", {0, 1200}); }));
    EXPECT_GT(reserve->ScrollPosition(), 3000);
    Screenshot("PlayerManagementScreen_Scrolled");

    // Each stretch is one tap or one frame; sanitized and unoptimised, a whole tap takes a few hundred milliseconds.
    for (const auto stretch : {opening, switching, sorting, scrolling})
        EXPECT_LT(stretch.count(), 2000);
    std::cout << "longest: " << opening.count() << " " << switching.count() << " " << sorting.count() << " "
              << scrolling.count() << " ms\n";
}

} // namespace
} // namespace VEXO::Tests
