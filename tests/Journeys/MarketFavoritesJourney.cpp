#include "Engine/Base/Strings.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/TransferMarket/FavoritePlayersState.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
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

    static int Overall(const Sandbox::World::Person& person) {
        return Sandbox::World::GetCard(person.Spids.back()).Overall;
    }

    /// Stars players far enough apart in worth that their order cannot hang on a position's rounding, and gives them
    /// the worthiest first.
    std::vector<const Sandbox::World::Person*> StarFarApart(std::size_t count) {
        SeedClub(LocalServer);
        std::vector<const Sandbox::World::Person*> picked;
        for (const auto& person : Sandbox::World::People()) {
            if (person.Spids.empty() || person.IsRetired)
                continue;
            if (std::ranges::all_of(
                    picked, [&](const auto* other) { return std::abs(Overall(*other) - Overall(person)) >= 5; }))
                picked.push_back(&person);
            if (picked.size() == count)
                break;
        }
        EXPECT_EQ(picked.size(), count);
        std::ranges::sort(picked, std::greater{}, [](const auto* person) { return Overall(*person); });
        EnterHub();
        for (const auto* person : picked)
            Stores().Dispatch(SetFavoritePlayerAction{person->Spids.back(), 1});
        EXPECT_TRUE(RunUntil([&] { return Favorites().FavoritesAndCachedFavorites().size() == count; }));
        Tap("transferMarketButton");
        WaitForScreen(ScreenNames::TransferMarketScreen);
        Tap("favoritesTabButton");
        Advance(1_s);
        return picked;
    }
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
    // The most searched tile says where its player plays best, with his rating there.
    const std::string position = TextOf("searchTile/positionDisplay");
    EXPECT_TRUE(position.starts_with(EnumName(starred->PreferredPosition1()))) << position;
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

/// A list of favourites that another device has filled meanwhile takes no more: the star, which this one still offers,
/// tells why in a notice of its own, and no toast claims the player.
TEST_F(MarketFavoritesJourney, AStarBeyondAListFilledElsewhereIsRefusedWithItsReason) {
    const Sandbox::TestUser user = SeedClub(LocalServer);
    EnterHub();
    Tap("transferMarketButton");
    WaitForScreen(ScreenNames::TransferMarketScreen);
    Tap("popularPlayersTabButton");
    ASSERT_TRUE(
        RunUntil([] { return Stores().GetState<TransferMarketState>().TradePopularPlayersExpanded.Get() != nullptr; }));
    const auto& popular = *Stores().GetState<TransferMarketState>().TradePopularPlayersExpanded.Get();
    const auto isPopular = [&](std::int64_t spid) {
        return std::ranges::any_of(popular.SearchPopularPlayers,
                                   [&](const auto& entry) { return entry.Player->SpId() == spid; });
    };
    // The sandbox follows 60 players for a user: this device stars 59, and another the last.
    std::vector<std::int64_t> spids;
    for (const auto& person : Sandbox::World::People()) {
        if (spids.size() == 60)
            break;
        if (!person.Spids.empty() && !person.IsRetired && !isPopular(person.Spids.back()))
            spids.push_back(person.Spids.back());
    }
    for (std::size_t index = 0; index + 1 < spids.size(); ++index)
        Stores().Dispatch(SetFavoritePlayerAction{spids[index], 1});
    ASSERT_TRUE(RunUntil([] { return Favorites().FavoritesAndCachedFavorites().size() == 59; }, 1_min));
    const Json elsewhere = LocalServer.Ask("PUT /trade/favorite/" + std::to_string(spids.back()) + "/?grade=1", user);
    ASSERT_NE(elsewhere["result"], Json(false)) << elsewhere.Dump();
    Advance(2_s);

    Tap("searchTile");
    WaitForScreen("SearchPopularPlayersPopup");
    Tap("player1/rowButton");
    Advance(500_ms);
    Tap("player1/favorite");
    WaitForScreen("GenericInfoPopup");
    EXPECT_TRUE(ShowsText("Your list of favourites is full. Remove a player to make room."));
    EXPECT_FALSE(ShowsText("Added to your favourites."));
    EXPECT_EQ(Favorites().FavoritesAndCachedFavorites().size(), 59u);
    Screenshot("TransferMarketFavoritesFullPopup");
    Tap("confirmButton");
    WaitForScreen("SearchPopularPlayersPopup");
}

/// A star and an un-star of one card in quick succession: the second waits for the first and then goes, so the
/// server ends with the player's last choice; a choice that the server's list already shows is not sent again.
TEST_F(MarketFavoritesJourney, AQuickStarThenUnStarLeavesTheServerWithTheLastChoice) {
    SeedClub(LocalServer);
    EnterHub();
    Tap("transferMarketButton");
    WaitForScreen(ScreenNames::TransferMarketScreen);
    Tap("popularPlayersTabButton");
    ASSERT_TRUE(
        RunUntil([] { return Stores().GetState<TransferMarketState>().TradePopularPlayersExpanded.Get() != nullptr; }));
    const std::int64_t spid = Stores()
                                  .GetState<TransferMarketState>()
                                  .TradePopularPlayersExpanded.Get()
                                  ->SearchPopularPlayers.at(0)
                                  .Player->SpId();
    Tap("searchTile");
    WaitForScreen("SearchPopularPlayersPopup");
    Tap("player1/rowButton");
    Advance(500_ms);
    const std::string star = "PUT /trade/favorite/{spid}/";
    const std::string unStar = "DELETE /trade/favorite/{spid}/";
    const auto settle = [&](std::size_t stars, std::size_t unStars) {
        ASSERT_TRUE(RunUntil([&] {
            return LocalServer.Requests(star).size() == stars && LocalServer.Requests(unStar).size() == unStars;
        }));
        Advance(2_s);
        EXPECT_EQ(LocalServer.Requests(star).size(), stars) << "sent twice";
        EXPECT_EQ(LocalServer.Requests(unStar).size(), unStars) << "sent twice";
    };

    // Starred, then starred again and un-starred, as from the card's other displays, while the server still holds the
    // first: the un-star goes after it.
    LocalServer.Stall(star, 1);
    Stores().Dispatch(SetFavoritePlayerAction{spid, 1});
    ASSERT_TRUE(RunWhileStalled(1, 2_s, [&] { return LocalServer.Requests(star).size() == 1; }));
    Stores().Dispatch(SetFavoritePlayerAction{spid, 1});
    Stores().Dispatch(RemoveFavoritePlayerAction{spid, 1});
    RunWhileStalled(1, 500_ms);
    EXPECT_TRUE(LocalServer.Requests(unStar).empty()) << "the un-star went before the star was settled";
    LocalServer.Heal();
    settle(1, 1);
    EXPECT_FALSE(Favorites().IsFavorite(spid, 1));
    EXPECT_FALSE(Find("player1/favorite").Get("isOn").ToBool());
    Screenshot("SearchPopularPlayersPopup-unStarred");

    // Starred, then un-starred and starred again meanwhile: the last choice is what the server has already.
    LocalServer.Stall(star, 1);
    Stores().Dispatch(SetFavoritePlayerAction{spid, 1});
    ASSERT_TRUE(RunWhileStalled(1, 2_s, [&] { return LocalServer.Requests(star).size() == 2; }));
    Stores().Dispatch(RemoveFavoritePlayerAction{spid, 1});
    Stores().Dispatch(SetFavoritePlayerAction{spid, 1});
    RunWhileStalled(1, 500_ms);
    LocalServer.Heal();
    settle(2, 1);
    EXPECT_TRUE(Favorites().IsFavorite(spid, 1));
    EXPECT_TRUE(Find("player1/favorite").Get("isOn").ToBool());
}

TEST_F(MarketFavoritesJourney, TheOvrSorterOrdersTheFavouritesBothWaysAndBringsTheRowsInAgainOnEachTap) {
    const auto picked = StarFarApart(3);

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

TEST_F(MarketFavoritesJourney, ASelectedFavouriteScrollsOnlyAsFarAsItTakesToShowItWhole) {
    StarFarApart(8);
    const auto list = Find("favoritesTab/list").GetComponent<Game::UI::AdaptiveScroll>();
    ASSERT_GT(list->GetContentViewMaxSize(), list->GetScrollViewMaxSize() + 400);
    const auto bounds = [&](int place) {
        return Find("favoritesTab/list/favorite" + std::to_string(place)).Rect().WorldBounds();
    };
    const auto view = Find("favoritesTab/list").Rect().WorldBounds();
    // Moves the list until the row's edge stands 40 beyond the list's, less than half of it hidden.
    const auto cutAtBottom = [&](int place) {
        list->SetPosition(list->GetPosition() + view.Min.Y - 40 - bounds(place).Min.Y);
        Step(3);
        ASSERT_NEAR(bounds(place).Min.Y, view.Min.Y - 40, 1);
    };
    const auto cutAtTop = [&](int place) {
        list->SetPosition(list->GetPosition() + view.Max.Y + 40 - bounds(place).Max.Y);
        Step(3);
        ASSERT_NEAR(bounds(place).Max.Y, view.Max.Y + 40, 1);
    };

    // A row in full view is selected where it stands.
    Tap("favoritesTab/list/favorite1/rowButton");
    Advance(500_ms);
    EXPECT_EQ(list->GetPosition(), 0);

    // A row cut by the bottom comes up until its bottom is the list's, and no further.
    int lowest = 0;
    for (const auto& [index, row] : list->GetCreatedItems())
        if (row->GetNode().IsActive() && row->GetNode().Rect().WorldBounds().Min.Y < view.Min.Y)
            lowest = std::max(lowest, index);
    ASSERT_GT(lowest, 1);
    cutAtBottom(lowest);
    Tap("favoritesTab/list/favorite" + std::to_string(lowest) + "/rowButton");
    Advance(500_ms);
    // Within the gap that parts the rows.
    EXPECT_NEAR(bounds(lowest).Min.Y, view.Min.Y, 13);
    Screenshot("TransferMarketScreen_FavoritesSelectedAtTheBottom");

    // A row cut by the top comes down until its top is the list's.
    cutAtTop(2);
    Tap("favoritesTab/list/favorite2/rowButton");
    Advance(500_ms);
    EXPECT_NEAR(bounds(2).Max.Y, view.Max.Y, 13);
}

} // namespace
} // namespace VEXO::Tests
