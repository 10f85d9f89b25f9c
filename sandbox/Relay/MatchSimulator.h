#pragma once

#include "sandbox/Relay/Play.h"

namespace VEXO::Sandbox {

/// One match from kick-off to the final whistle: the clock, the halves, tiredness and both benches.
/// Each step is a tenth of a second and writes one keyframe. A drawn match stays drawn.
class MatchSimulator {
public:
    static constexpr TimeSpan StepLength = 100_ms;

    explicit MatchSimulator(const MatchSetup& setup);
    MatchSimulator(const MatchSimulator&) = delete;
    MatchSimulator& operator=(const MatchSimulator&) = delete;

    /// Does nothing after the final whistle.
    void Step();
    bool IsOver() const { return _half == Game::MatchHalfType::EndOfGame; }

    /// Carries out a manager's command at once, as far as the rules allow it. Other events are ignored.
    void Command(int side, const Game::Q7FeEvent& command);

    /// Whole feed packets: those written since the last call.
    Game::ManagerModePacket TakeFeed() { return _journal.TakeFeed(); }
    /// What a client needs before the feed that is yet to be written.
    Game::ManagerModePacket Introduction() const { return _journal.Introduction(); }

    const MatchFacts& Facts() const { return _journal.Facts(); }
    const Eleven& Side(int side) const { return _sides.at(side); }

private:
    int MatchSeconds() const;
    void PrepareHalf(Game::MatchHalfType half);
    void RunClock();
    void EndHalf();
    void Tire();

    void SetMentality(int side, const Game::TeamTacticSlotDef& tactic);
    void Substitute(int side, Game::SwapPlayerDef swap);
    void Rearrange(int side, std::span<const Game::SquadPlayerInfoDef> starters);
    void ManageComputerSide(int side);

    MatchSetup _setup;
    Random _dice;
    std::array<Eleven, 2> _sides;
    MatchJournal _journal;
    Play _play;

    /// The pause before each half, and the half itself with its added time.
    int _breakSteps;
    int _halfSteps;
    Game::MatchHalfType _half = Game::MatchHalfType::None;
    /// Counts from the start of the half, so it is negative in the pause before it.
    int _stepOfHalf = 0;
    int _extraMinutes = 0;
    bool _isExtraTimeAnnounced = false;
    int _matchSeconds = 0;
};

} // namespace VEXO::Sandbox
