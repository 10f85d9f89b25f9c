/*
 * Drives the game client against a local sandbox server to check how several inventory items are
 * opened in one batch: the questions asked first, the animation that follows the answered
 * requests, and the result screen that suits the kind of pack. Tests seed the server's account
 * through LocalServer.Run, then start a batch either by ticking cells after StartMultiOpen or by
 * dispatching straight to the store with OpenAll. What the batch did is then read from three
 * sides: the texts on screen, the client's stores, and the requests that the server received.
 * Counts are read before an opening, since the opening spends the items.
 */
#include "Engine/Base/Strings.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Items/MultiOpen/MultiOpenState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Coaches.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Static/Tables.h"
#include "tests/Support/Journey.h"
#include "tests/Support/SeedClub.h"

#include <algorithm>
#include <fmt/format.h>
#include <gmock/gmock.h>

namespace VEXO::Tests {
namespace {

using namespace Game;
using Codes = Sandbox::Items::Codes;

// The static helpers read the client's stores anew on each call, so a value needed for comparison
// has to be saved in a local before the step that changes it. They show what the client believes;
// the server's side is reached only through LocalServer.
class MultiOpenJourney : public Journey {
protected:
    static std::size_t ReserveCount() {
        return std::ranges::count_if(Stores().GetState<PlayersState>().Cards(),
                                     [](const auto& card) { return card->IsReserve(); });
    }
    // Starts a batch of one kind without the inventory screen, asking for as many as the stack
    // holds: a stack of 3 gives a single entry of its id and 3. The ASSERT needs this method to
    // return void, and on failure it leaves only this helper, so the calling test runs on.
    static void OpenAll(std::int64_t code) {
        const auto item = HeldItem(code);
        ASSERT_TRUE(item) << code;
        Stores().Dispatch(MultiOpenRequestedAction{{item}, {{item->Id(), static_cast<int>(item->Count())}}});
    }
    // Gives a reference into the store and no snapshot, so two calls on either side of a tap can
    // show different progress.
    static const MultiOpenState& Batch() { return Stores().GetState<MultiOpenState>(); }
    static BigInteger Balance() { return BigInteger::Parse(Stores().GetState<AccountState>().Currency().Money); }
    // The item's code is the last part of the path, so a code of 12 gives
    // "inventoryPanel/grid/item12". Cells are thus found by kind of item, wherever the grid places
    // them.
    static std::string Cell(std::int64_t code) { return "inventoryPanel/grid/item" + std::to_string(code); }

    /// In the inventory, turns multi-open on and narrows the list to one filter.
    void StartMultiOpen(const std::string& filter) {
        // The toggle is on show only in the inventory with multi-open off. Where it is missing,
        // the walk through the item tab comes first; where an earlier batch has already led back
        // to the inventory, the walk is skipped. A caller whose multi-open mode is still on must
        // not come here, as the toggle is hidden then too.
        if (!IsShown("inventoryPanel/multiOpenToggleButton")) {
            Tap("itemTab");
            WaitForScreen(ScreenNames::ItemScreen);
            Tap("inventoryTabButton");
            Advance(1_s);
        }
        Tap("inventoryPanel/multiOpenToggleButton");
        EXPECT_TRUE(IsShown("inventoryPanel/multiOpenTip"));
        // The dropdown has to be open before one of its filters can be tapped. The second that
        // follows gives the narrowed grid time to settle before a test looks for cells.
        Tap("inventoryPanel/filterDropdown/dropdownButton");
        Tap(filter);
        Advance(1_s);
    }
};

// The reserve has room for fewer packs than are ticked, so two questions come in turn: one that
// lowers the number to the free places, and one that confirms the lowered number.
TEST_F(MultiOpenJourney, SevenPacksIntoFiveFreePlacesOpenFiveAfterTwoQuestions) {
    const auto user = SeedClub(LocalServer);
    LocalServer.Run([&](Sandbox::Backend& host) {
        auto& account = host.Accounts().At(user.Id);
        // Packs that the seeded club may already hold are removed first, so that the 7 given next
        // are the whole stock and the numbers in the texts below are exact.
        std::erase_if(account.Edit<Sandbox::Items::Inventory>().Items,
                      [](const auto& item) { return item->Itemcode == Codes::BronzePlayerPack; });
        Sandbox::Items::Give(host, account, Codes::BronzePlayerPack, 7);
        const auto most = Sandbox::Tables::Rows().Staticteammanagement.at("group_res_max_players")->Value;
        const auto spid = Sandbox::Cards::All(account).front()->Spid;
        // Fills the reserve up to five below the server's own limit. With a limit of 30 and 12
        // reserves already there, the loop grants 13 and stops at 25, which leaves 5 free places.
        // The cards are counted once and the local counter follows the grants. A change of the
        // limit in the table needs no change here.
        for (auto reserve = std::ranges::count(Sandbox::Cards::All(account), std::string(Sandbox::Cards::Reserve),
                                               &Server::Player::State);
             reserve < most - 5; ++reserve)
            Sandbox::Cards::Grant(host, account, {.Spid = spid, .State = Sandbox::Cards::Reserve});
    });
    EnterHub();
    ASSERT_EQ(HeldCount(Codes::BronzePlayerPack), 7);
    const auto reserveBefore = ReserveCount();

    StartMultiOpen("filter2");
    Tap(Cell(Codes::BronzePlayerPack));
    EXPECT_TRUE(Find(Cell(Codes::BronzePlayerPack)).Get("ticked").ToBool());
    // The button still offers all 7: the lack of room does not limit the ticking, and is only
    // brought up by the question after the tap.
    EXPECT_EQ(TextOf("inventoryPanel/openButton"), "Open 7");
    Screenshot("ItemScreenInventoryMultiOpen");
    Tap("inventoryPanel/openButton");
    WaitForScreen("GenericInfoPopup");
    EXPECT_TRUE(ShowsText("Free places in your reserve: 5. Open that many packs?"));
    Advance(500_ms);
    Screenshot("MultiOpenReserveRoomPopup");
    Tap("confirmButton");
    // Both questions use the same popup name, so waiting for the screen alone could be satisfied
    // by the first one while it is still there. The text with the lowered number tells that the
    // second has come.
    ASSERT_TRUE(RunUntil([this] { return ShowsText("Items to be opened: 5"); }));
    WaitForScreen("GenericInfoPopup");
    Advance(500_ms);
    Screenshot("MultiOpenConfirmPopup");
    Tap("confirmButton");

    WaitForScreen(ScreenNames::MultiOpenAnimationScreen);
    // This is read as soon as the animation's screen appears. A ring still filling at that point
    // would mean that the animation had started before the answers were in.
    EXPECT_EQ(Batch().Progress.Get(), 1.f) << "the ring is full before the animation";
    WaitForScreen(ScreenNames::PlayerPackResultScreen);
    Advance(2_s);
    EXPECT_EQ(TextOf("cardCounter"), "1 / 5");
    // The value and the origin are those of the selected card alone, and say so.
    EXPECT_EQ(TextOf("playerValueText"), "Value of the selected card");
    Screenshot("PlayerPackResultScreenMultiOpen");
    EXPECT_TRUE(IsShown("multiOpenAnimation"));
    EXPECT_FALSE(IsShown("singleOpenAnimation"));
    // Five packs opened give five more reserve cards, and 7 - 5 leaves 2 packs held. The two
    // checks together show that the packs beyond the free places were neither opened nor lost.
    EXPECT_EQ(ReserveCount(), reserveBefore + 5);
    EXPECT_EQ(HeldCount(Codes::BronzePlayerPack), 2);
    Tap("confirmButton");
    WaitForScreen(ScreenNames::ItemScreen);

    // A run whose opening is closed early, then another straight after: the second still fills its ring first.
    LocalServer.Run([&](Sandbox::Backend& host) {
        // Given while the client is already signed in, and after the first batch is over, so that
        // the two runs below work on a fresh stock of another kind.
        Sandbox::Items::Give(host, host.Accounts().At(user.Id), Codes::RandomBpCard, 4);
    });
    // Only the first run finds the toggle, because confirming the result above ended multi-open
    // mode. The second run skips the ticking and taps the open button on the selection that the
    // closed run left behind. Between them the two runs use up the whole stock, as the count after
    // the loop checks.
    for (const int run : {1, 2}) {
        SCOPED_TRACE(run);
        // Closing an opening keeps multi-open mode, with what is left of the selection.
        if (IsShown("inventoryPanel/multiOpenToggleButton")) {
            StartMultiOpen("filter3");
            Tap(Cell(Codes::RandomBpCard));
        }
        Tap("inventoryPanel/openButton");
        WaitForScreen("GenericInfoPopup");
        Tap("confirmButton");
        WaitForScreen(ScreenNames::MultiOpenAnimationScreen);
        EXPECT_EQ(Batch().Progress.Get(), 1.f) << "the ring is full before the animation";
        Tap("closeButton");
        WaitForScreen(ScreenNames::ItemScreen);
    }
    EXPECT_EQ(HeldCount(Codes::RandomBpCard), 0);
}

// At the cap, the ticked pack tells the share of it taken and every other cell is dimmed with the limit; letting go
// of the pack lifts the dimming.
/// Special coach packs opened together into a staff with one free place ask whether to open that many; into a full
/// staff they are refused at once, and nothing is sent.
TEST_F(MultiOpenJourney, CoachPacksOpenedTogetherAreHeldToTheStaffsFreePlaces) {
    const auto user = SeedClub(LocalServer);
    // Brings the server's staff to exactly `free` open places whatever its size was. Hiring goes
    // on until the server refuses, which is the only way out of the endless loop; then the last
    // `free` trainers are taken off. For 1 the last one goes, and for 0 the erased range is empty
    // and the staff stays full.
    const auto staff = [&](int free) {
        LocalServer.Run([&](Sandbox::Backend& host) {
            auto& account = host.Accounts().At(user.Id);
            try {
                for (;;)
                    Sandbox::Coaches::HireFromVoucher(host, account, Server::ItemOpts{.Grade = 1});
            } catch (const Sandbox::Refusal&) {
            }
            auto& trainers = Sandbox::Coaches::EditTrainers(account);
            trainers.erase(trainers.end() - free, trainers.end());
        });
    };
    LocalServer.Run([&](Sandbox::Backend& host) {
        Sandbox::Items::Give(host, host.Accounts().At(user.Id), Codes::SpecialCoachPack, 2);
    });
    // The button differs because the popups do: with one place there is a question, which is
    // cancelled so that nothing is opened, while the refusal is a notice that is merely confirmed.
    // Either way the packs stay, and the second case starts with the same stock as the first.
    const struct {
        int Free;
        const char* Notice;
        const char* Button;
        const char* Picture;
    } cases[] = {
        {1, "Free places on your staff: 1. Open that many packs?", "cancelButton", "MultiOpenCoachRoomPopup"},
        {0, "You have no room for another coach.", "confirmButton", "MultiOpenNoCoachRoomPopup"},
    };
    for (const auto& [free, notice, button, picture] : cases) {
        SCOPED_TRACE(free);
        // The staff is changed before the client enters, and Quit ends the round, so each case
        // starts the game anew with the staff that it needs.
        staff(free);
        EnterItems();
        // At least three packs are more than the one free place, so the first case cannot pass
        // without its question. OpenAll then asks for the whole stack.
        ASSERT_GE(HeldCount(Codes::SpecialCoachPack), 3);
        OpenAll(Codes::SpecialCoachPack);
        WaitForScreen("GenericInfoPopup");
        EXPECT_TRUE(ShowsText(notice));
        Advance(500_ms);
        Screenshot(picture);
        Tap(button);
        Advance(1_s);
        Quit();
    }
    // Checked after the loop, so it covers both cases: neither the cancelled question nor the
    // refusal may have sent a request. The route is written as its pattern, with {lp} in the place
    // of a value.
    EXPECT_TRUE(LocalServer.Requests("POST /item/use/multi/{lp}").empty());
}

TEST_F(MultiOpenJourney, AtTheCapTheOtherCellsAreDimmedUntilThePackIsLetGo) {
    EnterHub();
    const auto packs = HeldCount(Codes::BronzePlayerPack);
    ASSERT_GE(packs, 3);
    // Lowers the limit in the client's own copy of the constants, which is there only once the hub
    // has been entered, and before anything is ticked. With at least 3 packs held and a limit of
    // 2, one tap on the cell is enough to reach the cap, and a stack of 3 then reads "2/3".
    Stores().GetState<StaticDataState>().Constants->insert_or_assign("INVENTORY_ITEM_SELECT_MAX_COUNT", 2);
    StartMultiOpen("filter2");
    Tap(Cell(Codes::BronzePlayerPack));
    Advance(500_ms);
    EXPECT_EQ(TextOf(Cell(Codes::BronzePlayerPack) + "/quantity"), "2/" + std::to_string(packs));
    std::vector<std::string> others;
    // Only cells that the filter leaves on show are collected, since the others have nothing to
    // dim. The paths are kept as strings and serve again after the pack is let go, so the same
    // cells are checked in both states.
    for (const auto& item : Stores().GetState<ItemsState>().ExpandedItems.Get())
        if (item->ItemCode() != Codes::BronzePlayerPack && IsShown(Cell(item->ItemCode())))
            others.push_back(Cell(item->ItemCode()));
    // Counts the cells checked, so that the test cannot pass with an empty list in which no cell
    // was looked at.
    int dimmed = 0;
    for (const auto& cell : others) {
        EXPECT_TRUE(Find(cell).Get("dimmed").ToBool()) << cell;
        EXPECT_EQ(TextOf(cell + "/quantity"), "Limit reached") << cell;
        ++dimmed;
    }
    EXPECT_GT(dimmed, 0);
    EXPECT_TRUE(IsShown("inventoryPanel/deselectAllButton"));
    Screenshot("ItemScreenInventoryMultiOpenAtTheCap");

    // A second tap on the ticked cell takes its tick away, which frees the whole limit at once.
    Tap(Cell(Codes::BronzePlayerPack));
    Advance(500_ms);
    for (const auto& cell : others)
        EXPECT_FALSE(Find(cell).Get("dimmed").ToBool()) << cell;
}

// Closing the animation skips the result but undoes nothing: the requests were answered before it
// began. The batch's state has to return to its start, while the items opened stay gone from the
// inventory.
TEST_F(MultiOpenJourney, ClosingTheAnimationEndsTheBatchWithoutAResult) {
    EnterItems();
    const auto held = HeldCount(Codes::BronzeBpCard);
    ASSERT_GE(held, 2);
    // The id is copied out before the batch, because the item is expected to have left the store
    // by the time the last check looks for it.
    const std::string opened = HeldItem(Codes::BronzeBpCard)->Id();
    OpenAll(Codes::BronzeBpCard);
    WaitForScreen("GenericInfoPopup");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::MultiOpenAnimationScreen);
    EXPECT_EQ(Batch().Progress.Get(), 1.f) << "the animation waits until every request is answered";
    Tap("closeButton");
    WaitForScreen(ScreenNames::ItemScreen);
    EXPECT_FALSE(Batch().PlayFX) << "a later batch would play before its answers";
    EXPECT_EQ(Batch().Progress.Get(), 0.f);
    // Together with the progress at zero and PlayFX off, an empty selection shows that nothing of
    // this batch is left over for the next one.
    EXPECT_FALSE(Batch().ItemsToOpen);
    EXPECT_TRUE(std::ranges::none_of(Stores().GetState<ItemsState>().ExpandedItems.Get(), [&](const auto& item) {
        return item->Id() == opened;
    })) << "what the server opened stays opened";
}

// Follows one batch from the selection to the balance: the total on the result screen has to be
// the very amount by which the client's money grows.
TEST_F(MultiOpenJourney, SelectAllRandomBpPacksShowsEachAmountWithItsCountAndTheTotal) {
    EnterHub();
    const auto packs = HeldCount(Codes::RandomBpCard);
    ASSERT_GE(packs, 2);
    // Read before the opening, as the answers change the balance while the animation's screen is
    // still being awaited.
    const auto before = Balance();
    StartMultiOpen("filter3");
    Tap(Cell(Codes::RandomBpCard));
    // A fixed BP pack cannot join a drawn one.
    EXPECT_FALSE(IsShown(Cell(Codes::BronzeBpCard)));
    // Clearing the single tick first makes the next check meaningful: the tick that follows can
    // then come only from the button that selects all.
    Tap("inventoryPanel/deselectAllButton");
    EXPECT_FALSE(Find(Cell(Codes::RandomBpCard)).Get("ticked").ToBool());
    Tap("inventoryPanel/selectAllButton");
    EXPECT_TRUE(Find(Cell(Codes::RandomBpCard)).Get("ticked").ToBool());
    EXPECT_EQ(TextOf("inventoryPanel/openButton"), "Open " + std::to_string(packs));

    Tap("inventoryPanel/openButton");
    WaitForScreen("GenericInfoPopup");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::MultiOpenAnimationScreen);
    WaitForScreen(ScreenNames::RandomCurrencyPackResultScreen);
    Advance(2_s);
    // The count of packs opened stands beside their name, not alone over the carousel.
    const auto pack = Stores().GetState<StaticDataState>().FindItemRow(std::to_string(Codes::RandomBpCard));
    ASSERT_TRUE(pack);
    EXPECT_EQ(TextOf("topCount"), pack->Name + " ×" + std::to_string(packs));
    // The shown total has commas between its thousands, which are removed before parsing: "12,500"
    // is read as 12500. The amounts are drawn, so the test cannot know the total beforehand and
    // takes it from the screen.
    const auto total = BigInteger::Parse(Strings::Replace(TextOf("totalPrice/value"), ",", ""));
    EXPECT_GT(total, BigInteger(0));
    EXPECT_TRUE(IsShown("scroll/row/occurrences"));
    EXPECT_EQ(TextOf("listCount"), "Received: " + std::to_string(packs));
    EXPECT_TRUE(IsShown("multiAnimation") && !IsShown("singleAnimation"));
    Screenshot("RandomCurrencyPackResultScreen-multi");

    Tap("confirmButton");
    WaitForScreen(ScreenNames::ItemScreen);
    // The whole stack was ticked, so none may be left. The balance check after it needs the same:
    // `before + total` holds only if every opened pack is in the total.
    EXPECT_EQ(HeldCount(Codes::RandomBpCard), 0);
    EXPECT_EQ(Balance(), before + total);
    EXPECT_TRUE(IsShown("inventoryPanel/multiOpenToggleButton")) << "the batch's end leaves multi-open mode";
}

TEST_F(MultiOpenJourney, BoxesOpenedTogetherListWhatTheyGaveAsItems) {
    const auto user = SeedClub(LocalServer);
    LocalServer.Run(
        [&](Sandbox::Backend& host) { Sandbox::Items::Give(host, host.Accounts().At(user.Id), Codes::SeasonBox, 2); });
    EnterHub();
    // The stack is counted before the opening spends it. The count may include boxes that the club
    // had besides the 2 given here, so the expected text is built from it and not from a fixed
    // number.
    const auto held = HeldItem(Codes::SeasonBox)->Count();
    OpenAll(Codes::SeasonBox);
    WaitForScreen("GenericInfoPopup");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::PackageResultScreen);
    Advance(2_s);
    // A box gives items, BP cards and packs among them, and no card of a player.
    EXPECT_EQ(TextOf("quantityTitle"), "Items received");
    EXPECT_EQ(TextOf("quantityText"), std::to_string(held) + " opened") << "the batch does not say how many it opened";
    EXPECT_TRUE(IsShown("multiAnimation") && !IsShown("singleAnimation"));
    Screenshot("PackageResultScreen-multi");
}

TEST_F(MultiOpenJourney, TheCounterNamesTheKindOfPackBeingTicked) {
    const auto user = SeedClub(LocalServer);
    LocalServer.Run([&](Sandbox::Backend& host) {
        Sandbox::Items::Give(host, host.Accounts().At(user.Id), Codes::TrainingCoinPack, 2);
    });
    EnterHub();
    // The filter is asked of the item itself and turned into the name of its entry in the
    // dropdown, so an id of 2 gives "filter2". The test thus does not depend on the group in which
    // this pack is placed.
    const auto filter = HeldItem(Codes::TrainingCoinPack)->InventoryFilterId();
    StartMultiOpen("filter" + std::to_string(static_cast<int>(filter)));
    EXPECT_EQ(TextOf("inventoryPanel/filterDropdown/dropdownButton/label"), "Currency pack");
    // Saved before the tick as the figure to compare with: ticking hides the cells that cannot
    // join the pack, and the group's count must not shrink with them.
    const std::string countOfTheGroup = TextOf("inventoryPanel/filterDropdown/dropdownButton/countLabel");
    Tap(Cell(Codes::TrainingCoinPack));
    EXPECT_EQ(TextOf("inventoryPanel/filterDropdown/dropdownButton/countLabel"), countOfTheGroup)
        << "the ticked pack narrows the list, not the group that the filter names";
    // Only the beginning is compared. With 2 packs held it has to read "Currency pack: 2 of ", and
    // the limit that follows is left open.
    EXPECT_THAT(TextOf("inventoryPanel/multiOpenCounterText"),
                testing::StartsWith(fmt::format("Currency pack: {} of ", HeldCount(Codes::TrainingCoinPack))));
}

TEST_F(MultiOpenJourney, BpPacksOpenedTogetherAreNamedWithTheirCounts) {
    const auto user = SeedClub(LocalServer);
    EnterHub();
    // Within this test the name hides the fixture's Batch(). The member Codes hides the alias of
    // the same name only inside the struct, so the values in the loop's list still mean the item
    // codes.
    struct Batch {
        std::vector<std::int64_t> Codes;
        const char* Name;
        bool TotalShown;
    };
    // One kind gives its plain name with a count beside it; two kinds give one line each, with the
    // count written into the name and the separate count hidden. The first round opens its two
    // gold cards, so the second can be given two again and still expect ×2.
    for (const auto& [codes, name, totalShown] :
         {Batch{{Codes::GoldBpCard}, "Gold BP Card", true},
          Batch{{Codes::GoldBpCard, Codes::EliteBpCard}, "Gold BP Card ×2\nElite BP Card ×2", false}}) {
        SCOPED_TRACE(codes.size());
        Sandbox::ResourceList inventory;
        // The packs are given after the client has entered the hub, so the server's inventory is
        // gathered here and pushed to the user. The list lives outside the lambda because the push
        // follows once the backend's work is done.
        LocalServer.Run([&](Sandbox::Backend& host) {
            auto& account = host.Accounts().At(user.Id);
            for (const std::int64_t code : codes)
                Sandbox::Items::Give(host, account, code, 2);
            Sandbox::Items::SendInventory(inventory, host, account);
        });
        LocalServer.Push(user.Id, inventory);
        // The push arrives in its own time. Going on before each kind has reached the client's
        // store could leave a cell missing or ticked with too few packs.
        ASSERT_TRUE(
            RunUntil([&] { return std::ranges::all_of(codes, [](auto code) { return HeldCount(code) >= 2; }); }));
        StartMultiOpen("filter3");
        for (const std::int64_t code : codes)
            Tap(Cell(code));
        Tap("inventoryPanel/openButton");
        WaitForScreen("GenericInfoPopup");
        Tap("confirmButton");
        WaitForScreen(ScreenNames::CurrencyPackResultScreen);
        Advance(2_s);
        EXPECT_EQ(TextOf("itemName"), name);
        // Under one name the count tells how many packs; under several, each kind has told its own.
        EXPECT_EQ(IsShown("countContainer"), totalShown);
        EXPECT_TRUE(IsShown("multiAnimation") && !IsShown("singleAnimation"));
        if (totalShown) {
            EXPECT_EQ(TextOf("count"), "×2");
            // The count follows the name on its line, before the message under them.
            const Bounds nameBounds = Find("itemName").Rect().WorldBounds();
            const Bounds countBounds = Find("count").Rect().WorldBounds();
            // The middles of name and count may lie up to 4 apart and still pass as one line,
            // which leaves room for different letter sizes. Up is positive here, so the last check
            // wants the count's foot above the message's top.
            EXPECT_NEAR(countBounds.Center().Y, nameBounds.Center().Y, 4);
            EXPECT_GE(countBounds.Min.X, nameBounds.Max.X);
            EXPECT_GT(countBounds.Min.Y, Find("message").Rect().WorldBounds().Max.Y);
        }
        Screenshot(codes.size() == 1 ? "CurrencyPackResultScreen-oneKind" : "CurrencyPackResultScreen-severalKinds");
        Tap("confirmButton");
        WaitForScreen(ScreenNames::ItemScreen);
    }
}

} // namespace
} // namespace VEXO::Tests
