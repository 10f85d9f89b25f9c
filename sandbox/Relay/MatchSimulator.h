#pragma once

#include "sandbox/Relay/MatchEngine.h"

#include <deque>

namespace VEXO::Sandbox {

/// What the feed shows of a match. The engine plays the whole ninety minutes at the pace of life a few seconds
/// ahead of the feed; the feed shows play as it happens and cuts forward between the moments that matter, the build-up
/// to every goal, some of the other shots and each kick-off, so that the match fits the feed's length. Each step is a
/// tenth of a second of the feed and writes one keyframe.
class MatchSimulator {
public:
    static constexpr TimeSpan StepLength = 100_ms;

    explicit MatchSimulator(const MatchSetup& setup);
    MatchSimulator(const MatchSimulator&) = delete;
    MatchSimulator& operator=(const MatchSimulator&) = delete;

    /// Does nothing after the final whistle.
    void Step();
    bool IsOver() const { return _isOver; }

    /// Goes to the engine, which is ahead of the feed by a few seconds of play.
    void Command(int side, const Game::Q7FeEvent& command) { _engine.Command(side, command); }

    const std::map<int, Game::TeamTacticSlotDef>& SentTactics(int side) const { return _engine.SentTactics(side); }
    const std::map<int, SentEleven>& SentSquads(int side) const { return _engine.SentSquads(side); }
    int PresetIndex(int side) const { return _engine.PresetIndex(side); }

    /// Whole feed packets: those written since the last call.
    Game::ManagerModePacket TakeFeed() { return _journal.TakeFeed(); }
    /// What a client needs before the feed that is yet to be written.
    Game::ManagerModePacket Introduction() const { return _journal.Introduction(); }

    /// As far as the feed has reported them.
    const MatchFacts& Facts() const { return _journal.Facts(); }
    /// As last shown.
    const Eleven& Side(int side) const { return _shown.at(side); }

private:
    struct Frame {
        int Seconds = 0;
        Game::MatchHalfType Half{};
        /// That half's length with its added time, in seconds.
        int HalfLength = 0;
        bool IsRunning = false;
        bool EndsHalf = false;
        std::array<Eleven, 2> Sides;
        Vector2 Ball;
        float BallHeight = 0;
        std::optional<int> Possessor;
        std::vector<Scorebook::Write> Writes;
        /// 0 for play that may be passed over, 1 for a moment worth showing, 2 for the run-up to a goal.
        int Interest = 0;
    };

    void Fill();
    void Produce();
    /// Feed steps for a goal just scored in that half, its run-up and a little after it, as far as the half has time.
    int GoalShowing(Game::MatchHalfType half) const;
    void Mark(int before, int after, int interest);
    /// The match clock that the feed should show by now, if it kept an even pace.
    int ScheduledSeconds() const;
    /// The feed steps for the half on show, from its kick-off to its whistle.
    int HalfBudget() const;
    /// Of the half on show, kept back from the even pace.
    int Reserve() const;
    /// Of the half on show.
    int FeedStepsLeft() const;
    /// The frames up to and with the whistle that ends the half on show, once the engine has played that far.
    std::optional<int> StepsToWhistle() const;
    bool MayPassOver(const Frame& frame) const;
    void Show(Frame& frame);
    void Apply(Frame& frame);

    MatchEngine _engine;
    MatchJournal _journal;
    std::deque<Frame> _frames;
    std::array<Eleven, 2> _shown;
    bool _isOver = false;

    int _breakSteps;
    int _totalSteps;
    int _halfSteps;
    /// Frames to mark as interesting after the one that is next produced.
    int _interestAhead = 0;
    int _interestLevelAhead = 0;
    /// The chance that an ordinary shot is shown, which falls with the feed's length.
    float _shotShare = 1;
    int _goalRunUp = 0;
    int _shotRunUp = 0;
    /// Feed steps of each half kept back from the even pace for a late goal and the whistle.
    int _reserveSteps = 0;

    int _feedSteps = 0;
    /// The feed step at which the half on show kicked off.
    std::optional<int> _halfShownFrom;
    Game::MatchHalfType _shownHalf = Game::MatchHalfType::None;
    int _shownHalfLength = 0;
    int _sinceCut = 0;
    int _totalGoals = 0;
    int _totalShots = 0;
    Random _editor;
};

} // namespace VEXO::Sandbox
