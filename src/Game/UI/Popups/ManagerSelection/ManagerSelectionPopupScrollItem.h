#pragma once

#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/FilterPopupType.h"
#include "Game/UI/CommonComponents/CdnImage.h"

namespace VEXO::Game::UI {

struct ManagerSelectionPopupScrollItemContent {
    /// The id of the row that clears the filter.
    static constexpr std::int64_t All = -1;

    bool IsSelected = false;
    FilterPopupType EmblemType{};
    /// Of the nation, league or ability.
    std::int64_t TableId = All;
    /// Only for an ability.
    std::string AbilityKey{};
};

/// One choice in a filter popup of the managers, crests or kits.
class ManagerSelectionPopupScrollItem final : public Component {
public:
    using Content = ManagerSelectionPopupScrollItemContent;

    void SetData(const Content& content, std::function<void()> onClick);

private:
    void ShowChoice(const Content& content);

    Bound<LocalizedText> _text{this, "label"};
    Bound<CdnImage> _emblem{this, "emblem"};
};

} // namespace VEXO::Game::UI
