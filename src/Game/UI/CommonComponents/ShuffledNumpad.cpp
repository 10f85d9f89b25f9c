/*
 * Keeps the typed code in a reactive value that the keys never change directly. A key, RemoveLast
 * or Clear leaves the wanted text in _nextInput, Update moves it into _userInput, and the
 * subscription made in Initialize redraws the cells and keys. Initialize has to run once before
 * the input is read.
 */
#include "Game/UI/CommonComponents/ShuffledNumpad.h"

#include "Engine/Base/Random.h"
#include "Game/Logger/Loggers.h"

namespace VEXO::Game::UI {

VEXO_COMPONENT(ShuffledNumpad)

void ShuffledNumpad::Initialize() {
    if (std::exchange(_isInitialized, true)) {
        Loggers::DefaultLogger.LogError("ShuffledNumpad has been already initialized!");
        return;
    }
    // Each drawn digit is erased from the rest, so no two keys share one: after 3 is drawn,
    // "012456789" remains.
    std::string digits = "0123456789";
    for (const Button& key : *_numpadButtons) {
        const int drawn = Random::Shared().Range(0, static_cast<int>(digits.size()));
        const std::string digit = digits.substr(drawn, 1);
        digits.erase(drawn, 1);
        key.SetName("digit" + digit);
        key.Label().SetText(digit);
        key.OnClick([this, digit] { _nextInput = _userInput.Value() + digit; });
    }
    _removeLastButton->OnClick([this] { RemoveLast(); });
    Keep(_userInput.Observe().Subscribe([this](const std::string& input) { Show(input); }));
}

const ReactiveValue<std::string>& ShuffledNumpad::UserInput() const {
    if (!_isInitialized)
        throw InvalidOperationError("ShuffledNumpad hasn't been initialized!");
    return _userInput;
}

Observable<bool> ShuffledNumpad::IsInputValid() const {
    // Distinct drops repeats: with four cells, lengths 2, 3, 4, 3 give false, true, false.
    return UserInput()
        .Observe()
        .Select([length = _inputCells->size()](const std::string& input) { return input.size() == length; })
        .Distinct();
}

void ShuffledNumpad::RemoveLast() {
    if (const std::string& input = _userInput.Value(); !input.empty())
        _nextInput = input.substr(0, input.size() - 1);
}

void ShuffledNumpad::Clear() {
    _nextInput = "";
}

void ShuffledNumpad::Update() {
    // The pending text is taken out before Set, so a Clear called by a listener during Set is kept
    // and applied by the next pass of the loop.
    while (_nextInput)
        _userInput.Set(std::exchange(_nextInput, std::nullopt).value());
}

void ShuffledNumpad::Show(const std::string& input) const {
    for (std::size_t cell = 0; cell < _inputCells->size(); ++cell)
        _inputCells->at(cell).Set("filled", cell < input.size());
    // Disabling the digit keys at full length is what stops the code from outgrowing its cells.
    for (const Button& key : *_numpadButtons)
        key.SetInteractable(input.size() < _inputCells->size());
}

} // namespace VEXO::Game::UI
