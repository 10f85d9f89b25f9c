#pragma once

#include "sandbox/Relay/Play.h"

#include <map>

namespace VEXO::Sandbox {

using SentEleven = std::vector<Game::SquadPlayerInfoDef>;

/// One match from kick-off to the final whistle at the pace of life: the clock, the halves, tiredness and both
/// benches. Each step is a tenth of a second of match time. A drawn match stays drawn.
class MatchEngine {
public:
    /// `breakSteps` pass between the halves while the clock stands. Without `keepsWrites` the book keeps only facts.
    MatchEngine(const MatchSetup& setup, int breakSteps, bool keepsWrites);
    MatchEngine(const MatchEngine&) = delete;
    MatchEngine& operator=(const MatchEngine&) = delete;

    /// Does nothing after the final whistle.
    void Step();
    bool IsOver() const { return _half == Game::MatchHalfType::EndOfGame; }
    /// Plays on to the final whistle.
    void PlayToEnd();

    /// Carries out a manager's command as far as the rules allow it: a substitution at the next stoppage. Other
    /// events are ignored.
    void Command(int side, const Game::Q7FeEvent& command);

    /// The team tactic of each preset as the side's manager last sent it, by the preset's index. A tactic sent with
    /// a mentality alone, its widths 0, has changed only the mentality of what was sent before.
    const std::map<int, Game::TeamTacticSlotDef>& SentTactics(int side) const { return _sentTactics.at(side); }
    /// The eleven of each preset, their places, work rates and instructions, as the side's manager last sent them in
    /// a squad setting that changed something; by the preset's index. Entry k is the starter in the side's slot k.
    const std::map<int, SentEleven>& SentSquads(int side) const { return _sentSquads.at(side); }
    /// The index of the tactic that the side plays: the kick-off one until its manager switches.
    int PresetIndex(int side) const { return _presetIndex.at(side); }

    const MatchFacts& Facts() const { return _book.Facts(); }
    Scorebook& Book() { return _book; }
    const Eleven& Side(int side) const { return _sides.at(side); }
    const std::array<Eleven, 2>& Sides() const { return _sides; }
    Vector2 Ball() const { return _play.Ball(); }
    float BallHeight() const { return _play.BallHeight(); }
    const Play& Action() const { return _play; }

    Game::MatchHalfType Half() const { return _half; }
    /// The clock, which stands in the pause before a half.
    int MatchSeconds() const;
    /// How long the half in play lasts with its added time, in seconds.
    int HalfLength() const { return HalfSeconds + 60 * _extraMinutes; }
    /// Whether the half is under way, rather than in the pause before it.
    bool IsRunning() const { return _stepOfHalf >= 0; }
    /// The possession of each side in percent, from the steps that the ball was in play.
    std::array<int, 2> Possession() const;

    static constexpr int HalfSeconds = 45 * 60;

private:
    void PrepareHalf(Game::MatchHalfType half);
    void RunClock();
    void EndHalf();
    void Tire();
    void Substitute(int side, Game::SwapPlayerDef swap);
    void SubstituteAtStoppage();

    void SetTactic(int side, const Game::TeamTacticSlotDef& tactic);
    void RememberTactic(int side, int preset, const Game::TeamTacticSlotDef& tactic);
    /// False, and nothing changed, for an eleven that does not stand on the pitch with one keeper.
    bool Rearrange(int side, std::span<const Game::SquadPlayerInfoDef> starters);
    void Place(int side, const std::array<Game::PlayerPosition, Game::Feed::PlayersPerSide>& places);
    /// To another of the squad's tactics: its places and its team tactic, or what was sent for it.
    void SwitchPreset(int side, int preset);
    void ManageComputerSide(int side);

    struct Request {
        int Side = 0;
        Game::SwapPlayerDef Swap;
        int Step = 0;
    };

    MatchSetup _setup;
    Random _dice;
    std::array<Eleven, 2> _sides;
    Scorebook _book;
    Play _play;

    int _breakSteps;
    Game::MatchHalfType _half = Game::MatchHalfType::None;
    /// Counts from the start of the half, so it is negative in the pause before it.
    int _stepOfHalf = 0;
    int _steps = 0;
    int _extraMinutes = 0;
    bool _isExtraTimeAnnounced = false;
    /// Substitutions that wait for the ball to go dead.
    std::vector<Request> _requests;
    std::array<std::map<int, Game::TeamTacticSlotDef>, 2> _sentTactics;
    std::array<std::map<int, SentEleven>, 2> _sentSquads;
    std::array<int, 2> _presetIndex;
};

} // namespace VEXO::Sandbox
