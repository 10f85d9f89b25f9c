/*
 * Exercises the state and flow behind the crafting preparation screen by dispatching actions to a
 * signed-in store registry and reading back state, popups and navigation requests. A weekly update
 * must raise a popup only while that screen is showing, and the user is sent back once the popup
 * is answered. The other tests drive the state alone: which items the slots accept, what empties
 * them, and how a subscriber follows the target player until its token is cancelled.
 */
#include "Game/Store/Crafting/Preparation/CraftingPreparationFlow.h"
#include "Game/Handlers/Items/ItemExpanded.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Crafting/CraftingState.h"
#include "Game/Store/Events/EventsState.h"
#include "Game/Store/Items/ItemsActions.h"
#include "Game/Store/LivePerformance/LivePerformanceActions.h"
#include "Game/Store/Players/PlayersActions.h"
#include "Game/Store/VipSystem/VipSystemState.h"
#include "tests/Support/ClubTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

namespace VEXO::Tests {
namespace {

using namespace Game;

class CraftingPreparationFlowTest : public ClubTest {
protected:
    // The stores are registered ahead of the flow that works on them, and the sign-in comes last,
    // when both are in place.
    CraftingPreparationFlowTest() {
        registry.RegisterStores<EventsState, VipSystemState, CraftingPreparationState,
                                CraftingPreparationDerivativeState>();
        registry.RegisterFlows<CraftingPreparationFlow>();
        SignIn();
    }

    // Going back is recorded as the text "<back>" among the navigation requests. The list grows
    // over a whole test, so callers compare the count with an earlier one instead of expecting a
    // fixed number.
    long BackCount() const { return std::ranges::count(screens.Requests, std::string("<back>")); }
};

TEST_F(CraftingPreparationFlowTest, AWeeklyUpdateUnderThePreparationScreenTellsTheUserAndLeavesWithTheChoiceKept) {
    struct Case {
        const char* Name;
        const char* Screen;
        std::function<void(Core::Store::StoreRegistry&)> Send;
        /// Empty when nothing is shown.
        const char* Title;
        const char* Description;
    };
    const auto postponed = [](Core::Store::StoreRegistry& r) { r.Dispatch(LivePerformanceUpdatePostponedAction{}); };
    const auto ready = [](bool isReady) {
        return [isReady](Core::Store::StoreRegistry& r) { r.Dispatch(LivePerformanceTableReadyAction{isReady}); };
    };
    // Case keeps bare pointers, so this string has to outlive the loop that reads its c_str().
    const std::string preparation = ScreenNames::CraftingPreparationScreen;
    // The flag of the ready action does not change the outcome: both values show the completed
    // texts. The last two rows send the same actions from another screen, where nothing may
    // happen.
    for (const auto& [name, screen, send, title, description] : std::initializer_list<Case>{
             {"postponed", preparation.c_str(), postponed, "$LIVEPERFORMANCE_DELAYED_UPDATE_TITLE",
              "$LIVEPERFORMANCE_DELAYED_UPDATE_MESSAGE"},
             {"ready", preparation.c_str(), ready(true), "$LIVEPERFORMANCE_UPDATE_COMPLETED_TITLE",
              "$LIVEPERFORMANCE_UPDATE_COMPLETED_MESSAGE"},
             {"not ready", preparation.c_str(), ready(false), "$LIVEPERFORMANCE_UPDATE_COMPLETED_TITLE",
              "$LIVEPERFORMANCE_UPDATE_COMPLETED_MESSAGE"},
             {"postponed elsewhere", "PlayerManagementScreen", postponed, "", ""},
             {"ready elsewhere", "PlayerManagementScreen", ready(true), "", ""},
         }) {
        SCOPED_TRACE(name);
        screens.Navigate(screen);
        // A target is chosen anew in each round so that the check at the end can tell that leaving
        // the screen has not cleared it.
        Do(CraftingTargetPlayerSetAction{.TargetPlayerSpId = 300'000'001, .TargetPlayerServerPlayerId = "target"});
        const long backs = BackCount();
        send(registry);
        Settle();
        const auto popup = screens.OpenedPopup<GenericInfoPopupConfig>();
        // Wrapped in a string because comparing the pointer itself with a literal would compare
        // addresses, not text.
        if (std::string(title).empty()) {
            EXPECT_FALSE(popup);
            EXPECT_EQ(BackCount(), backs);
            continue;
        }
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->PopupTitle, title);
        EXPECT_EQ(popup->PopupDescription, description);
        EXPECT_EQ(popup->EnabledButtons, InfoButtons::Confirm);
        // Only the answer sends the user back.
        EXPECT_EQ(BackCount(), backs);
        // Confirm is the only button offered, and answering adds exactly one back request.
        Answer<GenericInfoPopupConfig>();
        EXPECT_EQ(BackCount(), backs + 1);
        EXPECT_EQ(StateOf<CraftingPreparationState>().TargetPlayerServerPlayerId, "target");
    }
    // The players' own store reads the new table, which this fixture has not got.
    TakeLogs("no such table: players_lp");
}

/// Each slot takes only an item of its own kind. A changed price drops both items, a price asked for again drops the
/// protections, and an expired protection drops every protection and the retry.
TEST_F(CraftingPreparationFlowTest, TheItemSlotsTakeTheirOwnKindAndAreEmptiedWhenTheirTermsChange) {
    // The static record is left empty, so the kind of an item can only come from its code:
    // 102900001 is accepted as protection and 102800001 as retry.
    const auto item = [](std::int64_t code) {
        return MakeRef<ItemExpanded>(RefOf(Server::Item{.Itemcode = code}), RefOf(Server::StaticITEM{}));
    };
    const auto shield = item(102900001);
    const auto retry = item(102800001);
    // Held by reference, so the checks below see the state as it stands after each dispatch.
    const auto& state = StateOf<CraftingPreparationState>();
    // The items are swapped on purpose; a wrong kind is ignored and leaves the slot empty.
    registry.Dispatch(CraftLevelProtectionItemSelectedAction{retry});
    registry.Dispatch(CraftRetryItemSelectedAction{shield});
    EXPECT_FALSE(state.ProtectionItem);
    EXPECT_FALSE(state.RetryItem);
    // Fills all three choices again before each scenario, since the previous one has emptied some
    // of them. Its own checks prove that the slots were full, without which the later checks for
    // empty slots would mean nothing.
    const auto choose = [&] {
        registry.Dispatch(CraftLevelProtectionItemSelectedAction{shield});
        registry.Dispatch(CraftRetryItemSelectedAction{retry});
        registry.Dispatch(CraftBpProtectionAppliedAction{BpProtectionInfo{50}});
        EXPECT_TRUE(state.ProtectionItem == shield);
        EXPECT_TRUE(state.RetryItem == retry);
    };
    choose();
    registry.Dispatch(CraftingFailedDueToBasePriceChangedAction{});
    EXPECT_FALSE(state.ProtectionItem);
    EXPECT_FALSE(state.RetryItem);

    choose();
    registry.Dispatch(UpdatePlayerBasePriceRequestAction{});
    EXPECT_FALSE(state.ProtectionItem);
    EXPECT_FALSE(state.BpProtectionInfo);
    // The retry item is not a protection, so a new price request leaves it in place.
    EXPECT_TRUE(state.RetryItem == retry);

    choose();
    registry.Dispatch(CraftLevelProtectionExpiredAction{});
    EXPECT_FALSE(state.ProtectionItem);
    EXPECT_FALSE(state.RetryItem);
    EXPECT_FALSE(state.BpProtectionInfo);
}

/// The target's id is told at once and at each change, which an accepted result is not; the cancelled token ends
/// the telling.
TEST_F(CraftingPreparationFlowTest, TheTargetIsFollowedUntilTheTokenIsCancelled) {
    // An empty optional stands for no target, so both the start and the reset are recorded.
    std::vector<std::optional<std::string>> told;
    Engine::CancellationSource cancellation;
    const auto subscription = registry.GetStore<CraftingPreparationState::Store>()
                                  .SelectTargetPlayer(cancellation.Token())
                                  .Subscribe([&](const auto& id) { told.push_back(id); });
    registry.Dispatch(
        CraftingTargetPlayerSetAction{.TargetPlayerSpId = 300'000'001, .TargetPlayerServerPlayerId = "a"});
    Step();
    // Accepting a result leaves the target as it was, so nothing is added to the list here.
    registry.Dispatch(CraftingResultAcceptedAction{});
    Step();
    registry.Dispatch(CraftingDataResetAction{});
    Step();
    cancellation.Cancel();
    // Sent after the cancellation: "b" would show up as a fourth entry if the subscription were
    // still alive.
    registry.Dispatch(
        CraftingTargetPlayerSetAction{.TargetPlayerSpId = 300'000'002, .TargetPlayerServerPlayerId = "b"});
    Step();
    EXPECT_THAT(told, testing::ElementsAre(std::nullopt, "a", std::nullopt));
}

} // namespace
} // namespace VEXO::Tests
