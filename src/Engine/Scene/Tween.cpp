/*
 * Moves values of nodes over time, singly or as timelines whose steps are animations themselves.
 * `Tweens::Advance` goes through the shared `running` list and has `MoveTo` call `Seek`, which
 * turns a time into an eased amount for `Apply` or passes it down to the steps; `Stop` ends what
 * has arrived. Delay and loops of a `Tween` belong before it is added to a chain, which measures
 * its steps on adding them. A `Sequence` builds its timeline from its layout's steps at first use
 * and plays it through the same functions, in either direction.
 */
#include "Engine/Scene/Tween.h"

#include "Engine/Base/Console.h"
#include "Engine/Scene/Qt/Internals.h"

#include <QEasingCurve>
#include <QQmlProperty>

#include <cmath>

namespace VEXO::inline Engine {

/// One animation, or a timeline of others. Times are in seconds.
struct TweenState {
    struct Step {
        double Start;
        std::shared_ptr<TweenState> Animation;
    };

    Node Owner;
    double Delay = 0;
    double Duration = 0;
    int Loops = 1;
    bool IsYoyo = false;
    QEasingCurve Curve{QEasingCurve::OutQuad};
    std::function<void(float)> Apply;
    std::vector<Step> Steps;
    std::function<void()> OnComplete;

    double Time = 0;
    int Round = 0;
    bool IsBackward = false;
    bool IsPaused = false;
    /// Whether the frame loop moves it: not once it has ended or become a step.
    bool IsRunning = false;
    bool HasBegun = false;
    bool HasEnded = false;
    CompletionSource<> Stopped;

    // A delay of 0.5, a duration of 1 and two loops make 2.5: the delay comes once, not before
    // every round. An endless tween gets a length too large to reach, so the same comparison
    // serves it.
    double Length() const { return Delay + Duration * (Loops == Tween::Forever ? 1e12 : Loops); }
};

namespace {

using TweenRef = std::shared_ptr<TweenState>;

// A stopped tween stays in here until `Advance` sweeps it out, so `IsRunning` decides, not
// membership.
std::vector<TweenRef> running;

void Run(const TweenRef& tween) {
    tween->IsRunning = true;
    // A timeline stopped and played again within a frame is still listed; a second entry would
    // move it twice per frame.
    if (std::ranges::find(running, tween) == running.end())
        running.push_back(tween);
}

// Nothing is applied yet: the first value is written when `Advance` moves the tween, which leaves
// the caller time to set its curve, delay and loops.
TweenRef StartTween(const Node& owner, TimeSpan duration, std::function<void(float)> apply) {
    const auto tween = std::make_shared<TweenState>();
    tween->Owner = owner;
    tween->Duration = std::max(duration.TotalSeconds(), 0.0);
    tween->Apply = std::move(apply);
    tween->IsRunning = true;
    return running.emplace_back(tween);
}

// The start value is read at the first write, not here, so a delayed or appended tween sets out
// from where the node is by then. It is kept from then on, which lets rewinding return to it.
template <class Value, class Read, class Write>
TweenRef StartFromCurrent(const Node& node, Value to, TimeSpan duration, Read read, Write write) {
    return StartTween(node, duration, [=, from = std::optional<Value>()](float amount) mutable {
        const RectTransform target = node.Rect();
        from = from ? from : std::invoke(read, target);
        if constexpr (std::is_same_v<Value, float>)
            std::invoke(write, target, std::lerp(*from, to, amount));
        else
            std::invoke(write, target, Lerp(*from, to, amount));
    });
}

void Seek(TweenState& tween, double time);

void SeekSteps(TweenState& timeline, double time) {
    // Copied, since a callback may add a step. Rewinding comes first so that the steps under way have the last word.
    const std::vector<TweenState::Step> steps = timeline.Steps;
    // From last to first, so where two steps move the same value, the earlier one's start value is
    // written last and stays.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if (time < step->Start)
            Seek(*step->Animation, -1);
    }
    // A callback below may stop the timeline, and the remaining steps are then left where they
    // are.
    const bool wasRunning = timeline.IsRunning;
    for (const auto& [start, animation] : steps) {
        if (time < start || timeline.IsRunning != wasRunning)
            continue;
        // Rewinding clears `HasEnded`, so a step calls back once per pass and not in every frame
        // after its end.
        const bool hadEnded = animation->HasEnded;
        // At the end each step gets its exact length, since `time - start` may be rounded to just
        // below it and leave the step unfinished.
        Seek(*animation, time >= timeline.Duration ? animation->Length() : time - start);
        if (animation->HasEnded && !hadEnded && animation->OnComplete)
            animation->OnComplete();
    }
}

/// Shows the tween as it is at `time`; before its beginning, as it was.
void Seek(TweenState& tween, double time) {
    const bool hasBegun = time >= tween.Delay;
    const bool hasEnded = time >= tween.Length();
    // A step that stays ended, or stays unbegun, writes nothing and so leaves the value to
    // whichever step moves it now.
    const bool isUnchanged = (hasEnded && tween.HasEnded) || (!hasBegun && !tween.HasBegun);
    tween.Time = std::clamp(time, 0.0, tween.Length());
    tween.HasBegun = hasBegun;
    tween.HasEnded = hasEnded;
    if (isUnchanged || !tween.Owner)
        return;

    // With a delay of 0.5 and a duration of 2, time 3.5 gives 1.5: round 1, half done.
    const double rounds = tween.Duration > 0 ? std::max(tween.Time - tween.Delay, 0.0) / tween.Duration : 0;
    // At the end the division would name a round beyond the last: three loops end in round 2 with
    // progress 1, not in round 3 with 0. A yoyo of two loops ends in round 1, turned round to 0,
    // at its first value.
    const int round = hasEnded ? std::max(tween.Loops, 1) - 1 : static_cast<int>(rounds);
    double progress = hasEnded ? 1 : rounds - round;
    if (tween.IsYoyo && round % 2 == 1)
        progress = 1 - progress;

    if (tween.Apply)
        return tween.Apply(static_cast<float>(tween.Curve.valueForProgress(progress)));
    // On entering a new round the steps first finish the old one, so that callbacks near its end
    // are not missed, and then go back to their beginnings.
    if (std::exchange(tween.Round, round) < round && !tween.IsYoyo) {
        SeekSteps(tween, tween.Duration);
        SeekSteps(tween, -1);
    }
    SeekSteps(tween, hasBegun ? progress * tween.Duration : -1);
}

// Ends a tween where it stands, without its callback, though its task completes. The source is
// replaced before it is completed, so that a play started by awaiting code gets a task of its own.
void Stop(TweenState& tween) {
    tween.IsRunning = tween.IsPaused = false;
    tween.OnComplete = nullptr;
    std::exchange(tween.Stopped, {}).TrySetResult();
}

// Holds its own reference, since a callback may drop the others.
void MoveTo(const TweenRef tween, double time) {
    Seek(*tween, time);
    if (!tween->IsRunning || !(tween->IsBackward ? time <= 0 : tween->HasEnded))
        return;
    // Copied because `Stop` clears it, and called last so that it may play the same timeline
    // again.
    const auto onComplete = tween->OnComplete;
    Stop(*tween);
    if (onComplete)
        onComplete();
}

// From here on the timeline moves the step, not `Advance`. A step of 0.5 with a delay of 0.2,
// added at 0.3, makes the timeline at least 1 long; later changes to the step's length are not
// counted.
void AddStep(TweenState& timeline, double start, const TweenRef& step) {
    step->IsRunning = false;
    timeline.Steps.push_back({start, step});
    timeline.Duration = std::max(timeline.Duration, start + step->Length());
}

// Layout times are in milliseconds. Duration, easing and cue are read once, but the target,
// property and both end values on every write, so `step` has to outlive the animation.
TweenRef ReadStep(const Node& sequence, const QObject& step) {
    const auto animation = std::make_shared<TweenState>();
    animation->Owner = sequence;
    animation->Duration = step.property("duration").toDouble() / 1000;
    animation->Curve = static_cast<QEasingCurve::Type>(step.property("easing").toInt());
    animation->Apply = [&step](float amount) {
        if (auto* target = step.property("target").value<QObject*>())
            QQmlProperty::write(target, step.property("property").toString(),
                                std::lerp(step.property("from").toDouble(), step.property("to").toDouble(), amount));
    };
    if (const std::string cue = step.property("cue").toString().toStdString(); !cue.empty()) {
        animation->OnComplete = [sequence, cue] {
            // Skipping to the end also ends steps; this check keeps cues to forward play.
            if (const TweenState& timeline = *sequence.State().Timeline; timeline.IsRunning && !timeline.IsBackward)
                sequence.State().CueReached.Invoke(cue);
        };
    }
    return animation;
}

TweenRef TimelineOf(const Sequence& sequence) {
    TweenRef& timeline = sequence.State().Timeline;
    if (!timeline) {
        timeline = std::make_shared<TweenState>();
        timeline->Owner = sequence;
        for (const LayoutValue& step : sequence.Get("steps").ToList())
            AddStep(*timeline, step["at"].ToNumber() / 1000, ReadStep(sequence, *step.Data()->Value.value<QObject*>()));
        // Stable, so steps with the same start keep the layout's order and the later one writes
        // last.
        std::ranges::stable_sort(timeline->Steps, {}, &TweenState::Step::Start);
    }
    return timeline;
}

// An earlier play is cut off first: its callback is dropped and its task completes. Moving to the
// current time shows the first frame at once, and finishes a timeline that already stands at the
// end it plays towards.
void PlayTimeline(const TweenRef& timeline, bool isBackward, std::function<void()> onComplete) {
    Stop(*timeline);
    timeline->IsBackward = isBackward;
    timeline->OnComplete = std::move(onComplete);
    Run(timeline);
    MoveTo(timeline, timeline->Time);
}

} // namespace

void Tweens::Advance(TimeSpan delta) {
    // Tweens that are started meanwhile wait for the next frame.
    for (std::size_t index = 0, count = running.size(); index < count; ++index) {
        // Copied, since a callback that starts a tween may reallocate the list.
        const TweenRef tween = running[index];
        if (!tween->IsRunning)
            continue;
        // A paused tween is not moved, but it is still stopped once its owner is gone.
        const double step = tween->IsPaused ? 0 : delta.TotalSeconds() * (tween->IsBackward ? -1 : 1);
        if (!tween->Owner || (step != 0 && !Console::Guarded([&] { MoveTo(tween, tween->Time + step); })))
            Stop(*tween);
    }
    std::erase_if(running, [](const TweenRef& tween) { return !tween->IsRunning; });
}

bool Tweens::IsAnyRunning() {
    return !running.empty();
}

void Tweens::Reset() {
    for (const TweenRef& tween : std::exchange(running, {}))
        tween->OnComplete = nullptr;
}

Tween Tween::Value(const Node& owner, float from, float to, TimeSpan duration, std::function<void(float)> apply) {
    return Tween(StartTween(owner, duration, [=](float amount) { apply(std::lerp(from, to, amount)); }));
}

Tween Tween::Fade(const Node& node, float alpha, TimeSpan duration) {
    return Tween(StartFromCurrent(node, alpha, duration, &Node::Alpha, &Node::SetAlpha));
}

Tween Tween::Tint(const Node& node, Color color, TimeSpan duration) {
    return Tween(StartFromCurrent(node, color, duration, &Node::GetColor, &Node::SetColor));
}

Tween Tween::Scale(const Node& node, float scale, TimeSpan duration) {
    return Tween(StartFromCurrent(node, scale, duration, &RectTransform::Scale, &RectTransform::SetScale));
}

// Turns straight through the numbers, not the shorter way: from 350 to 10 it passes 180.
Tween Tween::Rotate(const Node& node, float degrees, TimeSpan duration) {
    return Tween(StartFromCurrent(node, degrees, duration, &RectTransform::Rotation, &RectTransform::SetRotation));
}

Tween Tween::Resize(const Node& node, Vector2 size, TimeSpan duration) {
    return Tween(StartFromCurrent(node, size, duration, &RectTransform::Size, &RectTransform::SetSize));
}

Tween Tween::Move(const Node& node, Vector2 anchoredPosition, TimeSpan duration) {
    return Tween(StartFromCurrent(node, anchoredPosition, duration, &RectTransform::AnchoredPosition,
                                  &RectTransform::SetAnchoredPosition));
}

Tween Tween::MoveInWorld(const Node& node, Vector2 worldPosition, TimeSpan duration) {
    return Tween(StartFromCurrent(node, worldPosition, duration, &RectTransform::WorldPosition,
                                  &RectTransform::SetWorldPosition));
}

Tween Tween::Property(const Node& node, std::string property, float to, TimeSpan duration) {
    const auto read = [=](const Node& target) { return static_cast<float>(target.Get(property.c_str()).ToNumber()); };
    const auto write = [=](const Node& target, float value) { target.Set(property.c_str(), value); };
    return Tween(StartFromCurrent(node, to, duration, read, write));
}

// Its length is 0 until steps are added, so without a delay it ends when first moved.
Tween Tween::Chain(const Node& owner) {
    return Tween(StartTween(owner, {}, nullptr));
}

Tween Tween::Append(const Tween& step) const {
    if (_state && step._state)
        AddStep(*_state, _state->Duration, step._state);
    return *this;
}

// Starts with the step added last. Appending 0.3, joining 0.5 and appending again puts the third
// step at 0.5, after the longer of the two.
Tween Tween::Join(const Tween& step) const {
    if (_state && step._state)
        AddStep(*_state, _state->Steps.empty() ? 0 : _state->Steps.back().Start, step._state);
    return *this;
}

Tween Tween::AppendInterval(TimeSpan interval) const {
    return _state ? Append(Tween(StartTween(_state->Owner, interval, nullptr))) : *this;
}

// A chain without steps has length 0, so it ends, and calls back, as soon as the timeline reaches
// it.
Tween Tween::AppendCallback(std::function<void()> callback) const {
    return _state ? Append(Chain(_state->Owner).OnComplete(std::move(callback))) : *this;
}

Tween Tween::SetEase(Ease ease) const {
    using Curve = QEasingCurve;
    // Indexed by the value of `ease`, so the order has to follow that of the enum.
    constexpr Curve::Type Curves[] = {
        Curve::Linear,     Curve::InQuad,  Curve::OutQuad,   Curve::InOutQuad,  Curve::InCubic, Curve::OutCubic,
        Curve::InOutCubic, Curve::InSine,  Curve::OutSine,   Curve::InOutSine,  Curve::InExpo,  Curve::OutExpo,
        Curve::InBack,     Curve::OutBack, Curve::OutBounce, Curve::OutElastic,
    };
    if (_state)
        _state->Curve = Curves[static_cast<std::size_t>(ease)];
    return *this;
}

Tween Tween::SetDelay(TimeSpan delay) const {
    if (_state)
        _state->Delay = std::max(delay.TotalSeconds(), 0.0);
    return *this;
}

Tween Tween::SetLoops(int count, Loop kind) const {
    if (_state) {
        _state->Loops = count;
        _state->IsYoyo = kind == Loop::Yoyo;
    }
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (_state)
        _state->OnComplete = std::move(callback);
    return *this;
}

bool Tween::IsPlaying() const {
    return _state && _state->IsRunning && !_state->IsPaused && _state->Owner;
}

void Tween::Pause() const {
    if (_state)
        _state->IsPaused = true;
}

void Tween::Resume() const {
    if (_state)
        _state->IsPaused = false;
}

void Tween::Kill() const {
    if (const TweenRef state = _state; state && state->IsRunning)
        Stop(*state);
}

void Tween::Complete() const {
    if (_state && _state->IsRunning && _state->Owner)
        MoveTo(_state, _state->Length());
}

// Completes when the tween is killed, too, since `Stop` serves both endings.
Task<> Tween::Finished() const {
    return _state && _state->IsRunning ? _state->Stopped.GetTask() : CompletedTask();
}

void Tween::KillAll(const Node& owner) {
    // Copied, since code awaiting a killed tween may start another. Steps of a chain are not
    // stopped by their own owner here, only with their chain.
    for (const TweenRef& tween : std::vector(running)) {
        if (tween->Owner == owner)
            Tween(tween).Kill();
    }
}

void Sequence::Play(std::function<void()> onComplete) const {
    Rewind();
    PlayForward(std::move(onComplete));
}

// Goes on from where the timeline stands, for instance after a stop or a partial `PlayBackward`.
void Sequence::PlayForward(std::function<void()> onComplete) const {
    PlayTimeline(TimelineOf(*this), false, std::move(onComplete));
}

void Sequence::PlayBackward(std::function<void()> onComplete) const {
    PlayTimeline(TimelineOf(*this), true, std::move(onComplete));
}

Task<> Sequence::PlayAsync() const {
    Play();
    const TweenRef timeline = TimelineOf(*this);
    // A timeline that ended within `Play` already has a fresh `Stopped`, whose task would wait for
    // another play.
    return timeline->IsRunning ? timeline->Stopped.GetTask() : CompletedTask();
}

bool Sequence::IsPlaying() const {
    return TimelineOf(*this)->IsRunning && !TimelineOf(*this)->IsPaused;
}

void Sequence::Pause() const {
    TimelineOf(*this)->IsPaused = true;
}

void Sequence::Resume() const {
    TimelineOf(*this)->IsPaused = false;
}

// The time is kept, so `PlayForward` can go on from there. The qualified name reaches the free
// function, which this method hides.
void Sequence::Stop() const {
    Engine::Stop(*TimelineOf(*this));
}

void Sequence::Rewind() const {
    // By way of the end, so that steps which have never played also show their first values.
    SkipToEnd();
    Seek(*TimelineOf(*this), -1);
}

void Sequence::SkipToEnd() const {
    Stop();
    Seek(*TimelineOf(*this), TimelineOf(*this)->Length());
}

void Sequence::Complete() const {
    // Played backward, a timeline finishes at 0.
    if (const TweenRef timeline = TimelineOf(*this); timeline->IsRunning)
        MoveTo(timeline, timeline->IsBackward ? 0 : timeline->Length());
}

float Sequence::Progress() const {
    const TweenRef timeline = TimelineOf(*this);
    return timeline->Duration > 0 ? static_cast<float>(timeline->Time / timeline->Duration) : 0;
}

// A running timeline goes on from the new place: 0.5 of 2 seconds continues at 1. A stopped one is
// rewound first, so that steps not yet reached show their first values.
void Sequence::SetProgress(float progress) const {
    const TweenRef timeline = TimelineOf(*this);
    if (!timeline->IsRunning)
        Rewind();
    Seek(*timeline, progress * timeline->Duration);
}

TimeSpan Sequence::Duration() const {
    return TimeSpan::FromSeconds(TimelineOf(*this)->Duration);
}

int Sequence::StepCount() const {
    return static_cast<int>(TimelineOf(*this)->Steps.size());
}

void Sequence::OnCue(const std::string& cue, std::function<void()> listener) const {
    const auto ifNamed = [=](const std::string& reached) {
        if (reached == cue)
            listener();
    };
    State().CueReached.Subscribe(ifNamed).Detach();
}

} // namespace VEXO::inline Engine
