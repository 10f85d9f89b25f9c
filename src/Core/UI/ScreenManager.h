#pragma once

#include "Core/UI/PopupManager.h"
#include "Core/UI/Screen.h"
#include "Core/UI/SliceCache.h"

#include <algorithm>
#include <set>

namespace VEXO::Core::UI {

/// Shows screens in a node of its own on the canvas, keeps their history and answers the back key.
///
/// The history and the current screen change only once a preparation has succeeded, so a request that fails or is
/// cancelled leaves no trace. A request that arrives while the one before is being applied waits for it.
class ScreenManager final : public IScreenManager, public Lifetime {
public:
    ScreenManager();
    ~ScreenManager() override;

    /// The parent of all slices; what else is put there sorts among them.
    const Node& Root() const { return _root; }
    /// Whether neither phase of a change is under way.
    bool IsIdle() const { return !_screenUpdateRunning && !_isUpdatingSliceCache; }
    /// The top screens that back leads to, the nearest last.
    std::vector<std::string> HistoryNames() const;

    Task<bool> NavigateAwait(std::string screenName, bool cleanHistoryOnOpen, Strategy strategy, bool force) override;
    Task<bool> NavigateBackAwait() override;
    void RemoveCurrentFromHistory() override;
    void BuildSharedSlicesAhead(const std::vector<std::string>& screenNames, int changesAhead = 1) override;
    bool CanNavigateBack() const override { return !_screenHistory.empty(); }
    /// How many screens the back key leads through before the history ends.
    std::size_t HistoryDepth() const { return _screenHistory.size(); }
    Task<PopupOutcome> OpenAnyPopup(PopupRequest request) override;
    Task<> CloseAnyPopup(const std::type_info* configType, std::any result) override;

    bool IsNavigating() const override { return _screenUpdateRunning; }
    bool IsNavigationBlocked() const override { return _navigationBlocks > 0; }
    bool IsAnyPopupOpened() const override { return _popupManager->IsAnyPopupOpened(); }
    std::shared_ptr<void> OpenConfigOf(const std::type_info& configType) const override {
        const PopupRequest* request = _popupManager->FindRequest(configType);
        return request ? request->Config : nullptr;
    }
    std::string GetTopScreenName() const override;
    std::vector<std::string> CurrentSlices() const override;

    void BlockNavigation() override { ++_navigationBlocks; }
    void UnblockNavigation() override { _navigationBlocks = std::max(_navigationBlocks - 1, 0); }
    void ResetBlockedScreens() override { _blockedScreens.clear(); }
    void AppendBlockedScreens(const std::vector<std::string>& screenNames) override;

private:
    struct ScreenUpdate {
        Screen Target;
        /// The history once the target is on display; its last entry is where back leads.
        std::vector<Screen> History;
        bool KeepCurrentCached = false;
        bool ClosesPopups = false;
        /// The target's top popup is on display already, for an earlier opener, and has to be made anew.
        bool ReplacesTopSlices = false;
    };

    bool ShouldDisregardNavigationRequest(const std::string& screenName, bool force) const;
    bool IsPopupOnTop() const { return _currentScreen && _currentScreen->TopScreenConfig.IsPopup; }
    ScreenUpdate PlanNavigation(const ScreenConfig& config, bool cleanHistoryOnOpen, Strategy strategy) const;
    ScreenUpdate PlanRemovalOf(const ScreenConfig& coveredPopup) const;
    /// `yields`: a request made while it is being prepared is not refused, but calls it off, as a forced one does.
    Task<bool> NavigateBackInternal(bool yields = false);
    /// Whether the popup's screen is off the display and out of the history; false when a request cut it short.
    Task<bool> TakeOffScreen(const std::string& popupName, bool yields);
    bool IsShownOrInHistory(const PopupRequest& request) const;

    Task<bool> RunScreenUpdate(ScreenUpdate update, bool yields = false);
    Task<SliceCache::Change> PrepareScreen(ScreenUpdate update, CancellationToken token);
    Task<> ApplyScreen(ScreenUpdate update, SliceCache::Change change);
    /// Closes the popups whose screen was dropped from under them, so that none stays open out of sight.
    void ForgetPopupsOffScreen();
    void SetScreenUpdateRunning(bool isRunning);
    /// While a change is under way, no control of any screen takes a tap: a popup that has been accepted shows only
    /// a frame later, and a tap meanwhile would reach the screen beneath it.
    void StopTapsWhileChanging() const;
    void SetCurrentScreen(std::optional<Screen> screen);
    void OnBackKey();

    Node _root;
    SliceCache _sliceCache;
    std::optional<Screen> _currentScreen;
    std::vector<Screen> _screenHistory;
    /// The current screen is the one that RemoveCurrentFromHistory took out of the history, not yet on display.
    bool _currentIsUncovered = false;
    std::set<std::string> _blockedScreens;
    /// The configuration types of the popups that are off the screen, but whose openers have yet to hear of it.
    std::set<std::type_index> _closingPopups;
    bool _screenUpdateRunning = false;
    bool _isUpdatingSliceCache = false;
    /// The change being prepared carries out a closing that had to wait: it was asked for by no one who is waiting
    /// for it now, and gives way to whatever is asked meanwhile rather than turning it away.
    bool _preparationYields = false;
    /// One for each open popup that blocks navigation. A count, not a flag: the first of two to close (a notice over
    /// the wait for a connection) leaves navigation blocked for the other.
    int _navigationBlocks = 0;
    CancellationSource _navigationCancellationSource;
    Subscription _backAction;

    Inject<ScreensRegistry> _screensRegistry;
    Inject<PopupManager> _popupManager;
};

} // namespace VEXO::Core::UI
