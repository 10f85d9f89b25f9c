#include "Core/UI/LoadingOverlayService.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Items/DesignatedPlayerPack/DesignatedPlayerPackActions.h"
#include "Game/Store/Items/DesignatedPlayerPack/DesignatedPlayerPackState.h"
#include "Game/Store/Items/ItemsActions.h"
#include "Game/Store/Items/ItemsPreOpenState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/World/World.h"
#include "tests/Support/Journey.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>

namespace VEXO::Tests {
namespace {

using namespace Game;
using Codes = Sandbox::Items::Codes;

class DraftPackJourney : public Journey {
protected:
    static const DesignatedPlayerPackState& Pack() { return Stores().GetState<DesignatedPlayerPackState>(); }

    /// From the hub to the inventory's player packs, and a tap on one of them.
    void TapPlayerPack(std::int64_t code) {
        Tap("itemTab");
        WaitForScreen(ScreenNames::ItemScreen);
        Tap("inventoryTabButton");
        Tap("inventoryPanel/filterDropdown/dropdownButton");
        Tap("filter2");
        Advance(1_s);
        Tap("inventoryPanel/grid/item" + std::to_string(code));
    }

    /// Sets the server's clock so that the next midnight leaves the week of form as it is, which would refuse an
    /// opening for another reason.
    void ComeToANightInTheWeek() {
        if (NextMidnight().DayOfWeek() == DayOfWeek::Thursday)
            LocalServer.AdvanceClock(NextMidnight() + 1_h - LocalServer.Now());
    }
    DateTime NextMidnight() const { return LocalServer.Now().Date().AddDays(1); }
    void PassMidnight() { LocalServer.AdvanceClock(NextMidnight() + 1_min - LocalServer.Now()); }

    /// On the pack's screen before a midnight that leaves the week of form as it is; the day of the prices then.
    std::string OnThePacksScreenBeforeMidnight() {
        ComeToANightInTheWeek();
        EnterHub();
        TapPlayerPack(Codes::DraftPlayerPack);
        WaitForScreen(ScreenNames::DraftPlayersPackPreOpenScreen);
        EXPECT_TRUE(Prices());
        return Prices() ? Prices()->Curr : std::string();
    }
    /// Confirms the notice that the prices are being updated, and waits for the items screen and the new day's prices.
    /// The user is back where the pack was tapped: on the inventory, with the items lit in the bottom menu.
    void ConfirmThePricesUpdated(const std::string& yesterday) {
        WaitForScreen("GenericInfoPopup");
        EXPECT_TRUE(ShowsText("Player prices are being updated. Please open this pack again in a moment."));
        Advance(500_ms);
        Screenshot("DraftPackPricesUpdatedPopup");
        Tap("confirmButton");
        WaitForScreen(ScreenNames::ItemScreen);
        EXPECT_TRUE(RunUntil([&] { return Prices() && Prices()->Curr != yesterday; }));
        EXPECT_EQ(Stores().GetState<ItemsState>().ItemsScreenTab, ItemsScreenTab::Inventory);
        EXPECT_TRUE(Find("itemTab").Get("selected").ToBool());
        EXPECT_FALSE(Find("mainTab").Get("selected").ToBool());
        Screenshot("DraftPackPricesUpdatedItems");
    }

    /// From the pack's screen to the search tab of its nomination.
    void OpenSearch() {
        Tap("modifySelectedPlayersButton");
        WaitForScreen(ScreenNames::DraftPlayersPackEditScreen);
        Tap("searchTabButton");
    }

    static Ref<Server::DailyBasePriceInfo> Prices() {
        return Stores().GetState<TransferMarketState>().DailyBasePriceInfo;
    }

    /// Each row's value stands clear of the player's line and whole inside the row.
    void ExpectValuesWhole(const std::string& list) {
        for (const Node& row : Find(list).FindAll("playerDataSynchronizer")) {
            const Node line = row.Find("summary"), value = row.Find("value");
            EXPECT_GE(line.Rect().Width() + 1, line.Get("implicitWidth").ToNumber()) << TextOf(row);
            EXPECT_LE(value.Rect().WorldBounds().Max.X, row.Rect().WorldBounds().Max.X + 1) << TextOf(row);
        }
    }
};

TEST_F(DraftPackJourney, TheUserChangesTheNominationBySearchAndTheCardIsOneOfThem) {
    EnterHub();
    TapPlayerPack(Codes::DraftPlayerPack);
    WaitForScreen(ScreenNames::DraftPlayersPackPreOpenScreen);
    const auto proposed = Pack().NominatedPlayers;
    ASSERT_EQ(proposed.size(), 3u);
    EXPECT_EQ(TextOf("selectedPlayersText"), "3 of 3 chosen");
    // The pack asks for a rating, not for a price.
    EXPECT_EQ(TextOf("draftDescription").find("value"), std::string::npos) << TextOf("draftDescription");
    // Each text of the pack's two cards starts and ends on its words, with no empty line above or under them.
    EXPECT_THAT(TextOf("itemDescription"), testing::EndsWith("meet the minimum rating."));
    EXPECT_THAT(TextOf("draftDescription"), testing::StartsWith("3 players can be drawn."));
    EXPECT_TRUE(IsShown("mainButton"));

    Tap("modifySelectedPlayersButton");
    WaitForScreen(ScreenNames::DraftPlayersPackEditScreen);
    Advance(500_ms);
    // The chosen players, one of them dear, have room for every digit of their values.
    ExpectValuesWhole("designatedList");
    Screenshot("DraftPackChosenPlayers");
    Tap("designatedList/dismissButton");
    ASSERT_TRUE(RunUntil([] { return Pack().EditNominatedPlayers.size() == 2; }));
    EXPECT_EQ(Pack().NominatedPlayers, proposed) << "the nomination changes only when the screen is left";

    Tap("searchTabButton");
    // A club is chosen within a league.
    EXPECT_FALSE(Button(Find("teamFilter")).IsInteractable());
    Advance(300_ms);
    Screenshot("DraftPackSearchTabBeforeALeague");
    Tap("leagueFilter");
    ASSERT_TRUE(RunUntil([] { return !Pack().LeagueIds.empty(); }));
    const std::int64_t league = Pack().LeagueIds.front();
    TapText(Core::ServiceLocator::Get<Localization>()
                .GetStringFromTable(LocalizationTables::LeagueNames, std::to_string(league))
                .value());
    ASSERT_TRUE(RunUntil([&] { return Pack().Filters.LeagueId == league; }));
    EXPECT_TRUE(Button(Find("teamFilter")).IsInteractable());
    // In the lists, the chosen league shows its dark emblem and every other choice its light picture.
    for (const auto& [filter, shown] :
         {std::pair{"leagueFilter", "common/league/"}, {"teamFilter", "common/crests/"}}) {
        Tap(filter);
        const auto emblems = [shown] {
            std::vector<std::string> paths;
            for (const Node& emblem : Node::Canvas().FindAll("emblem")) {
                const std::string& path = emblem.GetComponent<UI::CdnImage>()->RelativePath();
                if (emblem.IsActive() && path.starts_with(shown))
                    paths.push_back(path);
            }
            return paths;
        };
        ASSERT_TRUE(RunUntil([&] { return emblems().size() > 1; })) << filter;
        const std::string marked = fmt::format("common/league/dark/hc/d{}.png", league);
        for (const std::string& path : emblems())
            EXPECT_EQ(path.find("/light/") == std::string::npos, path == marked) << path;
        Screenshot(fmt::format("DraftPackSearchList_{}", filter));
        PressBack();
        WaitForScreen(ScreenNames::DraftPlayersPackEditScreen);
    }
    // While the number is asked for, the side shows what is typed, from empty.
    Tap("ovrMin");
    WaitForScreen("SearchIntInputPopup");
    EXPECT_EQ(Find("ovrMin/selectionFrame").Get("opacity").ToNumber(), 1.0) << "the side asked for is marked";
    EXPECT_EQ(TextOf("ovrMin/value"), "");
    Type("inputField", "6");
    EXPECT_EQ(TextOf("ovrMin/value"), "6");
    Screenshot("DraftPackSearchTabTyping");
    Type("inputField", "0");
    EXPECT_EQ(TextOf("ovrMin/value"), "60");
    Tap("confirmButton");
    ASSERT_TRUE(RunUntil([] { return Pack().Filters.Ovr && Pack().Filters.Ovr->Min == 60; }));
    EXPECT_EQ(TextOf("ovrMin/value"), "60");
    Advance(1_s);
    EXPECT_EQ(Find("ovrMin/selectionFrame").Get("opacity").ToNumber(), 0.0);
    Screenshot("DraftPackSearchTab");
    // No answer brings back what the side showed.
    const std::string maxShown = TextOf("ovrMax/value");
    ASSERT_NE(maxShown, "");
    Tap("ovrMax");
    WaitForScreen("SearchIntInputPopup");
    EXPECT_EQ(TextOf("ovrMax/value"), "");
    Tap("closeButton");
    WaitForScreen(ScreenNames::DraftPlayersPackEditScreen);
    Advance(1_s);
    EXPECT_EQ(TextOf("ovrMax/value"), maxShown);

    Tap("confirmationButton");
    ASSERT_TRUE(RunUntil([] { return !Pack().FilteredExpandedPlayers->empty(); }));
    Advance(500_ms);
    ExpectValuesWhole("resultsList");
    Screenshot("DraftPackSearchResults");
    {
        // A row opens out where it stands, as long as it is in view, and a second tap folds it again.
        std::vector<Node> rows;
        for (Node each : Find("resultsList").FindAll("playerDataSynchronizer")) {
            while (each && !each.Name().starts_with("Player: "))
                each = each.Parent();
            if (each && each.IsActive())
                rows.push_back(each);
        }
        ASSERT_GE(rows.size(), 3u);
        const Node row = rows.at(1);
        const float top = row.Rect().WorldBounds().Max.Y;
        const float closedHeight = row.Rect().Height();
        Tap(row);
        Advance(500_ms);
        EXPECT_TRUE(row.Get("selected").ToBool());
        EXPECT_NEAR(row.Rect().WorldBounds().Max.Y, top, 1) << "the list jumped";
        // It makes room for its salary, and its value stays whole.
        EXPECT_GT(row.Rect().Height(), closedHeight);
        ExpectValuesWhole("resultsList");
        Screenshot("DraftPackSearchResultsOpenRow");
        Tap(row);
        Advance(500_ms);
        EXPECT_FALSE(row.Get("selected").ToBool());
        EXPECT_EQ(row.Rect().Height(), closedHeight);
    }
    Tap("resultsList/nominateButton");
    ASSERT_TRUE(RunUntil([] { return Pack().EditNominatedPlayers.size() == 3; }));
    const std::int64_t chosen = Pack().EditNominatedPlayers.back();
    EXPECT_TRUE(Pack().FilteredExpandedPlayers->contains(chosen));
    // The nomination is whole: the others can no longer be nominated, though their buttons stay in place.
    Advance(500_ms);
    for (const Node& nominate : Find("resultsList").FindAll("nominateButton"))
        if (nominate.IsActive())
            EXPECT_FALSE(Button(nominate).IsInteractable());
    Screenshot("DraftPackSearchResultsWhole");

    PressBack();
    WaitForScreen(ScreenNames::DraftPlayersPackPreOpenScreen);
    const auto nominated = Pack().NominatedPlayers;
    ASSERT_EQ(nominated.size(), 3u);
    EXPECT_NE(std::ranges::find(nominated, chosen), nominated.end());

    Tap("mainButton");
    WaitForScreen(ScreenNames::PlayerPackResultScreen);
    Advance(2_s);
    const auto& result = Stores().GetState<ItemsState>().OpenedItemResult.Get();
    ASSERT_TRUE(result && result->OpenedPackPlayers && !result->OpenedPackPlayers->empty());
    const std::int64_t got = result->OpenedPackPlayers->front()->Result->Spid;
    EXPECT_NE(std::ranges::find(nominated, got), nominated.end()) << got << " was not nominated";
}

/// Leaving a nomination that lacks a player asks first: staying keeps the edits, leaving keeps the shorter list, and
/// the pack then shows what it lacks in place of its open buttons.
TEST_F(DraftPackJourney, LeavingANominationShortAsksAndThePackWaitsForTheMissingPlayer) {
    EnterHub();
    SelectItem(Codes::DraftPlayerPack);
    WaitForScreen(ScreenNames::DraftPlayersPackPreOpenScreen);
    ASSERT_EQ(Pack().NominatedPlayers.size(), 3u);
    Tap("modifySelectedPlayersButton");
    WaitForScreen(ScreenNames::DraftPlayersPackEditScreen);
    Tap("designatedList/dismissButton");
    ASSERT_TRUE(RunUntil([] { return Pack().EditNominatedPlayers.size() == 2; }));

    PressBack();
    WaitForScreen("GenericInfoPopup");
    EXPECT_TRUE(ShowsText("This pack needs 3 players. Leave with the players chosen so far?"));
    Advance(500_ms);
    Screenshot("DraftPlayersPackEditLeavePopup");
    Tap("cancelButton");
    WaitForScreen(ScreenNames::DraftPlayersPackEditScreen);
    EXPECT_EQ(Pack().EditNominatedPlayers.size(), 2u);
    EXPECT_EQ(Pack().NominatedPlayers.size(), 3u);

    // The header's arrow asks the same.
    Tap("backButton");
    WaitForScreen("GenericInfoPopup");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::DraftPlayersPackPreOpenScreen);
    EXPECT_EQ(Pack().NominatedPlayers.size(), 2u);
    EXPECT_EQ(TextOf("selectedPlayersText"), "2 of 3 chosen");
    EXPECT_TRUE(IsShown("unusableBar"));
    EXPECT_TRUE(ShowsText("Choose 3 players before opening this pack."));
    EXPECT_FALSE(IsShown("mainButton"));
    Advance(1_s);
    Screenshot("DraftPlayersPackPreOpenScreen-short");
}

/// The pack's screen opens once the server has named its players. An answer that comes once the user has left the items
/// screen (another request's failure having taken the loading overlay down) opens nothing over where he went.
TEST_F(DraftPackJourney, PlayersNamedOnceTheUserHasLeftOpenNoScreen) {
    constexpr auto Route = "GET /item/{id}/packplayers";
    EnterItems();
    const std::string home = ScreenNames::FantasyTeamMainScreen;
    LocalServer.Stall(Route);
    SelectItem(Codes::DraftPlayerPack);
    ASSERT_TRUE(WaitFor([this] { return !LocalServer.Requests(Route).empty(); }));
    Core::ServiceLocator::Get<Core::UI::LoadingOverlayService>().ForceRemoveAllOverlays();
    Window.PressKey(Stage::Key::Back);
    ASSERT_TRUE(
        RunWhileStalled(1, 5_s, [&] { return Screens().GetTopScreenName() == home && !Screens().IsNavigating(); }));
    LocalServer.Heal();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Stores().GetState<ItemsPreOpenState>().PackPlayers); }));
    Step(30);
    EXPECT_EQ(Screens().GetTopScreenName(), home);

    Tap("itemTab");
    WaitForScreen(ScreenNames::ItemScreen);
    SelectItem(Codes::DraftPlayerPack);
    WaitForScreen(ScreenNames::DraftPlayersPackPreOpenScreen);
}

/// The opening's call leaves the pack's screen live. Closed before the answer, the spent pack still says what it gave.
TEST_F(DraftPackJourney, APackClosedBeforeItsAnswerSaysWhatItGave) {
    constexpr auto Route = "POST /item/{id}/use/{count}/lp/{version}";
    EnterItems();
    SelectItem(Codes::DraftPlayerPack);
    WaitForScreen(ScreenNames::DraftPlayersPackPreOpenScreen);
    const auto packs = HeldCount(Codes::DraftPlayerPack);
    // The call is held, so the taps cannot wait for the game to be idle.
    const auto tapWhileHeld = [&](const std::string& path) {
        const Vector2 at = Find(path).Rect().WorldBounds().Center();
        Window.PressPointer(at);
        EXPECT_FALSE(RunWhileStalled(1, 100_ms));
        Window.ReleasePointer(at);
    };
    LocalServer.Stall(Route);
    tapWhileHeld("mainButton");
    // On a busy machine the request may take a while of real time to reach the server, which the game's clock must
    // not outrun.
    ASSERT_TRUE(WaitFor([this] { return !LocalServer.Requests(Route).empty(); }));
    tapWhileHeld("backButton");
    ASSERT_TRUE(RunWhileStalled(
        1, 5_s, [&] { return Screens().GetTopScreenName() == ScreenNames::ItemScreen && !Screens().IsNavigating(); }));
    LocalServer.Heal();
    ASSERT_TRUE(WaitFor([&] { return IsShown("message"); })) << "the spent pack told nothing";
    EXPECT_TRUE(TextOf("message").ends_with("joined your reserve.") ||
                TextOf("message") == "Cards received: 1. They are in your reserve.")
        << TextOf("message");
    EXPECT_EQ(HeldCount(Codes::DraftPlayerPack), packs - 1);
    // No result screen comes over the items, nor an opening over the pack's screen the next time.
    Step(30);
    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::ItemScreen);
    Screenshot("ItemScreen-draft-closed-before-answer");
}

/// The pack's screen held open over midnight names the prices of a day gone: the opening is refused with a word on why,
/// the new day's prices are fetched, and the pack, still held, opens for its nomination the next time.
TEST_F(DraftPackJourney, AScreenHeldOverMidnightFetchesTheNewDaysPricesAndOpensTheNextTime) {
    const std::string yesterday = OnThePacksScreenBeforeMidnight();
    const auto packs = HeldCount(Codes::DraftPlayerPack);
    ASSERT_GT(packs, 0);

    PassMidnight();
    Tap("mainButton");
    ConfirmThePricesUpdated(yesterday);
    EXPECT_EQ(LocalServer.Requests("GET /trade/daily/baseprice/info").size(), 1u);
    EXPECT_EQ(HeldCount(Codes::DraftPlayerPack), packs);

    SelectItem(Codes::DraftPlayerPack);
    WaitForScreen(ScreenNames::DraftPlayersPackPreOpenScreen);
    Tap("mainButton");
    WaitForScreen(ScreenNames::PlayerPackResultScreen);
}

/// A search made on the pack's screens held over midnight finds no prices of the day gone: the user is told that the
/// prices are being updated and sent back to the items, and the same search, made again, lists its players.
TEST_F(DraftPackJourney, ASearchOverMidnightIsSentBackForTheNewDaysPrices) {
    const std::string yesterday = OnThePacksScreenBeforeMidnight();
    const auto search = [this] {
        OpenSearch();
        Tap("confirmationButton");
    };
    PassMidnight();
    search();
    ConfirmThePricesUpdated(yesterday);

    SelectItem(Codes::DraftPlayerPack);
    WaitForScreen(ScreenNames::DraftPlayersPackPreOpenScreen);
    search();
    EXPECT_TRUE(RunUntil([] { return Pack().FilteredExpandedPlayers && !Pack().FilteredExpandedPlayers->empty(); }));
}

/// The pack judges its players by yesterday's prices: those learnt once answer a search again, which asks the server
/// only for players that it has not priced yet.
TEST_F(DraftPackJourney, ASearchRepeatedAsksNoPricesLearntAlready) {
    constexpr auto Route = "POST /trade/daily/baseprice";
    EnterHub();
    SelectItem(Codes::DraftPlayerPack);
    WaitForScreen(ScreenNames::DraftPlayersPackPreOpenScreen);
    OpenSearch();
    const auto search = [this] {
        const auto before = Pack().FilteredExpandedPlayers;
        Tap("confirmationButton");
        EXPECT_TRUE(RunUntil([&] { return Pack().FilteredExpandedPlayers != before; }));
        Advance(500_ms);
        if (IsShown("backToFiltersButton"))
            Tap("backToFiltersButton");
        return Pack().FilteredExpandedPlayers ? Pack().FilteredExpandedPlayers->size() : 0;
    };
    const auto found = search();
    ASSERT_GT(found, 0u);
    const auto asked = LocalServer.Requests(Route).size();
    ASSERT_GT(asked, 0u);
    EXPECT_EQ(search(), found);
    EXPECT_EQ(LocalServer.Requests(Route).size(), asked);
}

TEST_F(DraftPackJourney, APositionTapDrawsWhatConfirmingKeepsAndAnEmptySearchStaysOnTheSearch) {
    EnterHub();
    SelectItem(Codes::DraftPlayerPack);
    WaitForScreen(ScreenNames::DraftPlayersPackPreOpenScreen);
    OpenSearch();
    Stores().Dispatch(PositionFilterChangedAction{{PlayerPosition::CB}});

    Tap("positionFilter");
    WaitForScreen("DesignatedPlayerSearchPositionFilterPopup");
    EXPECT_TRUE(Find("cb").Get("isOn").ToBool());
    Tap("cb");
    EXPECT_FALSE(Find("cb").Get("isOn").ToBool()) << "drawn as confirming will leave it";
    Tap("fwToggle");
    EXPECT_TRUE(Find("st").Get("isOn").ToBool());
    // Once the tick is drawn.
    Advance(500_ms);
    Screenshot("DesignatedPlayerSearchPositionFilterPopup");
    Tap("confirmButton");
    ASSERT_TRUE(RunUntil([] { return !Pack().Filters.Positions.contains(PlayerPosition::CB); }));
    EXPECT_EQ(Pack().Filters.Positions,
              (std::set{PlayerPosition::CF, PlayerPosition::RW, PlayerPosition::ST, PlayerPosition::LW}));

    // Part of a name suggests whole ones; a suggestion taken becomes the name searched for.
    const auto* person = Sandbox::World::FindPerson(Sandbox::World::Cards().front().PersonId());
    ASSERT_TRUE(person);
    Type("searchInput", person->FamilyName.substr(0, 4));
    ASSERT_TRUE(RunUntil([&] { return IsShown("suggestion0"); }));
    Screenshot("DraftPackSearchSuggestions");
    Tap("suggestion0");
    ASSERT_TRUE(RunUntil([] { return Pack().Filters.Name && Pack().Filters.Name->size() > 4; }));
    EXPECT_FALSE(IsShown("suggestion0"));
    // Typed again from an empty field, the name just taken suggests nothing more, though its first letters did.
    const std::string taken = *Pack().Filters.Name;
    InputField(Find("searchInput")).SetText("");
    Type("searchInput", taken.substr(0, 4));
    ASSERT_TRUE(RunUntil([&] { return IsShown("suggestion0"); }));
    Window.TypeText(taken.substr(4));
    Advance(1_s);
    EXPECT_EQ(InputField(Find("searchInput")).GetText(), taken);
    EXPECT_FALSE(IsShown("suggestion0")) << "the name just taken suggests nothing more";

    // A press beside the field, on the tab shown, puts the suggestions away; so does starting the search.
    for (const char* press : {"searchTabButton", "confirmationButton"}) {
        InputField(Find("searchInput")).SetText(person->FamilyName.substr(0, 4));
        ASSERT_TRUE(RunUntil([&] { return IsShown("suggestion0"); })) << press;
        TapAt(Find(press).Rect().WorldBounds().Center());
        Step(2);
        EXPECT_FALSE(IsShown("suggestion0")) << press;
        Advance(1_s);
        if (Screens().IsAnyPopupOpened()) {
            Tap("confirmButton");
            WaitForScreen(ScreenNames::DraftPlayersPackEditScreen);
        }
        if (IsShown("backToFiltersButton"))
            Tap("backToFiltersButton");
    }

    // Nobody is called so: the pack's price floor has nobody to judge, which is no reason to leave.
    Type("searchInput", "qqqzzzxxx");
    Tap("confirmationButton");
    WaitForScreen("GenericInfoPopup");
    EXPECT_TRUE(ShowsText("No player matches these filters."));
    EXPECT_TRUE(Pack().FilteredExpandedPlayers->empty());
    Tap("confirmButton");
    WaitForScreen(ScreenNames::DraftPlayersPackEditScreen);
    EXPECT_TRUE(IsShown("confirmationButton"));

    // Found players shown, then a search that finds nobody leaves the list empty: a tap on the field takes the tab back
    // to its filters.
    InputField(Find("searchInput")).SetText("");
    Stores().Dispatch(NameFilterChangeRequestedAction{""});
    Tap("confirmationButton");
    ASSERT_TRUE(RunUntil([] { return !Pack().FilteredExpandedPlayers->empty(); }));
    Advance(500_ms);
    ASSERT_FALSE(IsShown("confirmationButton"));
    Stores().Dispatch(NameFilterChangeRequestedAction{"qqqzzzxxx"});
    Stores().Dispatch(DraftPackMainSearchButtonClickedAction{});
    WaitForScreen("GenericInfoPopup");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::DraftPlayersPackEditScreen);
    ASSERT_TRUE(Pack().FilteredExpandedPlayers->empty());
    EXPECT_FALSE(IsShown("confirmationButton")) << "an empty result leaves the tab where it was";
    Tap("searchInput");
    Advance(300_ms);
    EXPECT_TRUE(IsShown("confirmationButton"));
    // The field keeps the focus as the screen is taken down, which ends its editing after it has gone.
}

} // namespace
} // namespace VEXO::Tests
