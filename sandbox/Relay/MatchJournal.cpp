/*
 * Keeps a match's running totals and turns those that the feed reports into packets. The caller
 * opens each step with a keyframe, and the events that follow carry its time stamp. They gather in
 * one pending packet, while a late joiner gets a separate one built from the stored state. Players
 * go by one index across both squads, from which side and place are derived. Set plays may be
 * awarded or taken while the feed skips play, so their events can wait for the next keyframe or be
 * dropped.
 */
#include "sandbox/Relay/MatchJournal.h"

#include <cmath>

namespace VEXO::Sandbox {

namespace Feed = Game::Feed;
using Game::MatchHalfType;
using MatchEvent = Game::ManagerModeMatchEventType;
using TeamEvent = Game::ManagerModeTeamEventType;
using PlayerEvent = Game::ManagerModePlayerEventType;

namespace {

constexpr std::uint32_t TicksPerStep = Feed::TicksPerSecond / Pitch::StepsPerSecond;

struct ReportedCounter {
    MatchJournal::Counter Counter;
    PlayerEvent Kind;
};

// Introduction sends the nonzero counters of this table, and Count sends a counter only if it is
// listed here. One left out, such as Assists, is still totalled. Review sets Rating and Stamina,
// which stand here for the introduction.
constexpr ReportedCounter ReportedCounters[] = {
    {&PlayerFacts::Rating, PlayerEvent::Rating},
    {&PlayerFacts::Stamina, PlayerEvent::Fatigue},
    {&PlayerFacts::Goals, PlayerEvent::Goal},
    {&PlayerFacts::ShotAttempts, PlayerEvent::ShotAttempts},
    {&PlayerFacts::ShotsOnGoal, PlayerEvent::ShotsOnGoal},
    {&PlayerFacts::PassAttempts, PlayerEvent::PassAttempts},
    {&PlayerFacts::PassCompleted, PlayerEvent::PassCompleted},
    {&PlayerFacts::Tackles, PlayerEvent::Tackle},
    {&PlayerFacts::Fouls, PlayerEvent::Foul},
    {&PlayerFacts::Offsides, PlayerEvent::Offside},
    {&PlayerFacts::Corners, PlayerEvent::Corners},
    {&PlayerFacts::YellowCards, PlayerEvent::YellowCard},
    {&PlayerFacts::RedCards, PlayerEvent::RedCard},
    {&PlayerFacts::Injuries, PlayerEvent::Injury},
};

/// A total travels in one byte.
constexpr int MaxTotal = 255;

// Indices run through the whole home squad, substitutes included, before the away squad, so the
// quotient is the side and the remainder the place in the line-up.
std::uint8_t SideOf(int index) {
    return static_cast<std::uint8_t>(index / Feed::SquadSize);
}

// Half of the range becomes half of full scale. The clamp comes before the cast, so a point beyond
// the range stays at its edge instead of wrapping round.
std::int16_t ToWire(float value, float range) {
    return static_cast<std::int16_t>(std::lround(std::clamp(value / range, -1.0f, 1.0f) * Feed::FullScale));
}

// The feed's range reaches beyond the lines, which lie where the client draws them.
constexpr float UnitsPerMetre = Game::MatchupConstants::HalfLength / Pitch::HalfLength;
constexpr float UnitsPerMetreAcross = Game::MatchupConstants::HalfWidth / Pitch::HalfWidth;

std::int16_t Along(Vector2 point) {
    return ToWire(point.X * UnitsPerMetre, Feed::HalfLength);
}

std::int16_t Across(Vector2 point) {
    return ToWire(point.Y * UnitsPerMetreAcross, Feed::HalfWidth);
}

/// A runner looks where he is going, anyone else at the ball. 0 is up the screen, and angles turn anticlockwise.
std::int16_t FaceAngle(const Footballer& player, Vector2 ball) {
    constexpr float RunningSpeed = 3;
    const Vector2 gaze = Pitch::Length(player.Velocity) > RunningSpeed ? player.Velocity : ball - player.Position;
    // A gaze along positive X gives 0, and one along negative Y a quarter turn, which is half of
    // full scale.
    return ToWire(std::atan2(-gaze.Y, gaze.X), Feed::Pi);
}

/// In tenths. Passing counts by how much better or worse than usual it is: a midfielder plays sixty passes in a
/// match, and counting each would carry every one of them to the top of the scale.
int RatingOf(const PlayerFacts& facts, int lead) {
    constexpr int UsualLossesPerCompletion = 5;
    const int passesLost = facts.PassAttempts - facts.PassCompleted;
    // Five completions make up for one loss: 35 of 40 passes give (35 - 25) / 5 = 2, and 20 of 30
    // give (20 - 50) / 5 = -6.
    const int passing = (facts.PassCompleted - UsualLossesPerCompletion * passesLost) / 5;
    const int credit = 11 * facts.Goals + 6 * facts.Assists + 2 * facts.ShotsOnGoal + 3 * facts.Saves +
                       2 * (facts.TacklesWon + facts.Blocks) + (facts.Intercepts + facts.DribblesCompleted) / 2 +
                       passing;
    const int blame = facts.Fouls + facts.Offsides + 3 * facts.YellowCards + 12 * facts.RedCards;
    // Starts from the default of 60 each time, not from the last rating, so repeated reviews do
    // not pile up. A goal from one shot on goal, with a lead of one, gives 60 + 11 + 2 + 2 = 75.
    return std::clamp(PlayerFacts().Rating + credit - blame + 2 * std::clamp(lead, -3, 3), 30, 100);
}

} // namespace

// Adds up the whole squad, not just the eleven on the pitch, so the goals of a player who went off
// still count.
int SideFacts::Total(int PlayerFacts::* counter) const {
    int total = 0;
    for (const PlayerFacts& player : Players)
        total += player.*counter;
    return total;
}

MatchJournal::MatchJournal(const MatchSetup& setup) {
    for (int index = 0; index < Feed::PlayerCount; ++index) {
        const int place = index % Feed::SquadSize;
        const LineUpPlayer& player = setup.Sides[SideOf(index)].Players[place];
        _config.PlayerDbIds[index] = player.Id;
        if (place < Feed::PlayersPerSide)
            EditFacts(index).Position = player.Position;
    }
}

// Takes the side from the player but the place from his index, so the two must agree; EditFacts
// derives both from the index.
const PlayerFacts& MatchJournal::FactsOf(const Footballer& player) const {
    return _facts.at(player.Side).Players[player.Index % Feed::SquadSize];
}

PlayerFacts& MatchJournal::EditFacts(int index) {
    return _facts.at(SideOf(index)).Players[index % Feed::SquadSize];
}

int MatchJournal::SubstitutionsOf(int side) const {
    return static_cast<int>(std::ranges::count(_swaps, side, &Game::SwapPlayerTeamEventPacketDef::Side));
}

Game::ManagerModePacket MatchJournal::Introduction() const {
    Game::ManagerModePacket feed;
    feed.Append(MatchEvent::ConfigData, _keyframe.TimeStamp, _config);
    feed.Append(_keyframe);
    // A finished match gets no CurrentHalf; its EndHalf comes last, after the totals.
    if (_half != MatchHalfType::None && _half != MatchHalfType::EndOfGame)
        WriteHalf(feed, MatchEvent::CurrentHalf, _half);
    if (_extraMinutes > 0)
        feed.Append(MatchEvent::ExtraMinutes, _keyframe.TimeStamp, Game::ValueMatchEventPacketDef{_extraMinutes});
    // Swaps go out in the order they were made, so a place changed twice ends with the player who
    // came on last.
    for (const auto& swap : _swaps)
        feed.Append(TeamEvent::SwapPlayer, _keyframe.TimeStamp, swap);

    for (int index = 0; index < Feed::PlayerCount; ++index) {
        const PlayerFacts& facts = _facts[SideOf(index)].Players[index % Feed::SquadSize];
        for (const auto& [counter, kind] : ReportedCounters) {
            if (facts.*counter != 0)
                WriteStatistic(feed, kind, index, facts.*counter);
        }
    }
    WritePossession(feed);
    if (_half == MatchHalfType::EndOfGame)
        WriteHalf(feed, MatchEvent::EndHalf, _half);
    return feed;
}

void MatchJournal::Keyframe(int matchSeconds, const std::array<Eleven, 2>& sides, Vector2 ball, float ballHeight) {
    // The time stamp grows by one step per keyframe, even where the match clock jumps because the
    // feed cut forward. Y is the ball's height here, and Z runs across the pitch.
    _keyframe = {.TimeStamp = _keyframe.TimeStamp + TicksPerStep,
                 .Seconds = static_cast<std::uint16_t>(matchSeconds),
                 .BallPositionX = Along(ball),
                 .BallPositionY = ToWire(ballHeight * UnitsPerMetre, Feed::MaxHeightOfBall),
                 .BallPositionZ = Across(ball)};
    for (const int side : {0, 1}) {
        // Away starts after home's PlayersPerSide slots. A player sent off takes none and those
        // after him move up, so the index in the entry tells who it is, not the slot.
        int slot = side * Feed::PlayersPerSide;
        for (const Footballer& player : sides[side].Players) {
            if (!player.IsSentOff)
                _keyframe.Players[slot++] = {player.Index, Along(player.Position), Across(player.Position),
                                             FaceAngle(player, ball)};
        }
    }
    _feed.Append(_keyframe);
    // A held start belongs to an earlier set play than a held announcement, so it goes first; the
    // other way round, the new set play would seem to be taken at once.
    if (!_isPassingOver && _passedStart)
        _feed.Append(TeamEvent::SetPlayStarted, _keyframe.TimeStamp, *std::exchange(_passedStart, std::nullopt));
    if (!_isPassingOver && _passedSetPlay) {
        _feed.Append(TeamEvent::SetPlayReady, _keyframe.TimeStamp, *std::exchange(_passedSetPlay, std::nullopt));
        _isSetPlayAnnounced = true;
    }
}

void MatchJournal::Review(const std::array<Eleven, 2>& sides) {
    for (const int side : {0, 1}) {
        const int lead = _facts[side].Score() - _facts[1 - side].Score();
        for (const Footballer& player : sides[side].Players) {
            PlayerFacts& facts = EditFacts(player.Index);
            const int rating = RatingOf(facts, lead);
            // Rounded up, so 0.2 is sent as 1, and 0 only once nothing is left.
            const int stamina = static_cast<int>(std::ceil(player.Stamina));
            if (std::exchange(facts.Rating, rating) != rating)
                WriteStatistic(_feed, PlayerEvent::Rating, player.Index, rating);
            if (std::exchange(facts.Stamina, stamina) != stamina)
                WriteStatistic(_feed, PlayerEvent::Fatigue, player.Index, stamina);
        }
    }

    // Two seconds' credit for each side keeps the share from starting at 100 to 0.
    constexpr int HeadStart = 2 * Pitch::StepsPerSecond;
    const double allSteps = _stepsInPossession[0] + _stepsInPossession[1] + 2 * HeadStart;
    // With 6 seconds for home and none for away, this is 100 * (6 + 2) / (6 + 4) = 80. Away gets
    // the rest instead of a rounding of its own, so the two make 100.
    _facts[0].Possession = static_cast<int>(std::lround(100 * (_stepsInPossession[0] + HeadStart) / allSteps));
    _facts[1].Possession = 100 - _facts[0].Possession;
    WritePossession(_feed);
}

void MatchJournal::StartHalf(MatchHalfType half) {
    _half = half;
    _extraMinutes = 0;
    WriteHalf(_feed, MatchEvent::StartHalf, half);
}

// The event names what comes next. Until StartHalf, _half keeps the half just ended, except at the
// end of the game, which Introduction has to recognise.
void MatchJournal::EndHalf(MatchHalfType following) {
    if (following == MatchHalfType::EndOfGame)
        _half = following;
    WriteHalf(_feed, MatchEvent::EndHalf, following);
}

void MatchJournal::ExtraMinutes(int minutes) {
    _extraMinutes = static_cast<std::uint8_t>(minutes);
    _feed.Append(MatchEvent::ExtraMinutes, _keyframe.TimeStamp, Game::ValueMatchEventPacketDef{_extraMinutes});
}

void MatchJournal::SetPlayReady(int side, Game::SetPlayType type) {
    const Game::SetPlayReadyTeamEventPacketDef setPlay{static_cast<std::uint8_t>(side), type};
    _passedSetPlay.reset();
    _isSetPlayAnnounced = !_isPassingOver;
    if (_isPassingOver)
        _passedSetPlay = setPlay;
    else
        _feed.Append(TeamEvent::SetPlayReady, _keyframe.TimeStamp, setPlay);
}

// One announced and taken in view is sent at once. One announced in view but taken out of it waits
// in _passedStart for the next keyframe. One both awarded and taken out of view leaves no trace.
void MatchJournal::SetPlayStarted(int side, Game::SetPlayType type) {
    _passedSetPlay.reset();
    // One taken in play that the feed passed over was never announced either.
    if (!std::exchange(_isSetPlayAnnounced, false))
        return;
    const Game::SetPlayStartedTeamEventPacketDef started{static_cast<std::uint8_t>(side), type};
    if (_isPassingOver)
        _passedStart = started;
    else
        _feed.Append(TeamEvent::SetPlayStarted, _keyframe.TimeStamp, started);
}

void MatchJournal::Count(const Footballer& player, Counter counter) {
    int& total = EditFacts(player.Index).*counter;
    // At 255 the total stays put, as one more would wrap to 0 in its byte.
    total = std::min(total + 1, MaxTotal);
    const auto reported = std::ranges::find(ReportedCounters, counter, &ReportedCounter::Counter);
    if (reported != std::end(ReportedCounters))
        WriteStatistic(_feed, reported->Kind, player.Index, total);
}

void MatchJournal::Goal(const Footballer& scorer) {
    Count(scorer, &PlayerFacts::Goals);
    _feed.Append(PlayerEvent::GoalEvent, _keyframe.TimeStamp,
                 Game::GoalEventPlayerEventPacketDef{SideOf(scorer.Index), scorer.Index, _keyframe.Seconds});
}

void MatchJournal::Foul(const Footballer& offender, Game::FoulType type) {
    using Game::FoulType;
    Count(offender, &PlayerFacts::Fouls);
    WriteStatistic(_feed, PlayerEvent::FoulType, offender.Index, static_cast<int>(type));
    // A second yellow counts as both cards. Two bookings make 2 fouls, 2 yellows and 1 red, for
    // which RatingOf takes off 2 + 6 + 12 = 20.
    if (type == FoulType::YellowCard || type == FoulType::SecondYellow)
        Count(offender, &PlayerFacts::YellowCards);
    if (type == FoulType::RedCard || type == FoulType::SecondYellow)
        Count(offender, &PlayerFacts::RedCards);
}

void MatchJournal::Injury(const Footballer& player) {
    Count(player, &PlayerFacts::Injuries);
    WriteStatistic(_feed, PlayerEvent::InjuryState, player.Index, FactsOf(player).Injuries);
}

// The substitute's Role must be set before this call, as it becomes his position. His rating and
// stamina are sent even if unchanged, which Review would not do.
void MatchJournal::Substitution(int outIndex, const Footballer& substitute) {
    TakePosition(substitute);
    _swaps.push_back({SideOf(outIndex), outIndex, substitute.Index});
    _feed.Append(TeamEvent::SwapPlayer, _keyframe.TimeStamp, _swaps.back());
    // The client refreshes a token on these, and until then shows the outgoing player's number.
    WriteStatistic(_feed, PlayerEvent::Rating, substitute.Index, FactsOf(substitute).Rating);
    WriteStatistic(_feed, PlayerEvent::Fatigue, substitute.Index, FactsOf(substitute).Stamina);
}

void MatchJournal::TakePosition(const Footballer& player) {
    EditFacts(player.Index).Position = player.Role;
}

// The value is cut to one byte, so callers must keep it from 0 to 255.
void MatchJournal::WriteStatistic(Game::ManagerModePacket& feed, PlayerEvent kind, int index, int value) const {
    feed.Append(kind, _keyframe.TimeStamp,
                Game::StatisticPlayerEventPacketDef{SideOf(index), index, static_cast<std::uint8_t>(value)});
}

void MatchJournal::WriteHalf(Game::ManagerModePacket& feed, MatchEvent kind, MatchHalfType half) const {
    feed.Append(kind, _keyframe.TimeStamp, Game::ValueMatchEventPacketDef{static_cast<std::uint8_t>(half)});
}

void MatchJournal::WritePossession(Game::ManagerModePacket& feed) const {
    for (const std::uint8_t side : {0, 1}) {
        feed.Append(
            TeamEvent::PossessionOverall, _keyframe.TimeStamp,
            Game::PossessionOverAllTeamEventPacketDef{side, static_cast<std::uint8_t>(_facts[side].Possession)});
    }
}

} // namespace VEXO::Sandbox
