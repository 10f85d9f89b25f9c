#include "Core/UI/LoadingOverlayService.h"
#include "Game/GameConfig.h"
#include "Game/Navigation/GachaPopups.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Navigation/TrainingCoachPopups.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Crafting/CraftingState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/TrainingCoach/TrainingCoachState.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "Game/Store/WebMall/WebMallState.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Server/ErrorCodes.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Coaches.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Endpoints/WebMall.h"
#include "sandbox/World/World.h"
#include "tests/Support/DoubtfulJourney.h"
#include "tests/Support/Holdings.h"
#include "tests/Support/SeedClub.h"
#include "tests/Support/ShopOffers.h"

#include <set>

namespace VEXO::Tests {
namespace {

using namespace Game;
using Codes = Sandbox::Items::Codes;

constexpr const char* OpeningRoute = "POST /item/{id}/use/{count}/lp/{version}";
constexpr const char* BuyRoute = "POST /trade/buy";
constexpr const char* SellRoute = "POST /trade/sell";
constexpr const char* ClaimRoute = "POST /inbox/open/{id}";
constexpr const char* ClaimAllRoute = "POST /inbox/open/all";
constexpr const char* ShopBuyRoute = ShopOffers::BuyRoute;
constexpr const char* DeliveryRoute = "POST /m/shop/mobilecash/delivery/{product}";
constexpr const char* DrawRoute = "POST /webmall/roll/single";
constexpr const char* DrawTenRoute = "POST /webmall/roll/multi";
/// What tells the player that an additional reward of the prize board was received.
constexpr const char* RewardWaiting = "Your reward is waiting in your inbox.";
/// However many requests a server that answers nothing holds at once.
constexpr int AnyNumberHeld = 1000;

/// A server that answers late or not at all, and a player who goes on meanwhile.
class SilentServerJourney : public DoubtfulJourney {
public:
    static bool IsOverlayUp() {
        return Core::ServiceLocator::Get<Core::UI::LoadingOverlayService>().IsOverlayActive().Value();
    }

    void ComeHome() { EnterHub(); }
    void TapMarketShopAndItems() {
        PressNow("transferTab");
        RunWhileStalled(AnyNumberHeld, 1_s);
        PressNow("shopTab");
        RunWhileStalled(AnyNumberHeld, 1_s);
        PressNow("itemTab");
    }
    /// The count of the inbox, which tells nothing of its failure, goes first, and the inbox's page waits behind it.
    void TapItems() { PressNow("itemTab"); }
    void OpenTen() { PressNow("mainButton"); }
    void Buy() { PressNow("buyButton"); }

    /// On the pre-open screen of a Bronze pack that opens ten at once.
    void ComeToOpenTen() {
        User = SeedClub(LocalServer);
        LocalServer.Run([&](Sandbox::Backend& host) {
            Sandbox::Items::Give(host, host.Accounts().At(User.Id), Codes::BronzePlayerPack, 12);
        });
        EnterItems();
        SelectItem(Codes::BronzePlayerPack);
        WaitForScreen(ScreenNames::PlayerPackPreOpenScreen);
        ASSERT_EQ(TextOf("mainButton"), "Open 10");
    }
    /// Each tap, and the screen that it leads to, or none where it only changes the one shown.
    void Follow(std::initializer_list<std::pair<std::string, const char*>> taps) {
        for (const auto& [button, screen] : taps) {
            Tap(button);
            if (screen)
                WaitForScreen(screen);
            else
                Advance(2_s);
        }
    }
    /// In the buy popup of a popular player, two orders at the lowest price, which no trader meets.
    void ComeToBuy() {
        User = SeedClub(LocalServer);
        EnterHub();
        Follow({{"transferMarketButton", ScreenNames::TransferMarketScreen},
                {"popularPlayersTabButton", nullptr},
                {"searchTile", "SearchPopularPlayersPopup"},
                {"player2/rowButton", nullptr},
                {"player2/buyButton", "TransferMarketPopUpBuy"}});
        Tap("amountSlider/increaseButton");
        Tap("priceInfo/lowerPrice");
        Advance(300_ms);
    }
    /// In the sale popup of a reserve card, at the price that it proposes.
    void ComeToSell() {
        User = SeedClub(LocalServer);
        std::string cardId;
        LocalServer.Run([&](Sandbox::Backend& host) {
            for (const auto& card : Sandbox::Cards::All(host.Accounts().At(User.Id)))
                if (card->State == Sandbox::Cards::Reserve)
                    cardId = card->Id;
        });
        EnterHub();
        Follow({{"transferTab", ScreenNames::TransferMarketScreen},
                {"ownedPlayersTabButton", nullptr},
                {"ownedPlayersTab/reserveTabButton", nullptr}});
        Tap(CardRowOf("ownedPlayersTab/reserveTab", cardId));
        Advance(500_ms);
        Follow({{"ownedPlayersTab/reserveTab/sellButton", "TransferMarketPopUpSale"}});
        Advance(1_s);
    }

    /// In the popup that receives the inbox's newest entry.
    void ComeToClaim() {
        User = EnterHub();
        // The items open on the inbox while it holds anything.
        Follow({{"itemTab", ScreenNames::ItemScreen}, {"inboxPanel/list/entry0", "InboxReceivePopup"}});
    }
    /// In the question whether to receive all of the welcome mail, two pages of it, among it 400 VC; then what was
    /// received is told as the answer would have told it: everything received, and the VC that came, which the
    /// balance shows as the server holds it.
    void ComeToClaimAll() {
        User = EnterHub();
        Follow({{"itemTab", ScreenNames::ItemScreen}});
        ASSERT_TRUE(RunUntil([&] { return IsShown("inboxPanel/list/entry0"); }));
        ASSERT_TRUE(Stores().GetState<ItemsState>().InboxHasStillItemsToLoad) << "the welcome mail fills two pages";
        Follow({{"inboxPanel/claimAllButton", GenericInfoPopupConfig::PopupName}});
        ASSERT_EQ(TextOf("text"), "Receive everything in your inbox?");
        const std::int64_t before = Vc();
        ExpectOnTheAccount = [=, this](bool isCarriedOut) {
            if (isCarriedOut) {
                EXPECT_EQ(TextOf("title"), "VC received");
                EXPECT_TRUE(ShowsText("You have received everything in your inbox."));
                Tap("confirmButton");
                ASSERT_TRUE(RunUntil([] { return Screens().GetTopScreenName() == ScreenNames::ItemScreen; }));
            }
            EXPECT_EQ(Vc(), before + (isCarriedOut ? 400 : 0));
            EXPECT_TRUE(RunUntil([&] { return Stores().GetState<ItemsState>().InboxItems.empty() == isCarriedOut; }))
                << "the inbox listed is not the server's";
        };
    }
    static std::int64_t Vc() { return Stores().GetState<AccountState>().Currency().Vellcash; }

    /// In the shop's targeted tab, with gems enough for its offer.
    void OpenShop() {
        User = SeedClub(LocalServer);
        LocalServer.Edit(User.Id, [](Sandbox::Account& account) {
            account.Edit<Sandbox::Profile>().Record.Currency->Mobilecash = 1000;
        });
        EnterHub();
        Tap("shopTab");
        WaitForScreen("ShopEvent0TabScreen");
        Follow({{"targetedTabButton", "ShopTargetedTabScreen"}});
    }
    /// A line of a shop's cell that follows its counters: the path, and its text before and after a purchase.
    struct CounterLine {
        std::string Path;
        std::string Before;
        std::string After;
    };
    /// In the purchase popup of a product; then what came of it is held against the sandbox: the price paid once or
    /// not at all, the goods in the inbox or not, the counters' line, and the client's balances those of the server.
    void ComeToShopProduct(const std::string& cell, const std::string& popup, std::function<std::int64_t()> balance,
                           std::int64_t price, CounterLine line) {
        ASSERT_TRUE(RunUntil([&] { return IsShown(cell); })) << cell;
        Advance(1_s);
        if (!line.Path.empty())
            ASSERT_EQ(TextOf(line.Path), line.Before);
        Tap(cell);
        WaitForScreen(popup);
        ExpectPurchase(std::move(balance), price, std::move(line));
    }
    /// In the purchase popup of a product: what came of it is held against the sandbox as above.
    void ExpectPurchase(std::function<std::int64_t()> balance, std::int64_t price, CounterLine line) {
        Advance(500_ms);
        const std::int64_t before = balance();
        const std::size_t waiting = WaitingInInbox();
        ExpectOnTheAccount = [=, this](bool isCarriedOut) {
            EXPECT_EQ(balance(), before - (isCarriedOut ? price : 0));
            EXPECT_EQ(WaitingInInbox() > waiting, isCarriedOut);
            if (isCarriedOut) {
                Tap("mainButton");
                Advance(1_s);
            }
            if (!line.Path.empty())
                EXPECT_EQ(TextOf(line.Path), isCarriedOut ? line.After : line.Before);
        };
    }
    static std::int64_t Gems() { return Stores().GetState<AccountState>().Currency().Mobilecash; }
    static std::int64_t Coins() {
        return BigInteger::Parse(Stores().GetState<AccountState>().Currency().Money).ToInt64();
    }
    void ComeToBuyWithGems() {
        OpenShop();
        const std::string offer = ShopOffers::RisingClubOffer;
        ComeToShopProduct(offer, "ShopPurchasePopup", Gems, 200,
                          {offer + "/accountCountLimitText", "1 left for you", "0 left for you"});
    }
    void ComeToBuyWithCoins() {
        OpenShop();
        Follow({{"itemsTabButton", "ShopItemsTabScreen"},
                {"filterDropdown/dropdownButton", nullptr},
                {"filter1", nullptr}});
        ComeToShopProduct("grid/product2008", "ShopPurchasePopup", Coins, 41600000,
                          {"grid/product2008/accountCountLimitText", "5 left today", "4 left today"});
    }
    /// In the purchase popup of a VIP grade, sold for gems on the VIP tab of a partner's edition.
    void ComeToVipGrade() {
        User = SeedClub(LocalServer);
        LocalServer.Edit(User.Id, [&](Sandbox::Account& account) {
            auto& record = account.Edit<Sandbox::Profile>().Record;
            record.Vip = {{"1", LocalServer.Now().AddDays(2)}};
            record.VipDisplay = true;
            record.Currency->Mobilecash = 1000;
        });
        EnterHub();
        // Only a partner's edition sells the grades.
        Config->SDK = SDK::Selmir;
        Follow({{"vipBoostPageButton", "VipBoostPage"}, {"vipShopTabButton", "ShopVipTabScreen"}});
        ComeToShopProduct("grid/product7102", "ShopPurchasePopup", Gems, 600, {});
    }
    /// In the purchase popup of a package sold for coins, five to an account.
    void ComeToPackage() {
        OpenShop();
        Follow({{"packagesTabButton", "ShopPackagesTabScreen"}});
        ComeToShopProduct("grid/product1002", "ShopPurchasePopup", Coins, 2000000,
                          {"grid/product1002/accountCountLimitText", "5 left for you", "4 left for you"});
    }
    /// In the purchase popup of the prize board's tickets, which the board offers to a player who has none left.
    void ComeToTicketsForTheBoard() {
        ComeToPrizeBoard([](Sandbox::Account& account) {
            std::erase_if(account.Edit<Sandbox::Items::Inventory>().Items,
                          [](const auto& item) { return item->Itemcode == Codes::CupDrawTicket; });
        });
        Follow({{"singleRollButton", GachaInsufficientResourcesPopupConfig::PopupName},
                {"chargeButton", "ShopPurchasePopup"}});
        ExpectPurchase(Coins, 1050000, {});
    }
    /// On the platform's payment sheet of 550 gems, opened from the shop's gems tab.
    void OpenPaymentSheet() {
        User = SeedClub(LocalServer);
        EnterHub();
        Tap("shopTab");
        WaitForScreen("ShopEvent0TabScreen");
        Follow({{"currencyTabButton", "ShopCurrencyTabScreen"}});
        ASSERT_TRUE(RunUntil([&] { return IsShown("grid/product9002"); }));
        Advance(1_s);
        Tap("grid/product9002");
        Find("PlatformPaymentSheet");
        Advance(300_ms);
    }
    /// Of a step that delivers the 550 gems paid for: the server's gems grow by them once, or not at all.
    void ExpectGemsDelivered() {
        const std::int64_t before = GemsOnServer();
        ExpectOnTheAccount = [=, this](bool isCarriedOut) {
            EXPECT_EQ(GemsOnServer(), before + (isCarriedOut ? 550 : 0));
        };
    }
    void ComeToGemsPaidOnThePlatform() {
        OpenPaymentSheet();
        ExpectGemsDelivered();
    }
    /// In the settings, whose restore delivers 550 gems paid for while the server refused their delivery.
    void ComeToRestore() {
        OpenPaymentSheet();
        LocalServer.Refuse(DeliveryRoute, Sandbox::Refusal(Server::ErrorCodeGameServer::PROFILE_NOT_FOUND), 1);
        TapAt(Find("PlatformPaymentSheet/payButton").Rect().WorldBounds().Center());
        WaitForText("could not be delivered");
        Tap("confirmButton");
        ASSERT_TRUE(RunUntil([] { return !Screens().IsAnyPopupOpened(); }));
        Follow({{"mainTab", ScreenNames::FantasyTeamMainScreen}});
        Tap("settingsButton");
        WaitForScreen("SettingsPopup");
        ExpectGemsDelivered();
    }
    /// In the chain's popup, on its first step.
    void ComeToChainStep() {
        OpenShop();
        Follow({{"chainedPackagesTabButton", "ShopChainedPackagesTabScreen"}});
        ComeToShopProduct("chain5001", "ShopChainPurchasePopup", Coins, 300000,
                          {"chain5001/progressLabel", "Step 1 of 3", "Step 2 of 3"});
    }
    void Confirm() { PressNow("confirmButton"); }
    void Craft() { PressNow("craftButton"); }
    /// In the hub of an account that has seen none of the event tab's banners; the shop opens on that tab, which then
    /// counts as seen, on the server and in its mark, or on neither.
    void ComeToTheUnseenEventTab() {
        User = SeedClub(LocalServer);
        EnterHub();
        ExpectOnTheAccount = [this](bool isCarriedOut) {
            const Json visited = Sandbox::ResourceIn(LocalServer.Ask("GET /webmall/visited/eventtab", User),
                                                     Server::ResourceEnums::WebmallVisitedEventTabs);
            EXPECT_EQ(visited["tabs"].Contains(Sandbox::WebMall::EventTabId), isCarriedOut);
            EXPECT_EQ(Find("event0TabButton").Get("marked").ToBool(), !isCarriedOut)
                << "the tab's mark is not the server's";
        };
    }
    /// On the cup event's prize board, with the account as `edit` leaves it.
    void ComeToPrizeBoard(const std::function<void(Sandbox::Account&)>& edit = {}) {
        User = SeedClub(LocalServer);
        if (edit)
            LocalServer.Edit(User.Id, edit);
        EnterHub();
        Tap("shopTab");
        WaitForScreen("ShopEvent0TabScreen");
        ASSERT_TRUE(RunUntil([&] { return IsShown("banner0"); }));
        Follow({{"banner0", ScreenNames::GachaScreen}});
        ASSERT_EQ(TextOf("rollLimitInfoCount"), "30 of 30");
    }
    /// In the confirmation of a draw on the prize board, whose slots are set: what was drawn is then held against the
    /// sandbox, the price paid once or not at all, the prizes listed those that the server gave, and the board's
    /// count of draws left the server's.
    void ComeToDrawOn(const std::string& button, std::vector<int> slots, std::function<std::int64_t()> price,
                      std::int64_t cost) {
        LocalServer.Run([&](Sandbox::Backend& host) {
            for (const int slot : slots)
                Sandbox::WebMall::ForceDraws(host, {slot});
        });
        Follow({{button, GachaDrawConfirmationPopupConfig::PopupName}});
        const std::int64_t before = price();
        ExpectOnTheAccount = [=, this](bool isCarriedOut) {
            EXPECT_EQ(price(), before - (isCarriedOut ? cost : 0));
            if (isCarriedOut) {
                const auto shown = Screens().OpenConfig<GachaRewardPopupConfig>();
                ASSERT_TRUE(shown) << "the prizes are not listed";
                std::multiset<std::int64_t> listed;
                for (const auto& prize : shown->Rewards)
                    listed.insert(prize->Id);
                EXPECT_EQ(listed, std::multiset<std::int64_t>(slots.begin(), slots.end()));
                EXPECT_EQ(TextOf("rewardsCountText"), fmt::format("Prizes won: {}", slots.size()));
                // The prizes come in one after another.
                Advance(4_s);
                Screenshot(std::string("PrizesAfterALostAnswer-") +
                           testing::UnitTest::GetInstance()->current_test_info()->name());
                Tap("confirmButton");
                ASSERT_TRUE(RunUntil([] { return Screens().GetTopScreenName() == ScreenNames::GachaScreen; }));
                Advance(1_s);
            }
            EXPECT_EQ(TextOf("rollLimitInfoCount"), fmt::format("{} of 30", 30 - (isCarriedOut ? slots.size() : 0)));
        };
    }
    static std::function<void(Sandbox::Account&)> WithGems(std::int64_t gems) {
        return
            [gems](Sandbox::Account& account) { account.Edit<Sandbox::Profile>().Record.Currency->Mobilecash = gems; };
    }
    /// A single draw, paid with one of two tickets, that lands on a pack.
    void ComeToDraw() {
        ComeToPrizeBoard();
        ComeToDrawOn("singleRollButton", {1}, [this] { return TicketsOnServer(); }, 1);
    }
    /// Ten draws for 900 gems, four of them currencies and one a gem prize that pays part of the price back.
    void ComeToDrawTen() {
        ComeToPrizeBoard(WithGems(1000));
        // The reveal of ten prizes plays for half a minute before they are listed.
        FindingOut += 40_s;
        ComeToDrawOn("multiRollButton", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, [this] { return GemsOnServer(); }, 900 - 30);
    }
    /// On the prize board after ten draws, which have reached three milestones and earned a batch's bonus; then a
    /// receipt is held against the sandbox: its prizes in the inbox or not, and the panel's counts those of the
    /// server.
    void ComeToAdditionalReward(std::string count, std::string before, std::string after) {
        ComeToPrizeBoard(WithGems(1000));
        Follow({{"multiRollButton", GachaDrawConfirmationPopupConfig::PopupName}});
        Tap("confirmButton");
        ASSERT_TRUE(RunUntil([] { return Stores().GetState<WebMallState>().WebMallRewards == std::nullopt; }));
        Advance(1_s);
        Tap("raycastBlockOverlay");
        WaitForScreen(GachaRewardPopupConfig::PopupName);
        Tap("confirmButton");
        ASSERT_TRUE(RunUntil([] { return Screens().GetTopScreenName() == ScreenNames::GachaScreen; }));
        Advance(1_s);
        ASSERT_EQ(TextOf(count), before);
        const std::size_t waiting = WaitingInInbox();
        ExpectOnTheAccount = [=, this](bool isCarriedOut) {
            EXPECT_EQ(WaitingInInbox() > waiting, isCarriedOut);
            if (isCarriedOut) {
                // The reward stays in the inbox.
                Tap("cancelButton");
                ASSERT_TRUE(RunUntil([] { return Screens().GetTopScreenName() == ScreenNames::GachaScreen; }));
                Advance(1_s);
            }
            EXPECT_EQ(TextOf(count), isCarriedOut ? after : before);
        };
    }
    void ComeToMilestone() { ComeToAdditionalReward("accumulateRewardPanel/rewardCountValueText", "3", "2"); }
    void ComeToEveryMilestone() { ComeToAdditionalReward("accumulateRewardPanel/rewardCountValueText", "3", "0"); }
    void ComeToBatchBonus() { ComeToAdditionalReward("continuousRewardPanel/rewardCountValueText", "1", "0"); }
    std::int64_t GemsOnServer() {
        std::int64_t gems = 0;
        LocalServer.Run([&](Sandbox::Backend& host) {
            gems = host.Accounts().At(User.Id).Read<Sandbox::Profile>().Record.Currency->Mobilecash;
        });
        return gems;
    }
    /// In the hire popup of the first candidate, on an account that has let its coaches go.
    void ComeToHire() {
        User = SeedClub(LocalServer);
        LocalServer.Edit(User.Id, Sandbox::Coaches::DismissAll);
        EnterHub();
        Tap("managementTab");
        Follow({{"coachButton", ScreenNames::TrainingCoachScreen},
                {"teamA/card0/hireButton", TrainingCoachHirePopupConfig::PopupName}});
        const auto points = [] { return Stores().GetState<AccountState>().Currency().CoachingPoint; };
        const std::int64_t before = points();
        ExpectOnTheAccount = [=, this](bool isCarriedOut) {
            std::size_t coaches = 0;
            LocalServer.Run([&](Sandbox::Backend& host) {
                coaches = Sandbox::Coaches::TrainersOf(host.Accounts().At(User.Id)).size();
            });
            EXPECT_EQ(coaches, isCarriedOut ? 1u : 0u);
            const auto& held = Stores().GetState<TrainingCoachState>().TrainingCoaches;
            EXPECT_EQ(held ? held->size() : 0, coaches) << "the staff shown is not the server's";
            EXPECT_EQ(points() < before, isCarriedOut);
        };
    }
    /// On the preparation of a craft of a reserve card rated 92 to 96 at grade 5, for which the club holds materials,
    /// two of them chosen.
    void ComeToCraft() {
        User = SeedClub(LocalServer);
        std::string target;
        LocalServer.Run([&](Sandbox::Backend& host) {
            const Sandbox::Cards::NewCard card{
                .Spid = Sandbox::World::CardsRated(92, 96).front()->Spid, .Grade = 5, .State = Sandbox::Cards::Reserve};
            target = Sandbox::Cards::Grant(host, host.Accounts().At(User.Id), card)->Id;
        });
        SignIn();
        Follow({{"clubTeamButton", ScreenNames::ClubTeamMainScreen},
                {"playersButton", ScreenNames::PlayerManagementScreen},
                {"reserveTabButton", nullptr}});
        Tap(CardRowOf("reserveTab", target));
        Advance(500_ms);
        Follow({{"reserveTab/craftButton", ScreenNames::CraftingPreparationScreen},
                {"slot0", "MaterialPlayersCraftingSelectionHalfPopup"}});
        const auto& preparation = Stores().GetState<CraftingPreparationState>();
        const auto scroll = Find("list").GetComponent<UI::AdaptiveScroll>();
        for (int index = 0; preparation.MaterialPlayersInformation.size() < 2; ++index) {
            const auto row = scroll->GetCreatedItems().find(index);
            ASSERT_NE(row, scroll->GetCreatedItems().end()) << "too few material rows";
            Tap(row->second->GetNode());
            Advance(300_ms);
            if (Screens().GetTopScreenName() == "ClubHouseSaleTrainedPlayerPopup") {
                PressBack();
                Advance(300_ms);
            }
        }
        Follow({{"confirmButton", ScreenNames::CraftingPreparationScreen}});
    }
    std::int64_t TicketsOnServer() {
        std::int64_t tickets = 0;
        LocalServer.Run([&](Sandbox::Backend& host) {
            for (const auto& item : host.Accounts().At(User.Id).Read<Sandbox::Items::Inventory>().Items)
                tickets += item->Itemcode == Codes::CupDrawTicket ? item->Count : 0;
        });
        return tickets;
    }

    std::size_t WaitingInInbox() {
        std::size_t waiting = 0;
        LocalServer.Run(
            [&](Sandbox::Backend& host) { waiting = Sandbox::Items::WaitingInInbox(host.Accounts().At(User.Id)); });
        return waiting;
    }
    std::size_t CardsOnServer() {
        std::size_t cards = 0;
        LocalServer.Run(
            [&](Sandbox::Backend& host) { cards = Sandbox::Cards::All(host.Accounts().At(User.Id)).size(); });
        return cards;
    }
};

/// Where the player meets the silent server, and what the player does there.
struct SilentStep {
    const char* Name;
    void (SilentServerJourney::*ComeThere)();
    void (SilentServerJourney::*Act)();
    /// Of a step whose change reaches the server before anything times out: how the notice names the change, and its
    /// route. Null where what is given up on first never changed anything, or never went out.
    const char* Change = nullptr;
    const char* ChangeRoute = nullptr;

    friend void PrintTo(const SilentStep& step, std::ostream* out) { *out << step.Name; }
};

class SilentSteps : public SilentServerJourney, public testing::WithParamInterface<SilentStep> {};

/// However many requests the screens have sent or queued, the first time-out tells the player, once, and the screen
/// is free again as soon as the notice is answered. A change held past it may have gone through: the player reads
/// that the game is checking, and then that it was not carried out, with no advice to try again in between.
TEST_P(SilentSteps, TheFirstTimeOutTellsThePlayerOnceAndLetsGoOfTheScreen) {
    const SilentStep& step = GetParam();
    (this->*step.ComeThere)();
    LocalServer.Stall("");
    const TimeSpan start = Time::RealtimeSinceStartup();
    (this->*step.Act)();
    ASSERT_TRUE(RunWhileStalled(AnyNumberHeld, 40_s, [] { return IsNoticeUp(); })) << "the player is not told";
    EXPECT_LE(Time::RealtimeSinceStartup() - start, 30_s + 1_s) << "told later than the first time-out";
    // Read once it has come in, over whatever the step had opened.
    ASSERT_TRUE(RunWhileStalled(AnyNumberHeld, 2_s, [&] { return IsReadyForInput(); }));
    const auto isChecking = [this] {
        const auto notice = Screens().OpenConfig<UncertainOutcomePopupConfig>();
        return notice && !notice->IsNotCarriedOut && ShowsText("may have gone through");
    };
    if (step.Change) {
        ASSERT_TRUE(RunWhileStalled(AnyNumberHeld, 2_s, isChecking))
            << "the notice on top is not that of a change being found out: " << Screens().GetTopScreenName();
        ExpectFindingOutTold(step.Change);
    } else {
        EXPECT_EQ(TextOf("text"), "We can't reach the server. Check your connection and try again.");
    }
    EXPECT_FALSE(IsOverlayUp()) << "a spinner is left under the notice";

    // What was held is refused now, so that nothing is carried out late; the connection is back.
    LocalServer.Heal(Sandbox::Refusal(Server::ErrorCodeGameServer::NOT_ENOUGH_BP));
    if (step.Change) {
        // The account's reloads find the change not carried out, and the same notice says so.
        ConfirmNotCarriedOut();
    } else {
        Tap("confirmButton");
        ASSERT_TRUE(RunUntil([] { return !IsNoticeUp(); }));
    }
    int notices = 0;
    for (const TimeSpan end = Time::RealtimeSinceStartup() + 35_s; Time::RealtimeSinceStartup() < end;) {
        Step();
        if (IsNoticeUp()) {
            ++notices;
            Tap("confirmButton");
            ASSERT_TRUE(RunUntil([] { return !IsNoticeUp(); }));
        }
    }
    EXPECT_EQ(notices, 0) << "the requests behind the first were told one by one";
    EXPECT_TRUE(IsReadyForInput()) << "a second spinner after the notice";
    if (step.ChangeRoute)
        EXPECT_EQ(LocalServer.Requests(step.ChangeRoute).size(), 1u) << step.ChangeRoute << " went out again";
    // The back key leaves whatever the step had opened, and the bottom menu leads home.
    ExpectAWayHome();
    EXPECT_GE(TakeLogs("Request timeout"), 1);
    TakeLogs("");
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SilentSteps,
    testing::Values(
        SilentStep{"MarketShopItems", &SilentServerJourney::ComeHome, &SilentServerJourney::TapMarketShopAndItems},
        SilentStep{"Items", &SilentServerJourney::ComeHome, &SilentServerJourney::TapItems},
        SilentStep{"OpenTen", &SilentServerJourney::ComeToOpenTen, &SilentServerJourney::OpenTen, "Using the item",
                   OpeningRoute},
        // Two orders: the second waits behind the first, and never goes.
        SilentStep{"MarketBuy", &SilentServerJourney::ComeToBuy, &SilentServerJourney::Buy, "Your purchase", BuyRoute},
        SilentStep{"ShopGems", &SilentServerJourney::ComeToBuyWithGems, &SilentServerJourney::Confirm, "Your purchase",
                   ShopBuyRoute},
        SilentStep{"ChainStep", &SilentServerJourney::ComeToChainStep, &SilentServerJourney::Confirm, "Your purchase",
                   ShopBuyRoute},
        SilentStep{"PrizeDraw", &SilentServerJourney::ComeToDraw, &SilentServerJourney::Confirm, "Your draw",
                   DrawRoute},
        SilentStep{"CoachHire", &SilentServerJourney::ComeToHire, &SilentServerJourney::Confirm, "Hiring the coach",
                   "POST /trainer"},
        SilentStep{"Craft", &SilentServerJourney::ComeToCraft, &SilentServerJourney::Craft, "Your craft",
                   "POST /player/craft/{version}"}),
    [](const testing::TestParamInfo<SilentStep>& info) { return std::string(info.param.Name); });

/// A request that may have been carried out, where the journey sends it.
struct DoubtfulStep {
    const char* Name;
    void (SilentServerJourney::*ComeThere)();
    DoubtfulRequest Request;

    friend void PrintTo(const DoubtfulStep& step, std::ostream* out) { *out << step.Name; }
};

/// A purchase in the shop, confirmed in its popup and reported by the confirmation.
const DoubtfulRequest ShopPurchase{ShopBuyRoute, "confirmButton", "ShopPurchaseConfirmationPopup"};

const DoubtfulStep DoubtfulSteps[] = {
    {"OpenTen", &SilentServerJourney::ComeToOpenTen, {OpeningRoute, "mainButton", ScreenNames::PlayerPackResultScreen}},
    // Two orders of the card, the second behind the first.
    {"MarketBuy", &SilentServerJourney::ComeToBuy, {BuyRoute, "buyButton", "TransferMarketBuyCompletePopup", 2}},
    {"Sale", &SilentServerJourney::ComeToSell, {SellRoute, "confirmOrderButton", "Your card is on the market."}},
    {"InboxClaim", &SilentServerJourney::ComeToClaim, {ClaimRoute, "confirmButton", "You have received the items."}},
    {"InboxClaimAll",
     &SilentServerJourney::ComeToClaimAll,
     {ClaimAllRoute, "confirmButton", "400 VC have been added to your balance."}},
    {"ShopGems", &SilentServerJourney::ComeToBuyWithGems, ShopPurchase},
    {"ShopCoins", &SilentServerJourney::ComeToBuyWithCoins, ShopPurchase},
    {"ChainStep", &SilentServerJourney::ComeToChainStep, ShopPurchase},
    {"VipGrade", &SilentServerJourney::ComeToVipGrade, ShopPurchase},
    {"Package", &SilentServerJourney::ComeToPackage, ShopPurchase},
    {"TicketsForTheBoard", &SilentServerJourney::ComeToTicketsForTheBoard, ShopPurchase},
    {"GemsPaidOnThePlatform",
     &SilentServerJourney::ComeToGemsPaidOnThePlatform,
     {DeliveryRoute, "PlatformPaymentSheet/payButton", "550 gems have been added"}},
    {"Restore",
     &SilentServerJourney::ComeToRestore,
     {"POST /m/shop/mobilecash/restore/{product}", "restorePurchaseButton", "have been restored"}},
    {"CoachHire",
     &SilentServerJourney::ComeToHire,
     {"POST /trainer", "confirmButton", TrainingCoachHireSuccessPopupConfig::PopupName}},
    // Nothing shows it but the tab's mark.
    {"SeenBanners", &SilentServerJourney::ComeToTheUnseenEventTab, {"POST /webmall/visited/eventtab", "shopTab", ""}},
    {"PrizeDraw", &SilentServerJourney::ComeToDraw, {DrawRoute, "confirmButton", GachaRewardPopupConfig::PopupName}},
    {"PrizeDrawTen",
     &SilentServerJourney::ComeToDrawTen,
     {DrawTenRoute, "confirmButton", GachaRewardPopupConfig::PopupName}},
    {"Milestone",
     &SilentServerJourney::ComeToMilestone,
     {"POST /webmall/accumulate/reward/receive", "accumulateReward0/receiveRewardButton", RewardWaiting}},
    {"EveryMilestone",
     &SilentServerJourney::ComeToEveryMilestone,
     {"POST /webmall/accumulate/reward/all", "accumulateRewardPanel/receiveAllRewardsButton", RewardWaiting}},
    {"BatchBonus",
     &SilentServerJourney::ComeToBatchBonus,
     {"POST /webmall/continuous/reward/receive", "rewardItemInstance/receiveRewardButton", RewardWaiting}},
    {"EveryBatchBonus",
     &SilentServerJourney::ComeToBatchBonus,
     {"POST /webmall/continuous/reward/all", "continuousRewardPanel/receiveAllRewardsButton", RewardWaiting}},
};

class DoubtfulCases : public SilentServerJourney,
                      public testing::WithParamInterface<std::tuple<DoubtfulStep, LostAnswer>> {};

/// The client finds out from what the server holds whether it did what was asked, and then shows it as the lost answer
/// would have; of a request never carried out it shows nothing.
TEST_P(DoubtfulCases, WhatTheServerDidIsShownAsItsAnswerWouldHave) {
    const auto& [step, lost] = GetParam();
    (this->*step.ComeThere)();
    const DoubtfulRequest& request = step.Request;
    const std::size_t cardsBefore = CardsOnServer();
    const std::size_t ordersBefore = Stores().GetState<TransferMarketState>().ServerBuyOrders.size();
    const auto sellOrders = [] { return Stores().GetState<TransferMarketState>().ServerSellOrders.size(); };
    const std::size_t sellOrdersBefore = sellOrders();
    const std::size_t waitingBefore = WaitingInInbox();
    const std::size_t sent = LocalServer.Requests(request.Route).size();
    const auto onTheAccount = ExpectOnTheAccount;
    ExpectOnTheAccount = [&, onTheAccount](bool isCarriedOut) {
        const bool isShown = Screens().GetTopScreenName() == request.Shown || ShowsText(request.Shown);
        if (request.Shown == std::string(ScreenNames::PlayerPackResultScreen)) {
            EXPECT_EQ(CardsOnServer(), cardsBefore + (isCarriedOut ? 10 : 0));
            if (isShown) {
                Advance(2_s);
                EXPECT_EQ(TextOf("cardCounter"), "1 / 10");
            }
        } else if (request.Route == std::string(ClaimRoute)) {
            EXPECT_EQ(WaitingInInbox(), waitingBefore - (isCarriedOut ? 1 : 0));
        } else if (request.Route == std::string(ClaimAllRoute)) {
            EXPECT_EQ(WaitingInInbox() == 0, isCarriedOut);
        } else if (request.Route == std::string(SellRoute)) {
            EXPECT_EQ(sellOrders(), sellOrdersBefore + (isCarriedOut ? 1 : 0));
        } else if (request.Route == std::string(BuyRoute)) {
            // The second order waits behind the first. It mostly fails unsent at its time-out; on a busy machine the
            // account's reloads can settle the first before that, and then it goes, and the server carries it out too.
            const std::size_t secondRan = LocalServer.Requests(request.Route).size() - sent > 1 ? 1 : 0;
            EXPECT_EQ(Stores().GetState<TransferMarketState>().ServerBuyOrders.size(),
                      ordersBefore + (isCarriedOut ? 1 : 0) + secondRan);
            if (isShown && secondRan == 0)
                EXPECT_EQ(TextOf("playerCount"), "X1");
        }
        if (onTheAccount)
            onTheAccount(isCarriedOut);
    };
    TryLosing(request, lost);
}

INSTANTIATE_TEST_SUITE_P(Requests, DoubtfulCases,
                         testing::Combine(testing::ValuesIn(DoubtfulSteps), testing::ValuesIn(LostAnswers)),
                         DoubtfulCaseName<DoubtfulStep>);

} // namespace
} // namespace VEXO::Tests
