/*
 * Binds one received player to a clickable list row, with the base class keeping the index and the
 * click callback.
 */
#pragma once

#include "Game/UI/Items/ResultScreenCarousel.h"
#include "Game/UI/Players/PlayerDisplays.h"

#include <fmt/format.h>

namespace VEXO::Game::UI {

/// A received card in the list.
class PlayerPackScrollItem final : public ResultScreenScrollItem {
public:
    // The callback is moved, as the base is its only user here.
    void SetData(int index, const Ref<PlayerExpanded>& player, std::function<void(int)> onClicked) {
        ResultScreenScrollItem::SetData(index, std::move(onClicked));
        _playerDataSynchronizer->RefreshComponents(player);
        GetNode().SetName(fmt::format("Player: {0} ( {1} )", player->Name, player->SpId()));
    }

private:
    Bound<PlayerDataSynchronizer> _playerDataSynchronizer{this, "playerDataSynchronizer"};
};

} // namespace VEXO::Game::UI
