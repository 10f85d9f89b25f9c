#include "sandbox/Relay/MatchSimulator.h"

namespace VEXO::Sandbox {

using Game::MatchHalfType;

namespace {

constexpr int StepsPerReview = 2 * Pitch::StepsPerSecond;
constexpr int LongestBreakSteps = 3 * Pitch::StepsPerSecond;
/// How far the engine plays ahead of the feed, which is as far back as a moment can be seen to begin.
constexpr int LookaheadSteps = 16 * Pitch::StepsPerSecond;
/// Play on show runs at least this long before the feed cuts forward, unless the ball is dead.
constexpr int ShortestShowing = 4 * Pitch::StepsPerSecond;
/// Each kick-off, and the last moments before each whistle.
constexpr int KickOffShowing = 6 * Pitch::StepsPerSecond;
constexpr int WhistleShowing = 3 * Pitch::StepsPerSecond;
/// The least of the last moments before a whistle, when goals have taken the rest of the half's time.
constexpr int ShortestWhistleShowing = Pitch::StepsPerSecond;
/// A goal shown with less than this before it, or before and after it, is hard to follow.
constexpr int ShortestGoalRunUp = 3 * Pitch::StepsPerSecond;
constexpr int ShortestGoalShowing = ShortestGoalRunUp + Pitch::StepsPerSecond / 2;
/// The shot and the ball in the net, for a goal that comes when the half's time is spent.
constexpr int HurriedGoalRunUp = Pitch::StepsPerSecond;
/// The length of feed whose halves show every moment in full.
constexpr int FullHalfSteps = 87 * Pitch::StepsPerSecond;
/// Behind the even pace by this many seconds, the feed shows only the goals.
constexpr int HurryingSeconds = 240;

int StepsOf(TimeSpan length) {
    return std::max(static_cast<int>(length / MatchSimulator::StepLength), 2 * Pitch::StepsPerSecond);
}

int Total(const MatchFacts& facts, int PlayerFacts::* counter) {
    return facts[0].Total(counter) + facts[1].Total(counter);
}

} // namespace

MatchSimulator::MatchSimulator(const MatchSetup& setup)
    : _engine(setup, std::min(StepsOf(setup.Length) / 10, LongestBreakSteps), true),
      _journal(setup),
      _shown(_engine.Sides()),
      _breakSteps(std::min(StepsOf(setup.Length) / 10, LongestBreakSteps)),
      _totalSteps(StepsOf(setup.Length)),
      _halfSteps((_totalSteps - _breakSteps) / 2),
      _editor(setup.Seed ^ 0x5eed) {
    // A half of the usual length shows about one shot in three besides the goals; a shorter one shows fewer, and
    // shorter run-ups.
    const float scale = std::clamp(static_cast<float>(_halfSteps) / FullHalfSteps, 0.3f, 1.0f);
    _goalRunUp = static_cast<int>(110 * scale);
    _shotRunUp = static_cast<int>(45 * scale);
    constexpr float GoalsPerHalf = 1.4f;
    constexpr float ShotsPerHalf = 12;
    const float budget = 0.75f * static_cast<float>(_halfSteps) - KickOffShowing - WhistleShowing -
                         GoalsPerHalf * static_cast<float>(_goalRunUp * 3 / 2);
    _shotShare = std::clamp(budget / (ShotsPerHalf * static_cast<float>(_shotRunUp + 20)), 0.0f, 1.0f);
    // Time for the last moments before the whistle and one late goal, within what the engine is seen to play ahead.
    _reserveSteps = std::min({WhistleShowing + _goalRunUp * 3 / 2, LookaheadSteps * 3 / 4, _halfSteps / 3});

    _journal.Keyframe(0, _shown, _engine.Ball(), 0);
    // Nobody can have joined yet, and each who does gets this keyframe in his introduction.
    _journal.TakeFeed();
}

void MatchSimulator::Step() {
    if (_isOver)
        return;
    ++_feedSteps;
    Fill();
    if (_frames.empty()) {
        _isOver = true;
        return;
    }
    if (MayPassOver(_frames.front())) {
        const int scheduled = ScheduledSeconds();
        _journal.PassOver(true);
        while (!_frames.empty() && MayPassOver(_frames.front()) &&
               (_frames.front().Seconds < scheduled || !_frames.front().Possessor || StepsToWhistle())) {
            Apply(_frames.front());
            _frames.pop_front();
            Fill();
        }
        _journal.PassOver(false);
        _sinceCut = 0;
        if (_frames.empty()) {
            _isOver = true;
            return;
        }
    }
    Show(_frames.front());
    _frames.pop_front();
    ++_sinceCut;
    if (_engine.IsOver() && _frames.empty())
        _isOver = true;
}

void MatchSimulator::Fill() {
    while (std::ssize(_frames) < LookaheadSteps && !_engine.IsOver())
        Produce();
}

void MatchSimulator::Produce() {
    const int possessed = _engine.Book().StepsInPossession(0) + _engine.Book().StepsInPossession(1);
    const int homePossessed = _engine.Book().StepsInPossession(0);
    const MatchHalfType half = _engine.Half();
    const int halfLength = _engine.HalfLength();
    const bool wasRunning = _engine.IsRunning();
    _engine.Step();

    Frame frame{.Seconds = _engine.MatchSeconds(),
                .Half = half,
                .HalfLength = halfLength,
                .IsRunning = wasRunning || _engine.IsRunning(),
                .EndsHalf = _engine.Half() != half,
                .Sides = _engine.Sides(),
                .Ball = _engine.Ball(),
                .BallHeight = _engine.BallHeight(),
                .Writes = _engine.Book().TakeWrites()};
    if (_engine.Book().StepsInPossession(0) + _engine.Book().StepsInPossession(1) != possessed)
        frame.Possessor = _engine.Book().StepsInPossession(0) != homePossessed ? 0 : 1;
    if (!frame.IsRunning)
        frame.Interest = 1;
    if (_interestAhead > 0) {
        --_interestAhead;
        frame.Interest = std::max(frame.Interest, _interestLevelAhead);
    }
    _frames.push_back(std::move(frame));

    // Each half's kick-off, each whistle, each goal and some of the shots are shown with what led up to them.
    const MatchFacts& facts = _engine.Facts();
    const int goals = Total(facts, &PlayerFacts::Goals);
    const int shots = Total(facts, &PlayerFacts::ShotAttempts);
    if (wasRunning != _engine.IsRunning() || (_engine.Half() == MatchHalfType::First && _engine.MatchSeconds() == 0))
        Mark(0, KickOffShowing, 1);
    if (_frames.back().EndsHalf)
        Mark(WhistleShowing, 0, 1);
    if (std::exchange(_totalGoals, goals) != goals) {
        const int showing = GoalShowing(_frames.back().Half);
        const int after = std::max(std::min(showing / 3, showing - ShortestGoalRunUp), 0);
        Mark(showing - after, after, 2);
    } else if (std::exchange(_totalShots, shots) != shots && _editor.Chance(_shotShare))
        Mark(_shotRunUp, 20, 1);
    _totalShots = shots;
}

int MatchSimulator::GoalShowing(MatchHalfType half) const {
    // What the half has left once the goals already in sight, its last moments and a short showing of one more goal
    // are shown.
    int left = half == _shownHalf ? FeedStepsLeft() : _totalSteps - _feedSteps - _breakSteps - KickOffShowing;
    left -= static_cast<int>(std::ranges::count_if(
        _frames, [half](const Frame& frame) { return frame.Half == half && frame.Interest >= 2; }));
    // Pressed for time, a goal is shown with its run-up alone. Where the goals so far promise more than the rest of the
    // match has room for, each is shown briefly, and once the match's time is spent with its last second, so that a
    // one-sided match of many goals still ends on time. The first half may take from the second.
    const int matchLeft = half == MatchHalfType::First && _shownHalf == half
                              ? left + _totalSteps - _halfSteps - _breakSteps - KickOffShowing - WhistleShowing
                              : left;
    constexpr int MatchSeconds = 2 * MatchEngine::HalfSeconds;
    const int played = std::clamp(_engine.MatchSeconds(), MatchSeconds / 9, MatchSeconds);
    const int goalsToCome = _totalGoals * (MatchSeconds - played) / played;
    const bool isCrowded = goalsToCome * ShortestGoalShowing > matchLeft;
    const int least = matchLeft >= ShortestGoalRunUp + WhistleShowing ? ShortestGoalRunUp : HurriedGoalRunUp;
    const int most = isCrowded ? ShortestGoalRunUp : std::max(_goalRunUp * 3 / 2, ShortestGoalShowing);
    return std::clamp(left - WhistleShowing - ShortestGoalShowing, least, std::max(most, least));
}

void MatchSimulator::Mark(int before, int after, int interest) {
    const int count = static_cast<int>(std::min<std::size_t>(before, _frames.size()));
    for (auto frame = _frames.end() - count; frame != _frames.end(); ++frame)
        frame->Interest = std::max(frame->Interest, interest);
    if (after > _interestAhead || interest > _interestLevelAhead) {
        _interestAhead = std::max(_interestAhead, after);
        _interestLevelAhead = interest;
    }
}

int MatchSimulator::ScheduledSeconds() const {
    if (!_halfShownFrom)
        return 0;
    const int start = _shownHalf == MatchHalfType::Second ? MatchEngine::HalfSeconds : 0;
    // The even pace reaches the whistle with the reserve still in hand.
    const int paced = std::max(HalfBudget() - Reserve(), 1);
    return start + _shownHalfLength * std::min(_feedSteps - *_halfShownFrom, paced) / paced;
}

int MatchSimulator::HalfBudget() const {
    if (!_halfShownFrom || _shownHalf != MatchHalfType::Second)
        return _halfSteps;
    // The second half has what the first left unused, or less where the first ran over for its goals, so that the
    // match ends on time.
    return std::max(_totalSteps - *_halfShownFrom, 0);
}

int MatchSimulator::Reserve() const {
    return std::min(_reserveSteps, HalfBudget() / 3);
}

int MatchSimulator::FeedStepsLeft() const {
    return _halfShownFrom ? HalfBudget() - (_feedSteps - *_halfShownFrom) : _halfSteps;
}

std::optional<int> MatchSimulator::StepsToWhistle() const {
    const auto whistle = std::ranges::find_if(
        _frames, [this](const Frame& frame) { return frame.EndsHalf && frame.Half == _shownHalf; });
    if (whistle == _frames.end())
        return std::nullopt;
    return static_cast<int>(whistle - _frames.begin()) + 1;
}

bool MatchSimulator::MayPassOver(const Frame& frame) const {
    if (!frame.IsRunning || frame.EndsHalf || !_halfShownFrom || frame.Half != _shownHalf)
        return false;
    // A goal is always shown with its run-up, which the reserve keeps time for, and a kick-off whole.
    const bool isKickOff = _feedSteps - *_halfShownFrom < std::min(KickOffShowing, HalfBudget() / 3);
    if (frame.Interest >= 2 || (frame.Interest == 1 && isKickOff))
        return false;
    // Once the whistle is in sight, the feed cuts once to where the rest of the half fills its time exactly, and shows
    // the last moments before the whistle whatever else it leaves out.
    if (const std::optional<int> toWhistle = StepsToWhistle())
        return *toWhistle > std::max(FeedStepsLeft(), ShortestWhistleShowing);
    // Behind the even pace, it shows only the goals; with no more than the reserve left, it keeps that for them.
    const int behind = ScheduledSeconds() - frame.Seconds;
    const bool isOutOfTime = FeedStepsLeft() <= Reserve();
    if (!isOutOfTime && frame.Interest == 1 && behind <= HurryingSeconds)
        return false;
    const bool isLive = frame.Possessor.has_value();
    return _sinceCut >= ShortestShowing || !isLive || isOutOfTime;
}

void MatchSimulator::Show(Frame& frame) {
    _journal.Keyframe(frame.Seconds, frame.Sides, frame.Ball, frame.BallHeight);
    Apply(frame);
    _shown = frame.Sides;
    if (frame.IsRunning && (!_halfShownFrom || frame.Half != _shownHalf)) {
        _halfShownFrom = _feedSteps;
        _shownHalf = frame.Half;
        _shownHalfLength = frame.HalfLength;
    }
    if (_feedSteps % StepsPerReview == 0 && !frame.EndsHalf)
        _journal.Review(frame.Sides);
}

/// Whatever happened at that moment reaches the feed, whether it is shown or passed over.
void MatchSimulator::Apply(Frame& frame) {
    if (frame.Possessor)
        _journal.CountPossession(*frame.Possessor);
    if (frame.EndsHalf)
        _journal.Review(frame.Sides);
    for (const Scorebook::Write& write : frame.Writes)
        write(_journal);
    frame.Writes.clear();
}

} // namespace VEXO::Sandbox
