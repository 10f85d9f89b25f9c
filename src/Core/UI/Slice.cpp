/*
 * Runs the opening and closing of one slice and the sequences that animate them. Opening activates
 * the slice, resubscribes it to the stores, waits for data if so configured, then plays the
 * entrance or jumps to its end; both ways lead to `FinishOpening`. Closing plays the entrance
 * backward or a separate sequence and reports through a callback, after which `OnClose`
 * unsubscribes and deactivates. Since a kept slice may open again, each entrance first clears what
 * the last exit left behind.
 */
#include "Core/UI/Slice.h"

#include "Engine/Tasks/Waits.h"

namespace VEXO::Core::UI {

VEXO_COMPONENT(TransitionAnimationController)
VEXO_COMPONENT(Slice)

void TransitionAnimationController::ShowAtRest() const {
    UndoTransitionOut();
    _transitionIn->SkipToEnd();
}

void TransitionAnimationController::ShowAtStart() const {
    UndoTransitionOut();
    _transitionIn->Rewind();
}

// The exit sequence is a separate one, so a slice that left by it would still look gone after its
// entrance had played, unless this rewinds it.
void TransitionAnimationController::UndoTransitionOut() const {
    if (_transitionOut && _transitionOut->Progress() > 0)
        _transitionOut->Rewind();
}

void TransitionAnimationController::PlayTransitionInAnimation(std::function<void()> onComplete) const {
    UndoTransitionOut();
    PlayTransitionAnimation(_transitionIn, false, std::move(onComplete));
}

void TransitionAnimationController::PlayTransitionOutAnimation(bool playTransitionOutAnimation,
                                                               bool playCustomTransitionOutAnimation,
                                                               std::function<void()> onComplete) const {
    if (!playTransitionOutAnimation)
        onComplete();
    else if (playCustomTransitionOutAnimation)
        PlayTransitionAnimation(_transitionOut, false, std::move(onComplete));
    else
        PlayTransitionAnimation(_transitionIn, true, std::move(onComplete));
}

void TransitionAnimationController::PlayTransitionAnimation(const Sequence& sequence, bool playBackwards,
                                                            std::function<void()> onComplete) {
    // The start is set only when the sequence stands still. An entrance 40% through that is told
    // to play backward leaves from 40%, where skipping to the end first would make it jump.
    if (!sequence.IsPlaying())
        playBackwards ? sequence.SkipToEnd() : sequence.Rewind();
    playBackwards ? sequence.PlayBackward(std::move(onComplete)) : sequence.PlayForward(std::move(onComplete));
}

Slice::Slice() {
    WhenCreated([this] {
        AnimationController = GetNode().GetComponent<TransitionAnimationController>();
        if (!AnimationController && GetNode().Has("transitionIn"))
            AnimationController = GetNode().AddComponent<TransitionAnimationController>();
        if (*_navigatesBack) {
            GetNode().Get("backButton").As<Button>().OnClick([this] {
                // A press during a change of screen is dropped. Otherwise the hook runs first, and
                // the slice's `consumeAndroidBackButton` setting, not what the hook did, decides
                // whether to go back as well.
                if (!IsNavigating() && !ProcessAndroidBackButton())
                    NavigateBack();
            });
        }
    });
}

bool Slice::ProcessAndroidBackButton() {
    OnAndroidBackButton();
    return _consumeAndroidBackButton;
}

Task<> Slice::Open() {
    _isOpening = true;
    SetActive(true);
    ResubscribeToStoreRegistry();
    if (*_playOpenAnimationAfterDataInitialization) {
        SetCanvasEnabled(false);
        co_await WaitUntil([this] { return DataInitialized; });
        SetCanvasEnabled(true);
    }
    if (*_entranceWaitsForData && !DataInitialized && AnimationController && !ShouldSkipOpeningAnimation()) {
        AnimationController->ShowAtStart();
        CanvasGroup(GetNode()).SetBlocksRaycasts(false);
        // Late in the frame, so that data that arrive in its updates start the entrance in the same frame.
        while (!DataInitialized)
            co_await Yield(FramePhase::LateUpdate);
        CanvasGroup(GetNode()).SetBlocksRaycasts(true);
    }
    if (!ShouldSkipOpeningAnimation()) {
        PlayOpenAnimation();
        co_return;
    }
    // A slice that was kept still looks as its closing animation left it.
    if (AnimationController)
        AnimationController->ShowAtRest();
    FinishOpening();
}

void Slice::PlayOpenAnimation() {
    if (AnimationController)
        AnimationController->PlayTransitionInAnimation([this] { FinishOpening(); });
    else
        FinishOpening();
}

// The flag lets the hook run once per opening. `SliceCache::Abandon` replays the entrance of a
// slice that may have finished opening long ago, and that replay ends here without calling it
// again.
void Slice::FinishOpening() {
    if (std::exchange(_isOpening, false))
        OnOpenAnimationFinished();
}

// The node stays active while it is hidden, unlike with `SetActive(false)`; it is merely
// transparent and lets taps through.
void Slice::SetCanvasEnabled(bool isEnabled) const {
    GetNode().SetAlpha(isEnabled ? 1 : 0);
    CanvasGroup(GetNode()).SetBlocksRaycasts(isEnabled);
}

void Slice::PlayCloseAnimation(std::function<void()> onAnimationFinish) {
    if (!AnimationController)
        return onAnimationFinish();
    AnimationController->PlayTransitionOutAnimation(_playTransitionOutAnimation, _playCustomTransitionOutAnimation,
                                                    std::move(onAnimationFinish));
}

void Slice::OnClose() {
    UnsubscribeFromStoreRegistry();
    SetActive(false);
}

} // namespace VEXO::Core::UI
