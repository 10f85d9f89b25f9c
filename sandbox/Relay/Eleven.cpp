/*
 * Moves the footballers of one side and works out where the team's shape wants each of them.
 * PlaceOf gives a player's target from the ball, the tactic and his role; Spaced shifts a target
 * away from team-mates; RunTowards and ArriveAt take one step to a target. The shape is computed
 * in the team's own frame, where X grows from its own goal to the other, and Own converts between
 * that frame and the pitch.
 */
#include "sandbox/Relay/Eleven.h"

#include "sandbox/Relay/PlayingAreas.h"

namespace VEXO::Sandbox {

namespace Pitch {

// Gives a vector of length 1, or the zero vector when the points coincide, which spares the
// callers a division by zero.
Vector2 Direction(Vector2 from, Vector2 to) {
    const float distance = Distance(from, to);
    return distance > 0 ? (to - from) / distance : Vector2();
}

Vector2 NearestOnSegment(Vector2 from, Vector2 to, Vector2 point) {
    const Vector2 direction = Direction(from, to);
    // The product is taken by component, so X + Y is the distance along the segment. From (0, 0)
    // to (10, 0), the point (4, 3) gives 4 and so (4, 0), while (14, 3) gives 14, which is clamped
    // to the end at (10, 0).
    const Vector2 projected = (point - from) * direction;
    return from + direction * std::clamp(projected.X + projected.Y, 0.0f, Distance(from, to));
}

Vector2 Inside(Vector2 point, float margin) {
    return {std::clamp(point.X, margin - HalfLength, HalfLength - margin),
            std::clamp(point.Y, margin - HalfWidth, HalfWidth - margin)};
}

} // namespace Pitch

namespace {

/// A role's place in the team's block: X from the back line (0) to the strikers (1), Y from -1 (left) to 1 (right).
Vector2 PlaceInBlock(Game::PlayerPosition role) {
    constexpr float BackLine = 0.1f;
    constexpr float FrontLine = 0.925f;
    constexpr float WingOffset = 0.35f;
    // Looked up for every player at every step, so the positions' areas are read once.
    constexpr std::size_t Roles = 64;
    // The areas have their length in Y and their width in X, so the axes swap here. A centre at Y
    // 0.1 becomes 0, one at Y 0.925 becomes 1, and X 0.85 becomes 1 on the right. Roles without an
    // area stay empty and throw below.
    static const auto places = [] {
        std::array<std::optional<Vector2>, Roles> all;
        for (const auto& [position, centre] : PlayingAreaCentres()) {
            if (static_cast<std::size_t>(position) < Roles)
                all[static_cast<std::size_t>(position)] = {(centre.Y - BackLine) / (FrontLine - BackLine),
                                                           (centre.X - 0.5f) / WingOffset};
        }
        return all;
    }();
    const auto index = static_cast<std::size_t>(role);
    if (index >= Roles || !places[index])
        throw KeyNotFoundError("No place on the pitch for position " + std::to_string(index));
    return *places[index];
}

} // namespace

// A rating of 80 counts in full at stamina 100, as 72 at 50 and as 64 at 0.
float Footballer::Ability() const {
    constexpr float LossWhenSpent = 0.2f;
    return Rating * (1 - LossWhenSpent * (1 - Stamina / 100));
}

void Footballer::RunTowards(Vector2 target, float topSpeed) {
    constexpr float Braking = 2.5f;
    constexpr float Agility = 0.45f;
    const float pace = Recovery > 0 ? 0.25f : 0.85f + 0.15f * Stamina / 100;
    // Slows him down on arrival: at a possible speed of 8, braking begins 3.2 from the target,
    // where 3.2 * 2.5 is 8. Without it he would overshoot and swing back.
    const float speed = std::min(topSpeed * pace, Pitch::Distance(Position, target) * Braking);
    Velocity = Pitch::Between(Velocity, Pitch::Direction(Position, target) * speed, Agility);
    Position = Pitch::Inside(Position + Velocity * Pitch::StepSeconds, -1);
}

// Covers an equal share of the remaining way, regardless of stamina and top speed. Called with 3,
// 2 and 1 steps left, it lands exactly on a fixed target; with 0 or fewer it gets there in this
// step.
void Footballer::ArriveAt(Vector2 target, int stepsLeft) {
    const Vector2 stride = (target - Position) / static_cast<float>(std::max(stepsLeft, 1));
    Velocity = stride / Pitch::StepSeconds;
    Position = Position + stride;
}

Eleven::Eleven(int side, const LineUp& lineUp)
    : Mentality(std::clamp(lineUp.Mentality, 0, LineUp::MaxMentality)),
      Style(lineUp.Style),
      _direction(side == 0 ? 1 : -1) {
    for (int slot = 0; slot < Game::Feed::PlayersPerSide; ++slot) {
        Footballer& player = Players[slot];
        player = {.Side = side,
                  .Index = side * Game::Feed::SquadSize + slot,
                  .Role = lineUp.Players[slot].Position,
                  .Rating = static_cast<float>(lineUp.Players[slot].Rating)};
        // The place depends on the role and on the side's direction, so both must be set by now.
        player.Position = KickOffPlaceOf(player);
    }
}

float Eleven::Attitude() const {
    return static_cast<float>(Mentality - LineUp::NeutralMentality) / LineUp::NeutralMentality;
}

float Eleven::Strength() const {
    float sum = 0;
    // A player sent off still counts for a quarter, and the divisor stays the same. With eleven of
    // ability 80 and one of them off, the strength is 820 / 11, about 74.5.
    for (const Footballer& player : Players)
        sum += player.IsSentOff ? player.Ability() / 4 : player.Ability();
    return sum / Game::Feed::PlayersPerSide;
}

std::vector<Footballer*> Eleven::Active() {
    std::vector<Footballer*> active;
    active.reserve(Players.size());
    for (Footballer& player : Players) {
        if (!player.IsSentOff)
            active.push_back(&player);
    }
    return active;
}

Footballer& Eleven::Keeper() {
    const auto active = Active();
    const auto keeper = std::ranges::find_if(active, &Footballer::IsKeeper);
    // With the goalkeeper sent off, the first player still on the pitch stands in. At least one
    // must be left.
    return keeper != active.end() ? **keeper : *active.front();
}

Footballer& Eleven::NearestOutfielder(Vector2 point, const Footballer* except) {
    // The first of the nearest; with nobody available, the first place.
    Footballer* nearest = Players.data();
    float nearestDistance = 1000;
    for (Footballer& player : Players) {
        if (player.IsSentOff || player.IsKeeper() || &player == except)
            continue;
        const float distance = Pitch::Distance(player.Position, point);
        if (distance < nearestDistance) {
            nearest = &player;
            nearestDistance = distance;
        }
    }
    return *nearest;
}

float Eleven::OffsideLine() const {
    // Measured from the halfway line towards the team's own goal, without the keeper. Outfielders
    // at 20 and 31 inside their half give 31; a team wholly in the other half gives 0, so the line
    // never passes halfway.
    float deepest = 0;
    for (const Footballer& player : Players) {
        if (!player.IsSentOff && !player.IsKeeper())
            deepest = std::max(deepest, -Own(player.Position).X);
    }
    return deepest;
}

float Eleven::LineOf(const Footballer& player) {
    return PlaceInBlock(player.Role).X;
}

float Eleven::Pressing() const {
    constexpr std::array ByStyle{0.15f, 0.4f, 0.25f, 0.65f, 0.95f};
    return ByStyle.at(std::clamp(Style.DefensiveStyle, 0, 4));
}

Vector2 Eleven::PlaceOf(const Footballer& player, Vector2 ball, bool hasBall) const {
    const Vector2 ownBall = Own(ball);
    if (player.IsKeeper()) {
        // He stays in his area, on the line between the ball and the middle of his goal.
        const float offLine = std::clamp(2 + (ownBall.X + Pitch::HalfLength) * 0.1f, 2.0f, Pitch::BoxDepth - 3);
        return Own({offLine - Pitch::HalfLength, std::clamp(ownBall.Y * 0.12f, -5.0f, 5.0f)});
    }

    // The block follows the ball up and down the pitch. It stretches to attack, and it narrows and closes up to
    // defend, the more so near its own goal. Mentality and the depth of the defence move the whole of it.
    const auto slider = [](int value) { return (static_cast<float>(std::clamp(value, 1, 10)) - 5) / 5; };
    // Runs from -1 with the ball on the own goal line, over 0 at halfway, to 1 at the other end.
    // At 0, with neutral sliders and mentality, the block spans -8 to 32 with the ball and -25 to
    // 5 without it.
    const float advance = ownBall.X / Pitch::HalfLength;
    const float height = 4 * slider(Style.DefensiveDepth) + 6 * Attitude();
    const float backLine = hasBall ? -8 + 26 * advance + height / 2 : -25 + 19 * advance + height;
    const float length = (hasBall ? 40 : 30 + 6 * std::min(advance, 0.0f)) + 3 * Attitude();
    const float width = hasBall ? 1 + 0.18f * slider(Style.OffensiveWidth) : 1 + 0.15f * slider(Style.DefensiveWidth);
    const float halfWidth = width * (hasBall ? 27 - 6 * std::max(advance, 0.0f) : 17 + 3 * std::min(advance, 0.0f));
    // Towards the ball, so that the far side tucks in.
    const float shiftToBall = hasBall ? 0.25f : 0.45f;

    // Full-backs overlap, and midfielders make late runs into the box.
    const Vector2 place = PlaceInBlock(player.Role);
    const float overlap = hasBall ? (6 + 5 * Attitude()) * std::abs(place.Y) * (1 - place.X) : 0;
    // The product of place.X and 1 - place.X peaks midway between defence and attack. With
    // PlayersInBox at 5 and the ball at the far end, a midfielder at 0.5 gains 60 * 0.25, which is
    // 15, and a striker at 1 gains nothing.
    const float lateRun =
        hasBall ? (40 + 4 * static_cast<float>(Style.PlayersInBox)) * std::max(advance, 0.0f) * place.X * (1 - place.X)
                : 0;
    float depth = backLine + length * place.X + overlap + lateRun;
    // Defenders never stand behind their keeper, nor forwards beyond the goal line.
    depth = std::clamp(depth, 5 - Pitch::HalfLength, Pitch::HalfLength - 5);
    return Own(Pitch::Inside({depth, halfWidth * place.Y + ownBall.Y * shiftToBall}, 2));
}

Vector2 Eleven::Spaced(const Footballer& player, Vector2 target) const {
    Vector2 push;
    for (const Footballer& mate : Players) {
        const Vector2 apart = player.Position - mate.Position;
        // Spares the square root for distant mates: when the two offsets add up to twice the
        // personal space, the true distance is beyond it as well.
        if (&mate == &player || mate.IsSentOff || std::abs(apart.X) + std::abs(apart.Y) >= 2 * Pitch::PersonalSpace)
            continue;
        const float distance = Pitch::Length(apart);
        if (distance >= Pitch::PersonalSpace)
            continue;
        // Two players on the same spot have no direction apart. Comparing their addresses sends
        // one each way, where a fixed direction would keep them together.
        const Vector2 away = distance > 0.01f ? (player.Position - mate.Position) / distance
                                              : Vector2{0, &mate < &player ? 1.0f : -1.0f};
        push = push + away * (Pitch::PersonalSpace - distance) * 1.6f;
    }
    return target + push;
}

Vector2 Eleven::KickOffPlaceOf(const Footballer& player) const {
    const Vector2 place = PlaceInBlock(player.Role);
    if (player.IsKeeper())
        return Own({4 - Pitch::HalfLength, 0});
    // Defenders start at -33 and strikers at -10, and the widest players 4 further up, so even a
    // wide striker at -6 is in his own half.
    return Own({-33 + 23 * place.X + 4 * std::abs(place.Y), 23 * place.Y});
}

} // namespace VEXO::Sandbox
