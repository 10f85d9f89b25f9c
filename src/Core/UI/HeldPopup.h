#pragma once

#include "Core/UI/IScreenManager.h"

namespace VEXO::Core::UI {

/// A popup that lasts no longer than the flow that opened it, for those that cover the window and take the back key:
/// when this goes, as the flow returns, fails or is cancelled, the popup is asked to close unless it has closed
/// already. A popup refused at once, as one of a kind that is open already, is never held.
///
///     const HeldPopup backdrop(BackdropConfig{});
///     co_await DoTheWork(); // the backdrop goes however this ends
template <IPopupConfig Config>
class HeldPopup {
public:
    explicit HeldPopup(Config config, PreviousPopupHandlingStrategy strategy = PreviousPopupHandlingStrategy::Keep,
                       bool blocksNavigation = false, bool force = false)
        : _opening(Screens().OpenPopup(std::move(config), strategy, blocksNavigation, force)) {
        // The popup's configuration is on the stack from the call on, while its screen is still being prepared.
        if (!_opening.IsCompleted())
            _config = Screens().OpenConfigOf(typeid(Config));
    }
    HeldPopup(const HeldPopup&) = delete;
    HeldPopup& operator=(const HeldPopup&) = delete;
    ~HeldPopup() {
        if (IsOpen())
            Screens().template ClosePopup<Config>();
    }

    /// Ends when the popup has been closed, in any way, or at once when it was refused.
    const Task<ResultOf<Config>>& Opening() const { return _opening; }
    bool IsOpen() const {
        return _config && !_opening.IsCompleted() && ServiceLocator::IsRegistered<IScreenManager>() &&
               Screens().OpenConfigOf(typeid(Config)) == _config;
    }
    /// Ends once the popup is off the screen.
    Task<> Close() const {
        if (!IsOpen())
            return CompletedTask();
        return Screens().CloseAnyPopup(&typeid(Config), ResultOf<Config>{});
    }

private:
    static IScreenManager& Screens() { return ServiceLocator::Get<IScreenManager>(); }

    Task<ResultOf<Config>> _opening;
    std::shared_ptr<void> _config;
};

} // namespace VEXO::Core::UI
