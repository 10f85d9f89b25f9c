#include "sandbox/Relay/Play.h"

namespace VEXO::Sandbox {

using Game::FoulType;
using Game::SetPlayType;
using Pitch::Direction;
using Pitch::Distance;

namespace {

constexpr float DribbleSpeed = 10.5f;
constexpr float PassSpeed = 36;
constexpr float ShotSpeed = 52;
constexpr float TacklingReach = 2.6f;
/// An opponent further away than this leaves the carrier time.
constexpr float PressureRange = 6;
constexpr float ShootingRange = 31;
constexpr float LongBallDistance = 27;

constexpr int RestartSteps = 8;
constexpr int SetPieceSteps = 17;
constexpr int StepsAfterGoal = 42;
constexpr int RecoverySteps = 7;

/// How much better one rating is than another, from -1 to 1.
float Edge(float ours, float theirs) {
    constexpr float DecisiveGap = 32;
    return std::clamp((ours - theirs) / DecisiveGap, -1.0f, 1.0f);
}

int StepsToCover(float distance, float speed) {
    return static_cast<int>(std::ceil(distance / speed * Pitch::StepsPerSecond));
}

/// The point is in the attackers' own view.
bool IsInBox(Vector2 point) {
    return point.X > Pitch::HalfLength - Pitch::BoxDepth && std::abs(point.Y) < Pitch::HalfBoxWidth;
}

} // namespace

Play::Play(std::array<Eleven, 2>& sides, MatchJournal& journal, Random& dice, float goalOdds)
    : _sides(sides), _journal(journal), _dice(dice), _goalOdds(goalOdds) {}

bool Play::CanEndHalf() const {
    return _phase == Phase::Carry || (_phase == Phase::Dead && _setPlay.Type != SetPlayType::PenaltyKick);
}

// Movement.

void Play::Move() {
    ++_step;
    const Footballer& presser = Defenders().NearestOutfielder(_phase == Phase::Flight ? _flight.To : _ball);
    const float offsideLine = std::max(Defenders().OffsideLine(), Attackers().Own(_ball).X);
    for (Eleven& side : _sides) {
        for (Footballer* player : side.Active()) {
            MovePlayer(*player, presser, offsideLine);
            player->Recovery = std::max(player->Recovery - 1, 0);
        }
    }
    MoveBall();
}

void Play::MovePlayer(Footballer& player, const Footballer& presser, float offsideLine) {
    const bool isCarrier = &player == _carrier;
    if (_phase == Phase::Flight && &player == _flight.Runner)
        player.ArriveAt(_flight.To, _stepsLeft);
    else if (_phase == Phase::Dead && isCarrier)
        player.ArriveAt(_setPlay.Spot - Direction(_setPlay.Spot, Attackers().TargetGoal()), _stepsLeft - 2);
    else if (_phase == Phase::Dead && _setPlay.Type == SetPlayType::KickOff)
        player.ArriveAt(_sides[player.Side].KickOffPlaceOf(player), _stepsLeft - 2);
    else if (_phase == Phase::Carry && isCarrier)
        player.RunTowards(DribbleTarget(), player.IsKeeper() ? Pitch::JogSpeed / 3 : DribbleSpeed);
    else if (_phase == Phase::Carry && &player == &presser && !_carrier->IsKeeper())
        player.RunTowards(_ball + _carrier->Velocity * 0.4f, Pitch::SprintSpeed);
    else {
        const Vector2 target = OffBallTarget(player, offsideLine);
        constexpr float OutOfPosition = 8;
        const bool mustHurry = Distance(player.Position, target) > OutOfPosition;
        player.RunTowards(target, mustHurry ? Pitch::SprintSpeed : Pitch::JogSpeed);
    }
}

Vector2 Play::OffBallTarget(const Footballer& player, float offsideLine) {
    const Eleven& side = _sides[player.Side];
    const bool hasBall = player.Side == _carrier->Side;
    const Vector2 focus = _phase == Phase::Flight ? _flight.To : _phase == Phase::Dead ? _setPlay.Spot : _ball;
    Vector2 target = side.PlaceOf(player, focus, hasBall);
    if (player.IsKeeper())
        return target;

    if (_phase == Phase::Dead && _setPlay.Type == SetPlayType::PenaltyKick) {
        constexpr float EdgeOfBox = Pitch::HalfLength - Pitch::BoxDepth - 3;
        return {std::clamp(target.X, -EdgeOfBox, EdgeOfBox), target.Y};
    }
    if (!hasBall) {
        constexpr float MarkingRange = 9;
        const Vector2 mark = Attackers().NearestOutfielder(target, _carrier).Position;
        return Distance(target, mark) < MarkingRange ? Lerp(target, {target.X, mark.Y}, 0.4f) : target;
    }

    // Attackers keep moving to find space, each to a rhythm of his own, and now and then stray offside.
    const float rhythm = static_cast<float>(_step) * Pitch::StepSeconds + static_cast<float>(player.Index) * 2.4f;
    target = side.Own(target);
    target.X = std::min(target.X, offsideLine - 3) + 3.5f * std::sin(rhythm * 1.1f);
    target.Y += 3.5f * std::cos(rhythm * 0.7f);
    target.X = std::min(target.X, Pitch::HalfLength - 6);
    return Pitch::Inside(side.Own(target), 1);
}

/// Down the pitch, cutting in near the goal and veering away from the nearest opponent.
Vector2 Play::DribbleTarget() {
    const Vector2 position = _carrier->Position;
    const Vector2 goal = Attackers().TargetGoal();
    const float cutIn = std::clamp(Attackers().Own(position).X / Pitch::HalfLength + 0.4f, 0.0f, 1.0f);
    Vector2 heading = Direction(position, {goal.X, position.Y * (1 - cutIn)});

    const Vector2 opponent = Defenders().NearestOutfielder(position).Position;
    if (Distance(position, opponent) < PressureRange)
        heading.Y += std::copysign(0.6f, position.Y - opponent.Y);
    return Pitch::Inside(position + heading * 8, 2);
}

void Play::MoveBall() {
    _ballHeight = 0;
    if (_phase == Phase::Carry) {
        _ball = Lerp(_ball, _carrier->Position + _carrier->Velocity * 0.17f, 0.7f);
    } else if (_phase == Phase::Flight) {
        const float flown = 1 - static_cast<float>(_stepsLeft - 1) / static_cast<float>(_flightSteps);
        _ball = Lerp(_ball, _flight.To, 1 / static_cast<float>(_stepsLeft));
        _ballHeight = 4 * _flight.Apex * flown * (1 - flown);
    } else if (_stepsLeft <= _setPlay.PlacedAt) {
        _ball = _setPlay.Spot;
    }
}

// Open play.

void Play::Resolve() {
    if (_phase != Phase::Dead)
        _journal.CountPossession(_carrier->Side);
    if (_phase == Phase::Carry && Challenge())
        return;
    if (--_stepsLeft > 0)
        return;

    if (_phase == Phase::Carry)
        Decide();
    else if (_phase == Phase::Flight)
        std::exchange(_flight.OnLanding, nullptr)();
    else
        TakeSetPlay();
}

void Play::TakeBall(Footballer& player) {
    _phase = Phase::Carry;
    _carrier = &player;
    _carrier->Recovery = 0;
    _provider = nullptr;
    _stepsLeft = IsInBox(Attackers().Own(player.Position)) ? _dice.Range(1, 4) : _dice.Range(2, 7);
}

void Play::Decide() {
    const Vector2 position = _carrier->Position;
    const float toGoal = Distance(position, Attackers().TargetGoal());
    const float urgeToShoot = (1.25f - toGoal / ShootingRange) * (1.3f + 0.3f * Attackers().Attitude());
    if (toGoal < ShootingRange && _dice.Chance(urgeToShoot))
        return Shoot(GoalChance(), true);

    const Vector2 ahead = position + Direction(position, Attackers().TargetGoal()) * 4;
    const bool hasRoom = Distance(ahead, Defenders().NearestOutfielder(ahead).Position) > PressureRange;
    if (!_carrier->IsKeeper() && _dice.Chance(hasRoom ? 0.6 : 0.1))
        _stepsLeft = _dice.Range(3, 6);
    else
        Pass(ChooseReceiver(), true);
}

/// Returns whether the carrier has been stopped.
bool Play::Challenge() {
    Footballer& defender = Defenders().NearestOutfielder(_ball);
    const bool isInReach = defender.Recovery == 0 && Distance(defender.Position, _ball) < TacklingReach;
    if (!isInReach || _carrier->IsKeeper() || !_dice.Chance(0.42))
        return false;

    if (_dice.Chance(IsInBox(Attackers().Own(_ball)) ? 0.08 : 0.3)) {
        Foul(defender);
        return true;
    }
    _journal.Count(defender, &PlayerFacts::Tackles);
    _journal.Count(*_carrier, &PlayerFacts::DribbleAttempts);
    if (_dice.Chance(0.5 + 0.25 * Edge(_carrier->Ability(), defender.Ability()))) {
        _journal.Count(*_carrier, &PlayerFacts::DribblesCompleted);
        defender.Recovery = RecoverySteps;
        return false;
    }
    _journal.Count(defender, &PlayerFacts::TacklesWon);
    _carrier->Recovery = RecoverySteps;
    TakeBall(defender);
    return true;
}

void Play::Foul(Footballer& offender) {
    const FoulType type = Judge(offender);
    _journal.Foul(offender, type);
    offender.IsSentOff = type == FoulType::RedCard || type == FoulType::SecondYellow;
    if (_dice.Chance(0.04)) {
        _journal.Injury(*_carrier);
        _carrier->Stamina *= 0.6f;
    }

    const Vector2 penaltySpot = Attackers().Own({Pitch::HalfLength - Pitch::PenaltyDistance, 0});
    if (IsInBox(Attackers().Own(_ball)))
        AwardSetPlay(SetPlayType::PenaltyKick, _carrier->Side, penaltySpot);
    else
        AwardSetPlay(SetPlayType::FreeKick, _carrier->Side, Pitch::Inside(_ball, 1));
}

FoulType Play::Judge(const Footballer& offender) {
    constexpr std::size_t FewestPlayers = 9;
    const bool canLoseOne = _sides[offender.Side].Active().size() > FewestPlayers;
    if (canLoseOne && _dice.Chance(0.006))
        return FoulType::RedCard;
    if (!_dice.Chance(0.28))
        return _dice.Chance(0.5) ? FoulType::Warning : FoulType::NoBooking;
    if (_journal.FactsOf(offender).YellowCards == 0)
        return FoulType::YellowCard;
    return canLoseOne ? FoulType::SecondYellow : FoulType::Warning;
}

// Passing.

Footballer& Play::ChooseReceiver() {
    Footballer* best = nullptr;
    float bestValue = 0;
    for (Footballer* mate : Attackers().Active()) {
        if (mate == _carrier)
            continue;
        const float value = PassValue(*mate) + Roll(0, 0.8f);
        if (!best || value > bestValue) {
            best = mate;
            bestValue = value;
        }
    }
    return *best;
}

float Play::PassValue(const Footballer& receiver) {
    const Eleven& side = Attackers();
    const float distance = Distance(_ball, receiver.Position);
    const float groundGained = side.Own(receiver.Position - _ball).X;
    const float directness = 0.6f + 0.2f * side.Attitude();

    float value = directness * std::clamp(groundGained / 12, -1.0f, 1.0f) + PassSafety(receiver.Position);
    value -= std::abs(distance - 18) / 25;
    // Whoever has seen a lot of the ball is watched more closely, which spreads the play over the whole side.
    const auto touches = static_cast<float>(_journal.FactsOf(receiver).PassAttempts);
    value -= 3 * touches / static_cast<float>(_journal.Facts()[receiver.Side].Total(&PlayerFacts::PassAttempts) + 10);
    if (IsInBox(side.Own(receiver.Position)))
        value += 0.5f;
    if (receiver.IsKeeper() || &receiver == _provider)
        value -= 0.5f;
    return value;
}

/// From 0, for a marked man behind a closed lane, to 1.
float Play::PassSafety(Vector2 target) {
    constexpr float ClearLane = 4;
    constexpr float FreeSpace = 8;
    const Vector2 laneStart = Lerp(_ball, target, 0.25f);
    float lane = ClearLane;
    float space = FreeSpace;
    for (const Footballer* opponent : Defenders().Active()) {
        const Vector2 position = opponent->Position;
        lane = std::min(lane, Distance(position, Pitch::NearestOnSegment(laneStart, target, position)));
        space = std::min(space, Distance(position, target));
    }
    return (lane / ClearLane + space / FreeSpace) / 2;
}

void Play::Pass(Footballer& receiver, bool canBeOffside) {
    const Vector2 lead = Direction(receiver.Position, Attackers().TargetGoal()) * Roll(1, 6);
    constexpr float KeepersGround = Pitch::HalfLength - 6;
    Vector2 target = Pitch::Inside(receiver.Position + lead, 2);
    target.X = std::clamp(target.X, -KeepersGround, KeepersGround);
    const float distance = Distance(_ball, target);
    const bool isLofted = distance > LongBallDistance;
    Flight flight{.To = target, .Speed = PassSpeed, .Apex = isLofted ? distance / 6 : 0, .Runner = &receiver};
    _journal.Count(*_carrier, &PlayerFacts::PassAttempts);

    const float offsideLine = std::max(Defenders().OffsideLine(), Attackers().Own(_ball).X);
    const float beyondLine = Attackers().Own(receiver.Position).X - offsideLine;
    const bool isThroughBall = Attackers().Own(receiver.Position - _ball).X > 5;
    // A forward on the last defender's shoulder sometimes starts his run too soon.
    if (canBeOffside && isThroughBall && (beyondLine > 0.5f || (beyondLine > -5 && _dice.Chance(0.2)))) {
        flight.OnLanding = [this, &receiver] {
            _journal.Count(receiver, &PlayerFacts::Offsides);
            AwardSetPlay(SetPlayType::FreeKick, 1 - receiver.Side, _ball);
        };
        return Kick(std::move(flight));
    }

    const float skill = Edge((_carrier->Ability() + Attackers().Strength()) / 2, Defenders().Strength());
    const float risk = (0.27f - 0.22f * PassSafety(target) + distance / 500) * (1 - 0.55f * skill);
    if (_dice.Chance(risk))
        return LosePass(std::move(flight));
    flight.OnLanding = [this, &receiver] { CompletePass(receiver); };
    Kick(std::move(flight));
}

void Play::CompletePass(Footballer& receiver) {
    Footballer* passer = _carrier;
    _journal.Count(*passer, &PlayerFacts::PassCompleted);
    TakeBall(receiver);
    _provider = passer;
}

/// The ball runs out of play, or an opponent cuts it out.
void Play::LosePass(Flight flight) {
    const int opponents = 1 - _carrier->Side;
    constexpr float NearTouchline = Pitch::HalfWidth - 14;
    if (std::abs(flight.To.Y) > NearTouchline && _dice.Chance(0.6)) {
        flight.To.Y = std::copysign(Pitch::HalfWidth + 1, flight.To.Y);
        flight.Runner = nullptr;
        flight.OnLanding = [this, opponents] {
            AwardSetPlay(SetPlayType::ThrowIn, opponents, Pitch::Inside(_ball, 0));
        };
        return Kick(std::move(flight));
    }

    const Vector2 laneStart = Lerp(_ball, flight.To, flight.Apex > 0 ? 0.85f : 0.5f);
    Footballer& thief = Defenders().NearestOutfielder(Lerp(laneStart, flight.To, 0.5f));
    flight.To = Lerp(Pitch::NearestOnSegment(laneStart, flight.To, thief.Position), thief.Position, 0.3f);
    flight.Runner = &thief;
    flight.OnLanding = [this, &thief] {
        _journal.Count(thief, &PlayerFacts::Intercepts);
        if (IsInBox(Attackers().Own(_ball)) && _dice.Chance(0.4))
            Deflect(thief);
        else
            TakeBall(thief);
    };
    Kick(std::move(flight));
}

// Shooting.

float Play::GoalChance() {
    const Vector2 toGoal = Attackers().Own(Attackers().TargetGoal() - _ball);
    const float angle = 0.4f + 0.6f * std::abs(toGoal.X) / std::max(toGoal.Length(), 1.0f);
    const float room = std::min(Distance(_ball, Defenders().NearestOutfielder(_ball).Position) / PressureRange, 1.0f);
    const float finishing = 1 + 0.4f * Edge(_carrier->Ability(), Defenders().Keeper().Ability());
    const float exposure = 1 + 0.45f * Defenders().Attitude();
    const float chance = 0.46f * std::exp(-toGoal.Length() / 15) * angle * (0.8f + 0.4f * room) * finishing * exposure;
    return std::min(chance * _goalOdds, 0.8f);
}

void Play::Shoot(float goalChance, bool canBeBlocked) {
    _journal.Count(*_carrier, &PlayerFacts::ShotAttempts);
    const float corner = _dice.Chance(0.5) ? 1 : -1;
    Flight flight{.To = Attackers().Own({Pitch::HalfLength + 1.2f, corner * Roll(1.5f, Pitch::HalfGoalWidth - 0.5f)}),
                  .Speed = ShotSpeed,
                  .Apex = Roll(0.3f, 2)};
    if (!_dice.Chance(goalChance))
        return MissShot(std::move(flight), canBeBlocked);
    flight.OnLanding = [this] { Score(); };
    Kick(std::move(flight));
}

/// The shot is blocked, saved or wide.
void Play::MissShot(Flight flight, bool canBeBlocked) {
    Footballer& keeper = Defenders().Keeper();
    Footballer& blocker = Defenders().NearestOutfielder(Lerp(_ball, flight.To, 0.3f));
    const Vector2 blockingPoint = Pitch::NearestOnSegment(_ball, Pitch::Inside(flight.To, 2), blocker.Position);

    if (canBeBlocked && Distance(blocker.Position, blockingPoint) < TacklingReach && _dice.Chance(0.35)) {
        flight.To = blockingPoint;
        flight.Runner = &blocker;
        flight.OnLanding = [this, &blocker] {
            _journal.Count(blocker, &PlayerFacts::Blocks);
            Deflect(blocker);
        };
    } else if (_dice.Chance(0.42)) {
        flight.To = Lerp(Pitch::Inside(flight.To, 1), keeper.Position, 0.3f);
        flight.Runner = &keeper;
        flight.OnLanding = [this, &keeper] {
            _journal.Count(*_carrier, &PlayerFacts::ShotsOnGoal);
            _journal.Count(keeper, &PlayerFacts::Saves);
            if (_dice.Chance(0.4))
                Deflect(keeper);
            else
                TakeBall(keeper);
        };
    } else {
        flight.To = {flight.To.X * 1.04f, std::copysign(Pitch::HalfGoalWidth + Roll(1.5f, 6), flight.To.Y)};
        flight.OnLanding = [this, &keeper] {
            Stop(SetPlayType::GoalKick, keeper, Attackers().Own({Pitch::HalfLength - 5.5f, 0}), SetPieceSteps);
        };
    }
    Kick(std::move(flight));
}

void Play::Score() {
    _journal.Count(*_carrier, &PlayerFacts::ShotsOnGoal);
    _journal.Goal(*_carrier);
    if (_provider)
        _journal.Count(*_provider, &PlayerFacts::Assists);
    PrepareKickOff(1 - _carrier->Side, StepsAfterGoal);
}

/// The ball goes behind off a defender.
void Play::Deflect(Footballer& defender) {
    const int attackers = 1 - defender.Side;
    const float goalLine = _sides[attackers].TargetGoal().X;
    const Vector2 flag{goalLine, std::copysign(Pitch::HalfWidth, _ball.Y)};
    Kick({.To = {goalLine * 1.04f, std::copysign(Roll(7, 14), _ball.Y)},
          .Speed = PassSpeed,
          .Apex = 2,
          .OnLanding = [this, attackers, flag] { AwardSetPlay(SetPlayType::Corner, attackers, flag); }});
}

void Play::Kick(Flight flight) {
    const int runSteps =
        flight.Runner ? StepsToCover(Distance(flight.Runner->Position, flight.To), Pitch::SprintSpeed) : 0;
    _flightSteps = std::max({StepsToCover(Distance(_ball, flight.To), flight.Speed), runSteps, 2});
    _stepsLeft = _flightSteps;
    _flight = std::move(flight);
    _phase = Phase::Flight;
}

// Restarts.

void Play::PrepareKickOff(int side, int steps) {
    Eleven& eleven = _sides[side];
    Stop(SetPlayType::KickOff, eleven.NearestOutfielder(eleven.TargetGoal()), {}, steps);
}

void Play::AwardSetPlay(SetPlayType type, int side, Vector2 spot) {
    Footballer& taker = _sides[side].NearestOutfielder(spot);
    const bool isNearGoal = type != SetPlayType::ThrowIn && _sides[side].Own(spot).X > Pitch::HalfLength / 2;
    const int stepsToSpot = StepsToCover(Distance(taker.Position, spot), Pitch::SprintSpeed) + 2;
    Stop(type, taker, spot, std::max(isNearGoal ? SetPieceSteps : RestartSteps, stepsToSpot));
    if (type == SetPlayType::Corner)
        _journal.Count(taker, &PlayerFacts::Corners);
}

void Play::Stop(SetPlayType type, Footballer& taker, Vector2 spot, int steps) {
    _phase = Phase::Dead;
    _carrier = &taker;
    _provider = nullptr;
    _stepsLeft = steps;
    _setPlay = {.Type = type, .Spot = spot, .PlacedAt = std::max(steps * 2 / 3, 1)};
    _journal.SetPlayReady(taker.Side, type);
}

void Play::TakeSetPlay() {
    constexpr float PenaltyGoalChance = 0.78f;
    const Vector2 goal = Attackers().TargetGoal();
    _journal.SetPlayStarted(_carrier->Side, _setPlay.Type);

    if (_setPlay.Type == SetPlayType::PenaltyKick)
        Shoot(PenaltyGoalChance, false);
    else if (_setPlay.Type == SetPlayType::FreeKick && Distance(_ball, goal) < ShootingRange)
        Shoot(GoalChance(), true);
    else if (_setPlay.Type == SetPlayType::Corner)
        Pass(Attackers().NearestOutfielder({goal.X * 0.85f, Roll(-8, 8)}, _carrier), false);
    else if (_setPlay.Type == SetPlayType::KickOff || _setPlay.Type == SetPlayType::ThrowIn)
        Pass(Attackers().NearestOutfielder(_ball, _carrier), false);
    else
        Pass(ChooseReceiver(), false);
}

} // namespace VEXO::Sandbox
