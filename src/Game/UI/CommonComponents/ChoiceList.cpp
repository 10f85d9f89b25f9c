/*
 * Builds one toggle per text from a template and keeps the index of the chosen one. The options
 * are the node's only children after `SetOptions`, and `SetInteractable` relies on that.
 */
#include "Game/UI/CommonComponents/ChoiceList.h"

#include <algorithm>

namespace VEXO::Game::UI {

VEXO_COMPONENT(ChoiceList)

void ChoiceList::SetOptions(std::vector<std::string> options, const std::string& selected) {
    _options = std::move(options);
    const auto found = std::ranges::find(_options, selected);
    // With equal texts the first match wins.
    _selectedIndex = found == _options.end() ? 0 : static_cast<int>(found - _options.begin());

    GetNode().DestroyChildren();
    for (int index = 0; index < std::ssize(_options); ++index) {
        const Toggle toggle(_option->Instantiate(GetNode()));
        toggle.Label().SetText(_options[index]);
        toggle.SetGroup(GetNode());
        toggle.SetIsOnWithoutNotify(index == _selectedIndex);
        // The toggle that goes off is ignored. The index is stored before the event is raised, so
        // listeners already read the new `SelectedText`.
        toggle.OnValueChanged([this, index](bool isOn) {
            if (isOn)
                ValueChanged.Invoke(_selectedIndex = index);
        });
    }
}

void ChoiceList::SetInteractable(bool isInteractable) const {
    for (const Node& option : GetNode().Children())
        Toggle(option).SetInteractable(isInteractable);
}

} // namespace VEXO::Game::UI
