#pragma once

#include "Core/UI/ComponentEx.h"
#include "Engine/Scene/Tween.h"

namespace VEXO::Game::UI {

/// Plays a sprite sheet, a `Picture` with `rows` and `columns`, from end to end.
class FlipBookLoop final : public Component {
    void Start() override;

    Bound<Image> _image{this, "image"};
    Bound<bool> _looped{this, "looped", true};
    Bound<int> _fps{this, "fps", 30};
};

/// Plays a sprite sheet in three segments: a start, a loop that lasts until `ExitAnimation`, and an exit.
class FlipBookStartLoopEnd final : public Component {
public:
    void StartAnimation();
    void ExitAnimation();

private:
    void Start() override;
    Tween PlayTo(int frame);

    Bound<Image> _image{this, "image"};
    Bound<int> _spriteRows{this, "spriteRows", 8};
    Bound<int> _spriteColumns{this, "spriteColumns", 12};
    Bound<int> _fps{this, "fps", 30};
    Bound<int> _loopStartFrame{this, "loopStartFrame", 0};
    Bound<int> _loopLastFrame{this, "loopLastFrame", 0};
    Bound<int> _lastFrame{this, "lastFrame", 0};
    Tween _tween;
};

/// A number whose digits each roll a full turn and then land. Positions above the number stay blank.
class NumericRollingCounter final : public Core::UI::ComponentEx {
public:
    void AnimateToValue(int value);
    void StartAnimation();

    int Value = 0;

private:
    void AnimateDigit(int position, const RectTransform& column, const Node& blurOverlay) const;

    /// In units of height per second.
    Bound<float> _animationSpeed{this, "animationSpeed", 230};
    Bound<TimeSpan> _perDigitAnimationDelay{this, "perDigitAnimationDelay", 10_ms};
    Bound<float> _perDigitSpeedMultiplier{this, "perDigitSpeedMultiplier", 20};
    Bound<float> _easingFactor{this, "easingFactor", 1.5f};
    Bound<float> _digitHeight{this, "digitHeight", 50};
    Bound<TimeSpan> _blurFadeDuration{this, "blurFadeDuration", 500_ms};
    /// From the units up; each has a `digitColumn` that rests at its parent's corner, and a `blurOverlay`.
    Bound<std::vector<Node>> _digits{this, "digits"};
};

} // namespace VEXO::Game::UI
