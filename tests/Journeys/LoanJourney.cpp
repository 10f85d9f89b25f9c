/*
 * Plays through buying a loaned card on the transfer market, drawing one from a pack, and drawing
 * players whose loans are already running. Server state is prepared first, through LocalServer,
 * and the client then enters the hub and is driven by taps. Checks compare what the popups and
 * result screens show with the cards in PlayersState. The helpers that open a pack or accept a
 * purchase leave the next screen to their caller, because a new loan and a lengthened one lead to
 * different places.
 */
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Items/ItemsActions.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "Game/UI/Items/PlayerPackScrollItem.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Market.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/World/World.h"
#include "tests/Support/Journey.h"
#include "tests/Support/SeedClub.h"

#include <algorithm>

namespace VEXO::Tests {
namespace {

using namespace Game;

/// Players of the "On Fire" edition join on loan, from the market and from packs alike.
class LoanJourney : public Journey {
protected:
    static constexpr Sandbox::World::Id LoanEdition = 260;

    // Gathers every copy the club holds of one player, since the same SpId can belong to several
    // cards. The list is empty when the club has none.
    static std::vector<Ref<PlayerExpanded>> CardsOf(std::int64_t spid) {
        std::vector<Ref<PlayerExpanded>> cards;
        for (const auto& card : Stores().GetState<PlayersState>().Cards())
            if (card->SpId() == spid)
                cards.push_back(card);
        return cards;
    }
    static const TransferMarketState& Market() { return Stores().GetState<TransferMarketState>(); }
    float ViewportHeight() { return Find("scrollViewport").Rect().Height(); }
    /// Each row of the loans is as tall as its lines, and a few rows are shown whole without scrolling.
    void ExpectRowsWhole() {
        const auto& scroll = *Find("playersRoot").GetComponent<UI::AdaptiveScroll>();
        for (const auto& [index, row] : scroll.GetCreatedItems()) {
            const Node lines = row->GetNode().Find("playerDataSynchronizer");
            // One unit of slack absorbs rounding in the layout: lines needing 120 pass in a height
            // of 119.4 but fail in one of 118.
            EXPECT_GE(lines.Rect().Height() + 1, lines.Get("implicitHeight").ToNumber()) << "row " << index;
        }
        // Up to three rows must fit the viewport whole. With four or more the list may scroll, so
        // its height is not checked.
        if (scroll.GetCreatedItems().size() <= 3)
            EXPECT_LE(scroll.GetContentViewMaxSize(), ViewportHeight() + 1);
    }

    /// The club has every player whom the loan pack can give on loan already, with three matches left.
    void LoanEveryPlayerOfThePack() {
        std::size_t pool = 0;
        LocalServer.Run([&](Sandbox::Backend& host) {
            auto& account = host.Accounts().At(user.Id);
            // The rating range and edition have to cover whatever the pack can draw. A player left
            // out could arrive as a new card, and the popup about a lengthened loan would not be
            // certain to appear.
            for (const auto* card : Sandbox::World::CardsRated(80, 200, LoanEdition)) {
                const auto owned =
                    Sandbox::Cards::Grant(host, account, {.Spid = card->Spid, .State = Sandbox::Cards::Registered});
                Sandbox::Cards::MakeLoan(host, *owned);
                // Set after MakeLoan so that the 3 stands whatever count the loan began with. The
                // tests below rely on it: one pack turns 3 matches into 13.
                owned->TimeLimitedInfo->MatchCount = 3;
                ++pool;
            }
        });
        // An empty pool would leave no loans to lengthen, so it is reported here and not as a
        // missing popup later.
        ASSERT_GT(pool, 0U);
    }

    /// Opens one of the loan packs that a new club holds, from its screen.
    void OpenALoanPack() {
        const auto& items = Stores().GetState<ItemsState>().ExpandedItems.Get();
        const auto pack = std::ranges::find(items, Sandbox::Items::Codes::LoanPlayerPack, &ItemExpanded::ItemCode);
        ASSERT_NE(pack, items.end()) << "a new club holds loan packs";
        // Selects the pack by action and not by tapping its cell, so no item screen or filter is
        // needed. The hub must have been entered first, so that the inventory is loaded.
        Stores().Dispatch(InventoryItemSelectedAction{*pack});
        WaitForScreen(ScreenNames::PlayerPackPreOpenScreen);
        // Returns straight after the tap. The caller waits for what follows: the result screen for
        // a new loan, the popup for a lengthened one.
        Tap("whiteButton");
    }

    // Seeded as the fixture is built, before the test body runs. GoogleTest builds a new fixture
    // for each test, so each starts with its own club.
    Sandbox::TestUser user = SeedClub(LocalServer);
};

TEST_F(LoanJourney, ABoughtLoanIsReceivedThroughThePopupThatNamesItsFee) {
    const auto loans = Sandbox::World::CardsRated(0, 200, LoanEdition);
    ASSERT_FALSE(loans.empty());
    const std::int64_t loan = loans.front()->Spid;
    const std::int64_t other = Sandbox::World::CardsRated(70, 200, Sandbox::World::CurrentSeasonClassId).front()->Spid;
    ASSERT_TRUE(Sandbox::Cards::IsLoan(loan));
    ASSERT_FALSE(Sandbox::Cards::IsLoan(other));
    // Credited before the orders are placed, so that both can be paid for at their upper limits.
    LocalServer.Run([&](Sandbox::Backend& host) { Sandbox::AddBp(host.Accounts().At(user.Id), 900'000'000); });
    // At the upper limit the traders' cheapest seller meets each order at once.
    for (const std::int64_t spid : {loan, other}) {
        const std::int64_t price = Sandbox::Market::Limits(spid, 1).second;
        const Json reply =
            LocalServer.Ask("POST /trade/buy", user, {{"spid", spid}, {"grade", 1}, {"price", std::to_string(price)}});
        ASSERT_NE(reply["result"], Json(false)) << reply.Dump();
    }
    EnterHub();
    Tap("transferTab");
    WaitForScreen(ScreenNames::TransferMarketScreen);
    Tap("ordersTabButton");
    ASSERT_TRUE(WaitFor([&] { return Market().ExpandedBuyOrders.size() == 2; }));
    Advance(1_s);
    const auto& orders = Market().ExpandedBuyOrders;
    const auto loanOrder =
        std::ranges::find_if(orders, [&](const auto& order) { return order->Player()->SpId() == loan; });
    ASSERT_NE(loanOrder, orders.end());
    // Copied now, while the iterator still points into the live order list, which accepting the
    // players may change.
    const BigInteger fee = (*loanOrder)->Price();

    Tap("ordersTab/acceptAllPlayersButton");
    // The loan is told apart; the other card is shown as usual once that popup closes.
    WaitForScreen("TransferMarketPopUpBuyTimeLimitedPlayer");
    Advance(1_s);
    // Two cards were bought but only one row is expected, because the ordinary card waits for the
    // next popup.
    EXPECT_EQ(Find("playersRoot").GetComponent<UI::AdaptiveScroll>()->GetCreatedItems().size(), 1U);
    EXPECT_NE(TextOf("playersRoot").find(CurrencyFormatHandler::FormatCurrency(fee)), std::string::npos)
        << TextOf("playersRoot");
    EXPECT_GT(ViewportHeight(), 0);
    EXPECT_LE(ViewportHeight(), 1000);
    ExpectRowsWhole();
    Screenshot("TransferMarketPopUpBuyTimeLimitedPlayer");
    const auto loanCards = CardsOf(loan);
    // any_of is false for an empty list, so this also proves that the loan has reached the club.
    EXPECT_TRUE(std::ranges::any_of(loanCards, [](const auto& card) { return card->IsTimeLimited(); }));
    const auto otherCards = CardsOf(other);
    EXPECT_TRUE(std::ranges::none_of(otherCards, [](const auto& card) { return card->IsTimeLimited(); }));

    Tap("confirmButton");
    WaitForScreen("TransferMarketPopupReceivePlayers");
    EXPECT_EQ(Find("playersScroll").GetComponent<UI::AdaptiveScroll>()->GetCreatedItems().size(), 1U);
}

TEST_F(LoanJourney, ALoanFromAPackIsValuedAtNothingAboveItsRowAsInIt) {
    EnterHub();
    OpenALoanPack();
    WaitForScreen(ScreenNames::PlayerPackResultScreen);
    Advance(1_s);
    const auto rows = Find("scroll").GetComponent<UI::AdaptiveScroll>()->GetVisibleItems<UI::PlayerPackScrollItem>();
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(TextOf(rows.front()->GetNode().Find("price")), "0");
    EXPECT_EQ(TextOf("priceCurrencyDisplay"), "0") << "the selected card's value, which it cannot be sold for";
}

TEST_F(LoanJourney, ALoanPackOfAPlayerAlreadyOnLoanLengthensHisLoanAndSaysByHowMuch) {
    LoanEveryPlayerOfThePack();
    EnterHub();
    // Counted once the hub is entered, so the loans granted on the server are already included.
    const auto cardsBefore = Stores().GetState<PlayersState>().Cards().size();
    OpenALoanPack();
    // Over the result screen.
    WaitForScreen("TimeLimitedExtendedPlayerTransferConfirmPopup");
    Advance(1_s);
    const std::string rows = TextOf("playersRoot");
    EXPECT_NE(rows.find("3 matches / 6 d 23 h"), std::string::npos) << rows;
    // One pack adds ten matches and seven days: 3 becomes 13, and 6 d 23 h becomes 13 d 23 h.
    EXPECT_NE(rows.find("13 matches / 13 d 23 h"), std::string::npos) << rows;
    EXPECT_EQ(Find("playersRoot").GetComponent<UI::AdaptiveScroll>()->GetCreatedItems().size(), 1U);
    ExpectRowsWhole();
    Screenshot("TimeLimitedExtendedPlayerTransferConfirmPopup");
    EXPECT_EQ(Stores().GetState<PlayersState>().Cards().size(), cardsBefore) << "no second card of a loan";

    Tap("confirmButton");
    WaitForScreen(ScreenNames::PlayerPackResultScreen);
    Advance(1_s);
    // The result still counts the drawn player as one card, although the club gained none.
    EXPECT_EQ(TextOf("cardCounter"), "1 / 1");
}

TEST_F(LoanJourney, ABatchOfLoanPacksLengthensTheLoansAsASingleOpeningDoes) {
    using Codes = Sandbox::Items::Codes;
    LoanEveryPlayerOfThePack();
    LocalServer.Run([&](Sandbox::Backend& host) {
        // With this pack the stack reaches the three that the open button is expected to offer
        // below.
        Sandbox::Items::Give(host, host.Accounts().At(user.Id), Codes::LoanPlayerPack, 1);
    });
    EnterHub();
    const auto cardsBefore = Stores().GetState<PlayersState>().Cards().size();
    Tap("itemTab");
    WaitForScreen(ScreenNames::ItemScreen);
    Tap("inventoryTabButton");
    Advance(1_s);
    // Switched on before the cell is tapped, so that the tap picks the stack for the batch and
    // does not open the pack's own screen.
    Tap("inventoryPanel/multiOpenToggleButton");
    // The player packs alone: a new account's items fill more than the screen.
    Tap("inventoryPanel/filterDropdown/dropdownButton");
    Tap("filter2");
    Advance(1_s);
    const std::string cell = "inventoryPanel/grid/item" + std::to_string(Codes::LoanPlayerPack);
    Tap(cell);
    EXPECT_EQ(TextOf("inventoryPanel/openButton"), "Open 3");
    Tap("inventoryPanel/openButton");
    WaitForScreen("GenericInfoPopup");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::MultiOpenAnimationScreen);

    // Over the batch's result screen, which has drawn no second card of a loan.
    WaitForScreen("TimeLimitedExtendedPlayerTransferConfirmPopup");
    Advance(1_s);
    EXPECT_EQ(Stores().GetState<PlayersState>().Cards().size(), cardsBefore);
    const auto& rows = Find("playersRoot").GetComponent<UI::AdaptiveScroll>()->GetCreatedItems();
    ASSERT_GE(rows.size(), 1U);
    // Three packs give three rows when they draw different players, and a single row when all draw
    // the same one.
    ASSERT_LE(rows.size(), 3U);
    const std::string shown = TextOf("playersRoot");
    EXPECT_NE(shown.find("3 matches / 6 d 23 h"), std::string::npos) << "each loan as it stood before the batch";
    // Each pack adds ten matches to the loan it drew, and one player may have been drawn more than once.
    std::size_t lengthened = 0;
    // Starting from 3, a player drawn once ends at 13, twice at 23 and three times at 33. The sum
    // counts which of these totals appear, not the rows: three different players all end at 13 and
    // give 1.
    for (const auto* after : {"13 matches", "23 matches", "33 matches"})
        lengthened += shown.find(after) != std::string::npos ? 1 : 0;
    EXPECT_GE(lengthened, 1U) << shown;
    ExpectRowsWhole();
    Screenshot("TimeLimitedExtendedPlayerTransferConfirmPopup-multi");

    // The back key closes it as its button does.
    PressBack();
    WaitForScreen(ScreenNames::PlayerPackResultScreen);
    Advance(2_s);
    EXPECT_TRUE(IsShown("cardCounter"));
}

} // namespace
} // namespace VEXO::Tests
