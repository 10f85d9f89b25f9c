#pragma once

#include "Core/ServiceLocator.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Tasks/Reactive.h"

#include <algorithm>

namespace VEXO::Core::UI {

/// Counts those who want the user to wait. While there are any, an overlay stops taps and the back key.
/// Main thread only, with no lock: work on a worker comes back to the main thread before it shows or hides the overlay.
class LoadingOverlayService final : public IService, public Lifetime {
public:
    ~LoadingOverlayService() override { EndLifetime(); }

    void Show() { SetClientCount(_clientCount + 1); }
    void Hide() { SetClientCount(std::max(_clientCount - 1, 0)); }
    void ForceRemoveAllOverlays() { SetClientCount(0); }

    /// Shows the overlay until the work ends in any way, and passes its outcome on.
    template <class T>
    Task<T> Wrap(Task<T> work) {
        Show();
        const ScopeExit hide([this] { Hide(); });
        co_return co_await std::move(work);
    }

    const ReactiveValue<bool>& IsOverlayActive() const { return _isOverlayActive; }

private:
    void SetClientCount(int count) {
        _clientCount = count;
        if (_isOverlayActive.Value() != (count > 0))
            _isOverlayActive.Set(count > 0);
    }

    ReactiveValue<bool> _isOverlayActive;
    int _clientCount = 0;
};

/// `co_await WithLoadingOverlay(api.Buy(request))`
template <class T>
Task<T> WithLoadingOverlay(Task<T> work) {
    return ServiceLocator::Get<LoadingOverlayService>().Wrap(std::move(work));
}

} // namespace VEXO::Core::UI
