#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Tween.h"

namespace VEXO::Game::UI {

/// A chance of success in equal segments, with the chance that a boost makes of it behind. Both run from 0 to 1.
class CraftingProbabilityBar final : public Component {
public:
    void SetFillAmount(float mainFillAmount, float secondaryFillAmount) const;
    /// From empty: first the one, then the other.
    void SetFillAmountWithAnimation(float mainFillAmount, float secondaryFillAmount);

private:
    Bound<std::vector<Node>> _bars{this, "bars"};
    Bound<float> _fillAnimationSpeed{this, "fillAnimationSpeed", 0.5f};
    Tween _animation;
};

} // namespace VEXO::Game::UI
