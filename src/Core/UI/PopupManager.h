#pragma once

#include "Core/UI/IScreenManager.h"

#include <functional>

namespace VEXO::Core::UI {

/// The open popups, last opened on top: their configurations, and the openers that wait for them. It changes nothing
/// on display but through the screen manager. An opener resumes inside the call that closes its popup.
class PopupManager final : public IService, public Lifetime {
public:
    /// Refuses, with a warning, a configuration type that is open already.
    Task<PopupOutcome> ShowPopup(PopupRequest request);

    /// Hands the result to the opener, leaving the popup on display.
    void Close(const std::type_info& configType, std::any result);
    /// These close without a result.
    void CloseTopPopup();
    void CloseAllPopups();
    void RemovePopup(const std::string& popupName);
    /// Closes without a result each popup once shown that `isKept` no longer finds on display or in the history, as
    /// when the screen under it was taken out of the history: its opener would wait for good, and its type be refused.
    void ForgetMissing(const std::function<bool(const PopupRequest&)>& isKept);

    /// Empty when no popup of that type is open.
    template <class Config>
    Ref<Config> GetConfig() const {
        const PopupRequest* request = FindRequest(typeid(Config));
        return std::static_pointer_cast<Config>(request ? request->Config : nullptr);
    }
    const PopupRequest* FindRequest(const std::type_info& configType) const;
    bool IsOpen(const std::string& popupName) const;
    bool IsAnyPopupOpened() const { return !_popups.empty(); }
    /// The open popups' names, first opened first; one whose screen has not been shown yet is marked "(opening)".
    std::vector<std::string> OpenNames() const;

private:
    struct OpenedPopup {
        PopupRequest Request;
        CompletionSource<std::any> Closed;
        bool WasShown = false;
    };

    void Finish(std::shared_ptr<OpenedPopup> popup, std::any result = {});

    std::vector<std::shared_ptr<OpenedPopup>> _popups;
    Inject<IScreenManager> _screenManager;
};

} // namespace VEXO::Core::UI
