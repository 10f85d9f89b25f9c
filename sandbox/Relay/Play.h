#pragma once

#include "Engine/Base/Random.h"
#include "sandbox/Relay/Scorebook.h"

#include <functional>

namespace VEXO::Sandbox {

/// The football itself: who has the ball, what he does with it, and what comes of that.
///
/// A kick's outcome is drawn when the ball leaves the foot, from ratings and positions; the flight and the runs are
/// then staged to fit it. At any moment the ball is carried, in flight, or dead.
class Play {
public:
    Play(std::array<Eleven, 2>& sides, Scorebook& book, Random& dice);

    /// Sends everyone to his place; that side kicks off after so many steps.
    void PrepareKickOff(int side, int steps);
    /// The first half of a step: everything moves.
    void Move();
    /// The second half: what happens where they now stand.
    void Resolve();

    Vector2 Ball() const { return _ball; }
    float BallHeight() const { return _ballHeight; }
    /// The referee lets a kick land and a penalty be taken.
    bool CanEndHalf() const;
    /// While the ball is dead, the restart that is to come.
    std::optional<Game::SetPlayType> Stoppage() const;
    /// Whether the ball is in play and near enough to a goal for something to happen.
    bool IsDangerous() const;

private:
    enum class Phase { Carry, Flight, Dead };

    struct Flight {
        Vector2 To;
        float Speed = 0;
        /// In metres.
        float Apex = 0;
        /// Who runs to meet the ball, if anyone.
        Footballer* Runner = nullptr;
        std::function<void()> OnLanding;
    };

    struct SetPlay {
        Game::SetPlayType Type{};
        Vector2 Spot;
        /// The ball lies where it died until this few steps are left.
        int PlacedAt = 0;
    };

    Eleven& Attackers() { return _sides[_carrier->Side]; }
    Eleven& Defenders() { return _sides[1 - _carrier->Side]; }
    float Roll(float minimum, float limit) { return static_cast<float>(_dice.Range(double{minimum}, double{limit})); }

    void MovePlayer(Footballer& player, float offsideLine);
    void KeepApart(Eleven& side);
    Vector2 OffBallTarget(const Footballer& player, float offsideLine);
    Vector2 DribbleTarget();
    Vector2 CoverTarget(const Footballer& player);
    void MoveBall();

    void TakeBall(Footballer& player);
    void Decide();
    bool Challenge();
    void Foul(Footballer& offender);
    Game::FoulType Judge(const Footballer& offender);

    Footballer& ChooseReceiver();
    float PassValue(const Footballer& receiver);
    float PassSafety(Vector2 target);
    void Pass(Footballer& receiver, bool canBeOffside);
    void Cross();
    void Clear();
    void LosePass(Flight flight);
    void CompletePass(Footballer& receiver);

    float GoalChance();
    float PassSpeed(float distance, bool isLofted) const;
    void Shoot(float goalChance, bool canBeBlocked);
    void MissShot(Flight flight, bool canBeBlocked);
    void Score();
    void Deflect(Footballer& defender);
    void Kick(Flight flight);

    void Stop(Game::SetPlayType type, Footballer& taker, Vector2 spot, int steps);
    void AwardSetPlay(Game::SetPlayType type, int side, Vector2 spot);
    void TakeSetPlay();

    std::array<Eleven, 2>& _sides;
    Scorebook& _book;
    Random& _dice;

    int _step = 0;
    Vector2 _ball;
    float _ballHeight = 0;
    Phase _phase = Phase::Dead;
    /// Until the carrier decides, the ball lands or the set play is taken.
    int _stepsLeft = 0;
    /// Who has the ball, last kicked it or is about to restart play.
    Footballer* _carrier = nullptr;
    /// Who passed it to him.
    Footballer* _provider = nullptr;
    /// The two defenders nearest the ball: one goes to it, the other covers him.
    Footballer* _presser = nullptr;
    Footballer* _cover = nullptr;
    /// Who goes for a ball in flight on the other side.
    Footballer* _challenger = nullptr;
    Flight _flight;
    int _flightSteps = 0;
    SetPlay _setPlay;
};

} // namespace VEXO::Sandbox
