#pragma once

#include "Core/Store/BaseStore.h"

namespace VEXO::Server {
struct WebmallEventTab;
}

namespace VEXO::Game {

/// What the shop's badges show. The passing of time alone does not change it.
struct ShopUpdatesNotificationsDerivativeState : Core::Store::BaseState {
    class Store;

    /// How many targeted offers the user can still buy.
    std::int64_t PurchaseNotificationsCount = 0;
    /// The valid event tabs with a banner that the user has not seen.
    std::vector<Ref<Server::WebmallEventTab>> UnvisitedEventTabs;
};

class ShopUpdatesNotificationsDerivativeState::Store final
    : public Core::Store::BaseDerivativeStore<ShopUpdatesNotificationsDerivativeState> {
    void OnActivated() override;
    void OnRawDataUpdated() override;
};

} // namespace VEXO::Game
