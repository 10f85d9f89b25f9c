/*
 * Decides whether the account may buy the top VIP, and only then wires the button's click and
 * picks its text.
 */
#include "Game/UI/Popups/TransferMarket/ProceedsVipButton.h"

#include "Core/ServiceLocator.h"
#include "Core/Store/StoreRegistry.h"
#include "Game/ConstantData/ShopConstants.h"
#include "Game/GameConfig.h"
#include "Game/Handlers/Shop/ShopHandler.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Shop/ShopActions.h"

namespace VEXO::Game::UI {

void ShowProceedsVipButton(const Button& button, bool hasVipDiscount) {
    const auto& stores = Core::ServiceLocator::Get<Core::Store::StoreRegistry>();
    const auto account = stores.GetState<AccountState>().Account.Get();
    // Without an account the test stops at the null check, and the button is hidden.
    const bool canBuyTopVip =
        account && ShopHandler::CanBuyTopVip(*account, Core::ServiceLocator::Get<GameConfig>().SDK);
    button.SetActive(canBuyTopVip);
    if (!canBuyTopVip)
        return;
    // The registry is looked up again at the click, so the handler keeps no reference to this
    // call's locals.
    button.SetOnClick([] {
        Core::ServiceLocator::Get<Core::Store::StoreRegistry>().Dispatch(
            GoToVipShopTabAction{CashShopSource::VipTransferMarket});
    });
    button.Set("key",
               std::string(hasVipDiscount ? "$M_VIP_TRANSFERMARKET_BUTTON_RENEW" : "$M_VIP_TRANSFERMARKET_BUTTON_BUY"));
}

} // namespace VEXO::Game::UI
