/*
 * Buys an upgrade material from the buy tab and checks that the bought card then appears on the
 * Owned tab with points of its own. The target card is granted on the sandbox server before
 * sign-in, so that the client finds it among its cards. From there the test drives the screens by
 * taps, and reads the stores to learn when each load has finished and which card is new.
 */
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/AgentSystem/AgentPlayerSelectPopupState.h"
#include "Game/Store/Crafting/CraftingActions.h"
#include "Game/Store/Crafting/CraftingState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/World/World.h"
#include "tests/Support/Journey.h"
#include "tests/Support/SeedClub.h"

#include <algorithm>
#include <set>

namespace VEXO::Tests {
namespace {

using namespace Game;
using namespace Game::UI;

class CraftingMaterialBuyJourney : public Journey {};

TEST_F(CraftingMaterialBuyJourney, ACardBoughtOnTheBuyTabIsListedAmongTheOwnedMaterials) {
    const auto user = SeedClub(LocalServer);
    std::string target;
    LocalServer.Run([&](Sandbox::Backend& host) {
        // The middle of the list is taken: of 40 cards, the one at index 20. An empty list would
        // make `at` throw.
        const auto cards = Sandbox::World::CardsRated(80, 84);
        target = Sandbox::Cards::Grant(
                     host, host.Accounts().At(user.Id),
                     {.Spid = cards.at(cards.size() / 2)->Spid, .Grade = 3, .State = Sandbox::Cards::Reserve})
                     ->Id;
    });
    SignIn();
    const auto card = FindPlayer(Stores().GetState<PlayersState>().Cards(), target);
    ASSERT_TRUE(card);
    Stores().Dispatch(PlayerManagementPlayerCraftButtonClickedAction{card});
    WaitForScreen(ScreenNames::CraftingPreparationScreen);
    const auto& preparation = Stores().GetState<CraftingPreparationState>();
    // The target's id alone is not enough: the slot is tapped only once the points of the possible
    // materials are there too.
    ASSERT_TRUE(RunUntil(
        [&] { return preparation.TargetPlayerServerPlayerId == target && !preparation.MaterialPoints->IsEmpty(); }));

    Tap("slot0");
    WaitForScreen("MaterialPlayersCraftingSelectionHalfPopup");
    Tap("buyTabButton");
    const auto& state = Stores().GetState<AgentPlayerSelectPopupState>();
    ASSERT_TRUE(RunUntil([&] { return state.RefreshedPlayers && !state.Players.empty(); }));
    // The filter starts at the target's own rating.
    ASSERT_TRUE(state.MinOvr && state.MaxOvr);
    // Equal bounds narrow the offers to a single rating, such as 82 to 82.
    EXPECT_EQ(*state.MinOvr, *state.MaxOvr);
    const auto scroll = Find("buyTab/scroll").GetComponent<AdaptiveScroll>();
    // The item at index 0 must have been created before it is looked up and tapped below.
    ASSERT_TRUE(RunUntil([&] { return scroll->GetCreatedItems().contains(0); }));
    Screenshot("MaterialPlayersCraftingSelectionHalfPopup-buy");

    // Taken before the purchase: the bought card's id is not known in advance, so it is recognised
    // later as the one that this set lacks.
    std::set<std::string> owned;
    for (const auto& held : Stores().GetState<PlayersState>().Cards())
        owned.insert(held->ServerPlayerId());
    Tap(scroll->GetCreatedItems().at(0)->GetNode());
    WaitForScreen("TransferMarketPopUpBuy");
    Advance(1_s);
    // At the best seller's price, which buys at once; the price offered first waits a step below it.
    Tap("ordersList/sell0");
    Tap("buyButton");
    WaitForScreen("TransferMarketBuyCompletePopup");
    Tap("confirmButton");

    // Back on the Owned tab, the new card is listed with its share of the chance.
    ASSERT_TRUE(RunUntil([&] { return IsShown("ownedTab/list") && !IsShown("buyTab"); }));
    // Kept in a local, so that the iterator found and the end it is compared with belong to the
    // same list.
    const auto cards = Stores().GetState<PlayersState>().Cards();
    const auto received =
        std::ranges::find_if(cards, [&](const auto& held) { return !owned.contains(held->ServerPlayerId()); });
    ASSERT_NE(received, cards.end());
    const std::string id = (*received)->ServerPlayerId();
    ASSERT_TRUE(RunUntil([&] { return preparation.MaterialPoints->Contains(id); }));
    EXPECT_GT(preparation.MaterialPoints->PointsOr0(id), 0);
    const auto list = Find("ownedTab/list").GetComponent<AdaptiveScroll>();
    // Any created row will do whose points read as a gain, such as "+12".
    const auto listed = [&] {
        return std::ranges::any_of(list->GetCreatedItems(), [&](const auto& entry) {
            return Text(entry.second->GetNode().Find("pointsText")).GetText().starts_with("+");
        });
    };
    EXPECT_TRUE(RunUntil(listed));
    // The new card's portrait is fetched only now, after the others were.
    Advance(2_s);
    Screenshot("MaterialPlayersCraftingSelectionHalfPopup-bought");
}

} // namespace
} // namespace VEXO::Tests
