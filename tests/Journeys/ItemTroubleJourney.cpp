#include "Engine/Base/Strings.h"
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
    std::map<std::int64_t, std::int64_t> Items;
    std::size_t Inbox = 0;
    std::set<std::string> Cards;
    std::string Money;

    bool operator==(const Holdings&) const = default;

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
protected:
    Holdings OnServer() {
        Holdings holdings;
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
        Tap("inventoryPanel/multiOpenToggleButton");
        Tap("inventoryPanel/filterDropdown/dropdownButton");
        Tap("filter3");
        Advance(1_s);
        Tap("inventoryPanel/grid/item" + std::to_string(Codes::RandomBpCard));
        Tap("inventoryPanel/openButton");
        WaitForScreen("GenericInfoPopup");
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
    PressBack();
    WaitForScreen(ScreenNames::ItemScreen);
    OpenManyByTaps();
    WaitForScreen(ScreenNames::RandomCurrencyPackResultScreen);
    Tap("confirmButton");
    WaitForScreen(ScreenNames::ItemScreen);

    // An opening whose request is lost, and the game closed under its notice.
    LocalServer.Drop("POST /item/{id}/use/{count}");
    OpenBpCard();
    WaitForText("can't reach the server");
    TakeLogs("Unknown error");
    const auto confirmed = OnServer();
    EXPECT_EQ(OnClient(), confirmed) << "the client shows only what the server holds";

    Quit();
    LocalServer.Restart();
    EnterHub();
    Advance(2_s);
    EXPECT_EQ(OnServer(), confirmed);
    EXPECT_EQ(OnClient(), confirmed);
    EXPECT_FALSE(Stores().GetState<ItemsState>().SelectedInventoryItem.Get());
    EXPECT_EQ(Stores().GetState<ItemsState>().ItemOpeningStatus.Get(), ItemOpeningStatus::NotOpening);
}

TEST_F(ItemTroubleJourney, ARefusedOrUnreachableStepIsToldLeavesNoOverlayAndShowsWhatTheServerHolds) {
    const struct Step {
        const char* Name;
        const char* Route;
        std::function<void()> Take;
    } steps[] = {
        {"receiving one entry", "POST /inbox/open/{id}", [this] { ReceiveFirstEntry(); }},
        {"receiving them all", "POST /inbox/open/all", [this] { ReceiveAll(); }},
        {"opening a BP card", "POST /item/{id}/use/{count}", [this] { OpenBpCard(); }},
        {"opening a player pack", "POST /item/{id}/use/{count}/lp/{version}", [this] { OpenPlayerPack(); }},
        {"opening many", "POST /item/use/multi/{lp}", [this] { OpenManyByTaps(); }},
    };
    const struct Kind {
        const char* Name;
        std::function<void(Sandbox::TestSandbox&, std::string_view)> Cause;
        bool IsCarriedOut = false;
    } kinds[] = {
        {"refused",
         [](Sandbox::TestSandbox& server, std::string_view route) {
             server.Refuse(route, Sandbox::Refusal(Server::ErrorCodeGameServer::NOT_ENOUGH_ITEM));
         }},
        {"unreachable", [](Sandbox::TestSandbox& server, std::string_view route) { server.Drop(route); }},
        {"carried out, its answer lost",
         [](Sandbox::TestSandbox& server, std::string_view route) { server.DropAnswer(route, 1); }, true},
    };
    for (const auto& step : steps) {
        for (const auto& kind : kinds) {
            SCOPED_TRACE(std::string(step.Name) + ", " + kind.Name);
            User = EnterHub();
            const auto before = OnServer();
            kind.Cause(LocalServer, step.Route);
            step.Take();
            const auto isNoticeOnTop = [] {
                const auto top = Screens().GetTopScreenName();
                return top == "GenericInfoPopup" || top == "GenericErrorPopup";
            };
            ASSERT_TRUE(RunUntil(isNoticeOnTop)) << "the user is not told";
            // A lost answer is told twice: the connection first, then what could not be done.
            for (int notice = 0; notice < 3 && isNoticeOnTop(); ++notice) {
                Tap("confirmButton");
                EXPECT_TRUE(RunUntil([&] { return IsReadyForInput(); }));
                Advance(1_s);
            }
            ASSERT_TRUE(RunUntil([&] { return IsReadyForInput() && !Screens().IsAnyPopupOpened(); }))
                << "the overlay or a popup stays: " << Screens().GetTopScreenName();
            if (!kind.IsCarriedOut)
                EXPECT_EQ(OnServer(), before);
            EXPECT_EQ(OnClient(), OnServer()) << "the client shows only what the server holds";
            EXPECT_FALSE(Stores().GetState<MultiOpenState>().IsOpening());
            EXPECT_EQ(Stores().GetState<ItemsState>().ItemOpeningStatus.Get(), ItemOpeningStatus::NotOpening);
            for (const auto& [type, message] : Logs())
                EXPECT_FALSE(Strings::Contains(message, "There is no string")) << message;
            LocalServer.Heal();
            TakeLogs("");
            Quit();
        }
    }
}

} // namespace
} // namespace VEXO::Tests
