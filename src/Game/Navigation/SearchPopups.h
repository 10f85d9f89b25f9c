#pragma once

#include "Core/UI/IScreenManager.h"

#include <functional>
#include <optional>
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

} // namespace VEXO::Game
