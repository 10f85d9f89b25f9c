/*
 * Ties the survey types to their JSON keys.
 */
#include "Server/SurveyRecords.h"

namespace VEXO::Server {

// The list key is "accountids", without an underscore, unlike "target_condition" or "start_at".
// Survey::Id comes from "_id".
VEXO_RECORD(Survey_TargetCondition, Key("type", &Survey_TargetCondition::Type),
            Key("accountids", &Survey_TargetCondition::Accountids))

VEXO_RECORD(Survey, Key("_id", &Survey::Id), Key("name", &Survey::Name), Key("desc", &Survey::Desc),
            Key("url", &Survey::Url), Key("start_at", &Survey::StartAt), Key("end_at", &Survey::EndAt),
            Key("weight", &Survey::Weight), Key("target_condition", &Survey::TargetCondition))

VEXO_RECORD(SurveyInfo, Key("surveys", &SurveyInfo::Surveys), Key("uid", &SurveyInfo::Uid))

} // namespace VEXO::Server
