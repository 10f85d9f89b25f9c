#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Widgets.h"
#include "Engine/Tasks/Reactive.h"

namespace VEXO::Game::UI {

/// Collects a code of as many digits as it has cells. Each pad deals its keys anew, so that where the user taps gives
/// nothing away. A change of the input takes effect in the next frame, so a listener may itself call `Clear`.
class ShuffledNumpad final : public Component {
public:
    void Initialize();

    /// These two throw before `Initialize`.
    const ReactiveValue<std::string>& UserInput() const;
    /// Whether every cell is filled, now and at each change. The digit keys are disabled meanwhile.
    Observable<bool> IsInputValid() const;

    void RemoveLast();
    void Clear();

private:
    void Update() override;
    void Show(const std::string& input) const;

    Bound<std::vector<Button>> _numpadButtons{this, "numpadButtons"};
    Bound<Button> _removeLastButton{this, "removeLastButton"};
    Bound<std::vector<Node>> _inputCells{this, "inputCells"};
    ReactiveValue<std::string> _userInput;
    std::optional<std::string> _nextInput;
    bool _isInitialized = false;
};

} // namespace VEXO::Game::UI
