/*
 * Ties the JSON names of the card trade-in messages to the C++ members that hold them, one table
 * per struct, behind the Keys() that each struct declares. The tables nest as the structs do: a
 * Scouter reaches its ScouterCondition entries through "conditions", and those reach their
 * ScouterConditionPart entries through "condition_parts". The compiler checks the member half of a
 * pair but not the string, so a misspelled key still builds and just stops matching the JSON.
 */
#include "Server/RecycleRecords.h"

namespace VEXO::Server {

// Player is nested, so the first argument spells its full path, while the pairs can say just
// Player:: because they are looked up from inside that type's own scope. Both members are strings:
// {"pid":"81","baseprice":"2500"} corresponds to PlayerId "81" and BasePrice "2500", with the
// price kept as text.
VEXO_RECORD(TradeUseScouterRequest::Player, Key("pid", &Player::PlayerId), Key("baseprice", &Player::BasePrice))

VEXO_RECORD(TradeUseScouterRequest, Key("condition_version", &TradeUseScouterRequest::ConditionVersion),
            Key("material_players", &TradeUseScouterRequest::MaterialPlayers))

VEXO_RECORD(TradeReceiveRewardRequest, Key("slot", &TradeReceiveRewardRequest::Slot))

VEXO_RECORD(ScouterConditionPart, Key("type", &ScouterConditionPart::Type), Key("value", &ScouterConditionPart::Value),
            Key("player_num", &ScouterConditionPart::PlayerNum))

VEXO_RECORD(ScouterCondition, Key("condition_parts", &ScouterCondition::ConditionParts),
            Key("start_date", &ScouterCondition::StartDate), Key("end_date", &ScouterCondition::EndDate))

VEXO_RECORD(ScouterLimit, Key("type", &ScouterLimit::Type), Key("value", &ScouterLimit::Value))

VEXO_RECORD(Scouter, Key("name", &Scouter::Name), Key("desc", &Scouter::Desc), Key("scouter_id", &Scouter::ScouterId),
            Key("image", &Scouter::Image), Key("use_slot_id", &Scouter::UseSlotId),
            Key("conditions", &Scouter::Conditions), Key("condition_version", &Scouter::ConditionVersion),
            Key("limits", &Scouter::Limits), Key("start_date", &Scouter::StartDate), Key("end_date", &Scouter::EndDate),
            Key("used_at", &Scouter::UsedAt), Key("daily_used_count", &Scouter::DailyUsedCount),
            Key("total_used_count", &Scouter::TotalUsedCount), Key("igr_only", &Scouter::IgrOnly),
            Key("vip_only", &Scouter::VipOnly), Key("is_blocked", &Scouter::IsBlocked), Key("bound", &Scouter::Bound),
            Key("maximum_limit", &Scouter::MaximumLimit))

VEXO_RECORD(RecycleBlockedPlayer, Key("spid", &RecycleBlockedPlayer::Spid),
            Key("grades", &RecycleBlockedPlayer::Grades))

VEXO_RECORD(RecycleStatus, Key("enable", &RecycleStatus::Enable),
            Key("blocked_players", &RecycleStatus::BlockedPlayers))

VEXO_RECORD(RecycleReward, Key("type", &RecycleReward::Type), Key("slot", &RecycleReward::Slot),
            Key("value", &RecycleReward::Value), Key("bp", &RecycleReward::Bp), Key("spid", &RecycleReward::Spid),
            Key("grade", &RecycleReward::Grade), Key("igr", &RecycleReward::Igr), Key("vip", &RecycleReward::Vip),
            Key("bound", &RecycleReward::Bound))

VEXO_RECORD(RecycleRewards, Key("result_id", &RecycleRewards::ResultId), Key("rewards", &RecycleRewards::Rewards))

} // namespace VEXO::Server
