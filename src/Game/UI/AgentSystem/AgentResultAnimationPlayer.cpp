/*
 * Plays the outcome animation of an agent request, and ends in OnAnimationFinished whether the
 * last stage runs out or the skip button is pressed. The play methods turn on the shared parent
 * node and just one of the two layers below it, so the normal and the special layer do not show
 * together. OnAnimationFinished hides the shared parent again and then starts the reward
 * animations.
 */
#include "Game/UI/AgentSystem/AgentResultAnimationPlayer.h"

namespace VEXO::Game::UI {

void AgentResultAnimationPlayer::OnCreate() {
    _skipAnimationButton->SetOnClick([this] { OnAnimationFinished(); });
    ResetView();
}

// The shared parent node keeps its state here; the play methods turn it on and OnAnimationFinished
// turns it off.
void AgentResultAnimationPlayer::ResetView() const {
    _normalAgentAnimationParentTransform->SetActive(false);
    _specialAgentAnimationParentTransform->SetActive(false);
    _skipAnimationButton->SetActive(false);
}

void AgentResultAnimationPlayer::PlayerNormalAgentAnimation() {
    _animationScreenParentTransform->SetActive(true);
    _normalAgentAnimationParentTransform->SetActive(true);
    _specialAgentAnimationParentTransform->SetActive(false);
    _skipAnimationButton->SetActive(false);
    _normalAgentIconAnimation->Play([this] { OnAnimationFinished(); });
}

void AgentResultAnimationPlayer::PlaySpecialDefaultAgentAnimation(bool isSuccess) {
    PlaySpecial(*_spacialDefaultAgentFirstStageAnimation, *_spacialDefaultAgentSuccessAnimation,
                *_spacialDefaultAgentFailAnimation, isSuccess);
}

void AgentResultAnimationPlayer::PlayerSpecialIconTmAgentAnimation(bool isSuccess) {
    PlaySpecial(*_spacialIconTmAgentFirstStageAnimation, *_spacialIconTmAgentSuccessAnimation,
                *_spacialIconTmAgentFailAnimation, isSuccess);
}

void AgentResultAnimationPlayer::PlaySpecial(const Sequence& firstStage, const Sequence& successStage,
                                             const Sequence& failStage, bool isSuccess) {
    _animationScreenParentTransform->SetActive(true);
    _normalAgentAnimationParentTransform->SetActive(false);
    _specialAgentAnimationParentTransform->SetActive(true);
    _skipAnimationButton->SetActive(true);
    // The lambda holds its own copy of the chosen stage, because the reference parameters end with
    // this call while the first stage is still running. With `isSuccess` false, that copy is
    // `failStage`.
    firstStage.Play(
        [this, second = isSuccess ? successStage : failStage] { second.Play([this] { OnAnimationFinished(); }); });
}

void AgentResultAnimationPlayer::OnAnimationFinished() {
    // A skipped first stage never starts its second; the stages that follow it are stopped as well, so that none
    // ends behind the hidden layer and reveals the rewards once more.
    for (const auto* animation :
         {&_normalAgentIconAnimation, &_spacialIconTmAgentFirstStageAnimation, &_spacialDefaultAgentFirstStageAnimation,
          &_spacialDefaultAgentSuccessAnimation, &_spacialDefaultAgentFailAnimation,
          &_spacialIconTmAgentSuccessAnimation, &_spacialIconTmAgentFailAnimation})
        (*animation)->SkipToEnd();
    _animationScreenParentTransform->SetActive(false);
    // Both reward animations are bound as optional. If either is absent, neither plays.
    if (_rewardPresentationWavesAnimation && _rewardPresentationGlowAnimation) {
        _rewardPresentationWavesAnimation->Play();
        _rewardPresentationGlowAnimation->Play();
    }
}

VEXO_COMPONENT(AgentResultAnimationPlayer)

} // namespace VEXO::Game::UI
