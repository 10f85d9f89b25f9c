/*
 * Drives the manager mode's tabs and guards them against a second switch while one is under way. A
 * click goes through SwitchTo, which notes the new tab and the screens that may answer it and
 * locks the tabs; only then does the click navigate or dispatch. OnScreenChanged lifts the lock
 * when one of those screens opens. The bar also shows the hint about play points and reports when
 * the mode is left or the bar closes.
 */
#include "Core/UI/Slice.h"
#include "Engine/Base/Strings.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Matchup/MatchupActions.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Store/Season/SeasonActions.h"
#include "Game/Store/Season/SeasonStateSelectors.h"
#include "Game/UI/CommonComponents/TabNavigation.h"
#include "Game/UI/Hint/HintManager.h"

#include <algorithm>

namespace VEXO::Game::UI {

/// The header and the tabs that the mode's main screens share. A tab locks them all until its screen has opened.
class ManagerModeMainScreenTopBar final : public Core::UI::Slice {
    void Start() override {
        _tutorialButton->OnClick([this] { ShowPlayPointHint(); });
        _homeTabButton->AddOnClickAction([this] {
            // Either home may answer, as the action does not say which one it opens; the lock ends
            // with whichever comes.
            if (SwitchTo(_homeTabButton,
                         {ScreenNames::PlacementMatchDashboardScreen, ScreenNames::ManagerModeOwnerRankingScreen}))
                Dispatch(ManagerModeRankedMatchMainScreenRequestedAction{});
        });
        _rankingTabButton->AddOnClickAction([this] {
            if (SwitchTo(_rankingTabButton, {ScreenNames::ManagerModeChampionRankingsScreen}))
                Navigate(ScreenNames::ManagerModeChampionRankingsScreen, true);
        });
        _rewardsTabButton->AddOnClickAction([this] {
            if (SwitchTo(_rewardsTabButton, {ScreenNames::SeasonRewardsScreen}))
                Dispatch(ManagerRankDistributionRequestedAction{});
        });
        // Set directly and not through SwitchTo, so nothing is locked at the start and a first
        // click on the home tab does nothing.
        _currentTab = _homeTabButton;

        _isSettlement = SeasonStateSelectors::IsSeasonBeingSettled(Registry());
        _tabNavigation->SetButtonActivity(_rankingTabButton, _isSettlement);
        _tabNavigation->SetButtonActivity(_rewardsTabButton, _isSettlement);
        Observe(Screens().OnScreenChanged, &ManagerModeMainScreenTopBar::OnScreenChanged);
    }

    void OnAndroidBackButton() override {
        Core::ServiceLocator::Get<HintManager>().HideHint();
        Dispatch(LeavingManagerModeRankedAction{});
    }

    void OnClose() override {
        Slice::OnClose();
        Dispatch(ManagerModeMainScreenClosedAction{});
    }

    /// False for the tab that is current already.
    bool SwitchTo(const Handle<TabButton>& tab, std::vector<std::string> screensToAwait) {
        // The exchange returns the previous tab while storing the new one. From home to ranking it
        // returns home and the switch goes on; a second click on ranking returns ranking and stops
        // here, with nothing changed.
        if (std::exchange(_currentTab, tab) == tab)
            return false;
        // Must be in place before the caller navigates, or the screen could open unnoticed and the
        // tabs stay locked.
        _screensToAwait = std::move(screensToAwait);
        SetTabButtonInteractivity(false);
        return true;
    }

    void OnScreenChanged(const std::string& screen) {
        // Other screens leave the lock alone. Once the list is cleared, later changes end here as
        // well.
        if (std::ranges::count(_screensToAwait, screen) == 0)
            return;
        _screensToAwait.clear();
        SetTabButtonInteractivity(true);
    }

    void SetTabButtonInteractivity(bool isInteractable) const {
        _homeTabButton->SetInteractivity(isInteractable);
        // Lifting the lock must not open the ranking and the rewards during settlement, so these
        // two also depend on the flag.
        _rankingTabButton->SetInteractivity(isInteractable && !_isSettlement);
        _rewardsTabButton->SetInteractivity(isInteractable && !_isSettlement);
    }

    void ShowPlayPointHint() const {
        const auto reset = GetState<RankState>().ManagerModeResetTime.Get();
        if (!reset || !reset->ResetTimes)
            return;
        BaseHintData hint;
        // A play count of -1 selects the text for unlimited play, which brings its own padding.
        // Otherwise each reset hour is localized separately, so hours 6 and 18 give two texts
        // joined by a comma.
        if (reset->PlayCount == -1) {
            hint.Description = LocalizeKey("M_MANAGER_PLAY_POINT_UNLIMIT");
            hint.Overrides.PaddingOverride = {30, 30, 45, 45};
        } else {
            std::vector<std::string> times;
            for (const std::int64_t hour : *reset->ResetTimes)
                times.push_back(LocalizeKey("M_MANAGER_PLAY_POINT_RESET_TIME_INFO2", {hour}));
            hint = {LocalizeKey("M_MANAGER_PLAY_POINT_RESET_TIME_INFO1"), Strings::Join(times, ", ")};
        }
        ShowHint({*_tutorialButton, HintOnBoundsPosition::Down, HintDirection::Down}, hint);
    }

    Bound<Button> _tutorialButton{this, "tutorialButton"};
    Bound<TabNavigation> _tabNavigation{this, "tabNavigation"};
    Bound<TabButton> _homeTabButton{this, "homeTabButton"};
    Bound<TabButton> _rankingTabButton{this, "rankingTabButton"};
    Bound<TabButton> _rewardsTabButton{this, "rewardsTabButton"};
    Handle<TabButton> _currentTab;
    std::vector<std::string> _screensToAwait;
    bool _isSettlement = false;
};
VEXO_COMPONENT(ManagerModeMainScreenTopBar)

} // namespace VEXO::Game::UI
