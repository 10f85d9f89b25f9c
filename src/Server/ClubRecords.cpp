#include "Server/ClubRecords.h"

namespace VEXO::Server {

VEXO_RECORD(ClubDashboardInfo_Public, Key("notice", &ClubDashboardInfo_Public::Notice))

VEXO_RECORD(ClubDashboardInfo_JoinCondition, Key("join_level", &ClubDashboardInfo_JoinCondition::JoinLevel),
            Key("join_grade_idx", &ClubDashboardInfo_JoinCondition::JoinGradeIdx),
            Key("join_squad_idx", &ClubDashboardInfo_JoinCondition::JoinSquadIdx))

VEXO_RECORD(ClubDashboardInfo_AttendanceRate, Key("rate", &ClubDashboardInfo_AttendanceRate::Rate),
            Key("updated_date", &ClubDashboardInfo_AttendanceRate::UpdatedDate))

VEXO_RECORD(ClubDashboardInfo_WeeklyMissionPoint, Key("total", &ClubDashboardInfo_WeeklyMissionPoint::Total),
            Key("updated_at", &ClubDashboardInfo_WeeklyMissionPoint::UpdatedAt))

VEXO_RECORD(ClubDashboardInfo_Current, Key("online", &ClubDashboardInfo_Current::Online),
            Key("offline", &ClubDashboardInfo_Current::Offline), Key("joined", &ClubDashboardInfo_Current::Joined))

VEXO_RECORD(ClubDashboardInfo_Today, Key("online", &ClubDashboardInfo_Today::Online),
            Key("joined", &ClubDashboardInfo_Today::Joined))

VEXO_RECORD(ClubDashboardInfo_MemberInfo, Key("current", &ClubDashboardInfo_MemberInfo::Current),
            Key("today", &ClubDashboardInfo_MemberInfo::Today))

VEXO_RECORD(ClubDashboardInfo_Daily, Key("total", &ClubDashboardInfo_Daily::Total),
            Key("completed", &ClubDashboardInfo_Daily::Completed))

VEXO_RECORD(ClubDashboardInfo_ClubMission, Key("daily", &ClubDashboardInfo_ClubMission::Daily),
            Key("weekly", &ClubDashboardInfo_ClubMission::Weekly))

VEXO_RECORD(ClubDashboardInfo, Key("_id", &ClubDashboardInfo::Id), Key("name", &ClubDashboardInfo::Name),
            Key("logo", &ClubDashboardInfo::Logo), Key("public", &ClubDashboardInfo::Public),
            Key("is_hiring", &ClubDashboardInfo::IsHiring), Key("region", &ClubDashboardInfo::Region),
            Key("prefer_match_type", &ClubDashboardInfo::PreferMatchType),
            Key("join_condition", &ClubDashboardInfo::JoinCondition), Key("desc", &ClubDashboardInfo::Desc),
            Key("level", &ClubDashboardInfo::Level), Key("owner", &ClubDashboardInfo::Owner),
            Key("owner_name", &ClubDashboardInfo::OwnerName), Key("created_at", &ClubDashboardInfo::CreatedAt),
            Key("member_cnt", &ClubDashboardInfo::MemberCnt),
            Key("member_mean_value", &ClubDashboardInfo::MemberMeanValue),
            Key("member_mean_level", &ClubDashboardInfo::MemberMeanLevel),
            Key("authority", &ClubDashboardInfo::Authority), Key("read_notices", &ClubDashboardInfo::ReadNotices),
            Key("attendance_rate", &ClubDashboardInfo::AttendanceRate),
            Key("weekly_mission_point", &ClubDashboardInfo::WeeklyMissionPoint),
            Key("cache_update_at", &ClubDashboardInfo::CacheUpdateAt),
            Key("member_info", &ClubDashboardInfo::MemberInfo), Key("club_mission", &ClubDashboardInfo::ClubMission),
            Key("match", &ClubDashboardInfo::Match))

} // namespace VEXO::Server
