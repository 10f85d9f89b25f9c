#include <fmt/format.h>
#include <map>
#include <set>

#include "Engine/Scene/LayoutValue.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/TrainingCoach/TrainingCoachState.h"
#include "Game/UI/CommonComponents/Dropdowns.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/PlayerManagement/PlayerManagementTab.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Profile.h"
#include "tests/Support/Journey.h"
#include "tests/Support/SeedClub.h"
#include "tests/Support/ShortMatches.h"

namespace VEXO::Tests {
namespace {

using namespace Game;
using Sandbox::Items::Codes;

class ItemsJourney : public Journey {
protected:
    const ItemsState& Items() { return Stores().GetState<ItemsState>(); }

    void OpenItems() {
        EnterHub();
        Tap("itemTab");
        WaitForScreen(ScreenNames::ItemScreen);
        ASSERT_TRUE(WaitFor([&] { return IsShown("inboxPanel/list/entry0"); }));
    }

    std::int64_t Held(std::int64_t code) {
        std::int64_t count = 0;
        for (const auto& item : Items().ExpandedItems.Get())
            count += item->ItemCode() == code ? item->Count() : 0;
        return count;
    }

    void ScrollInboxToItsEnd() {
        for (int swipe = 0; swipe < 12 && Items().InboxHasStillItemsToLoad; ++swipe)
            Drag("inboxPanel/list", {0, 700});
        // On to the end of the second page.
        for (int swipe = 0; swipe < 4; ++swipe)
            Drag("inboxPanel/list", {0, 700});
        Settle();
    }

    void Settle() { Advance(2_s); }

    static Ref<PlayerExpanded> CardOf(const std::string& id) {
        const auto& cards = Stores().GetState<PlayersState>().Cards();
        const auto card = std::ranges::find(cards, id, &PlayerExpanded::ServerPlayerId);
        return card == cards.end() ? nullptr : *card;
    }

    /// Receives the inbox's entry of that item through its popup.
    void Receive(std::int64_t code) {
        const auto& entries = Items().ExpandedInboxItems->ItemsExpanded;
        const auto entry = std::ranges::find_if(entries, [&](const auto& each) {
            return each->FirstItem() && each->FirstItem()->ItemCode == std::to_string(code);
        });
        ASSERT_NE(entry, entries.end()) << code;
        const std::string row = "inboxPanel/list/entry" + std::to_string(entry - entries.begin());
        for (int swipe = 0; swipe < 6 && !IsShown(row); ++swipe)
            Drag("inboxPanel/list", {0, 700});
        Settle();
        Tap(row);
        WaitForScreen("InboxReceivePopup");
        Tap("confirmButton");
        WaitForScreen(ScreenNames::ItemScreen);
        Settle();
    }

    /// Narrows the inventory to one of its filters.
    void ShowOnly(const std::string& filter) {
        Tap("inventoryPanel/filterDropdown/dropdownButton");
        Tap(filter);
        Settle();
    }
};

TEST_F(ItemsJourney, TapsWhileAPopupComesOrGoesReachNothingBeneathIt) {
    OpenItems();
    const auto centerOf = [&](const std::string& path) { return Find(path).Rect().WorldBounds().Center(); };
    const auto tapNow = [&](Vector2 at) {
        Window.PressPointer(at);
        Window.ReleasePointer(at);
    };
    const Vector2 firstRow = centerOf("inboxPanel/list/entry0");
    const Vector2 otherTab = centerOf("inventoryTabButton");

    // The popup is accepted at once, but shows only a frame later: the tab beneath must not switch meanwhile.
    Window.PressPointer(firstRow);
    Step();
    Window.ReleasePointer(firstRow);
    ASSERT_EQ(Screens().GetTopScreenName(), "InboxReceivePopup");
    tapNow(otherTab);
    WaitForScreen("InboxReceivePopup");
    EXPECT_TRUE(IsShown("inboxPanel"));
    EXPECT_FALSE(IsShown("inventoryPanel"));

    // A double tap on its button: the second lands while the popup leaves, on the rows under it.
    const int waiting = Items().InboxItemsCount->value_or(0);
    const Vector2 receive = centerOf("confirmButton");
    tapNow(receive);
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        tapNow(receive);
    }
    ASSERT_TRUE(RunUntil([&] { return Items().InboxItemsCount->value_or(0) == waiting - 1; }));
    Settle();
    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::ItemScreen) << "no second entry opened";
    EXPECT_EQ(Items().InboxItemsCount->value_or(0), waiting - 1) << "nothing received twice";
}

TEST_F(ItemsJourney, AReceivedPackShowsAsNewAndOpensIntoACardInTheReserve) {
    OpenItems();
    EXPECT_TRUE(IsShown("inboxPanel/claimAllButton"));
    ASSERT_EQ(Items().InboxItems.size(), 20u);
    Screenshot("ItemScreenInbox");
    // Each entry bears the picture of the way it came; merged entries have none of their own.
    const std::map<AcquisitionPathFilter, std::string> pictures{
        {AcquisitionPathFilter::Reward, "emoji_events"},          {AcquisitionPathFilter::Event, "event"},
        {AcquisitionPathFilter::Mission, "assignment_turned_in"}, {AcquisitionPathFilter::Purchase, "shopping_cart"},
        {AcquisitionPathFilter::Gift, "card_giftcard"},           {AcquisitionPathFilter::Merge, "emoji_events"}};
    std::set<std::string> seen;
    const auto& firstPage = Items().ExpandedInboxItems->ItemsExpanded;
    for (std::size_t row = 0; row < firstPage.size(); ++row) {
        const std::string path = "inboxPanel/list/entry" + std::to_string(row) + "/originIcon";
        if (!IsShown(path))
            continue;
        const auto category = static_cast<AcquisitionPathFilter>(firstPage[row]->Category());
        EXPECT_EQ(Find(path).Get("name").ToText(), pictures.at(category)) << row;
        seen.insert(pictures.at(category));
    }
    EXPECT_GE(seen.size(), 2u) << "the first rows come from several places";

    ScrollInboxToItsEnd();
    EXPECT_FALSE(Items().InboxHasStillItemsToLoad);
    Screenshot("ItemScreenInboxScrolled");
    const auto& entries = Items().ExpandedInboxItems->ItemsExpanded;
    EXPECT_EQ(static_cast<int>(entries.size()), Items().InboxItemsCount.Get());
    // Rows kept just past the list's top stay inside it: beside the title above the tabs there is only backdrop.
    const Bounds list = Find("inboxPanel/list").Rect().WorldBounds();
    const Bounds tabs = Find("tabs").Rect().WorldBounds();
    EXPECT_EQ(Window.PixelAt({list.Max.X - 60, tabs.Max.Y + 60}).ToHex(), ThemeColor("background").ToHex());

    // The welcome pack was among the first to arrive, so it is near the end.
    const int waiting = Items().InboxItemsCount->value_or(0);
    EXPECT_EQ(TextOf("inboxTabButton"), "Inbox | " + std::to_string(waiting));
    const auto packs = Held(Codes::BronzePlayerPack);
    int last = static_cast<int>(entries.size()) - 1;
    while (last > 0 && entries[last]->FirstItem()->ItemCode != std::to_string(Codes::BronzePlayerPack))
        --last;
    Tap("inboxPanel/list/entry" + std::to_string(last));
    WaitForScreen("InboxReceivePopup");
    EXPECT_EQ(TextOf("nameLabel"), "Bronze Player Pack");
    EXPECT_EQ(TextOf("countLabel"), "Quantity: 1");
    Screenshot("InboxReceivePopup");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::ItemScreen);
    WaitForText("You have received the items.");
    EXPECT_EQ(Held(Codes::BronzePlayerPack), packs + 1);
    EXPECT_EQ(Items().InboxItems.size(), 20u) << "the list starts over from its first page";
    EXPECT_EQ(TextOf("inboxTabButton"), "Inbox | " + std::to_string(waiting - 1)) << "the badge counts it off";
    EXPECT_GE(ContrastOnItsFace(Find("inboxCountBadge/label")), 4.5);

    Tap("inventoryTabButton");
    Settle();
    Screenshot("ItemScreenInventory");
    ShowOnly("filter2");
    ASSERT_TRUE(WaitFor([&] { return IsShown("inventoryPanel/grid/item" + std::to_string(Codes::BronzePlayerPack)); }));
    EXPECT_TRUE(Find("inventoryPanel/grid/item" + std::to_string(Codes::BronzePlayerPack)).Get("isNew").ToBool());
    Screenshot("ItemScreenInventory");

    // Opened as a player opens it: the cell, the pack's screen, its button for one.
    const auto cardsBefore = Stores().GetState<PlayersState>().Cards().size();
    Tap("inventoryPanel/grid/item" + std::to_string(Codes::BronzePlayerPack));
    WaitForScreen(ScreenNames::PlayerPackPreOpenScreen);
    Advance(1_s);
    EXPECT_EQ(TextOf("possessionCount"), std::to_string(packs + 1));
    Tap("whiteButton");
    // The pack bursts open on its own screen first.
    ASSERT_TRUE(RunUntil([&] { return Find("itemCard").Get("scale").ToNumber() > 1.1; }));
    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::PlayerPackPreOpenScreen);
    WaitForScreen(ScreenNames::PlayerPackResultScreen);
    Advance(2_s);
    EXPECT_EQ(TextOf("cardCounter"), "1 / 1");
    EXPECT_EQ(Stores().GetState<PlayersState>().Cards().size(), cardsBefore + 1);
    const auto& opened = Stores().GetState<ItemsState>().OpenedItemResult->OpenedPackPlayers;
    ASSERT_TRUE(opened && opened->size() == 1);
    const std::string cardId = opened->front()->Result->Id;
    const auto card = CardOf(cardId);
    ASSERT_TRUE(card && card->IsReserve());
    const std::string name = card->Name;
    EXPECT_TRUE(ShowsText(name)) << "the reveal shows the card that came";

    Tap("confirmButton");
    WaitForScreen(ScreenNames::PlayerPackPreOpenScreen);
    Settle();
    EXPECT_EQ(TextOf("possessionCount"), std::to_string(packs)) << "the count fell by one";
    EXPECT_EQ(Held(Codes::BronzePlayerPack), packs);

    // The card stands in the squad's reserve list.
    Tap("backButton");
    WaitForScreen(ScreenNames::ItemScreen);
    Tap("managementTab");
    WaitForScreen(ScreenNames::FantasyManagementScreen);
    Tap("playersButton");
    WaitForScreen(ScreenNames::PlayerManagementScreen);
    Tap("reserveTabButton");
    Settle();
    const auto reserve = Find("reserveTab").GetComponent<UI::PlayerManagementTab>();
    const int row = reserve->IndexOf(cardId);
    ASSERT_GE(row, 0) << "the new card is in the reserve list";
    const auto scroll = Find("reserveTab/scroll").GetComponent<UI::AdaptiveScroll>();
    scroll->GoToPosition(row);
    Step(3);
    EXPECT_TRUE(scroll->GetCreatedItems().contains(row));
    EXPECT_TRUE(ShowsText(name));
    Screenshot("PlayerManagementScreen_ReserveAfterAPack");
}

TEST_F(ItemsJourney, TheTabShownFillsFromTheRowsBuiltWithTheScreenAndTheHiddenOneMakesNothing) {
    using namespace Game::UI;
    OpenItems();
    // The hidden tab's parts are found by name, shown or not.
    const Node screen = Find(ScreenNames::ItemScreen);
    const auto list = [&](const std::string& tab) {
        return screen.Find(tab).Find(tab == "inboxPanel" ? "list" : "grid").GetComponent<BaseAdaptiveScroll>();
    };
    const auto rowsUnder = [&](const std::string& tab) { return list(tab)->Content().Children().size(); };
    const auto dropdownRowsIn = [&](const std::string& tab) {
        return screen.Find(tab).GetComponentsInChildren<DropdownOption>().size();
    };
    // The layouts build 10 inbox rows and 15 inventory cells.
    const std::size_t entries = list("inboxPanel")->GetCreatedItems().size();
    EXPECT_GE(entries, 4u);
    EXPECT_EQ(rowsUnder("inboxPanel"), std::max<std::size_t>(entries, 10));
    // The hidden grid's cells still wait where the layout built them.
    EXPECT_TRUE(list("inventoryPanel")->GetCreatedItems().empty());
    EXPECT_EQ(rowsUnder("inventoryPanel"), 0u);
    EXPECT_EQ(dropdownRowsIn("inventoryPanel"), 0u);
    EXPECT_GT(dropdownRowsIn("inboxPanel"), 0u);
    // The first row shown is the first among the list's children, as when rows are made one after the other.
    EXPECT_EQ(list("inboxPanel")->Content().Children().front().Name(), "entry0");

    Tap("inventoryTabButton");
    Settle();
    const std::size_t cells = list("inventoryPanel")->GetCreatedItems().size();
    EXPECT_GE(cells, 6u);
    EXPECT_EQ(rowsUnder("inventoryPanel"), std::max<std::size_t>(cells, 15));
    EXPECT_GT(dropdownRowsIn("inventoryPanel"), 0u);
    // Set up as the tab was first shown, its dropdown opens.
    Tap("inventoryPanel/filterDropdown/dropdownButton");
    EXPECT_TRUE(IsShown("inventoryPanel/filterDropdown/dropdown"));
    // The back key shuts an open dropdown first, and only then leaves the screen.
    PressBack();
    Settle();
    EXPECT_FALSE(IsShown("inventoryPanel/filterDropdown/dropdown"));
    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::ItemScreen);
    PressBack();
    ASSERT_TRUE(RunUntil([] { return Screens().GetTopScreenName() != ScreenNames::ItemScreen; }));
}

TEST_F(ItemsJourney, GiftsFilterReceiveOneThenClaimTheRest) {
    OpenItems();
    Tap("inboxPanel/filterDropdown/dropdownButton");
    Tap("filter5");
    // As the agents' filter, the inbox's applies its ticks from a row that looks like the button it is.
    EXPECT_GT(Find("filterConfirm").Get("color").ToColor().A, 0.99F);
    Tap("filterConfirm");
    ASSERT_TRUE(WaitFor([&] { return Items().InboxItems.size() == 8u; }));
    EXPECT_EQ(TextOf("inboxPanel/filterDropdown/dropdownButton"), "Gifts");

    // A gift's day, in the list and in its popup, gives the month before the day, as the game's other dates do.
    const DateTime sent = Items().ExpandedInboxItems->ItemsExpanded.at(0)->CreatedAt().value().ToLocalTime();
    const std::string day = fmt::format("{}/{}/{}", sent.Month(), sent.Day(), sent.Year());
    EXPECT_EQ(TextOf("inboxPanel/list/entry0/originLabel"), "Gift from Vexo · " + day);
    Tap("inboxPanel/list/entry0");
    WaitForScreen("InboxReceivePopup");
    EXPECT_EQ(TextOf("senderLabel"), "From Vexo");
    EXPECT_EQ(TextOf("dateLabel"), "Sent " + day);
    Tap("confirmButton");
    WaitForText("You have received the items.");
    ASSERT_TRUE(WaitFor([&] { return Items().InboxItems.size() == 7u; }));

    // A gift of currency carries its amount in its name and counts as one gift.
    int currency = 0;
    while (currency < 3 && TextOf(fmt::format("inboxPanel/list/entry{}/itemName", currency)) != "100 VC")
        ++currency;
    ASSERT_LT(currency, 3) << "a currency gift is among the first rows";
    Tap(fmt::format("inboxPanel/list/entry{}", currency));
    WaitForScreen("InboxReceivePopup");
    EXPECT_EQ(TextOf("nameLabel"), "100 VC");
    EXPECT_EQ(TextOf("countLabel"), "Quantity: 1");
    Screenshot("InboxReceivePopupCurrency");
    Tap("closeButton");
    ASSERT_TRUE(RunUntil([] { return Screens().GetTopScreenName() == ScreenNames::ItemScreen; }));

    Tap("inboxPanel/claimAllButton");
    WaitForScreen("GenericInfoPopup");
    Tap("confirmButton");
    WaitForText("You have received everything in your inbox.");
    // Then what came in premium cash is told, with where that balance is shown, and the list reloads.
    ASSERT_TRUE(WaitFor([&] { return ShowsText("400 VC have been added to your balance."); }));
    EXPECT_TRUE(ShowsText("Challenges shows how much you hold, beside the gauge that missions fill."));
    // Once the notice has come in.
    Advance(500_ms);
    Screenshot("InboxReceivedCurrency");
    Tap("confirmButton");
    Settle();
    ASSERT_TRUE(WaitFor([&] { return Items().InboxItems.empty(); }));
    EXPECT_TRUE(ShowsText("Your inbox is empty"));

    Tap("inventoryTabButton");
    // The chosen filter tells how many of the items held it lists: all of them, then the player packs alone.
    const auto countShown = [&] { return TextOf("inventoryPanel/filterDropdown/dropdownButton/countLabel"); };
    const auto heldIn = [&](std::optional<ItemGroup> group) {
        return std::to_string(std::ranges::count_if(Items().ExpandedItems.Get(), [&](const Ref<ItemExpanded>& item) {
            return !group || item->InventoryFilterId() == *group;
        }));
    };
    ASSERT_TRUE(WaitFor([&] { return countShown() == heldIn({}); })) << countShown() << " against " << heldIn({});
    Screenshot("ItemScreenInventoryAll");
    ShowOnly("filter2");
    ASSERT_TRUE(WaitFor([&] { return IsShown("inventoryPanel/grid/item" + std::to_string(Codes::SilverPlayerPack)); }));
    EXPECT_EQ(countShown(), heldIn(ItemGroup{2}));
    EXPECT_NE(countShown(), heldIn({}));
    // The one held from the start, the four gifts, and whatever other mail brought.
    EXPECT_GE(Held(Codes::SilverPlayerPack), 1 + 4);
    // The dropdowns share the row with the multi-open button, and their longest choices still read whole.
    const Node filterLabel = Find("inventoryPanel/filterDropdown/dropdownButton/label");
    EXPECT_EQ(Text(filterLabel).GetText(), "Player pack");
    EXPECT_FALSE(filterLabel.Get("truncated").ToBool());
    Screenshot("ItemScreenInventoryFiltered");
    Tap("inventoryPanel/sortDropdown/dropdownButton");
    Tap("SortOption: Expiration");
    Settle();
    const Node sortLabel = Find("inventoryPanel/sortDropdown/dropdownButton/label");
    EXPECT_EQ(Text(sortLabel).GetText(), "Expiring");
    EXPECT_FALSE(sortLabel.Get("truncated").ToBool());
}

TEST_F(ItemsJourney, ClaimingAllFromTheFirstPageTellsEveryVcReceivedAndTheBalanceMatchesTheServer) {
    const auto user = EnterHub();
    Tap("itemTab");
    WaitForScreen(ScreenNames::ItemScreen);
    ASSERT_TRUE(WaitFor([&] { return IsShown("inboxPanel/list/entry0"); }));
    ASSERT_TRUE(Items().InboxHasStillItemsToLoad) << "the welcome mail fills two pages";
    const auto vcOnClient = [] { return Stores().GetState<AccountState>().Currency().Vellcash; };
    const auto before = vcOnClient();

    Tap("inboxPanel/claimAllButton");
    WaitForScreen("GenericInfoPopup");
    Tap("confirmButton");
    // Gifts on the page not loaded yet count as much as those on screen.
    WaitForText("VC have been added to your balance.");
    EXPECT_TRUE(ShowsText("400 VC have been added to your balance."))
        << "VC before " << before << ", now " << vcOnClient();
    Tap("confirmButton");
    Settle();
    EXPECT_EQ(vcOnClient(), before + 400);
    std::int64_t onServer = -1;
    LocalServer.Run([&](Sandbox::Backend& host) {
        onServer = host.Accounts().At(user.Id).Read<Sandbox::Profile>().Record.Currency->Vellcash;
    });
    EXPECT_EQ(vcOnClient(), onServer);

    // Challenges shows the new balance as the notice said, while its gauge still holds only the missions' points.
    Tap("mainTab");
    WaitForScreen(ScreenNames::FantasyTeamMainScreen);
    Tap("challengeButton");
    WaitForScreen("ChallengesScreen");
    WaitForText("Sign in today (1/1)");
    Advance(1500_ms);
    EXPECT_EQ(TextOf("currencyAmountText"), std::to_string(onServer));
    EXPECT_LT(Find("progressBar").Rect().Width(), Find("second").Rect().LocalPosition().X);
}

TEST_F(ItemsJourney, TheRewardOfANewLevelSaysSoInTheInbox) {
    const auto user = SeedClub(LocalServer);
    LocalServer.Run([&](Sandbox::Backend& host) {
        host.Accounts().At(user.Id).Edit<Sandbox::Profile>().Record.Levelinfo->Exp = 99;
    });
    ShortMatches(LocalServer).Play(user, Clock());
    OpenItems();
    // Only the kind: the entries of one match may fall either side of midnight.
    WaitForText("Level-up reward · ");
}

// An entry near its end says how long it has left, in days, in hours or as under an hour; one further off says nothing.
TEST_F(ItemsJourney, AnEntryNearItsEndSaysHowLongItHasLeft) {
    const auto user = SeedClub(LocalServer);
    const struct {
        TimeSpan KeptFor;
        const char* Label;
    } cases[] = {
        {TimeSpan::FromDays(2) + TimeSpan::FromHours(5), "2d left"},
        {TimeSpan::FromHours(5) + TimeSpan::FromMinutes(30), "5h left"},
        {TimeSpan::FromMinutes(40), "Under 1h left"},
        {TimeSpan::FromDays(9) + TimeSpan::FromHours(1), ""},
    };
    LocalServer.Run([&](Sandbox::Backend& host) {
        auto& account = host.Accounts().At(user.Id);
        for (const auto& each : cases)
            Sandbox::Items::SendToInbox(host, account, Codes::SilverBpCard, 1, AcquisitionPathFilter::Reward, {}, {},
                                        each.KeptFor);
    });
    OpenItems();
    Settle();
    std::map<std::int64_t, std::string> labelByLength;
    const auto& entries = Items().ExpandedInboxItems->ItemsExpanded;
    const DateTime now = Stores().GetStore<SyncTimeState::Store>().SynchronizedDate();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const std::string row = "inboxPanel/list/entry" + std::to_string(index);
        if (!entries[index]->FirstItem() ||
            entries[index]->FirstItem()->ItemCode != std::to_string(Codes::SilverBpCard) || !IsShown(row))
            continue;
        const auto minutes = static_cast<std::int64_t>((entries[index]->DeleteAt().value() - now).TotalMinutes());
        labelByLength[minutes] = IsShown(row + "/expireLabel") ? TextOf(row + "/expireLabel") : "";
    }
    ASSERT_EQ(labelByLength.size(), std::size(cases));
    auto label = labelByLength.begin();
    for (const char* expected : {"Under 1h left", "5h left", "2d left", ""})
        EXPECT_EQ((label++)->second, expected);
    Screenshot("ItemScreenInboxExpiring");
}

TEST_F(ItemsJourney, AVoucherGivesItsPlayerOrCoachAsItIsReceived) {
    OpenItems();
    // Both came with an event.
    Tap("inboxPanel/filterDropdown/dropdownButton");
    Tap("filter2");
    Tap("filterConfirm");
    Settle();
    const auto cards = [] { return Stores().GetState<PlayersState>().Cards().size(); };
    const auto coaches = [] { return Stores().GetState<TrainingCoachState>().UnfilteredTrainers.size(); };
    const auto cardsBefore = cards();
    const auto coachesBefore = coaches();

    Receive(Codes::PlayerVoucher);
    EXPECT_EQ(cards(), cardsBefore + 1);
    EXPECT_EQ(Held(Codes::PlayerVoucher), 0) << "a voucher never reaches the inventory";

    Receive(Codes::CoachVoucher);
    ASSERT_EQ(coaches(), coachesBefore + 1);
    const auto& hired = *Stores().GetState<TrainingCoachState>().UnfilteredTrainers.back();
    EXPECT_EQ(hired.Grade, 4);
    EXPECT_EQ(hired.Train->Traits.at("2"), 3);
    EXPECT_EQ(Held(Codes::CoachVoucher), 0);
}

TEST_F(ItemsJourney, WithoutTheInboxCountTheInventoryShowsFirstAndItsDropdownsFollowTheirChoices) {
    EnterHub();
    LocalServer.Stall("GET /inbox/count", 1);
    Stores().Dispatch(BottomMenuItemTabClickedAction{});
    RunWhileStalled(1, 2_s);
    Skip(31_s);
    // The inbox's page, which waited behind the count, fails with it, and says so.
    LocalServer.Heal();
    ConfirmNotices();
    WaitForScreen(ScreenNames::ItemScreen);
    ASSERT_TRUE(RunUntil([&] { return IsShown("inventoryPanel/grid"); }));
    // Its dropdowns are set up as the screen takes in the failed count, and take every change from then on.
    ShowOnly("filter2");
    EXPECT_EQ(TextOf("inventoryPanel/filterDropdown/dropdownButton/label"), "Player pack");
    EXPECT_TRUE(IsShown("inventoryPanel/grid/item" + std::to_string(Codes::SilverPlayerPack)));
    EXPECT_GE(TakeLogs("Request timeout"), 1);
}

/// A next page that failed leaves the inbox as it was, and the player's next pull at the foot of the list asks again.
TEST_F(ItemsJourney, APageThatFailedIsAskedForAgainByAPullAtTheFootOfTheList) {
    OpenItems();
    ASSERT_EQ(Items().InboxItems.size(), 20u);
    ASSERT_TRUE(Items().InboxHasStillItemsToLoad);
    const auto pages = LocalServer.Requests("POST /inbox").size();
    LocalServer.Refuse("POST /inbox", Sandbox::Refusal(1, "refused"), 1);
    for (int swipe = 0; swipe < 8 && LocalServer.Requests("POST /inbox").size() == pages; ++swipe)
        Drag("inboxPanel/list", {0, 700});
    ASSERT_EQ(LocalServer.Requests("POST /inbox").size(), pages + 1) << "the end of the first page asks for the next";
    Settle();
    ConfirmNotices();
    EXPECT_EQ(Items().InboxItems.size(), 20u);
    EXPECT_TRUE(Items().InboxHasStillItemsToLoad) << "the rest is still to load";

    Drag("inboxPanel/list", {0, 400});
    ASSERT_TRUE(WaitFor([&] { return Items().InboxItems.size() > 20u; }));
    EXPECT_EQ(LocalServer.Requests("POST /inbox").size(), pages + 2);
    Settle();
    EXPECT_TRUE(IsShown("inboxPanel/list/entry20"));
    Screenshot("ItemScreenInboxNextPageAfterAFailure");
}

/// While the inbox's page is on its way, its list says that it is loading, not that the inbox is empty.
TEST_F(ItemsJourney, AnInboxOnItsWayIsShownLoadingAndNotEmpty) {
    EnterHub();
    LocalServer.Stall("POST /inbox", 1);
    Stores().Dispatch(BottomMenuItemTabClickedAction{});
    ASSERT_TRUE(RunWhileStalled(1, 5_s, [&] { return IsShown("inboxPanel/list"); }));
    RunWhileStalled(1, 500_ms);
    const Node list = Find("inboxPanel/list");
    EXPECT_TRUE(list.Get("loading").ToBool());
    EXPECT_FALSE(list.Get("empty").ToBool());
    EXPECT_FALSE(IsShown("inboxPanel/claimAllButton"));
    Screenshot("ItemScreenInboxLoading");
    LocalServer.Heal();
    ASSERT_TRUE(RunUntil([&] { return IsShown("inboxPanel/list/entry0"); }));
    EXPECT_FALSE(list.Get("loading").ToBool());
    EXPECT_TRUE(IsShown("inboxPanel/claimAllButton"));
}

/// Each time a list's tab is shown, its rows come in one after another, also when the inbox is shown again and its
/// first page comes anew.
/// The order already chosen asks the server for nothing; the other one reloads the list once, oldest first.
TEST_F(ItemsJourney, TheInboxOrderAlreadyChosenReloadsNothing) {
    OpenItems();
    Settle();
    LocalServer.ForgetRequests();
    Tap("inboxPanel/sortDropdown/dropdownButton");
    Tap("sortNewest");
    Settle();
    EXPECT_TRUE(LocalServer.Requests("POST /inbox").empty()) << "the newest first, chosen already, reloaded the list";
    EXPECT_FALSE(Items().InboxFilterAndSortSettings->IsDescending);

    Tap("sortOldest");
    Settle();
    EXPECT_EQ(LocalServer.Requests("POST /inbox").size(), 1U);
    EXPECT_TRUE(Items().InboxFilterAndSortSettings->IsDescending);
    EXPECT_EQ(TextOf("inboxPanel/sortDropdown/dropdownButton/label"), "Oldest");
    Screenshot("InboxOldestFirst");
}

TEST_F(ItemsJourney, EachShowingOfATabRevealsItsRowsOneAfterAnother) {
    EnterHub();
    // How many of the rows made were shown, frame after frame, while any of them was still held back.
    const auto reveal = [this](const std::string& list) {
        std::vector<int> shown;
        for (int frame = 0; frame < 60; ++frame) {
            const auto& rows = Find(list).GetComponent<UI::BaseAdaptiveScroll>()->GetCreatedItems();
            const auto active = std::ranges::count_if(rows, [](const auto& row) { return row.second->IsActiveSelf(); });
            if (!rows.empty() && active < std::ssize(rows) && (shown.empty() || shown.back() != active))
                shown.push_back(static_cast<int>(active));
            Step();
        }
        return shown;
    };
    // The inbox's rows are those of the page that its tab asks for as it is shown.
    const auto showInbox = [this](const std::string& tab) {
        const Ref<InboxItemsExpanded> before = Items().ExpandedInboxItems;
        Tap(tab);
        ASSERT_TRUE(RunUntil([&] { return Items().ExpandedInboxItems.Get() && Items().ExpandedInboxItems != before; }));
    };
    showInbox("itemTab");
    EXPECT_GE(reveal("inboxPanel/list").size(), 3U) << "the inbox's rows came at once";
    Tap("inventoryTabButton");
    EXPECT_GE(reveal("inventoryPanel/grid").size(), 3U) << "the inventory's cells came at once";
    showInbox("inboxTabButton");
    EXPECT_GE(reveal("inboxPanel/list").size(), 3U) << "the inbox's rows came at once, shown again";
    Tap("inventoryTabButton");
    EXPECT_GE(reveal("inventoryPanel/grid").size(), 3U) << "the inventory's cells came at once, shown again";
}

} // namespace
} // namespace VEXO::Tests
