/*
 * Checks what happens between choosing an item and opening it, by dispatching the same actions the
 * screens would and reading back the popups, the screen requests and the nomination that follow.
 * The fixture registers the stores and flows and signs in, and the tests then take their items out
 * of the signed-in club's inventory by item code. Each case prepares a server refusal, a reserve
 * limit or an edited nomination first, then dispatches one action and looks at its effect. A popup
 * that opened is answered before the next case starts, so that each case reads its own.
 */
#include "Game/Store/Items/ItemsPreOpenFlow.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Items/DesignatedPlayerPack/DesignatedPlayerPackActions.h"
#include "Game/Store/Items/DesignatedPlayerPack/DesignatedPlayerPackFlow.h"
#include "Game/Store/Items/DesignatedPlayerPack/DesignatedPlayerPackState.h"
#include "Game/Store/Items/ItemOpeningFlow.h"
#include "Game/Store/Items/ItemsFlow.h"
#include "Game/Store/Items/ItemsPreOpenActions.h"
#include "Game/Store/Items/ItemsPreOpenState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataActions.h"
#include "sandbox/Endpoints/Items.h"
#include "tests/Support/ClubTest.h"

#include <algorithm>
#include <functional>

namespace VEXO::Game {
namespace {

class ItemsPreOpenFlowTest : public Tests::ClubTest {
protected:
    ItemsPreOpenFlowTest() {
        // Registration comes before SignIn because the tests never dispatch an inventory
        // themselves: the items that Held looks up must reach ItemsState while signing in.
        registry.RegisterStores<ItemsState, ItemsPreOpenState, DesignatedPlayerPackState>();
        registry.RegisterFlows<ItemsFlow, ItemOpeningFlow, ItemsPreOpenFlow, DesignatedPlayerPackFlow>();
        SignIn();
    }

    // Returns the first held item with this code, or null when the club holds none, so callers
    // assert on the result before using it.
    Ref<ItemExpanded> Held(std::int64_t code) const {
        for (const auto& item : StateOf<ItemsState>().ExpandedItems.Get())
            if (item->ItemCode() == code)
                return item;
        return nullptr;
    }

    /// Leaves this many places free in the reserve.
    void FreeReservePlaces(std::int64_t places) {
        // The limit is worked out from the reserve as it stands now: with 20 players in it and one
        // place wanted, the limit becomes 21. A later change in the reserve would shift the number
        // of free places, so call this right before the step that depends on it.
        const auto reserve = PlayersHandler::GetReservePlayers(StateOf<PlayersState>().ServerPlayers);
        auto limits = MakeRef<Server::StaticRows<Server::StaticValue<std::int64_t>>>();
        limits->insert_or_assign("group_res_max_players",
                                 RefOf(Server::StaticValue<std::int64_t>{std::ssize(reserve) + places}));
        Do(TeamManagementUpdatedAction{limits});
    }

    // Searches everything recorded in Requests, not just the latest entry. Tests clear that list
    // before the step they examine, otherwise an earlier request for the same screen would count.
    bool Asked(const std::string& screen) const {
        return std::ranges::find(screens.Requests, screen) != screens.Requests.end();
    }
};

// A pack whose pool of players has run dry says so; any other refusal says only that the item cannot be used.
TEST_F(ItemsPreOpenFlowTest, ARefusedPackSaysWhetherItsPoolRanDry) {
    const auto pack = Held(Sandbox::Items::Codes::DraftPlayerPack);
    ASSERT_TRUE(pack);
    using Select = std::function<void(const Ref<ItemExpanded>&)>;
    // These wrappers give three action types one signature, so a case can carry its action as
    // data. The same held pack serves all of them; what differs is the action, and with it the
    // route that gets called.
    const Select draft = [&](const auto& item) { Do(DraftPlayerPackSelectedAction{item}); };
    const Select minimumOvr = [&](const auto& item) { Do(MinOvrPlayerPackSelectedAction{item}); };
    const Select ovr = [&](const auto& item) { Do(PlayerPackOvrSelectedAction{item}); };
    // The reason is judged together with the route. NOT_ENOUGH_DRAFT_SPID_POOL means a dry pool
    // for the draft and minimum-rating packs, while a rated pack answers to
    // NOT_ENOUGH_OVR_SPID_POOL only, so the last case expects the general text.
    const struct Case {
        const char* Name;
        Select Choose;
        const char* Route;
        const char* Reason;
        const char* Told;
    } cases[] = {
        {"a draft pack's pool", draft, "GET /item/{id}/packplayers", "NOT_ENOUGH_DRAFT_SPID_POOL",
         "$ITEM_ERROR_NO_PLAYERS"},
        {"a draft pack, otherwise", draft, "GET /item/{id}/packplayers", "ITEM_NOT_FOUND", "$M_ITEM_NONUSE_ITEM_DES"},
        {"a minimum-rating pack's pool", minimumOvr, "GET /item/{id}/packplayers", "NOT_ENOUGH_DRAFT_SPID_POOL",
         "$ITEM_ERROR_NO_PLAYERS"},
        {"a rated pack's pool", ovr, "GET /item/{id}/ovrpackplayers", "NOT_ENOUGH_OVR_SPID_POOL",
         "$ITEM_ERROR_NO_PLAYERS"},
        {"a rated pack, with the draft pool's reason", ovr, "GET /item/{id}/ovrpackplayers",
         "NOT_ENOUGH_DRAFT_SPID_POOL", "$M_ITEM_NONUSE_ITEM_DES"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // The refusal has to be in place before the pack is chosen, because choosing it is what
        // sends the request.
        server.Refuse(test.Route, Sandbox::Refusal(Sandbox::Refusal::BadRequestCode, test.Reason), 1);
        test.Choose(pack);
        const auto popup = screens.OpenedPopup<GenericInfoPopupConfig>();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->PopupTitle, "$INVENTORY_USE_ERROR");
        EXPECT_EQ(popup->PopupDescription, test.Told);
        Answer<GenericInfoPopupConfig>();
    }
}

// A team package's screen opens only while the reserve has room for its players; a full reserve says so and stays.
TEST_F(ItemsPreOpenFlowTest, ATeamPackageOpensItsScreenOnlyWithRoomInTheReserve) {
    const auto package = Held(Sandbox::Items::Codes::ClubTeamPackage);
    ASSERT_TRUE(package);
    // The two values sit on either side of the boundary: a full reserve refuses, and a single free
    // place is already enough to open the screen.
    for (const std::int64_t free : {0, 1}) {
        SCOPED_TRACE(free);
        FreeReservePlaces(free);
        screens.Requests.clear();
        Do(TeamPackageSelectedAction{package});
        const auto popup = screens.OpenedPopup<GenericInfoPopupConfig>();
        EXPECT_EQ(Asked(ScreenNames::TeamPackagePreOpenScreen), free > 0);
        // Exactly one of the two outcomes is expected in each pass: the popup with no place free,
        // the screen with one.
        ASSERT_EQ(bool(popup), free == 0);
        if (popup) {
            EXPECT_EQ(popup->PopupDescription, "$ITEMUSE_ERROR_PLAYERMAX");
            Answer<GenericInfoPopupConfig>();
        }
    }
}

// Leaving the nomination of a draft pack keeps it at once when it holds as many players as the pack draws; otherwise
// it asks, naming that number, and only a confirmation keeps the shorter list and goes back to the pack.
TEST_F(ItemsPreOpenFlowTest, LeavingAnIncompleteNominationAsksFirst) {
    using Info = GenericInfoPopupConfig;
    const auto pack = Held(Sandbox::Items::Codes::DraftPlayerPack);
    ASSERT_TRUE(pack);
    // Held by reference, so every read below sees the state after the latest action. The lists
    // named proposed and edited are copies, taken to compare against later.
    const auto& nomination = StateOf<DesignatedPlayerPackState>();
    const struct Case {
        const char* Name;
        int Dismissed;
        // No value means that no popup may appear at all; otherwise this is the button used to
        // answer it.
        std::optional<InfoPopupAction> Answer;
        bool Kept;
    } cases[] = {
        {"complete", 0, std::nullopt, true},
        {"one short, confirmed", 1, InfoPopupAction::Confirmed, true},
        {"one short, cancelled", 1, InfoPopupAction::Canceled, false},
        {"one short, closed", 1, InfoPopupAction::Closed, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // The case before may have left a shortened nomination. Clearing it and choosing the pack
        // again must bring back three proposed players, which the size check below confirms before
        // anything is dismissed.
        Do(ClearPreUseInfoAction{});
        Do(InventoryItemSelectedAction{pack});
        Do(DraftPlayerPackSelectedAction{pack});
        const auto proposed = nomination.NominatedPlayers;
        ASSERT_EQ(proposed.size(), 3u);
        // Opens the edit screen. From here on dismissals change EditNominatedPlayers, while
        // NominatedPlayers keeps the proposal until the edit is accepted.
        Do(UpdateDraftPlayerPackAction{});
        ASSERT_EQ(screens.GetTopScreenName(), ScreenNames::DraftPlayersPackEditScreen);
        for (int dismissed = 0; dismissed < test.Dismissed; ++dismissed)
            Do(DismissPlayerFromDraftPackAction{proposed.at(dismissed)});
        // Taken after the dismissals and before leaving, so it is the list that a confirmation
        // should keep.
        const auto edited = nomination.EditNominatedPlayers;
        screens.Requests.clear();

        Do(DraftPlayerPackEditClosedAction{});
        const auto popup = screens.OpenedPopup<Info>();
        ASSERT_EQ(bool(popup), test.Answer.has_value());
        if (popup) {
            EXPECT_EQ(popup->PopupTitle, "$M_ITEM_SELECTPAGE_DRAFTCARDPACK_POPUP_TITLE");
            EXPECT_EQ(popup->PopupDescription, "$M_ITEM_SELECTPAGE_DRAFTCARDPACK_POPUP_DES");
            // This is the number of players the pack draws, not the number still nominated after
            // one was dismissed.
            EXPECT_EQ(popup->PopupDescriptionParam, "3");
            EXPECT_EQ(popup->ConfirmButtonText, "$M_ITEM_SELECTPAGE_DRAFTCARDPACK_EXIT_BOTTONE");
            EXPECT_EQ(popup->CancelButtonText, "$M_ITEM_SELECTPAGE_DRAFTCARDPACK_CANCEL_BOTTONE");
            Answer<Info>(Info::Result{.Action = *test.Answer});
        }
        // After a cancel or a close the nomination is still the three proposed players, yet the
        // edited list keeps its dismissal, so the user returns to the edit as it was left.
        EXPECT_EQ(nomination.NominatedPlayers, test.Kept ? edited : proposed);
        EXPECT_EQ(nomination.EditNominatedPlayers, edited);
        EXPECT_EQ(Asked(ScreenNames::DraftPlayersPackPreOpenScreen), test.Kept);
    }
}

} // namespace
} // namespace VEXO::Game
