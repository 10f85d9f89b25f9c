/*
 * Tells the player that the outcome of an action is still being checked, or that the action was
 * not carried out. One flag of the config picks the spinner, texts and button label together.
 */
#include "Core/UI/Popup.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/GenericPopups.h"

namespace VEXO::Game::UI {
namespace {

/// Lies above the screens and their popups, and below the notices of a lost connection.
class UncertainOutcomePopup final : public Core::UI::PopupOf<UncertainOutcomePopupConfig> {
    void Start() override {
        const Ref<Config> config = GetConfig();
        // Without a config nothing is filled in and the button gets no handler.
        if (!config)
            return;
        // Translated first, because it goes into the description as an argument.
        const std::string action = LocalizeKey(config->Action);
        const bool isChecking = !config->IsNotCarriedOut;
        _spinner->SetActive(isChecking);
        _title->SetKey(isChecking ? "$M_UNCERTAIN_OUTCOME_TITLE" : "$M_UNCERTAIN_OUTCOME_NOT_DONE_TITLE");
        _text->SetKey(isChecking ? "$M_UNCERTAIN_OUTCOME_DESC" : "$M_UNCERTAIN_OUTCOME_NOT_DONE_DESC", {action});
        _confirmButtonLabel->SetKey(isChecking ? "$M_UNCERTAIN_OUTCOME_PUT_AWAY" : "$COMMON_CONFIRM");
        _confirmButton->OnClick([] { Close({.IsPutAway = true}); });
    }

    // Back gives the same result as the button, in either state.
    void OnAndroidBackButton() override { Close({.IsPutAway = true}); }

    // Two below the error order, which leaves the step between for the modal overlay.
    void SetSortingOrder(int) override { Popup::SetSortingOrder(ErrorSortingOrder - 2); }

    Bound<Node> _spinner{this, "spinner"};
    Bound<LocalizedText> _title{this, "title"};
    Bound<LocalizedText> _text{this, "text"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<LocalizedText> _confirmButtonLabel{this, "confirmButton"};
};

VEXO_SCREEN(UncertainOutcomePopup)

} // namespace
} // namespace VEXO::Game::UI
