#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Server/Static/ItemRows.h"

#include <fmt/format.h>

namespace VEXO::Game::UI {

/// One held item that may fill the condition: its picture, name and the pieces not yet chosen elsewhere, in the
/// warning colour when they do not cover the count asked for. The count asked for is the slot's to show.
class AgentItemSelectScrollItem final : public Core::UI::ComponentEx, public IScrollItem {
public:
    void SetData(int index, const Server::StaticITEM& item, std::int64_t requiredCount,
                 std::function<void(int)> onClicked, std::int64_t actualCount) {
        Index = index;
        _onClicked = std::move(onClicked);
        _itemIcon->SetSpriteAsync(CdnManager::GetItemSmallIcon(std::to_string(item.ItemId), item.Icon)).Forget();
        _itemName->SetText(item.Name);
        _itemCounter->SetKey("$M_AGENT_MAIN_LIST_LIMIT_SERVER_NUM", {actualCount});
        _itemCounter->SetColor(actualCount < requiredCount ? *_notEnoughItemsColor : *_enoughItemsColor);
        GetNode().SetName(fmt::format("AgentItem{}", index));
    }

    void OnCreate() override {
        _button->SetOnClick([this] {
            if (_onClicked)
                _onClicked(Index);
        });
    }
    void OnRelease() override { _onClicked = {}; }

private:
    Bound<Button> _button{this, "button"};
    Bound<CdnImage> _itemIcon{this, "itemIcon"};
    Bound<LocalizedText> _itemName{this, "itemName"};
    Bound<LocalizedText> _itemCounter{this, "itemCounter"};
    Bound<Color> _enoughItemsColor{this, "enoughItemsColor"};
    Bound<Color> _notEnoughItemsColor{this, "notEnoughItemsColor"};
    std::function<void(int)> _onClicked;
};

} // namespace VEXO::Game::UI
