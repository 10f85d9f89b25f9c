/*
 * Turns a queue of timed keyframes into smooth motion. A step takes at most one keyframe from the
 * data manager, adds elapsed game time to an accumulator, and drops the front frame whenever that
 * time covers the gap to the next. Events normally fire as their frame becomes the front one, and
 * the getters read the blended positions or the front frame. Two frames are needed to start and
 * three to move on, so once playback has begun the queue never falls below two.
 */
#include "Game/ManagerMode/ManagerSimUpdater.h"

#include "Engine/Base/Time.h"

namespace VEXO::Game {

namespace {

constexpr std::size_t MaxFramesHeld = 10;
/// With fewer frames than this the playback cannot pass the current one.
constexpr std::size_t MinFramesToAdvance = 3;
constexpr int StepsPerEmptyKeyframe = 31;

constexpr float MaxLagInTicks = 300;
constexpr float MaxCatchUpFactor = 10;
constexpr float MaxCatchUpSecsPerStep = 1;

/// Negative when `to` is the earlier stamp, also across the wrap of the counter.
std::int32_t TicksBetween(std::uint32_t from, std::uint32_t to) {
    // Unsigned subtraction wraps, so from 0xFFFFFFFE to 1 gives 3 and not a huge negative number.
    return static_cast<std::int32_t>(to - from);
}

// Home fills slots 0 to 10 and away 11 to 21, so team 1 with index 3 is slot 14.
std::size_t SlotOf(int team, int index) {
    return static_cast<std::size_t>(team * Feed::PlayersPerSide + index);
}

float Lerp(float from, float to, float ratio) {
    return from + (to - from) * ratio;
}

/// The shorter way round.
float TurnBetween(float from, float to) {
    // From 3 to -3 the plain difference is -6; adding a full turn makes it about 0.28.
    const float turn = to - from;
    if (turn > Feed::Pi)
        return turn - 2 * Feed::Pi;
    return turn < -Feed::Pi ? turn + 2 * Feed::Pi : turn;
}

} // namespace

void ManagerSimUpdater::Update30Hz() {
    if (!_isAttached)
        return;
    GatherData();
    if (!IsThereValidData())
        return FinishIfFeedIsExhausted();

    AccumulateTime();
    while (_isAttached && _acumTimeInSecs >= _frameStepInSecs) {
        // The old step has to be taken off before AdvanceFrame replaces it with the length of the
        // next one.
        _acumTimeInSecs -= _frameStepInSecs;
        if (!AdvanceFrame()) {
            // Holding exactly one full step puts the ratio at 1, so the players wait at the next
            // keyframe and the wait is not made up later in a burst.
            _acumTimeInSecs = _frameStepInSecs;
            FinishIfFeedIsExhausted();
            break;
        }
    }

    if (_keepCurPos)
        _curKeyframeValue = Current();
    else
        KeyframeInterpolation(_curKeyframeValue, Current(), Next(), _acumTimeInSecs / _frameStepInSecs);
}

void ManagerSimUpdater::GatherData() {
    if (_frameDataList.size() >= MaxFramesHeld)
        return;
    if (!_dataManager->IsReadyToPlay())
        return SendEmptyFrameIfNeed();
    _sendEmptyTimer = 0;

    std::optional<KeyframeAndEvents> frame = _dataManager->GetNextKeyframe();
    if (!frame)
        return;
    if (!_frameDataList.empty()) {
        // No time passes on the way to a keyframe that is not newer, so only its events are of use.
        KeyframeAndEvents& last = _frameDataList.back();
        // Refusing stamps that are not newer also keeps the step longer than zero, which the loop
        // and the division in Update30Hz rely on.
        if (TicksBetween(last.KeyframeContent.TimeStamp, frame->KeyframeContent.TimeStamp) <= 0) {
            last.FeEvents.insert(last.FeEvents.end(), frame->FeEvents.begin(), frame->FeEvents.end());
            return;
        }
    }

    const bool wasPlaying = IsThereValidData();
    _frameDataList.push_back(std::move(*frame));
    // Runs once, when the second frame arrives. Starting the clock here keeps the wait for that
    // frame out of the first elapsed time.
    if (!wasPlaying && IsThereValidData()) {
        UpdateCurAndNxtFrame();
        _curKeyframeValue = Current();
        _lastTime = Time::GameTime();
    }
}

void ManagerSimUpdater::SendEmptyFrameIfNeed() {
    // After the final whistle nothing more is coming, so the HUD is not told that the feed is awaited.
    if (_frameDataList.size() >= MinFramesToAdvance || _dataManager->IsFeedExhausted())
        return;
    // Sent on the first step without data, then again after 31 such steps, about a second at 30
    // Hz.
    if (_sendEmptyTimer == 0)
        _dataManager->SendEmptyKeyframe();
    _sendEmptyTimer = (_sendEmptyTimer + 1) % StepsPerEmptyKeyframe;
}

void ManagerSimUpdater::AccumulateTime() {
    const TimeSpan now = Time::GameTime();
    const auto elapsed = static_cast<float>((now - std::exchange(_lastTime, now)).TotalSeconds());
    const auto lag = static_cast<float>(TicksBetween(Current().TimeStamp, _dataManager->LatestKeyFrameTimeStamp()));
    // A lag of 600 ticks doubles the elapsed time and one of 3000 or more multiplies it by ten, up
    // to one second of playback per step.
    if (lag <= MaxLagInTicks)
        _acumTimeInSecs += elapsed;
    else
        _acumTimeInSecs += std::min(elapsed * std::min(lag / MaxLagInTicks, MaxCatchUpFactor), MaxCatchUpSecsPerStep);
}

bool ManagerSimUpdater::AdvanceFrame() {
    if (_frameDataList.size() < MinFramesToAdvance)
        return false;
    _frameDataList.pop_front();
    UpdateCurAndNxtFrame();
    return true;
}

void ManagerSimUpdater::UpdateCurAndNxtFrame() {
    // Set first, because CheckKeepPos measures the ball's travel against it.
    _frameStepInSecs = static_cast<float>(Next().TimeStamp - Current().TimeStamp) / Feed::TicksPerSecond;
    _dataManager->ProcessFeEvents(std::exchange(_frameDataList.front().FeEvents, {}));
    _keepCurPos = CheckKeepPos();
}

bool ManagerSimUpdater::CheckKeepPos() const {
    // No kick is faster than 90 yards a second, on a pitch whose 80 yards across are 3840 units.
    const float limit = _frameStepInSecs * 90 * 3840 / 80;
    const float along = Next().BallPosition.X - Current().BallPosition.X;
    const float across = Next().BallPosition.Z - Current().BallPosition.Z;
    // For a step of half a second the limit is 2160 units. Comparing squares spares the root, and
    // the ball's height is left out.
    return along * along + across * across > limit * limit;
}

/// The feed's last frame has no successor to make it current, yet it holds the final whistle.
void ManagerSimUpdater::FinishIfFeedIsExhausted() {
    if (!_dataManager->IsFeedExhausted())
        return;
    // This can run again on later steps once the feed has ended, so the events are moved out to
    // fire only once. The last frame's go before the leftover ones.
    if (!_frameDataList.empty())
        _dataManager->ProcessFeEvents(std::exchange(_frameDataList.back().FeEvents, {}));
    _dataManager->ProcessFeEvents(_dataManager->TakeRemainingEvents());
}

void ManagerSimUpdater::KeyframeInterpolation(KeyframeContent& output, const KeyframeContent& a,
                                              const KeyframeContent& b, float ratio) {
    ratio = std::clamp(ratio, 0.0f, 1.0f);
    output.BallPosition = {Lerp(a.BallPosition.X, b.BallPosition.X, ratio),
                           Lerp(a.BallPosition.Y, b.BallPosition.Y, ratio),
                           Lerp(a.BallPosition.Z, b.BallPosition.Z, ratio)};

    for (const int firstSlot : {0, Feed::PlayersPerSide}) {
        // When a player leaves, the rest of his side moves up a slot, so the two keyframes are walked apart.
        int slotInB = firstSlot;
        for (int slot = firstSlot; slot < firstSlot + Feed::PlayersPerSide && a.PlayerId[slot] >= 0; ++slot) {
            const Vector2 from = a.PlayerPositions[slot];
            output.PlayerPositions[slot] = from;
            output.FaceAngle[slot] = a.FaceAngle[slot];
            // With 5, 7, 9 in `a` and 5, 9 in `b`, player 7 keeps his place and slotInB stays put,
            // so 9 is then matched one slot further up.
            if (a.PlayerId[slot] != b.PlayerId[slotInB])
                continue;
            const Vector2 to = b.PlayerPositions[slotInB];
            output.PlayerPositions[slot] = {Lerp(from.X, to.X, ratio), Lerp(from.Y, to.Y, ratio)};
            output.FaceAngle[slot] += TurnBetween(a.FaceAngle[slot], b.FaceAngle[slotInB]) * ratio;
            ++slotInB;
        }
    }
}

bool ManagerSimUpdater::IsReady() const {
    return _isAttached && _dataManager->IsConfigDataRetrieved() && IsThereValidData();
}

PitchPoint ManagerSimUpdater::BallPosition() const {
    const PitchPoint& ball = _curKeyframeValue.BallPosition;
    // A feed point (10, 2, 3) becomes (-3, 2, 10).
    return {-ball.Z, ball.Y, ball.X};
}

int ManagerSimUpdater::PlayerLeft(int team) const {
    return IsThereValidData() ? Current().PlayerLeft(team) : 0;
}

Vector2 ManagerSimUpdater::PlayerPosition(int team, int index) const {
    const Vector2 position = _curKeyframeValue.PlayerPositions.at(SlotOf(team, index));
    return {-position.Y, position.X};
}

float ManagerSimUpdater::PlayerFaceAngle(int team, int index) const {
    return _curKeyframeValue.FaceAngle.at(SlotOf(team, index));
}

std::optional<ManagerModePlayer> ManagerSimUpdater::GetPlayerData(int team, int index) const {
    if (!_isAttached || !IsThereValidData())
        return std::nullopt;
    // The id comes from the front frame because interpolation writes positions and angles but no
    // ids.
    return _dataManager->GetPlayerData(Current().PlayerId.at(SlotOf(team, index)));
}

} // namespace VEXO::Game
