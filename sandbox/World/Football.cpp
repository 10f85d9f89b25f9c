/*
 * Holds the fixed football knowledge that worlds share and answers questions about positions from
 * it. One table, indexed by position, ties each of the 28 places on the pitch to a role, a natural
 * position and coordinates; RoleOf, NaturalPosition, RatingAt and MakeFormation all draw on it and
 * so agree with each other. The roles carry the rating formulas, by which RatingAt scores a card
 * and OffsetOf places attributes around a rating. The lists of presets, traits and abilities are
 * built once, on first call, and handed out as const references, so a caller that wants another
 * order must copy them first.
 */
#include "sandbox/World/Football.h"

#include <algorithm>

namespace VEXO::Sandbox::World {

namespace {

// clang-format off
const Role Goalkeeper{
    {{GkDiving, 22}, {GkReflexes, 22}, {GkHandling, 20}, {GkPositioning, 20}, {Reactions, 10}, {GkKicking, 6}},
    190, 28, 14, 42, 54, 54};
// After the height come the gaps for pace, power, passing, shooting and defending. The last is 0
// because all four defending skills are in the formula, so OffsetOf never reads it; the same holds
// for the other roles with a 0 there.
const Role CentreBack{
    {{StandingTackle, 16}, {Marking, 15}, {Interceptions, 12}, {Strength, 11}, {HeadingAccuracy, 10},
     {SlidingTackle, 9}, {Aggression, 6}, {Reactions, 6}, {Jumping, 5}, {ShortPassing, 4}, {Composure, 3},
     {SprintSpeed, 3}},
    187, 11, 3, 17, 32, 0};
const Role FullBack{
    {{SlidingTackle, 13}, {StandingTackle, 12}, {Interceptions, 11}, {Marking, 10}, {Stamina, 10}, {Crossing, 9},
     {SprintSpeed, 8}, {Reactions, 8}, {ShortPassing, 7}, {Acceleration, 6}, {BallControl, 6}},
    178, 2, 7, 8, 21, 0};
const Role WingBack{
    {{Crossing, 13}, {Stamina, 12}, {Interceptions, 10}, {SlidingTackle, 10}, {ShortPassing, 9}, {StandingTackle, 8},
     {SprintSpeed, 8}, {Reactions, 7}, {BallControl, 7}, {Marking, 6}, {Acceleration, 5}, {Dribbling, 5}},
    177, 1, 8, 6, 17, 0};
const Role HoldingMidfielder{
    {{Interceptions, 15}, {ShortPassing, 14}, {StandingTackle, 12}, {LongPassing, 10}, {BallControl, 9}, {Marking, 8},
     {Stamina, 7}, {Reactions, 7}, {Strength, 5}, {Aggression, 5}, {Vision, 4}, {SlidingTackle, 4}},
    183, 9, 3, 8, 16, 0};
const Role CentralMidfielder{
    {{ShortPassing, 18}, {Vision, 13}, {LongPassing, 13}, {BallControl, 13}, {Stamina, 8}, {Reactions, 8},
     {Dribbling, 7}, {Interceptions, 6}, {Positioning, 5}, {LongShots, 5}, {Composure, 4}},
    180, 6, 7, 5, 9, 10};
const Role WideMidfielder{
    {{Dribbling, 14}, {Crossing, 13}, {BallControl, 12}, {ShortPassing, 11}, {Acceleration, 8}, {SprintSpeed, 8},
     {Stamina, 7}, {Vision, 7}, {Positioning, 7}, {Reactions, 7}, {Finishing, 6}},
    176, 0, 14, 5, 7, 28};
const Role Playmaker{
    {{Vision, 16}, {ShortPassing, 15}, {BallControl, 15}, {Dribbling, 13}, {Positioning, 8}, {Reactions, 7},
     {Finishing, 7}, {LongShots, 6}, {Agility, 5}, {LongPassing, 4}, {Acceleration, 4}},
    176, 3, 14, 2, 5, 30};
const Role Forward{
    {{BallControl, 15}, {Finishing, 13}, {Dribbling, 13}, {Positioning, 13}, {ShortPassing, 9}, {Reactions, 9},
     {Vision, 8}, {ShotPower, 6}, {Acceleration, 5}, {SprintSpeed, 5}, {LongShots, 4}},
    179, 1, 10, 6, 3, 38};
// A negative gap puts a skill above the rating. Acceleration, sprint speed and agility are
// weighted here, so it touches balance alone: OffsetOf gives -(-2) = 2.
const Role Winger{
    {{Dribbling, 17}, {BallControl, 13}, {Finishing, 10}, {Crossing, 10}, {Acceleration, 9}, {SprintSpeed, 9},
     {Positioning, 9}, {ShortPassing, 7}, {Reactions, 6}, {Vision, 5}, {Agility, 5}},
    175, -2, 15, 6, 5, 37};
const Role Striker{
    {{Finishing, 20}, {Positioning, 14}, {ShotPower, 10}, {HeadingAccuracy, 9}, {BallControl, 9}, {Reactions, 8},
     {Dribbling, 6}, {SprintSpeed, 6}, {Strength, 5}, {Composure, 5}, {Acceleration, 4}, {Volleys, 4}},
    184, 4, 5, 13, 4, 42};
// clang-format on

struct Spot {
    // An address and not a copy, which lets the table be constexpr although the roles hold
    // vectors. The roles are filled during static initialisation, so their formulas must not be
    // read before that.
    const World::Role* Role;
    // SW, RCB and LCB have CB here. MakeFormation takes a position that differs from its natural
    // one as standing beside the centre.
    Position Natural;
    // Across the pitch, larger towards the right: RWB is at .91, LWB at .09.
    float X;
    // Up the pitch from the own goal: the goalkeeper is at .02, the central striker at .92.
    float Y;
};

// Indexed by position.
// clang-format off
constexpr std::array<Spot, PitchPositionCount> Spots{{
    {&Goalkeeper, GK, .5f, .02f}, {&CentreBack, CB, .5f, .13f}, {&WingBack, RWB, .91f, .34f},
    {&FullBack, RB, .89f, .22f}, {&CentreBack, CB, .64f, .18f}, {&CentreBack, CB, .5f, .19f},
    {&CentreBack, CB, .36f, .18f}, {&FullBack, LB, .11f, .22f}, {&WingBack, LWB, .09f, .34f},
    {&HoldingMidfielder, CDM, .65f, .41f}, {&HoldingMidfielder, CDM, .5f, .36f}, {&HoldingMidfielder, CDM, .35f, .41f},
    {&WideMidfielder, RM, .91f, .62f}, {&CentralMidfielder, CM, .66f, .53f}, {&CentralMidfielder, CM, .5f, .48f},
    {&CentralMidfielder, CM, .34f, .53f}, {&WideMidfielder, LM, .09f, .62f}, {&Playmaker, CAM, .79f, .7f},
    {&Playmaker, CAM, .5f, .7f}, {&Playmaker, CAM, .21f, .7f}, {&Forward, CF, .68f, .8f}, {&Forward, CF, .5f, .8f},
    {&Forward, CF, .32f, .8f}, {&Winger, RW, .86f, .83f}, {&Striker, ST, .64f, .91f}, {&Striker, ST, .5f, .92f},
    {&Striker, ST, .36f, .91f}, {&Winger, LW, .14f, .83f},
}};
// clang-format on

using Outfield = std::array<Position, StarterCount - 1>;

// The goalkeeper takes slot 0 and the others follow in the order given. That order matters later:
// squads are filled slot by slot, and the generator expects a forward in the last one.
Formation MakeFormation(Id formationId, std::string name, const Outfield& outfield) {
    Formation formation{formationId, std::move(name)};
    formation.Slots[0] = {GK, Spots[GK].X, Spots[GK].Y};
    for (std::size_t index = 0; index < outfield.size(); ++index) {
        const Position position = outfield[index];
        // A copy, since the place may be moved sideways for this formation alone.
        Spot spot = Spots.at(position);
        // A line of three needs more room than a pair; a line of five, with the wide midfielders in it, shares its
        // width out evenly.
        const bool flanksCentre = position != spot.Natural && std::ranges::count(outfield, spot.Natural) > 0;
        // Looks for the wide midfielder on this player's own side. In 4-5-1, RCM has a CM beside
        // him and an RM outside him, so he goes to .7; in 4-3-3 there is no RM, so he goes to .73;
        // in 4-4-2 there is no CM, so he keeps his .66.
        const bool lineOfFive = spot.Natural == CM && std::ranges::count(outfield, spot.X > .5f ? RM : LM) > 0;
        // RAM and LAM are left out because the table already has them at .79 and .21, wider than
        // either correction.
        if (flanksCentre && spot.Natural != CAM)
            spot.X = lineOfFive ? (spot.X > .5f ? .7f : .3f) : (spot.X > .5f ? .73f : .27f);
        formation.Slots[index + 1] = {position, spot.X, spot.Y};
    }
    return formation;
}

} // namespace

int Role::OffsetOf(World::Attribute attribute) const {
    // The more an attribute weighs, the higher it lies; 9 to 11 percent puts it level with the
    // rating. The division drops the fraction: a striker's finishing gets 20 / 3 - 3 = 3, his
    // volleys 4 / 3 - 3 = -2. Weighted by the percentages, his offsets add up to about 0.2, so
    // attributes placed by them rate close to the rating they started from.
    if (const auto weight = std::ranges::find(Formula, attribute, &Weight::Attribute); weight != Formula.end())
        return weight->Percentage / 3 - 3;

    // Only attributes outside the formula get this far. Gaps count downwards, hence the minus
    // signs.
    switch (attribute) {
    case Acceleration:
    case SprintSpeed:
    case Agility:
    case Balance:
        return -PaceGap;
    case Jumping:
    case Stamina:
    case Strength:
    case Aggression:
    case Composure:
        return -PowerGap;
    case Interceptions:
    case Marking:
    case StandingTackle:
    case SlidingTackle:
        return -DefendingGap;
    case HeadingAccuracy:
        // Heading follows power or half of shooting, whichever lies lower, and then drops another
        // 4. A full back has gaps of 7 and 21, so he gets -max(7, 10) - 4 = -14.
        return -std::max(PowerGap, ShootingGap / 2) - 4;
    case Positioning:
    case Finishing:
    case ShotPower:
    case LongShots:
    case Volleys:
    case Penalties:
    case FreeKickAccuracy:
        return -ShootingGap;
    default:
        return -PassingGap;
    }
}

const Role& RoleOf(int position) {
    // A number that is no pitch position makes at() throw std::out_of_range; a negative one does
    // too, as it turns into a huge index.
    return *Spots.at(position).Role;
}

// Applying it twice changes nothing, since each natural position maps to itself.
int NaturalPosition(int position) {
    return Spots.at(position).Natural;
}

std::vector<int> NeighbouringPositions(int position) {
    // The cases are natural positions, so convert with NaturalPosition first: RCB gets an empty
    // list where CB gets two entries. The goalkeeper has no neighbours. The relation need not run
    // both ways: LB lists CB, but CB lists CDM and RB.
    switch (position) {
    case RWB:
        return {RB, RM};
    case RB:
        return {RWB, CB, RM};
    case CB:
        return {CDM, RB};
    case LB:
        return {LWB, CB, LM};
    case LWB:
        return {LB, LM};
    case CDM:
        return {CM, CB};
    case RM:
        return {RW, LM, CAM};
    case CM:
        return {CDM, CAM, RM};
    case LM:
        return {LW, RM, CAM};
    case CAM:
        return {CM, CF, LW};
    case CF:
        return {ST, CAM, LW};
    case RW:
        return {RM, LW, ST};
    case ST:
        return {CF, LW, RW};
    case LW:
        return {LM, RW, ST};
    default:
        return {};
    }
}

int RatingAt(const Card& card, int position) {
    int sum = 0;
    for (const auto& [attribute, percentage] : RoleOf(position).Formula)
        sum += card.Attributes[attribute] * percentage;
    // Dividing once, at the end, loses less than one point: a sum of 8,190 gives 81. The fixed 100
    // is right only while each formula's percentages add up to it.
    return sum / 100;
}

const std::vector<Formation>& PresetFormations() {
    // The order is part of the data. AddTeam treats the first six as the common ones, and each
    // list ends with a forward, on which NameTutorialPlayers relies. Adding or moving a row also
    // changes which formations a given seed yields.
    static const std::vector<Formation> presets{
        MakeFormation(1, "4-4-2", {RB, RCB, LCB, LB, RM, RCM, LCM, LM, RS, LS}),
        MakeFormation(2, "4-3-3", {RB, RCB, LCB, LB, RCM, CM, LCM, RW, ST, LW}),
        MakeFormation(3, "4-2-3-1", {RB, RCB, LCB, LB, RDM, LDM, RAM, CAM, LAM, ST}),
        MakeFormation(4, "4-1-2-3", {RB, RCB, LCB, LB, CDM, RCM, LCM, RW, ST, LW}),
        MakeFormation(5, "4-2-1-3", {RB, RCB, LCB, LB, RDM, LDM, CAM, RW, ST, LW}),
        MakeFormation(6, "4-1-4-1", {RB, RCB, LCB, LB, CDM, RM, RCM, LCM, LM, ST}),
        MakeFormation(7, "4-2-2-2", {RB, RCB, LCB, LB, RDM, LDM, RAM, LAM, RS, LS}),
        MakeFormation(8, "4-1-2-1-2", {RB, RCB, LCB, LB, CDM, RCM, LCM, CAM, RS, LS}),
        MakeFormation(9, "4-3-1-2", {RB, RCB, LCB, LB, RCM, CM, LCM, CAM, RS, LS}),
        MakeFormation(10, "4-4-1-1", {RB, RCB, LCB, LB, RM, RCM, LCM, LM, CAM, ST}),
        MakeFormation(11, "4-5-1", {RB, RCB, LCB, LB, RM, RCM, CM, LCM, LM, ST}),
        MakeFormation(12, "4-2-4", {RB, RCB, LCB, LB, RCM, LCM, RW, RS, LS, LW}),
        MakeFormation(13, "4-3-2-1", {RB, RCB, LCB, LB, RCM, CM, LCM, RAM, LAM, ST}),
        MakeFormation(14, "3-4-3", {RCB, CB, LCB, RM, RCM, LCM, LM, RW, ST, LW}),
        MakeFormation(15, "3-4-1-2", {RCB, CB, LCB, RM, RCM, LCM, LM, CAM, RS, LS}),
        MakeFormation(16, "3-1-4-2", {RCB, CB, LCB, CDM, RM, RCM, LCM, LM, RS, LS}),
        MakeFormation(17, "3-5-2", {RCB, CB, LCB, RM, RCM, CM, LCM, LM, RS, LS}),
        MakeFormation(18, "5-3-2", {RWB, RCB, CB, LCB, LWB, RCM, CM, LCM, RS, LS}),
        MakeFormation(19, "5-2-3", {RWB, RCB, CB, LCB, LWB, RCM, LCM, RW, ST, LW}),
        MakeFormation(20, "5-4-1", {RWB, RCB, CB, LCB, LWB, RM, RCM, LCM, LM, ST}),
    };
    return presets;
}

// The client reads trait 10 as leadership.
const std::vector<Trait>& Traits() {
    // The ids have gaps, so they are no indexes: trait 5 is the fourth entry.
    static const std::vector<Trait> traits{
        {1, "LONG_THROW", "Long Throw", "Turns a throw-in into a cross.", Strength},
        {2, "DEAD_BALL", "Dead-Ball Specialist", "Bends free kicks over any wall.", FreeKickAccuracy},
        {3, "TIRELESS", "Tireless", "Runs as hard in the last minute as in the first.", Stamina},
        {5, "SLIDER", "Last-Ditch Tackler", "Goes to ground to win the ball.", SlidingTackle},
        {7, "POACHER", "Poacher", "Times his runs to beat the offside line.", Positioning},
        {8, "FINESSE", "Finesse Shot", "Prefers placement to power.", Curve},
        {10, "LEADER", "Leadership", "Steadies the team when he wears the armband.", Composure},
        {12, "EARLY_CROSS", "Early Crosser", "Delivers before the defence is set.", Crossing},
        {14, "FLAIR", "Flair", "Tries the unexpected in tight spaces.", Dribbling},
        {15, "LONG_PASSER", "Long Passer", "Switches play with a single ball.", LongPassing},
        {16, "LONG_SHOT", "Long-Range Shooter", "Shoots on sight from outside the box.", LongShots},
        {17, "SPEEDSTER", "Speedster", "Knocks the ball past his man and races after it.", SprintSpeed},
        {18, "PLAYMAKER", "Playmaker", "Every attack goes through him.", Vision},
        {20, "SWEEPER_KEEPER", "Sweeper Keeper", "Leaves his line to cut out through balls.", GkPositioning},
        {21, "LONG_KICK", "Long Distribution", "Starts counter-attacks from his own box.", GkKicking},
        {22, "SHOT_STOPPER", "Shot Stopper", "Reacts in an instant at close range.", GkReflexes},
        {30, "POWER_HEADER", "Power Header", "Attacks crosses with real force.", HeadingAccuracy},
        {32, "INTERCEPTOR", "Interceptor", "Reads a pass before it is played.", Interceptions},
        {34, "ACROBAT", "Acrobat", "Strikes the ball cleanly in the air.", Volleys},
        {36, "ICE_COLD", "Ice Cold", "Rarely misses from the spot.", Penalties},
    };
    return traits;
}

const std::vector<ManagerAbility>& ManagerAbilities() {
    // AddTeam shuffles a copy and gives a manager the first two, so he never has one ability
    // twice. Adding or moving a row changes what a given seed yields.
    static const std::vector<ManagerAbility> abilities{
        {1, "MANAGER_ABILITY_ATTACK", "Attacking Mind", "Forwards find space more often in the final third."},
        {2, "MANAGER_ABILITY_DEFENCE", "Iron Defence", "The back line holds its shape under pressure."},
        {3, "MANAGER_ABILITY_POSSESSION", "Possession Play", "Midfielders keep the ball with short, safe passes."},
        {4, "MANAGER_ABILITY_COUNTER", "Counter-Attack", "The team breaks forward faster after winning the ball."},
        {5, "MANAGER_ABILITY_PRESSING", "High Press", "Players close down opponents far up the pitch."},
        {6, "MANAGER_ABILITY_SETPIECE", "Set-Piece Coach", "Corners and free kicks are better rehearsed."},
        {7, "MANAGER_ABILITY_FITNESS", "Fitness Regime", "Players tire more slowly in the second half."},
        {8, "MANAGER_ABILITY_MOTIVATOR", "Motivator", "The team keeps its nerve after conceding."},
        {9, "MANAGER_ABILITY_YOUTH", "Youth Developer", "Young players settle into the side sooner."},
        {10, "MANAGER_ABILITY_WINGPLAY", "Wing Play", "Wide players overlap and cross more often."},
    };
    return abilities;
}

} // namespace VEXO::Sandbox::World
