#include "Core/UI/ScreenManager.h"

#include "Core/UI/ApplicationActions.h"
#include "Core/UI/LoadingOverlayService.h"
#include "Engine/Base/Console.h"
#include "Engine/Base/Platform.h"
#include "Engine/Scene/Input.h"
#include "Engine/Tasks/Waits.h"

#include <algorithm>

namespace VEXO::Core::UI {

ScreenManager::ScreenManager()
    : _root(Node::Create("Screens", Node::Canvas())),
      _sliceCache(_root),
      _backAction(Input::BackPressed().Subscribe([this] { OnBackKey(); })) {}

ScreenManager::~ScreenManager() {
    EndLifetime();
    _root.Destroy();
}

std::string ScreenManager::GetTopScreenName() const {
    return _currentScreen ? _currentScreen->TopScreenConfig.Name : std::string();
}

std::vector<std::string> ScreenManager::HistoryNames() const {
    std::vector<std::string> names;
    for (const Screen& screen : _screenHistory)
        names.push_back(screen.TopScreenConfig.Name);
    return names;
}

std::vector<std::string> ScreenManager::CurrentSlices() const {
    return _currentScreen ? _currentScreen->SliceAssets : std::vector<std::string>();
}

void ScreenManager::AppendBlockedScreens(const std::vector<std::string>& screenNames) {
    _blockedScreens.insert(screenNames.begin(), screenNames.end());
}

bool ScreenManager::ShouldDisregardNavigationRequest(const std::string& screenName, bool force) const {
    return _blockedScreens.contains(screenName) ||
           (!force && (IsNavigationBlocked() || (_screenUpdateRunning && !_preparationYields)));
}

Task<bool> ScreenManager::NavigateAwait(std::string screenName, bool cleanHistoryOnOpen, Strategy strategy,
                                        bool force) {
    if (ShouldDisregardNavigationRequest(screenName, force))
        co_return false;
    // Looked up before a forced request cancels anything: a name that is not registered leaves the running change be.
    const ScreenConfig config = _screensRegistry->GetScreen(screenName);
    // The cancelled request ends inside this call, and its caller may well make another.
    while (_screenUpdateRunning && !_navigationCancellationSource.IsCancellationRequested())
        CancellationSource(_navigationCancellationSource).Cancel();

    const std::string previousName = GetTopScreenName();
    const bool removesPrevious =
        IsPopupOnTop() && strategy == Strategy::HideAndRemoveFromHistory && previousName != screenName;
    if (!co_await RunScreenUpdate(PlanNavigation(config, cleanHistoryOnOpen, strategy)))
        co_return false;
    if (removesPrevious)
        _popupManager->RemovePopup(previousName);
    co_return true;
}

ScreenManager::ScreenUpdate ScreenManager::PlanNavigation(const ScreenConfig& config, bool cleanHistoryOnOpen,
                                                          Strategy strategy) const {
    ScreenUpdate update{Screen(config), _screenHistory};
    if (_currentScreen) {
        update.ReplacesTopSlices = config.IsPopup && GetTopScreenName() == config.Name;
        if (update.ReplacesTopSlices)
            strategy = Strategy::HideAndRemoveFromHistory;
        else if (!IsPopupOnTop())
            strategy = Strategy::Keep;

        if (config.IsPopup && strategy == Strategy::Keep)
            update.Target = _currentScreen->Add(update.Target);
        // With nothing under the popup that it hides, the new one is shown alone rather than refused.
        else if (config.IsPopup && !_screenHistory.empty())
            update.Target = _screenHistory.back().Add(update.Target);
        // The screen that RemoveCurrentFromHistory took back out of the history is not stacked on itself when the
        // next screen is that one again: it is there once, and one back leaves it.
        const bool returnsToUncovered = _currentIsUncovered && !config.IsPopup && GetTopScreenName() == config.Name;
        if (strategy != Strategy::HideAndRemoveFromHistory && !returnsToUncovered)
            update.History.push_back(*_currentScreen);
        update.KeepCurrentCached = config.IsPopup && strategy == Strategy::HideAndKeepInHistory;
    }
    if (cleanHistoryOnOpen)
        update.History.clear();
    update.ClosesPopups = cleanHistoryOnOpen && !config.IsPopup;
    return update;
}

Task<bool> ScreenManager::NavigateBackAwait() {
    if (IsNavigationBlocked())
        co_return false;
    // The popup that back takes off, by its name: one that the history still holds below stays open.
    const std::string popupLeft = IsPopupOnTop() ? GetTopScreenName() : std::string();
    if (!co_await NavigateBackInternal())
        co_return false;
    _popupManager->RemovePopup(popupLeft);
    co_return true;
}

Task<bool> ScreenManager::NavigateBackInternal(bool yields) {
    if (_screenUpdateRunning)
        co_return false;
    if (_screenHistory.empty()) {
        ServiceLocator::Get<Store::StoreRegistry>().Dispatch(ApplicationQuitRequested{});
        co_return false;
    }
    co_return co_await RunScreenUpdate({_screenHistory.back(), {_screenHistory.begin(), _screenHistory.end() - 1}},
                                       yields);
}

void ScreenManager::RemoveCurrentFromHistory() {
    if (_screenHistory.empty())
        return;
    Screen previous = std::move(_screenHistory.back());
    _screenHistory.pop_back();
    SetCurrentScreen(std::move(previous));
    _currentIsUncovered = true;
}

void ScreenManager::BuildSharedSlicesAhead(const std::vector<std::string>& screenNames, int changesAhead) {
    if (screenNames.empty())
        return;
    std::vector<std::string> shared = _screensRegistry->GetScreen(screenNames.front()).SliceAssets;
    for (const std::string& name : screenNames) {
        const Screen screen(_screensRegistry->GetScreen(name));
        std::erase_if(shared, [&](const std::string& slice) { return !screen.IsSliceUsed(slice); });
    }
    _sliceCache.BuildAhead(shared, changesAhead);
}

Task<PopupOutcome> ScreenManager::OpenAnyPopup(PopupRequest request) {
    if (ShouldDisregardNavigationRequest(request.PopupName, request.Force))
        return TaskFromResult(PopupOutcome{});
    return _popupManager->ShowPopup(std::move(request));
}

Task<> ScreenManager::CloseAnyPopup(const std::type_info* configType, std::any result) {
    // What closes as the game shuts down, after the canvas has gone, has nothing left to change.
    if (IsDestroyed() || !_root || _closingPopups.contains(*configType))
        co_return;
    if (!_popupManager->FindRequest(*configType)) {
        // One that has given its answer already can still be taken off the screen.
        if (!_screenUpdateRunning && IsPopupOnTop() && !_popupManager->IsOpen(GetTopScreenName()))
            co_await NavigateBackInternal();
        co_return;
    }

    const std::shared_ptr<void> config = _popupManager->FindRequest(*configType)->Config;
    _closingPopups.insert(*configType);
    const ScopeExit done([&] { _closingPopups.erase(*configType); });
    // A closing asked for during a change waits for it, and one that a forced request cuts short is taken up again
    // once that request is on display: the popup would otherwise come back on top when what covers it closes.
    for (bool hasWaited = false;; hasWaited = true) {
        if (_screenUpdateRunning) {
            hasWaited = true;
            co_await WaitWhile([this] { return _screenUpdateRunning; }, DestroyCancellationToken());
        }
        // Closed meanwhile by other means, and perhaps opened again since.
        const PopupRequest* request = _popupManager->FindRequest(*configType);
        if (!request || request->Config != config)
            co_return;
        // The change it waited for took it off already, as a screen that replaces a popup does.
        if (!IsShownOrInHistory(*request))
            break;
        if (co_await TakeOffScreen(request->PopupName, hasWaited))
            break;
        if (_screenHistory.empty())
            co_return;
        // The forced request that cut it short starts only once this call has returned.
        co_await NextFrame(DestroyCancellationToken());
    }
    _popupManager->Close(*configType, std::move(result));
}

Task<bool> ScreenManager::TakeOffScreen(const std::string& popupName, bool yields) {
    if (GetTopScreenName() == popupName)
        return NavigateBackInternal(yields);
    // Where it lies, under what covers it or in the history.
    return RunScreenUpdate(PlanRemovalOf(_screensRegistry->GetScreen(popupName)), yields);
}

bool ScreenManager::IsShownOrInHistory(const PopupRequest& request) const {
    const Screen popup(_screensRegistry->GetScreen(request.PopupName));
    const auto holds = [&](const Screen& screen) {
        return std::ranges::all_of(popup.SliceAssets,
                                   [&](const std::string& slice) { return screen.IsSliceUsed(slice); });
    };
    return (_currentScreen && holds(*_currentScreen)) || std::ranges::any_of(_screenHistory, holds);
}

ScreenManager::ScreenUpdate ScreenManager::PlanRemovalOf(const ScreenConfig& coveredPopup) const {
    const auto removeFrom = [&](Screen& screen) {
        std::erase_if(screen.SliceAssets, [&](const std::string& slice) {
            return Screen(coveredPopup).IsSliceUsed(slice) && !Screen(screen.TopScreenConfig).IsSliceUsed(slice);
        });
    };
    ScreenUpdate update{_currentScreen.value(), _screenHistory};
    std::erase_if(update.History, [&](auto& screen) { return screen.TopScreenConfig.Name == coveredPopup.Name; });
    std::ranges::for_each(update.History, removeFrom);
    removeFrom(update.Target);
    return update;
}

Task<bool> ScreenManager::RunScreenUpdate(ScreenUpdate update, bool yields) {
    _navigationCancellationSource = {};
    const CancellationToken token = _navigationCancellationSource.Token();
    SetScreenUpdateRunning(true);
    _preparationYields = yields;

    SliceCache::Change change;
    try {
        change = co_await PrepareScreen(update, token);
        token.ThrowIfCancellationRequested();
    } catch (...) {
        if (IsDestroyed())
            throw;
        // A forced request made from within this preparation has taken the phase over already.
        if (token.IsCancellationRequested() && !_navigationCancellationSource.IsCancellationRequested())
            co_return false;
        _sliceCache.Abandon();
        SetScreenUpdateRunning(false);
        if (token.IsCancellationRequested())
            co_return false;
        throw;
    }
    co_await ApplyScreen(std::move(update), std::move(change));
    co_return true;
}

Task<SliceCache::Change> ScreenManager::PrepareScreen(ScreenUpdate update, CancellationToken token) {
    if (update.ClosesPopups)
        _popupManager->CloseAllPopups();
    co_await WithCancellation(WaitWhile([this] { return _isUpdatingSliceCache; }, token), token);

    SliceCache::Change change{.SlicesToOpen = update.Target.SliceAssets, .KeepCached = update.KeepCurrentCached};
    const Screen top(update.Target.TopScreenConfig);
    for (const std::string& name : _sliceCache.GetOpenedNames()) {
        if (!update.Target.IsSliceUsed(name) || (update.ReplacesTopSlices && top.IsSliceUsed(name)))
            change.SlicesToClose.push_back(name);
    }
    co_await _sliceCache.Prepare(change, token);
    co_return change;
}

Task<> ScreenManager::ApplyScreen(ScreenUpdate update, SliceCache::Change change) {
    // Set first, so that a request made by a listener waits its turn.
    _isUpdatingSliceCache = true;
    const ScopeExit applied([this] {
        _isUpdatingSliceCache = false;
        StopTapsWhileChanging();
    });
    const std::optional<Screen> screenBefore = _currentScreen;
    const std::vector<Screen> historyBefore = std::exchange(_screenHistory, std::move(update.History));
    SetScreenUpdateRunning(false);
    SetCurrentScreen(update.Target);

    const bool closesSlices = !change.SlicesToClose.empty();
    std::optional<Task<>> notifying;
    try {
        notifying = _sliceCache.ApplyChanges(std::move(change));
    } catch (...) {
        _sliceCache.Abandon();
        _screenHistory = historyBefore;
        SetCurrentScreen(screenBefore);
        throw;
    }
    co_await *notifying;
    _sliceCache.DropHidden([this](const std::string& slice) {
        return _currentScreen->IsSliceUsed(slice) ||
               std::ranges::any_of(_screenHistory, [&](const Screen& screen) { return screen.IsSliceUsed(slice); });
    });
    // What a closed screen held lies free between what stays.
    if (closesSlices) {
        Platform::ReleaseFreedMemory();
        Incubation::CollectGarbageWhenIdle();
    }
    ForgetPopupsOffScreen();
}

void ScreenManager::ForgetPopupsOffScreen() {
    _popupManager->ForgetMissing([this](const PopupRequest& request) {
        return _closingPopups.contains(*request.Type) || IsShownOrInHistory(request);
    });
}

void ScreenManager::SetScreenUpdateRunning(bool isRunning) {
    Console::Guarded([&] { OnScreenUpdateStatusChange.Invoke(isRunning); });
    _screenUpdateRunning = isRunning;
    _preparationYields = false;
    StopTapsWhileChanging();
}

void ScreenManager::StopTapsWhileChanging() const {
    // A change that is dropped as the game shuts down ends after the canvas has gone.
    if (_root)
        CanvasGroup(_root).SetInteractable(IsIdle());
}

void ScreenManager::SetCurrentScreen(std::optional<Screen> screen) {
    _currentScreen = std::move(screen);
    _currentIsUncovered = false;
    if (_currentScreen)
        Console::Guarded([&] { OnScreenChanged.Invoke(GetTopScreenName()); });
}

void ScreenManager::OnBackKey() {
    // Also while a change is being applied: the slices that would be offered the key are not all started yet.
    if (!_currentScreen || !IsIdle() || ServiceLocator::Get<LoadingOverlayService>().IsOverlayActive().Value())
        return;
    const std::vector<std::string> slices = _currentScreen->TopScreenConfig.SliceAssets;
    for (auto name = slices.rbegin(); name != slices.rend(); ++name) {
        if (const Handle<Slice> slice = _sliceCache.TryGet(*name); slice && slice->CloseOpenPart())
            return;
    }
    for (auto name = slices.rbegin(); name != slices.rend(); ++name) {
        if (const Handle<Slice> slice = _sliceCache.TryGet(*name); slice && slice->ProcessAndroidBackButton())
            return;
    }
    NavigateBack();
}

} // namespace VEXO::Core::UI
