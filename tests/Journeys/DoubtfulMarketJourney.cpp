#include "Game/AgentSystem/AgentSystemModels.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/AgentSystem/AgentPlayerSelectPopupState.h"
#include "Game/Store/AgentSystem/AgentSystemActions.h"
#include "Game/Store/AgentSystem/AgentSystemState.h"
#include "Game/Store/Crests/CrestsState.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/TransferMarket/FavoritePlayersState.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "Game/Store/UserInfo/UserInfoState.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Server/TransferMarketRecords.h"
#include "sandbox/Endpoints/Agents.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Market.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Endpoints/Roster.h"
#include "sandbox/Endpoints/Teams.h"
#include "sandbox/World/World.h"
#include "tests/Support/DoubtfulJourney.h"
#include "tests/Support/PlatformSignIn.h"
#include "tests/Support/SeedClub.h"

namespace VEXO::Tests {
namespace {

using namespace Game;

/// The transfer market's own orders, and the other changes of a club's cards, with an answer lost on its way.
class DoubtfulMarketJourney : public DoubtfulJourney {
public:
    static std::int64_t TradedSpid(std::size_t index) { return Sandbox::World::Cards().at(index * 89 + 11).Spid; }
    static const TransferMarketState& Market() { return Stores().GetState<TransferMarketState>(); }

    std::vector<Server::TradeSellOrder> SellsOnServer() {
        std::vector<Server::TradeSellOrder> orders;
        LocalServer.Run(
            [&](Sandbox::Backend& host) { orders = Sandbox::Market::SellOrders(host.Accounts().At(User.Id)); });
        return orders;
    }
    std::vector<Server::TradeBuyOrder> BuysOnServer() {
        std::vector<Server::TradeBuyOrder> orders;
        LocalServer.Run(
            [&](Sandbox::Backend& host) { orders = Sandbox::Market::BuyOrders(host.Accounts().At(User.Id)); });
        return orders;
    }
    void PlaceBuy(std::int64_t spid, std::int64_t grade, std::int64_t price) {
        const Json reply = LocalServer.Ask("POST /trade/buy", User,
                                           {{"spid", spid}, {"grade", grade}, {"price", std::to_string(price)}});
        ASSERT_NE(reply["result"], Json(false)) << reply.Dump();
    }
    void PlaceSale(std::int64_t spid, std::int64_t price) {
        std::string cardId;
        LocalServer.Run([&](Sandbox::Backend& host) {
            cardId = Sandbox::Cards::Grant(host, host.Accounts().At(User.Id),
                                           {.Spid = spid, .Grade = 1, .State = Sandbox::Cards::Reserve})
                         ->Id;
        });
        const Json reply =
            LocalServer.Ask("POST /trade/sell", User,
                            Json(Server::TransferMarketPlayerSellRequest{
                                .Players = {{cardId, std::to_string(price)}}, .SellType = 1, .PriceType = 2}));
        ASSERT_NE(reply["result"], Json(false)) << reply.Dump();
    }
    void OpenOrders() {
        EnterHub();
        Tap("transferTab");
        WaitForScreen(ScreenNames::TransferMarketScreen);
        Tap("ordersTabButton");
        Advance(1_s);
    }
    /// The count of orders that the tab shows is the server's.
    void ExpectTheOrdersShownToBeTheServers() {
        Advance(2_s);
        EXPECT_EQ(TextOf("ordersTab/ordersCount"), std::to_string(SellsOnServer().size() + BuysOnServer().size()));
    }

    /// The row of a buy order that nobody meets, selected.
    void ComeToCancel() {
        User = SeedClub(LocalServer);
        LocalServer.Run([&](Sandbox::Backend& host) { Sandbox::AddBp(host.Accounts().At(User.Id), 900'000'000); });
        const std::int64_t spid = TradedSpid(0);
        PlaceBuy(spid, 1, Sandbox::Market::Limits(spid, 1).first);
        OpenOrders();
        ASSERT_TRUE(RunUntil([] { return Market().GroupedExpandedBuyOrders->size() == 1; }));
        Tap("ordersTab/list/order0/rowButton");
        Advance(500_ms);
        const std::string name = Market().GroupedExpandedBuyOrders->front()->Player()->Name;
        Asked = {"PUT /trade/cancel", "ordersTab/list/order0/cancelOrderButton", "Cancel order " + name};
        ExpectOnTheAccount = [this](bool isCarriedOut) {
            EXPECT_EQ(BuysOnServer().size(), isCarriedOut ? 0u : 1u);
            EXPECT_EQ(Market().ServerBuyOrders.size(), BuysOnServer().size());
            ExpectTheOrdersShownToBeTheServers();
        };
    }

    /// The sale popup of an expired sale listed again.
    void ComeToRelist() {
        User = SeedClub(LocalServer);
        const std::int64_t spid = TradedSpid(3);
        PlaceSale(spid, Sandbox::Market::Limits(spid, 1).second);
        OpenOrders();
        ASSERT_TRUE(RunUntil([] { return Market().GroupedExpandedSellOrders->size() == 1; }));
        Skip(25_h);
        Advance(2_s);
        Tap("ordersTab/list/order0/rowButton");
        Advance(500_ms);
        Tap("ordersTab/list/order0/restartOrderButton");
        WaitForScreen("TransferMarketPopUpSale");
        Advance(1_s);
        Asked = {"PUT /trade/reorder", "individualSellTab/confirmOrderButton", "Your card is on the market."};
        const DateTime expiry = SellsOnServer().at(0).ExpireAt;
        ExpectOnTheAccount = [this, expiry](bool isCarriedOut) {
            const auto orders = SellsOnServer();
            ASSERT_EQ(orders.size(), 1u);
            EXPECT_EQ(orders.front().ExpireAt > expiry, isCarriedOut);
            ASSERT_EQ(Market().ServerSellOrders.size(), 1u);
            EXPECT_EQ(Market().ServerSellOrders.front()->ExpireAt, orders.front().ExpireAt);
            Advance(2_s);
            EXPECT_EQ(TextOf("ordersTab/list/order0/orderStatus"), isCarriedOut ? "Selling" : "Expired");
        };
    }

    /// The collection popup of a card that the traders bought at once, with a fee coupon applied or not.
    void ComeToCollect(bool withACoupon) {
        User = SeedClub(LocalServer);
        const std::int64_t spid = TradedSpid(1);
        PlaceSale(spid, Sandbox::Market::Limits(spid, 1).first);
        ASSERT_EQ(SellsOnServer().at(0).State, 1) << "the traders met the sale";
        OpenOrders();
        ASSERT_TRUE(RunUntil([] { return Market().ExpandedSellOrders.size() == 1; }));
        Tap("ordersTab/list/order0/receiveBpButton");
        WaitForScreen("TransferMarketPopUpReceiveBp");
        Advance(500_ms);
        if (withACoupon) {
            Tap("applyCouponButton");
            WaitForScreen("TransferMarketPopUpSelectCoupon");
            Advance(500_ms);
            Tap("couponsScroll/applyButton");
            WaitForScreen("TransferMarketPopUpReceiveBp");
            Advance(500_ms);
        }
        // The proceeds show only in the balance, which `TryLosing` holds against the server's.
        Asked = {"PUT /trade/sold", "confirmButton", ""};
        ExpectOnTheAccount = [this](bool isCarriedOut) {
            EXPECT_EQ(SellsOnServer().size(), isCarriedOut ? 0u : 1u);
            EXPECT_EQ(Market().ServerSellOrders.size(), SellsOnServer().size());
            ExpectTheOrdersShownToBeTheServers();
        };
    }
    void ComeToCollect() { ComeToCollect(false); }
    void ComeToCollectWithACoupon() { ComeToCollect(true); }

    /// The orders tab with two cards bought at once, to be received.
    void ComeToReceive() {
        User = SeedClub(LocalServer);
        LocalServer.Run([&](Sandbox::Backend& host) { Sandbox::AddBp(host.Accounts().At(User.Id), 900'000'000); });
        const std::int64_t spid = TradedSpid(2);
        for (int order = 0; order < 2; ++order)
            PlaceBuy(spid, 2, Sandbox::Market::Limits(spid, 2).second);
        OpenOrders();
        ASSERT_TRUE(RunUntil([] { return Market().ExpandedBuyOrders.size() == 2; }));
        Asked = {"PUT /trade/bought", "ordersTab/acceptAllPlayersButton", "TransferMarketPopupReceivePlayers"};
        ExpectOnTheAccount = [this](bool isCarriedOut) {
            EXPECT_EQ(BuysOnServer().size(), isCarriedOut ? 0u : 2u);
            EXPECT_EQ(Market().ServerBuyOrders.size(), BuysOnServer().size());
            if (isCarriedOut) {
                Advance(1_s);
                Screenshot("DoubtfulMarketReceivedAfterALostAnswer");
                EXPECT_EQ(Find("playersScroll").GetComponent<UI::AdaptiveScroll>()->GetCreatedItems().size(), 2u);
                Tap("confirmButton");
                WaitForScreen(ScreenNames::TransferMarketScreen);
            }
            ExpectTheOrdersShownToBeTheServers();
        };
    }

    /// In the list of the most searched players, the first one selected; starred already or not.
    void ComeToStar(bool isStarred) {
        User = SeedClub(LocalServer);
        EnterHub();
        Tap("transferMarketButton");
        WaitForScreen(ScreenNames::TransferMarketScreen);
        Tap("popularPlayersTabButton");
        Advance(2_s);
        const auto& popular = Market().TradePopularPlayersExpanded.Get();
        ASSERT_TRUE(popular);
        const std::int64_t spid = popular->SearchPopularPlayers.at(0).Player->SpId();
        if (isStarred) {
            Stores().Dispatch(SetFavoritePlayerAction{spid, 1});
            ASSERT_TRUE(RunUntil([&] { return Favorites().IsFavorite(spid, 1); }));
            Advance(3_s);
        }
        Tap("searchTile");
        WaitForScreen("SearchPopularPlayersPopup");
        Tap("player1/rowButton");
        Advance(500_ms);
        Asked =
            isStarred
                ? DoubtfulRequest{"DELETE /trade/favorite/{spid}/", "player1/favorite", "Removed from your favourites."}
                : DoubtfulRequest{"PUT /trade/favorite/{spid}/", "player1/favorite", "Added to your favourites."};
        ExpectOnTheAccount = [spid, isStarred](bool isCarriedOut) {
            EXPECT_EQ(Favorites().IsFavorite(spid, 1), isStarred != isCarriedOut);
        };
    }
    void ComeToStar() { ComeToStar(false); }
    void ComeToUnstar() { ComeToStar(true); }
    static const FavoritePlayersState& Favorites() { return Stores().GetState<FavoritePlayersState>(); }

    /// The state of the card on the server.
    std::string StateOnServer(const std::string& cardId) {
        std::string state;
        LocalServer.Run(
            [&](Sandbox::Backend& host) { state = Sandbox::Cards::Find(host.Accounts().At(User.Id), cardId)->State; });
        return state;
    }
    static std::string StateOnClient(const std::string& cardId) {
        for (const auto& card : Stores().GetState<PlayersState>().Cards())
            if (card->ServerPlayerId() == cardId)
                return card->ServerPlayer->State;
        return {};
    }
    /// The players' list of the club, a card of its own in the tab of its state selected: a reserve card to register,
    /// or a registered one in no squad to take out.
    void ComeToMove(bool isRegistered) {
        User = SeedClub(LocalServer);
        std::string cardId;
        LocalServer.Run([&](Sandbox::Backend& host) {
            const Sandbox::Cards::NewCard card{.Spid = TradedSpid(4),
                                               .Grade = 1,
                                               .State =
                                                   isRegistered ? Sandbox::Cards::Registered : Sandbox::Cards::Reserve};
            cardId = Sandbox::Cards::Grant(host, host.Accounts().At(User.Id), card)->Id;
        });
        SignIn();
        const std::string tab = isRegistered ? "registeredTab" : "reserveTab";
        Tap("clubTeamButton");
        WaitForScreen(ScreenNames::ClubTeamMainScreen);
        Tap("playersButton");
        WaitForScreen(ScreenNames::PlayerManagementScreen);
        // The list opens on the registered cards.
        if (!isRegistered)
            Tap(tab + "Button");
        Advance(1_s);
        Tap(CardRowOf(tab, cardId));
        Advance(500_ms);
        std::string name;
        for (const auto& card : Stores().GetState<PlayersState>().Cards())
            if (card->ServerPlayerId() == cardId)
                name = card->Name;
        Asked = isRegistered ? DoubtfulRequest{"DELETE /players/registry/{card}", "registeredTab/unregisterButton",
                                               name + " has been unregistered."}
                             : DoubtfulRequest{"PUT /players/registry/{card}", "reserveTab/registerButton",
                                               name + " has been registered."};
        ExpectOnTheAccount = [this, cardId, isRegistered](bool isCarriedOut) {
            const std::string moved = isRegistered ? Sandbox::Cards::Reserve : Sandbox::Cards::Registered;
            const std::string stayed = isRegistered ? Sandbox::Cards::Registered : Sandbox::Cards::Reserve;
            EXPECT_EQ(StateOnServer(cardId), isCarriedOut ? moved : stayed);
            EXPECT_EQ(StateOnClient(cardId), StateOnServer(cardId));
            EXPECT_EQ(LocalServer.Requests("PUT /players/registry/replace").size(), 0u)
                << "a second change for one tap";
        };
    }
    void ComeToRegister() { ComeToMove(false); }
    void ComeToUnregister() { ComeToMove(true); }

    /// The choice of the profile's crest, another that the user may wear picked.
    void ComeToChooseACrest() {
        User = SeedClub(LocalServer);
        EnterHub();
        Tap("userInfoButton");
        WaitForScreen(ScreenNames::UserInfoScreen);
        ASSERT_TRUE(RunUntil([] { return Stores().GetState<UserInfoState>().UserProfile != nullptr; }));
        Advance(1_s);
        const std::int64_t before = Stores().GetState<UserInfoState>().ShownIconId();
        Tap("changeProfileImageButton");
        WaitForScreen("ProfileImageSelectionPopup");
        Advance(500_ms);
        const auto crests = CrestsSelectors::SelectFilteredCrestInfos(Stores(), true);
        const auto other =
            std::ranges::find_if(crests, [&](const CrestInfo& crest) { return crest.IsUsable && crest.Id != before; });
        ASSERT_NE(other, crests.end());
        const std::int64_t chosen = other->Id;
        Tap("item" + std::to_string(chosen));
        // The profile shows the crest, and nothing else tells of it.
        Asked = {"PUT /user/profile/icon", "confirmButton", ""};
        ExpectOnTheAccount = [this, before, chosen](bool isCarriedOut) {
            std::int64_t worn = -1;
            LocalServer.Run([&](Sandbox::Backend& host) {
                const auto& record = host.Accounts().At(User.Id).Read<Sandbox::Profile>().Record;
                worn = record.Profile && record.Profile->Iconid ? *record.Profile->Iconid : 0;
            });
            EXPECT_EQ(worn, isCarriedOut ? chosen : before);
            EXPECT_EQ(Stores().GetState<UserInfoState>().ShownIconId(), worn);
            if (isCarriedOut)
                Screenshot("DoubtfulMarketCrestAfterALostAnswer");
        };
    }

    /// From the start, a tap on Sell of the reserve card on the market's owned tab.
    void SellFromTheReserve(const std::string& cardId) {
        EnterHub();
        Tap("transferTab");
        WaitForScreen(ScreenNames::TransferMarketScreen);
        Tap("ownedPlayersTabButton");
        Advance(500_ms);
        Tap("ownedPlayersTab/reserveTabButton");
        Advance(500_ms);
        Tap(CardRowOf("ownedPlayersTab/reserveTab", cardId));
        Advance(500_ms);
        Tap("ownedPlayersTab/reserveTab/sellButton");
    }

    /// The question before the sale of a reserve card whose intensive training has boosted it, which the sale resets.
    void ComeToSellATrainedCard() {
        User = SeedClub(LocalServer);
        std::string cardId;
        LocalServer.Run([&](Sandbox::Backend& host) {
            auto& account = host.Accounts().At(User.Id);
            cardId =
                Sandbox::Cards::Grant(host, account, {.Spid = TradedSpid(6), .State = Sandbox::Cards::Reserve})->Id;
            auto& card = Sandbox::Cards::Edit(account, cardId);
            card.IntensiveTraining = MakeRef<Server::IntensiveTraining>();
            card.IntensiveTraining->Stat["curve"] =
                RefOf(Server::IntensiveTrainingStat{.Boost = 2, .CompletedCount = 2});
        });
        SellFromTheReserve(cardId);
        WaitForScreen("ClubHouseSaleTrainedPlayerPopup");
        Advance(500_ms);
        // Once the training is reset, the sale goes on to its popup.
        Asked = {"POST /clubhouse/intensivetraining/reset", "confirmButton", "TransferMarketPopUpSale"};
        ExpectOnTheAccount = [this, cardId](bool isCarriedOut) {
            bool isTrained = false;
            LocalServer.Run([&](Sandbox::Backend& host) {
                const auto& training = Sandbox::Cards::Find(host.Accounts().At(User.Id), cardId)->IntensiveTraining;
                isTrained = training && !training->Stat.empty();
            });
            EXPECT_EQ(isTrained, !isCarriedOut);
            for (const auto& card : Stores().GetState<PlayersState>().Cards())
                if (card->ServerPlayerId() == cardId)
                    EXPECT_EQ(PlayersHandler::IsPlayerHasIntensiveTrainingBoost(*card), isTrained);
            if (isCarriedOut) {
                EXPECT_EQ(Screens().GetTopScreenName(), "TransferMarketPopUpSale") << "the sale went on";
                Advance(1_s);
                Screenshot("DoubtfulMarketSaleAfterALostReset");
            }
        };
    }

    /// The bulk tab of the sale popup, with three copies of a player ticked: one batch. The club's other reserve cards
    /// are locked, which keeps them off the tab.
    void ComeToSellInBulk() {
        User = SeedClub(LocalServer);
        std::vector<std::string> copies;
        LocalServer.Run([&](Sandbox::Backend& host) {
            auto& account = host.Accounts().At(User.Id);
            for (const auto& card : Sandbox::Cards::All(account))
                if (card->State == std::string(Sandbox::Cards::Reserve))
                    card->Lockinfo = RefOf(Server::Lock{.LockedAt = host.Now()});
            for (int copy = 0; copy < 3; ++copy)
                copies.push_back(
                    Sandbox::Cards::Grant(host, account,
                                          {.Spid = TradedSpid(7), .Grade = 1, .State = Sandbox::Cards::Reserve})
                        ->Id);
        });
        SellFromTheReserve(copies.front());
        WaitForScreen("TransferMarketPopUpSale");
        Advance(1_s);
        Tap("bulkTabButton");
        ASSERT_TRUE(RunUntil([this] { return IsShown("bulkSellTab/scroll"); }));
        Advance(1_s);
        Tap("allCheckbox");
        Advance(500_ms);
        ASSERT_EQ(Market().BulkSellSelectedPlayers.size(), 3u);
        Asked = {"POST /trade/sell", "confirmOrderButton", "Your cards are on the market."};
        ExpectOnTheAccount = [this](bool isCarriedOut) {
            EXPECT_EQ(SellsOnServer().size(), isCarriedOut ? 3u : 0u);
            EXPECT_EQ(Market().ServerSellOrders.size(), SellsOnServer().size());
        };
    }

    /// The confirmation of a bulk purchase of one defender, from the first player slot of the defenders' request.
    void ComeToBuyInBulk() {
        User = SeedClub(LocalServer);
        EnterHub();
        Tap("managementTab");
        Tap("agentButton");
        WaitForScreen("AgentSystemQuestListScreen");
        const auto& agents = Stores().GetState<AgentSystemState>();
        const auto request = [&] {
            const auto found =
                std::ranges::find(agents.Summaries, Sandbox::Agents::DefendersRequest, &Server::AgentSummary::Id);
            return found == agents.Summaries.end() ? nullptr : *found;
        };
        ASSERT_TRUE(RunUntil([&] { return request() != nullptr; }));
        Stores().Dispatch(AgentSummarySelectedAction{Sandbox::Agents::DefendersRequest});
        Advance(500_ms);
        Stores().Dispatch(QuestConditionProgressionScreenPlayerMaterialCardClickedAction{
            .AgentSummaryId = request()->Id,
            .CurrentMaterialPlayers = PlayerList{},
            .SelectedExpandedPlayers = OrderedMap<int, Ref<PlayerExpanded>>{},
            .PlayerCondition = request()->Subrequests.at(0)->PlayerCondition->at(0),
            .ConditionIndex = 0,
            .SelectedPlayerSlotIndex = -1,
            .AgentCategoryType = AgentCategoryType::Normal});
        WaitForScreen("AgentPlayerSelectHalfPopup");
        Tap("bulkPurchaseButton");
        const auto& select = Stores().GetState<AgentPlayerSelectPopupState>();
        ASSERT_TRUE(RunUntil([&] { return select.RefreshedPlayers && !select.Players.empty(); }));
        Advance(500_ms);
        Tap("bulkPurchasePlayersTab/bulkPurchaseButton");
        WaitForScreen("AgentBulkPurchaseConfirmPopup");
        const std::size_t cardsBefore = Stores().GetState<PlayersState>().Cards().size();
        // The deal is received as its answer would have had it, and shown.
        Asked = {"POST /trade/buy/bulk", "confirmButton", "TransferMarketPopupReceivePlayers"};
        ExpectOnTheAccount = [this, cardsBefore](bool isCarriedOut) {
            EXPECT_EQ(Stores().GetState<PlayersState>().Cards().size(), cardsBefore + (isCarriedOut ? 1 : 0));
            EXPECT_TRUE(BuysOnServer().empty()) << "a deal is left uncollected";
            EXPECT_EQ(LocalServer.Requests("PUT /trade/bought").size(), isCarriedOut ? 1u : 0u);
        };
    }

    /// The captain's popup, over the roles of the club's squad: a tap on a candidate who is not the captain saves him.
    void ComeToPickACaptain() {
        User = SeedClub(LocalServer);
        SignIn();
        Tap("clubTeamButton");
        WaitForScreen(ScreenNames::ClubTeamMainScreen);
        Tap("rolesButton");
        WaitForScreen(ScreenNames::PlayerRoleScreen);
        Advance(500_ms);
        const auto squad = [] { return Stores().GetState<CurrentTeamDerivativeState>().Squad; };
        const std::string captain = squad()->Captain();
        Tap(Find("list").GetComponent<UI::AdaptiveScroll>()->GetCreatedItems().at(0)->GetNode());
        WaitForScreen("PlayerRolePopup");
        Advance(500_ms);
        // The first candidate who is not the captain.
        const auto& rows = Find("PlayerRolePopup/list").GetComponent<UI::AdaptiveScroll>()->GetCreatedItems();
        const auto other = std::ranges::find_if(rows, [&](const auto& row) {
            return TextOf(row.second->GetNode().Find("nameDisplay")).find(NameOf(captain)) == std::string::npos;
        });
        ASSERT_NE(other, rows.end());
        _candidate = "PlayerRolePopup/list/candidate" + std::to_string(other->first);
        Asked = {"PUT /teamsquadlist/{tid}/{squad}/role", _candidate.c_str(), ""};
        ExpectOnTheAccount = [this, squad, captain](bool isCarriedOut) {
            std::string held;
            LocalServer.Run([&](Sandbox::Backend& host) {
                held = Sandbox::Teams::GetSquad(host.Accounts().At(User.Id), Sandbox::Teams::TeamType::Club, 0).Captain;
            });
            EXPECT_EQ(held != captain, isCarriedOut);
            EXPECT_EQ(squad()->Captain(), held);
            // The pick stands only when it was made; the roles screen shows the captain that the server holds.
            EXPECT_EQ(Screens().GetTopScreenName(),
                      isCarriedOut ? std::string("PlayerRolePopup") : std::string(ScreenNames::PlayerRoleScreen));
            if (!isCarriedOut)
                EXPECT_TRUE(ShowsText(NameOf(captain)));
        };
    }
    static std::string NameOf(const std::string& cardId) {
        for (const auto& card : Stores().GetState<PlayersState>().Cards())
            if (card->ServerPlayerId() == cardId)
                return card->Name;
        return {};
    }

    /// A newcomer with a name and no club, on the creation screen with its first suggested club.
    void ComeToFoundAClub() {
        User = LocalServer.SeedAccount();
        LocalServer.Edit(User.Id, [](Sandbox::Account& account) { Sandbox::SetOwnerName(account, "Robin Hale"); });
        RememberMember(LocalServer, 1001);
        Launch();
        WaitForScreen(ScreenNames::ClubTeamCreationScreen);
        Advance(1_s);
        Asked = {"POST /team/0", "createButton", ScreenNames::TeamCreationSuccessScreen};
        // A club never created is told as such, and the newcomer signed out to begin again.
        MostNotices = 2;
        LeadsHome = false;
        ExpectOnTheAccount = [this](bool isCarriedOut) {
            std::int64_t club = 0;
            LocalServer.Run([&](Sandbox::Backend& host) {
                club =
                    Sandbox::Teams::Get(host.Accounts().At(User.Id), Sandbox::Teams::TeamType::Club).Teamid.value_or(0);
            });
            EXPECT_EQ(club != 0, isCarriedOut);
            if (!isCarriedOut) {
                // Signed in again, the newcomer chooses once more, and the club is created.
                WaitForScreen(ScreenNames::ClubTeamCreationScreen);
                Tap("createButton");
            } else {
                Advance(1_s);
                Screenshot("DoubtfulClubFoundedAfterALostAnswer");
            }
            WaitForScreen(ScreenNames::TeamCreationSuccessScreen);
            Tap("continueButton");
            ConfirmNoticesAndGuides();
            EXPECT_TRUE(RunUntil([this] { return IsShown("mainTab"); })) << "the hub is not reached";
            EXPECT_EQ(LocalServer.Requests("POST /team/0").size(), isCarriedOut ? 1u : 2u);
        };
    }

    /// Runs for that long, confirming each notice as it comes; gives how many came.
    /// The notices that the player has to confirm within `span`. That of a change still being found out asks for
    /// nothing: it goes by itself, or gives way to the one that tells what came of the change, and is left up.
    int ConfirmNoticesFor(TimeSpan span) {
        int notices = 0;
        for (const TimeSpan end = Time::RealtimeSinceStartup() + span; Time::RealtimeSinceStartup() < end;) {
            Step();
            const auto uncertain = Screens().OpenConfig<Game::UncertainOutcomePopupConfig>();
            if (uncertain && !uncertain->IsNotCarriedOut)
                continue;
            if (IsNoticeUp() && IsReadyForInput()) {
                ++notices;
                Tap("confirmButton");
                EXPECT_TRUE(RunUntil([] { return !IsNoticeUp(); }));
            }
        }
        return notices;
    }

    DoubtfulRequest Asked;
    std::string _candidate;
};

/// A request that may have been carried out, and where the journey sends it.
struct DoubtfulMarketStep {
    const char* Name;
    void (DoubtfulMarketJourney::*ComeThere)();

    friend void PrintTo(const DoubtfulMarketStep& step, std::ostream* out) { *out << step.Name; }
};

const DoubtfulMarketStep DoubtfulMarketSteps[] = {
    {"Cancel", &DoubtfulMarketJourney::ComeToCancel},
    {"Relist", &DoubtfulMarketJourney::ComeToRelist},
    {"CollectProceeds", &DoubtfulMarketJourney::ComeToCollect},
    {"CollectProceedsWithACoupon", &DoubtfulMarketJourney::ComeToCollectWithACoupon},
    {"ReceiveBought", &DoubtfulMarketJourney::ComeToReceive},
    {"Star", &DoubtfulMarketJourney::ComeToStar},
    {"Unstar", &DoubtfulMarketJourney::ComeToUnstar},
    {"Register", &DoubtfulMarketJourney::ComeToRegister},
    {"Unregister", &DoubtfulMarketJourney::ComeToUnregister},
    {"ProfileCrest", &DoubtfulMarketJourney::ComeToChooseACrest},
    {"TrainedCardSale", &DoubtfulMarketJourney::ComeToSellATrainedCard},
    {"BulkSale", &DoubtfulMarketJourney::ComeToSellInBulk},
    {"BulkBuy", &DoubtfulMarketJourney::ComeToBuyInBulk},
    {"Captain", &DoubtfulMarketJourney::ComeToPickACaptain},
    {"ClubCreation", &DoubtfulMarketJourney::ComeToFoundAClub},
};

class DoubtfulMarketCases : public DoubtfulMarketJourney,
                            public testing::WithParamInterface<std::tuple<DoubtfulMarketStep, LostAnswer>> {};

/// The client finds out from what the server holds whether it did what was asked, and then shows it as the lost answer
/// would have; of a request never carried out it shows nothing but the notice.
TEST_P(DoubtfulMarketCases, WhatTheServerDidIsShownAsItsAnswerWouldHave) {
    const auto& [step, lost] = GetParam();
    (this->*step.ComeThere)();
    TryLosing(Asked, lost);
}

INSTANTIATE_TEST_SUITE_P(Requests, DoubtfulMarketCases,
                         testing::Combine(testing::ValuesIn(DoubtfulMarketSteps), testing::ValuesIn(LostAnswers)),
                         DoubtfulCaseName<DoubtfulMarketStep>);

/// A second tap on Cancel after the notice of the first's lost answer, while the reloads have yet to tell what came of
/// it, does nothing: the server cancels the order only afterwards.
TEST_F(DoubtfulMarketJourney, ASecondCancelWhileTheFirstIsInDoubtIsNotSent) {
    ComeToCancel();
    LocalServer.Stall(Asked.Route, 1);
    PressNow(Asked.Button);
    ASSERT_TRUE(RunWhileStalled(1, 10_s, [&] { return LocalServer.Requests(Asked.Route).size() == 1; }));
    Skip(31_s);
    ASSERT_TRUE(RunWhileStalled(1, 5_s, [this] { return IsNoticeUp() && IsReadyForInput(); }));
    // The player keeps playing while the server still holds the cancellation, so no reload can have told of it.
    PressNow("confirmButton");
    ASSERT_TRUE(RunWhileStalled(1, 5_s, [] { return !IsNoticeUp(); }));
    ASSERT_FALSE(Market().ServerBuyOrders.empty());
    if (!IsShown(Asked.Button)) {
        PressNow("ordersTab/list/order0/rowButton");
        RunWhileStalled(1, 300_ms);
    }
    PressNow(Asked.Button);
    RunWhileStalled(1, 2_s);
    LocalServer.Heal();
    EXPECT_LE(ConfirmNoticesFor(1_min), 0);
    EXPECT_EQ(LocalServer.Requests(Asked.Route).size(), 1u) << "the second tap was sent";
    EXPECT_TRUE(BuysOnServer().empty());
    EXPECT_TRUE(Market().ServerBuyOrders.empty());
    TakeLogs("");
}

constexpr const char* TrainingReportRoute = "POST /clubhouse/intensivetraining/complete";

class DoubtfulTrainingReports : public DoubtfulMarketJourney, public testing::WithParamInterface<LostAnswer> {};

/// The client tells the server when a training's time is up. A report whose answer was lost goes again only when the
/// reloads show the training still running: one that the server ended is not reported twice.
TEST_P(DoubtfulTrainingReports, AFinishedTrainingIsReportedOnceWhateverBecameOfItsAnswer) {
    const LostAnswer& lost = GetParam();
    User = SeedClub(LocalServer);
    std::string cardId;
    LocalServer.Run([&](Sandbox::Backend& host) {
        auto& account = host.Accounts().At(User.Id);
        cardId = Sandbox::Cards::Grant(host, account, {.Spid = TradedSpid(5)})->Id;
        auto& card = Sandbox::Cards::Edit(account, cardId);
        card.IntensiveTraining = MakeRef<Server::IntensiveTraining>();
        card.IntensiveTraining->Stat["curve"] =
            RefOf(Server::IntensiveTrainingStat{.Count = 1, .StartDateList = {LocalServer.Now() - 59_min}});
    });
    lost.Before(LocalServer, TrainingReportRoute);
    EnterHub();
    ASSERT_TRUE(RunWhileStalled(1, 2_min, [this] { return !LocalServer.Requests(TrainingReportRoute).empty(); }));
    Skip(31_s);
    lost.After(LocalServer);
    EXPECT_LE(ConfirmNoticesFor(3_min), lost.IsCarriedOut ? 1 : 2);
    EXPECT_EQ(LocalServer.Requests(TrainingReportRoute).size(), lost.IsCarriedOut ? 1u : 2u);
    std::int64_t completed = 0;
    LocalServer.Run([&](Sandbox::Backend& host) {
        completed = Sandbox::Cards::Find(host.Accounts().At(User.Id), cardId)
                        ->IntensiveTraining->Stat.ValueOr("curve")
                        ->CompletedCount;
    });
    EXPECT_EQ(completed, 1) << "the training is ended once";
    const std::string apart = HoldingsApartAfter(User.Id);
    EXPECT_TRUE(apart.empty()) << apart;
    TakeLogs("");
}

INSTANTIATE_TEST_SUITE_P(Answers, DoubtfulTrainingReports, testing::ValuesIn(LostAnswers),
                         [](const testing::TestParamInfo<LostAnswer>& info) { return std::string(info.param.Name); });

/// A step of the roster update that the wizard reports by itself, the step that the server keeps once it is done, and
/// the screen that shows it done.
struct RosterStep {
    const char* Name;
    const char* Route;
    /// The step that the account has reached before it.
    std::int64_t From;
    const char* Shown;

    friend void PrintTo(const RosterStep& step, std::ostream* out) { *out << step.Name; }
};

const RosterStep RosterSteps[] = {
    {"Update", "PUT /account/roster/update", 0, ScreenNames::RosterUpdatePlayerScreen},
    {"Confirm", "PUT /account/roster/confirm", 3, ScreenNames::RosterUpdateFinalScreen},
};

class DoubtfulRosterSteps : public DoubtfulMarketJourney,
                            public testing::WithParamInterface<std::tuple<RosterStep, LostAnswer>> {};

/// A step whose answer was lost is found done or not from the step that the reloads bring: the wizard goes on from a
/// step done, as its answer would have let it, and offers again one that was not; none is reported twice.
TEST_P(DoubtfulRosterSteps, TheWizardGoesOnFromTheStepThatTheServerKeeps) {
    const auto& [step, lost] = GetParam();
    User = SeedClub(LocalServer);
    LocalServer.Edit(User.Id, [&](Sandbox::Account& account) {
        Sandbox::Roster::Outdate(account);
        account.Edit<Sandbox::Profile>().Record.Roster->Step = step.From;
    });
    RememberMember(LocalServer, 1001);
    lost.Before(LocalServer, step.Route);
    Launch();
    // The wizard reports its steps once the intro is on.
    WaitForScreen(ScreenNames::RosterUpdateIntroScreen);
    ASSERT_TRUE(RunWhileStalled(1, 1_min, [&] { return !LocalServer.Requests(step.Route).empty(); }));
    Skip(31_s);
    lost.After(LocalServer);
    EXPECT_LE(ConfirmNoticesFor(1_min), 1);
    EXPECT_EQ(LocalServer.Requests(step.Route).size(), 1u) << step.Route << " went out more than once";
    std::int64_t reached = 0;
    LocalServer.Run([&](Sandbox::Backend& host) {
        reached = host.Accounts().At(User.Id).Read<Sandbox::Profile>().Record.Roster->Step;
    });
    EXPECT_EQ(reached > step.From, lost.IsCarriedOut);
    EXPECT_EQ(Screens().GetTopScreenName() == step.Shown, lost.IsCarriedOut) << Screens().GetTopScreenName();
    if (lost.IsCarriedOut) {
        Screenshot(std::string("DoubtfulRosterStep-") + step.Name);
    } else {
        // A step that was not done is offered again, and goes once more on the player's tap.
        Tap("nextStepButton");
        WaitForScreen(step.Shown);
        EXPECT_EQ(LocalServer.Requests(step.Route).size(), 2u);
    }
    const std::string apart = HoldingsApartAfter(User.Id);
    EXPECT_TRUE(apart.empty()) << apart;
    TakeLogs("");
}

INSTANTIATE_TEST_SUITE_P(Steps, DoubtfulRosterSteps,
                         testing::Combine(testing::ValuesIn(RosterSteps), testing::ValuesIn(LostAnswers)),
                         DoubtfulCaseName<RosterStep>);

} // namespace
} // namespace VEXO::Tests
