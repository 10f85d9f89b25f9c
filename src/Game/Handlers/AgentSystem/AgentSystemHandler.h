#pragma once

#include "Engine/Base/Enum.h"

namespace VEXO::Game {

/// What an agent's request can ask of a player. From `Acceleration` on they are the football attributes.
VEXO_ENUM(PlayerConditionAttribute, SpId, Pid, Birthrate, Ovr, Salary, Grade, SkillMove, PreferredFoot,
          PreferredPosition, Height, Weight, Club, League, Nationality, Class, Acceleration, Aggression, Agility,
          Balance, BallControl, Composure, Crossing, Curve, Dribbling, Finishing, FreeKickAccuracy, GkDiving,
          GkHandling, GkKicking, GkPositioning, GkReflexes, HeadingAccuracy, Interceptions, Jumping, LongPassing,
          LongShots, Marking, Penalties, Positioning, Reactions, ShortPassing, ShotPower, SlidingTackle, SprintSpeed,
          Stamina, StandingTackle, Strength, Vision, Volleys);

/// How a player is tested: against the minimum, a range, a range of birth years, or a list.
enum class AgentPcValueType { Value = 1, MinMax, BirthYear, Values };
/// Which of a grade's bonuses counts towards the value.
enum class AgentPcDependentGrade { None = 1, Ovr, SkillMoves };

struct PlayerConditionConfigure {
    AgentPcValueType ValueType;
    AgentPcDependentGrade GradeDependentMode = AgentPcDependentGrade::None;
};

class AgentSystemHandler {
public:
    /// The server's key. An unknown one is an `ArgumentError`.
    static PlayerConditionAttribute StringToConditionAttribute(const std::string& attributeIdString);
    static std::string ConditionAttributeToString(PlayerConditionAttribute attributeId);
    static PlayerConditionConfigure ConfigurationOf(PlayerConditionAttribute attributeId);
};

} // namespace VEXO::Game
