#include "Game/UI/Crafting/CraftingProbabilityBar.h"

#include <algorithm>
#include <cmath>

namespace VEXO::Game::UI {

namespace {

/// A chance that is not a number draws as none.
float Clamped(float amount) {
    return std::isnan(amount) ? 0.f : std::clamp(amount, 0.f, 1.f);
}

} // namespace

void CraftingProbabilityBar::SetFillAmount(float mainFillAmount, float secondaryFillAmount) const {
    mainFillAmount = Clamped(mainFillAmount);
    secondaryFillAmount = Clamped(secondaryFillAmount);
    GetNode().Set("full", secondaryFillAmount >= 1.f);
    const auto segments = static_cast<float>(_bars->size());
    float segmentsBefore = 0;
    for (const Node& bar : *_bars) {
        bar.Set("mainFill", std::clamp(mainFillAmount * segments - segmentsBefore, 0.f, 1.f));
        bar.Set("secondaryFill", std::clamp(secondaryFillAmount * segments - segmentsBefore, 0.f, 1.f));
        ++segmentsBefore;
    }
}

void CraftingProbabilityBar::SetFillAmountWithAnimation(float mainFillAmount, float secondaryFillAmount) {
    const auto duration = TimeSpan::FromSeconds(*_fillAnimationSpeed);
    const auto fillMain = [this](float amount) { SetFillAmount(amount, 0); };
    const auto fillSecondary = [this, mainFillAmount](float amount) { SetFillAmount(mainFillAmount, amount); };
    // A fill still running is stopped first: two fills driving the same segments would draw them in turn, and the
    // bar would end at whichever finished last rather than at the newest chance.
    _animation.Kill();
    _animation = Tween::Chain(GetNode())
                     .Append(Tween::Value(GetNode(), 0, mainFillAmount, duration, fillMain))
                     .Append(Tween::Value(GetNode(), 0, secondaryFillAmount, duration, fillSecondary));
}

VEXO_COMPONENT(CraftingProbabilityBar)

} // namespace VEXO::Game::UI
