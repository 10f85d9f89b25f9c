#pragma once

namespace VEXO::Core::UI {

/// The user went back with nothing to go back to.
struct ApplicationQuitRequested {};
struct ApplicationQuitConfirmedAction {};
struct ApplicationQuitCancelledAction {};

struct ApplicationFocusAction {
    bool HasFocus = false;
};

/// The application went to the background, or came back.
struct AppPauseStatusChangedAction {
    bool IsPaused = false;
    bool operator==(const AppPauseStatusChangedAction&) const = default;
};

} // namespace VEXO::Core::UI
