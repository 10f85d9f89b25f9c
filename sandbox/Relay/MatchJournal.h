#pragma once

#include "Game/ConstantData/MatchConstants.h"
#include "sandbox/Relay/Eleven.h"

namespace VEXO::Sandbox {

/// Keeps the facts of a match and writes its feed. Every change goes to both at once, so they cannot disagree.
class MatchJournal {
public:
    using Counter = int PlayerFacts::*;

    explicit MatchJournal(const MatchSetup& setup);

    const MatchFacts& Facts() const { return _facts; }
    const PlayerFacts& FactsOf(const Footballer& player) const;
    int SubstitutionsOf(int side) const;

    /// The packets written since the last call.
    Game::ManagerModePacket TakeFeed() { return std::exchange(_feed, {}); }
    /// What brings a client up to date who joins now: the configuration, a keyframe, the half and every total.
    Game::ManagerModePacket Introduction() const;

    /// Starts a step. What is written until the next one happens at this keyframe.
    void Keyframe(int matchSeconds, const std::array<Eleven, 2>& sides, Vector2 ball, float ballHeight);
    /// Sends the ratings, stamina and possession that have changed.
    void Review(const std::array<Eleven, 2>& sides);

    void StartHalf(Game::MatchHalfType half);
    void EndHalf(Game::MatchHalfType following);
    void ExtraMinutes(int minutes);
    void SetPlayReady(int side, Game::SetPlayType type);
    void SetPlayStarted(int side, Game::SetPlayType type);
    /// While the feed passes over play, a set play that is taken before it shows play again is never announced, and
    /// one still waiting then is announced with the keyframe that it shows next.
    void PassOver(bool isPassingOver) { _isPassingOver = isPassingOver; }

    void Count(const Footballer& player, Counter counter);
    void CountPossession(int side) { ++_stepsInPossession.at(side); }
    void Goal(const Footballer& scorer);
    void Foul(const Footballer& offender, Game::FoulType type);
    void Injury(const Footballer& player);
    void Substitution(int outIndex, const Footballer& substitute);
    void TakePosition(const Footballer& player);

private:
    PlayerFacts& EditFacts(int index);
    void WriteStatistic(Game::ManagerModePacket& feed, Game::ManagerModePlayerEventType kind, int index,
                        int value) const;
    void WriteHalf(Game::ManagerModePacket& feed, Game::ManagerModeMatchEventType kind, Game::MatchHalfType half) const;
    void WritePossession(Game::ManagerModePacket& feed) const;

    MatchFacts _facts;
    Game::ConfigDataMatchEventPacketDef _config;
    Game::KeyFramePacketDef _keyframe;
    Game::MatchHalfType _half = Game::MatchHalfType::None;
    std::uint8_t _extraMinutes = 0;
    std::vector<Game::SwapPlayerTeamEventPacketDef> _swaps;
    std::array<int, 2> _stepsInPossession{};
    Game::ManagerModePacket _feed;
    bool _isPassingOver = false;
    std::optional<Game::SetPlayReadyTeamEventPacketDef> _passedSetPlay;
    /// One announced in view and taken in play that the feed passed over, which the next keyframe shows taken.
    std::optional<Game::SetPlayStartedTeamEventPacketDef> _passedStart;
    bool _isSetPlayAnnounced = false;
};

} // namespace VEXO::Sandbox
