#include "Core/UI/PopupManager.h"

#include "Core/Logger/Loggers.h"
#include "Core/Utils/Collections.h"
#include "Engine/Base/ScopeExit.h"

#include <algorithm>

namespace VEXO::Core::UI {

Task<PopupOutcome> PopupManager::ShowPopup(PopupRequest request) {
    if (request.Strategy == PreviousPopupHandlingStrategy::HideAndRemoveFromHistory)
        RemovePopup(_screenManager->GetTopScreenName());
    if (FindRequest(*request.Type)) {
        Loggers::UILogger.LogWarning("[PopupManager] Attempting to show the same popup twice: " +
                                     NameOf(*request.Type));
        co_return PopupOutcome{};
    }

    // On the stack first, since its slices read the configuration while they open.
    const auto popup = _popups.emplace_back(std::make_shared<OpenedPopup>(request));
    const ScopeExit forget([&] { std::erase(_popups, popup); });
    // It blocks from the moment its screen is accepted: that is the current screen while its slices are still being
    // applied, and a screen accepted meanwhile would go over it, out of reach of the back key and of its own buttons.
    Task<bool> navigation = _screenManager->NavigateAwait(request.PopupName, false, request.Strategy, request.Force);
    if (request.BlocksNavigation)
        _screenManager->BlockNavigation();
    const auto unblock = [&] {
        if (request.BlocksNavigation)
            _screenManager->UnblockNavigation();
    };
    bool isShown = false;
    try {
        isShown = co_await std::move(navigation);
    } catch (...) {
        unblock();
        throw;
    }
    if (!isShown) {
        unblock();
        co_return PopupOutcome{};
    }
    popup->WasShown = true;

    std::any result = co_await popup->Closed.GetTask();
    unblock();
    co_return PopupOutcome{true, std::move(result)};
}

void PopupManager::Finish(std::shared_ptr<OpenedPopup> popup, std::any result) {
    std::erase(_popups, popup);
    popup->Closed.TrySetResult(std::move(result));
}

void PopupManager::Close(const std::type_info& configType, std::any result) {
    // The popup of that type, wherever it stands: the one on top may be another, as a notice that came over it.
    for (const auto& popup : _popups) {
        if (*popup->Request.Type == configType)
            return Finish(popup, std::move(result));
    }
    // Nobody waits for a popup of that type.
    WarnOfMissingKey(NameOf(configType));
}

void PopupManager::CloseTopPopup() {
    if (_popups.empty())
        Loggers::UILogger.LogWarning("[PopupManager] Attempting to close top popup when there is none");
    else
        Finish(_popups.back());
}

void PopupManager::CloseAllPopups() {
    const auto popups = _popups;
    std::for_each(popups.rbegin(), popups.rend(), [this](const auto& popup) { Finish(popup); });
}

void PopupManager::RemovePopup(const std::string& popupName) {
    const auto found = std::find_if(_popups.rbegin(), _popups.rend(),
                                    [&](const auto& popup) { return popup->Request.PopupName == popupName; });
    if (found != _popups.rend())
        Finish(*found);
}

void PopupManager::ForgetMissing(const std::function<bool(const PopupRequest&)>& isKept) {
    const auto popups = _popups;
    for (const auto& popup : popups) {
        if (popup->WasShown && std::ranges::find(_popups, popup) != _popups.end() && !isKept(popup->Request))
            Finish(popup);
    }
}

const PopupRequest* PopupManager::FindRequest(const std::type_info& configType) const {
    const auto found = std::ranges::find_if(_popups, [&](auto& popup) { return *popup->Request.Type == configType; });
    return found == _popups.end() ? nullptr : &(*found)->Request;
}

bool PopupManager::IsOpen(const std::string& popupName) const {
    return std::ranges::any_of(_popups, [&](const auto& popup) { return popup->Request.PopupName == popupName; });
}

std::vector<std::string> PopupManager::OpenNames() const {
    std::vector<std::string> names;
    for (const auto& popup : _popups)
        names.push_back(popup->Request.PopupName + (popup->WasShown ? "" : " (opening)"));
    return names;
}

} // namespace VEXO::Core::UI
