/*
 * Describes the surveys offered to a user, each with its period, its weight and an optional
 * audience.
 */
#pragma once

#include "Engine/Base/DateTime.h"
#include "Engine/Json/Record.h"

namespace VEXO::Server {

struct Survey_TargetCondition {
    /// 1 admits only `Accountids`.
    std::int64_t Type = 0;
    // Account ids are texts, so compare them as strings.
    std::vector<std::string> Accountids;
    static const Schema& Keys();
};

struct Survey {
    std::string Id;
    std::string Name;
    std::string Desc;
    std::string Url;
    // Both ends of the period are plain values, so neither can be marked as absent.
    DateTime StartAt;
    DateTime EndAt;
    /// Higher comes first.
    std::int64_t Weight = 0;
    /// Absent means everybody.
    Ref<Survey_TargetCondition> TargetCondition;
    static const Schema& Keys();
};

struct SurveyInfo {
    std::vector<Ref<Survey>> Surveys;
    std::string Uid;
    static const Schema& Keys();
};

} // namespace VEXO::Server
