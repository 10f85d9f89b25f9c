#pragma once

#include "Core/UI/ComponentEx.h"
#include "Engine/Scene/Tween.h"

namespace VEXO::Game::UI {

/// The outcome animation of an agent's result: a short one for a normal request, and for a special one a first stage
/// followed by a success or a failure stage, which the skip button cuts short.
class AgentResultAnimationPlayer final : public Core::UI::ComponentEx {
public:
    void PlayerNormalAgentAnimation();
    void PlaySpecialDefaultAgentAnimation(bool isSuccess);
    void PlayerSpecialIconTmAgentAnimation(bool isSuccess);
    /// The end of the last stage, or a skip.
    void OnAnimationFinished();
    void ResetView() const;

private:
    void OnCreate() override;
    void PlaySpecial(const Sequence& firstStage, const Sequence& successStage, const Sequence& failStage,
                     bool isSuccess);

    Bound<Node> _animationScreenParentTransform{this, "animationScreenParentTransform"};
    Bound<Button> _skipAnimationButton{this, "skipAnimationButton"};
    Bound<Node> _normalAgentAnimationParentTransform{this, "normalAgentAnimationParentTransform"};
    Bound<Node> _specialAgentAnimationParentTransform{this, "specialAgentAnimationParentTransform"};
    Bound<Sequence> _normalAgentIconAnimation{this, "normalAgentIconAnimation"};
    Bound<Sequence> _spacialDefaultAgentFirstStageAnimation{this, "spacialDefaultAgentFirstStageAnimation"};
    Bound<Sequence> _spacialDefaultAgentFailAnimation{this, "spacialDefaultAgentFailAnimation"};
    Bound<Sequence> _spacialDefaultAgentSuccessAnimation{this, "spacialDefaultAgentSuccessAnimation"};
    Bound<Sequence> _spacialIconTmAgentFirstStageAnimation{this, "spacialIconTmAgentFirstStageAnimation"};
    Bound<Sequence> _spacialIconTmAgentFailAnimation{this, "spacialIconTmAgentFailAnimation"};
    Bound<Sequence> _spacialIconTmAgentSuccessAnimation{this, "spacialIconTmAgentSuccessAnimation"};
    Bound<Sequence> _rewardPresentationWavesAnimation{this, "rewardPresentationWavesAnimation", IfPresent};
    Bound<Sequence> _rewardPresentationGlowAnimation{this, "rewardPresentationGlowAnimation", IfPresent};
};

} // namespace VEXO::Game::UI
