/*
 * Checks how popular-player records are ranked and turned into cards, and how the market's state
 * follows popular and favourite players. The two ranking tests hand small records straight to the
 * static functions of PopularPlayersHandler, with no registry or server. The fixture tests
 * dispatch actions through the registry, let them settle, and compare the state, the requests that
 * reached the sandbox server and the popups or toasts shown. The favourite lists are also
 * collected by a flow of the test's own, because the state holds just the latest list and cannot
 * show one that came and went.
 */
#include "Engine/Scene/Markup.h"
#include "Game/Handlers/TransferMarket/PopularPlayersHandler.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Store/TransferMarket/FavoritePlayersState.h"
#include "Game/Store/TransferMarket/PopularPlayersFlow.h"
#include "Game/Store/TransferMarket/TransferMarketFlow.h"
#include "Server/TransferPriceRecords.h"
#include "sandbox/World/World.h"
#include "tests/Support/ClubTest.h"

namespace VEXO::Game {
namespace {

using Key = PopularPlayersHandler::CardKey;
using PopularityType = TradeWeekPopularPlayerExpanded::PopularityType;

Ref<Server::TradeSearchPopularPlayer> Searched(std::int64_t spid, std::int64_t count) {
    return MakeRef<Server::TradeSearchPopularPlayer>(Server::TradeSearchPopularPlayer{.Spid = spid, .Count = count});
}

// The rate defaults to 0 for entries of the price list, and rate entries in turn pass a price of
// 0, so an entry ranks by the one figure that its list is about.
Ref<Server::TradeWeekPopularPlayer> Moved(std::int64_t spid, BigInteger price, double rate = 0) {
    return MakeRef<Server::TradeWeekPopularPlayer>(Server::TradeWeekPopularPlayer{
        .Spid = spid,
        .WeekDiff = MakeRef<Server::TradeWeekPopularPlayer_WeekDiff>(
            Server::TradeWeekPopularPlayer_WeekDiff{.Price = std::move(price), .Rate = rate})});
}

Ref<Server::TradeTopOrderPopularPlayer> Traded(std::int64_t spid, std::int64_t grade, BigInteger price) {
    return MakeRef<Server::TradeTopOrderPopularPlayer>(
        Server::TradeTopOrderPopularPlayer{.Spid = spid, .Grade = grade, .Price = std::move(price)});
}

// Search and Week are filled in because the handler throws when they are missing; their lists and
// TopOrder stay empty, which it accepts as a record without players.
Server::TradePopularPlayers Record() {
    return {.Search = MakeRef<Server::TradePopularPlayers_Search>(),
            .Week = MakeRef<Server::TradePopularPlayers_Week>()};
}

TEST(PopularPlayersRanking, KeepsTheLeadersOfEachListInAStableOrder) {
    auto record = Record();
    // Twelve searched players over all positions: the ten most searched, ties by the lower spid, whatever the list.
    record.Search->Fw = {Searched(40, 50), Searched(12, 90)};
    record.Search->Gk = {Searched(30, 50), Searched(11, 90), Searched(13, 10)};
    record.Search->Df = {Searched(20, 70), Searched(21, 70), Searched(22, 5), Searched(23, 60)};
    record.Search->Mf = {Searched(50, 80), Searched(51, 3), Searched(52, 40)};
    std::vector<std::int64_t> searched;
    for (const auto& entry : PopularPlayersHandler::RankSearch(record))
        searched.push_back(entry->Spid);
    // The counts run 90, 90, 80, 70, 70, 60, 50, 50, 40, 10. Player 11 precedes 12 although he
    // stands in a later list, and 22 with 5 searches and 51 with 3 fall outside the ten.
    EXPECT_EQ(searched, (std::vector<std::int64_t>{11, 12, 50, 20, 21, 23, 30, 40, 52, 13}));

    // Prices compare as numbers, and a fall ranks below every rise; only five of each kind count.
    record.Week->Price = {Moved(60, -5000), Moved(61, 9), Moved(62, BigInteger::Parse("100000000000000000000"))};
    // The rates run from 0 for player 70 to about 0.6 for player 76, two entries more than the
    // ranking keeps.
    for (int index = 0; index < 7; ++index)
        record.Week->Rate.push_back(Moved(70 + index, 0, 0.1 * index));
    std::vector<std::int64_t> byPrice;
    for (const auto& entry : PopularPlayersHandler::RankWeekPrice(record))
        byPrice.push_back(entry->Spid);
    // 10 to the power of 20 does not fit into 64 bits, so the price has to stay a BigInteger;
    // compared as text, 9 would come ahead of it.
    EXPECT_EQ(byPrice, (std::vector<std::int64_t>{62, 61, 60}));
    std::vector<std::int64_t> byRate;
    for (const auto& entry : PopularPlayersHandler::RankWeekRate(record))
        byRate.push_back(entry->Spid);
    // The highest rate leads, and 71 and 70 are cut off.
    EXPECT_EQ(byRate, (std::vector<std::int64_t>{76, 75, 74, 73, 72}));
}

TEST(PopularPlayersRanking, BuildsEachCardOnceAndListsItWhereverItRanks) {
    auto record = Record();
    record.Search->Fw = {Searched(7, 100), Searched(8, 90)};
    record.Week->Price = {Moved(7, 300)};
    record.Week->Rate = {Moved(7, 0, 0.5), Moved(9, 0, 0.2)};
    record.TopOrder = {Traded(7, 5, 900), Traded(7, 1, 800), Traded(8, 2, 950)};
    // Search and weekly entries carry no grade and stand for the grade 1 card, so {7, 1} arises
    // four times and is listed once. The keys follow the search list, the weekly lists and then
    // the trades by falling price: 950 gives {8, 2}, 900 gives {7, 5}, and 800 gives {7, 1}, which
    // is already there.
    EXPECT_EQ(PopularPlayersHandler::PreprocessPopularityData(record),
              (std::vector<Key>{{7, 1}, {8, 1}, {9, 1}, {8, 2}, {7, 5}}));

    // Player 9 has no card: his entry goes, the others stay.
    const auto cards = [](std::int64_t spid, std::int64_t grade) {
        // The lookup answers with a null Ref for a card it cannot build; the structure must leave
        // such an entry out instead of storing the null.
        if (spid == 9)
            return Ref<PlayerExpanded>();
        auto player = MakeRef<Server::Player>();
        player->Spid = spid;
        player->Grade = grade;
        return MakeRef<PlayerExpanded>(PlayerExpanded{.ServerPlayer = player});
    };
    const auto structure = PopularPlayersHandler::CreatePopularPlayersExpandedStructure(cards, record);
    ASSERT_EQ(structure.SearchPopularPlayers.size(), 2u);
    // The search count travels from the record to the entry beside the card.
    EXPECT_EQ(structure.SearchPopularPlayers.at(0).Count, 100);
    std::vector<std::pair<std::int64_t, PopularityType>> week;
    for (const auto& entry : structure.WeekPopularPlayers)
        week.emplace_back(entry.Player->SpId(), entry.Type);
    // Player 7 moved in both price and rate and keeps one entry for each, price first; the rate
    // entry of player 9 is gone.
    EXPECT_EQ(week, (std::vector<std::pair<std::int64_t, PopularityType>>{{7, PopularityType::Price},
                                                                          {7, PopularityType::Rate}}));
    std::vector<Key> top;
    for (const auto& entry : structure.TopOrderPopularPlayers)
        top.emplace_back(entry.Player->SpId(), entry.Player->Grade());
    // Ordered by price again: 950, 900, 800. The grade 1 card is listed here although the search
    // and weekly lists use it too.
    EXPECT_EQ(top, (std::vector<Key>{{8, 2}, {7, 5}, {7, 1}}));

    EXPECT_TRUE(
        PopularPlayersHandler::CreatePopularPlayersExpandedStructure(cards, Record()).WeekPopularPlayers.empty());
    // A weekly entry that does not say how it moved, or a missing list, spoils the whole record.
    record.Week->Rate.push_back(MakeRef<Server::TradeWeekPopularPlayer>());
    // The new entry has a null WeekDiff, and one such entry makes the call throw although the rest
    // of the record can be read.
    EXPECT_ANY_THROW(PopularPlayersHandler::PreprocessPopularityData(record));
    // A default record has neither Search nor Week, unlike the present but empty ones of Record().
    EXPECT_ANY_THROW(PopularPlayersHandler::PreprocessPopularityData(Server::TradePopularPlayers{}));
}

/// Keeps every list of favourite cards that reached the state.
class FavoriteListsSeen final : public Core::Store::BaseFlow {
public:
    // Static, so that a test can read it without the flow instance. It outlives a single test, so
    // the fixture has to clear it.
    static inline std::vector<std::vector<PopularPlayersHandler::CardKey>> Lists;

private:
    void OnActivated() override {
        Register([](TradeFavoritePlayersExpandedAction action) {
            // The list is added before the loop, so an update without cards is recorded as an
            // empty list.
            auto& list = Lists.emplace_back();
            for (const auto& card : action.Data)
                list.emplace_back(card->SpId(), card->Grade());
        });
    }
};

// Runs the transfer-market stores and flows for a signed-in account. A test that needs two actions
// in flight dispatches on the registry itself and settles afterwards.
class MarketFollowingTest : public Tests::ClubTest {
protected:
    MarketFollowingTest() {
        registry.RegisterStores<TransferMarketState, TransferMarketPriceState, FavoritePlayersState>();
        registry.RegisterFlows<TransferMarketFlow, FavoritePlayersFlow, PopularPlayersFlow, FavoriteListsSeen>();
        SignIn();
        // Cleared after signing in, so that neither an earlier test nor the sign-in leaves lists
        // that a comparison of the seen lists would count.
        FavoriteListsSeen::Lists.clear();
    }

    static std::vector<std::vector<Key>> ShownFavoriteLists() { return FavoriteListsSeen::Lists; }

    const TransferMarketState& Market() const { return StateOf<TransferMarketState>(); }
    const FavoritePlayersState& Favorites() const { return StateOf<FavoritePlayersState>(); }

    // Reduces the cards to spid and grade in the state's order, so that a list can be compared
    // whole.
    std::vector<Key> FavoriteKeys() const {
        std::vector<Key> keys;
        for (const auto& card : Favorites().ExpandedFavoritePlayers.Get())
            keys.emplace_back(card->SpId(), card->Grade());
        return keys;
    }

    // Spids maps a player to his followed grades. The record stands for the whole list, so
    // dispatching it replaces what was followed before.
    static Ref<Server::TradeFavoritePlayers> FavoritesOf(std::int64_t spid, std::int64_t grade) {
        auto record = MakeRef<Server::TradeFavoritePlayers>();
        record->Spids[spid] = {grade};
        return record;
    }
};

TEST_F(MarketFollowingTest, ThePopularityTabFetchesOnceAndShowsTheSandboxsLeaders) {
    Do(TradePopularPlayersTabOpenedAction{});
    // The second opening finds the players already there and must not ask the server again.
    Do(TradePopularPlayersTabOpenedAction{});
    EXPECT_EQ(server.Requests("GET /trade/popular").size(), 1u);
    EXPECT_FALSE(Market().PopularPlayersFetchFailed);

    const Ref<TradePopularPlayersExpanded> popular = Market().TradePopularPlayersExpanded.Get();
    ASSERT_TRUE(popular);
    EXPECT_EQ(popular->SearchPopularPlayers.size(), PopularPlayersHandler::SearchPlayersShown);
    EXPECT_EQ(popular->TopOrderPopularPlayers.size(), PopularPlayersHandler::TopOrderPlayersShown);
    EXPECT_FALSE(popular->WeekPopularPlayers.empty());
    // Search entries name no grade, so their cards are built at grade 1.
    for (const auto& entry : popular->SearchPopularPlayers)
        EXPECT_EQ(entry.Player->Grade(), 1);
    // A trade entry's price belongs to its own grade, so the expected price is worked out for that
    // card and grade.
    for (const auto& entry : popular->TopOrderPopularPlayers)
        EXPECT_EQ(entry.Price, Sandbox::World::PriceOf(Sandbox::World::GetCard(entry.Player->SpId()),
                                                       static_cast<int>(entry.Player->Grade())));

    // The game-mode selection forgets them, so the next tab fetches anew.
    Do(GameModeSelectionScreenOpenedAction{});
    Do(TradePopularPlayersTabOpenedAction{});
    EXPECT_EQ(server.Requests("GET /trade/popular").size(), 2u);
}

/// A fetch that brings no record, refused or answered without one, leaves nothing on its way, which the state keeps
/// until the players are asked for again; a retry fetches, and then the lists are there and the failure forgotten.
TEST_F(MarketFollowingTest, AFetchWithoutTheRecordIsKeptAsFailedUntilARetryBringsIt) {
    // The last argument limits a fault to one request, so the retry gets the sandbox's ordinary
    // answer. The second fault is a successful reply that lacks the record.
    const std::function<void()> faults[] = {
        [&] { server.Refuse("GET /trade/popular", Sandbox::Refusal::BadRequest("busy"), 1); },
        [&] { server.Answer("GET /trade/popular", {.Body = R"({"result": true})"}, 1); },
    };
    for (const auto& fault : faults) {
        // Forgets the players from the round before; otherwise the tab would find them and send
        // nothing.
        Do(GameModeSelectionScreenOpenedAction{});
        fault();
        Do(TradePopularPlayersTabOpenedAction{});
        EXPECT_TRUE(Market().PopularPlayersFetchFailed);
        EXPECT_FALSE(Market().TradePopularPlayersExpanded.Get());

        Do(TradePopularPlayersRetryRequestedAction{});
        EXPECT_TRUE(Market().TradePopularPlayersExpanded.Get());
        EXPECT_FALSE(Market().PopularPlayersFetchFailed);
    }
    // Two faults, with a failed fetch and a retry for each, make four requests, so no fetch was
    // repeated unasked.
    EXPECT_EQ(server.Requests("GET /trade/popular").size(), 4u);
}

TEST_F(MarketFollowingTest, StarringBuildsThePricedCardAndALateOlderListIsDropped) {
    const std::int64_t spid = Cards().at(0)->SpId();
    Do(SetFavoritePlayerAction{spid, 2});
    EXPECT_EQ(server.Requests("PUT /trade/favorite/{spid}/").at(0).Target,
              "/trade/favorite/" + std::to_string(spid) + "/?grade=2");
    ASSERT_EQ(FavoriteKeys(), (std::vector<Key>{{spid, 2}}));
    EXPECT_EQ(Favorites().ExpandedFavoritePlayers.Get().at(0)->BasePrice(),
              std::to_string(Sandbox::World::PriceOf(Sandbox::World::GetCard(spid), 2)));
    EXPECT_TRUE(Favorites().IsFavorite(spid, 2));
    EXPECT_EQ(toasts.size(), 1u);

    // Two lists in quick succession: only the newer one is ever shown, whichever expansion ends last.
    const std::int64_t other = Cards().at(1)->SpId();
    // Dispatched straight on the registry, with no settling in between, so the second list arrives
    // while the cards of the first may still be in the making.
    registry.Dispatch(TradeFavoritePlayersUpdatedAction{FavoritesOf(spid, 3)});
    registry.Dispatch(TradeFavoritePlayersUpdatedAction{FavoritesOf(other, 4)});
    Settle();
    EXPECT_EQ(FavoriteKeys(), (std::vector<Key>{{other, 4}}));
    // The state alone would not show a list that was replaced at once; the recorded lists show
    // that {spid, 3} was never published.
    EXPECT_EQ(ShownFavoriteLists(), (std::vector<std::vector<Key>>{{{spid, 2}}, {{other, 4}}}));

    // A null record is taken as following nobody, not as no change.
    Do(TradeFavoritePlayersUpdatedAction{nullptr});
    EXPECT_TRUE(FavoriteKeys().empty());
}

TEST_F(MarketFollowingTest, AChangeThatFailsSaysWhyInAPopupAndLeavesTheListAsTheServerHasIt) {
    // The sandbox's list is full with sixty players, so the sixty-first is turned away by its limit.
    const auto& world = Sandbox::World::Cards();
    // Index 60 is used below, so the world needs at least 61 cards.
    ASSERT_GT(world.size(), 60u);
    // These requests go to the server directly, past the client's flows, so the client learns of
    // them through the reload.
    for (std::size_t index = 0; index < 60; ++index)
        server.Ask("PUT /trade/favorite/" + std::to_string(world.at(index).Spid) + "/?grade=1", user);
    ReloadAccount();
    ASSERT_TRUE(Favorites().IsFull());
    const std::int64_t followed = world.at(0).Spid;

    const struct {
        std::function<void()> Change;
        std::string Description;
    } cases[] = {
        {[&] { registry.Dispatch(SetFavoritePlayerAction{world.at(60).Spid, 1}); }, "$TRADE_MAX_FAVORITE_PLAYERS"},
        // A second grade of a followed player is no new player; a refusal that words its message shows it.
        {[&] {
             // The message holds a tag, and the popup has to show it escaped rather than as
             // formatting.
             server.Answer("PUT /trade/favorite/{spid}/",
                           {.Body = R"({"result": false, "code": 39000400, "message": "Try <b>later</b>"})"}, 1);
             registry.Dispatch(SetFavoritePlayerAction{followed, 2});
         },
         Markup::Escape("Try <b>later</b>")},
        // A refusal with no message in it has no reason to give. (An answer with no record in it may have come of a
        // change that was made, and is found out instead.)
        {[&] {
             server.Answer("DELETE /trade/favorite/{spid}/",
                           {.Status = 502, .Body = R"({"result": false, "code": 39000400})"}, 1);
             registry.Dispatch(RemoveFavoritePlayerAction{followed, 1});
         },
         "$M_SEVER_ERROR_MESSAGE_2"},
    };
    for (const auto& [change, description] : cases) {
        change();
        Settle();
        const auto popup = screens.OpenedPopup<GenericInfoPopupConfig>();
        ASSERT_TRUE(popup) << description;
        EXPECT_EQ(popup->PopupDescription, description);
        EXPECT_EQ(popup->EnabledButtons, InfoButtons::Confirm);
        // The popup is answered before the next change, so that each case is judged by its own.
        Answer<GenericInfoPopupConfig>();
        EXPECT_TRUE(toasts.empty()) << description;
    }
    // The refused removal leaves grade 1 followed, and neither the second grade nor the
    // sixty-first player got in, so the count is still 60.
    EXPECT_TRUE(Favorites().IsFavorite(followed, 1));
    EXPECT_FALSE(Favorites().IsFavorite(followed, 2));
    EXPECT_FALSE(Favorites().IsFavorite(world.at(60).Spid, 1));
    EXPECT_EQ(Favorites().ExpandedFavoritePlayers.Get().size(), 60u);
}

} // namespace
} // namespace VEXO::Game
