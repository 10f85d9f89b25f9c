#pragma once

#include "Core/UI/IScreenManager.h"
#include "Game/ConstantData/PlayerConstants.h"

#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace VEXO::Game {

/// Asks for one whole number within a range. A value above the range is cut while it is typed, and the answer is
/// brought within the range; an empty or unreadable text answers with no value.
struct SearchIntInputPopupConfig {
    static constexpr const char* PopupName = "SearchIntInputPopup";

    struct Result : Core::UI::PopupResult {
        std::optional<int> Value;
    };

    /// A "$KEY", or else shown as it is.
    std::string PopupTitle;
    int MinValue = 0;
    int MaxValue = 0;
    std::optional<int> CurrentValue;
    /// The title's {0} onward.
    std::vector<std::string> PopupTitleParams;
    /// Told every text as it is typed.
    std::function<void(const std::string&)> OnValueChange;
};

/// Picks pitch positions, one by one or by line, for the market's search; confirming stores them.
struct SearchPositionFilterPopupConfig {
    static constexpr const char* PopupName = "SearchPositionFilterPopup";
};

/// Picks classes among those that the market filters by. Closing without confirming answers with the choice that was
/// given.
struct SearchClassInputPopupConfig {
    static constexpr const char* PopupName = "SearchClassInputPopup";

    struct Result : Core::UI::PopupResult {
        std::set<std::int64_t> SelectedClasses;
    };

    std::set<std::int64_t> SelectedClasses;
    /// Only these may be picked, and they come first; none lets every class be picked.
    std::optional<std::vector<std::int64_t>> CandidateClasses;
};

/// Picks the attribute of one of the search's three attribute slots.
struct SearchStatInputPopupConfig {
    static constexpr const char* PopupName = "SearchStatInputPopup";

    struct Result : Core::UI::PopupResult {
        /// None when the popup was closed without confirming; `PlayerAttributeId::None` empties the slot.
        std::optional<PlayerAttributeId> Attribute;
    };

    PlayerAttributeId Attribute = PlayerAttributeId::None;
    int FilterButtonIndex = 0;
};

} // namespace VEXO::Game
