#pragma once

#include "Engine/Base/BigInteger.h"
#include "Engine/Base/DateTime.h"
#include "Engine/Json/Record.h"

namespace VEXO::Server {

struct ClubDashboardInfo_Public {
    bool Notice = false;
    static const Schema& Keys();
};

struct ClubDashboardInfo_JoinCondition {
    std::int64_t JoinLevel = 0;
    std::int64_t JoinGradeIdx = 0;
    std::int64_t JoinSquadIdx = 0;
    static const Schema& Keys();
};

struct ClubDashboardInfo_AttendanceRate {
    std::int64_t Rate = 0;
    std::string UpdatedDate;
    static const Schema& Keys();
};

struct ClubDashboardInfo_WeeklyMissionPoint {
    std::int64_t Total = 0;
    DateTime UpdatedAt;
    static const Schema& Keys();
};

struct ClubDashboardInfo_Current {
    std::int64_t Online = 0;
    std::int64_t Offline = 0;
    std::int64_t Joined = 0;
    static const Schema& Keys();
};

struct ClubDashboardInfo_Today {
    std::int64_t Online = 0;
    std::int64_t Joined = 0;
    static const Schema& Keys();
};

struct ClubDashboardInfo_MemberInfo {
    Ref<ClubDashboardInfo_Current> Current;
    Ref<ClubDashboardInfo_Today> Today;
    static const Schema& Keys();
};

struct ClubDashboardInfo_Daily {
    std::int64_t Total = 0;
    std::int64_t Completed = 0;
    static const Schema& Keys();
};
using ClubDashboardInfo_Weekly = ClubDashboardInfo_Daily;

struct ClubDashboardInfo_ClubMission {
    Ref<ClubDashboardInfo_Daily> Daily;
    Ref<ClubDashboardInfo_Weekly> Weekly;
    static const Schema& Keys();
};

/// The in-game club that the user belongs to.
struct ClubDashboardInfo {
    std::string Id;
    std::string Name;
    std::string Logo;
    Ref<ClubDashboardInfo_Public> Public;
    bool IsHiring = false;
    std::int64_t Region = 0;
    std::int64_t PreferMatchType = 0;
    Ref<ClubDashboardInfo_JoinCondition> JoinCondition;
    std::string Desc;
    std::int64_t Level = 0;
    std::string Owner;
    std::string OwnerName;
    std::string CreatedAt;
    std::int64_t MemberCnt = 0;
    BigInteger MemberMeanValue;
    std::int64_t MemberMeanLevel = 0;
    std::int64_t Authority = 0;
    std::vector<std::string> ReadNotices;
    Ref<ClubDashboardInfo_AttendanceRate> AttendanceRate;
    Ref<ClubDashboardInfo_WeeklyMissionPoint> WeeklyMissionPoint;
    DateTime CacheUpdateAt;
    Ref<ClubDashboardInfo_MemberInfo> MemberInfo;
    Ref<ClubDashboardInfo_ClubMission> ClubMission;
    Json Match;
    static const Schema& Keys();
};

} // namespace VEXO::Server
