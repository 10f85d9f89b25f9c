#include "Core/UI/Popup.h"
#include "Engine/Base/Strings.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/SearchPopups.h"

#include <algorithm>

namespace VEXO::Game::UI {

/// The number of a range filter. Every way out takes the typed value.
class SearchIntInputPopup final : public Core::UI::PopupOf<SearchIntInputPopupConfig> {
    void Start() override {
        const auto& config = *GetConfig();
        TextArguments parameters;
        for (const auto& parameter : config.PopupTitleParams)
            parameters.push_back(parameter);
        _title->SetKey(config.PopupTitle, std::move(parameters));
        _inputField->SetTextWithoutNotify(config.CurrentValue ? std::to_string(*config.CurrentValue) : "");
        _inputField->OnValueChanged([this](const std::string& text) { OnTextChanged(text); });
        _inputField->OnSubmit([this](const std::string&) { Finish(); });
        _confirmButton->SetOnClick([this] { Finish(); });
        _closeButton->SetOnClick([this] { Finish(); });
        _inputField->Focus();
    }

    void OnAndroidBackButton() override { Finish(); }

    void OnTextChanged(const std::string& text) {
        const auto& config = *GetConfig();
        if (config.OnValueChange)
            config.OnValueChange(text);
        if (const auto value = Strings::TryParseInt(text); value && *value > config.MaxValue)
            _inputField->SetText(std::to_string(config.MaxValue));
    }

    void Finish() {
        const auto& config = *GetConfig();
        Result result;
        if (const auto value = Strings::TryParseInt(Strings::Trim(_inputField->GetText())))
            result.Value = std::clamp(*value, config.MinValue, std::max(config.MinValue, config.MaxValue));
        Close(result);
    }

    Bound<LocalizedText> _title{this, "title"};
    Bound<InputField> _inputField{this, "inputField"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<Button> _closeButton{this, "closeButton"};
};
VEXO_SCREEN(SearchIntInputPopup)

} // namespace VEXO::Game::UI
