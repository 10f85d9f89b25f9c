/*
 * Drives the shop's stores with actions against a sandbox server and checks which VIP grade is in
 * force, when its expiry is announced and when an event tab wears a badge. Grant changes the
 * account on the server and reloads it, while Offer hands event tabs to the store directly. The
 * derivative state weighs those tabs against the banners already seen and the user's VIP grades,
 * and HasBadge reads its list of unvisited tabs. Results are read from the states, the opened
 * popup and the requests that the server received.
 */
#include "Engine/Json/Record.h"
#include "Game/Navigation/VipPopups.h"
#include "Game/Store/Account/AccountFlow.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Derivative/ShopUpdatesNotificationsDerivativeState.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Store/Shop/ShopState.h"
#include "Game/Store/VipSystem/VipSystemFlow.h"
#include "Game/Store/WebMall/WebMallFlow.h"
#include "Game/Store/WebMall/WebMallState.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Endpoints/WebMall.h"
#include "tests/Support/ClubTest.h"

namespace VEXO::Game {
namespace {

class ShopStoresTest : public Tests::ClubTest {
protected:
    using Grades = OrderedMap<std::string, DateTime>;

    ShopStoresTest() {
        // Registration comes before SignIn, so that the stores and flows exist by the time the
        // user signs in.
        registry.RegisterStores<AccountState, VipSystemState, WebMallState, ShopState, VipSystemDerivativeState,
                                ShopUpdatesNotificationsDerivativeState>();
        registry.RegisterFlows<AccountFlow, VipSystemFlow, WebMallFlow>();
        SignIn();
    }

    // Both maps are replaced, not merged: leaving out mobileVip removes any mobile grade granted
    // earlier. The reload is what carries the server's edit to the stores.
    void Grant(const Grades& vip, const Grades& mobileVip = {}) {
        server.Edit(user.Id, [&](Sandbox::Account& account) {
            account.Edit<Sandbox::Profile>().Record.Vip = vip;
            account.Edit<Sandbox::Profile>().Record.Mvip = mobileVip;
        });
        ReloadAccount();
    }

    // Valid for everyone: it began yesterday, ends in 30 days, has no VIP flag set and has all
    // seven weekdays on. Each call returns a new record, so a test can spoil one field without
    // touching other banners.
    Ref<Server::WebmallEventTabBanner> Banner(const std::string& id) const {
        return RefOf(Server::WebmallEventTabBanner{.BannerId = id,
                                                   .StartTime = past,
                                                   .EndTime = future,
                                                   .Vip = {0, 0, 0, 0, 0},
                                                   .Weekdays = {1, 1, 1, 1, 1, 1, 1}});
    }

    void Offer(std::vector<Ref<Server::WebmallEventTabBanner>> banners) {
        const auto tab = RefOf(Server::WebmallEventTab{
            .TabId = Sandbox::WebMall::EventTabId, .IsEnabled = true, .Banners = std::move(banners)});
        Do(WebMallEventTabsUpdatedAction{RefOf(Server::WebmallEventTabs{.Tabs = {tab}})});
    }

    bool HasBadge() const { return !StateOf<ShopUpdatesNotificationsDerivativeState>().UnvisitedEventTabs.empty(); }

    // Initialised after the base class, which supplies the server's clock, and before the
    // constructor's body runs.
    const DateTime past = server.Now().AddDays(-1);
    const DateTime future = server.Now().AddDays(30);
};

TEST_F(ShopStoresTest, TheHighestGradeStillHeldIsInForceWhateverTheOrder) {
    const DateTime longAgo = server.Now().AddDays(-9);
    // A lapsed grade does not count however high it is: with 4 expired, 3 is in force. When none
    // is held the level is 0, and the date comes from the highest grade, not the latest: 3 lapsed
    // nine days ago and wins over 1, which lapsed yesterday.
    const std::tuple<Grades, int, DateTime> cases[] = {
        {{{"3", future}, {"1", past}}, 3, future},
        {{{"1", past}, {"3", future}}, 3, future},
        {{{"1", past}, {"3", future}, {"4", past}}, 3, future},
        {{{"zyvip", past}, {"2", future}}, 2, future},
        // With nothing held, the highest grade that lapsed leaves its date for the expiry check.
        {{{"3", longAgo}, {"1", past}}, 0, longAgo},
        {{{"2", past}}, 0, past},
    };
    for (const auto& [grades, level, expiry] : cases) {
        Grant(grades);
        EXPECT_EQ(StateOf<VipSystemState>().Current.VipLevel, level);
        EXPECT_EQ(StateOf<VipSystemState>().Current.VipExpirationDate, expiry);
    }
}

TEST_F(ShopStoresTest, AnExpiryIsAnnouncedAheadAndAfterwardsOnceEach) {
    using Popup = VipStatusExpirationInfoPopupConfig;
    const DateTime soon = server.Now().AddSeconds(25);
    Grant({{"2", soon}}, {{"201", soon}});
    for (const auto type : {Popup::PopupType::ExpireSoon, Popup::PopupType::Expired}) {
        // The first skip leaves 14 of the 25 seconds, time for the warning; the second goes 6
        // seconds past the expiry.
        Skip(type == Popup::PopupType::Expired ? 20_s : 11_s);
        Settle();
        Do(ClubTeamMainMenuOpenAnimationFinished{});
        ASSERT_TRUE(screens.OpenedPopup<Popup>());
        EXPECT_EQ(screens.OpenedPopup<Popup>()->Type, type);
        Answer<Popup>();
        // Repeating the action that brought up the popup shows that an answered one does not
        // return.
        Do(ClubTeamMainMenuOpenAnimationFinished{});
        EXPECT_FALSE(screens.IsAnyPopupOpened());
    }
    EXPECT_EQ(server.Requests("POST /account/premium").at(0).Body, R"({"type":2,"level":"2"})");
    EXPECT_EQ(StateOf<VipSystemState>().Current.MobileVipLevel, 0);
}

TEST_F(ShopStoresTest, AnEventTabWearsABadgeWhileItHasAValidUnseenBanner) {
    // The tab and the banners that the sandbox serves, as it keeps only those as seen; the banner for VIPs is never
    // reported seen.
    using namespace Sandbox::WebMall;
    Offer({Banner(GachaBannerId)});
    EXPECT_TRUE(HasBadge());
    Do(ShopEventProductsTabOpenedAction{.TabId = EventTabId});
    EXPECT_FALSE(HasBadge());

    const auto over = Banner(NewsBannerId), offDay = Banner(RulesBannerId), forVips = Banner("forVips");
    // Each banner fails one condition: the first has ended, the second has no weekday left and the
    // third is for VIPs only. The remaining one was seen above, so the tab has nothing new.
    over->EndTime = past;
    offDay->Weekdays.clear();
    forVips->Vip.back() = 1;
    Offer({Banner(GachaBannerId), over, offDay, forVips});
    EXPECT_FALSE(HasBadge());
    // A mobile grade alone makes the VIP banner valid, and the badge returns without the tabs
    // being offered again.
    Grant({}, {{"201", future}});
    EXPECT_TRUE(HasBadge());
}

// Opening an event tab reports the banners it shows as seen, once: an unknown tab or one already seen sends nothing.
TEST_F(ShopStoresTest, AnOpenedEventTabReportsOnlyItsValidBannersAndOnlyWhileUnseen) {
    using namespace Sandbox::WebMall;
    const auto over = Banner(NewsBannerId);
    over->EndTime = past;
    Offer({Banner(GachaBannerId), over, Banner(RulesBannerId)});
    Do(ShopEventProductsTabOpenedAction{.TabId = "elsewhere"});
    EXPECT_TRUE(server.Requests("POST /webmall/visited/eventtab").empty());
    Do(ShopEventProductsTabOpenedAction{.TabId = EventTabId});
    // The badge must be gone first, or the second opening would not be testing a tab already seen.
    ASSERT_FALSE(HasBadge());
    Do(ShopEventProductsTabOpenedAction{.TabId = EventTabId});
    const auto posts = server.Requests("POST /webmall/visited/eventtab");
    ASSERT_EQ(posts.size(), 1u);
    // Lists the two valid banners in the order of the tab and leaves out the one that has ended.
    EXPECT_EQ(posts[0].Body, R"({"tab_id":"cup_events","visited_banner_ids":["cup_gacha","cup_rules"]})");
}

TEST_F(ShopStoresTest, OnlyTheEventTabsThatHaveButtonsWearTheBadge) {
    std::vector<Ref<Server::WebmallEventTab>> tabs;
    // Each tab holds a single banner that shares its id, so a visited list containing that id
    // covers the whole tab.
    for (const char* id : {"one", "two", "three", "four"})
        tabs.push_back(RefOf(Server::WebmallEventTab{.TabId = id, .IsEnabled = true, .Banners = {Banner(id)}}));
    const auto visited = RefOf(Server::WebmallEventVisitedTabs{});
    for (const char* id : {"one", "two", "three"})
        visited->Tabs.insert_or_assign(id, std::vector<std::string>{id});
    Do(WebMallEventVisitedTabsUpdatedAction{visited});
    Do(WebMallEventTabsUpdatedAction{RefOf(Server::WebmallEventTabs{.Tabs = tabs})});
    EXPECT_FALSE(HasBadge()) << "the fourth tab has no button to open it by";

    // Edits a copy, because the store has already been given the first record.
    const auto seenLess = RefOf(Server::WebmallEventVisitedTabs{*visited});
    seenLess->Tabs.insert_or_assign("two", std::vector<std::string>{});
    Do(WebMallEventVisitedTabsUpdatedAction{seenLess});
    // Stops the test here if the list is empty, since front() on an empty list is undefined.
    ASSERT_TRUE(HasBadge());
    EXPECT_EQ(StateOf<ShopUpdatesNotificationsDerivativeState>().UnvisitedEventTabs.front(), tabs[1]);

    // An entry that the server sends as null holds no list of banners seen: its tab is unvisited.
    Do(WebMallEventVisitedTabsUpdatedAction{
        RefOf(ParseJson<Server::WebmallEventVisitedTabs>(R"({"tabs":{"one":["one"],"two":["two"],"three":null}})"))});
    // The first two tabs are fully seen, which leaves the third at the front.
    ASSERT_TRUE(HasBadge());
    EXPECT_EQ(StateOf<ShopUpdatesNotificationsDerivativeState>().UnvisitedEventTabs.front(), tabs[2]);
}

} // namespace
} // namespace VEXO::Game
