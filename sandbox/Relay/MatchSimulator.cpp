#include "sandbox/Relay/MatchSimulator.h"

#include "sandbox/Relay/PlayingAreas.h"

namespace VEXO::Sandbox {

namespace Feed = Game::Feed;
using Game::MatchHalfType;

namespace {

constexpr int HalfSeconds = 45 * 60;
constexpr int StepsPerReview = 2 * Pitch::StepsPerSecond;
constexpr int LongestBreakSteps = 3 * Pitch::StepsPerSecond;
/// The client ignores goals and substitutions for two seconds after the start, so the kick-off is held a little.
constexpr int KickOffDelaySteps = Pitch::StepsPerSecond;
/// The minutes at which a computer manager brings on fresh legs.
constexpr std::array SubstitutionMinutes{58, 68, 78};

int StepsOf(TimeSpan length) {
    return std::max(static_cast<int>(length / MatchSimulator::StepLength), 2 * Pitch::StepsPerSecond);
}

float GoalOddsFor(TimeSpan length) {
    return std::min(static_cast<float>(StepsOf(MatchSetup().Length)) / static_cast<float>(StepsOf(length)), 2.5f);
}

} // namespace

MatchSimulator::MatchSimulator(const MatchSetup& setup)
    : _setup(setup),
      _dice(setup.Seed),
      _sides{Eleven(0, setup.Sides[0]), Eleven(1, setup.Sides[1])},
      _journal(setup),
      _play(_sides, _journal, _dice, GoalOddsFor(setup.Length)),
      _breakSteps(std::min(StepsOf(setup.Length) / 10, LongestBreakSteps)),
      _halfSteps((StepsOf(setup.Length) - _breakSteps) / 2) {
    PrepareHalf(MatchHalfType::First);
    _journal.Keyframe(0, _sides, _play.Ball(), 0);
    // Nobody can have joined yet, and each who does gets this keyframe in his introduction.
    _journal.TakeFeed();
}

void MatchSimulator::Step() {
    if (IsOver())
        return;
    _play.Move();
    _journal.Keyframe(MatchSeconds(), _sides, _play.Ball(), _play.BallHeight());
    _play.Resolve();
    RunClock();
}

int MatchSimulator::MatchSeconds() const {
    if (_stepOfHalf < 0)
        return _matchSeconds;
    const int start = _half == MatchHalfType::First ? 0 : HalfSeconds;
    return start + (HalfSeconds + 60 * _extraMinutes) * std::min(_stepOfHalf, _halfSteps) / _halfSteps;
}

void MatchSimulator::PrepareHalf(MatchHalfType half) {
    const bool isFirst = half == MatchHalfType::First;
    const int pause = isFirst ? 0 : _breakSteps;
    _half = half;
    _stepOfHalf = -pause;
    _extraMinutes = isFirst ? _dice.Range(1, 4) : _dice.Range(2, 6);
    _isExtraTimeAnnounced = false;
    _play.PrepareKickOff(isFirst ? 0 : 1, pause + KickOffDelaySteps);
}

void MatchSimulator::RunClock() {
    _matchSeconds = MatchSeconds();
    const int step = _stepOfHalf++;
    if (step < 0)
        return;
    if (step == 0)
        _journal.StartHalf(_half);
    if (step >= _halfSteps && _play.CanEndHalf())
        return EndHalf();

    Tire();
    const int regularEnd = Game::MatchTimeConstants::HalfTimesSeconds().at(_half);
    if (_matchSeconds >= regularEnd - 60 && !std::exchange(_isExtraTimeAnnounced, true))
        _journal.ExtraMinutes(_extraMinutes);
    if (step % StepsPerReview != 0)
        return;
    for (const int side : {0, 1}) {
        if (_setup.Sides[side].IsComputer)
            ManageComputerSide(side);
    }
    _journal.Review(_sides);
}

void MatchSimulator::EndHalf() {
    const MatchHalfType following = _half == MatchHalfType::First ? MatchHalfType::Second : MatchHalfType::EndOfGame;
    _journal.Review(_sides);
    _journal.EndHalf(following);
    if (following == MatchHalfType::Second)
        PrepareHalf(following);
    else
        _half = following;
}

/// A player who ran flat out all match would lose about two thirds of his stamina, and more when told to attack.
void MatchSimulator::Tire() {
    const float perStep = 100.0f / static_cast<float>(2 * _halfSteps);
    for (Eleven& side : _sides) {
        for (Footballer* player : side.Active()) {
            const float effort = 0.08f + 0.6f * player->Velocity.Length() / Pitch::SprintSpeed;
            player->Stamina = std::max(player->Stamina - perStep * effort * (1 + 0.25f * side.Attitude()), 1.0f);
        }
    }
}

void MatchSimulator::Command(int side, const Game::Q7FeEvent& command) {
    using namespace Game;
    if (IsOver())
        return;
    if (const auto* mentality = dynamic_cast<const Q7FeEventCommandMentality*>(&command)) {
        SetMentality(side, mentality->Tactic);
    } else if (const auto* tactic = dynamic_cast<const Q7FeEventCommandTactic*>(&command)) {
        if (tactic->SelectedIndex < tactic->Tactics->size())
            SetMentality(side, tactic->Tactics->at(tactic->SelectedIndex));
    } else if (const auto* swaps = dynamic_cast<const Q7FeEventCommandSwapPlayer*>(&command)) {
        for (std::size_t i = 0; i < swaps->Num && i < swaps->SwapPlayers->size(); ++i)
            Substitute(side, swaps->SwapPlayers->at(i));
    } else if (const auto* squad = dynamic_cast<const Q7FeEventCommandChangeSquadSetting*>(&command)) {
        if (squad->Flags & FormationChangeFlags::FormationMask)
            Rearrange(side, *squad->SquadPlayerInfos);
    }
}

void MatchSimulator::SetMentality(int side, const Game::TeamTacticSlotDef& tactic) {
    _sides.at(side).Mentality = std::min<int>(tactic.TeamMentality, LineUp::MaxMentality);
}

void MatchSimulator::Substitute(int side, Game::SwapPlayerDef swap) {
    const int firstIndex = side * Feed::SquadSize;
    if (swap.InPlayerIndex < firstIndex || swap.InPlayerIndex >= firstIndex + Feed::SquadSize)
        return;
    const int benchPlace = swap.InPlayerIndex - firstIndex;
    auto& players = _sides.at(side).Players;
    const auto leaving = std::ranges::find(players, swap.OutPlayerIndex, &Footballer::Index);
    if (leaving == players.end() || leaving->IsSentOff || Facts()[side].Players[benchPlace].HasPlayed() ||
        _journal.SubstitutionsOf(side) >= _setup.MaxSubstitutions)
        return;

    leaving->Index = swap.InPlayerIndex;
    leaving->Rating = static_cast<float>(_setup.Sides[side].Players[benchPlace].Rating);
    leaving->Stamina = 100;
    _journal.Substitution(swap.OutPlayerIndex, *leaving);
}

void MatchSimulator::Rearrange(int side, std::span<const Game::SquadPlayerInfoDef> starters) {
    const auto roleOf = [](const Game::SquadPlayerInfoDef& starter) {
        return static_cast<Game::PlayerPosition>(starter.Pos);
    };
    const bool areAllOnPitch = std::ranges::all_of(
        starters, [&](const auto& starter) { return PlayingAreaCentres().contains(roleOf(starter)); });
    if (!areAllOnPitch || std::ranges::count(starters, Game::PlayerPosition::GK, roleOf) != 1)
        return;

    auto& players = _sides.at(side).Players;
    for (std::size_t slot = 0; slot < players.size(); ++slot) {
        players[slot].Role = roleOf(starters[slot]);
        _journal.TakePosition(players[slot]);
    }
}

/// Late in the match it chases a deficit or guards a lead, and replaces the most tired with the best who are left.
void MatchSimulator::ManageComputerSide(int side) {
    const int minute = _matchSeconds / 60;
    const auto substitutionsDue = std::ranges::count_if(SubstitutionMinutes, [&](int due) { return due <= minute; });
    const int lead = Facts()[side].Score() - Facts()[1 - side].Score();
    const int urgency = static_cast<int>(substitutionsDue);
    _sides[side].Mentality =
        std::clamp(_setup.Sides[side].Mentality - std::clamp(lead * urgency, -3, 2), 0, LineUp::MaxMentality);
    if (_journal.SubstitutionsOf(side) >= substitutionsDue)
        return;

    const auto& squad = _setup.Sides[side].Players;
    std::optional<int> best;
    for (int place = Feed::PlayersPerSide; place < Feed::SquadSize; ++place) {
        const bool isAvailable =
            !Facts()[side].Players[place].HasPlayed() && squad[place].Position != Game::PlayerPosition::GK;
        if (isAvailable && (!best || squad[place].Rating > squad[*best].Rating))
            best = place;
    }
    const Footballer* mostTired = std::ranges::min(_sides[side].Active(), {}, &Footballer::Stamina);
    if (best && !mostTired->IsKeeper())
        Substitute(side, {.OutPlayerIndex = mostTired->Index, .InPlayerIndex = side * Feed::SquadSize + *best});
}

} // namespace VEXO::Sandbox
