/*
 * Animates sprite sheets and rolling digits with tweens. Both flip books go through `PlayFrames`,
 * which turns a range of frames and a rate into a linear tween on the image's `frame`; the
 * three-part one chains such tweens and keeps the latest so that it can be stopped. The counter
 * rolls its digit columns through a full turn and lands them from the completion callback.
 */
#include "Game/UI/CommonComponents/FrameAnimations.h"

#include <cmath>

namespace VEXO::Game::UI {
namespace {

int NumberOf(const Image& image, const char* property) {
    return image.Get(property).As<int>();
}

/// Shows the frames from `first` up to `end`, which itself shows only once the time is up.
Tween PlayFrames(const Image& image, int first, int end, int fps) {
    const int lastCell = NumberOf(image, "rows") * NumberOf(image, "columns") - 1;
    // A sheet of 8 by 12 at 30 fps runs from 0 to 96 in 3.2 seconds; the final 96 has no cell and
    // is held at 95.
    const auto show = [=](float frame) { image.Set("frame", std::min(static_cast<int>(frame), lastCell)); };
    const TimeSpan duration = TimeSpan::FromSeconds(static_cast<double>(end - first) / std::max(fps, 1));
    return Tween::Value(image, static_cast<float>(first), static_cast<float>(end), duration, show)
        .SetEase(Ease::Linear);
}

} // namespace

VEXO_COMPONENT(FlipBookLoop)
VEXO_COMPONENT(FlipBookStartLoopEnd)
VEXO_COMPONENT(NumericRollingCounter)

void FlipBookLoop::Start() {
    const int cells = NumberOf(_image, "rows") * NumberOf(_image, "columns");
    PlayFrames(_image, 0, cells, _fps).SetLoops(*_looped ? Tween::Forever : 1);
}

void FlipBookStartLoopEnd::Start() {
    _image->Set("rows", *_spriteRows);
    _image->Set("columns", *_spriteColumns);
    StartAnimation();
}

Tween FlipBookStartLoopEnd::PlayTo(int frame) {
    // Two tweens must not drive `frame` at once. The new one starts from the frame now showing, so
    // leaving the loop midway makes no jump.
    _tween.Kill();
    return _tween = PlayFrames(_image, NumberOf(_image, "frame"), frame, _fps);
}

void FlipBookStartLoopEnd::StartAnimation() {
    _image->Set("frame", 0);
    // The first tween ends on the loop's start frame, which `PlayTo` then reads back as the start
    // of the range to repeat.
    PlayTo(_loopStartFrame).OnComplete([this] { PlayTo(_loopLastFrame).SetLoops(Tween::Forever); });
}

void FlipBookStartLoopEnd::ExitAnimation() {
    PlayTo(_lastFrame);
}

void NumericRollingCounter::AnimateToValue(int value) {
    Value = value;
    StartAnimation();
}

void NumericRollingCounter::StartAnimation() {
    int position = 0;
    for (const Node& digit : *_digits)
        AnimateDigit(position++, digit.Get("digitColumn").As<RectTransform>(), digit.Get("blurOverlay").ToNode());
}

void NumericRollingCounter::AnimateDigit(int position, const RectTransform& column, const Node& blurOverlay) const {
    constexpr int Base = 10;
    // A new value may come in mid-roll; tweens left running would go on moving the column after
    // the reset below.
    Tween::KillAll(column);
    Tween::KillAll(blurOverlay);
    column.SetAnchoredPosition({});
    blurOverlay.SetAlpha(0);

    const double weight = std::pow(Base, position);
    if (weight > Value)
        return;
    // For 305, position 1 gives 30.5, cut to 30, and so digit 0; position 2 gives 3.05 and so
    // digit 3.
    const auto digit = static_cast<float>(static_cast<int>(Value / weight) % Base);
    const float height = _digitHeight;
    const float speed = *_animationSpeed + *_perDigitSpeedMultiplier * static_cast<float>(Base - position);
    const TimeSpan landing = TimeSpan::FromSeconds(height * digit * *_easingFactor / speed);

    Tween::Fade(blurOverlay, 1, _blurFadeDuration).SetEase(Ease::InOutQuad);
    Tween::Move(column, {0, -height * Base}, TimeSpan::FromSeconds(height * Base / speed))
        .SetEase(Ease::InQuad)
        .SetDelay(*_perDigitAnimationDelay * position)
        .OnComplete([=] {
            column.SetAnchoredPosition({});
            Tween::Fade(blurOverlay, 0, landing / 2).SetEase(Ease::InOutQuad);
            // One height is added because the resting place is blank: with a height of 50, digit 5
            // lands at -300.
            Tween::Move(column, {0, -height * (digit + 1)}, landing).SetEase(Ease::OutCubic);
        });
}

} // namespace VEXO::Game::UI
