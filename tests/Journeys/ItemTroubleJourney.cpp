/*
 * Drives receiving inbox entries and opening items through the game's screens against a sandbox
 * server, then reduces what each side holds to one comparable value and expects the two to match.
 * One test chains several steps, loses the last request and restarts both sides; the parameterized
 * one crosses the steps with the ways a request can go wrong. Each step taps up to its confirming
 * tap and returns without awaiting the outcome, so trouble has to be set up before the step is
 * taken. User must be set from EnterHub before the server is read, because the account is looked
 * up by its id.
 */
#include "Engine/Base/Strings.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Items/ItemsActions.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Items/MultiOpen/MultiOpenState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Server/ErrorCodes.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Items.h"
#include "tests/Support/Journey.h"

#include <algorithm>
#include <set>

namespace VEXO::Tests {
namespace {

using namespace Game;
using Codes = Sandbox::Items::Codes;

/// What the server holds for the account: its items by code, its inbox and its cards.
struct Holdings {
    // Counts are summed per code, so entries of 3 and 2 with one code equal a single entry of 5,
    // and a different split into entries is no mismatch.
    std::map<std::int64_t, std::int64_t> Items;
    std::size_t Inbox = 0;
    std::set<std::string> Cards;
    std::string Money;

    // Compares every member, so a field added here must be filled by both OnServer and OnClient.
    bool operator==(const Holdings&) const = default;

    // Cards are printed only as a number, so two unequal holdings can print alike when just their
    // card ids differ.
    friend void PrintTo(const Holdings& holdings, std::ostream* out) {
        *out << "inbox " << holdings.Inbox << ", " << holdings.Cards.size() << " cards, money " << holdings.Money
             << ", items";
        for (const auto& [code, count] : holdings.Items)
            *out << " " << code << "×" << count;
    }
};

/// Receiving and opening against a server that confirms, refuses or cannot be reached, and a client and server that
/// start again.
class ItemTroubleJourney : public Journey {
public:
    Holdings OnServer() {
        Holdings holdings;
        // What is needed is copied into holdings inside the callback, so no reference to the
        // backend's data outlives it.
        LocalServer.Run([&](Sandbox::Backend& host) {
            const auto& account = host.Accounts().At(User.Id);
            for (const auto& item : account.Read<Sandbox::Items::Inventory>().Items)
                holdings.Items[item->Itemcode] += item->Count;
            holdings.Inbox = Sandbox::Items::WaitingInInbox(account);
            for (const auto& card : Sandbox::Cards::All(account))
                holdings.Cards.insert(card->Id);
        });
        holdings.Money = Stores().GetState<AccountState>().Currency().Money;
        return holdings;
    }
    /// The same as the client shows it.
    static Holdings OnClient() {
        Holdings holdings;
        const auto& items = Stores().GetState<ItemsState>();
        for (const auto& item : items.ExpandedItems.Get())
            holdings.Items[item->ItemCode()] += item->Count();
        // A count that is not set is read as zero, which mismatches if the server has entries
        // waiting.
        holdings.Inbox = static_cast<std::size_t>(items.InboxItemsCount->value_or(0));
        for (const auto& card : Stores().GetState<PlayersState>().Cards())
            holdings.Cards.insert(card->ServerPlayerId());
        holdings.Money = Stores().GetState<AccountState>().Currency().Money;
        return holdings;
    }

    void OpenItems() {
        if (Screens().GetTopScreenName() != ScreenNames::ItemScreen)
            Tap("itemTab");
        WaitForScreen(ScreenNames::ItemScreen);
    }
    void OpenInbox() {
        OpenItems();
        if (!IsShown("inboxPanel/claimAllButton"))
            Tap("inboxTabButton");
        // Needs at least one waiting entry; an empty inbox fails here.
        ASSERT_TRUE(WaitFor([&] { return IsShown("inboxPanel/list/entry0"); }));
    }
    void OpenInventory() {
        OpenItems();
        if (!IsShown("inventoryPanel/grid"))
            Tap("inventoryTabButton");
        Advance(1_s);
    }
    void ReceiveFirstEntry() {
        OpenInbox();
        Tap("inboxPanel/list/entry0");
        WaitForScreen("InboxReceivePopup");
        Tap("confirmButton");
    }
    // The question asked before claiming goes by GenericInfoPopup, a name that isNoticeOnTop also
    // accepts as a notice, so it has to be confirmed before that check starts.
    void ReceiveAll() {
        OpenInbox();
        Tap("inboxPanel/claimAllButton");
        WaitForScreen("GenericInfoPopup");
        Tap("confirmButton");
    }
    void OpenBpCard() {
        SelectItem(Codes::BronzeBpCard);
        WaitForScreen(ScreenNames::DefaultPreOpenScreen);
        Tap("whiteButton");
    }
    void OpenPlayerPack() {
        SelectItem(Codes::BronzePlayerPack);
        WaitForScreen(ScreenNames::PlayerPackPreOpenScreen);
        Tap("whiteButton");
    }
    void OpenManyByTaps() {
        OpenInventory();
        AskToOpenTogether("filter3", Codes::RandomBpCard);
        Tap("confirmButton");
    }

    Sandbox::TestUser User;
};

TEST_F(ItemTroubleJourney, WhatTheServerConfirmedIsStillThereAfterBothStartAgainAndNothingElse) {
    User = EnterHub();
    ReceiveFirstEntry();
    WaitForText("You have received the items.");
    OpenPlayerPack();
    WaitForScreen(ScreenNames::PlayerPackResultScreen);
    Tap("confirmButton");
    WaitForScreen(ScreenNames::PlayerPackPreOpenScreen);
    // Confirming a pack's result leads back to its pre-open screen, so one more step back is
    // needed to reach the item screen.
    PressBack();
    WaitForScreen(ScreenNames::ItemScreen);
    OpenManyByTaps();
    WaitForScreen(ScreenNames::RandomCurrencyPackResultScreen);
    Tap("confirmButton");
    WaitForScreen(ScreenNames::ItemScreen);

    // An opening whose request is lost, and the game closed under its notice.
    LocalServer.Drop("POST /item/{id}/use/{count}");
    OpenBpCard();
    ExpectFindingOutTold("Using the item");
    TakeLogs("Connection closed");
    // Taken after the lost request, this is the state both sides must still show once restarted.
    const auto confirmed = OnServer();
    EXPECT_EQ(OnClient(), confirmed) << "the client shows only what the server holds";

    Quit();
    LocalServer.Restart();
    // The returned user is not stored: OnServer goes on reading the account of the first start.
    EnterHub();
    Advance(2_s);
    EXPECT_EQ(OnServer(), confirmed);
    EXPECT_EQ(OnClient(), confirmed);
    EXPECT_FALSE(Stores().GetState<ItemsState>().SelectedInventoryItem.Get());
    EXPECT_EQ(Stores().GetState<ItemsState>().ItemOpeningStatus.Get(), ItemOpeningStatus::NotOpening);
}

/// A step of receiving or opening, and the route whose request takes it.
struct TroubledStep {
    const char* Name;
    // Must be the route that Take really requests; otherwise the trouble misses the step.
    const char* Route;
    void (ItemTroubleJourney::*Take)();

    friend void PrintTo(const TroubledStep& step, std::ostream* out) { *out << step.Name; }
};

const TroubledStep Steps[] = {
    {"ReceivingOneEntry", "POST /inbox/open/{id}", &ItemTroubleJourney::ReceiveFirstEntry},
    {"ReceivingThemAll", "POST /inbox/open/all", &ItemTroubleJourney::ReceiveAll},
    {"OpeningABpCard", "POST /item/{id}/use/{count}", &ItemTroubleJourney::OpenBpCard},
    {"OpeningAPlayerPack", "POST /item/{id}/use/{count}/lp/{version}", &ItemTroubleJourney::OpenPlayerPack},
    {"OpeningMany", "POST /item/use/multi/{lp}", &ItemTroubleJourney::OpenManyByTaps},
};

/// What befalls the step's request.
struct Trouble {
    const char* Name;
    // A plain function pointer takes only lambdas without captures, hence the server and route as
    // parameters.
    void (*Cause)(Sandbox::TestSandbox&, std::string_view route);
    // Whether the server performs the step despite the trouble, which decides if its holdings may
    // change and how an uncertain notice must end.
    bool IsCarriedOut = false;

    friend void PrintTo(const Trouble& trouble, std::ostream* out) { *out << trouble.Name; }
};

const Trouble Troubles[] = {
    {"Refused",
     [](Sandbox::TestSandbox& server, std::string_view route) {
         server.Refuse(route, Sandbox::Refusal(Server::ErrorCodeGameServer::NOT_ENOUGH_ITEM));
     }},
    {"Unreachable", [](Sandbox::TestSandbox& server, std::string_view route) { server.Drop(route); }},
    {"CarriedOutItsAnswerLost",
     [](Sandbox::TestSandbox& server, std::string_view route) { server.DropAnswer(route, 1); }, true},
};

/// Each pair has a test of its own, so that they run side by side.
class ItemTroubleCases : public ItemTroubleJourney,
                         public testing::WithParamInterface<std::tuple<TroubledStep, Trouble>> {};

TEST_P(ItemTroubleCases, IsToldLeavesNoOverlayAndShowsWhatTheServerHolds) {
    const auto& [step, trouble] = GetParam();
    User = EnterHub();
    // Has to be read before the step, as the baseline for steps that are not carried out.
    const auto before = OnServer();
    trouble.Cause(LocalServer, step.Route);
    (this->*step.Take)();
    const auto isNoticeOnTop = [] {
        const auto top = Screens().GetTopScreenName();
        return top == "GenericInfoPopup" || top == "GenericErrorPopup" || top == UncertainOutcomePopupConfig::PopupName;
    };
    ASSERT_TRUE(RunUntil(isNoticeOnTop)) << "the user is not told";
    // A lost answer is told as being found out, until the game knows: that notice then goes by itself, or says that
    // the step was not carried out.
    if (const auto checking = Screens().OpenConfig<UncertainOutcomePopupConfig>();
        checking && !checking->IsNotCarriedOut) {
        // While the outcome is unknown the step may already have been performed, so repeating it
        // must not be suggested.
        EXPECT_FALSE(ShowsText("try again"));
        ASSERT_TRUE(RunUntil(
            [] {
                // Looked up anew on every check, since the popup can close by itself in the
                // meantime.
                const auto open = Screens().OpenConfig<UncertainOutcomePopupConfig>();
                return !open || open->IsNotCarriedOut;
            },
            1_min));
        // Carried out: the popup is gone, false equals false. Not carried out: it stays open to
        // say so, true equals true.
        EXPECT_EQ(Screens().OpenConfig<UncertainOutcomePopupConfig>() != nullptr, !trouble.IsCarriedOut);
    }
    // Runs zero times if the notice went by itself. The limit of three keeps a notice that returns
    // after each tap from looping forever; the assertion below then fails.
    for (int notice = 0; notice < 3 && isNoticeOnTop(); ++notice) {
        Tap("confirmButton");
        EXPECT_TRUE(RunUntil([&] { return IsReadyForInput(); }));
        Advance(1_s);
    }
    ASSERT_TRUE(RunUntil([&] { return IsReadyForInput() && !Screens().IsAnyPopupOpened(); }))
        << "the overlay or a popup stays: " << Screens().GetTopScreenName();
    // A step that was carried out rightly changes the holdings, so there only the agreement of
    // client and server is checked.
    if (!trouble.IsCarriedOut)
        EXPECT_EQ(OnServer(), before);
    EXPECT_EQ(OnClient(), OnServer()) << "the client shows only what the server holds";
    EXPECT_FALSE(Stores().GetState<MultiOpenState>().IsOpening());
    EXPECT_EQ(Stores().GetState<ItemsState>().ItemOpeningStatus.Get(), ItemOpeningStatus::NotOpening);
    for (const auto& [type, message] : Logs())
        EXPECT_FALSE(Strings::Contains(message, "There is no string")) << message;
    TakeLogs("");
}

// Five steps times three troubles give fifteen tests.
INSTANTIATE_TEST_SUITE_P(ARefusedOrUnreachableStep, ItemTroubleCases,
                         testing::Combine(testing::ValuesIn(Steps), testing::ValuesIn(Troubles)),
                         [](const testing::TestParamInfo<std::tuple<TroubledStep, Trouble>>& info) {
                             // Joins both names, as in "ReceivingOneEntryRefused"; GoogleTest
                             // needs each result to be unique and free of spaces.
                             return std::string(std::get<0>(info.param).Name) + std::get<1>(info.param).Name;
                         });

} // namespace
} // namespace VEXO::Tests
