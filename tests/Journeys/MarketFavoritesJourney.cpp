#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/TransferMarket/FavoritePlayersState.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "sandbox/World/World.h"
#include "tests/Support/Journey.h"
#include "tests/Support/SeedClub.h"

#include <algorithm>
#include <cstdlib>
#include <regex>

namespace VEXO::Tests {
namespace {

using namespace Game;

class MarketFavoritesJourney : public Journey {
protected:
    static const FavoritePlayersState& Favorites() { return Stores().GetState<FavoritePlayersState>(); }
};

TEST_F(MarketFavoritesJourney, APlayerStarredFromAPopularListStaysInTheFavouritesUntilTheTabIsLeft) {
    SeedClub(LocalServer);
    EnterHub();
    Tap("transferMarketButton");
    WaitForScreen(ScreenNames::TransferMarketScreen);
    Tap("popularPlayersTabButton");
    Advance(2_s);
    Screenshot("TransferMarketScreen_Popular");
    const auto& popular = Stores().GetState<TransferMarketState>().TradePopularPlayersExpanded.Get();
    ASSERT_TRUE(popular);
    const Ref<PlayerExpanded> starred = popular->SearchPopularPlayers.at(0).Player;
    // A count of searches is grouped like the prices beside it, on the tile and in every row of its list.
    ASSERT_GE(popular->SearchPopularPlayers.at(0).Count, 1000);
    const std::regex ungrouped("[0-9]{4}");
    EXPECT_FALSE(std::regex_search(TextOf("searchTile/searchCounter"), ungrouped))
        << TextOf("searchTile/searchCounter");

    Tap("searchTile");
    WaitForScreen("SearchPopularPlayersPopup");
    Tap("player1/rowButton");
    Advance(500_ms);
    EXPECT_TRUE(IsShown("player1/selectedButtons"));
    Screenshot("SearchPopularPlayersPopup");
    // Every place of the list is written whole, the tenth too.
    int places = 0;
    for (const Node& place : Node::Canvas().FindAll("indexText")) {
        EXPECT_FALSE(place.Get("truncated").ToBool()) << Text(place).GetText();
        ++places;
    }
    EXPECT_GE(places, 10);
    for (const Node& counter : Node::Canvas().FindAll("searchCounterText"))
        EXPECT_FALSE(std::regex_search(Text(counter).GetText(), ungrouped)) << Text(counter).GetText();
    Tap("player1/favorite");
    Advance(1_s);
    EXPECT_TRUE(Favorites().IsFavorite(starred->SpId(), 1));
    Tap("closeButton");
    Advance(500_ms);
    Tap("weekTile");
    WaitForScreen("WeekPopularPlayersPopup");
    Tap("closeButton");
    Advance(500_ms);
    Tap("topOrderTile");
    WaitForScreen("TopOrderPopularPlayersPopup");
    Tap("closeButton");
    Advance(500_ms);

    Tap("favoritesTabButton");
    Advance(1_s);
    ASSERT_TRUE(IsShown("favoritesTab/list/favorite0"));
    Screenshot("TransferMarketScreen_Favorites");
    // A selected favourite's buttons are all of a kind: the tab's main action is the search.
    Tap("favoritesTab/list/favorite0/rowButton");
    Advance(500_ms);
    ASSERT_TRUE(IsShown("favoritesTab/list/favorite0/buyButton"));
    EXPECT_EQ(Find("favoritesTab/list/favorite0/buyButton").GetColor().ToHex(),
              Find("favoritesTab/list/favorite0/infoButton").GetColor().ToHex());
    Tap("favoritesTab/list/favorite0/favorite");
    Advance(1_s);
    // The server has dropped him, but the tab keeps him in view while it is open.
    EXPECT_FALSE(Favorites().IsFavorite(starred->SpId(), 1));
    EXPECT_TRUE(IsShown("favoritesTab/list/favorite0"));

    Tap("popularPlayersTabButton");
    Advance(500_ms);
    Tap("favoritesTabButton");
    Advance(1_s);
    EXPECT_FALSE(IsShown("favoritesTab/list/favorite0"));
    EXPECT_TRUE(IsShown("favoritesTab/noFavoritesMessage"));
}

TEST_F(MarketFavoritesJourney, TheOvrSorterOrdersTheFavouritesBothWaysAndBringsTheRowsInAgainOnEachTap) {
    SeedClub(LocalServer);
    // Three favourites far enough apart in worth that their order cannot hang on a position's rounding.
    std::vector<const Sandbox::World::Person*> picked;
    for (const auto& person : Sandbox::World::People()) {
        if (person.Spids.empty() || person.IsRetired)
            continue;
        const int overall = Sandbox::World::GetCard(person.Spids.back()).Overall;
        if (std::ranges::all_of(picked, [&](const Sandbox::World::Person* other) {
                return std::abs(Sandbox::World::GetCard(other->Spids.back()).Overall - overall) >= 5;
            }))
            picked.push_back(&person);
        if (picked.size() == 3)
            break;
    }
    ASSERT_EQ(picked.size(), 3u);
    std::ranges::sort(picked, std::greater{}, [](const Sandbox::World::Person* person) {
        return Sandbox::World::GetCard(person->Spids.back()).Overall;
    });
    EnterHub();
    for (const auto* person : picked)
        Stores().Dispatch(SetFavoritePlayerAction{person->Spids.back(), 1});
    ASSERT_TRUE(RunUntil([] { return Favorites().FavoritesAndCachedFavorites().size() == 3; }));
    Tap("transferMarketButton");
    WaitForScreen(ScreenNames::TransferMarketScreen);
    Tap("favoritesTabButton");
    Advance(1_s);

    for (const bool isHighestFirst : {true, false}) {
        Tap("favoritesTab/sorters/ovrSorter");
        EXPECT_FALSE(IsShown("favoritesTab/list/favorite2")) << "the rows of a new order come in one by one";
        Advance(1_s);
        for (int place = 0; place < 3; ++place) {
            const auto* expected = picked.at(static_cast<std::size_t>(isHighestFirst ? place : 2 - place));
            EXPECT_NE(TextOf("favoritesTab/list/favorite" + std::to_string(place)).find(expected->FamilyName),
                      std::string::npos)
                << (isHighestFirst ? "highest first, at " : "lowest first, at ") << place;
        }
    }
}

} // namespace
} // namespace VEXO::Tests
