#include "Engine/Base/Unicode.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Navigation/SearchPopups.h"
#include "Game/Navigation/TransferMarketSearchPopups.h"
#include "Game/SQL/Players/PlayerSearchAids.h"
#include "Game/Store/PlayerCompare/PlayerCompareState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TransferMarket/TransferMarketPriceState.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "Game/UI/CommonComponents/TextInputs.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Server/ErrorCodes.h"
#include "Server/Static/GrowthRows.h"
#include "Server/TransferPriceRecords.h"
#include "sandbox/World/World.h"
#include "tests/Support/Journey.h"
#include "tests/Support/SeedClub.h"

#include <algorithm>

namespace VEXO::Tests {
namespace {

using namespace Game;

class MarketSearchJourney : public Journey {
protected:
    static const TransferMarketState& Market() { return Stores().GetState<TransferMarketState>(); }
    static std::string Localized(const std::string& key) {
        return Core::ServiceLocator::Get<Localization>().GetString(key, "");
    }

    void OpenSearch() {
        EnterHub();
        Tap("transferMarketButton");
        WaitForScreen(ScreenNames::TransferMarketScreen);
        const float barTop = Find("searchBar").Rect().WorldBounds().Max.Y;
        Tap("searchButton");
        ASSERT_TRUE(RunUntil([] { return Market().IsSearchScreenOpen.Get(); }));
        Find("searchScreen/confirmButton");
        Advance(100_ms);
        // The top bar and the bottom menu make way for the search, which takes their room.
        EXPECT_GT(Find("searchBar").Rect().WorldBounds().Max.Y, barTop);
        EXPECT_NEAR(Find("searchScreen").Rect().WorldBounds().Min.Y, 0, 1);
    }

    /// Searches without a filter, and gives the price of each row on display.
    std::vector<Node> ShownResultPrices() {
        OpenSearch();
        Tap("searchScreen/confirmButton");
        WaitForScreen(TransferMarketPlayerSearchResultPopupConfig::PopupName);
        Advance(500_ms);
        std::vector<Node> prices;
        for (const Node& price : Node::Canvas().FindAll("playerPriceText"))
            if (price.IsActive())
                prices.push_back(price);
        return prices;
    }

    Sandbox::TestUser user = SeedClub(LocalServer);
};

/// A strong player whose family name is his own among the world's best.
const Sandbox::World::Person& Striker() {
    const auto& people = Sandbox::World::People();
    return *std::ranges::max_element(people, {}, [](const Sandbox::World::Person& person) {
        return person.Spids.empty() || person.IsRetired ? 0 : Sandbox::World::GetCard(person.Spids.back()).Overall;
    });
}

TEST_F(MarketSearchJourney, ANamePickedFromTheSuggestionsAndTwoFiltersFindPricedCardsAndARowShowsItsPrices) {
    OpenSearch();
    const auto& striker = Striker();
    const int best = Sandbox::World::GetCard(striker.Spids.back()).Overall;
    Type("searchInput", striker.FamilyName.substr(0, 4));
    const auto suggestions = Await(Core::ServiceLocator::Get<AutocompletePlayersName>().GetAutocompleteEntries(
        striker.FamilyName.substr(0, 4), {}, false));
    ASSERT_FALSE(suggestions.empty());
    ASSERT_TRUE(RunUntil([&] { return IsShown("autocompleteDropdownParent"); }));
    Screenshot("TransferMarketSearchSuggestions");
    Tap(Find("autocompleteDropdownContent").Children().at(0));
    EXPECT_EQ(InputField(Find("searchInput")).GetText(), suggestions.front().Name);
    EXPECT_FALSE(IsShown("autocompleteDropdownParent"));

    Tap("ovrFilter/minInput");
    WaitForScreen("SearchIntInputPopup");
    Type("inputField", std::to_string(best));
    Tap("confirmButton");
    ASSERT_TRUE(RunUntil([&] {
        const auto& min = Market().MinFiltersValues;
        return min.contains(MinMaxFilterType::Ovr) && min.at(MinMaxFilterType::Ovr) == best;
    }));
    EXPECT_EQ(TextOf("ovrFilter/minInput/value"), std::to_string(best));
    // A bound's arrow points up while its levels are open, over a dim on the whole screen. A press on the dim, even
    // on either bound's button, only puts them away.
    const auto center = [this](const std::string& path) { return Find(path).Rect().WorldBounds().Center(); };
    for (const char* press : {"maxLevelButton", "minLevelButton", "searchScreen/confirmButton"}) {
        Tap("maxLevelButton");
        EXPECT_TRUE(IsShown("craftLevelDropdown")) << press;
        EXPECT_TRUE(Find("maxLevelButton").Get("expanded").ToBool());
        EXPECT_FALSE(Find("minLevelButton").Get("expanded").ToBool());
        TapAt(center(press));
        Step(2);
        EXPECT_FALSE(IsShown("craftLevelDropdown")) << press;
        EXPECT_FALSE(Find("maxLevelButton").Get("expanded").ToBool()) << press;
        EXPECT_FALSE(Find("minLevelButton").Get("expanded").ToBool()) << press;
        EXPECT_TRUE(IsShown("searchScreen")) << "the search stays";
    }
    Tap("maxLevelButton");
    Step(2);
    Screenshot("TransferMarketSearchCraftLevels");
    // The levels are in order, the first being +1.
    Tap(Find("craftLevelParent").Children().at(2));
    ASSERT_TRUE(RunUntil([] { return Market().MaxFiltersValues.contains(MinMaxFilterType::CraftLevel); }));
    EXPECT_FALSE(IsShown("craftLevelDropdown"));
    EXPECT_FALSE(Find("maxLevelButton").Get("expanded").ToBool());
    // The search has one title, the market's own, which names it while it is open.
    EXPECT_EQ(TextOf("screenTitle"), "Player search");
    EXPECT_EQ(TextOf("searchScreen").find("Player search"), std::string::npos);
    Screenshot("TransferMarketSearchScreen");

    Tap("searchScreen/confirmButton");
    WaitForScreen(TransferMarketPlayerSearchResultPopupConfig::PopupName);
    EXPECT_FALSE(Market().IsPlayerSearchInProgress);
    const auto config = Screens().OpenConfig<TransferMarketPlayerSearchResultPopupConfig>();
    ASSERT_TRUE(config);
    ASSERT_FALSE(config->Results.empty());
    for (const auto& row : config->Results) {
        EXPECT_GE(row.Ovr, best);
        EXPECT_GT(row.BasePrice, BigInteger(0));
    }
    // Below the graph the list has room for the selected row and two more.
    Advance(500_ms);
    EXPECT_GE(Find("scroll").Rect().Height(), 300 + 2 * 160.f);

    Tap("valueSorter");
    Tap("scroll/rowButton");
    Find("buyButton");
    ASSERT_TRUE(RunUntil([] { return Stores().GetState<TransferMarketPriceState>().TradeHistory != nullptr; }));
    EXPECT_EQ(Stores().GetState<TransferMarketPriceState>().TradeHistory->History.size(), 30u);
    Screenshot(TransferMarketPlayerSearchResultPopupConfig::PopupName);

    // The selected row's buttons act on its card: its information, a comparison, and a buy at its grade.
    const Server::TradeBasePriceHistories chosen = *Stores().GetState<TransferMarketPriceState>().TradeHistory;
    Tap("infoButton");
    WaitForScreen("PlayerInfoPopup");
    PressBack();
    WaitForScreen(TransferMarketPlayerSearchResultPopupConfig::PopupName);
    Tap("compareButton");
    ASSERT_TRUE(
        RunUntil([] { return Stores().GetState<PlayerCompareState>().FirstPlayerDisplayData.Get().has_value(); }));
    Find("focusedPlayerObject");
    Advance(300_ms);
    EXPECT_FALSE(IsShown("buyButton")) << "while a partner is picked no row is selected";
    // The partner is picked from a list of several rows, the graph of the first card set aside meanwhile.
    EXPECT_GE(Find("scroll").Rect().Height(), 4 * 160.f);
    Screenshot("TransferMarketSearchResultsComparing");
    Tap("focusedPlayerCancelButton");
    ASSERT_TRUE(RunUntil([] { return !Stores().GetState<PlayerCompareState>().FirstPlayerDisplayData.Get(); }));
    // The focused row is selected again.
    Tap("buyButton");
    WaitForScreen("TransferMarketPopUpBuy");
    ASSERT_TRUE(RunUntil([] { return Market().SelectedPlayerBaseSummary != nullptr; }));
    EXPECT_EQ(Market().SelectedPlayerBaseSummary->Spid, chosen.Spid);
    EXPECT_EQ(Market().SelectedPlayerBaseSummary->Grade, std::max<std::int64_t>(chosen.Grade, 1));

    // At the lower limit the order waits; the orders asked for then show through the results and the search.
    Tap("priceInfo/lowerPrice");
    Advance(300_ms);
    Tap("buyButton");
    WaitForScreen("TransferMarketBuyCompletePopup");
    Tap("infoButton");
    WaitForScreen(ScreenNames::TransferMarketScreen);
    Advance(1_s);
    EXPECT_FALSE(Screens().IsAnyPopupOpened());
    EXPECT_FALSE(Market().IsSearchScreenOpen.Get());
    EXPECT_TRUE(IsShown("ordersTab/list/order0"));
}

TEST_F(MarketSearchJourney, TheSuggestionsForEachNewLetterStartAtTheTopAndAPickedNameLeavesTheCaretAtItsEnd) {
    OpenSearch();
    Type("searchInput", "a");
    ASSERT_TRUE(RunUntil([&] { return IsShown("autocompleteDropdownParent"); }));
    const ScrollRect names(Find("autocompleteDropdownScroll"));
    names.SetOffset(300);
    Step(2);
    ASSERT_GT(names.Offset(), 0);
    Type("searchInput", "n");
    Advance(500_ms);
    EXPECT_EQ(names.Offset(), 0);

    Tap(Find("autocompleteDropdownContent").Children().at(0));
    const InputField field(Find("searchInput"));
    EXPECT_EQ(Game::UI::CaretOf(field), static_cast<int>(Unicode::Length(field.GetText())));
}

TEST_F(MarketSearchJourney, ASearchWithoutFiltersStopsAtTheLimitAndSaysSo) {
    OpenSearch();
    Tap("searchScreen/confirmButton");
    // The rows come in one after the other.
    const std::string popup = TransferMarketPlayerSearchResultPopupConfig::PopupName;
    ASSERT_TRUE(RunUntil([&] { return Screens().GetTopScreenName() == popup; }));
    const auto scroll = Find(popup + "/scroll").GetComponent<UI::AdaptiveScroll>();
    const auto shownRows = [&] {
        return std::ranges::count_if(scroll->GetCreatedItems(),
                                     [](const auto& entry) { return entry.second->GetNode().IsActive(); });
    };
    ASSERT_GT(scroll->GetCreatedItems().size(), 3u);
    EXPECT_LT(shownRows(), std::ssize(scroll->GetCreatedItems()));
    WaitForScreen(popup);
    EXPECT_EQ(shownRows(), std::ssize(scroll->GetCreatedItems()));
    const auto config = Screens().OpenConfig<TransferMarketPlayerSearchResultPopupConfig>();
    ASSERT_TRUE(config);
    EXPECT_TRUE(config->MaxNumberExceeded);
    Advance(500_ms);
    EXPECT_TRUE(IsShown("tooManyResultsInfo"));
    Screenshot("TransferMarketSearchResultsAtTheLimit");
}

/// A name that no player bears finds nobody: the market says so, and the search can be changed and run again.
TEST_F(MarketSearchJourney, ANameThatNobodyBearsSaysSoAndLeavesTheSearchReadyForAnother) {
    OpenSearch();
    Type("searchInput", "Qzxqzx");
    Tap("searchScreen/confirmButton");
    WaitForScreen("GenericInfoPopup");
    EXPECT_TRUE(ShowsText(Localized("M_TRANSFER_MARKET_SEARCH_ERROR_INFO")));
    Screenshot("TransferMarketSearchNoResults");
    Tap("confirmButton");
    ASSERT_TRUE(RunUntil([] { return !Market().IsPlayerSearchInProgress; }));
    Advance(300_ms);
    EXPECT_TRUE(Market().IsSearchScreenOpen.Get()) << "the filters stay as they were chosen";
    EXPECT_TRUE(Selectable(Find("searchScreen/confirmButton")).IsInteractable());
}

TEST_F(MarketSearchJourney, ASessionThatEndsWhileTheResultsArePricedEndsTheSearchWithIt) {
    OpenSearch();
    LocalServer.Refuse("POST /trade/baseprice", Sandbox::Refusal(Server::ErrorCodeIsland::GATEWAY_SESSION_EXPIRED), 1);
    Tap("searchScreen/confirmButton");
    // The session's end is told, and the game goes back to its title with nothing else on top.
    ASSERT_TRUE(RunUntil([&] { return IsShown("confirmButton"); }));
    Tap("confirmButton");
    ASSERT_TRUE(RunUntil([] { return !Stores().GetState<StaticDataState>().PlayerTrait; }));
    Step(60);
    EXPECT_FALSE(Screens().IsAnyPopupOpened()) << Screens().GetTopScreenName();
    TakeLogs("HTTP 401");
    TakeLogs("GATEWAY_SESSION_EXPIRED");
}

TEST_F(MarketSearchJourney, AResultsPriceWearsTheCoinAsTheMarketsOtherPricesDo) {
    const std::vector<Node> prices = ShownResultPrices();
    int rows = 0;
    for (const Node& price : prices) {
        ++rows;
        const Node coin = price.Parent().Find("priceCoin");
        ASSERT_TRUE(coin.IsActive());
        const Bounds coinBounds = coin.Rect().WorldBounds();
        const Bounds priceBounds = price.Rect().WorldBounds();
        EXPECT_LT(coinBounds.Max.X, priceBounds.Min.X);
        EXPECT_NEAR(coinBounds.Center().Y, priceBounds.Center().Y, 4);
    }
    EXPECT_GT(rows, 1);
    Screenshot("TransferMarketSearchResultsPrices");
}

// The sellers of the book ask above the base price, so a row that showed it as "On sale" offered a price that a buy at
// it does not get.
TEST_F(MarketSearchJourney, AResultsPriceIsCalledTheBasePriceWhetherOrNotSomeoneSellsThePlayer) {
    const std::vector<Node> prices = ShownResultPrices();
    int onSale = 0;
    for (const Node& price : prices) {
        const std::string kind = Text(price.Parent().Parent().Find("priceKind")).GetText();
        EXPECT_TRUE(kind.starts_with("Base price")) << kind;
        onSale += kind == Localized("M_TM_SEARCH_RESULT_ON_SALE") ? 1 : 0;
    }
    EXPECT_GT(onSale, 0) << "some of the players are on sale";
    Advance(2_s);
    Screenshot("TransferMarketSearchResultsBasePrices");
}

TEST_F(MarketSearchJourney, TheBackKeyLeavesTheSearchForTheMarketAsItsArrowDoes) {
    OpenSearch();
    for (const bool typing : {false, true}) {
        if (typing) {
            Tap("searchButton");
            ASSERT_TRUE(RunUntil([] { return Market().IsSearchScreenOpen.Get(); }));
            Tap("searchInput");
        }
        PressBack();
        Advance(500_ms);
        EXPECT_FALSE(Market().IsSearchScreenOpen.Get()) << typing;
        EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::TransferMarketScreen) << typing;
    }
    // A picker open as the search goes takes its dim with it, and the market takes taps again.
    Tap("searchButton");
    ASSERT_TRUE(RunUntil([] { return Market().IsSearchScreenOpen.Get(); }));
    Tap("maxLevelButton");
    ASSERT_TRUE(IsShown("craftLevelDropdown"));
    PressBack();
    Advance(500_ms);
    EXPECT_FALSE(Market().IsSearchScreenOpen.Get());
    Tap("favoritesTabButton");
    Advance(500_ms);
    EXPECT_TRUE(IsShown("favoritesTab"));
}

TEST_F(MarketSearchJourney, TheResultsAskForAGraphOnlyWhenAnotherCardComesIntoTheirPanel) {
    constexpr auto HistoryRoute = "GET /trade/daily/price/history/{spid}/{grade}";
    const auto graphOf = [] {
        const auto& history = Stores().GetState<TransferMarketPriceState>().TradeHistory;
        return history ? std::pair(history->Spid, history->Grade) : std::pair<std::int64_t, std::int64_t>();
    };
    OpenSearch();
    Tap("searchScreen/confirmButton");
    WaitForScreen(TransferMarketPlayerSearchResultPopupConfig::PopupName);
    ASSERT_TRUE(RunUntil([&] { return LocalServer.Requests(HistoryRoute).size() == 1; }));
    Advance(500_ms);
    const auto first = graphOf();

    // The second row on display is another card, or another grade of the same player.
    std::vector<Node> rows;
    for (const Node& row : Find("scroll").FindAll("rowButton"))
        if (row.IsActive())
            rows.push_back(row);
    ASSERT_GE(rows.size(), 2u);
    std::ranges::sort(rows, {}, [](const Node& row) { return row.Rect().WorldBounds().Min.Y; });
    Tap(rows.at(1));
    ASSERT_TRUE(RunUntil([&] { return LocalServer.Requests(HistoryRoute).size() == 2; }));
    ASSERT_TRUE(RunUntil([&] { return graphOf() != first; }));
    const auto chosen = graphOf();

    // Each order of the rows keeps the chosen card in the panel, with the graph that it has.
    for (const char* sorter : {"valueSorter", "positionSorter", "craftSorter", "ovrSorter", "ovrSorter"}) {
        Tap(sorter);
        Advance(300_ms);
    }
    EXPECT_EQ(LocalServer.Requests(HistoryRoute).size(), 2u);
    EXPECT_EQ(graphOf(), chosen);
}

} // namespace
} // namespace VEXO::Tests

namespace VEXO::Tests {
namespace {

TEST_F(MarketSearchJourney, EveryKindOfFilterStoresWhatItsPopupOrListChose) {
    OpenSearch();
    // The search lies over the tabs, so none of them is highlighted as the one in view.
    for (const char* tab :
         {"popularPlayersTabButton", "ownedPlayersTabButton", "favoritesTabButton", "ordersTabButton"})
        EXPECT_TRUE(Button(Find(tab)).IsInteractable()) << tab;
    Tap("positionFilterButton");
    WaitForScreen("SearchPositionFilterPopup");
    Tap("fwToggle");
    Tap("confirmButton");
    ASSERT_TRUE(RunUntil([] { return Market().SelectedSearchPositions.size() == 4; }));
    EXPECT_EQ(TextOf("positionFilterButton/text"), "CF,RW,ST,LW") << "in the order of their values";

    Tap("nationFilter/filterButton");
    WaitForScreen("GenericScrollableList");
    ASSERT_TRUE(RunUntil([] { return !Market().SearchScreenNationAndContinentFilter.NationsIds.empty(); }));
    // A continent narrows the nations, and its name is the dropdown's title.
    const auto everyNation = Market().SearchScreenNationAndContinentFilter.NationsIds;
    Tap("continentsDropdown/dropdownButton");
    Advance(300_ms);
    EXPECT_TRUE(IsShown("continent-1"));
    Tap("continent2");
    ASSERT_TRUE(RunUntil([&] { return Market().SearchScreenNationAndContinentFilter.NationsIds != everyNation; }));
    Advance(300_ms);
    EXPECT_FALSE(IsShown("continent2")) << "a choice closes the dropdown";
    EXPECT_EQ(TextOf("continentsDropdown/dropdownButton/label"), Localized("M_TM_SEARCH_COUNTRY_EUROPE"));
    const std::int64_t nation = Market().SearchScreenNationAndContinentFilter.NationsIds.front();
    const std::string nationName = Core::ServiceLocator::Get<Localization>().GetNationName(nation).value();
    TapText(nationName);
    Screenshot("TransferMarketSearchNationAndContinentFilter");
    Tap("confirmButton");
    ASSERT_TRUE(RunUntil([&] { return Market().SearchScreenNationAndContinentFilter.SelectedNationId == nation; }));
    EXPECT_EQ(Market().SearchScreenNationAndContinentFilter.SelectedContinentId, 2);
    EXPECT_EQ(TextOf("nationFilter/filterButton/label"), nationName);
    // A continent that has no icon of its own is named and shows the button's own picture, in place of a picture
    // that fails to load half way through the drawing.
    Stores().Dispatch(SearchSelectedContinentAndNationUpdateAction{99, -1});
    Step(2);
    EXPECT_EQ(TextOf("nationFilter/filterButton/label"), Localized("M_TM_SEARCH_COUNTRY_ALL"));
    EXPECT_TRUE(Find("nationFilter/filterButton/checkBoxButton").IsActive()) << "drawn to its end";
    Stores().Dispatch(SearchSelectedContinentAndNationUpdateAction{2, nation});

    Tap("clubFilter/filterButton");
    WaitForScreen("GenericScrollableList");
    ASSERT_TRUE(RunUntil([] { return Market().SearchScreenTeamAndLeagueFilter.TeamsIds.size() > 2; }));
    // The league panel offers every league with its emblem; a league narrows the clubs and titles the panel.
    const auto everyClub = Market().SearchScreenTeamAndLeagueFilter.TeamsIds;
    EXPECT_FALSE(IsShown("leaguesPanel"));
    Tap("leaguesButton");
    ASSERT_TRUE(RunUntil([this] { return IsShown("leaguesPanel"); }));
    const std::int64_t league = Market().SearchScreenTeamAndLeagueFilter.LeaguesIds.at(0);
    const std::string leagueName = Core::ServiceLocator::Get<Localization>().GetLeagueName(league).value();
    EXPECT_TRUE(IsShown("leaguesScroll/league-1"));
    Advance(500_ms);
    Screenshot("TransferMarketSearchLeaguesDropdown");
    Tap("leaguesScroll/league" + std::to_string(league));
    ASSERT_TRUE(RunUntil([&] { return Market().SearchScreenTeamAndLeagueFilter.TeamsIds != everyClub; }));
    Advance(300_ms);
    EXPECT_FALSE(IsShown("leaguesPanel"));
    EXPECT_EQ(TextOf("leaguesTitle"), leagueName);
    // The two that the list shows first.
    std::vector<std::string> clubs;
    for (const std::int64_t team : Market().SearchScreenTeamAndLeagueFilter.TeamsIds)
        clubs.push_back(Core::ServiceLocator::Get<Localization>().GetTeamName(team).value_or(""));
    std::ranges::sort(clubs);
    std::erase(clubs, "");
    ASSERT_GE(clubs.size(), 2u);
    const std::string firstClub = clubs.at(0);
    const std::string secondClub = clubs.at(1);
    TapText(firstClub);
    TapText(secondClub);
    Screenshot("TransferMarketSearchTeamsAndLeagueFilter");
    Tap("confirmButton");
    ASSERT_TRUE(RunUntil([] { return Market().SearchScreenTeamAndLeagueFilter.SelectedTeamsIds.size() == 2; }));
    EXPECT_EQ(TextOf("clubFilter/filterButton/label"), "Several clubs");

    Tap("classFilter/button");
    WaitForScreen("SearchClassInputPopup");
    // The list is as tall as its buttons, without a gap under them before the popup's own buttons.
    const Bounds classes = Find("classButtonsParent").Rect().WorldBounds();
    const Bounds list = Find("classScroll").Rect().WorldBounds();
    EXPECT_LE(list.Max.Y - list.Min.Y, classes.Max.Y - classes.Min.Y + 1);
    Tap("classButtonsParent/playerClassIcon");
    Screenshot("SearchClassInputPopup");
    Tap("confirmButton");
    ASSERT_TRUE(RunUntil([] { return Market().ClassFilterValue.size() == 1; }));
    // The popup closed without confirming leaves the classes as they were.
    const auto chosen = Market().ClassFilterValue;
    Tap("classFilter/button");
    WaitForScreen("SearchClassInputPopup");
    Tap("classButtonsParent/playerClassIcon");
    Tap("closeButton");
    Advance(500_ms);
    EXPECT_EQ(Market().ClassFilterValue, chosen);
    Tap("teamColorFilter/filterButton");
    WaitForScreen("GenericScrollableList");
    ASSERT_TRUE(RunUntil([] { return !Market().SearchScreenTeamColorFilter.AllParsedTeamColorBoosts->empty(); }));
    // The colours that the seeded squad already has in force head the list.
    EXPECT_TRUE(RunUntil([this] { return ShowsText("Active in your squad"); }));
    // A category offers its own types, with all of them chosen again.
    Tap("categoriesDropdown/dropdownButton");
    Advance(300_ms);
    Tap("category2");
    Advance(300_ms);
    EXPECT_EQ(TextOf("categoriesDropdown/dropdownButton/label"), Localized("M_TEAMCOLOR_FILTER_FEATURE"));
    Tap("typesDropdown/dropdownButton");
    Advance(300_ms);
    EXPECT_TRUE(IsShown("type5"));
    EXPECT_FALSE(IsShown("type0")) << "a feature colour is never of a club";
    Tap("type-1");
    Advance(300_ms);
    Tap("categoriesDropdown/dropdownButton");
    Advance(300_ms);
    Tap("category-1");
    Advance(300_ms);
    EXPECT_TRUE(ShowsText("Active in your squad"));
    Tap("scroll/teamColorEmblem");
    Screenshot("TransferMarketSearchTeamColorFilter");
    Tap("confirmButton");
    ASSERT_TRUE(RunUntil([] { return Market().SearchScreenTeamColorFilter.SelectedTeamColorFilter != nullptr; }));
    ASSERT_TRUE(RunUntil([] { return Screens().GetTopScreenName() == ScreenNames::TransferMarketScreen; }));
    Advance(1_s);
    Screenshot("TransferMarketSearchBasicFilters");

    // A press beside the suggestions puts them away.
    Type("searchInput", "an");
    ASSERT_TRUE(RunUntil([&] { return IsShown("autocompleteDropdownParent"); }));
    TapText(Localized("M_TM_SEARCH_TITLE"));
    EXPECT_FALSE(IsShown("autocompleteDropdownParent"));
    Tap("advancedFiltersButton");
    ASSERT_TRUE(RunUntil([] { return Market().AdvancedSearchFiltersActive; }));
    Tap("leftFootButton");
    EXPECT_TRUE(Find("leftFootButton").Get("expanded").ToBool());
    // The levels open below the foot buttons and come into view whole, above the search button.
    Step(2);
    EXPECT_GE(Find("level5").Rect().WorldBounds().Min.Y, Find("searchScreen/confirmButton").Rect().WorldBounds().Max.Y);
    Screenshot("TransferMarketSearchFootLevels");
    Tap("level5");
    ASSERT_TRUE(RunUntil([] {
        const auto& min = Market().MinFiltersValues;
        return min.contains(MinMaxFilterType::FootAbility) && min.at(MinMaxFilterType::FootAbility) == 5;
    }));
    Tap("bodyTypeFilter/mainFilterButton");
    Step(2);
    // Every build is named whole, the unique ones with their longer names too.
    for (int choice = 0; choice < 7; ++choice) {
        const Node button = Find("bodyTypeFilter/choice" + std::to_string(choice));
        ASSERT_TRUE(button.IsActive()) << choice;
        for (const Text& label : Stage::LabelsIn(button))
            EXPECT_FALSE(label.Get("truncated").ToBool()) << label.GetText();
    }
    Screenshot("TransferMarketSearchBodyTypes");
    // A press beside the list, on the dim over the rest of the screen, puts it away and changes nothing.
    const BodyTypeFilter bodyTypeBefore = Market().BodyTypeFilterValue;
    TapAt(Find("leftFootButton").Rect().WorldBounds().Center());
    Step(2);
    EXPECT_FALSE(IsShown("bodyTypeFilter/choice3"));
    EXPECT_FALSE(Find("leftFootButton").Get("expanded").ToBool()) << "the press reached the foot beneath the dim";
    EXPECT_EQ(Market().BodyTypeFilterValue, bodyTypeBefore);
    Tap("bodyTypeFilter/mainFilterButton");
    Step(2);
    Tap("bodyTypeFilter/choice3");
    ASSERT_TRUE(RunUntil([] { return Market().BodyTypeFilterValue == BodyTypeFilter::Stocky; }));
    Tap("skillFilter/mainFilterButton");
    Step(2);
    // One star is as big in the five-star choice as in the one-star choice.
    const auto starWidths = [&](int choice) {
        std::vector<float> widths;
        for (const Node& star : Find("skillFilter/choice" + std::to_string(choice) + "/starRow").Children())
            if (star.IsActive())
                widths.push_back(star.Rect().WorldBounds().Size().X);
        return widths;
    };
    ASSERT_EQ(starWidths(1).size(), 1U);
    EXPECT_EQ(starWidths(5), std::vector<float>(5, starWidths(1).front()));
    Screenshot("TransferMarketSearchSkillMoves");
    Tap("skillFilter/choice4");
    ASSERT_TRUE(RunUntil([] { return Market().SkillFilterValue == 4; }));
    Tap("trait2");
    WaitForScreen("GenericScrollableList");
    ASSERT_TRUE(RunUntil([] { return !Market().SearchScreenTraitsFilter.Traits.empty(); }));
    const auto& traits = Market().SearchScreenTraitsFilter.Traits;
    TapText(Core::ServiceLocator::Get<Localization>().GetString(traits.front()->TraitName));
    Screenshot("TransferMarketSearchTraitsFilter");
    Tap("confirmButton");
    ASSERT_TRUE(RunUntil([&] {
        return Market().SearchScreenTraitsFilter.SelectedTraitsIds.at(1) == traits.front()->TraitId;
    })) << "the second slot keeps the trait chosen for it";
    // Each slot's list offers first to leave that slot open, under the slot's own number.
    Tap("trait1");
    WaitForScreen("GenericScrollableList");
    EXPECT_TRUE(TextOf("scroll").starts_with("Trait 1 | ")) << TextOf("scroll");
    PressBack();
    Advance(500_ms);
    Tap("stat1Button");
    WaitForScreen("SearchStatInputPopup");
    Screenshot("SearchStatInputPopup");
    // Every attribute's name is read whole.
    for (const Node& button : Find("statButtonsParent").Children()) {
        const Node label = button.Find("label");
        EXPECT_FALSE(label.Get("truncated").ToBool()) << label.Get("text").ToText();
    }
    TapText("Finishing");
    Tap("confirmButton");
    ASSERT_TRUE(RunUntil([] { return Market().StatFilterSelection.at(0) == PlayerAttributeId::Finishing; }));
    Screenshot("TransferMarketSearchAdvancedFilters");

    // A tab leaves the search for that tab.
    Tap("favoritesTabButton");
    ASSERT_TRUE(RunUntil([] { return !Market().IsSearchScreenOpen.Get(); }));
    EXPECT_FALSE(Button(Find("favoritesTabButton")).IsInteractable());
    EXPECT_TRUE(IsShown("favoritesTab"));
    Tap("searchButton");
    ASSERT_TRUE(RunUntil([] { return Market().IsSearchScreenOpen.Get(); }));
    Advance(500_ms);

    // The back button closes the panel, and that forgets every choice but the tab.
    Tap("searchScreen/backButton");
    ASSERT_TRUE(RunUntil([] { return !Market().IsSearchScreenOpen.Get(); }));
    EXPECT_TRUE(RunUntil([&] { return TextOf("screenTitle") == "Transfer Market"; }));
    EXPECT_TRUE(Market().SelectedSearchPositions.empty());
    EXPECT_TRUE(Market().SearchScreenTeamAndLeagueFilter.SelectedTeamsIds.empty());
    EXPECT_EQ(Market().SkillFilterValue, 0);
    EXPECT_TRUE(Market().AdvancedSearchFiltersActive);
}

TEST_F(MarketSearchJourney, AClubChosenFarDownItsListStaysUnderTheFingerAsTheChosenSectionGrowsAndShrinks) {
    OpenSearch();
    Tap("clubFilter/filterButton");
    WaitForScreen("GenericScrollableList");
    ASSERT_TRUE(RunUntil([] { return Market().SearchScreenTeamAndLeagueFilter.TeamsIds.size() > 40; }));
    Advance(500_ms);
    for (int swipe = 0; swipe < 2; ++swipe)
        Drag("scroll", {0, 600});
    Advance(1_s);

    const Bounds view = Find("scroll").Rect().WorldBounds();
    const auto list = Find("scroll").GetComponent<Game::UI::AdaptiveScroll>();
    // The club whose row lies nearest the middle of the view, and where its row stands.
    const auto rowNamed = [&](const std::string& name) {
        for (const Node& row : list->Content().Children()) {
            const Bounds bounds = row.Rect().WorldBounds();
            if (row.IsActive() && view.Contains(bounds.Center()) && TextOf(row.Find("label")) == name)
                return row;
        }
        return Node();
    };
    Node middle;
    for (const Node& row : list->Content().Children()) {
        const auto distance = [&](const Node& node) {
            return std::abs(node.Rect().WorldBounds().Center().Y - view.Center().Y);
        };
        if (row.IsActive() && row.Has("inSelectedSection") && (!middle || distance(row) < distance(middle)))
            middle = row;
    }
    ASSERT_TRUE(middle);
    const std::string club = TextOf(middle.Find("label"));
    const float top = middle.Rect().WorldBounds().Max.Y;

    // Choosing it adds the chosen section's title and a row above; letting it go takes both away again.
    for (const bool isChosen : {true, false}) {
        Tap(rowNamed(club));
        Advance(300_ms);
        const Node row = rowNamed(club);
        ASSERT_TRUE(row) << club;
        EXPECT_EQ(row.Get("selected").ToBool(), isChosen);
        EXPECT_NEAR(row.Rect().WorldBounds().Max.Y, top, 1) << club << (isChosen ? " chosen" : " let go");
        if (isChosen)
            Screenshot("TransferMarketSearchTeamsChosenFarDown");
    }
}

/// The number popup reads no store, so it is opened over the login screen.
class SearchIntInputPopupJourney : public Journey {
protected:
    void SetUp() override {
        Launch();
        WaitForScreen(ScreenNames::LoginScreenKalvor);
    }

    Task<SearchIntInputPopupConfig::Result> Open(std::optional<int> current = std::nullopt) {
        auto result = Screens().OpenPopup(
            SearchIntInputPopupConfig{.PopupTitle = "OVR", .MinValue = 10, .MaxValue = 100, .CurrentValue = current});
        WaitForScreen(SearchIntInputPopupConfig::PopupName);
        return result;
    }
    Button Background() { return Button(Find("closeArea")); }
    bool IsOpen() const { return Screens().GetTopScreenName() == SearchIntInputPopupConfig::PopupName; }
};

TEST_F(SearchIntInputPopupJourney, ATapBesideTheKeyboardClosesNothingAndEveryWayOutTakesTheNumberWithinTheRange) {
    // Until the panel has come in, the background closes nothing and typing is not held to the range.
    auto early = Screens().OpenPopup(SearchIntInputPopupConfig{.PopupTitle = "OVR", .MinValue = 10, .MaxValue = 100});
    ASSERT_TRUE(RunUntil([&] { return IsOpen(); }));
    InputField(Find("inputField")).SetText("150");
    Background().Clicked().Invoke();
    Step();
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(InputField(Find("inputField")).GetText(), "150");
    Advance(500_ms);
    PressBack();
    EXPECT_EQ(Await(early).Value, 100);

    auto result = Open(30);
    const InputField field(Find("inputField"));
    // The keyboard comes up at once, with the caret after the number shown.
    ASSERT_TRUE(field.IsFocused());
    EXPECT_EQ(field.GetText(), "30");
    field.SetText("150");
    EXPECT_EQ(field.GetText(), "100");
    Screenshot("SearchIntInputPopup");
    // While typing, and for two frames after the field lets go, a tap on the dimmed area closes nothing.
    Background().Clicked().Invoke();
    Advance(500_ms);
    EXPECT_TRUE(IsOpen());
    field.Unfocus();
    Step();
    Background().Clicked().Invoke();
    Step();
    EXPECT_TRUE(IsOpen());
    Step(2);
    Background().Clicked().Invoke();
    EXPECT_EQ(Await(result).Value, 100);

    // Below the minimum the text stays as typed, and the closing raises it; text that is no 32-bit number gives none.
    for (const auto& [typed, expected] : std::vector<std::pair<std::string, std::optional<int>>>{
             {"5", 10}, {"", std::nullopt}, {"12345678901", std::nullopt}, {"42", 42}}) {
        result = Open();
        InputField(Find("inputField")).SetText(typed);
        EXPECT_EQ(InputField(Find("inputField")).GetText(), typed);
        PressReturn();
        EXPECT_EQ(Await(result).Value, expected) << typed;
    }
}

} // namespace
} // namespace VEXO::Tests
