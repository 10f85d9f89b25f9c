#pragma once

#include "Core/UI/IScreenManager.h"
#include "Engine/Tasks/Task.h"

#include <algorithm>

namespace VEXO::Tests {

/// Navigation without a stage, for tests of flows: every request succeeds at once and is noted, and a popup stays
/// open until the test answers it with `ClosePopup<Config>(result)`.
class FakeScreenManager final : public Core::UI::IScreenManager {
public:
    static FakeScreenManager& Install() {
        const auto screens = MakeRef<FakeScreenManager>();
        Core::ServiceLocator::Register<IScreenManager>(screens);
        return *screens;
    }

    /// The configuration of the open popup of that type; empty when there is none.
    template <class Config>
    Ref<Config> OpenedPopup() const {
        return OpenConfig<Config>();
    }

    /// The names of the screens and popups asked for, in order; "<back>" for going back.
    std::vector<std::string> Requests;
    std::vector<std::string> BlockedScreens;
    bool IsBlocked = false;
    /// What `IsNavigating` reports.
    bool IsBusy = false;

    /// A blocked screen is asked for and refused, as the screen manager refuses it.
    Task<bool> NavigateAwait(std::string screenName, bool, Strategy, bool) override {
        if (std::ranges::count(BlockedScreens, screenName) > 0) {
            Requests.push_back(std::move(screenName));
            return TaskFromResult(false);
        }
        _topScreen = Requests.emplace_back(std::move(screenName));
        OnScreenChanged.Invoke(_topScreen);
        return TaskFromResult(true);
    }

    Task<bool> NavigateBackAwait() override {
        Requests.emplace_back("<back>");
        return TaskFromResult(true);
    }

    Task<Core::UI::PopupOutcome> OpenAnyPopup(Core::UI::PopupRequest request) override {
        if (Find(*request.Type) != _popups.end())
            return TaskFromResult(Core::UI::PopupOutcome{});
        Requests.push_back(request.PopupName);
        return _popups.emplace_back(std::move(request)).Closed.GetTask();
    }

    Task<> CloseAnyPopup(const std::type_info* configType, std::any result) override {
        const auto popup = Find(*configType);
        if (popup == _popups.end())
            throw InvalidOperationError("No " + NameOf(*configType) + " is open.");
        const auto closed = popup->Closed;
        _popups.erase(popup);
        closed.TrySetResult(Core::UI::PopupOutcome{true, std::move(result)});
        return CompletedTask();
    }

    void RemoveCurrentFromHistory() override {}
    void BuildSharedSlicesAhead(const std::vector<std::string>&, int) override {}
    bool CanNavigateBack() const override { return false; }
    bool IsNavigating() const override { return IsBusy; }
    bool IsNavigationBlocked() const override { return IsBlocked; }
    bool IsAnyPopupOpened() const override { return !_popups.empty(); }
    std::shared_ptr<void> OpenConfigOf(const std::type_info& configType) const override {
        const auto popup = Find(configType);
        return popup == _popups.end() ? nullptr : popup->Request.Config;
    }
    std::string GetTopScreenName() const override {
        return _popups.empty() ? _topScreen : _popups.back().Request.PopupName;
    }
    std::vector<std::string> CurrentSlices() const override { return {GetTopScreenName()}; }
    void BlockNavigation() override { IsBlocked = true; }
    void UnblockNavigation() override { IsBlocked = false; }
    void ResetBlockedScreens() override { BlockedScreens.clear(); }
    void AppendBlockedScreens(const std::vector<std::string>& screenNames) override {
        BlockedScreens.insert(BlockedScreens.end(), screenNames.begin(), screenNames.end());
    }

private:
    struct WaitingPopup {
        Core::UI::PopupRequest Request;
        CompletionSource<Core::UI::PopupOutcome> Closed;
    };

    std::vector<WaitingPopup>::const_iterator Find(const std::type_info& configType) const {
        return std::ranges::find_if(_popups, [&](const auto& popup) { return *popup.Request.Type == configType; });
    }

    std::vector<WaitingPopup> _popups;
    std::string _topScreen;
};

} // namespace VEXO::Tests
