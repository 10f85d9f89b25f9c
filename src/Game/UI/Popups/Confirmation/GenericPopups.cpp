/*
 * Shows the general message popups: an info popup with configurable buttons, an error popup with a
 * single confirm button, and an overlay placed just below errors. Both message popups share a base
 * that fetches the config at start, passes it to Show and closes with a result when confirmed. A
 * description that ends in support numbers is divided between two labels. Sorting orders are fixed
 * for errors and the overlay, whatever order is requested.
 */
#include "Game/Navigation/GenericPopups.h"

#include "Core/UI/Popup.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Logger/Loggers.h"

#include <regex>

namespace VEXO::Game::UI {
namespace {

/// An error's text ends in a line of numbers for support, "(code, hash)". That line is split off, to stand apart from
/// the words above it.
std::pair<std::string, std::string> SplitSupportReference(const std::string& text) {
    // Static, so the expression is compiled once. "Failed\n(102, -77)" is split into "Failed" and
    // "(102, -77)". The line break is required, so a text that is nothing but "(102, -77)" stays
    // whole.
    static const std::regex reference(R"(\n(\(-?\d+[^\n]*, -?\d+\))$)");
    std::smatch match;
    if (!std::regex_search(text, match, reference))
        return {text, ""};
    // The match begins at the line break, so that character ends up in neither half.
    return {text.substr(0, static_cast<std::size_t>(match.position(0))), match[1].str()};
}

/// What the info popup and the error popup have in common.
template <class Config>
class MessagePopup : public Core::UI::PopupOf<Config> {
protected:
    // Called from Start only when there is a config, so an implementation needs no null check.
    virtual void Show(const Config& config) = 0;

    void Confirm(typename Config::Result result) const {
        const Ref<Config> config = this->GetConfig();
        // A missing config takes the ordinary Close. ForceClose is used just for a config that
        // asks to skip the navigation check.
        config && config->DoNotCheckNavigateBack ? this->ForceClose(result) : this->Close(result);
    }

    /// The text, and below it, small and faint, the numbers for support that an error's text ends in.
    void ShowDescription(const std::string& description) const {
        const auto [words, reference] = SplitSupportReference(description);
        _text->SetKey(words);
        _reference->SetKey(reference);
        // Set in both directions, so a text without numbers also hides a reference shown earlier.
        _reference->SetActive(!reference.empty());
    }

    Bound<LocalizedText> _title{this, "title"};
    Bound<LocalizedText> _text{this, "text"};
    Bound<LocalizedText> _reference{this, "reference"};
    // The button and its label are bound under the same name and differ only in the component type
    // they ask for.
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<LocalizedText> _confirmButtonLabel{this, "confirmButton"};

private:
    void Start() override {
        if (const Ref<Config> config = this->GetConfig())
            Show(*config);
        else
            Loggers::DefaultLogger.LogError("Generic popup opened without config! Use PopupManager service instead of "
                                            "navigating to this popup directly");
    }
};

class GenericInfoPopup final : public MessagePopup<GenericInfoPopupConfig> {
    void Show(const Config& config) override {
        _title->SetKey(config.PopupTitle.empty() ? Config::DefaultTitle : config.PopupTitle);
        // The two titles exclude each other: the flag that shows one hides the other.
        _title->SetActive(config.ShowGenericTitle);
        _headerTitle->SetKey(config.PopupHeaderTitle);
        _headerTitle->SetActive(!config.ShowGenericTitle);

        // With a parameter the description is a key to be filled in, so it is not searched for
        // support numbers and their label is hidden.
        if (config.PopupDescriptionParam) {
            _text->SetKey(config.PopupDescription, {*config.PopupDescriptionParam});
            _reference->SetActive(false);
        } else {
            ShowDescription(config.PopupDescription);
        }
        _confirmButtonLabel->SetKey(config.ConfirmButtonText);
        _cancelButtonLabel->SetKey(config.CancelButtonText);

        _confirmButton->SetActive(HasFlag(config.EnabledButtons, InfoButtons::Confirm));
        _cancelButton->SetActive(HasFlag(config.EnabledButtons, InfoButtons::Cancel));
        _closeButton->SetActive(HasFlag(config.EnabledButtons, InfoButtons::Close));
        // Must follow the lines above, since it reads the flags they set. With only Close enabled,
        // both are off and the container goes too.
        _buttons->SetActive(_confirmButton->IsActiveSelf() || _cancelButton->IsActiveSelf());
        _confirmButton->OnClick([this] { Confirm({.Action = InfoPopupAction::Confirmed}); });
        // Cancel and close do not go through Confirm, so DoNotCheckNavigateBack has no effect on
        // them.
        _cancelButton->OnClick([] { Close({.Action = InfoPopupAction::Canceled}); });
        _closeButton->OnClick([] { Close({.Action = InfoPopupAction::Closed}); });
    }

    void SetSortingOrder(int sortingOrder) override {
        const Ref<Config> config = GetConfig();
        Popup::SetSortingOrder(config && config->IsErrorPopup ? ErrorSortingOrder : sortingOrder);
    }

    void OnAndroidBackButton() override {
        const Ref<Config> config = GetConfig();
        // Back does nothing when the close button is not active and the config does not allow it.
        // When it works, it reports Closed, not Canceled.
        if (_closeButton->IsActive() || (config && config->IsAndroidBackButtonAllowed))
            Close({.Action = InfoPopupAction::Closed});
    }

    Bound<LocalizedText> _headerTitle{this, "headerTitle"};
    Bound<Node> _buttons{this, "buttons"};
    Bound<Button> _cancelButton{this, "cancelButton"};
    Bound<LocalizedText> _cancelButtonLabel{this, "cancelButton"};
    Bound<Button> _closeButton{this, "closeButton"};
};

class GenericErrorPopup final : public MessagePopup<GenericErrorPopupConfig> {
    void Show(const Config& config) override {
        _title->SetKey(config.PopupTitle);
        ShowDescription(config.PopupDescription);
        _confirmButtonLabel->SetKey(config.ConfirmButtonText);
        _confirmButton->OnClick([this] { Confirm({}); });
    }

    void SetSortingOrder(int) override { Popup::SetSortingOrder(ErrorSortingOrder); }
};

class ModalOverlay final : public Core::UI::PopupOf<ModalOverlayConfig> {
    // One step under the error order, so an error popup still appears above the overlay.
    void SetSortingOrder(int) override { Popup::SetSortingOrder(ErrorSortingOrder - 1); }
};

VEXO_SCREEN(GenericInfoPopup)
VEXO_SCREEN(GenericErrorPopup)
VEXO_SCREEN(ModalOverlay)

} // namespace
} // namespace VEXO::Game::UI
