#pragma once

#include "App/GameInitializer.h"
#include "Core/Store/StoreRegistry.h"
#include "Core/UI/IScreenManager.h"
#include "Server/PlayerRecords.h"
#include "tests/Support/TestSandbox.h"
#include "tests/Support/TestStage.h"

#include <gtest/gtest.h>

#include <vector>

namespace VEXO::Game {
struct ItemExpanded;
}
namespace VEXO::Game::UI {
class ResultScreenCarouselItem;
}

namespace VEXO::Tests {

/// The fixture of tests that play the real game, without a window and on the test clock, against a sandbox of their
/// own. Besides its own checks, a journey fails on any error in the log, warning from a layout, missing string or
/// piece of art, and resource record that could not be applied. `TakeLogs` excuses those that it expects.
class Journey : public testing::Test, protected TestStage {
protected:
    ~Journey() override;

    /// Starts the game; after `Quit`, again on the same saved state. Seed the sandbox first.
    void Launch();
    void Quit();
    /// Starts the game as a remembered member who has a name and a club, and waits for the game-mode selection. To give
    /// the account more, call `SeedClub` (SeedClub.h) first and edit what it returns.
    Sandbox::TestUser SignIn(std::int64_t memberSerial = 1001);
    /// The same, and on to the fantasy team's main screen.
    Sandbox::TestUser EnterHub(std::int64_t memberSerial = 1001);
    /// The same, and on through the bottom menu to the items screen, as a user reaches what is held.
    Sandbox::TestUser EnterItems(std::int64_t memberSerial = 1001);

    /// Switches on a feature of the served table's top level that it leaves off, as a server of another region would.
    static void SwitchFeatureOn(const std::string& name);

    /// From a shop tab that shows the Rising Club offer, to an account with less MC than it costs: buys it, and follows
    /// the shortage's notice on to the top-up.
    void BuyIntoTheTopUp();

    /// Waits until the screen or popup is on top and at rest, and saves its picture as `<name>.png`. Fails the test,
    /// and goes on, where a control that a finger reaches there does nothing.
    void WaitForScreen(const std::string& name, TimeSpan limit = 30_s);
    /// Goes straight to a screen and waits for it.
    void Visit(const std::string& name);
    /// Lets the answer to the request that `send` makes of the route arrive under a notice that blocks navigation, and
    /// then dismisses the notice.
    void AnswerUnderANotice(std::string_view route, const std::function<void()>& send);
    /// Confirms each notice that comes up within a moment, as a player told of a lost answer or a refusal does.
    void ConfirmNotices();
    /// Confirms the notice on top, and fails if the popup that was closed under it is on display there, or on any frame
    /// until the notice has gone.
    void ConfirmTheNoticeOverClosed(const std::string& popup);
    /// Waits for the notice of a change whose answer was lost: it names the change, says that it may have gone through,
    /// and does not ask the player to try again.
    void ExpectFindingOutTold(const std::string& change);
    /// Once the game has found out that the change was not carried out, which can take until the account's late
    /// reloads, reads that it did not go through and confirms the notice.
    void ConfirmNotCarriedOut();
    /// As a player does for a few seconds: confirms each notice, and closes each step of a guide once it lets go.
    /// Gives how many notices it confirmed.
    int ConfirmNoticesAndGuides();
    /// Once the notices are confirmed, the screen lets the player go: the back key leads to another screen, and so
    /// does a tab of the bottom menu (reached by going back), and its main tab leads home.
    void ExpectAWayHome();
    /// For a request that `LocalServer.ResetEverySending(route)` refuses: once it has been sent, the player
    /// confirms the one notice (and any guide), finds the screen on top again, and has `ExpectAWayHome`.
    void ExpectAWayHomeAfterTheResetOf(std::string_view route, const std::string& screen);

    /// Runs the game until the client's holdings agree with the server's books of the account, for at most `limit`;
    /// where they still part then, one line for each difference, else empty.
    std::string HoldingsApartAfter(const std::string& accountId, TimeSpan limit = 20_s);

    /// The panel of the popup that holds the node, as a popup frame calls it; null for a node on no popup.
    static Node PanelOf(Node node);
    /// Whether the node lies wholly on the panel of the popup that holds it, none of it spilling out below or above.
    bool LiesOnItsPopup(const std::string& path);
    /// Checks that each row of cards on a popup's panel reads as every list of cards does, the position before the
    /// rating, and gives how many rows it checked.
    int CheckCardRowsOnPopups();
    /// The contrast of a label's colour with the face that it is drawn on, the nearest opaque rectangle under it in its
    /// own layout, or with a face given, from 1 to 21. Body text wants 4.5 at least.
    double ContrastOnItsFace(const Node& label);
    static double ContrastOn(const Node& label, Color face);
    /// What keeps the price field at `path` (a `PriceDigitsField`) from reading as one number: the typed digits and the
    /// fixed ones after them lie in its frame, at one size, with no gap between them. Empty when nothing does.
    std::string PriceDigitsApart(const std::string& path);
    /// How much taller the list at `path`, an `AdaptiveScroll`, stands than the rows it has made: 0 for a list as tall
    /// as its rows, a band of empty room below them otherwise.
    float RoomBelowTheRowsOf(const std::string& path);
    /// The cards of the result carousel at "carousel" that are on display, from left to right, those sliding out left
    /// aside; and the entries that they show.
    std::vector<Handle<Game::UI::ResultScreenCarouselItem>> CarouselCards();
    std::vector<int> CardsInTheCarousel();

    /// No change of screen is under way and the loading overlay is down.
    bool IsReadyForInput() const override;

    /// Gives a card of the sandbox's two points of intensive training, 3 on curve and 2 on vision.
    static void TrainIntensively(Server::Player& card);
    /// Whether the sandbox's card of that account still holds any intensive training.
    bool IsTrainedIntensively(const std::string& accountId, const std::string& cardId);

    /// The row of the card in the list of cards at `tabPath` (a `PlayerManagementTab`), brought into view.
    Node CardRowOf(const std::string& tabPath, const std::string& cardId);
    /// On the club's list of players: picks the reserve card and opens the preparation of its craft.
    void OpenCraftingOf(const std::string& cardId);

    /// The client's stack of the item of that code, or null.
    static Ref<Game::ItemExpanded> HeldItem(std::int64_t code);
    /// How many of the item the client holds.
    static std::int64_t HeldCount(std::int64_t code);
    /// Picks the stack of that code in the inventory, as a tap on its cell does.
    static void SelectItem(std::int64_t code);
    /// On the inventory with multi-open off: turns it on, narrows the grid to the filter, ticks the item's cell and
    /// asks to open, which the game confirms with a question.
    void AskToOpenTogether(const std::string& filter, std::int64_t code);

    static Core::UI::IScreenManager& Screens() { return Core::ServiceLocator::Get<Core::UI::IScreenManager>(); }
    static Core::Store::StoreRegistry& Stores() { return Core::ServiceLocator::Get<Core::Store::StoreRegistry>(); }

    Sandbox::TestSandbox LocalServer;
    /// What the next `Launch` starts with.
    const Ref<Game::GameConfig> Config = Game::GameConfig::Load();
    /// Where the next `Launch` sends the game's requests, as one that stands between it and the sandbox; the sandbox's
    /// own address when empty.
    std::string ServerUrl;

private:
    std::optional<App::GameInitializer> _game;
    Subscription _missingStrings;
};

} // namespace VEXO::Tests
