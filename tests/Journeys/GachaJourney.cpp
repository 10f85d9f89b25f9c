#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/WebMall/WebMallState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Server/ErrorCodes.h"
#include "Server/ResourceEnums.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Endpoints/WebMall.h"
#include "tests/Support/Journey.h"
#include "tests/Support/SeedClub.h"

namespace VEXO::Tests {
namespace {

using namespace Game;
using Sandbox::Items::Codes;

constexpr auto SingleRollRoute = "POST /webmall/roll/single";
constexpr auto MultiRollRoute = "POST /webmall/roll/multi";

/// The cup event's prize board, opened from the shop's event tab, on an account that holds two draw tickets.
class GachaJourney : public Journey {
protected:
    struct Holdings {
        BigInteger Bp;
        std::int64_t MobileCash = 0;
        std::int64_t Tickets = 0;
        friend bool operator==(const Holdings&, const Holdings&) = default;
    };

    /// With that much MC and that many tickets, or as much as an account starts with.
    void OpenGacha(std::optional<std::int64_t> mobileCash = {}, std::optional<std::int64_t> tickets = {}) {
        _user = SeedClub(LocalServer);
        LocalServer.Run([&](Sandbox::Backend& host) {
            auto& account = host.Accounts().At(_user.Id);
            if (mobileCash)
                account.Edit<Sandbox::Profile>().Record.Currency->Mobilecash = *mobileCash;
            if (tickets) {
                auto& items = account.Edit<Sandbox::Items::Inventory>().Items;
                std::erase_if(items, [](const auto& item) { return item->Itemcode == Codes::CupDrawTicket; });
                if (*tickets > 0)
                    Sandbox::Items::Give(host, account, Codes::CupDrawTicket, *tickets);
            }
        });
        EnterHub();
        Tap("shopTab");
        // The unvisited event tab comes first, and is marked visited once seen.
        WaitForScreen("ShopEvent0TabScreen");
        ASSERT_TRUE(RunUntil([&] { return IsShown("banner0"); }));
        // The banners come in one after another.
        EXPECT_FALSE(IsShown("banner2"));
        Advance(2_s);
        EXPECT_TRUE(IsShown("banner2"));
        // The event's tab, the last, is scrolled into view: the strip fades out where the other tabs lie beyond it.
        EXPECT_TRUE(IsShown("startFade"));
        EXPECT_FALSE(IsShown("endFade"));
        Screenshot("ShopEvent0TabScreen");
        ASSERT_TRUE(
            RunUntil([] { return Stores().GetState<WebMallState>().VisitedTabs->Tabs.contains("cup_events"); }));
        EXPECT_FALSE(Find("event0TabButton").Get("marked").ToBool());

        Tap("banner0");
        WaitForScreen(ScreenNames::GachaScreen);
        Advance(1_s);
    }

    static Holdings ClientHoldings() {
        const auto currency = Stores().GetState<AccountState>().Currency();
        std::int64_t tickets = 0;
        for (const auto& item : Stores().GetState<ItemsState>().ExpandedItems.Get())
            tickets += item->ItemCode() == Codes::CupDrawTicket ? item->Count() : 0;
        return {BigInteger::Parse(currency.Money), currency.Mobilecash, tickets};
    }

    Holdings ServerHoldings() {
        Holdings holdings;
        LocalServer.Edit(_user.Id, [&](Sandbox::Account& account) {
            const auto& currency = *account.Read<Sandbox::Profile>().Record.Currency;
            holdings.Bp = BigInteger::Parse(currency.Money);
            holdings.MobileCash = currency.Mobilecash;
            for (const auto& item : account.Read<Sandbox::Items::Inventory>().Items)
                holdings.Tickets += item->Itemcode == Codes::CupDrawTicket ? item->Count : 0;
        });
        return holdings;
    }

    void ForceDraws(std::initializer_list<int> slots) {
        LocalServer.Run([&](Sandbox::Backend& host) { Sandbox::WebMall::ForceDraws(host, slots); });
    }

    Sandbox::TestUser _user;
};

TEST_F(GachaJourney, ASingleDrawIsConfirmedRevealedOnTheBoardAndListed) {
    OpenGacha();
    EXPECT_EQ(TextOf("singleRollButton/rollCountText"), "Draw once");
    EXPECT_EQ(TextOf("multiRollButton/rollCountText"), "Draw 10 times");
    EXPECT_EQ(TextOf("rollLimitInfoCount"), "30 of 30");
    // Every prize on the board and every milestone is named whole.
    std::vector<Node> names = Node::Canvas().FindAll("itemName");
    std::ranges::copy(Node::Canvas().FindAll("itemNameText"), std::back_inserter(names));
    ASSERT_GE(names.size(), 16u);
    for (const Node& name : names) {
        EXPECT_FALSE(name.Get("truncated").ToBool()) << Text(name).GetText();
        // Gems go by the name the shop sells them under.
        EXPECT_NE(Text(name).GetText(), "MC");
    }
    EXPECT_TRUE(ShowsText("Gems"));
    // What a milestone still needs reads right for a single draw as for many.
    EXPECT_EQ(TextOf("accumulateReward0/notEnoughRewardStateText"), "Draws needed: 1");
    EXPECT_EQ(TextOf("accumulateReward3/notEnoughRewardStateText"), "Draws needed: 30");
    // A prize's count, however long, leaves the prize in sight, on the board and among the milestones.
    int counted = 0;
    for (const auto& [iconName, countName] :
         {std::pair("itemIcon", "itemCountContainer"), std::pair("itemCdnImage", "itemCountTextContainer")}) {
        for (const Node& icon : Node::Canvas().FindAll(iconName)) {
            const Node count = icon.Parent().Find(countName);
            if (!icon.IsActive() || !count || !count.IsActive())
                continue;
            EXPECT_FALSE(icon.Rect().WorldBounds().Overlaps(count.Rect().WorldBounds()))
                << iconName << " " << Text(count.Children().front()).GetText();
            ++counted;
        }
    }
    EXPECT_GE(counted, 6);
    // Every prize has a picture by a name, the MC too, whose currency has no picture of its own.
    for (const char* iconName : {"itemIcon", "itemCdnImage"})
        for (const Node& icon : Node::Canvas().FindAll(iconName))
            if (icon.IsActive())
                EXPECT_FALSE(icon.GetComponent<Game::UI::CdnImage>()->RelativePath().ends_with("/.png")) << iconName;
    Screenshot("GachaScreen");
    const Holdings before = ClientHoldings();
    ASSERT_EQ(before, ServerHoldings());
    ASSERT_EQ(before.Tickets, 2);

    // Slot 5 holds 12,000 BP.
    ForceDraws({5});
    Tap("singleRollButton");
    WaitForScreen("GachaDrawConfirmationPopup");
    EXPECT_EQ(TextOf("holdingItemsCountLabel"), "2");
    EXPECT_EQ(TextOf("paymentItemCountLabel"), "1");
    EXPECT_EQ(TextOf("confirmDescriptionText"), "Draw once on the prize board?");
    Screenshot("GachaDrawConfirmationPopup");
    Tap("confirmButton");

    // Three sweeps of the ring and on to slot 5: 48 steps of 250 ms, then the pause on the win.
    ASSERT_TRUE(RunUntil([] { return Stores().GetState<WebMallState>().WebMallRewards == std::nullopt; }));
    Advance(6_s);
    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::GachaScreen);
    Screenshot("GachaBoardReveal");
    WaitForScreen("GachaRewardPopup");
    EXPECT_FALSE(IsShown("skipRevealButton"));
    EXPECT_EQ(TextOf("rewardsCountText"), "Prizes won: 1");
    EXPECT_FALSE(IsShown("rewardsDescriptionText"));
    Advance(4_s);
    Screenshot("GachaRewardPopup");
    EXPECT_EQ(LocalServer.Requests(SingleRollRoute).size(), 1u);

    const Holdings after = ClientHoldings();
    EXPECT_EQ(after, ServerHoldings());
    EXPECT_EQ(after.Bp, before.Bp + BigInteger(12000));
    EXPECT_EQ(after.Tickets, 1);
    Tap("confirmButton");
    EXPECT_EQ(TextOf("rollLimitInfoCount"), "29 of 30");
}

TEST_F(GachaJourney, ADrawThatCannotBePaidOffersTheWayToWhatIsMissing) {
    OpenGacha(100, 0);

    // The multi draw costs 900 MC: the charge leads to the currency packs.
    Tap("multiRollButton");
    WaitForScreen("GachaInsufficientResourcesPopup");
    EXPECT_EQ(TextOf("rollTimesText"), "10 draws");
    // The text names what the draw costs, which the player can weigh against the balance beside it.
    EXPECT_EQ(TextOf("rollDescriptionText"), "Not enough gems: 900 needed.");
    Screenshot("GachaInsufficientResourcesPopupCurrency");
    Tap("chargeButton");
    WaitForScreen("CurrencyChargePopup");
    EXPECT_TRUE(LocalServer.Requests(MultiRollRoute).empty());
    Tap("closeButton");
    Tap("closeButton");

    // Without tickets the single draw offers the shop's tickets.
    Tap("singleRollButton");
    WaitForScreen("GachaInsufficientResourcesPopup");
    EXPECT_EQ(TextOf("rollDescriptionText"), "You don't have enough tickets. Buy more in the shop?");
    Tap("chargeButton");
    WaitForScreen("ShopPurchasePopup");
    EXPECT_EQ(TextOf("productName"), "Cup Draw Tickets");
    EXPECT_TRUE(LocalServer.Requests(SingleRollRoute).empty());
    EXPECT_EQ(ClientHoldings(), ServerHoldings());
}

TEST_F(GachaJourney, AMultiDrawIsSkippedByATouchAndEarnsItsAdditionalRewards) {
    OpenGacha();
    Tap("multiRollButton");
    WaitForScreen("GachaDrawConfirmationPopup");
    EXPECT_EQ(TextOf("paymentCurrencyValueDisplay"), "900");
    EXPECT_EQ(TextOf("holdingCurrencyValueDisplay"), "1,250");
    Tap("confirmButton");
    ASSERT_TRUE(RunUntil([] { return Stores().GetState<WebMallState>().WebMallRewards == std::nullopt; }));
    Advance(1_s);

    // The reveal says that it can be skipped, and a touch anywhere in the first sweep ends it: all ten prizes are
    // listed at once.
    EXPECT_EQ(TextOf("skipRevealButton"), "Tap to skip");
    // It stands clear of the board and the milestones, whose prizes it would hide as they are revealed.
    EXPECT_FALSE(Find("skipRevealButton").Rect().WorldBounds().Overlaps(Find("scrollRect").Rect().WorldBounds()));
    Screenshot("GachaBoardRevealSkippable");
    Tap("raycastBlockOverlay");
    WaitForScreen("GachaRewardPopup");
    EXPECT_EQ(TextOf("rewardsCountText"), "Prizes won: 10");
    EXPECT_TRUE(IsShown("reward9"));
    Advance(4_s);
    Screenshot("GachaRewardPopupMultiple");
    EXPECT_EQ(ClientHoldings(), ServerHoldings());
    Tap("confirmButton");
    ASSERT_TRUE(RunUntil([] { return Screens().GetTopScreenName() == ScreenNames::GachaScreen; }));
    Advance(1_s);

    // Ten draws reach the first three milestones.
    EXPECT_EQ(TextOf("accumulateRewardPanel/rewardCountValueText"), "3");
    EXPECT_EQ(TextOf("continuousRewardPanel/rewardCountValueText"), "1");
    EXPECT_EQ(TextOf("accumulateReward3/notEnoughRewardStateText"), "Draws needed: 30");
    Screenshot("GachaScreenRewards");
    Tap("accumulateReward0/receiveRewardButton");
    WaitForScreen("GenericInfoPopup");
    Screenshot("GachaRewardReceivedPopup");
    Tap("cancelButton");
    ASSERT_TRUE(RunUntil([&] { return TextOf("accumulateReward0/receiveRewardButton") == "Collected"; }));
    EXPECT_FALSE(Button(Find("accumulateReward0/receiveRewardButton")).IsInteractable());
    Advance(1_s);
    Screenshot("GachaScreenRewardsReceived");
    // The back key takes the notice away as its cancel button does, and leaves the reward in the inbox.
    Tap("accumulateReward1/receiveRewardButton");
    WaitForScreen("GenericInfoPopup");
    PressBack();
    ASSERT_TRUE(RunUntil([] { return Screens().GetTopScreenName() == ScreenNames::GachaScreen; }));
    ASSERT_TRUE(RunUntil([&] { return TextOf("accumulateReward1/receiveRewardButton") == "Collected"; }));

    // The multi-draw bonus goes to the inbox, and the way there is offered.
    Tap("rewardItemInstance/receiveRewardButton");
    WaitForScreen("GenericInfoPopup");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::ItemScreen);
    EXPECT_EQ(Stores().GetState<ItemsState>().ItemsScreenTab, ItemsScreenTab::Inbox);
    ASSERT_TRUE(RunUntil([] {
        const auto& inbox = Stores().GetState<ItemsState>().InboxItems;
        return std::ranges::any_of(inbox, [](const auto& entry) {
            return entry->Items.ValueOr(std::to_string(Codes::GoldPlayerPack), 0) >= 1;
        });
    }));
    EXPECT_EQ(ClientHoldings(), ServerHoldings());
}

// The back key during a reveal only ends the reveal, whose prizes are then listed; pressed again, it leaves the board.
TEST_F(GachaJourney, TheBackKeyDuringARevealEndsItAndThenLeavesTheBoard) {
    OpenGacha();
    // Slot 6 holds a Gold Player Pack.
    ForceDraws({6});
    Tap("singleRollButton");
    WaitForScreen("GachaDrawConfirmationPopup");
    Tap("confirmButton");
    ASSERT_TRUE(RunUntil([] { return Stores().GetState<WebMallState>().WebMallRewards == std::nullopt; }));
    Advance(1_s);
    ASSERT_TRUE(IsShown("skipRevealButton"));
    PressBack();
    WaitForScreen("GachaRewardPopup");
    EXPECT_EQ(TextOf("rewardsCountText"), "Prizes won: 1");
    // A single item is named under its picture.
    EXPECT_EQ(TextOf("rewardsDescriptionText"), "Gold Player Pack");
    Advance(2_s);
    Screenshot("GachaRewardPopupItem");
    Tap("confirmButton");
    ASSERT_TRUE(RunUntil([] { return Screens().GetTopScreenName() == ScreenNames::GachaScreen; }));
    EXPECT_FALSE(IsShown("skipRevealButton"));
    EXPECT_EQ(TextOf("rollLimitInfoCount"), "29 of 30");
    PressBack();
    WaitForScreen("ShopTargetedTabScreen");
}

// Down the page a button takes it back to the top, gliding there in half a second, and cannot be pressed meanwhile.
TEST_F(GachaJourney, TheScrollUpButtonGlidesBackToTheTop) {
    OpenGacha();
    const ScrollRect page(Find("scrollRect"));
    EXPECT_FALSE(IsShown("scrollUpButton"));
    Drag("scrollRect", {0, 1000});
    Advance(1_s);
    const float start = page.NormalizedPosition();
    ASSERT_LT(start, 0.9f);
    const Node button = Find("scrollUpButton");
    Tap(button);
    Advance(100_ms);
    EXPECT_GT(page.NormalizedPosition(), start);
    EXPECT_LT(page.NormalizedPosition(), 1);
    EXPECT_FALSE(Button(button).IsInteractable());
    Advance(600_ms);
    EXPECT_FLOAT_EQ(page.NormalizedPosition(), 1);
    EXPECT_TRUE(Button(button).IsInteractable());
    EXPECT_FALSE(IsShown("scrollUpButton"));
}

// More milestones than the panel shows at once are paged one cell at a time, with arrows that stop at either end.
TEST_F(GachaJourney, MoreMilestonesThanFitArePagedOneAtATime) {
    OpenGacha();
    Server::WebmallEventGacha gacha = *Stores().GetState<WebMallState>().Gachas.front();
    auto milestones = RefOf(*gacha.AccumulateReward);
    for (const int required : {50, 80})
        milestones->Rewards.push_back(RefOf(Server::WebmallEventGachaAccumulateRewardItem{
            .Count = 1, .Itemcode = Codes::GoldPlayerPack, .RequiredCount = required}));
    gacha.AccumulateReward = milestones;
    LocalServer.Push(_user.Id,
                     Sandbox::ResourceList().Send(Server::ResourceEnums::WebmallEventGachas, std::vector{gacha}));
    ASSERT_TRUE(RunUntil(
        [] { return Stores().GetState<WebMallState>().Gachas.front()->AccumulateReward->Rewards.size() == 6; }));
    // The page is built when it opens.
    PressBack();
    WaitForScreen("ShopTargetedTabScreen");
    Tap("event0TabButton");
    WaitForScreen("ShopEvent0TabScreen");
    ASSERT_TRUE(RunUntil([&] { return IsShown("banner0"); }));
    Tap("banner0");
    WaitForScreen(ScreenNames::GachaScreen);
    Advance(1_s);

    // At step k the row shows cells k-1 to k+2 whole, the first at its left edge.
    const auto expectStep = [&](int step, bool canGoBack, bool canGoOn) {
        EXPECT_EQ(Button(Find("accumulateRewardPanel/prevButton")).IsInteractable(), canGoBack) << step;
        EXPECT_EQ(Button(Find("accumulateRewardPanel/nextButton")).IsInteractable(), canGoOn) << step;
        const Bounds view = Find("accumulateRewardPanel/scrollbar").Rect().WorldBounds();
        const auto cell = [&](int index) {
            return Find("accumulateReward" + std::to_string(index)).Rect().WorldBounds();
        };
        EXPECT_NEAR(cell(step - 1).Min.X, view.Min.X, 1) << step;
        EXPECT_LE(cell(step + 2).Max.X, view.Max.X + 1) << step;
        if (step + 3 < 6)
            EXPECT_GE(cell(step + 3).Min.X, view.Max.X - 1) << step;
    };
    ASSERT_TRUE(IsShown("accumulateRewardPanel/nextButton"));
    for (int index = 0; index < 6; ++index)
        EXPECT_FALSE(Find("accumulateReward" + std::to_string(index) + "/itemNameText").Get("truncated").ToBool())
            << index;
    expectStep(1, false, true);
    Tap("accumulateRewardPanel/nextButton");
    Advance(1_s);
    expectStep(2, true, true);
    Screenshot("GachaMilestonesPaged");
    Tap("accumulateRewardPanel/nextButton");
    Advance(1_s);
    expectStep(3, true, false);
    Tap("accumulateRewardPanel/prevButton");
    Tap("accumulateRewardPanel/prevButton");
    Advance(1_s);
    expectStep(1, false, true);
}

// A refused receipt leaves the reward to collect and says why, in words even for a refusal that has none of its own.
TEST_F(GachaJourney, ARefusedRewardReceiptIsExplainedAndTheRewardStaysToCollect) {
    OpenGacha();
    Tap("singleRollButton");
    WaitForScreen("GachaDrawConfirmationPopup");
    Tap("confirmButton");
    ASSERT_TRUE(RunUntil([] { return Stores().GetState<WebMallState>().WebMallRewards == std::nullopt; }));
    Advance(1_s);
    Tap("raycastBlockOverlay");
    WaitForScreen("GachaRewardPopup");
    Tap("confirmButton");
    ASSERT_TRUE(RunUntil([] { return Screens().GetTopScreenName() == ScreenNames::GachaScreen; }));
    Advance(1_s);

    using enum Server::ErrorCodeGameServer;
    struct Case {
        Server::ErrorCodeGameServer Code;
        const char* Text;
    };
    const Case cases[] = {
        {ALREADY_RECEIVED_ACCUMULATE_REWARD, "You've already collected this reward."},
        {WEBMALL_EVENT_GACHA_ACCUMULATE_REWARD_RESET, "The event has reset, so this reward is no longer available."},
        {WEBMALL_ROLL_COUNT_LIMIT_REACHED, "The reward couldn't be collected. Please try again."},
    };
    for (const Case& entry : cases) {
        LocalServer.Refuse("POST /webmall/accumulate/reward/receive", Sandbox::Refusal(entry.Code), 1);
        Tap("accumulateReward0/receiveRewardButton");
        WaitForScreen("GenericInfoPopup");
        EXPECT_TRUE(ShowsText(entry.Text)) << EnumName(entry.Code);
        Tap("confirmButton");
        ASSERT_TRUE(RunUntil([] { return Screens().GetTopScreenName() == ScreenNames::GachaScreen; }));
        EXPECT_EQ(TextOf("accumulateReward0/receiveRewardButton"), "Collect") << EnumName(entry.Code);
    }
    // A receipt whose answer is lost may have gone through: the game finds out, tells that it did not, and no empty
    // notice follows.
    LocalServer.Drop("POST /webmall/accumulate/reward/receive", 1);
    Tap("accumulateReward0/receiveRewardButton");
    ExpectFindingOutTold("Claiming your reward");
    ConfirmNotCarriedOut();
    TakeLogs("Connection closed");
    Advance(1_s);
    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::GachaScreen);
    EXPECT_EQ(TextOf("accumulateReward0/receiveRewardButton"), "Collect");
    EXPECT_EQ(ClientHoldings(), ServerHoldings());
}

// Of the day's thirty draws, the multi draw takes ten: it stays open while ten are left, and closes below.
TEST_F(GachaJourney, TheDrawButtonsOpenOnlyForWhatTheDaysLimitLeaves) {
    OpenGacha(10'000);
    const auto draw = [&](const char* button) {
        Tap(button);
        WaitForScreen("GachaDrawConfirmationPopup");
        Tap("confirmButton");
        ASSERT_TRUE(RunUntil([] { return Stores().GetState<WebMallState>().WebMallRewards == std::nullopt; }));
        Advance(1_s);
        if (IsShown("skipRevealButton"))
            Tap("raycastBlockOverlay");
        WaitForScreen("GachaRewardPopup");
        Tap("confirmButton");
        ASSERT_TRUE(RunUntil([] { return Screens().GetTopScreenName() == ScreenNames::GachaScreen; }));
    };
    draw("multiRollButton");
    draw("multiRollButton");
    EXPECT_EQ(TextOf("rollLimitInfoCount"), "10 of 30");
    EXPECT_TRUE(Button(Find("multiRollButton")).IsInteractable());
    EXPECT_TRUE(Button(Find("singleRollButton")).IsInteractable());
    draw("singleRollButton");
    EXPECT_EQ(TextOf("rollLimitInfoCount"), "9 of 30");
    EXPECT_FALSE(Button(Find("multiRollButton")).IsInteractable());
    EXPECT_TRUE(Button(Find("singleRollButton")).IsInteractable());
    Screenshot("GachaScreenMultiDrawClosed");
}

// The board's odds are those by which a draw lands: a rare prize is ten times less likely than another.
TEST_F(GachaJourney, ItsOddsLinkShowsTheChanceOfEachPrizeOnTheBoard) {
    SimulatedDevice.HasBrowser = false;
    OpenGacha();
    Tap("infoLinkButton");
    WaitForText("Spring Cup board");
    constexpr int Rare = 3;
    constexpr int Others = 11;
    const double total = Rare + Others * 10.0;
    EXPECT_TRUE(ShowsText(": " + Sandbox::OddsPages::Chance(1 / total))) << TextOf("page");
    EXPECT_TRUE(ShowsText(": " + Sandbox::OddsPages::Chance(10 / total))) << TextOf("page");
    // Its rules beside the odds: what a draw costs, how many a day, and the milestones.
    EXPECT_TRUE(ShowsText("Rules")) << TextOf("page");
    EXPECT_TRUE(ShowsText("Up to 30 draws a day; the count starts again at midnight (UTC).")) << TextOf("page");
    EXPECT_TRUE(ShowsText("After 30 draws in all: 1 × Elite Player Pack, to collect once.")) << TextOf("page");
    Find("PlatformWebView");
    Advance(300_ms);
    Screenshot("PlatformWebViewBoardOdds");
}

TEST_F(GachaJourney, ARefusedDrawIsExplainedAndABannerOpensOnlyAWebPage) {
    OpenGacha();
    // Cancelled, a draw sends nothing.
    Tap("singleRollButton");
    WaitForScreen("GachaDrawConfirmationPopup");
    Tap("cancelButton");
    Advance(1_s);
    EXPECT_TRUE(LocalServer.Requests(SingleRollRoute).empty());

    // A refusal that the gacha does not explain itself has the usual popup.
    LocalServer.Refuse(SingleRollRoute, Sandbox::Refusal(Server::ErrorCodeGameServer::WEBMALL_ROLL_COUNT_LIMIT_REACHED),
                       1);
    Tap("singleRollButton");
    WaitForScreen("GachaDrawConfirmationPopup");
    Tap("confirmButton");
    WaitForText("You have used all of your draws.");
    // One it explains names the reason.
    LocalServer.Refuse(SingleRollRoute, Sandbox::Refusal(Server::ErrorCodeGameServer::EVENT_GACHA_NOT_IN_TIME), 1);
    Tap("confirmButton");
    Tap("singleRollButton");
    WaitForScreen("GachaDrawConfirmationPopup");
    Tap("confirmButton");
    WaitForText("This event has ended.");
    Tap("confirmButton");
    EXPECT_EQ(ClientHoldings(), ServerHoldings());

    // The news banner's page opens; a banner that leads anywhere but to a web page does not.
    PressBack();
    // The tab has been seen, so the shop comes back on its targeted offers.
    WaitForScreen("ShopTargetedTabScreen");
    Tap("event0TabButton");
    WaitForScreen("ShopEvent0TabScreen");
    ASSERT_TRUE(RunUntil([&] { return IsShown("banner1"); }));
    Tap("banner1");
    ASSERT_TRUE(RunUntil([&] { return SimulatedDevice.LastOpenedUrl == "https://vexo.example/news/spring-cup"; }));
    // So does the one of the rules, last on the tab.
    ASSERT_TRUE(RunUntil([&] { return IsShown("banner2"); }));
    Tap("banner2");
    ASSERT_TRUE(RunUntil([&] { return SimulatedDevice.LastOpenedUrl == "https://vexo.example/rules/spring-cup"; }));
    // Without a browser a banner's page opens in the platform's own view.
    SimulatedDevice.HasBrowser = false;
    Tap("banner1");
    ASSERT_TRUE(RunUntil([&] { return IsShown("PlatformWebView"); }));
    SimulatedDevice.HasBrowser = true;
    PressBack();
    ASSERT_TRUE(RunUntil([&] { return !IsShown("PlatformWebView"); }));
    auto tabs = Stores().GetState<WebMallState>().EventTabs->Tabs;
    Server::WebmallEventTabBanner unsafe = *tabs.front()->Banners.at(1);
    unsafe.LinkInfo = "javascript:alert(1)";
    Server::WebmallEventTab tab = *tabs.front();
    tab.Banners = {tab.Banners.at(0), RefOf(unsafe)};
    LocalServer.Push(_user.Id, Sandbox::ResourceList().Send(Server::ResourceEnums::WebmallEventTabs,
                                                            Server::WebmallEventTabs{.Tabs = {RefOf(tab)}}));
    ASSERT_TRUE(RunUntil([] {
        return Stores().GetState<WebMallState>().EventTabs->Tabs.front()->Banners.at(1)->LinkInfo.starts_with("java");
    }));
    Advance(1_s);
    Tap("banner1");
    Advance(1_s);
    EXPECT_EQ(SimulatedDevice.LastOpenedUrl, "https://vexo.example/rules/spring-cup");
}

} // namespace
} // namespace VEXO::Tests
