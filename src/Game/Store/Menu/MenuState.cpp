/*
 * Records the active tab, the tab to fall back to, the mode and the scroll offsets, without
 * navigating itself.
 */
#include "Game/Store/Menu/MenuState.h"

#include "Game/ConstantData/TeamConstants.h"
#include "Game/Store/Coupon/CouponState.h"
#include "Game/Store/Shop/ShopActions.h"
#include "Game/Store/Trade/TradeActions.h"
#include "Game/Store/WebMall/WebMallActions.h"

namespace VEXO::Game {

Observable<GameMode> MenuState::Store::SelectGameMode(CancellationToken token) const {
    return SelectReactive(&MenuState::GameMode, std::move(token));
}

void MenuState::Store::OnActivated() {
    Register([](const ChangeMenuTabRequestedAction& action, MenuState& state) {
        // With Main active and Shop requested, Main becomes the previous tab and Shop the active
        // one, so a revert leads back to Main.
        state.PreviousMenuTab = std::exchange(state.MenuTab, action.MenuTab);
    });
    Register<ChangeMenuTabRevertedAction>([](MenuState& state) { state.MenuTab = state.PreviousMenuTab; });
    // The previous tab is left alone, as no revert follows this action.
    Register([](const MenuShowTabAction& action, MenuState& state) { state.MenuTab = action.MenuTab; });
    Register([](const GameModeChangedAction& action, MenuState& state) {
        state.GameMode = action.GameModeContext.GameMode;
    });
    Register([](const ManagementScreenLeftAction& action, MenuState& state) {
        state.ManagementScrollOffsets[action.GameMode] = action.ScrollOffset;
    });
    // These actions only mark the item tab as active. `MenuFlow` does not listen to them, so no
    // navigation starts from there.
    Register<BottomMenuItemTabClickedAction, MainScreenNavigatedToItemsScreenAction,
             ShopPurchaseConfirmationPopupNavigatedToItemsScreenAction, TradeScoutScreenNavigatedToItemsScreenAction,
             WebMallGachaRewardReceiveResultPopupConfirmedAction, CouponResultPopupNavigatedToItemsScreenAction>(
        [](MenuState& state) { state.MenuTab = MenuTab::Item; });
}

} // namespace VEXO::Game
