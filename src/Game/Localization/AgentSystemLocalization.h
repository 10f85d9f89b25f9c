#pragma once

#include "Engine/Base/OrderedMap.h"
#include "Engine/Tasks/Task.h"
#include "Server/AgentRecords.h"

/// The texts of the agents' requests. All of them are markup.
namespace VEXO::Game::AgentSystemLocalization {

/// Who may take the request, part by part.
std::string GetTargetStringValue(const Server::AgentSummary& summary, std::int64_t maxVipLevel);

/// What a condition asks for, and how much or which one.
struct HeaderAndCondition {
    std::string Header;
    std::string Condition;
    bool operator==(const HeaderAndCondition&) const = default;
};

/// The header keys of team conditions, by type; the special requests' rows are their own table, in order.
const OrderedMap<std::int64_t, std::string>& TeamConditionHeadersLocKeys();
const OrderedMap<std::int64_t, std::string>& SpecialAgentTeamConditionHeadersLocKeys();

/// A type without keys is a `KeyNotFoundError`.
HeaderAndCondition GetTeamHeaderAndCondition(const Server::RequestTeamCondition& requestTeamCondition);
HeaderAndCondition GetDefaultTeamHeaderAndCondition(std::int64_t conditionType);
/// The condition may be absent.
HeaderAndCondition GetSpecialAgentTeamHeaderAndCondition(const Server::RequestTeamCondition* requestTeamCondition,
                                                         std::int64_t conditionType);
HeaderAndCondition GetDefaultCoachHeaderAndCondition();
HeaderAndCondition GetDefaultHeadHunterHeaderAndCondition();

std::string GetPlayerHeaderString(const Server::RequestPlayerAttribute& attribute, bool isTitleCommon);
/// `conditionAttribute` and `valueType` are those of the attribute table; `representAddValue` is added to shown
/// numbers. Player names come from the name table, which may have to load.
Task<std::string> GetPlayerValueString(Server::RequestPlayerAttribute attribute, int conditionAttribute, int valueType,
                                       std::int64_t representAddValue);

HeaderAndCondition GetCoachConditionStrings(const Server::RequestCoachAttribute& attribute);
HeaderAndCondition GetRecruiterConditionStrings(const Server::RequestRecruiterAttribute& attribute);
HeaderAndCondition GetCoachTotalStrings(const Server::RequestCoachTotalCondition& condition);
HeaderAndCondition GetRecruiterTotalStrings(const Server::RequestRecruiterTotalCondition& condition);

} // namespace VEXO::Game::AgentSystemLocalization
