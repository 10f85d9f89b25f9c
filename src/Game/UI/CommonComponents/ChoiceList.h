#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Widgets.h"

namespace VEXO::Game::UI {

/// A few texts in full view, of which one is always chosen.
class ChoiceList final : public Component {
public:
    /// Starts with `selected`, or else with the first.
    void SetOptions(std::vector<std::string> options, const std::string& selected = {});
    /// Whether the user may choose another.
    void SetInteractable(bool isInteractable) const;
    /// Throws while there are no options.
    const std::string& SelectedText() const { return _options.at(_selectedIndex); }

    /// Raised with the index that the user has chosen.
    Event<int> ValueChanged;

private:
    Bound<Template> _option{this, "option"};
    std::vector<std::string> _options;
    int _selectedIndex = 0;
};

} // namespace VEXO::Game::UI
