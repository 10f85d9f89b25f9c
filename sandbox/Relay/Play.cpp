/*
 * Plays the match step by step in three phases: a player carries the ball, the ball flies to a
 * landing point, or play is dead until a set piece is taken. Move must run before Resolve in a
 * step, because the ball covers the last of its flight while one step is still left and Resolve
 * then counts that step off. When the count runs out, Resolve lets the carrier decide, the flight
 * land or the set piece be taken. The dice for a pass, cross or shot are mostly thrown at the
 * kick, and a callback kept with the flight carries the result out on landing. Until then _carrier
 * is still the kicker, so possession, statistics and the attacking direction are read from him.
 */
#include "sandbox/Relay/Play.h"

#include <cmath>

namespace VEXO::Sandbox {

using Game::FoulType;
using Game::SetPlayType;
using Pitch::Direction;
using Pitch::Distance;

namespace {

constexpr float DribbleSpeed = 6.2f;
constexpr float ShotSpeed = 27;
// MissShot doubles this to find who can block a shot.
constexpr float TacklingReach = 1.8f;
/// An opponent further away than this leaves the carrier time.
constexpr float PressureRange = 5;
// In metres. The urge to shoot grows from nothing here to its full strength 18 metres nearer the
// goal.
constexpr float ShootingRange = 28;
constexpr float LongBallDistance = 30;

/// Restarts take as long as in life; the feed passes over most of the wait.
constexpr int ThrowInSteps = 110;
// Used as it stands, whereas AwardSetPlay spreads its waits by a quarter either way.
constexpr int GoalKickSteps = 190;
constexpr int FreeKickSteps = 200;
constexpr int SetPieceSteps = 300;
constexpr int StepsAfterGoal = 620;
// Move takes one off in each step, and Challenge passes over a defender who has some left.
constexpr int RecoverySteps = 9;

/// How much better one rating is than another, from -1 to 1.
float Edge(float ours, float theirs) {
    constexpr float DecisiveGap = 32;
    // A lead of 16 points gives 0.5, and anything beyond 32 counts as 32.
    return std::clamp((ours - theirs) / DecisiveGap, -1.0f, 1.0f);
}

int StepsToCover(float distance, float speed) {
    // Rounded up, so that nobody is due before he can get there. No distance gives no steps, which
    // is why Kick sets a floor of its own.
    return static_cast<int>(std::ceil(distance / speed * Pitch::StepsPerSecond));
}

/// The point is in the attackers' own view.
bool IsInBox(Vector2 point) {
    return point.X > Pitch::HalfLength - Pitch::BoxDepth && std::abs(point.Y) < Pitch::HalfBoxWidth;
}

} // namespace

Play::Play(std::array<Eleven, 2>& sides, Scorebook& book, Random& dice) : _sides(sides), _book(book), _dice(dice) {}

bool Play::CanEndHalf() const {
    // A ball in flight still has a landing to carry out, perhaps a goal, and a penalty must be
    // taken, so the half waits for both.
    return _phase == Phase::Carry || (_phase == Phase::Dead && _setPlay.Type != SetPlayType::PenaltyKick);
}

std::optional<SetPlayType> Play::Stoppage() const {
    return _phase == Phase::Dead ? std::optional(_setPlay.Type) : std::nullopt;
}

bool Play::IsDangerous() const {
    // The pitch is measured from its centre, so a third of the half length marks where the last
    // third of the whole pitch begins.
    constexpr float FinalThird = Pitch::HalfLength / 3;
    return _phase != Phase::Dead && _sides[_carrier->Side].Own(_ball).X > FinalThird;
}

// Movement.

void Play::Move() {
    ++_step;
    // During a flight the defenders go by where the ball will land, not where it is.
    const Vector2 focus = _phase == Phase::Flight ? _flight.To : _ball;
    Eleven& defenders = Defenders();
    _presser = &defenders.NearestOutfielder(focus);
    // The presser is left out of the search, so that two different men press and cover.
    _cover = &defenders.NearestOutfielder(focus, _presser);
    _challenger = nullptr;
    // An opponent close to the landing point runs for it too, so that the ball is seen to be
    // contested. Who gets it does not depend on him, as the landing callback has that settled.
    if (_phase == Phase::Flight && _flight.Runner) {
        Eleven& others = _sides[1 - _flight.Runner->Side];
        Footballer& nearest = others.NearestOutfielder(_flight.To);
        constexpr float ContestRange = 14;
        if (Pitch::Distance(nearest.Position, _flight.To) < ContestRange)
            _challenger = &nearest;
    }
    // A man level with the ball or behind it is onside, so the line is not drawn further back than
    // the ball. It is taken before anyone moves, so that both sides are moved by the same line.
    const float offsideLine = std::max(defenders.OffsideLine(), Attackers().Own(_ball).X);
    for (Eleven& side : _sides) {
        for (Footballer& player : side.Players) {
            if (player.IsSentOff)
                continue;
            MovePlayer(player, offsideLine);
            player.Recovery = std::max(player.Recovery - 1, 0);
        }
    }
    for (Eleven& side : _sides)
        KeepApart(side);
    // Last, since a carried ball follows the place the carrier has just reached.
    MoveBall();
}

/// Where two team-mates have run into each other, as when both chase the same man, each steps aside a little. The
/// carrier, a player meeting the ball and the keeper keep their line, and the other steps aside for both.
void Play::KeepApart(Eleven& side) {
    constexpr float Gap = 2.6f;
    constexpr float LongestStep = 0.5f;
    // The taker of a set piece is the carrier too, but while play is dead he steps aside like the
    // others.
    const auto keepsLine = [this](const Footballer& player) {
        return player.IsKeeper() || (&player == _carrier && _phase != Phase::Dead) ||
               (_phase == Phase::Flight && &player == _flight.Runner);
    };
    // Steps are added up over all pairs before anybody is moved, so the result does not hang on
    // the order of the slots.
    std::array<Vector2, Game::Feed::PlayersPerSide> steps{};
    for (std::size_t one = 0; one < side.Players.size(); ++one) {
        for (std::size_t other = one + 1; other < side.Players.size(); ++other) {
            const Footballer& first = side.Players[one];
            const Footballer& second = side.Players[other];
            const Vector2 apart = second.Position - first.Position;
            // A cheap test ahead of the square root: the sum of the two sides is at most 1.42
            // times the distance, so pairs sorted out here are well over the gap apart.
            if (first.IsSentOff || second.IsSentOff || std::abs(apart.X) + std::abs(apart.Y) >= 2 * Gap)
                continue;
            const float distance = Pitch::Length(apart);
            if (distance >= Gap || (keepsLine(first) && keepsLine(second)))
                continue;
            // Players on one spot part across the pitch, the first to the left.
            const Vector2 away = distance > 0.01f ? apart / distance : Vector2{0, 1};
            // The first player's part of the missing distance. Two free men 1.6 apart lack 1.0 and
            // move 0.5 each; if one keeps his line, the whole 1.0 falls to the other, who covers
            // it over several steps because of LongestStep.
            const float share = keepsLine(first) ? 0 : keepsLine(second) ? 1 : 0.5f;
            steps[one] = steps[one] - away * ((Gap - distance) * share);
            steps[other] = steps[other] + away * ((Gap - distance) * (1 - share));
        }
    }
    for (std::size_t slot = 0; slot < side.Players.size(); ++slot) {
        const float length = Pitch::Length(steps[slot]);
        // Most players have nobody near them, and a zero length must not reach the division below.
        if (length <= 0)
            continue;
        Footballer& player = side.Players[slot];
        player.Position = Pitch::Inside(player.Position + steps[slot] * (std::min(length, LongestStep) / length), -1);
    }
}

void Play::MovePlayer(Footballer& player, float offsideLine) {
    const Eleven& side = _sides[player.Side];
    const bool isCarrier = &player == _carrier;
    // The order of these cases matters: the first that fits wins. The runner comes first and is
    // timed to arrive with the ball, while the kicker, still _carrier during the flight, falls
    // through to the off-ball case.
    if (_phase == Phase::Flight && &player == _flight.Runner) {
        player.ArriveAt(_flight.To, _stepsLeft);
    } else if (_phase == Phase::Dead && isCarrier) {
        // The taker waits behind the spot, in line with the goal he attacks, and slows to a jog
        // for the last steps.
        const Vector2 behindBall = _setPlay.Spot - Direction(_setPlay.Spot, Attackers().TargetGoal());
        player.RunTowards(side.Spaced(player, behindBall), _stepsLeft < 20 ? Pitch::JogSpeed : Pitch::SprintSpeed);
    } else if (_phase == Phase::Dead && _setPlay.Type == SetPlayType::KickOff) {
        player.RunTowards(side.Spaced(player, side.KickOffPlaceOf(player)), Pitch::JogSpeed);
    } else if (_phase == Phase::Carry && isCarrier) {
        player.RunTowards(DribbleTarget(), player.IsKeeper() ? Pitch::JogSpeed / 3 : DribbleSpeed);
    } else if (_phase == Phase::Flight && &player == _challenger) {
        player.RunTowards(side.Spaced(player, _flight.To), Pitch::SprintSpeed);
    } else if (_phase == Phase::Carry && &player == _presser && !_carrier->IsKeeper()) {
        // He closes the carrier down at once if his side presses, and otherwise stands off him until he comes near.
        const float pressRange = 10 + 22 * side.Pressing();
        // With Pressing at 0.5 he closes down from 21 metres. In the last third he does so from
        // any distance.
        const bool closes = Distance(player.Position, _ball) < pressRange || IsDangerous();
        const Vector2 target = closes ? _ball + _carrier->Velocity * 0.3f : CoverTarget(player);
        // When closing he runs straight at the ball, without the spacing that would steer him off
        // it.
        player.RunTowards(closes ? target : side.Spaced(player, target), closes ? Pitch::SprintSpeed : Pitch::JogSpeed);
    } else if (_phase == Phase::Carry && &player == _cover && !_carrier->IsKeeper()) {
        player.RunTowards(side.Spaced(player, CoverTarget(player)), Pitch::SprintSpeed * 0.85f);
    } else {
        const Vector2 target = side.Spaced(player, OffBallTarget(player, offsideLine));
        constexpr float OutOfPosition = 7;
        // Beyond seven metres he runs, nearer he jogs, so that small shifts of the shape do not
        // set the whole side sprinting.
        const bool mustHurry = Distance(player.Position, target) > OutOfPosition;
        player.RunTowards(target, mustHurry ? Pitch::SprintSpeed * 0.9f : Pitch::JogSpeed);
    }
}

/// Between the ball and his own goal, a few metres off it.
Vector2 Play::CoverTarget(const Footballer& player) {
    // The goal a player defends is the one the other side aims at.
    const Vector2 ownGoal = _sides[1 - player.Side].TargetGoal();
    return _ball + Direction(_ball, ownGoal) * 5;
}

Vector2 Play::OffBallTarget(const Footballer& player, float offsideLine) {
    const Eleven& side = _sides[player.Side];
    const bool hasBall = player.Side == _carrier->Side;
    // With play dead the shape forms around the restart, as the ball itself may still lie
    // elsewhere.
    const Vector2 focus = _phase == Phase::Flight ? _flight.To : _phase == Phase::Dead ? _setPlay.Spot : _ball;
    Vector2 target = side.PlaceOf(player, focus, hasBall);
    if (player.IsKeeper())
        return target;

    if (_phase == Phase::Dead && _setPlay.Type == SetPlayType::PenaltyKick) {
        constexpr float EdgeOfBox = Pitch::HalfLength - Pitch::BoxDepth - 3;
        // Clamped at both ends, so that it holds whichever goal the penalty is at. The taker is
        // not affected, since MovePlayer deals with him before it asks for this target.
        return {std::clamp(target.X, -EdgeOfBox, EdgeOfBox), target.Y};
    }
    if (_phase == Phase::Dead && _setPlay.Type == SetPlayType::Corner) {
        // The tall ones go up, and both sides crowd the box.
        const Eleven& attackers = Attackers();
        // Squeezes the usual formation into the attacked end: in the attackers' view a place at X
        // 0, Y 20 becomes X 0.7 of the half length less 4, Y 10. Own turns the point into that
        // view and the outer call turns it back.
        const Vector2 inBox =
            attackers.Own(attackers.Own(target) * Vector2{0.3f, 0.5f} + Vector2{Pitch::HalfLength * 0.7f - 4, 0});
        // Of the side taking the corner the rearmost line stays behind, while the defending side
        // comes back in full apart from its keeper.
        const bool goesUp = player.Role != Game::PlayerPosition::GK && !(hasBall && Eleven::LineOf(player) < 0.15f);
        return goesUp ? Pitch::Inside(inBox, 3) : target;
    }
    if (!hasBall) {
        constexpr float MarkingRange = 9;
        // The carrier is left out, as he has the presser and the cover to himself. The marker
        // moves 45 per cent of the way towards a point slightly goalside of his man, so the
        // formation bends without breaking up.
        const Vector2 mark = Attackers().NearestOutfielder(target, _carrier).Position;
        return Distance(target, mark) < MarkingRange
                   ? Pitch::Between(target, Pitch::Between(mark, side.Own({-Pitch::HalfLength, 0}), 0.06f), 0.45f)
                   : target;
    }

    // Attackers keep moving to find space, each to a rhythm of his own, and time their runs along the last defender:
    // they come level with him, and are caught when the line steps up before they can drop back.
    const float rhythm =
        static_cast<float>(_step) * Pitch::StepSeconds * 0.5f + static_cast<float>(player.Index) * 2.4f;
    target = side.Own(target);
    // The sway of 2 on a margin of 2.5 brings the target to half a metre short of the line at its
    // furthest, so the run itself does not aim offside.
    target.X = std::min(target.X, offsideLine - 2.5f) + 2 * std::sin(rhythm * 1.1f);
    target.Y += 3 * std::cos(rhythm * 0.7f);
    target.X = std::min(target.X, Pitch::HalfLength - 6);
    return Pitch::Inside(side.Own(target), 1);
}

/// Down the pitch, cutting in near the goal and veering away from the nearest opponent.
Vector2 Play::DribbleTarget() {
    const Vector2 position = _carrier->Position;
    const Vector2 goal = Attackers().TargetGoal();
    // How far he turns in towards the middle: 0.2 on the halfway line, where a man at Y 30 heads
    // for Y 24, and 1 from eight tenths of the half onwards, where he heads for the goal itself.
    // Deep in his own half he runs straight.
    const float cutIn = std::clamp(Attackers().Own(position).X / Pitch::HalfLength + 0.2f, 0.0f, 1.0f);
    Vector2 heading = Direction(position, {goal.X, position.Y * (1 - cutIn)});

    const Vector2 opponent = Defenders().NearestOutfielder(position).Position;
    if (Distance(position, opponent) < PressureRange)
        heading.Y += std::copysign(0.7f, position.Y - opponent.Y);
    // The target is set anew in every step of the carry, so it need only be a little way ahead.
    return Pitch::Inside(position + heading * 8, 2);
}

void Play::MoveBall() {
    _ballHeight = 0;
    if (_phase == Phase::Carry) {
        // The ball closes 70 per cent of the gap to a point just in front of the carrier, so it
        // trails his turns slightly and a new carrier draws it in over a few steps.
        _ball = Pitch::Between(_ball, _carrier->Position + _carrier->Velocity * 0.12f, 0.7f);
    } else if (_phase == Phase::Flight) {
        // Resolve has not yet counted this step, hence the one taken off. In a flight of 10 steps
        // the first gives 0.1 and the last gives 1.
        const float flown = 1 - static_cast<float>(_stepsLeft - 1) / static_cast<float>(_flightSteps);
        // A share of what is left makes an even pace: a tenth of the way, then a ninth of the
        // remaining nine tenths, and so on until the last step puts the ball exactly on its
        // target.
        _ball = Pitch::Between(_ball, _flight.To, 1 / static_cast<float>(_stepsLeft));
        // A parabola that is on the ground at both ends and reaches Apex halfway.
        _ballHeight = 4 * _flight.Apex * flown * (1 - flown);
    } else if (_stepsLeft <= _setPlay.PlacedAt) {
        // Until this moment the ball lies where it went dead.
        _ball = _setPlay.Spot;
    }
}

// Open play.

void Play::Resolve() {
    if (_phase != Phase::Dead)
        _book.CountPossession(_carrier->Side);
    // A successful challenge has started a new phase with its own count, which must not lose a
    // step here.
    if (_phase == Phase::Carry && Challenge())
        return;
    if (--_stepsLeft > 0)
        return;

    // The callback is taken out of _flight before it runs, because it may kick the ball again, and
    // Kick overwrites _flight. Called in place, it would be destroyed while still running.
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
    // Cleared whenever the ball changes hands; CompletePass sets it again afterwards, so a goal is
    // credited with an assist only after a completed pass or cross.
    _provider = nullptr;
    // A side that keeps the ball moves it on quickly; a keeper takes his time.
    const int style = Attackers().Style.OffensiveStyle;
    const int quickness = style == 0 ? -2 : style == 3 ? -1 : 0;
    if (player.IsKeeper())
        _stepsLeft = _dice.Range(20, 45);
    else if (IsInBox(Attackers().Own(player.Position)))
        _stepsLeft = _dice.Range(2, 6);
    else
        _stepsLeft = _dice.Range(56 + quickness, 92 + quickness);
}

// Tries a shot, a cross, a clearance, a further dribble and a pass, in that order, and the first
// that comes off ends the decision. The step count is spent on entry, so each way out must renew
// it. Dribbling on does not touch _provider, so the passer can still earn an assist.
void Play::Decide() {
    const Eleven& attackers = Attackers();
    const Vector2 position = _carrier->Position;
    const Vector2 own = attackers.Own(position);
    const float toGoal = Distance(position, attackers.TargetGoal());
    const float nearestOpponent = Distance(position, Defenders().NearestOutfielder(position).Position);
    const float room = std::min(nearestOpponent / PressureRange, 1.0f);
    // Small, because a dribbler decides again every few steps. Within 10 metres of goal, unpressed
    // and at an Attitude of 0, it is 0.014 + 0.028 = 0.042; at 19 metres it is half that.
    const float urgeToShoot = std::clamp((ShootingRange - toGoal) / 18, 0.0f, 1.0f) * (0.014f + 0.028f * room) *
                              (1 + 0.35f * attackers.Attitude());
    if (toGoal < ShootingRange && _dice.Chance(urgeToShoot))
        return Shoot(GoalChance(), true);

    constexpr float WideArea = Pitch::HalfBoxWidth - 4;
    const bool isWide = own.X > Pitch::HalfLength - 30 && std::abs(own.Y) > WideArea;
    if (isWide && _dice.Chance(0.08 + 0.02 * static_cast<float>(attackers.Style.PlayersInBox)))
        return Cross();
    // In his own third with an opponent almost on him.
    const bool isHarried = own.X < -Pitch::HalfLength / 3 && nearestOpponent < 3;
    if (!_carrier->IsKeeper() && isHarried && _dice.Chance(0.45))
        return Clear();

    const Vector2 ahead = position + Direction(position, attackers.TargetGoal()) * 4;
    // Judged four metres further on, where the dribble would take him, rather than where he
    // stands.
    const bool hasRoom = Distance(ahead, Defenders().NearestOutfielder(ahead).Position) > PressureRange;
    const float keenness = attackers.Style.OffensiveStyle == 0 ? 0.5f : 0.68f;
    if (!_carrier->IsKeeper() && _dice.Chance(hasRoom ? keenness : 0.25))
        _stepsLeft = _dice.Range(5, 12);
    else
        Pass(ChooseReceiver(), true);
}

/// Returns whether the carrier has been stopped.
bool Play::Challenge() {
    Footballer& defender = Defenders().NearestOutfielder(_ball);
    // A defender who has just been beaten has to recover before he can try again.
    const bool isInReach = defender.Recovery == 0 && Distance(defender.Position, _ball) < TacklingReach;
    // The roll is made in each step that he is in reach, so the figure is tiny: at a Pressing of
    // 0, a hundred such steps add up to a challenge in about 13 per cent of cases.
    const float eagerness = 0.0014f + 0.0009f * Defenders().Pressing();
    if (!isInReach || _carrier->IsKeeper() || !_dice.Chance(eagerness))
        return false;

    // A pressing side goes in more often, and is more often clean for being there in time.
    const float foulChance = IsInBox(Attackers().Own(_ball)) ? 0.1f : 0.72f - 0.16f * Defenders().Pressing();
    // In the box, where a foul means a penalty, one challenge in ten is a foul; elsewhere it is 72
    // per cent, less up to what pressing takes off.
    if (_dice.Chance(foulChance)) {
        Foul(defender);
        return true;
    }
    _book.Count(defender, &PlayerFacts::Tackles);
    _book.Count(*_carrier, &PlayerFacts::DribbleAttempts);
    // The carrier gets past in 45 per cent of even duels, and in 65 per cent if he is 16 points
    // better. Returning false lets his count run on as if nothing had happened.
    if (_dice.Chance(0.45 + 0.4 * Edge(_carrier->Ability(), defender.Ability()))) {
        _book.Count(*_carrier, &PlayerFacts::DribblesCompleted);
        defender.Recovery = RecoverySteps;
        return false;
    }
    _book.Count(defender, &PlayerFacts::TacklesWon);
    _carrier->Recovery = RecoverySteps;
    // Near the touchline half of the tackles put the ball out, and the side that was tackled keeps
    // it with the throw.
    if (std::abs(_ball.Y) > Pitch::HalfWidth - 12 && _dice.Chance(0.5)) {
        AwardSetPlay(SetPlayType::ThrowIn, _carrier->Side,
                     Pitch::Inside({_ball.X, std::copysign(Pitch::HalfWidth, _ball.Y)}, 0));
        return true;
    }
    TakeBall(defender);
    return true;
}

void Play::Foul(Footballer& offender) {
    // Must come before the foul is entered in the book, since Judge looks at the yellow cards the
    // player has so far.
    const FoulType type = Judge(offender);
    _book.Foul(offender, type);
    // From the next step Move leaves him standing.
    offender.IsSentOff = type == FoulType::RedCard || type == FoulType::SecondYellow;
    if (_dice.Chance(0.04)) {
        _book.Injury(*_carrier);
        _carrier->Stamina *= 0.6f;
    }

    const Vector2 penaltySpot = Attackers().Own({Pitch::HalfLength - Pitch::PenaltyDistance, 0});
    // The place of the ball decides, not that of the defender.
    if (IsInBox(Attackers().Own(_ball)))
        AwardSetPlay(SetPlayType::PenaltyKick, _carrier->Side, penaltySpot);
    else
        AwardSetPlay(SetPlayType::FreeKick, _carrier->Side, Pitch::Inside(_ball, 1));
}

FoulType Play::Judge(const Footballer& offender) {
    constexpr std::size_t FewestPlayers = 9;
    // With ten or more on the pitch one may go, so sendings-off leave a side with at least nine.
    const bool canLoseOne = _sides[offender.Side].Active().size() > FewestPlayers;
    if (canLoseOne && _dice.Chance(0.006))
        return FoulType::RedCard;
    // About seven fouls in ten bring no card.
    if (!_dice.Chance(0.28))
        return _dice.Chance(0.5) ? FoulType::Warning : FoulType::NoBooking;
    if (_book.FactsOf(offender).YellowCards == 0)
        return FoulType::YellowCard;
    // Where the side cannot lose another man, the second booking is softened to a warning.
    return canLoseOne ? FoulType::SecondYellow : FoulType::Warning;
}

// Passing.

Footballer& Play::ChooseReceiver() {
    Footballer* best = nullptr;
    float bestValue = 0;
    for (Footballer* mate : Attackers().Active()) {
        if (mate == _carrier)
            continue;
        // The random share lets a slightly worse option win now and then, so the same picture does
        // not always lead to the same pass.
        const float value = PassValue(*mate) + Roll(0, 0.8f);
        if (!best || value > bestValue) {
            best = mate;
            bestValue = value;
        }
    }
    // Needs one active team-mate besides the carrier, which the floor in Judge upholds.
    return *best;
}

float Play::PassValue(const Footballer& receiver) {
    const Eleven& side = Attackers();
    const float distance = Distance(_ball, receiver.Position);
    // Own turns a difference as well as a point, so this is positive towards the attacked goal for
    // either side.
    const float groundGained = side.Own(receiver.Position - _ball).X;
    constexpr std::array DirectnessByStyle{0.35f, 0.6f, 0.85f, 0.8f};
    constexpr std::array ReachByStyle{12.0f, 16.0f, 30.0f, 22.0f};
    // Clamped, since it indexes tables of four entries here and at throws an exception beyond
    // them.
    const auto style = static_cast<std::size_t>(std::clamp(side.Style.OffensiveStyle, 0, 3));
    const float directness = DirectnessByStyle.at(style) + 0.2f * side.Attitude();

    constexpr std::array CareByStyle{2.2f, 1.3f, 0.8f, 1.0f};
    float value =
        directness * std::clamp(groundGained / 12, -1.0f, 1.0f) + CareByStyle.at(style) * PassSafety(receiver.Position);
    // Each style has a favoured length: with a reach of 16 a pass of 38 metres loses a full point.
    value -= std::abs(distance - ReachByStyle.at(style)) / 22;
    // Whoever has seen a lot of the ball is watched more closely, which spreads the play over the whole side.
    const auto touches = static_cast<float>(_book.FactsOf(receiver).PassAttempts);
    // A man with 20 of his side's 90 passes loses 3 * 20 / 100 = 0.6. The 10 keeps the divisor
    // above zero before the first pass and softens the early ones.
    value -= 3 * touches / static_cast<float>(_book.Facts()[receiver.Side].Total(&PlayerFacts::PassAttempts) + 10);
    if (IsInBox(side.Own(receiver.Position)))
        value += 0.5f;
    // Holds back passes to the keeper and straight back to the man the ball came from.
    if (receiver.IsKeeper() || &receiver == _provider)
        value -= 0.5f;
    return value;
}

/// From 0, for a marked man behind a closed lane, to 1.
float Play::PassSafety(Vector2 target) {
    constexpr float ClearLane = 4;
    constexpr float FreeSpace = 8;
    // The lane starts a quarter of the way along, so that an opponent close to the passer does not
    // count as closing it completely.
    const Vector2 laneStart = Pitch::Between(_ball, target, 0.25f);
    // Both start at their upper limit, which caps the result at 1. A nearest opponent 2 metres off
    // the lane and 4 from the target gives (0.5 + 0.5) / 2 = 0.5.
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
    const Vector2 lead = Direction(receiver.Position, Attackers().TargetGoal()) * Roll(0.5f, 4);
    constexpr float KeepersGround = Pitch::HalfLength - 6;
    Vector2 target = Pitch::Inside(receiver.Position + lead, 2);
    // Keeps passes out of the last six metres at both ends.
    target.X = std::clamp(target.X, -KeepersGround, KeepersGround);
    const float distance = Distance(_ball, target);
    const bool isLofted = distance > LongBallDistance;
    Flight flight{
        .To = target, .Speed = PassSpeed(distance, isLofted), .Apex = isLofted ? distance / 5 : 0, .Runner = &receiver};
    // Counted before the outcome is known, so passes that are lost or offside are attempts too.
    _book.Count(*_carrier, &PlayerFacts::PassAttempts);

    // The same rule as in Move: the ball counts as the line when it is ahead of the defenders.
    // TakeSetPlay turns the offside check off for its own passes.
    const float offsideLine = std::max(Defenders().OffsideLine(), Attackers().Own(_ball).X);
    const float beyondLine = Attackers().Own(receiver.Position).X - offsideLine;
    const bool isThroughBall = Attackers().Own(receiver.Position - _ball).X > 5;
    // A forward near the last defender sometimes starts his run too soon; one well onside never does.
    if (canBeOffside && isThroughBall && (beyondLine > 0.5f || (beyondLine > -2 && _dice.Chance(0.5)))) {
        // The flag goes up when the ball lands, and the free kick is taken from there.
        flight.OnLanding = [this, &receiver] {
            _book.Count(receiver, &PlayerFacts::Offsides);
            AwardSetPlay(SetPlayType::FreeKick, 1 - receiver.Side, _ball);
        };
        return Kick(std::move(flight));
    }

    const float skill = Edge((_carrier->Ability() + Attackers().Strength()) / 2, Defenders().Strength());
    constexpr std::array RiskByStyle{0.8f, 1.0f, 1.2f, 1.1f};
    const float care = RiskByStyle.at(static_cast<std::size_t>(std::clamp(Attackers().Style.OffensiveStyle, 0, 3)));
    // At even strength, a 15 metre pass in style 1 to a free man is lost in 0.2 - 0.17 + 0.05 = 8
    // per cent of cases, and to a closely marked one in up to 25. A skill edge of 1 takes the risk
    // to nothing, one of -1 doubles it.
    const float risk = care * (0.2f - 0.17f * PassSafety(target) + distance / 300) * (1 - 1.0f * skill);
    if (_dice.Chance(risk))
        return LosePass(std::move(flight));
    flight.OnLanding = [this, &receiver] { CompletePass(receiver); };
    Kick(std::move(flight));
}

float Play::PassSpeed(float distance, bool isLofted) const {
    // A lofted ball over 40 metres goes at 21, one along the ground over 10 metres at 12.5.
    return isLofted ? 17 + distance / 10 : std::clamp(8 + distance * 0.45f, 11.0f, 22.0f);
}

/// Into the box, where a team-mate meets it with his head or a defender clears it.
void Play::Cross() {
    const Eleven& attackers = Attackers();
    const Vector2 spot = attackers.Own({Pitch::HalfLength - Roll(5, 12), Roll(-6, 6)});
    Footballer& target = Attackers().NearestOutfielder(spot, _carrier);
    Footballer& defender = Defenders().NearestOutfielder(spot);
    _book.Count(*_carrier, &PlayerFacts::PassAttempts);
    const float distance = Distance(_ball, spot);
    Flight flight{.To = spot, .Speed = 19, .Apex = 2.5f + distance / 10};
    const float edge = Edge(target.Ability(), defender.Ability());
    // Between 2 and 42 per cent, depending on who is the better of the two men nearest the spot.
    if (_dice.Chance(0.22 + 0.2 * edge)) {
        flight.Runner = &target;
        flight.OnLanding = [this, &target] {
            // Shoot and GoalChance both read _carrier, so the crosser is saved and the target put
            // in his place first. TakeBall is not used, as it would start a carry instead of a
            // shot at once.
            Footballer* crosser = _carrier;
            _book.Count(*crosser, &PlayerFacts::PassCompleted);
            _carrier = &target;
            _provider = crosser;
            Shoot(GoalChance() * 0.75f, true);
        };
    } else {
        flight.Runner = &defender;
        flight.OnLanding = [this, &defender] {
            if (_dice.Chance(0.07))
                return Deflect(defender);
            // Clear kicks for the side of _carrier, so the defender has to take that role before
            // the call.
            _carrier = &defender;
            Clear();
        };
    }
    Kick(std::move(flight));
}

/// Anywhere upfield, where whoever is nearest wins it, or into touch.
void Play::Clear() {
    const Eleven& side = _sides[_carrier->Side];
    Vector2 spot = side.Own({Roll(-5, 25), Roll(-30, 30)});
    if (std::abs(spot.Y) > Pitch::HalfWidth - 6 && _dice.Chance(0.5)) {
        // Just over the touchline, to be brought back onto it for the throw.
        spot.Y = std::copysign(Pitch::HalfWidth + 1, spot.Y);
        const int opponents = 1 - _carrier->Side;
        return Kick({.To = spot, .Speed = 22, .Apex = 9, .OnLanding = [this, opponents] {
                         AwardSetPlay(SetPlayType::ThrowIn, opponents, Pitch::Inside(_ball, 0));
                     }});
    }
    Footballer& ours = _sides[_carrier->Side].NearestOutfielder(spot, _carrier);
    Footballer& theirs = _sides[1 - _carrier->Side].NearestOutfielder(spot);
    // Nearest wins, blurred by up to 6 metres either way. The winner is settled now, so that he
    // can be the runner and be there when the ball comes down.
    const bool isOurs = Distance(ours.Position, spot) + Roll(-6, 6) < Distance(theirs.Position, spot);
    Footballer& winner = isOurs ? ours : theirs;
    Kick({.To = spot, .Speed = 22, .Apex = 10, .Runner = &winner, .OnLanding = [this, &winner] { TakeBall(winner); }});
}

void Play::CompletePass(Footballer& receiver) {
    // Kept because TakeBall replaces _carrier and clears _provider, which is also why _provider is
    // set last.
    Footballer* passer = _carrier;
    _book.Count(*passer, &PlayerFacts::PassCompleted);
    TakeBall(receiver);
    _provider = passer;
}

/// The ball runs out of play, or an opponent cuts it out.
void Play::LosePass(Flight flight) {
    const int opponents = 1 - _carrier->Side;
    constexpr float NearTouchline = Pitch::HalfWidth - 22;
    if (std::abs(flight.To.Y) > NearTouchline && _dice.Chance(0.5)) {
        flight.To.Y = std::copysign(Pitch::HalfWidth + 1, flight.To.Y);
        // The intended receiver no longer runs, and the flight takes as long as the ball alone
        // needs.
        flight.Runner = nullptr;
        flight.OnLanding = [this, opponents] {
            AwardSetPlay(SetPlayType::ThrowIn, opponents, Pitch::Inside(_ball, 0));
        };
        return Kick(std::move(flight));
    }

    // A high ball can be cut out only over the last 15 per cent of its way, one along the ground
    // over the second half.
    const Vector2 laneStart = Pitch::Between(_ball, flight.To, flight.Apex > 0 ? 0.85f : 0.5f);
    Footballer& thief = Defenders().NearestOutfielder(Pitch::Between(laneStart, flight.To, 0.5f));
    // They meet at the point of the lane nearest to the thief, shifted 30 per cent towards him.
    flight.To = Pitch::Between(Pitch::NearestOnSegment(laneStart, flight.To, thief.Position), thief.Position, 0.3f);
    flight.Runner = &thief;
    // Read now, because flight has been moved away by the time the callback runs.
    const bool isLofted = flight.Apex > 0;
    flight.OnLanding = [this, &thief, isLofted] {
        _book.Count(thief, &PlayerFacts::Intercepts);
        // A ball played high into the box is headed behind more often than one along the ground.
        if (IsInBox(Attackers().Own(_ball)) && _dice.Chance(isLofted ? 0.3 : 0.06))
            Deflect(thief);
        else
            TakeBall(thief);
    };
    Kick(std::move(flight));
}

// Shooting.

float Play::GoalChance() {
    const Vector2 toGoal = Attackers().Own(Attackers().TargetGoal() - _ball);
    // 1 straight in front of goal, falling to 0.4 out on the goal line.
    const float angle = 0.4f + 0.6f * std::abs(toGoal.X) / std::max(Pitch::Length(toGoal), 1.0f);
    const float room = std::min(Distance(_ball, Defenders().NearestOutfielder(_ball).Position) / PressureRange, 1.0f);
    const float finishing = 1 + 0.8f * Edge(_carrier->Ability(), Defenders().Keeper().Ability());
    const float exposure = 1 + 0.3f * Defenders().Attitude();
    // Straight in front at 11 metres, unmarked, with even abilities and an Attitude of 0, this is
    // 0.135 * 0.37 * 1.2, about 6 per cent.
    const float chance =
        0.135f * std::exp(-Pitch::Length(toGoal) / 11) * angle * (0.7f + 0.5f * room) * finishing * exposure;
    return std::min(chance, 0.7f);
}

void Play::Shoot(float goalChance, bool canBeBlocked) {
    _book.Count(*_carrier, &PlayerFacts::ShotAttempts);
    const float corner = _dice.Chance(0.5) ? 1 : -1;
    // Aimed a little behind the goal line, inside the post on either side.
    Flight flight{.To = Attackers().Own({Pitch::HalfLength + 1.2f, corner * Roll(1.5f, Pitch::HalfGoalWidth - 0.5f)}),
                  .Speed = ShotSpeed,
                  .Apex = Roll(0.3f, 2)};
    // The goal is decided here, before the ball leaves the foot; the flight only shows it.
    if (!_dice.Chance(goalChance))
        return MissShot(std::move(flight), canBeBlocked);
    flight.OnLanding = [this] { Score(); };
    Kick(std::move(flight));
}

/// The shot is blocked, saved or wide.
void Play::MissShot(Flight flight, bool canBeBlocked) {
    Footballer& keeper = Defenders().Keeper();
    Footballer& blocker = Defenders().NearestOutfielder(Pitch::Between(_ball, flight.To, 0.3f));
    const Vector2 blockingPoint = Pitch::NearestOnSegment(_ball, Pitch::Inside(flight.To, 2), blocker.Position);

    // With a blocker in reach a missed shot is blocked in 45 per cent of cases, saved in about 25
    // and wide in about 30. Without one, or from a penalty, it is saved in 45 and wide in 55.
    if (canBeBlocked && Distance(blocker.Position, blockingPoint) < 2 * TacklingReach && _dice.Chance(0.45)) {
        flight.To = blockingPoint;
        flight.Runner = &blocker;
        flight.OnLanding = [this, &blocker] {
            _book.Count(blocker, &PlayerFacts::Blocks);
            if (_dice.Chance(0.2))
                Deflect(blocker);
            else
                TakeBall(blocker);
        };
    } else if (_dice.Chance(0.45)) {
        flight.To = Pitch::Between(Pitch::Inside(flight.To, 1), keeper.Position, 0.3f);
        flight.Runner = &keeper;
        flight.OnLanding = [this, &keeper] {
            // Saved shots and goals are the ones entered as on goal; blocked and wide ones stay
            // mere attempts.
            _book.Count(*_carrier, &PlayerFacts::ShotsOnGoal);
            _book.Count(keeper, &PlayerFacts::Saves);
            if (_dice.Chance(0.21))
                Deflect(keeper);
            else
                TakeBall(keeper);
        };
    } else {
        // Pushed past the goal line and outside the post on the side it was aimed at.
        flight.To = {flight.To.X * 1.04f, std::copysign(Pitch::HalfGoalWidth + Roll(1.5f, 6), flight.To.Y)};
        flight.OnLanding = [this, &keeper] {
            // The spot is worked out while _carrier is still the shooter; Stop then makes the
            // keeper the carrier.
            Stop(SetPlayType::GoalKick, keeper, Attackers().Own({Pitch::HalfLength - 5.5f, 0}), GoalKickSteps);
        };
    }
    Kick(std::move(flight));
}

void Play::Score() {
    // The scorer and his provider must be entered before the kick-off is prepared, as Stop
    // replaces the one and clears the other.
    _book.Count(*_carrier, &PlayerFacts::ShotsOnGoal);
    _book.Goal(*_carrier);
    if (_provider)
        _book.Count(*_provider, &PlayerFacts::Assists);
    PrepareKickOff(1 - _carrier->Side, StepsAfterGoal);
}

/// The ball goes behind off a defender.
void Play::Deflect(Footballer& defender) {
    const int attackers = 1 - defender.Side;
    // Taken from the goal the attackers aim at, so its sign is right for either end.
    const float goalLine = _sides[attackers].TargetGoal().X;
    const Vector2 flag{goalLine, std::copysign(Pitch::HalfWidth, _ball.Y)};
    Kick({.To = {goalLine * 1.04f, std::copysign(Roll(7, 14), _ball.Y)},
          .Speed = 16,
          .Apex = 2,
          .OnLanding = [this, attackers, flag] { AwardSetPlay(SetPlayType::Corner, attackers, flag); }});
}

void Play::Kick(Flight flight) {
    const int runSteps =
        flight.Runner ? StepsToCover(Distance(flight.Runner->Position, flight.To), Pitch::SprintSpeed * 1.15f) : 0;
    // The flight lasts as long as the slower of ball and runner needs, so a far-off runner slows
    // the ball down rather than missing it. At least two steps keep the divisions in MoveBall
    // above zero.
    _flightSteps = std::max({StepsToCover(Distance(_ball, flight.To), flight.Speed), runSteps, 2});
    _stepsLeft = _flightSteps;
    // The callbacks hold references to players, who must stay in place in their side until the
    // ball lands.
    _flight = std::move(flight);
    _phase = Phase::Flight;
}

// Restarts.

void Play::PrepareKickOff(int side, int steps) {
    Eleven& eleven = _sides[side];
    // The man furthest up the pitch takes it, from the centre spot.
    Stop(SetPlayType::KickOff, eleven.NearestOutfielder(eleven.TargetGoal()), {}, steps);
}

void Play::AwardSetPlay(SetPlayType type, int side, Vector2 spot) {
    Footballer& taker = _sides[side].NearestOutfielder(spot);
    // Past the middle of the opposing half the longer wait applies, which takes in corners and
    // penalties.
    const bool isNearGoal = type != SetPlayType::ThrowIn && _sides[side].Own(spot).X > Pitch::HalfLength / 2;
    const int wait = type == SetPlayType::ThrowIn ? ThrowInSteps : isNearGoal ? SetPieceSteps : FreeKickSteps;
    const int stepsToSpot = StepsToCover(Distance(taker.Position, spot), Pitch::SprintSpeed * 0.8f) + 10;
    // For a throw-in the wait is drawn between 82 and 137 steps, but is not shorter than the taker
    // needs to reach the spot with ten steps to spare.
    Stop(type, taker, spot, std::max(_dice.Range(wait * 3 / 4, wait * 5 / 4), stepsToSpot));
    if (type == SetPlayType::Corner)
        _book.Count(taker, &PlayerFacts::Corners);
}

void Play::Stop(SetPlayType type, Footballer& taker, Vector2 spot, int steps) {
    _phase = Phase::Dead;
    _carrier = &taker;
    // A set piece breaks the chain of passes, so a penalty or free kick shot straight in has no
    // assist.
    _provider = nullptr;
    _stepsLeft = steps;
    // The ball is put on its spot once a third of the wait is over: of 300 steps, with 200 left.
    // At least 1 makes sure that it is there before the kick.
    _setPlay = {.Type = type, .Spot = spot, .PlacedAt = std::max(steps * 2 / 3, 1)};
    _book.SetPlayReady(taker.Side, type);
}

void Play::TakeSetPlay() {
    constexpr float PenaltyGoalChance = 0.78f;
    const Vector2 goal = Attackers().TargetGoal();
    // Reported before the kick, so that the restart stands in the book ahead of what comes of it.
    _book.SetPlayStarted(_carrier->Side, _setPlay.Type);

    // A free kick near the goal and not too wide is shot in 60 per cent of cases. The rest, and
    // others from the last third, are crossed; deeper ones and goal kicks end up as a chosen pass.
    if (_setPlay.Type == SetPlayType::PenaltyKick)
        Shoot(PenaltyGoalChance, false);
    else if (_setPlay.Type == SetPlayType::FreeKick && Distance(_ball, goal) < ShootingRange - 3 &&
             std::abs(_ball.Y) < Pitch::HalfBoxWidth && _dice.Chance(0.6))
        Shoot(GoalChance(), true);
    else if (_setPlay.Type == SetPlayType::FreeKick && Attackers().Own(_ball).X > Pitch::HalfLength / 3)
        Cross();
    else if (_setPlay.Type == SetPlayType::Corner)
        Cross();
    else if (_setPlay.Type == SetPlayType::KickOff || _setPlay.Type == SetPlayType::ThrowIn)
        Pass(Attackers().NearestOutfielder(_ball, _carrier), false);
    else
        Pass(ChooseReceiver(), false);
}

} // namespace VEXO::Sandbox
