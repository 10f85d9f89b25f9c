/*
 * Lets the player type an optional lower and upper OVR bound and closes with both. Start copies
 * the config's values and limits and fills the fields; the end of an edit parses the text, clamps
 * it and writes the result back. Finish reads both fields once more, so text that has not been
 * through validation still counts. The background gets its tap handler only after the opening
 * animation and loses it while a field has the focus.
 */
#include "Game/UI/Popups/AgentSystem/AgentOvrMinMaxIntInputPopup.h"

#include "Core/UI/Popup.h"
#include "Engine/Base/Strings.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/AgentPlayerSelectPopups.h"
#include "Game/UI/CommonComponents/TextInputs.h"

#include <algorithm>

namespace VEXO::Game::UI {

// When the range is inverted the lower bound wins, a case that std::clamp leaves undefined. Within
// 50 to 99, 120 gives 99 and 40 gives 50; 70 within 80 to 60 gives 80.
std::int64_t ClampBound(std::int64_t value, std::int64_t lower, std::int64_t upper) {
    if (value < lower || lower > upper)
        return lower;
    return value > upper ? upper : value;
}

namespace {

std::optional<std::int64_t> NumberOf(const std::string& text) {
    const auto trimmed = Strings::Trim(text);
    // Only plain digits pass, so signs and decimal points are refused. Nine digits at most keep
    // std::stoll from going out of range.
    if (trimmed.empty() || trimmed.size() > 9 ||
        !std::ranges::all_of(trimmed, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoll(std::string(trimmed));
}

std::string TextOf(const std::optional<std::int64_t>& value) {
    return value ? std::to_string(*value) : std::string();
}

} // namespace

/// Two optional OVR bounds within the limits: the lower never above the chosen upper, the upper never below the
/// chosen lower. Every way out answers with what the fields hold.
class AgentOvrMinMaxIntInputPopup final : public Core::UI::PopupOf<AgentOvrMinMaxIntInputPopupConfig> {
    void Start() override {
        if (!GetConfig())
            return Loggers::DefaultLogger.LogError("AgentOvrMinMaxIntInputPopup opened without config! Use "
                                                   "PopupManager service instead of navigating to this popup directly");
        const auto& config = *GetConfig();
        _minValue = config.MinValue;
        _maxValue = config.MaxValue;
        _minLimit = config.MinLimit;
        _maxLimit = config.MaxLimit;
        _inputFieldMin->SetTextWithoutNotify(TextOf(_minValue));
        _inputFieldMax->SetTextWithoutNotify(TextOf(_maxValue));
        // Checked at the end of an edit and not at each key, since typing 85 passes through 8,
        // which could be clamped to the lower limit too early.
        _inputFieldMin->OnEndEdit([this](const std::string& text) { ValidateMin(text); });
        _inputFieldMax->OnEndEdit([this](const std::string& text) { ValidateMax(text); });
        _inputFieldMin->OnSubmit([this](const std::string&) { Finish(); });
        _inputFieldMax->OnSubmit([this](const std::string&) { Finish(); });
        _closeButton->SetOnClick([this] { Finish(); });
        _confirmButton->SetOnClick([this] { Finish(); });
    }

    /// A tap beside the keyboard closes nothing: the background answers only while no field is being typed in, and
    /// from two frames after the last one let go of the focus.
    void OnOpenAnimationFinished() override {
        if (!GetConfig())
            return;
        _background->SetOnClick([this] { Finish(); });
        for (const InputField& field : {*_inputFieldMin, *_inputFieldMax}) {
            field.OnFocus([this] {
                // Cancels a pending wait first. Otherwise, moving from one field to the other
                // would give the background its handler back during typing.
                _reenabling.Cancel();
                _background->ClearOnClick();
            });
            field.OnEndEdit([this](const std::string&) { ReenableBackground(_reenabling.Renew()).Forget(); });
        }
        // Comes after the focus handlers are attached, so that this first focus can also take the
        // background's handler away.
        _inputFieldMin->Focus();
        SetCaret(*_inputFieldMin, static_cast<int>(_inputFieldMin->GetText().size()));
    }

    Task<> ReenableBackground(CancellationToken token) {
        co_await DelayFrames(2, token);
        _background->SetOnClick([this] { Finish(); });
    }

    void OnAndroidBackButton() override { Finish(); }

    void ValidateMin(const std::string& text) {
        if (Strings::Trim(text).empty()) {
            _minValue.reset();
        } else if (const auto value = NumberOf(text)) {
            // The chosen upper bound, if there is one, replaces the limit: with limits 40 to 120
            // and an upper bound of 90, typing 100 gives 90.
            _minValue = ClampBound(*value, _minLimit, _maxValue.value_or(_maxLimit));
        }
        // Runs in every case. Text that is neither blank nor a number leaves _minValue alone, so
        // the field goes back to its last good value.
        _inputFieldMin->SetTextWithoutNotify(TextOf(_minValue));
    }

    void ValidateMax(const std::string& text) {
        if (Strings::Trim(text).empty()) {
            _maxValue.reset();
        } else if (const auto value = NumberOf(text)) {
            // The mirror case: with a lower bound of 70, typing 60 gives 70.
            _maxValue = ClampBound(*value, _minValue.value_or(_minLimit), _maxLimit);
        }
        _inputFieldMax->SetTextWithoutNotify(TextOf(_maxValue));
    }

    void Finish() {
        // The lower bound is settled first and the upper one is then clamped against it: fields of
        // 80 and 70, with 90 stored as the upper bound, close as 80 and 80.
        if (const auto value = NumberOf(_inputFieldMin->GetText()))
            _minValue = ClampBound(*value, _minLimit, _maxValue.value_or(_maxLimit));
        if (const auto value = NumberOf(_inputFieldMax->GetText()))
            _maxValue = ClampBound(*value, _minValue.value_or(_minLimit), _maxLimit);
        if (Strings::Trim(_inputFieldMin->GetText()).empty())
            _minValue.reset();
        if (Strings::Trim(_inputFieldMax->GetText()).empty())
            _maxValue.reset();
        // A blank field is answered with an empty optional, not with the limit.
        Close({.MinValue = _minValue, .MaxValue = _maxValue});
    }

    Bound<InputField> _inputFieldMin{this, "inputFieldMin"};
    Bound<InputField> _inputFieldMax{this, "inputFieldMax"};
    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<Button> _background{this, "closeArea"};
    // Shared by both fields, so a focus on either one cancels the wait that the other started.
    CancellationSource _reenabling;
    std::optional<std::int64_t> _minValue;
    std::optional<std::int64_t> _maxValue;
    std::int64_t _minLimit = 0;
    std::int64_t _maxLimit = 0;
};
VEXO_SCREEN(AgentOvrMinMaxIntInputPopup)

} // namespace VEXO::Game::UI
