/*
 * Plays the game by taps and waits on a test clock, and compares what it shows with the state of a
 * sandbox server. Launch builds the game into `_game`; the screens and stores are then looked up
 * through the service locator, so the helpers that read them need a running game. SignIn, EnterHub
 * and EnterItems build on one another and wait in WaitForScreen, which also takes the picture and
 * looks for dead controls. The client's side is read from the stores and the node tree, the
 * server's through `LocalServer`. The destructor ends the game and then checks its log.
 */
#include "tests/Support/Journey.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Core/UI/ScreenManager.h"
#include "Engine/Base/Strings.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Items/ItemsActions.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/Items/ResultScreenCarousel.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/PlayerManagement/PlayerManagementTab.h"
#include "sandbox/Endpoints/Cards.h"
#include "tests/Support/Holdings.h"
#include "tests/Support/PlatformSignIn.h"
#include "tests/Support/SeedClub.h"
#include "tests/Support/ShopOffers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace VEXO::Tests {
namespace {

/// Longer than any transition.
constexpr TimeSpan SettlingTime = 400_ms;

/// What the warnings about a record that could not be applied, and about a view that subscribes or unsubscribes while
/// the stores notify, have in them.
constexpr std::string_view UnappliedRecordMarks[] = {"skipping resource", ", disregarding",
                                                     "in the middle of notifying stores"};

} // namespace

Journey::~Journey() {
    // The game ends before the log is read, so that what it logs while shutting down is checked
    // too.
    Quit();
    for (const auto& [type, message] : Logs()) {
        // A warning that carries two of the marks is reported twice; a message of another type
        // passes here whatever it contains.
        for (const std::string_view mark : UnappliedRecordMarks)
            EXPECT_FALSE(type == LogType::Warning && message.find(mark) != message.npos) << message;
    }
}

void Journey::Launch() {
    // Set anew at every launch, so a `ServerUrl` changed between two launches takes effect with
    // the second.
    Config->DefaultServer = ServerUrl.empty() ? LocalServer.Url() : ServerUrl;
    // Launching over a running game ends that one first, since emplace destroys the old value
    // before it builds the new one.
    _game.emplace(Config);
    // A missed key becomes an error in the log. The service is looked up after the game has been
    // built, not before.
    _missingStrings = Core::ServiceLocator::Get<Game::Localization>().StringMissed.Subscribe(
        [](const std::string& key) { Console::Write(LogType::Error, "There is no string for the key " + key); });
}

void Journey::Quit() {
    // Resetting an empty optional does nothing, so a test may quit by itself and the destructor
    // may quit again.
    _game.reset();
}

Sandbox::TestUser Journey::SignIn(std::int64_t memberSerial) {
    // The club and the remembered sign-in have to be in place before Launch, because the starting
    // game signs in with them.
    const Sandbox::TestUser user = SeedClub(LocalServer, std::to_string(memberSerial));
    RememberMember(LocalServer, memberSerial);
    Launch();
    WaitForScreen(Game::ScreenNames::GameModeSelectionScreen);
    return user;
}

bool Journey::IsReadyForInput() const {
    // Without a registered screen manager there is no change of screen to wait for, and the
    // lookups below would have nothing to find.
    if (!Core::ServiceLocator::IsRegistered<Core::UI::IScreenManager>())
        return true;
    // The cast holds only while the registered manager is a ScreenManager; a test that registers
    // another implementation must not come this way.
    return static_cast<Core::UI::ScreenManager&>(Screens()).IsIdle() &&
           !Core::ServiceLocator::Get<Core::UI::LoadingOverlayService>().IsOverlayActive().Value();
}

Sandbox::TestUser Journey::EnterHub(std::int64_t memberSerial) {
    const auto user = SignIn(memberSerial);
    Tap("fantasyTeamButton");
    WaitForScreen(Game::ScreenNames::FantasyTeamMainScreen);
    return user;
}

Sandbox::TestUser Journey::EnterItems(std::int64_t memberSerial) {
    const auto user = EnterHub(memberSerial);
    Tap("itemTab");
    WaitForScreen(Game::ScreenNames::ItemScreen);
    return user;
}

void Journey::SwitchFeatureOn(const std::string& name) {
    // Starts from the table that the stores hold, so the other features keep their settings when
    // the whole table is handed over again.
    Json table = Stores().GetState<Game::StaticDataState>().FeatureSet;
    table[name] = Json(true);
    Core::ServiceLocator::Get<Game::FeatureSetHandler>().Initialize(std::move(table));
}

void Journey::BuyIntoTheTopUp() {
    Tap(ShopOffers::RisingClubOffer);
    WaitForScreen("ShopPurchasePopup");
    Tap("confirmButton");
    WaitForScreen("ShopPurchaseConfirmationPopup");
    Tap("mainButton");
    WaitForScreen("CurrencyChargePopup");
}

void Journey::WaitForScreen(const std::string& name, TimeSpan limit) {
    // The name alone is not enough: a screen can be on top while its transition still runs or the
    // loading overlay covers it.
    if (!RunUntil([&] { return Screens().GetTopScreenName() == name && IsReadyForInput(); }, limit))
        Fail("Waited for " + name + ", but the top screen is '" + Screens().GetTopScreenName() + "'");
    Advance(SettlingTime);
    // The screen may have given way to another while it settled; a picture taken then would be
    // saved under the wrong name.
    if (Screens().GetTopScreenName() == name)
        PassingScreenshot(name);
    // No dead ends: whatever a finger reaches on a screen at rest does something.
    const std::vector<std::string> dead = DeadControls();
    // EXPECT rather than ASSERT, so the journey goes on and one run can show the dead controls of
    // several screens.
    EXPECT_TRUE(dead.empty()) << name << " has controls that nothing answers:\n"
                              << fmt::format("{}", fmt::join(dead, "\n"));
}

void Journey::Visit(const std::string& name) {
    Screens().Navigate(name, false, Core::UI::PreviousPopupHandlingStrategy::Keep, true);
    WaitForScreen(name);
}

void Journey::AnswerUnderANotice(std::string_view route, const std::function<void()>& send) {
    // Counted beforehand, so that earlier requests to the route are not taken for this one: with 2
    // on record, the wait below ends at the third.
    const std::size_t sent = LocalServer.Requests(route).size();
    // The stall must be in place before the request goes out, or the answer could arrive before
    // the notice is up.
    LocalServer.Stall(route, 1);
    send();
    if (!WaitFor([&] { return LocalServer.Requests(route).size() > sent; }))
        Fail("Nothing was sent to " + std::string(route));
    Screens().OpenPopup(Game::GenericInfoPopupConfig::Message("In the way"),
                        Core::UI::PreviousPopupHandlingStrategy::Keep, /*blocksNavigation=*/true);
    // Lets the held answer go while the notice blocks navigation; the two seconds below give it
    // time to arrive before the notice is confirmed.
    LocalServer.Heal();
    WaitForText("In the way");
    Advance(2_s);
    Tap("confirmButton");
}

void Journey::ConfirmNotices() {
    // Gives a first notice time to come up; without this the loop could look too early and end at
    // once.
    Advance(2_s);
    // Notices can queue up, so the top is looked at again a second after each confirmation. The
    // loop ends at the first look that finds something else on top.
    while (Screens().GetTopScreenName() == "GenericInfoPopup") {
        TapText("Confirm");
        Advance(1_s);
    }
}

void Journey::ConfirmTheNoticeOverClosed(const std::string& popup) {
    // Looks through the children of the manager's root instead of asking for the top screen,
    // because a popup that shows under the notice is not on top.
    const auto isOnDisplay = [&] {
        const auto& manager = static_cast<const Core::UI::ScreenManager&>(Screens());
        const std::vector<Node> slices = manager.Root().Children();
        return std::ranges::any_of(slices,
                                   [&](const Node& slice) { return slice.Name() == popup && slice.IsActive(); });
    };
    if (isOnDisplay())
        Fail(popup + " lies under the notice");
    Tap("confirmButton");
    // Frame 0 is examined before any step, so a popup that appears with the tap itself is caught.
    // The loop runs until no popup at all is open, so the notice has to be the last one: another
    // left open would run into the limit at frame 60.
    for (int frame = 0; Screens().IsAnyPopupOpened() || Screens().IsNavigating(); ++frame, Step()) {
        if (isOnDisplay())
            Fail(fmt::format("{} shows on frame {} after the notice", popup, frame));
        if (frame == 60)
            Fail("The notice is still there after a second");
    }
}

void Journey::ExpectFindingOutTold(const std::string& change) {
    // A failed ASSERT leaves only this method, and the caller runs on after it.
    const std::string notice = Game::UncertainOutcomePopupConfig::PopupName;
    // Its text is set once it has opened.
    ASSERT_TRUE(RunUntil([&] { return IsShown(notice) && Strings::Contains(TextOf(notice), "may have gone through"); }))
        << "the player is not told that the game is finding out";
    // The wait above accepts the notice of any change; the name is checked here, so a wrong one is
    // reported with the full text. For "The purchase" the text must contain "The purchase may have
    // gone through".
    const std::string text = TextOf(notice);
    EXPECT_NE(text.find(change + " may have gone through"), std::string::npos) << text;
    EXPECT_EQ(text.find("try again"), std::string::npos) << "a change that may have gone through is offered again";
}

void Journey::ConfirmNotCarriedOut() {
    const std::string notice = Game::UncertainOutcomePopupConfig::PopupName;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The config is fetched anew on every check, because the notice opens while the
            // outcome is still unknown and its flag turns later. Being ready for input is part of
            // the condition so that the tap below lands.
            const auto open = Screens().OpenConfig<Game::UncertainOutcomePopupConfig>();
            return open && open->IsNotCarriedOut && IsShown(notice) && IsReadyForInput();
        },
        60_s))
        << "the player is never told that it was not carried out";
    EXPECT_TRUE(ShowsText("didn't go through"));
    Tap("confirmButton");
    // Waits until the notice has closed, so that the caller's next step does not meet it.
    ASSERT_TRUE(RunUntil([] { return !Screens().OpenConfig<Game::UncertainOutcomePopupConfig>(); }));
}

int Journey::ConfirmNoticesAndGuides() {
    int notices = 0;
    // Looks once a second, six times, and deals with at most one popup per look, so the result is
    // never above 6. A guide whose button is not interactable yet is left for the next look.
    for (int second = 0; second < 6; ++second) {
        Advance(1_s);
        const std::string top = Screens().GetTopScreenName();
        // The count goes up only when the name matches, as && stops before it otherwise. It is
        // then at least 1, so it never turns the condition false.
        if (top == Game::GenericInfoPopupConfig::PopupName && ++notices)
            TapText("Confirm");
        else if (top == "TutorialImagePopupScreen" && Button(Find("gotItButton")).IsInteractable())
            Tap("gotItButton");
        else if (top == "TutorialRealScreen")
            Tap("fullScreenButton");
    }
    return notices;
}

void Journey::ExpectAWayHome() {
    ConfirmNotices();
    // Another screen has to be on top and at rest within three seconds. A popup counts as another
    // screen, for its name is then the top one.
    const auto hasLeft = [this](const std::string& screen) {
        return RunUntil([&] { return IsReadyForInput() && Screens().GetTopScreenName() != screen; }, 3_s);
    };
    // With nothing to go back to, the back key asks whether to quit: the player stays.
    const auto stayIfAsked = [this] {
        if (Screens().GetTopScreenName() == Game::GenericInfoPopupConfig::PopupName)
            TapText("Cancel");
        Advance(1_s);
    };
    const std::string stuck = Screens().GetTopScreenName();
    PressBack();
    // The question whether to quit passes this check too, being a popup on top of the screen;
    // stayIfAsked then cancels it.
    EXPECT_TRUE(hasLeft(stuck)) << "The back key leaves " << stuck << " where it is.";
    stayIfAsked();
    // Goes back until no popup is open and the bottom menu shows, at most four times more, so that
    // a screen that never gives way cannot hang the test.
    for (int back = 0; back < 4 && (Screens().IsAnyPopupOpened() || !IsShown("itemTab")); ++back) {
        PressBack();
        stayIfAsked();
    }
    const std::string before = Screens().GetTopScreenName();
    // The tab of the screen on top is the one that leads nowhere.
    Tap(before == Game::ScreenNames::ItemScreen ? "managementTab" : "itemTab");
    EXPECT_TRUE(hasLeft(before)) << "The bottom menu leaves " << before << " where it is.";
    Tap("mainTab");
    // The main tab may lead to either of two home screens, and both are accepted.
    EXPECT_TRUE(RunUntil([&] {
        return IsReadyForInput() && IsShown("mainTab") &&
               (Screens().GetTopScreenName() == Game::ScreenNames::FantasyTeamMainScreen ||
                Screens().GetTopScreenName() == Game::ScreenNames::ClubTeamMainScreen);
    })) << "The main tab leads to "
        << Screens().GetTopScreenName();
    EXPECT_FALSE(Screens().IsAnyPopupOpened());
}

void Journey::ExpectAWayHomeAfterTheResetOf(std::string_view route, const std::string& screen) {
    // Without this wait the notices could be counted before the request has even been sent.
    ASSERT_TRUE(RunUntil([&] { return !LocalServer.Requests(route).empty(); }));
    EXPECT_EQ(ConfirmNoticesAndGuides(), 1);
    // A read lost unanswered is sent once more; a change never is.
    EXPECT_EQ(LocalServer.Requests(route).size(), route.starts_with("GET ") ? 2u : 1u);
    // Checked before ExpectAWayHome, which leaves the screen.
    EXPECT_EQ(Screens().GetTopScreenName(), screen);
    ExpectAWayHome();
    // The failures have been logged as they came.
    (void)TakeLogs("");
}

void Journey::TrainIntensively(Server::Player& card) {
    // A new object replaces any training the card had, so the result is these two boosts and
    // nothing from before.
    card.IntensiveTraining = MakeRef<Server::IntensiveTraining>();
    card.IntensiveTraining->Stat["curve"] =
        MakeRef<Server::IntensiveTrainingStat>(Server::IntensiveTrainingStat{.Boost = 3});
    card.IntensiveTraining->Stat["vision"] =
        MakeRef<Server::IntensiveTrainingStat>(Server::IntensiveTrainingStat{.Boost = 2});
}

bool Journey::IsTrainedIntensively(const std::string& accountId, const std::string& cardId) {
    bool trained = false;
    // The card is read inside Run, where the backend is at hand, and only the answer is carried
    // out. A card that is not found, one without training and one whose training has no stats left
    // all give false.
    LocalServer.Run([&](Sandbox::Backend& host) {
        const auto card = Sandbox::Cards::Find(host.Accounts().At(accountId), cardId);
        trained = card && card->IntensiveTraining && !card->IntensiveTraining->Stat.empty();
    });
    return trained;
}

Node Journey::CardRowOf(const std::string& tabPath, const std::string& cardId) {
    const auto scroll = Find(tabPath + "/scroll").GetComponent<Game::UI::AdaptiveScroll>();
    const int index = Find(tabPath).GetComponent<Game::UI::PlayerManagementTab>()->IndexOf(cardId);
    // What follows relies on Fail not coming back, so a negative index never reaches the scroll.
    if (index < 0)
        Fail("The card is not listed in " + tabPath + ".");
    // The scroll keeps its made rows by index, and the wanted one may not be among them yet; it is
    // scrolled to and given three frames before it is looked up.
    scroll->GoToPosition(index);
    Step(3);
    const auto& created = scroll->GetCreatedItems();
    const auto row = created.find(index);
    if (row == created.end())
        Fail("The card's row was not made.");
    return row->second->GetNode();
}

Ref<Game::ItemExpanded> Journey::HeldItem(std::int64_t code) {
    const auto& items = Stores().GetState<Game::ItemsState>().ExpandedItems.Get();
    // The search compares the ItemCode behind each Ref, and the first match wins.
    const auto item = std::ranges::find(items, code, &Game::ItemExpanded::ItemCode);
    return item == items.end() ? nullptr : *item;
}

std::int64_t Journey::HeldCount(std::int64_t code) {
    const auto item = HeldItem(code);
    // An item that is not held counts as 0, so callers need not tell a missing stack from an empty
    // one.
    return item ? item->Count() : 0;
}

void Journey::SelectItem(std::int64_t code) {
    const auto item = HeldItem(code);
    ASSERT_TRUE(item) << code;
    // Goes straight to the store without touching the grid, so the inventory need not be on
    // screen; the item must be held, though.
    Stores().Dispatch(Game::InventoryItemSelectedAction{item});
}

void Journey::OpenCraftingOf(const std::string& cardId) {
    Tap("reserveTabButton");
    Advance(1_s);
    // The list needs its second to fill before the row can be looked up, and the card must be
    // picked before the craft button is pressed.
    Tap(CardRowOf("reserveTab", cardId));
    Advance(500_ms);
    Tap("reserveTab/craftButton");
    WaitForScreen(Game::ScreenNames::CraftingPreparationScreen);
}

void Journey::AskToOpenTogether(const std::string& filter, std::int64_t code) {
    Tap("inventoryPanel/multiOpenToggleButton");
    Tap("inventoryPanel/filterDropdown/dropdownButton");
    Tap(filter);
    Advance(1_s);
    // Cells are named after the item's code, so code 1200 is tapped at
    // "inventoryPanel/grid/item1200". The pause before lets the grid take up the filter.
    Tap("inventoryPanel/grid/item" + std::to_string(code));
    Tap("inventoryPanel/openButton");
    WaitForScreen("GenericInfoPopup");
}

std::string Journey::HoldingsApartAfter(const std::string& accountId, TimeSpan limit) {
    std::string differences;
    (void)RunUntil(
        [&] {
            // Overwritten on every check, so after a timeout it holds the differences of the last
            // comparison. That is why the result of RunUntil can be dropped.
            differences = Holdings::Differences(Holdings::OnServer(LocalServer, accountId), Holdings::OnClient());
            return differences.empty();
        },
        limit);
    return differences;
}

Node Journey::PanelOf(Node node) {
    // Starts with the node itself, so a panel is its own panel. Running past the root leaves a
    // null node, which is what callers test for.
    while (node && node.Name() != "panel")
        node = node.Parent();
    return node;
}

bool Journey::LiesOnItsPopup(const std::string& path) {
    const Bounds bounds = Find(path).Rect().WorldBounds();
    const Node panel = PanelOf(Find(path));
    if (!panel)
        Fail(path + " is on no popup");
    const Bounds frame = panel.Rect().WorldBounds();
    // Only top and bottom are compared, and touching an edge is allowed. On a panel from 100 to
    // 500, a node from 480 to 500 passes and one from 480 to 510 does not.
    return bounds.Min.Y >= frame.Min.Y && bounds.Max.Y <= frame.Max.Y;
}

int Journey::CheckCardRowsOnPopups() {
    int rows = 0;
    for (const Node& position : Node::Canvas().FindAll("playerPosition")) {
        // Rows outside popups and hidden ones are neither checked nor counted, so a result of 0
        // tells the caller that nothing was tested.
        if (!PanelOf(position) || !position.IsActive())
            continue;
        ++rows;
        // The position's right edge may touch the rating's left edge but not pass it.
        EXPECT_LE(position.Rect().WorldBounds().Max.X, position.Parent().Find("playerOvr").Rect().WorldBounds().Min.X)
            << "a card's rating stands before its position";
    }
    return rows;
}

double Journey::ContrastOnItsFace(const Node& label) {
    // Up from the label: what its parent draws, or a sibling drawn before it, under its middle.
    const Vector2 middle = label.Rect().WorldBounds().Center();
    // A face is an active node with a radius and practically full opacity; a translucent one would
    // let the colour behind it through and make the contrast meaningless.
    const auto isFace = [&](const Node& node) {
        return node.Has("radius") && node.GetColor().A > 0.99F && node.IsActive() &&
               node.Rect().WorldBounds().Contains(middle);
    };
    // Climbs one level at a time and, on each, walks backwards from the node towards the first
    // child. With the children shadow, face, label, it tries the face, then the shadow, then the
    // parent, which lies behind them all. Siblings after the node are drawn over it and so are
    // passed over.
    for (Node above = label; above.Parent(); above = above.Parent()) {
        const Node parent = above.Parent();
        const std::vector<Node> siblings = parent.Children();
        for (auto sibling = std::ranges::find(siblings, above); sibling != siblings.begin();)
            if (isFace(*--sibling))
                return ContrastOn(label, sibling->GetColor());
        if (isFace(parent))
            return ContrastOn(label, parent.GetColor());
    }
    Fail(label.Name() + " is drawn on no face");
}

double Journey::ContrastOn(const Node& label, Color face) {
    // The relative luminance of WCAG, for channels from 0 to 1: the gamma curve is undone first,
    // and then the channels are weighted by how bright they look. Alpha plays no part.
    const auto luminance = [](Color color) {
        const auto channel = [](float value) {
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(color.R) + 0.7152 * channel(color.G) + 0.0722 * channel(color.B);
    };
    const double lighter = std::max(luminance(label.GetColor()), luminance(face));
    const double darker = std::min(luminance(label.GetColor()), luminance(face));
    // White on black gives 1.05 / 0.05 = 21, and equal colours give 1. White on a grey of 0.5,
    // whose luminance is about 0.214, gives about 4.0. Sorting the two first makes the order of
    // the colours irrelevant.
    return (lighter + 0.05) / (darker + 0.05);
}

std::string Journey::PriceDigitsApart(const std::string& path) {
    const Bounds frame = Find(path).Rect().WorldBounds();
    const Node typed = Find(path + "/priceInput");
    const Node fixed = Find(path + "/unitDisplay");
    const Bounds digits = typed.Rect().WorldBounds();
    const Bounds rest = fixed.Rect().WorldBounds();
    const auto inFrame = [&](const Bounds& part) {
        return part.Min.X >= frame.Min.X && part.Max.X <= frame.Max.X && part.Min.Y >= frame.Min.Y &&
               part.Max.Y <= frame.Max.Y;
    };
    // The faults add up, so one call can name several. The last check allows an overlap of 1 and a
    // gap of 8: where the typed digits end at 200, the fixed ones may start from 199 to 208.
    std::string faults;
    if (!inFrame(digits) || !inFrame(rest))
        faults += "the digits spill out of the field's frame; ";
    if (typed.Get("size").ToNumber() != fixed.Get("size").ToNumber())
        faults += "the fixed digits are not the typed digits' size; ";
    // The typed digits' room includes the caret.
    if (rest.Min.X < digits.Max.X - 1 || rest.Min.X - digits.Max.X > 8)
        faults += "the fixed digits do not follow the typed ones; ";
    return faults;
}

float Journey::RoomBelowTheRowsOf(const std::string& path) {
    const Node list = Find(path);
    const auto scroll = list.GetComponent<Game::UI::AdaptiveScroll>();
    if (!scroll)
        Fail(path + " is no list");
    // The extremes start the wrong way round, so that the first row replaces both. With no rows
    // they stay so, the comparison at the end fails, and the whole height of the list counts as
    // room.
    float top = std::numeric_limits<float>::max();
    float bottom = std::numeric_limits<float>::lowest();
    for (const auto& [index, row] : scroll->GetCreatedItems()) {
        const Bounds bounds = row->GetNode().Rect().WorldBounds();
        top = std::min(top, bounds.Min.Y);
        bottom = std::max(bottom, bounds.Max.Y);
    }
    // A list 600 tall whose rows reach from 100 to 580 has 120 left. The result is negative when
    // the made rows take up more than the list's height.
    return list.Rect().Height() - (bottom > top ? bottom - top : 0);
}

std::vector<Handle<Game::UI::ResultScreenCarouselItem>> Journey::CarouselCards() {
    auto cards = Find("carousel").GetComponentsInChildren<Game::UI::ResultScreenCarouselItem>();
    // Cards on their way out are still children of the carousel, so they have to be dropped before
    // the rest are counted or compared.
    std::erase_if(cards, [](const auto& card) { return card->IsMarkedForRemoval || !card->IsActiveSelf(); });
    // Sorted by where they stand, since the order of the children need not be the order on screen.
    std::ranges::sort(cards, {}, [](const auto& card) { return card->Rect().WorldBounds().Center().X; });
    return cards;
}

std::vector<int> Journey::CardsInTheCarousel() {
    // Keeps the order of CarouselCards, so the entries also read from left to right.
    std::vector<int> entries;
    for (const auto& card : CarouselCards())
        entries.push_back(card->Index);
    return entries;
}

} // namespace VEXO::Tests
