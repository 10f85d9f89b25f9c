#pragma once

#include "Engine/Base/TimeSpan.h"
#include "Game/ManagerMode/ManagerModeDataManager.h"

namespace VEXO::Game {

/// Plays the feed's keyframes back: fires each one's events when its time has come, and moves the ball and the
/// players smoothly between them. It hurries while it trails the feed by more than five seconds.
///
/// Positions are given in view axes: the first is the negated width, and the length runs along the last.
/// A `team` is 0 for home and 1 for away, an `index` 0 to 10; a slot beyond the 22 throws `std::out_of_range`.
class ManagerSimUpdater {
public:
    explicit ManagerSimUpdater(Ref<ManagerModeDataManager> dataManager) : _dataManager(std::move(dataManager)) {}

    /// One fixed step. An event's handler may call `Dispose`, so the caller keeps the playback alive meanwhile.
    void Update30Hz();
    /// From now on a step does nothing.
    void Dispose() { _isAttached = false; }

    /// Whether there is something to draw.
    bool IsReady() const;
    /// Whether there is a current keyframe and a next one.
    bool IsThereValidData() const { return _frameDataList.size() >= 2; }

    PitchPoint BallPosition() const;
    /// How many of that side's slots, from the first on, hold a player.
    int PlayerLeft(int team) const;
    Vector2 PlayerPosition(int team, int index) const;
    float PlayerFaceAngle(int team, int index) const;
    std::optional<ManagerModePlayer> GetPlayerData(int team, int index) const;

    /// Writes the positions `ratio` of the way from `a` to `b`. A player whom `b` lacks stands still.
    static void KeyframeInterpolation(KeyframeContent& output, const KeyframeContent& a, const KeyframeContent& b,
                                      float ratio);

private:
    const KeyframeContent& Current() const { return _frameDataList[0].KeyframeContent; }
    const KeyframeContent& Next() const { return _frameDataList[1].KeyframeContent; }

    void GatherData();
    void SendEmptyFrameIfNeed();
    void AccumulateTime();
    bool AdvanceFrame();
    void UpdateCurAndNxtFrame();
    bool CheckKeepPos() const;
    void FinishIfFeedIsExhausted();

    Ref<ManagerModeDataManager> _dataManager;
    bool _isAttached = true;
    /// The frames taken and not yet passed: the current one, the next one, and up to eight more.
    std::deque<KeyframeAndEvents> _frameDataList;
    KeyframeContent _curKeyframeValue;
    float _frameStepInSecs = 1;
    float _acumTimeInSecs = 0;
    TimeSpan _lastTime;
    int _sendEmptyTimer = 0;
    /// The step to the next keyframe is a jump, such as to a restart, and is not interpolated.
    bool _keepCurPos = false;
};

} // namespace VEXO::Game
