#pragma once

#include "Core/UI/IScreenManager.h"

#include <optional>

namespace VEXO::Game {

/// Flags: the buttons that the info popup shows.
enum class InfoButtons { None = 0, Confirm = 1, Cancel = 2, Close = 4 };

constexpr InfoButtons operator|(InfoButtons a, InfoButtons b) {
    return static_cast<InfoButtons>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlag(InfoButtons buttons, InfoButtons flag) {
    return (buttons | flag) == buttons;
}

enum class InfoPopupAction { Confirmed, Canceled, Closed };

/// The one message and confirmation dialog. Each text is a "$KEY", or else shown as it is.
struct GenericInfoPopupConfig {
    static constexpr const char* PopupName = "GenericInfoPopup";
    static constexpr const char* DefaultTitle = "$M_COMMON_POPUP_TITLE";

    struct Result : Core::UI::PopupResult {
        InfoPopupAction Action = InfoPopupAction::Closed;

        bool IsConfirmed() const { return Action == InfoPopupAction::Confirmed; }
    };

    /// A message with nothing but the confirm button.
    static GenericInfoPopupConfig Message(std::string description) {
        return {.PopupDescription = std::move(description), .EnabledButtons = InfoButtons::Confirm};
    }

    /// A titled text that only the close button or the back key takes away.
    static GenericInfoPopupConfig Notice(std::string headerTitle, std::string description) {
        return {.PopupHeaderTitle = std::move(headerTitle),
                .PopupDescription = std::move(description),
                .ShowGenericTitle = false,
                .EnabledButtons = InfoButtons::Close,
                .IsAndroidBackButtonAllowed = true};
    }

    /// Empty means the default title.
    std::string PopupTitle = DefaultTitle;
    /// Shown in place of the title when `ShowGenericTitle` is false.
    std::string PopupHeaderTitle = DefaultTitle;
    std::string PopupDescription;
    /// The description's {0}.
    std::optional<std::string> PopupDescriptionParam;
    std::string ConfirmButtonText = "$COMMON_CONFIRM";
    std::string CancelButtonText = "$COMMON_CANCEL";
    bool ShowGenericTitle = true;
    /// Puts it above every other screen.
    bool IsErrorPopup = false;
    InfoButtons EnabledButtons = InfoButtons::None;
    /// Lets the back key close it although it has no close button.
    bool IsAndroidBackButtonAllowed = false;
    /// Confirming answers at once and leaves the popup on display, for an opener that navigates elsewhere.
    bool DoNotCheckNavigateBack = false;
};

/// The one-button popup for a failure that nobody handled. It lies above every other screen.
struct GenericErrorPopupConfig {
    static constexpr const char* PopupName = "GenericErrorPopup";

    struct Result : Core::UI::PopupResult {
        /// Confirming is its only answer; but one that was refused, as a second error is, has confirmed nothing.
        bool IsConfirmed() const { return PopupWasShown; }
    };

    std::string PopupTitle = GenericInfoPopupConfig::DefaultTitle;
    std::string PopupDescription = "$M_SEVER_ERROR_MESSAGE_10";
    std::string ConfirmButtonText = "$COMMON_CONFIRM";
    bool DoNotCheckNavigateBack = false;
};

/// The notice of a change whose answer was lost: while the game finds out whether the server carried it out, and then,
/// of one that it did not, that it may be tried again.
struct UncertainOutcomePopupConfig {
    static constexpr const char* PopupName = "UncertainOutcomePopup";

    struct Result : Core::UI::PopupResult {
        /// The player took it away; a popup closed by a change of screen is not.
        bool IsPutAway = false;
    };

    /// The text key that names the change.
    std::string Action;
    bool IsNotCarriedOut = false;
};

/// An empty popup that covers the screen while the game waits for a connection. Its opener closes it.
struct ModalOverlayConfig {
    static constexpr const char* PopupName = "ModalOverlay";
};

/// No message is up and no navigation runs: what a flow waits for before it shows what came of a call whose answer was
/// lost, so that the outcome follows the notice of the lost answer, as the answer itself would have.
inline bool IsNoMessageUp() {
    const auto& screens = Core::ServiceLocator::Get<Core::UI::IScreenManager>();
    return !screens.OpenConfig<GenericInfoPopupConfig>() && !screens.IsNavigating();
}

} // namespace VEXO::Game
