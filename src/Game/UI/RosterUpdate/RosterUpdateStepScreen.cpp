/*
 * Drives the screens of a roster update wizard. The base class wires the next button, the step
 * title and the watch for failures, and each screen supplies the action to dispatch. A click
 * passes the one-shot flag and reaches OnNextStep; a changed FailedStepCount in the state clears
 * that flag and calls OnStepFailed. The intro and player screens add an animation: the intro's end
 * calls OnNextStep directly, while the player screen keeps its button locked until the end.
 */
#include "Game/UI/RosterUpdate/RosterUpdateStepScreen.h"

#include "Core/UI/ApplicationActions.h"
#include "Game/Store/RosterUpdate/RosterUpdateState.h"

namespace VEXO::Game::UI {

RosterUpdateStepScreen::RosterUpdateStepScreen() {
    WhenCreated([this] {
        if (_stepTitleText)
            _stepTitleText->SetKey("$M_ROSTERUPDATE_SCREEN_COMMON_STEPNUM", {*_stepNumber});
        _nextStepButton->OnClick([this] {
            // std::exchange returns the old flag while setting it, so a quick second tap finds
            // true and dispatches nothing.
            if (!std::exchange(_isNavigationClicked, true))
                OnNextStep();
        });
        // Failures counted before this screen was created are not its own. With a count of 2 here,
        // OnStepFailed waits until the state holds another number.
        _failedStepCount = GetState<RosterUpdateState>().FailedStepCount;
        Subscribe<RosterUpdateState>(&RosterUpdateStepScreen::OnRosterUpdateChanged);
    });
}

void RosterUpdateStepScreen::OnAndroidBackButton() {
    Dispatch(Core::UI::ApplicationQuitRequested{});
}

void RosterUpdateStepScreen::OnRosterUpdateChanged() {
    const int failedStepCount = GetState<RosterUpdateState>().FailedStepCount;
    // Stores the new count and compares the old one in a single step. Other changes of the state
    // leave the count equal and end here, so they do not reopen the button.
    if (std::exchange(_failedStepCount, failedStepCount) == failedStepCount)
        return;
    _isNavigationClicked = false;
    OnStepFailed();
}

/// Moves on by itself. Its button appears only when the first call to the server has failed.
class RosterUpdateIntroScreen final : public RosterUpdateStepScreen {
    void Start() override {
        _introAnimation->Play([this] { OnNextStep(); });
    }
    // Reached from the end of the animation and, after a failure, from the button, so a retry
    // repeats the same action.
    void OnNextStep() override { Dispatch(RosterUpdateIntroCompletedAction{}); }
    void OnStepFailed() override { GetNode().Set("hasFailed", true); }

    // While the intro plays, a question on top of it would be swept away by the next screen.
    void OnAndroidBackButton() override {
        if (GetNode().Get("hasFailed").ToBool())
            RosterUpdateStepScreen::OnAndroidBackButton();
    }

    Bound<Sequence> _introAnimation{this, "introAnimation"};
};

/// Step 1. The server has done the work already; the progress only tells the user what has changed.
class RosterUpdatePlayerScreen final : public RosterUpdateStepScreen {
    static constexpr int MessageCount = 5;
    static inline const TimeSpan AnimationDuration = 9500_ms;

    void Start() override {
        _nextStepButton->SetInteractable(false);
        // Draws 0% before the tween's first step. As _message starts at 0, message 1 counts as a
        // change and its text is set.
        OnAnimationUpdate(0);
        _anim = Tween::Value(GetNode(), 0, 1, AnimationDuration, [this](float done) { OnAnimationUpdate(done); })
                    .SetEase(Ease::Linear)
                    .OnComplete([this] { OnAnimationEnd(); });
        Dispatch(PlayerUpdateAnimationStartedAction{});
        // Comes after _anim is assigned, because OnDataChanged pauses or resumes that tween.
        Subscribe<RosterUpdateState>(&RosterUpdatePlayerScreen::OnDataChanged);
    }

    void OnNextStep() override { Dispatch(RosterUpdateNationalTeamRequestedAction{}); }

    void OnAnimationUpdate(float done) {
        GetNode().Set("progress", done);
        _percentageText->SetText(std::to_string(static_cast<int>(done * 100)) + "%");
        // Four equal steps lead through five messages: 0 gives 1, 0.5 gives 1 + 2 = 3, and 1 gives
        // 5. The upper limit holds the number at 5 should the value overshoot.
        const int message = std::min(1 + static_cast<int>(done * (MessageCount - 1)), MessageCount);
        // The tween calls this over and over, so the text is set only when the number changes.
        if (std::exchange(_message, message) != message)
            _progressText->SetKey("$M_ROSTERUPDATE_SCREEN_PLAYER_TEXT" + std::to_string(message));
    }

    void OnAnimationEnd() {
        GetNode().Set("isStepFinished", true);
        _nextStepButton->SetInteractable(true);
        _attentionAnimation->Play();
    }

    void OnDataChanged() {
        if (GetState<RosterUpdateState>().PlayerAnimationPlaying)
            _anim.Resume();
        else
            _anim.Pause();
    }

    Bound<LocalizedText> _progressText{this, "progressText"};
    Bound<Text> _percentageText{this, "percentageText"};
    Bound<Sequence> _attentionAnimation{this, "attentionAnimation"};
    Tween _anim;
    int _message = 0;
};

class RosterUpdateNationalTeamScreen final : public RosterUpdateStepScreen {
    void OnNextStep() override { Dispatch(RosterUpdateNationalTeamSelectionRequestedAction{}); }
};

/// The back key only asks whether to quit: after a declined question the next button still leads on.
class RosterUpdateClubTeamScreen final : public RosterUpdateStepScreen {
    void OnNextStep() override { Dispatch(RosterUpdateClubTeamSelectionRequestedAction{}); }
};

VEXO_SCREEN(RosterUpdateIntroScreen)
VEXO_SCREEN(RosterUpdatePlayerScreen)
VEXO_SCREEN(RosterUpdateNationalTeamScreen)
VEXO_SCREEN(RosterUpdateClubTeamScreen)

} // namespace VEXO::Game::UI
