/*
 * Drives the inventory and the inbox of a signed-in account against a sandbox server. A test gives
 * an action to the registry, ItemsFlow and the store react, and the test then reads ItemsState,
 * the popups, the toasts or the requests that the server recorded. The fixture signs in before
 * each test body, so the inventory is already loaded there, whereas the inbox is filled when its
 * tab opens. A change made on the server through server.Run is not in the client's state until an
 * action fetches it.
 */
#include "Game/Store/Items/ItemsFlow.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Account/AccountFlow.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Server/ErrorCodes.h"
#include "sandbox/Endpoints/Items.h"
#include "tests/Support/ClubTest.h"

#include <gmock/gmock.h>

namespace VEXO::Game {
namespace {

using Sandbox::Items::Codes;

/// Every seeded account has two pages of mail, three vouchers among them: this many entries, of which so many are
/// gifts.
constexpr std::size_t WelcomeEntries = 28;
// Both counts mirror what the sandbox seeds, so a change there must be made here too. The paging
// tests also need the whole inbox to be longer than one page of 20 and the gifts to fit within
// one.
constexpr std::size_t WelcomeGifts = 8;

class ItemsFlowTest : public Tests::ClubTest {
protected:
    // Stores and flows are registered before signing in, because the inventory arrives with the
    // account and there must be something in place to receive it.
    ItemsFlowTest() {
        registry.RegisterStores<ItemsState, AccountState>();
        registry.RegisterFlows<ItemsFlow, AccountFlow>();
        SignIn();
    }

    const ItemsState& Items() const { return StateOf<ItemsState>(); }

    // Adds up the counts of all stacks of a code, so a test need not know whether received items
    // join a stack or form a new one. A code that is not held gives 0.
    std::int64_t Held(std::int64_t code) const {
        std::int64_t count = 0;
        for (const auto& item : Items().ExpandedItems.Get())
            count += item->ItemCode() == code ? item->Count() : 0;
        return count;
    }

    // Returns its own handle to the entry, so a test can still read it after the inbox has been
    // reloaded and the entry is gone from the list. An index past the end throws.
    Ref<InboxItemExpanded> Entry(std::size_t index) const {
        return Items().ExpandedInboxItems->ItemsExpanded.at(index);
    }
};

TEST_F(ItemsFlowTest, TheInventoryArrivesWithTheAccountAndOffersAFilterPerGroupHeld) {
    EXPECT_EQ(Held(Codes::BronzePlayerPack), 3);
    const auto& filters = Items().InventoryFilterAndSortSetting->AvailableFilters;
    EXPECT_TRUE(filters.contains(ItemGroup::None) && filters.contains(ItemGroup::New));
    EXPECT_TRUE(filters.contains(ItemGroup::PlayerPack) && filters.contains(ItemGroup::RandomBox));
    EXPECT_FALSE(filters.contains(ItemGroup::Vip));
    // All and New lead, and the groups follow in the order in which the list first holds them, not by number.
    std::vector<ItemGroup> expected{ItemGroup::None, ItemGroup::New};
    for (const auto& item : Items().ExpandedItems.Get())
        if (std::ranges::find(expected, item->InventoryFilterId()) == expected.end())
            expected.push_back(item->InventoryFilterId());
    EXPECT_THAT(std::vector(filters.begin(), filters.end()), testing::ElementsAreArray(expected));
    EXPECT_FALSE(std::ranges::is_sorted(expected)) << "The seeded inventory should hold its groups out of order.";

    // A filter that is not on offer is ignored, so the group stays at None. Closing the inventory
    // then puts back both the filter and the sort order.
    Do(InventoryFilterUpdatedAction{ItemGroup::Vip});
    EXPECT_EQ(Items().InventoryFilterAndSortSetting->GroupFilter, ItemGroup::None);
    Do(InventoryFilterUpdatedAction{ItemGroup::PlayerPack});
    Do(InventorySortUpdatedAction{InventorySortOption::Expiration});
    Do(InventoryClosedAction{});
    EXPECT_EQ(Items().InventoryFilterAndSortSetting->GroupFilter, ItemGroup::None);
    EXPECT_EQ(Items().InventoryFilterAndSortSetting->SortOption, InventorySortOption::Latest);
}

TEST_F(ItemsFlowTest, AnExpiredCraftProtectionFetchesTheInventoryAgain) {
    // Counted before the server adds two more. The client cannot know of them until the action
    // makes it fetch, so the rise of 2 proves the request.
    const auto held = Held(Codes::BronzeBpCard);
    server.Run([&](Sandbox::Backend& host) {
        Sandbox::Items::Give(host, host.Accounts().At(user.Id), Codes::BronzeBpCard, 2);
    });
    Do(CraftLevelProtectionExpiredAction{});
    EXPECT_EQ(Held(Codes::BronzeBpCard), held + 2);
}

// Items go out of the inventory as they expire, checked every ten seconds while the inventory is the tab shown; the
// inbox tab stops the check, and coming back to the inventory drops at once what expired meanwhile.
TEST_F(ItemsFlowTest, ExpiredItemsLeaveTheInventoryWhileItIsShownAndAtOnceOnReturningToIt) {
    std::string soon;
    std::string later;
    server.Run([&](Sandbox::Backend& host) {
        auto& items = host.Accounts().At(user.Id).Edit<Sandbox::Items::Inventory>().Items;
        // The lifetimes are chosen around the steps below: after 45 seconds only the first item
        // has expired, and after 45 + 60 = 105 seconds the second has too.
        for (auto [id, lasts] : {std::pair{&soon, 30_s}, {&later, 90_s}}) {
            *id = host.NewId();
            items.push_back(RefOf(Server::Item{.Id = *id,
                                               .Accountid = user.Id,
                                               .Itemcode = Codes::BronzeBpCard,
                                               .Count = 1,
                                               .CreatedAt = host.Now(),
                                               .ExpireAt = host.Now() + lasts}));
        }
    });
    // Used here just to fetch the inventory, so that the two new items reach the client.
    Do(CraftLevelProtectionExpiredAction{});
    // The state keeps the server's items and their expanded forms in separate lists, and an item
    // counts as held only while it is in both.
    const auto isHeld = [this](const std::string& id) {
        return std::ranges::any_of(Items().ServerItems, [&](const auto& item) { return item->Id == id; }) &&
               std::ranges::any_of(Items().ExpandedItems.Get(), [&](const auto& item) { return item->Id() == id; });
    };
    ASSERT_TRUE(isHeld(soon) && isHeld(later));

    Do(ItemsScreenInventoryTabOpenedAction{});
    Advance(45_s);
    EXPECT_FALSE(isHeld(soon)) << "the check runs while the inventory is shown";
    EXPECT_TRUE(isHeld(later));

    Do(ItemsScreenInboxTabOpenedAction{});
    Advance(60_s);
    EXPECT_TRUE(isHeld(later)) << "the inbox tab stops the check";
    Do(ItemsScreenInventoryTabOpenedAction{});
    EXPECT_FALSE(isHeld(later)) << "the inventory drops what expired meanwhile as it opens";
}

// The result screen follows the kind of success; a currency pack tallies its draws on a screen of their own only when
// more than one pack was drawn, or in a run. A single opening ends the opening; a run's results leave it to the run.
TEST_F(ItemsFlowTest, EachSuccessChoosesItsResultScreenAndOnlyASingleOpeningEndsTheOpening) {
    // Builds one currency result from packs worth 100, 200, 300 and so on, all under the same
    // code. What the cases vary is the number of packs, since that number decides whether a tally
    // screen is used.
    const auto tally = [](int packs) {
        std::vector<Ref<Server::ItemUseResult_BpPack>> drawn;
        for (int pack = 0; pack < packs; ++pack)
            drawn.push_back(RefOf(Server::ItemUseResult_BpPack{.Currency_Money = 100 * (pack + 1)}));
        const std::vector<std::pair<std::int64_t, std::vector<Ref<Server::ItemUseResult_BpPack>>>> pairs{
            {Codes::RandomBpCard, drawn}};
        return MakeRef<CurrencyPackOpenedResult>(
            CurrencyItemID::Bp,
            CurrencyPackOpenedResult::TranslatePacks(pairs, [](const auto& pack) { return pack.Currency_Money; }));
    };
    // A currency pack reaches the tally screen when it is random and either several were drawn or
    // it belongs to a run. Three fixed packs therefore use the ordinary screen, and a run uses the
    // tally screen even for a single pack.
    const struct Case {
        const char* Name;
        std::function<void(Core::Store::StoreRegistry&)> Succeed;
        std::string Screen;
        bool EndsOpening;
    } cases[] = {
        {"a player pack",
         [](auto& to) { to.Dispatch(PlayerPackOpenSuccessfulAction{.Type = ItemType::ItemTypePlayerpack}); },
         ScreenNames::PlayerPackResultScreen, true},
        {"a team package",
         [](auto& to) { to.Dispatch(PlayerPackOpenSuccessfulAction{.Type = ItemType::ItemTypeTeampackage}); },
         ScreenNames::TeamPackageResultScreen, true},
        {"a run of player packs", [](auto& to) { to.Dispatch(MultiOpenPlayerTeamPackOpenSuccessfulAction{}); },
         ScreenNames::PlayerPackResultScreen, false},
        {"one drawn currency pack",
         [&](auto& to) { to.Dispatch(CurrencyPackOpenSuccessfulAction{tally(1), ItemSortingType::Random}); },
         ScreenNames::CurrencyPackResultScreen, true},
        {"three drawn currency packs",
         [&](auto& to) { to.Dispatch(CurrencyPackOpenSuccessfulAction{tally(3), ItemSortingType::Random}); },
         ScreenNames::RandomCurrencyPackResultScreen, true},
        {"three fixed currency packs",
         [&](auto& to) { to.Dispatch(CurrencyPackOpenSuccessfulAction{tally(3), ItemSortingType::Fixed}); },
         ScreenNames::CurrencyPackResultScreen, true},
        {"a run of one drawn currency pack",
         [&](auto& to) { to.Dispatch(MultiOpenCurrencyPackOpenSuccessfulAction{{tally(1), ItemSortingType::Random}}); },
         ScreenNames::RandomCurrencyPackResultScreen, false},
        {"a coach pack", [](auto& to) { to.Dispatch(CoachesPackOpenSuccessfulAction{}); },
         ScreenNames::CoachPackResultScreen, true},
        {"a package", [](auto& to) { to.Dispatch(PackageOpenSuccessfulAction{}); }, ScreenNames::PackageResultScreen,
         true},
        {"a run of locker-room items", [](auto& to) { to.Dispatch(MultiOpenLockerRoomItemOpenSuccessfulAction{}); },
         ScreenNames::LockerRoomItemResultScreen, false},
    };
    const auto item = Items().ExpandedItems->front();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // Puts the state into an opening first; without it the status would be NotOpening from the
        // start and the check of EndsOpening would prove nothing.
        registry.Dispatch(ItemOpenRequestedAction{.ItemExpanded = item, .Count = 1});
        test.Succeed(registry);
        EXPECT_EQ(Items().ScreenToNavigateToAfterItemOpening.Get(), test.Screen);
        EXPECT_TRUE(Items().OpenedItemResult.Get());
        EXPECT_EQ(Items().ItemOpeningStatus.Get() == ItemOpeningStatus::NotOpening, test.EndsOpening);
        // Finishes the sequence before the next case, since the runs leave their opening
        // unfinished.
        registry.Dispatch(ItemOpenSequenceFinishedAction{});
    }
}

TEST_F(ItemsFlowTest, TheInboxLoadsPageByPageAndCountsOnlyAWholeUnfilteredList) {
    // The count has a request of its own, so the badge is right before any page of the inbox is
    // loaded.
    Do(InboxItemsCountRequestedAction{});
    ASSERT_EQ(Items().InboxItemsCount.Get(), static_cast<int>(WelcomeEntries));

    Do(ItemsScreenInboxTabOpenedAction{});
    ASSERT_EQ(Items().InboxItems.size(), 20u);
    EXPECT_TRUE(Items().InboxHasStillItemsToLoad);
    EXPECT_EQ(Items().InboxItemsCount.Get(), static_cast<int>(WelcomeEntries)) << "a page is not the whole inbox";

    // The id of the last loaded entry marks where the next page begins. That page brings the
    // remaining 28 - 20 = 8 entries, and with them the end of the list.
    Do(InboxScrollReachedLastItemAction{Items().InboxItems.back()->Id});
    EXPECT_EQ(Items().InboxItems.size(), WelcomeEntries);
    EXPECT_FALSE(Items().InboxHasStillItemsToLoad);
    EXPECT_EQ(Items().ExpandedInboxItems->ItemsExpanded.size(), WelcomeEntries);

    // Changing the filter loads the list anew, and the 8 gifts replace the 28 entries. The count
    // must stay at 28, because it describes the whole inbox and not what is shown.
    Do(InboxFilterChanged{std::vector{AcquisitionPathFilter::Gift}});
    EXPECT_EQ(Items().InboxItems.size(), WelcomeGifts);
    EXPECT_EQ(Items().InboxItemsCount.Get(), static_cast<int>(WelcomeEntries)) << "a filtered list is not the inbox";
    const auto sent = server.Requests("POST /inbox");
    // The filter travels to the server as a list of category numbers, in which Gift is 5.
    EXPECT_EQ(ParseJson<Json>(sent.back().Body).Get("category"), Json(Json::Array{5}));
}

TEST_F(ItemsFlowTest, ReceivingAnEntryMovesItsItemsAndReloadsTheList) {
    // Asked for before the tab opens, because the first page alone does not set the count;
    // receiving an entry then takes it from 28 to 27.
    Do(InboxItemsCountRequestedAction{});
    Do(ItemsScreenInboxTabOpenedAction{});
    const auto newest = Entry(0);
    // An entry whose items are all unknown has no first item, so this is asserted before it is
    // dereferenced.
    ASSERT_NE(newest->FirstItem(), nullptr);
    const auto code = std::stoll(newest->FirstItem()->ItemCode);
    const auto before = Held(code);

    Do(InboxOpenRequestedAction{newest});
    EXPECT_EQ(Held(code), before + newest->FirstItem()->Count);
    EXPECT_NE(Entry(0)->Id(), newest->Id());
    EXPECT_EQ(Items().InboxItemsCount.Get(), static_cast<int>(WelcomeEntries) - 1) << "the tab's badge counts it off";
    EXPECT_THAT(toasts, testing::Contains(Toast{"You have received the items.", true}));
}

TEST_F(ItemsFlowTest, AnAnswersPatchExpandsOnlyTheItemsThatItBrings) {
    Do(ItemsScreenInboxTabOpenedAction{});
    const auto entry = Entry(0);
    ASSERT_NE(entry->FirstItem(), nullptr);
    const auto code = std::stoll(entry->FirstItem()->ItemCode);
    // A copy, not a reference: it has to keep the old list while the state moves on, and
    // `untouched` is an iterator into it.
    const auto before = Items().ExpandedItems.Get();
    const auto untouched = std::ranges::find_if(before, [&](const auto& item) { return item->ItemCode() != code; });
    ASSERT_NE(untouched, before.end());
    const auto held = Held(code);

    Do(InboxOpenRequestedAction{entry});
    const auto& after = Items().ExpandedItems.Get();
    // Looks for the same handle in the new list. An item expanded again would be another object
    // and would not be found, even with equal contents.
    EXPECT_NE(std::ranges::find(after, *untouched), after.end())
        << "an item that the answer left alone is not expanded again";
    EXPECT_EQ(Held(code), held + entry->FirstItem()->Count);
}

TEST_F(ItemsFlowTest, ARefusedReceiveSaysWhyAndReloads) {
    // A case without a title leaves the popup's title unchecked.
    const struct Case {
        Sandbox::Refusal Refusal;
        std::optional<std::string> Title;
        std::string Description;
    } cases[] = {
        {Sandbox::Refusal(Server::ErrorCodeGameServer::INBOX_ITEM_NOT_FOUND), std::nullopt,
         "$M_POPUP_ERROR_INBOX_ITEM_NOT_FOUND"},
        // A purchase still in its cooling-off period has words of its own, whatever reason the server gives.
        {Sandbox::Refusal(30001457, "COOLING_OFF"), "$M_PRESENT_POPUP_COOLINGOFF_FAILED_TITLE",
         "$M_PRESENT_POPUP_COOLINGOFF_FAILED_DESC"},
    };
    Do(ItemsScreenInboxTabOpenedAction{});
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Description);
        // Refuses a single request, so that the refusal of one case does not reach into the next.
        server.Refuse("POST /inbox/open/{id}", test.Refusal, 1);
        // The server's record grows over the whole test, so each case compares with the number
        // just before its own request.
        const auto loads = server.Requests("POST /inbox").size();
        Do(InboxOpenRequestedAction{Entry(0)});
        const auto popup = screens.OpenedPopup<GenericInfoPopupConfig>();
        ASSERT_TRUE(popup);
        if (test.Title)
            EXPECT_EQ(popup->PopupTitle, *test.Title);
        EXPECT_EQ(popup->PopupDescription, test.Description);
        // The popup is answered before the reload is checked. The refused entry was not received,
        // so the list comes back as a full first page of 20.
        Answer<GenericInfoPopupConfig>();
        EXPECT_EQ(server.Requests("POST /inbox").size(), loads + 1) << "the list is loaded again";
        EXPECT_EQ(Items().InboxItems.size(), 20u);
    }
}

TEST_F(ItemsFlowTest, ReceivingAllTellsOfThePremiumCashThatCame) {
    Do(ItemsScreenInboxTabOpenedAction{});
    // Loads the second page first, so that all 28 entries are in the list that receiving
    // everything must empty.
    Do(InboxScrollReachedLastItemAction{Items().InboxItems.back()->Id});
    Do(InboxOpenAllRequestedAction{});
    const auto popup = screens.OpenedPopup<GenericInfoPopupConfig>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->PopupTitle, "$M_INBOX_RECEIVE_VC_POPUP");
    Answer<GenericInfoPopupConfig>();
    EXPECT_TRUE(Items().InboxItems.empty());
    // Held adds up stacks, so the total of 5 is right whether the packs lie in one stack or in
    // several.
    EXPECT_EQ(Held(Codes::SilverPlayerPack), 1 + 4);
}

} // namespace
} // namespace VEXO::Game
