#pragma once

#include "Engine/Base/TimeSpan.h"
#include "Engine/Scene/Node.h"
#include "Engine/Tasks/Task.h"

namespace VEXO::inline Engine {

struct TweenState;

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
};

/// A handle to an animation on game time. It starts with the next frame, needs nobody to keep it, and ends
/// silently with its owner. An empty or finished tween ignores every call.
///
///     _fade.Kill();
///     _fade = Tween::Fade(*_badge, 0, 200_ms).SetEase(Ease::InQuad).OnComplete([this] { Hide(); });
class Tween {
public:
    enum class Loop { Restart, Yoyo };
    static constexpr int Forever = -1;

    Tween() = default;

    static Tween Value(const Node& owner, float from, float to, TimeSpan duration, std::function<void(float)> apply);
    /// These start from whatever the node shows when their turn comes.
    static Tween Fade(const Node& node, float alpha, TimeSpan duration);
    static Tween Tint(const Node& node, Color color, TimeSpan duration);
    static Tween Scale(const Node& node, float scale, TimeSpan duration);
    static Tween Rotate(const Node& node, float degrees, TimeSpan duration);
    static Tween Resize(const Node& node, Vector2 size, TimeSpan duration);
    static Tween Move(const Node& node, Vector2 anchoredPosition, TimeSpan duration);
    static Tween MoveInWorld(const Node& node, Vector2 worldPosition, TimeSpan duration);
    /// Any number property of the item, such as "fillAmount".
    static Tween Property(const Node& node, std::string property, float to, TimeSpan duration);

    /// An empty timeline, for the four calls below. A tween that is added to it no longer plays by itself.
    static Tween Chain(const Node& owner);
    Tween Append(const Tween& step) const;
    /// Plays alongside the step appended last.
    Tween Join(const Tween& step) const;
    Tween AppendInterval(TimeSpan interval) const;
    Tween AppendCallback(std::function<void()> callback) const;

    /// `OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(TimeSpan delay) const;
    Tween SetLoops(int count, Loop kind = Loop::Restart) const;
    Tween OnComplete(std::function<void()> callback) const;

    bool IsPlaying() const;
    void Pause() const;
    void Resume() const;
    /// Stops it where it stands, without its completion callback.
    void Kill() const;
    /// Jumps to its end, with its callbacks.
    void Complete() const;
    /// Ends when the tween completes or is killed.
    Task<> Finished() const;

    static void KillAll(const Node& owner);

private:
    explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

    std::shared_ptr<TweenState> _state;
};

/// An animation written in a layout, which code plays in either direction:
///
///     Sequence {
///         id: reveal
///         Step { target: card; property: "opacity"; from: 0; to: 1; duration: 200 }
///         Step { at: 200; cue: "shown" }
///     }
///
/// Starting a play drops the completion callback of the one before. With no steps, a play completes at once.
class Sequence : public Node {
public:
    Sequence() = default;
    explicit Sequence(Node node) : Node(std::move(node)) {}

    /// From the start.
    void Play(std::function<void()> onComplete = {}) const;
    /// From where it stands.
    void PlayForward(std::function<void()> onComplete = {}) const;
    void PlayBackward(std::function<void()> onComplete = {}) const;
    /// Plays from the start, and ends when it stops for any reason.
    Task<> PlayAsync() const;

    bool IsPlaying() const;
    void Pause() const;
    void Resume() const;
    /// These three stop it without the completion callback.
    void Stop() const;
    void Rewind() const;
    void SkipToEnd() const;
    /// Jumps to the end of a running play, with its cues and its callback.
    void Complete() const;

    /// From 0 to 1.
    float Progress() const;
    void SetProgress(float progress) const;
    TimeSpan Duration() const;
    int StepCount() const;

    /// Called when forward play passes a step with that `cue`.
    void OnCue(const std::string& cue, std::function<void()> listener) const;
};

} // namespace VEXO::inline Engine
