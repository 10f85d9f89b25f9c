#pragma once

#include "Engine/Scene/Geometry.h"
#include "sandbox/Relay/MatchSetup.h"

#include <cmath>

namespace VEXO::Sandbox {

/// The simulation measures in metres from the centre spot: X towards the goal that the home side attacks, Y towards
/// the home side's right. Players and ball move at the speeds of life.
namespace Pitch {

inline constexpr float HalfLength = 52.5f;
inline constexpr float HalfWidth = 34;
inline constexpr float HalfGoalWidth = 3.66f;
inline constexpr float BoxDepth = 16.5f;
inline constexpr float HalfBoxWidth = 20.16f;
inline constexpr float PenaltyDistance = 11;

inline constexpr int StepsPerSecond = 10;
inline constexpr float StepSeconds = 1.0f / StepsPerSecond;

inline constexpr float JogSpeed = 4.6f;
inline constexpr float SprintSpeed = 7.8f;
/// Team-mates keep this far apart, so that their tokens and names never cover one another.
inline constexpr float PersonalSpace = 4.5f;

// These few run hundreds of times a step, so they are inline. Length is without hypot, which is several times slower
// and needs none of its care at these magnitudes.
inline float Length(Vector2 vector) {
    return std::sqrt(vector.X * vector.X + vector.Y * vector.Y);
}
inline float Distance(Vector2 from, Vector2 to) {
    return Length(to - from);
}
/// The value `amount` of the way from `from` to `to`, as `Lerp` has it.
inline Vector2 Between(Vector2 from, Vector2 to, float amount) {
    return {std::lerp(from.X, to.X, amount), std::lerp(from.Y, to.Y, amount)};
}
/// Of length 1, or 0 between equal points.
Vector2 Direction(Vector2 from, Vector2 to);
Vector2 NearestOnSegment(Vector2 from, Vector2 to, Vector2 point);
/// The nearest point that lies at least `margin` inside the lines.
Vector2 Inside(Vector2 point, float margin);

} // namespace Pitch

/// One of a side's eleven places, and whoever fills it at present.
struct Footballer {
    int Side = 0;
    /// His index in the feed, 0 to 35.
    int Index = 0;
    Game::PlayerPosition Role{};
    float Rating = 0;
    float Stamina = 100;
    bool IsSentOff = false;
    /// Steps until he is back on his feet after losing a duel.
    int Recovery = 0;

    Vector2 Position;
    Vector2 Velocity;

    /// His rating, less what tiredness takes off it.
    float Ability() const;
    bool IsKeeper() const { return Role == Game::PlayerPosition::GK; }

    /// One step's run, which gathers speed and slows down near the target.
    void RunTowards(Vector2 target, float topSpeed);
    /// One step's run that reaches the target exactly when `stepsLeft` is 1.
    void ArriveAt(Vector2 target, int stepsLeft);
};

/// A side on the pitch: its players, and the shape that they keep around the ball.
class Eleven {
public:
    /// They start in their places for a kick-off. Throws `KeyNotFoundError` for a starter without a pitch position.
    Eleven(int side, const LineUp& lineUp);

    /// A substitute takes over the place of the player he replaces; one who is sent off stays listed.
    std::array<Footballer, Game::Feed::PlayersPerSide> Players;
    int Mentality;
    TeamStyle Style;

    /// From -1, all defence, to 1, all attack.
    float Attitude() const;
    /// The mean ability of the eleven places, in which an empty one counts for little.
    float Strength() const;

    /// Turns a point into this side's own view, in which it attacks towards positive X, and back again.
    Vector2 Own(Vector2 point) const { return point * _direction; }
    Vector2 TargetGoal() const { return Own({Pitch::HalfLength, 0}); }

    /// Those still on the pitch.
    std::vector<Footballer*> Active();
    Footballer& Keeper();
    Footballer& NearestOutfielder(Vector2 point, const Footballer* except = nullptr);
    /// How far forward, in the opponents' own view, they may stand without being offside.
    float OffsideLine() const;

    /// From 0 for the back line to 1 for the strikers.
    static float LineOf(const Footballer& player);
    /// From 0 to 1: how keenly the side goes after the ball when it has lost it.
    float Pressing() const;
    /// Where the player belongs while the ball is at that point.
    Vector2 PlaceOf(const Footballer& player, Vector2 ball, bool hasBall) const;
    /// The target moved away from team-mates closer than `Pitch::PersonalSpace`.
    Vector2 Spaced(const Footballer& player, Vector2 target) const;
    Vector2 KickOffPlaceOf(const Footballer& player) const;

private:
    float _direction;
};

} // namespace VEXO::Sandbox
