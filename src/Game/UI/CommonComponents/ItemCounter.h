#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/UI/CommonComponents/CdnImage.h"

namespace VEXO::Game::UI {

/// The icon of an item and how many of it the user has, kept current.
class ItemCounter final : public Core::UI::ComponentEx {
public:
    /// Stops following the item before.
    void SetItemCode(std::int64_t itemCode);

private:
    void ShowCount();

    Bound<Text> _counter{this, "label"};
    Bound<CdnImage> _icon{this, "icon"};
    std::optional<std::int64_t> _itemCode;
    Subscription _staticRow;
};

} // namespace VEXO::Game::UI
