#include "Server/EventRecords.h"

namespace VEXO::Server {

VEXO_RECORD(RetentionEvent_Opts, Key("platform", &RetentionEvent_Opts::Platform))

VEXO_RECORD(RetentionReward_VcRule)

VEXO_RECORD(RetentionReward_Rewarddata, Key("staticitems", &RetentionReward_Rewarddata::Staticitems),
            Key("randomitems", &RetentionReward_Rewarddata::Randomitems),
            Key("vc_rule", &RetentionReward_Rewarddata::VcRule))

VEXO_RECORD(RetentionReward, Key("count", &RetentionReward::Count), Key("rewardData", &RetentionReward::Rewarddata))

VEXO_RECORD(RetentionEvent, Key("code", &RetentionEvent::Code), Key("start_at", &RetentionEvent::StartAt),
            Key("end_at", &RetentionEvent::EndAt), Key("visible_at", &RetentionEvent::VisibleAt),
            Key("event_type", &RetentionEvent::EventType), Key("burning_start", &RetentionEvent::BurningStart),
            Key("burning_end", &RetentionEvent::BurningEnd), Key("weekdays", &RetentionEvent::Weekdays),
            Key("usertype", &RetentionEvent::Usertype), Key("title", &RetentionEvent::Title),
            Key("status", &RetentionEvent::Status), Key("order", &RetentionEvent::Order),
            Key("reset_weekday", &RetentionEvent::ResetWeekday), Key("opts", &RetentionEvent::Opts),
            Key("reward", &RetentionEvent::Reward), Key("craft_boost", &RetentionEvent::CraftBoost),
            Key("is_force_open", &RetentionEvent::IsForceOpen),
            Key("craft_bp_protection", &RetentionEvent::CraftBpProtection), Key("vip", &RetentionEvent::Vip),
            Key("pc", &RetentionEvent::Pc), Key("refresh", &RetentionEvent::Refresh))

VEXO_RECORD(EventInstance, Key("_id", &EventInstance::Id), Key("meta", &EventInstance::Meta),
            Key("count", &EventInstance::Count), Key("updated_at", &EventInstance::UpdatedAt),
            Key("signin_states", &EventInstance::SigninStates))

} // namespace VEXO::Server
