#include "sandbox/Relay/Eleven.h"

#include "sandbox/Relay/PlayingAreas.h"

namespace VEXO::Sandbox {

namespace Pitch {

float Distance(Vector2 from, Vector2 to) {
    return (to - from).Length();
}

Vector2 Direction(Vector2 from, Vector2 to) {
    const float distance = Distance(from, to);
    return distance > 0 ? (to - from) / distance : Vector2();
}

Vector2 NearestOnSegment(Vector2 from, Vector2 to, Vector2 point) {
    const Vector2 direction = Direction(from, to);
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
    const Vector2 centre = PlayingAreaCentres().at(role);
    return {(centre.Y - BackLine) / (FrontLine - BackLine), (centre.X - 0.5f) / WingOffset};
}

} // namespace

float Footballer::Ability() const {
    constexpr float LossWhenSpent = 0.2f;
    return Rating * (1 - LossWhenSpent * (1 - Stamina / 100));
}

void Footballer::RunTowards(Vector2 target, float topSpeed) {
    constexpr float Braking = 2.5f;
    constexpr float Agility = 0.45f;
    const float pace = Recovery > 0 ? 0.25f : 0.85f + 0.15f * Stamina / 100;
    const float speed = std::min(topSpeed * pace, Pitch::Distance(Position, target) * Braking);
    Velocity = Lerp(Velocity, Pitch::Direction(Position, target) * speed, Agility);
    Position = Pitch::Inside(Position + Velocity * Pitch::StepSeconds, -1);
}

void Footballer::ArriveAt(Vector2 target, int stepsLeft) {
    const Vector2 stride = (target - Position) / static_cast<float>(std::max(stepsLeft, 1));
    Velocity = stride / Pitch::StepSeconds;
    Position = Position + stride;
}

Eleven::Eleven(int side, const LineUp& lineUp)
    : Mentality(std::clamp(lineUp.Mentality, 0, LineUp::MaxMentality)), _direction(side == 0 ? 1 : -1) {
    for (int slot = 0; slot < Game::Feed::PlayersPerSide; ++slot) {
        Footballer& player = Players[slot];
        player = {.Side = side,
                  .Index = side * Game::Feed::SquadSize + slot,
                  .Role = lineUp.Players[slot].Position,
                  .Rating = static_cast<float>(lineUp.Players[slot].Rating)};
        player.Position = KickOffPlaceOf(player);
    }
}

float Eleven::Attitude() const {
    return static_cast<float>(Mentality - LineUp::NeutralMentality) / LineUp::NeutralMentality;
}

float Eleven::Strength() const {
    float sum = 0;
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
    return keeper != active.end() ? **keeper : *active.front();
}

Footballer& Eleven::NearestOutfielder(Vector2 point, const Footballer* except) {
    constexpr float OutOfReach = 1000;
    return *std::ranges::min_element(Players, {}, [&](const Footballer& player) {
        const bool isAvailable = !player.IsSentOff && !player.IsKeeper() && &player != except;
        return isAvailable ? Pitch::Distance(player.Position, point) : OutOfReach;
    });
}

float Eleven::OffsideLine() const {
    float deepest = 0;
    for (const Footballer& player : Players) {
        if (!player.IsSentOff && !player.IsKeeper())
            deepest = std::max(deepest, -Own(player.Position).X);
    }
    return deepest;
}

Vector2 Eleven::PlaceOf(const Footballer& player, Vector2 ball, bool hasBall) const {
    const Vector2 ownBall = Own(ball);
    if (player.IsKeeper()) {
        const float offLine = 1.5f + (ownBall.X + Pitch::HalfLength) * 0.09f;
        return Own({offLine - Pitch::HalfLength, ownBall.Y * 0.1f});
    }

    // The block follows the ball up and down the pitch. It stretches to attack, and it narrows and closes up to
    // defend, the more so near its own goal. Mentality moves the whole of it, and the forwards most.
    const float advance = ownBall.X / Pitch::HalfLength;
    const float backLine = hasBall ? -10 + 25 * advance : -26 + 21 * advance;
    const float length = (hasBall ? 41 : 35 + 10 * std::min(advance, 0.0f)) + 4 * Attitude();
    const float halfWidth = hasBall ? 26 - 7 * std::max(advance, 0.0f) : 18 + 4 * std::min(advance, 0.0f);
    const float shiftToBall = hasBall ? 0.2f : 0.35f;

    // Full-backs push on, and midfielders make late runs into the box.
    const Vector2 place = PlaceInBlock(player.Role);
    const float overlap = hasBall ? (5 + 4 * Attitude()) * std::abs(place.Y) * (1 - place.X) : 0;
    const float lateRun = hasBall ? 60 * std::max(advance, 0.0f) * place.X * (1 - place.X) : 0;
    const float depth = backLine + 6 * Attitude() + length * place.X + overlap + lateRun;
    return Own(Pitch::Inside({depth, halfWidth * place.Y + ownBall.Y * shiftToBall}, 3));
}

Vector2 Eleven::KickOffPlaceOf(const Footballer& player) const {
    const Vector2 place = PlaceInBlock(player.Role);
    if (player.IsKeeper())
        return Own({4 - Pitch::HalfLength, 0});
    return Own({-33 + 23 * place.X + 4 * std::abs(place.Y), 23 * place.Y});
}

} // namespace VEXO::Sandbox
