#include "Game/Navigation/ScreenNames.h"
#include "Game/Navigation/TransferMarketSearchPopups.h"
#include "Game/SQL/Players/PlayerSearchAids.h"
#include "Game/Store/TransferMarket/TransferMarketPriceState.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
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

    void OpenSearch() {
        EnterHub();
        Tap("transferMarketButton");
        WaitForScreen(ScreenNames::TransferMarketScreen);
        Tap("searchButton");
        ASSERT_TRUE(RunUntil([] { return Market().IsSearchScreenOpen.Get(); }));
        Find("searchScreen/confirmButton");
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
    WaitForText(suggestions.front().Name.substr(0, 2));
    Screenshot("TransferMarketSearchSuggestions");
    TapText(suggestions.front().Name);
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
    Tap("maxLevel");
    Find("craftLevelDropdown");
    Screenshot("TransferMarketSearchCraftLevels");
    // The levels are in order, the first being +1.
    Tap(Find("craftLevelParent").Children().at(2));
    ASSERT_TRUE(RunUntil([] { return Market().MaxFiltersValues.contains(MinMaxFilterType::CraftLevel); }));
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

    Tap("valueSorter");
    Tap("scroll/rowButton");
    Find("buyButton");
    ASSERT_TRUE(RunUntil([] { return Stores().GetState<TransferMarketPriceState>().TradeHistory != nullptr; }));
    EXPECT_EQ(Stores().GetState<TransferMarketPriceState>().TradeHistory->History.size(), 30u);
    Screenshot(TransferMarketPlayerSearchResultPopupConfig::PopupName);
}

} // namespace
} // namespace VEXO::Tests
