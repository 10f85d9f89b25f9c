#include "Core/UI/Popup.h"
#include "Game/AgentSystem/AgentSystemModels.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Navigation/AgentPlayerSelectPopups.h"
#include "Game/Store/AgentSystem/AgentPlayerSelectPopupState.h"
#include "Game/Store/AgentSystem/AgentSystemActions.h"
#include "Game/Store/AgentSystem/AgentSystemState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/AgentSystem/PlayerSelect/AgentPlayerSelectTabBase.h"
#include "Game/UI/CommonComponents/TextInputs.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "sandbox/Endpoints/Agents.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Market.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"
#include "tests/Support/Journey.h"
#include "tests/Support/SeedClub.h"

#include <algorithm>

namespace VEXO::Tests {
namespace {

using namespace Game;
using namespace Game::UI;

class AgentPlayerSelectJourney : public Journey {
protected:
    ~AgentPlayerSelectJourney() override { FilterDataMapper::Reset(); }

    static const AgentSystemState& Agents() { return Stores().GetState<AgentSystemState>(); }

    /// Lists the requests, and takes up the one given as the condition screen would.
    Ref<Server::AgentSummary> OpenRequest(const std::string& requestId) {
        Tap("managementTab");
        Tap("agentButton");
        WaitForScreen("AgentSystemQuestListScreen");
        const auto listed = [&] {
            return std::ranges::find(Agents().Summaries, requestId, &Server::AgentSummary::Id) !=
                   Agents().Summaries.end();
        };
        if (!RunUntil(listed))
            Fail("The request is not listed.");
        Stores().Dispatch(AgentSummarySelectedAction{requestId});
        Advance(500_ms);
        return *std::ranges::find(Agents().Summaries, requestId, &Server::AgentSummary::Id);
    }

    /// What a tap on the step's first player slot asks for.
    static QuestConditionProgressionScreenPlayerMaterialCardClickedAction
    FirstSlotOf(const Server::AgentSummary& request, AgentCategoryType category) {
        return {.AgentSummaryId = request.Id,
                .CurrentMaterialPlayers = PlayerList{},
                .SelectedExpandedPlayers = OrderedMap<int, Ref<PlayerExpanded>>{},
                .PlayerCondition = request.Subrequests.at(0)->PlayerCondition->at(0),
                .ConditionIndex = 0,
                .SelectedPlayerSlotIndex = -1,
                .AgentCategoryType = category};
    }

    /// Each search of the market reads its pages from the first on, as many as it needs.
    std::size_t MarketSearches() const {
        const auto pages = LocalServer.Requests("GET /trade/orders");
        return std::ranges::count_if(
            pages, [](const auto& page) { return page.Target.find("&offset=0&") != std::string::npos; });
    }

    /// The bulk purchase tab for the defenders' request: the market's weakest offers over its rating hold defenders
    /// within the pages the search reads.
    void OpenTheDefendersBulkTab() {
        const auto request = OpenRequest(Sandbox::Agents::DefendersRequest);
        Stores().Dispatch(FirstSlotOf(*request, AgentCategoryType::Normal));
        WaitForScreen("AgentPlayerSelectHalfPopup");
        Tap("bulkPurchaseButton");
    }

    /// The buy tab for the striker's request.
    void OpenTheStrikersBuyTab() {
        const auto request = OpenRequest(Sandbox::Agents::StrikerRequest);
        Stores().Dispatch(FirstSlotOf(*request, AgentCategoryType::Normal));
        WaitForScreen("AgentPlayerSelectHalfPopup");
        Tap("buyPlayersTabButton");
    }

    /// A new club whose reserve leaves `free` places, on the hub.
    Sandbox::TestUser EnterHubWithAReserveThatLeaves(int free) {
        const auto user = SeedClub(LocalServer);
        LocalServer.Run([&](Sandbox::Backend& host) {
            Sandbox::Account& account = host.Accounts().At(user.Id);
            const auto room = Sandbox::Tables::Rows().Staticteammanagement.at("group_res_max_players")->Value;
            const auto spid = Sandbox::World::Cards().at(11).Spid;
            while (std::ranges::count(Sandbox::Cards::All(account), std::string(Sandbox::Cards::Reserve),
                                      [](const auto& card) { return card->State; }) < room - free)
                Sandbox::Cards::Grant(host, account, {.Spid = spid, .Grade = 1, .State = Sandbox::Cards::Reserve});
        });
        EnterHub();
        return user;
    }

    /// Buys copies of the buy tab's first row at the price of a seller of the order book, which buys them at once,
    /// and confirms the purchase's popup.
    void BuyTheFirstRowAtOnce(const std::string& seller, int copies) {
        Tap(FirstRowOf("buyPlayersTab"));
        WaitForScreen("TransferMarketPopUpBuy");
        Advance(1_s);
        Tap("ordersList/" + seller);
        for (int more = 1; more < copies; ++more)
            Tap("amountSlider/increaseButton");
        Advance(300_ms);
        Tap("buyButton");
        WaitForScreen("TransferMarketBuyCompletePopup");
        Tap("confirmButton");
    }

    Node FirstRowOf(const std::string& tab) {
        const auto scroll = Find(tab + "/scroll").GetComponent<AdaptiveScroll>();
        if (!RunUntil([&] { return scroll->GetCreatedItems().contains(0); }))
            Fail("No row was made in " + tab + ".");
        return scroll->GetCreatedItems().at(0)->GetNode();
    }
};

TEST_F(AgentPlayerSelectJourney, ABoughtCardFillsTheSlotOfASpecialRequest) {
    EnterHub();
    // By taps: the special tab, the request, its conditions, and the player slot beside the item's.
    Tap("managementTab");
    Tap("agentButton");
    WaitForScreen("AgentSystemQuestListScreen");
    WaitForText("Special agents");
    TapText("Special agents");
    Tap("AgentQuest: A gamble on a keeper");
    WaitForScreen("AgentSystemTmAcqInfoScreen");
    Tap("proceedButton");
    WaitForScreen("AgentSystemQuestConditionProgressionScreen");
    Tap("materialCardsListView/card1");
    WaitForScreen("AgentPlayerSelectHalfPopup");
    // The special request wants a bound card, which a new club does not own.
    ASSERT_TRUE(RunUntil([&] { return IsShown("ownedPlayersTab/noFittingItemsMessage"); }));
    Screenshot("AgentPlayerSelectHalfPopup-owned");

    Tap("buyPlayersTabButton");
    FirstRowOf("buyPlayersTab");
    const auto& offered = Stores().GetState<AgentPlayerSelectPopupState>().Players;
    ASSERT_FALSE(offered.empty());
    // The condition's OVR bound is the filter's lower end; nothing cheaper than it is offered.
    EXPECT_EQ(TextOf("ovrFilter/text").substr(0, 5), "80 ~ ");
    EXPECT_EQ(MarketSearches(), 1u);
    Screenshot("AgentPlayerSelectHalfPopup-buy");

    // A grade range picked in the grid narrows the filter and searches again: one tap picks a grade, a second widens
    // it to a range.
    Tap("craftLevelFilter/button");
    Advance(300_ms);
    const auto cells = Find("craftLevelParent").Children();
    ASSERT_GE(cells.size(), 4u);
    Tap(cells.at(1));
    Tap(cells.at(3));
    Screenshot("AgentCraftLevelGrid");
    Tap("applyButton");
    const auto& popup = Stores().GetState<AgentPlayerSelectPopupState>();
    EXPECT_EQ(popup.MinGrade, 2);
    EXPECT_EQ(popup.MaxGrade, 4);
    ASSERT_TRUE(RunUntil([&] { return MarketSearches() == 2u && popup.RefreshedPlayers; }));
    for (const auto& card : popup.Players)
        EXPECT_TRUE(card->Grade() >= 2 && card->Grade() <= 4) << card->Grade();

    // The OVR popup keeps a typed bound within the limits.
    Tap("ovrFilter/button");
    WaitForScreen("AgentOvrMinMaxIntInputPopup");
    Advance(500_ms);
    InputField(Find("inputFieldMax")).SetText("250");
    Screenshot("AgentOvrMinMaxIntInputPopup");
    // While a field is typed in, a tap on the dimmed area beside the keyboard closes nothing; from two frames after
    // the field lets go, the same tap closes the popup with what the fields hold.
    const InputField lower(Find("inputFieldMin"));
    ASSERT_TRUE(lower.IsFocused());
    const Button background(lower.GetComponentInParent<Core::UI::Popup>()->GetNode().Find("closeArea"));
    background.Clicked().Invoke();
    Advance(500_ms);
    EXPECT_EQ(Screens().GetTopScreenName(), "AgentOvrMinMaxIntInputPopup");
    lower.Unfocus();
    Step(3);
    background.Clicked().Invoke();
    WaitForScreen("AgentPlayerSelectHalfPopup");
    EXPECT_EQ(popup.MinOvr, 80);
    EXPECT_EQ(popup.MaxOvr, popup.MaxOvrLimit);
    ASSERT_TRUE(RunUntil([&] { return MarketSearches() == 3u && popup.RefreshedPlayers; }));

    const Node row = FirstRowOf("buyPlayersTab");
    const std::size_t ownedBefore = Stores().GetState<PlayersState>().Cards().size();
    Tap(row);
    WaitForScreen("TransferMarketPopUpBuy");
    Advance(1_s);
    Screenshot("TransferMarketPopUpBuy-agent");
    // At the best seller's price, which buys at once; the price offered first waits a step below it.
    Tap("ordersList/sell0");
    Tap("buyButton");
    WaitForScreen("TransferMarketBuyCompletePopup");
    Screenshot("AgentPlayerSelect-bought");
    Tap("confirmButton");

    // The card received is placed in the slot, and the popup is gone.
    const auto placed = [&] {
        const auto slots = Agents().MaterialPlayers.ValueOr(Sandbox::Agents::KeeperRequest);
        return slots && slots->ValueOr(0).size() > 0;
    };
    ASSERT_TRUE(RunUntil(placed));
    const auto& cards = Stores().GetState<PlayersState>().Cards();
    EXPECT_EQ(cards.size(), ownedBefore + 1);
    const auto slotCard =
        FindPlayer(cards, Agents().MaterialPlayers.ValueOr(Sandbox::Agents::KeeperRequest)->ValueOr(0));
    ASSERT_TRUE(slotCard);
    EXPECT_TRUE(slotCard->IsReserve());
    EXPECT_FALSE(IsShown("ownedPlayersTab"));

    // Opened again, the slot's card is the one row, whose release button leaves no value showing beneath it; taken
    // out of the slot, it leaves none to sort.
    Tap("materialCardsListView/card1");
    WaitForScreen("AgentPlayerSelectHalfPopup");
    const Node own = FirstRowOf("ownedPlayersTab");
    const Node release = own.Find("unregisteredButton");
    ASSERT_TRUE(release.IsActive());
    for (const Text& label : Stage::LabelsIn(own)) {
        if (!Node(label).IsInside(release))
            EXPECT_FALSE(Node(label).Rect().WorldBounds().Overlaps(release.Rect().WorldBounds())) << label.GetText();
    }
    Screenshot("AgentPlayerSelectHalfPopup-slotCard");
    Tap(release);
    ASSERT_TRUE(RunUntil([&] { return IsShown("ownedPlayersTab/noFittingItemsMessage"); }));
    Tap("ownedPlayersTab/craftSorter");
    Advance(500_ms);
    EXPECT_EQ(Screens().GetTopScreenName(), "AgentPlayerSelectHalfPopup");
}

// The market is asked for the rating and the grades alone, and the search reads a few pages of it: a line's players
// are found there, though players of the other lines are many more, and cheaper at the same rating.
TEST_F(AgentPlayerSelectJourney, TheBuyTabOffersPlayersOfTheLineThatTheConditionNames) {
    EnterHub();
    OpenTheStrikersBuyTab();
    FirstRowOf("buyPlayersTab");
    Advance(1_s);
    Screenshot("AgentPlayerSelectHalfPopup-buyForwards");
    const auto& offered = Stores().GetState<AgentPlayerSelectPopupState>().Players;
    ASSERT_GE(offered.size(), 10u);
    for (const auto& card : offered) {
        // As the server judges a submitted card: at his first preferred position, lifted by the grade.
        const auto* world = Sandbox::World::FindCard(card->SpId());
        ASSERT_TRUE(world);
        EXPECT_TRUE(Sandbox::Agents::Plays(world->Position, Sandbox::Agents::Forwards)) << card->Name;
        const auto reward = Sandbox::Tables::Rows().Staticplayercraftreward.ValueOr(std::to_string(card->Grade()));
        EXPECT_GE(world->Overall + (reward ? reward->Ovr : 0), 85) << card->Name;
    }
}

/// The grade grid closes by a tap around it and changes nothing then; a range of one grade still shows both its ends.
TEST_F(AgentPlayerSelectJourney, TheGradeGridClosesByATapAroundItAndOneGradeShowsAtBothEnds) {
    EnterHub();
    OpenTheStrikersBuyTab();
    FirstRowOf("buyPlayersTab");
    const auto& popup = Stores().GetState<AgentPlayerSelectPopupState>();
    const auto before = std::pair(popup.MinGrade, popup.MaxGrade);
    Tap("craftLevelFilter/button");
    Advance(300_ms);
    ASSERT_TRUE(IsShown("craftLevelGrid"));
    // A tap on the grid itself, beside its cells, keeps it open.
    const Bounds grid = Find("craftLevelGrid").Rect().WorldBounds();
    TapAt({grid.Max.X - 12, grid.Max.Y - 12});
    Advance(300_ms);
    EXPECT_TRUE(IsShown("craftLevelGrid"));
    const auto cells = Find("craftLevelParent").Children();
    ASSERT_GE(cells.size(), 4u);
    Tap(cells.at(3));
    Screenshot("AgentCraftLevelGrid-open");
    TapAt({(grid.Min.X + grid.Max.X) / 2, grid.Min.Y - 60});
    Advance(300_ms);
    EXPECT_FALSE(IsShown("craftLevelGrid"));
    EXPECT_EQ(std::pair(popup.MinGrade, popup.MaxGrade), before) << "closed, the grid changes nothing";

    Tap("craftLevelFilter/button");
    Advance(300_ms);
    Tap(Find("craftLevelParent").Children().at(2));
    Tap("applyButton");
    ASSERT_TRUE(RunUntil([&] { return popup.MinGrade == 3 && popup.MaxGrade == 3; }));
    Advance(300_ms);
    EXPECT_TRUE(IsShown("craftLevelFilter/minGrade"));
    EXPECT_TRUE(IsShown("craftLevelFilter/maxGrade"));
    Screenshot("AgentPlayerSelectHalfPopup-oneGrade");
}

/// Each new list of players for sale is read from its first row, wherever the last one was left.
TEST_F(AgentPlayerSelectJourney, EachNewListOfTheBuyTabStartsAtItsFirstRow) {
    EnterHub();
    OpenTheStrikersBuyTab();
    FirstRowOf("buyPlayersTab");
    const auto scroll = Find("buyPlayersTab/scroll").GetComponent<AdaptiveScroll>();
    ASSERT_GT(scroll->GetContentViewMaxSize(), scroll->GetScrollViewMaxSize()) << "more players than fit in sight";
    scroll->SetPosition(scroll->GetContentViewMaxSize() - scroll->GetScrollViewMaxSize());
    Advance(300_ms);
    ASSERT_GT(scroll->GetPosition(), 0);
    Stores().Dispatch(PlayerSelectPopupBuyDataReadyAction{Stores().GetState<AgentPlayerSelectPopupState>().Players});
    Advance(300_ms);
    EXPECT_EQ(scroll->GetPosition(), 0);
    Screenshot("AgentPlayerSelectHalfPopup-newList");
}

/// A card bought for a request into a reserve without a free place waits on the market: the purchase is told, then that
/// the bought player is to be collected from the orders once there is room, and no slot is filled.
TEST_F(AgentPlayerSelectJourney, ACardBoughtIntoAFullReserveWaitsOnTheMarket) {
    EnterHubWithAReserveThatLeaves(0);
    ASSERT_TRUE(RunUntil([] {
        return std::ssize(
                   PlayersHandler::GetReservePlayers(*Stores().GetState<PlayersState>().ExpandedPlayers.Get())) >=
               Stores().GetStore<StaticDataState::Store>().GetGroupReserveMaxPlayers();
    }));
    OpenTheStrikersBuyTab();
    BuyTheFirstRowAtOnce("sell0", 1);
    ASSERT_TRUE(RunUntil([this] {
        return ShowsText("Your reserve has no room for the players you bought. Make room, then collect them on the "
                         "market's orders tab.");
    }));
    EXPECT_TRUE(ShowsText("Reserve full"));
    WaitForScreen("GenericInfoPopup");
    Advance(500_ms);
    Screenshot("AgentPlayerSelectBoughtIntoAFullReserve");
    Tap("confirmButton");
    Advance(1_s);
    EXPECT_TRUE(LocalServer.Requests("PUT /trade/bought").empty()) << "nothing was collected";
    const auto slots = Agents().MaterialPlayers.ValueOr(Sandbox::Agents::StrikerRequest);
    EXPECT_TRUE(!slots || slots->ValueOr(0).empty());
}

/// Three copies bought at once for a request into a reserve with room for two: the two that fit are collected, a notice
/// says that the third waits on the market, and a card collected fills the slot.
TEST_F(AgentPlayerSelectJourney, CopiesBoughtBeyondTheReservesRoomAreCollectedAsFarAsTheyFit) {
    const auto user = EnterHubWithAReserveThatLeaves(2);
    OpenTheStrikersBuyTab();
    // Three at a price that the best sellers meet at once.
    BuyTheFirstRowAtOnce("sell2", 3);
    ASSERT_TRUE(RunUntil([this] { return ShowsText("Reserve nearly full"); }));
    EXPECT_TRUE(ShowsText("Only the players that fit in your reserve were collected. Collect the others on the "
                          "market's orders tab once there is room."));
    WaitForScreen("GenericInfoPopup");
    Advance(500_ms);
    Screenshot("AgentPlayerSelectReserveNearlyFull");
    EXPECT_EQ(LocalServer.Requests("PUT /trade/bought").size(), 1U);
    Tap("confirmButton");
    const auto placed = [&] {
        const auto slots = Agents().MaterialPlayers.ValueOr(Sandbox::Agents::StrikerRequest);
        return slots && !slots->ValueOr(0).empty();
    };
    EXPECT_TRUE(RunUntil(placed));
    LocalServer.Run([&](Sandbox::Backend& host) {
        const auto& book = Sandbox::Market::BuyOrders(host.Accounts().At(user.Id));
        EXPECT_EQ(book.size(), 1U) << "the third waits to be collected";
    });
}

TEST_F(AgentPlayerSelectJourney, APullPastTheLoaderSearchesOnceAndTheListComesBackToItsTopWithTheNewCards) {
    EnterHub();
    OpenTheStrikersBuyTab();
    Advance(1_s);
    const std::size_t searches = MarketSearches();
    // Down the screen, past the loader above the list's top.
    Drag("buyPlayersTab/scroll", {0, -300});
    if (!RunUntil([&] { return MarketSearches() == searches + 1; }))
        Fail("A pull past the loader did not search the market again.");
    const auto& view = Find("buyPlayersTab/scroll").GetComponent<AdaptiveScroll>()->Viewport();
    const Node loader = Find("buyPlayersTab/scrollLimiter/loaderRect");
    if (!RunUntil([&] { return !loader.IsActiveSelf() && view.Offset() >= 0; }))
        Fail("The list stayed held above its top after the new cards came.");
    Advance(1_s);
    Screenshot("AgentPlayerSelectHalfPopup-pulled");
    EXPECT_EQ(MarketSearches(), searches + 1);
    EXPECT_FLOAT_EQ(view.Offset(), 0);
}

TEST_F(AgentPlayerSelectJourney, ABulkPurchaseBringsItsPlayersToTheOwnedTab) {
    EnterHub();
    OpenTheDefendersBulkTab();
    const auto& state = Stores().GetState<AgentPlayerSelectPopupState>();
    ASSERT_TRUE(RunUntil([&] { return state.RefreshedPlayers && !state.Players.empty(); }));
    Advance(500_ms);
    EXPECT_EQ(TextOf("countDisplay"), "1");
    EXPECT_FALSE(TextOf("totalEstimatedCostDisplay").empty());
    EXPECT_EQ(TextOf("maxPricePerPlayerDisplay"), TextOf("totalEstimatedCostDisplay"));
    EXPECT_FALSE(IsShown("warningMessageContainer"));
    // The class filter is named above its button, which shows the choice.
    EXPECT_EQ(TextOf("classFilter/filterTitleText"), "Class");
    EXPECT_EQ(TextOf("classFilter/buttonText"), "Any class");
    Screenshot("AgentBulkPurchasePlayersTab");

    // A price typed below the market's floor is raised to it.
    Tap("priceInputButton");
    WaitForScreen("AgentPriceInputPopup");
    const InputField price(Find("priceInput"));
    EXPECT_EQ(price.GetText(), "1");
    EXPECT_EQ(PriceDigitsApart("priceInputDisplay"), "");
    Screenshot("AgentPriceInputPopup");
    // The field is grouped as the whole price is; the caret stays beside the digit typed, past a separator that
    // the grouping put in front of it, and never just behind one.
    struct Keystroke {
        int Caret;
        std::string Typed; // empty for a backspace
        std::string Shown;
        int CaretAfter;
    };
    price.Focus();
    for (const auto& [caret, typed, shown, caretAfter] :
         {Keystroke{1, "5", "1,5", 3}, Keystroke{1, "2", "12,5", 2}, Keystroke{4, "0", "125,0", 5},
          Keystroke{1, "9", "1,925,0", 3}, Keystroke{2, "3", "13,925,0", 2}, Keystroke{3, "", "13,925,0", 2}}) {
        SetCaret(price, caret);
        if (typed.empty())
            Window.PressKey(Stage::Key::Backspace);
        else
            Window.TypeText(typed);
        Step();
        EXPECT_EQ(price.GetText(), shown) << caret << " " << typed;
        EXPECT_EQ(CaretOf(price), caretAfter) << caret << " " << typed;
    }
    InputField(Find("priceInput")).SetText("");
    Tap("confirmButton");
    WaitForScreen("AgentPlayerSelectHalfPopup");
    Tap("countIncreaseButton");
    EXPECT_EQ(TextOf("countDisplay"), "2");
    const std::string total = TextOf("totalEstimatedCostDisplay");

    Tap("bulkPurchasePlayersTab/bulkPurchaseButton");
    WaitForScreen("AgentBulkPurchaseConfirmPopup");
    EXPECT_EQ(TextOf("count"), "2");
    EXPECT_EQ(TextOf("totalPrice"), total);
    EXPECT_EQ(TextOf("ovrMin"), "70");
    Screenshot("AgentBulkPurchaseConfirmPopup");
    const std::size_t ownedBefore = Stores().GetState<PlayersState>().Cards().size();
    Tap("confirmButton");

    // Both bought cards are received, listed on the owned tab, and one of them fills the slot.
    ASSERT_TRUE(RunUntil([&] { return Stores().GetState<PlayersState>().Cards().size() == ownedBefore + 2; }));
    ASSERT_TRUE(RunUntil([&] { return IsShown("ownedPlayersTab/hasFittingItems"); }));
    EXPECT_EQ(LocalServer.Requests("POST /trade/buy/bulk").size(), 1u);
    // The received players are shown under the purchase's own title, each of the two cards once.
    WaitForScreen("TransferMarketPopupReceivePlayers");
    EXPECT_EQ(TextOf("TransferMarketPopupReceivePlayers/title"), "Players Bought");
    EXPECT_EQ(TextOf("TransferMarketPopupReceivePlayers/description"), "All 2 players were bought.");
    EXPECT_EQ(CardsInTheCarousel(), (std::vector{0, 1}));
    Screenshot("TransferMarketPopupReceivePlayers-agents");
    PressBack();
    WaitForScreen("AgentPlayerSelectHalfPopup");
    Screenshot("AgentPlayerSelectHalfPopup-bulkBought");
    // A card handed over is gone, so the cheapest are offered first.
    const auto& rows = Find("ownedPlayersTab").GetComponent<Game::UI::AgentPlayerSelectTabBase>()->ItemsData;
    ASSERT_GE(rows.size(), 2u);
    const auto worth = [](const auto& row) {
        return row.Player->IsTimeLimited() ? BigInteger() : row.Player->BasePriceValue();
    };
    EXPECT_LT(worth(rows.front()), worth(rows.back()));
    EXPECT_TRUE(std::ranges::is_sorted(rows, {}, worth));
    Tap(FirstRowOf("ownedPlayersTab"));
    const auto placed = [&] {
        const auto slots = Agents().MaterialPlayers.ValueOr(Sandbox::Agents::DefendersRequest);
        return slots && !slots->ValueOr(0).empty();
    };
    ASSERT_TRUE(RunUntil(placed));
}

// Each grade bound opens its drop-down within the other bound, and a second tap on it only closes it; an OVR bound
// emptied in its number popup leaves that side open.
TEST_F(AgentPlayerSelectJourney, ABulkPurchaseBeyondTheMoneyIsRefusedWithItsWarningInPlaceOfTheCheapestPrice) {
    EnterHub();
    OpenTheDefendersBulkTab();
    const auto& state = Stores().GetState<AgentPlayerSelectPopupState>();
    ASSERT_TRUE(RunUntil([&] { return state.RefreshedPlayers && !state.Players.empty(); }));
    Tap("priceInputButton");
    WaitForScreen("AgentPriceInputPopup");
    // The field takes the leading digits, ahead of the fixed "00,000,000": 300M.
    InputField(Find("priceInput")).SetText("3");
    Tap("confirmButton");
    WaitForScreen("AgentPlayerSelectHalfPopup");
    for (int tap = 1; tap < 10; ++tap)
        Tap("countIncreaseButton");
    Advance(500_ms);
    ASSERT_EQ(TextOf("countDisplay"), "10");
    // Ten players at 300M each cost more than the account's 2B.
    EXPECT_TRUE(IsShown("warningMessageContainer"));
    EXPECT_EQ(TextOf("warningMessage"), "You do not have enough BP for this many cards at this price.");
    EXPECT_FALSE(IsShown("estimatedMinimumBasePriceContainer"));
    EXPECT_FALSE(Button(Find("bulkPurchasePlayersTab/bulkPurchaseButton")).IsInteractable());
    Screenshot("AgentBulkPurchasePlayersTab-money");
}

/// The cheapest price of the cards found is told, a price of 0 too; a card without a price leaves it untold.
TEST_F(AgentPlayerSelectJourney, TheBulkTabTellsTheCheapestPriceFoundAndNothingForACardWithoutOne) {
    EnterHub();
    OpenTheDefendersBulkTab();
    const auto& state = Stores().GetState<AgentPlayerSelectPopupState>();
    ASSERT_TRUE(RunUntil([&] { return state.RefreshedPlayers && !state.Players.empty(); }));
    const Ref<PlayerExpanded> found = state.Players.front();
    const auto priced = [&](std::optional<std::string> price) {
        auto card = RefOf(PlayerExpanded(*found));
        card->ServerPlayer = RefOf(Server::Player(*found->ServerPlayer));
        card->ServerPlayer->BasePrice = std::move(price);
        return card;
    };
    const struct {
        std::vector<std::optional<std::string>> Prices;
        const char* Shown;
    } cases[] = {
        {{"700000000", "250000000"}, "250M"},
        {{"700000000", "0"}, "0"},
        {{"700000000", std::nullopt}, ""},
    };
    for (const auto& [prices, shown] : cases) {
        PlayerList cards;
        for (const auto& price : prices)
            cards.push_back(priced(price));
        Stores().Dispatch(PlayerSelectPopupBuyDataReadyAction{cards});
        Advance(300_ms);
        EXPECT_EQ(TextOf("estimatedMinimumBasePriceValue"), shown);
        if (std::string(shown) == "0")
            Screenshot("AgentBulkPurchasePlayersTab-free");
    }
}

TEST_F(AgentPlayerSelectJourney, TheBulkTabsBoundsAreChosenWithinEachOther) {
    EnterHub();
    OpenTheDefendersBulkTab();
    const auto& state = Stores().GetState<AgentPlayerSelectPopupState>();
    ASSERT_TRUE(RunUntil([&] { return state.RefreshedPlayers; }));
    auto narrowed = PlayerSelectPopupFilterChangedAction::Of(state);
    narrowed.MinGrade = 3;
    narrowed.MaxGrade = 6;
    Stores().Dispatch(narrowed);
    ASSERT_TRUE(RunUntil([&] { return state.RefreshedPlayers; }));

    const std::string grades = "bulkPurchasePlayersTab/craftLevelFilter/";
    const auto maxGrade = Stores().GetState<StaticDataState>().MaxGrade();
    struct Side {
        std::string Bound;
        std::int64_t Lowest;
        std::int64_t Highest;
    };
    for (const auto& [bound, lowest, highest] : {Side{"minLevel", 1, 6}, Side{"maxLevel", 3, maxGrade}}) {
        SCOPED_TRACE(bound);
        EXPECT_TRUE(IsShown(grades + bound + "DownArrow"));
        Tap(grades + bound + "Button");
        ASSERT_TRUE(IsShown(grades + "craftLevelDropdown"));
        EXPECT_TRUE(IsShown(grades + bound + "UpArrow"));
        EXPECT_FALSE(IsShown(grades + bound + "DownArrow"));
        const auto cells = Find(grades + "craftLevelParent").Children();
        ASSERT_EQ(std::ssize(cells), maxGrade);
        for (std::int64_t grade = 1; grade <= maxGrade; ++grade)
            EXPECT_EQ(Button(cells.at(grade - 1)).IsInteractable(), grade >= lowest && grade <= highest) << grade;
        Tap(grades + bound + "Button");
        EXPECT_FALSE(IsShown(grades + "craftLevelDropdown"));
        EXPECT_TRUE(IsShown(grades + bound + "DownArrow"));
    }
    EXPECT_EQ(state.MinGrade, 3);
    EXPECT_EQ(state.MaxGrade, 6);
    // The grade already chosen closes the drop-down as any other does; another one changes the filter.
    const auto cell = [&](int grade) { return Find(grades + "craftLevelParent").Children().at(grade - 1); };
    Tap(grades + "maxLevelButton");
    Screenshot("AgentBulkPurchaseGradeDropdown");
    Tap(cell(6));
    EXPECT_FALSE(IsShown(grades + "craftLevelDropdown"));
    Tap(grades + "maxLevelButton");
    Tap(cell(8));
    ASSERT_TRUE(RunUntil([&] { return state.MaxGrade == 8; }));

    // The condition's lowest OVR, emptied, opens that side; nothing else navigates while the number is typed.
    const std::string ovr = "bulkPurchasePlayersTab/ovrFilter/";
    ASSERT_TRUE(state.MinOvr);
    EXPECT_EQ(TextOf(ovr + "minInputText"), std::to_string(*state.MinOvr));
    Tap(ovr + "minInputField");
    WaitForScreen("SearchIntInputPopup");
    EXPECT_TRUE(Screens().IsNavigationBlocked());
    Advance(500_ms);
    InputField(Find("inputField")).SetText("");
    Tap("confirmButton");
    WaitForScreen("AgentPlayerSelectHalfPopup");
    ASSERT_TRUE(RunUntil([&] { return !state.MinOvr; }));
    EXPECT_EQ(TextOf(ovr + "minInputText"), "--");
    EXPECT_FALSE(Screens().IsNavigationBlocked());
}

TEST_F(AgentPlayerSelectJourney, TheBulkConfirmationNamesMoreClassesThanItsRowHoldsInAHintOfTheirIcons) {
    EnterHub();
    const std::vector<std::int64_t> classes{100, 101, 200, 210};
    Task<AgentBulkPurchaseConfirmPopupConfig::Result> answer = Screens().OpenPopup(
        AgentBulkPurchaseConfirmPopupConfig{.MinGrade = 5,
                                            .MaxGrade = 5,
                                            .MinOvr = 120,
                                            .MaxOvr = 120,
                                            .Classes = classes,
                                            .PricePerPlayer = BigInteger::Parse("9223372036854775808"),
                                            .Count = 3});
    WaitForScreen("AgentBulkPurchaseConfirmPopup");
    // One grade and one rating stand alone; four classes do not fit the row of three, so the first stands for them.
    EXPECT_FALSE(IsShown("gradeMin"));
    EXPECT_FALSE(IsShown("ovrMax"));
    EXPECT_EQ(TextOf("ovrMin"), "120");
    EXPECT_TRUE(IsShown("classIcon"));
    EXPECT_FALSE(IsShown("classSlot1"));
    EXPECT_TRUE(ShowsText("4"));
    EXPECT_EQ(TextOf("count"), "3");
    // The total is the exact product of a price past 64 bits and the count.
    const auto digits = [&](const std::string& path) {
        std::string text = TextOf(path);
        std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
        return text;
    };
    EXPECT_EQ(digits("totalPrice/exact"), "27670116110564327424");
    EXPECT_EQ(digits("pricePerPlayer/exact"), "9223372036854775808");

    Tap("classTooltipButton");
    ASSERT_TRUE(RunUntil([&] { return IsShown("icons"); }));
    EXPECT_EQ(Find("icons").Children().size(), classes.size());
    Advance(500_ms);
    Screenshot("AgentBulkPurchaseConfirmPopup-classes");
    PressBack();
    if (!answer.IsCompleted())
        PressBack();
    ASSERT_TRUE(RunUntil([&] { return answer.IsCompleted(); }));
    EXPECT_FALSE(answer.GetResult().Ok);
}

} // namespace
} // namespace VEXO::Tests
