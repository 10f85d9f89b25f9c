#pragma once

#include "Game/Navigation/ScreenNames.h"
#include "bench/DelayingProxy.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Market.h"
#include "tests/Support/Journey.h"
#include "tests/Support/PlatformSignIn.h"
#include "tests/Support/SeedClub.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace VEXO::Bench {

/// The items and open orders of the account of the measurements, as a long-standing player's: 2,000 cells in the
/// inventory, each its own item, and 200 orders on a transfer list that holds as many.
inline constexpr int OwnedItems = 2000;
inline constexpr std::size_t OpenOrders = 200;

/// Packs, boxes and cards that each stand in the inventory as a cell of their own.
inline constexpr std::int64_t CellCodes[] = {
    Sandbox::Items::Codes::BronzePlayerPack, Sandbox::Items::Codes::SilverPlayerPack,
    Sandbox::Items::Codes::GoldPlayerPack,   Sandbox::Items::Codes::BronzeBpCard,
    Sandbox::Items::Codes::SilverBpCard,     Sandbox::Items::Codes::SeasonBox,
    Sandbox::Items::Codes::LockedBox,        Sandbox::Items::Codes::CoachingPointCard};

/// How many cards the account of the measurements owns, besides its squads': 1,000, or `VEXO_OWNED_CARDS` (at most
/// every card of the world), so that every figure can be taken again for a season's worth of cards and for the whole
/// world.
inline std::size_t OwnedCards() {
    static const std::size_t count = [] {
        const char* asked = std::getenv("VEXO_OWNED_CARDS");
        const std::size_t world = Sandbox::World::Cards().size();
        return asked && *asked ? std::min<std::size_t>(std::stoul(asked), world) : std::size_t{1000};
    }();
    return count;
}

/// A remembered member whose account has a club, `owned` reserve cards taken evenly from the whole world, `OwnedItems`
/// items and `OpenOrders` open orders, as a long-standing player's would be. Fewer orders leave room for more; more
/// than the transfer list holds make this world's list hold exactly that many, so that the account stays one that a
/// player can have.
inline Sandbox::TestUser SeedBigAccount(Sandbox::TestSandbox& sandbox, std::size_t owned = OwnedCards(),
                                        std::size_t orders = OpenOrders) {
    const Sandbox::TestUser user = Tests::SeedClub(sandbox);
    sandbox.Run([&](Sandbox::Backend& host) {
        Sandbox::Account& account = host.Accounts().At(user.Id);
        const auto& cards = Sandbox::World::Cards();
        owned = std::min(owned, cards.size());
        for (std::size_t index = 0; index < owned; ++index) {
            const auto spid = cards.at(index * cards.size() / owned).Spid;
            Sandbox::Cards::Grant(host, account, {.Spid = spid, .State = Sandbox::Cards::Reserve});
        }
        auto& items = account.Edit<Sandbox::Items::Inventory>().Items;
        for (int index = 0; index < OwnedItems; ++index)
            items.push_back(RefOf(Server::Item{.Id = host.NewId(),
                                               .Accountid = account.Id(),
                                               .Itemcode = CellCodes[index % std::size(CellCodes)],
                                               .Count = 1 + index % 7,
                                               .CreatedAt = host.Now() - TimeSpan::FromMinutes(index),
                                               .ExpireAt = host.Now() + TimeSpan::FromDays(30 + index),
                                               .IsNew = index % 5 == 0,
                                               .DeleteAt = DateTime(9999, 12, 31)}));
        Sandbox::Market::OpenStandingOrders(host, account, orders);
        if (std::cmp_greater(orders, Sandbox::Market::ListLimit(host)))
            Sandbox::Market::SetListLimit(host, static_cast<std::int64_t>(orders));
    });
    Tests::RememberMember(sandbox, 1001);
    return user;
}

/// The whole game on the test clock, for the account of `SeedBigAccount`: the clock passes the splash, the title and
/// every other fixed wait in no time, so that what remains is the work. Screens are built as in the game, a few
/// milliseconds of real time in each frame.
class BigAccountJourney : public Tests::Journey {
public:
    /// With a `delay`, the game reaches the sandbox's REST through a `DelayingProxy` of that delay.
    explicit BigAccountJourney(std::size_t owned = OwnedCards(), std::chrono::milliseconds delay = {}) {
        User = SeedBigAccount(LocalServer, owned);
        // What is measured is the game's own building, within its budget of real time.
        BuildingSteps.reset();
        if (delay.count() > 0) {
            _proxy.emplace(LocalServer.Port(), delay);
            ServerUrl = _proxy->Url();
        }
    }
    /// The game ends before the proxy that it talks through.
    ~BigAccountJourney() override { Quit(); }

    /// Starts the game and taps through the game-mode selection to the fantasy team's main screen.
    void EnterHub() {
        Launch();
        WaitUntilOnTop(Game::ScreenNames::GameModeSelectionScreen);
        Tap("fantasyTeamButton");
        WaitUntilOnTop(Game::ScreenNames::FantasyTeamMainScreen);
    }

    /// The card ids that the account owns, squads and reserve alike.
    std::vector<std::int64_t> OwnedSpids() {
        std::vector<std::int64_t> spids;
        LocalServer.Run([&](Sandbox::Backend& host) {
            for (const auto& card : Sandbox::Cards::All(host.Accounts().At(User.Id)))
                spids.push_back(card->Spid);
        });
        return spids;
    }

protected:
    Sandbox::TestUser User;

    bool IsOnTop(const std::string& name) const { return Screens().GetTopScreenName() == name && IsReadyForInput(); }

    /// Throws rather than fails, as a benchmark has no test to fail.
    void WaitUntilOnTop(const std::string& name) {
        if (!RunUntil([&] { return IsOnTop(name); }, 60_s))
            throw InvalidOperationError("Waited for " + name + ", but the top screen is " +
                                        Screens().GetTopScreenName());
    }

private:
    void TestBody() override {}

    std::optional<DelayingProxy> _proxy;
};

} // namespace VEXO::Bench
