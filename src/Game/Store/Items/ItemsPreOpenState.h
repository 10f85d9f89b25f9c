#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Store/Items/ItemsPreOpenActions.h"

namespace VEXO::Game {

/// What a pack may give, as its pre-open screen shows it. Subscribers listen to the whole store.
struct ItemsPreOpenState : Core::Store::BaseState {
    class Store;

    std::vector<Ref<Server::SpecialCoach>> CoachesPreUseInfo;
    Ref<Server::PackPlayers> PackPlayers;
    Ref<std::vector<Ref<Server::TeamPackagePlayer>>> TeamPackagePlayers;
    OrderedMap<std::int64_t, Ref<PlayerExpanded>> ExpandedPlayersWithPrices;
};

class ItemsPreOpenState::Store final : public Core::Store::BaseStore<ItemsPreOpenState> {
    void OnActivated() override;
};

} // namespace VEXO::Game
