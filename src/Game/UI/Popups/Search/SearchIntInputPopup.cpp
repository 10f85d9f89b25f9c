#include "Core/UI/Popup.h"
#include "Engine/Base/Strings.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/SearchPopups.h"
#include "Game/UI/CommonComponents/TextInputs.h"

#include <algorithm>

namespace VEXO::Game::UI {

/// The number of a range filter. Every way out takes the typed value.
///
/// Until the opening animation ends only the opener's callback hears the typing: the range is not enforced and a tap
/// beside the panel closes nothing.
class SearchIntInputPopup final : public Core::UI::PopupOf<SearchIntInputPopupConfig> {
    void Start() override {
        if (!GetConfig())
            return Loggers::DefaultLogger.LogError(
                "SearchIntInputPopup opened without config! Use PopupManager service "
                "instead of navigating to this popup directly");
        const auto& config = *GetConfig();
        TextArguments parameters;
        for (const auto& parameter : config.PopupTitleParams)
            parameters.push_back(parameter);
        _title->SetKey(config.PopupTitle, std::move(parameters));
        _inputField->SetTextWithoutNotify(config.CurrentValue ? std::to_string(*config.CurrentValue) : "");
        SetCaret(*_inputField, static_cast<int>(_inputField->GetText().size()));
        if (config.OnValueChange)
            _inputField->OnValueChanged(config.OnValueChange);
        _confirmButton->SetOnClick([this] { Finish(); });
        _closeButton->SetOnClick([this] { Finish(); });
    }

    /// A tap beside the keyboard closes nothing: the background answers only while the field is not being typed in,
    /// and from two frames after it let go of the focus.
    void OnOpenAnimationFinished() override {
        if (!GetConfig())
            return;
        _background->SetOnClick([this] { Finish(); });
        _inputField->OnFocus([this] {
            _reenabling.Cancel();
            _background->ClearOnClick();
        });
        _inputField->OnEndEdit([this](const std::string&) { ReenableBackground(_reenabling.Renew()).Forget(); });
        _inputField->OnSubmit([this](const std::string&) { Finish(); });
        _inputField->OnValueChanged([this](const std::string& text) { KeepWithinMaximum(text); });
        _inputField->Focus();
        SetCaret(*_inputField, static_cast<int>(_inputField->GetText().size()));
    }

    Task<> ReenableBackground(CancellationToken token) {
        co_await DelayFrames(2, token);
        _background->SetOnClick([this] { Finish(); });
    }

    void OnAndroidBackButton() override { Finish(); }

    /// Above the maximum the text becomes the maximum; below the minimum it waits for the closing.
    void KeepWithinMaximum(const std::string& text) {
        const int maximum = GetConfig()->MaxValue;
        if (const auto value = Strings::TryParseInt(text); value && *value > maximum)
            _inputField->SetText(std::to_string(maximum));
    }

    /// Empty or unreadable text gives no value. Opened without a configuration, the number goes back as typed.
    void Finish() {
        Result result;
        result.Value = Strings::TryParseInt(Strings::Trim(_inputField->GetText()));
        if (const auto& config = GetConfig(); config && result.Value)
            result.Value = std::clamp(*result.Value, config->MinValue, std::max(config->MinValue, config->MaxValue));
        Close(result);
    }

    Bound<LocalizedText> _title{this, "title"};
    Bound<InputField> _inputField{this, "inputField"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _background{this, "closeArea"};
    CancellationSource _reenabling;
};
VEXO_SCREEN(SearchIntInputPopup)

} // namespace VEXO::Game::UI
