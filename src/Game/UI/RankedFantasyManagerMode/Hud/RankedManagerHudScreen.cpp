/*
 * Runs the live match view. Records from the match loop become store actions and also set the
 * clock and the possession bar directly, while the playback is drawn onto the field in every
 * frame. The feed is registered at the start and again whenever the HUD state asks for it, each
 * registration taking the place of the last. The tab bar is a separate component: it closes the
 * open popups before it opens the chosen one, and follows screen changes to know which tab to mark
 * as selected.
 */
#include "Core/UI/Slice.h"
#include "Engine/Device/Device.h"
#include "Engine/Device/KeepAwake.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/MatchPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Matchup/LiveMatch.h"
#include "Game/Store/Matchup/MatchupActions.h"
#include "Game/Store/Matchup/MatchupState.h"
#include "Game/UI/CommonComponents/Buttons.h"
#include "Game/UI/RankedFantasyManagerMode/Hud/GameField.h"
#include "Game/UI/RankedFantasyManagerMode/Hud/HudWidgets.h"
#include "Game/UI/RankedFantasyManagerMode/MatchViews.h"

namespace VEXO::Game::UI {
namespace {

/// The match as it is played. It turns the feed into actions, and draws the playback in every frame.
class RankedManagerHudScreen final : public Core::UI::Slice {
    void Start() override {
        Keep(Device::KeepAwake());
        // The token ends with this screen, so that work begun by the action can stop when the
        // screen is destroyed.
        Dispatch(GameScreenShownAction{DestroyCancellationToken()});
        Observe(Device::PauseChanged(), &RankedManagerHudScreen::OnApplicationPause);

        _abandonButton->OnClick([this] { AskToAbandon(); });
        _abandonToggle->OnValueChanged([this](bool isOn) { ShowAbandonButton(isOn); });
        Button(_detailPicker->GetNode()).OnClick([this] { TogglePlayerDetails(); });
        // Each handler captures its own copy of the index, since the loop variable is gone by the
        // time a button is tapped.
        for (std::size_t option = 0; option < _detailViewButtons->size(); ++option)
            Observe(_detailViewButtons->at(option)->WasClickedAction, [this, option] { ChoosePlayerDetail(option); });

        RegisterFeEvents();
        Subscribe<RankedManagerHudState>(&RankedManagerHudScreen::OnHudStateChanged);
        _gameField->FillTokens();
    }

    void Update() override {
        // Until the loop has a playback and it reports ready, frames pass without drawing
        // anything.
        if (const auto playback = _managerMode->SimUpdater(); playback && playback->IsReady())
            _gameField->Draw(*playback);
    }

    void OnClose() override {
        Dispatch(RankedManagerHudScreenClosedAction{});
        Slice::OnClose();
    }

    // The handlers in the feed capture this, so their subscriptions must not outlast the screen.
    void OnDestroy() override { _feed.clear(); }

    void OnHudStateChanged() {
        const auto& hud = GetState<RankedManagerHudState>();
        // The picker's icon follows the mode in the store. If no option has that mode, the icon
        // stays as it was.
        for (const auto& option : *_detailViewButtons) {
            if (option->Mode() == hud.CurrentPlayerDetailMode)
                _detailPicker->ChangeIcon(option->Icon());
        }
        // The flag is a one-time request. RegisterFeEvents lowers it again; left up, it would
        // cause a new registration at every later change of the HUD state.
        if (hud.IsRankedManagerHudReRegister)
            RegisterFeEvents();
    }

    void RegisterFeEvents() {
        // The assignment drops the subscriptions of an earlier registration before the Listen
        // calls below append theirs. Appending to the old list instead would have each record
        // handled twice after a second registration.
        _feed = DispatchFeedActions(*_managerMode);
        Listen<Q7FeEventKeyframeSeconds>([this](const auto& clock) { _matchTimer->SetTime(clock.Seconds); });
        Listen<Q7FeEventMatchEventStartHalf>([this](const auto& half) { OnHalfBoundary(half.HalfType); });
        Listen<Q7FeEventMatchEventEndHalf>([this](const auto& half) { OnHalfBoundary(half.HalfType); });
        // Unlike the start and end records, this one goes to ShowHalf without the range check of
        // OnHalfBoundary.
        Listen<Q7FeEventMatchEventCurrentHalf>([this](const auto& half) { ShowHalf(half.HalfType); });
        Listen<Q7FeEventMatchEventExtraMinutes>([this](const auto& added) {
            // A record with zero minutes leaves the clock's extra time untouched.
            if (added.Minutes > 0)
                _matchTimer->SetExtraMinutes(added.Minutes);
        });
        Listen<Q7FeEventTeamEventPossessionOverall>([this](const auto& possession) {
            // Possession is reported per side, and the bar expects our share. With 62 for our side
            // and 38 for the other, only the 62 is passed on.
            if (possession.Side == GetState<MatchDerivativeState>().TeamSide)
                _possessionBar->SetPossession(static_cast<float>(possession.PossessionOverall));
        });
        Dispatch(RankedManagerHudReRegisterFeEventAction{false});
    }

    // Registers one handler for a record type and stores the subscription in _feed, which must
    // already hold the result of DispatchFeedActions, as that assignment replaces the whole list.
    template <class Record>
    void Listen(std::function<void(const Record&)> handler) {
        _feed.push_back(_managerMode->Register<Record>(std::move(handler)));
    }

    void OnHalfBoundary(int halfType) {
        using enum MatchHalfType;
        // Lets through the values from First to EndOfGame except PenaltyShootOut; any other number
        // changes neither the clock nor the picker.
        if (const auto half = static_cast<MatchHalfType>(halfType);
            half >= First && half <= EndOfGame && half != PenaltyShootOut)
            ShowHalf(halfType);
    }

    void ShowHalf(int halfType) {
        _matchTimer->SetHalfType(static_cast<MatchHalfType>(halfType));
        // A new half folds an open picker. The check is needed because the toggle would unfold a
        // closed one.
        if (IsPlayerDetailsExpanded())
            TogglePlayerDetails();
    }

    bool IsPlayerDetailsExpanded() const { return _detailOptions->IsActiveSelf(); }

    void TogglePlayerDetails() {
        // The options change first, so the test below reads the new state: just shown means the
        // picker unfolds, just hidden means it folds.
        _detailOptions->SetActive(!IsPlayerDetailsExpanded());
        if (IsPlayerDetailsExpanded())
            _detailPicker->OnClick();
        else
            _detailPicker->OnClose();
    }

    // Hides the options itself rather than through TogglePlayerDetails, because OnNewIconSelected
    // already folds the picker. A tap on the option already chosen takes the same path and so
    // simply closes the picker.
    void ChoosePlayerDetail(std::size_t option) {
        _detailOptions->SetActive(false);
        _detailPicker->OnNewIconSelected(_detailViewButtons->at(option)->Icon());
    }

    /// The picker of what the tokens show folds before the back key may show the way out.
    bool CloseOpenPart() override {
        if (!IsPlayerDetailsExpanded())
            return false;
        // Returning true tells the caller that something was closed; false above means there was
        // nothing to fold.
        TogglePlayerDetails();
        return true;
    }

    /// The back key shows the way out of the match, or hides it again; giving up still takes the button.
    void OnAndroidBackButton() override {
        // While the reveal animation runs the toggle is not interactable, and the back key is
        // ignored just as a tap would be.
        if (_abandonToggle->IsInteractable())
            _abandonToggle->SetIsOn(!_abandonToggle->IsOn());
    }

    void ShowAbandonButton(bool isShown) const {
        // Locked until the animation completes, so that a second change cannot reverse a reveal
        // that is still under way.
        _abandonToggle->SetInteractable(false);
        const auto onComplete = [this] { _abandonToggle->SetInteractable(true); };
        if (isShown)
            _abandonReveal->PlayForward(onComplete);
        else
            _abandonReveal->PlayBackward(onComplete);
    }

    Task<> AskToAbandon() {
        const auto answer = co_await OpenPopup(GenericInfoPopupConfig{
            .PopupTitle = "$M_MANAGER_MATCH_POPUP_ABANDONMENT_TITLE",
            .PopupDescription = "$M_MANAGER_MATCH_POPUP_ABANDONMENT_DESC",
            .ConfirmButtonText = "$M_MANAGER_MATCH_POPUP_ABANDONMENT_CONFIRM",
            .CancelButtonText = "$M_MANAGER_MATCH_POPUP_ABANDONMENT_CANCEL",
            .EnabledButtons = InfoButtons::Confirm | InfoButtons::Cancel | InfoButtons::Close,
            .IsAndroidBackButtonAllowed = true,
        });
        // Any answer but a confirmation, closing the popup included, switches the toggle off, and
        // its handler then hides the abandon button.
        if (answer.IsConfirmed())
            Dispatch(AbandonMatchConfirmedAction{});
        else
            _abandonToggle->SetIsOn(false);
    }

    void OnApplicationPause(bool isPaused) {
        if (isPaused)
            Dispatch(PauseWhileManagerModeMatchAction{});
        else
            Dispatch(ResumeWhileManagerModeMatchAction{});
    }

    Bound<ManagerModeGameField> _gameField{this, "gameField"};
    Bound<ManagerModeMatchTimer> _matchTimer{this, "matchTimer"};
    Bound<ManagerModeMatchPossessionBar> _possessionBar{this, "possessionBar"};
    Bound<FloatingButton> _detailPicker{this, "detailPicker"};
    Bound<Node> _detailOptions{this, "detailOptions"};
    // Bound to the same name as _detailOptions: one gives the node to show or hide, the other the
    // buttons in it.
    Bound<std::vector<PlayerGoStoneDetailViewButton>> _detailViewButtons{this, "detailOptions"};
    Bound<Toggle> _abandonToggle{this, "abandonToggle"};
    Bound<Sequence> _abandonReveal{this, "abandonReveal"};
    Bound<Button> _abandonButton{this, "abandonButton"};

    Core::Inject<ManagerModeLoop> _managerMode;
    // Holds both the subscriptions that turn records into actions and those that update the
    // widgets.
    std::vector<Subscription> _feed;
};
VEXO_SCREEN(RankedManagerHudScreen)

/// The HUD's tabs. Their popups leave the bar free, so that the user goes straight from one to another.
class RankedManagerHudMatchPopupBottomBar final : public Core::UI::ComponentEx {
    // Pairs a tab's button with the name of its popup, which is how ColorButtons matches a screen
    // to a tab.
    struct HudTabConfig {
        Handle<ColoredButton> Button;
        std::string ScreenName;
    };

    void Start() override {
        AddTab<RankedHudTeamTacticsPopupConfig>(*_showTeamTacticsButton);
        AddTab<ManagerModeMatchPersonalTacticsConfig>(*_showPersonalTacticsButton);
        AddTab<ManagerModeMatchFormationConfig>(*_showTeamFormationButton);
        AddTab<ManagerModeMatchFactsConfig>(*_showMatchFactsButton);
        Observe(Screens().OnScreenChanged, &RankedManagerHudMatchPopupBottomBar::ColorButtons);
    }

    template <class Config>
    void AddTab(const Handle<ColoredButton>& button) {
        _hudTabs.push_back({button, Config::PopupName});
        // A fresh Config is made at every tap, so nothing carries over from an earlier opening.
        button->GetButton().OnClick([this] { ProcessToScreen(Config{}); });
    }

    template <class Config>
    Task<> ProcessToScreen(Config config) {
        // Ignores a tap on the tab already open, during a navigation, or while another change of
        // tabs is still closing popups.
        if (_currentHudTab == Config::PopupName || IsNavigating() || _isChangingTabs)
            co_return;
        _isChangingTabs = true;
        co_await CloseAllPopups(DestroyCancellationToken());
        // The popup's task is not awaited, so the flag below is lowered without waiting for the
        // user to close the popup.
        OpenPopup(config).Forget();
        _isChangingTabs = false;
    }

    void ColorButtons(const std::string& currentScreen) {
        // Any other popup lies over the tab's own, and leaves the tab selected.
        const bool isTab = std::ranges::count(_hudTabs, currentScreen, &HudTabConfig::ScreenName) > 0;
        // Only a tab's popup or the HUD itself changes the selection; the HUD clears it, which
        // lets the same tab be opened again.
        if (!isTab && currentScreen != ScreenNames::RankedManagerHudScreen)
            return;
        _currentHudTab = isTab ? currentScreen : "";
        for (const HudTabConfig& tab : _hudTabs)
            tab.Button->SetSelectedColor(tab.ScreenName == _currentHudTab);
    }

    Bound<ColoredButton> _showTeamTacticsButton{this, "teamTacticsTab"};
    Bound<ColoredButton> _showPersonalTacticsButton{this, "personalTacticsTab"};
    Bound<ColoredButton> _showTeamFormationButton{this, "formationTab"};
    Bound<ColoredButton> _showMatchFactsButton{this, "matchFactsTab"};

    std::vector<HudTabConfig> _hudTabs;
    /// The name of its popup; empty when none is open.
    std::string _currentHudTab;
    // Covers the whole closing phase, which may take several navigations with gaps between them
    // that IsNavigating alone need not cover.
    bool _isChangingTabs = false;
};
VEXO_COMPONENT(RankedManagerHudMatchPopupBottomBar)

} // namespace
} // namespace VEXO::Game::UI
