#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/Unicode.h"

namespace VEXO::Game {

using enum PlayerConditionAttribute;

PlayerConditionAttribute AgentSystemHandler::StringToConditionAttribute(const std::string& attributeIdString) {
    for (const auto attribute : EnumValues<PlayerConditionAttribute>()) {
        if (ConditionAttributeToString(attribute) == attributeIdString)
            return attribute;
    }
    throw ArgumentError("attributeIdString is out of range: " + attributeIdString);
}

std::string AgentSystemHandler::ConditionAttributeToString(PlayerConditionAttribute attributeId) {
    if (!IsEnumDefined(attributeId))
        throw ArgumentError("attributeId is out of range: " + EnumName(attributeId));
    return attributeId == Birthrate ? "birthdate" : Unicode::ToLower(EnumName(attributeId));
}

PlayerConditionConfigure AgentSystemHandler::ConfigurationOf(PlayerConditionAttribute attributeId) {
    switch (attributeId) {
    case SpId:
    case Pid:
    case PreferredFoot:
    case PreferredPosition:
    case Club:
    case League:
    case Nationality:
        return {AgentPcValueType::Value};
    case Birthrate:
        return {AgentPcValueType::BirthYear};
    case Class:
        return {AgentPcValueType::Values};
    case Salary:
    case Grade:
    case Height:
    case Weight:
        return {AgentPcValueType::MinMax};
    case SkillMove:
        return {AgentPcValueType::MinMax, AgentPcDependentGrade::SkillMoves};
    default:
        return {AgentPcValueType::MinMax, AgentPcDependentGrade::Ovr};
    }
}

} // namespace VEXO::Game
