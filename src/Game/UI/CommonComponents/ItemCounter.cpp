/*
 * Follows two sources for one item code: the user's items give the number and the static row gives
 * the icon.
 */
#include "Game/UI/CommonComponents/ItemCounter.h"

#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/StaticData/StaticDataState.h"

#include <algorithm>

namespace VEXO::Game::UI {

VEXO_COMPONENT(ItemCounter)

void ItemCounter::SetItemCode(std::int64_t itemCode) {
    // The exchange yields the code held before. It is empty only on the first call, which
    // subscribes; later calls just redraw, since ShowCount reads the current code.
    if (std::exchange(_itemCode, itemCode))
        ShowCount();
    else
        Subscribe<ItemsState>(&ItemCounter::ShowCount);

    const auto rows =
        GetStore<StaticDataState::Store>().SelectItem(std::to_string(itemCode), DestroyCancellationToken());
    _staticRow = rows.Subscribe([this](const Ref<Server::StaticITEM>& row) {
        if (row)
            _icon->SetSpriteAsync(CdnManager::GetItemSmallIcon(std::to_string(row->ItemId), row->Icon));
    });
}

void ItemCounter::ShowCount() {
    const std::vector<Ref<ItemExpanded>>& items = GetState<ItemsState>().ExpandedItems;
    const auto item = std::ranges::find(items, _itemCode.value(), &ItemExpanded::ItemCode);
    // An item missing from the list counts as 0.
    _counter->SetText(std::to_string(item != items.end() ? (*item)->Count() : 0));
}

} // namespace VEXO::Game::UI
