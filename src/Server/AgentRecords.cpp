#include "Server/AgentRecords.h"

namespace VEXO::Server {

VEXO_RECORD(AgentSavePinRequest, Key("requestid", &AgentSavePinRequest::RequestId),
            Key("pin", &AgentSavePinRequest::Pin), Key("order", &AgentSavePinRequest::Order))

VEXO_RECORD(AgentCategory, Key("_id", &AgentCategory::Id), Key("type", &AgentCategory::Type),
            Key("name", &AgentCategory::Name), Key("priority", &AgentCategory::Priority),
            Key("title", &AgentCategory::Title), Key("desc", &AgentCategory::Desc),
            Key("pc_bg_image", &AgentCategory::PcBgImage), Key("mobile_bg_image", &AgentCategory::MobileBgImage))

VEXO_RECORD(AgentConfig, Key("usage_days", &AgentConfig::UsageDays))

VEXO_RECORD(RequestTeamCondition, Key("type", &RequestTeamCondition::Type), Key("id", &RequestTeamCondition::Id),
            Key("min", &RequestTeamCondition::Min), Key("max", &RequestTeamCondition::Max))

VEXO_RECORD(RequestAttribute, Key("attribute", &RequestAttribute::Attribute), Key("min", &RequestAttribute::Min),
            Key("max", &RequestAttribute::Max), Key("values", &RequestAttribute::Values))

VEXO_RECORD(RequestPlayerCondition, Key("bound", &RequestPlayerCondition::Bound),
            Key("attributes", &RequestPlayerCondition::Attributes))

VEXO_RECORD(RequestItemCondition, Key("itemcode", &RequestItemCondition::Itemcode),
            Key("count", &RequestItemCondition::Count), Key("consume_rate", &RequestItemCondition::ConsumeRate))

VEXO_RECORD(RequestTotalCondition, Key("type", &RequestTotalCondition::Type), Key("min", &RequestTotalCondition::Min),
            Key("max", &RequestTotalCondition::Max), Key("values", &RequestTotalCondition::Values))

VEXO_RECORD(AgentRewardItem, Key("spid", &AgentRewardItem::Spid), Key("grade", &AgentRewardItem::Grade),
            Key("bound", &AgentRewardItem::Bound), Key("itemcode", &AgentRewardItem::Itemcode),
            Key("count", &AgentRewardItem::Count))

VEXO_RECORD(AgentFailureRewardItem, Key("itemcode", &AgentFailureRewardItem::Itemcode),
            Key("count", &AgentFailureRewardItem::Count), Key("rate", &AgentFailureRewardItem::Rate),
            Key("spid", &AgentFailureRewardItem::Spid))

VEXO_RECORD(AgentSubRequest_RewardRate, Key("win_rate", &AgentSubRequest_RewardRate::WinRate),
            Key("main_extinction_rate", &AgentSubRequest_RewardRate::MainExtinctionRate),
            Key("add_extinction_rate", &AgentSubRequest_RewardRate::AddExtinctionRate),
            Key("main_individual_rate", &AgentSubRequest_RewardRate::MainIndividualRate),
            Key("add_individual_rate", &AgentSubRequest_RewardRate::AddIndividualRate),
            Key("main_assure_value", &AgentSubRequest_RewardRate::MainAssureValue),
            Key("add_assure_value", &AgentSubRequest_RewardRate::AddAssureValue))

VEXO_RECORD(AgentSubRequest, Key("_id", &AgentSubRequest::Id), Key("title", &AgentSubRequest::Title),
            Key("team_condition", &AgentSubRequest::TeamCondition),
            Key("player_condition", &AgentSubRequest::PlayerCondition),
            Key("item_condition", &AgentSubRequest::ItemCondition),
            Key("coach_condition", &AgentSubRequest::CoachCondition),
            Key("coach_total_condition", &AgentSubRequest::CoachTotalCondition),
            Key("recruiter_condition", &AgentSubRequest::RecruiterCondition),
            Key("recruiter_total_condition", &AgentSubRequest::RecruiterTotalCondition),
            Key("reward", &AgentSubRequest::Reward), Key("failure_reward", &AgentSubRequest::FailureReward),
            Key("reward_rate", &AgentSubRequest::RewardRate))

VEXO_RECORD(TargetDetail_Vip, Key("min_value", &TargetDetail_Vip::MinValue))

VEXO_RECORD(TargetDetail_Newbie, Key("start_date", &TargetDetail_Newbie::StartDate),
            Key("end_date", &TargetDetail_Newbie::EndDate))

VEXO_RECORD(TargetDetail_Level, Key("min_value", &TargetDetail_Level::MinValue),
            Key("max_value", &TargetDetail_Level::MaxValue))

VEXO_RECORD(TargetDetail, Key("type_all", &TargetDetail::TypeAll), Key("type_igr", &TargetDetail::TypeIgr),
            Key("type_vip", &TargetDetail::TypeVip), Key("type_mvip", &TargetDetail::TypeMvip),
            Key("type_comeback", &TargetDetail::TypeComeback), Key("type_newbie", &TargetDetail::TypeNewbie),
            Key("type_level", &TargetDetail::TypeLevel), Key("vip", &TargetDetail::Vip),
            Key("mvip", &TargetDetail::Mvip), Key("newbie", &TargetDetail::Newbie),
            Key("comeback", &TargetDetail::Comeback), Key("level", &TargetDetail::Level))

VEXO_RECORD(AgentSummary_Limit, Key("server_count", &AgentSummary_Limit::ServerCount),
            Key("individual_count", &AgentSummary_Limit::IndividualCount),
            Key("cooltime", &AgentSummary_Limit::Cooltime))

VEXO_RECORD(AgentSummary, Key("_id", &AgentSummary::Id), Key("title", &AgentSummary::Title),
            Key("priority", &AgentSummary::Priority), Key("category", &AgentSummary::Category),
            Key("type", &AgentSummary::Type), Key("effect", &AgentSummary::Effect),
            Key("sub_ids", &AgentSummary::SubIds), Key("subRequests", &AgentSummary::Subrequests),
            Key("target", &AgentSummary::Target), Key("start_date", &AgentSummary::StartDate),
            Key("end_date", &AgentSummary::EndDate), Key("limit", &AgentSummary::Limit),
            Key("reward", &AgentSummary::Reward), Key("current_count", &AgentSummary::CurrentCount),
            Key("current_step", &AgentSummary::CurrentStep),
            Key("server_remain_count", &AgentSummary::ServerRemainCount), Key("is_comeback", &AgentSummary::IsComeback),
            Key("reset_at", &AgentSummary::ResetAt), Key("pin", &AgentSummary::Pin), Key("order", &AgentSummary::Order),
            Key("reward_filter", &AgentSummary::RewardFilter), Key("is_repeatable", &AgentSummary::IsRepeatable),
            Key("use", &AgentSummary::Use), Key("status", &AgentSummary::Status),
            Key("requestid", &AgentSummary::Requestid))

VEXO_RECORD(AgentReturnedItem, Key("itemId", &AgentReturnedItem::Itemid),
            Key("slotIndex", &AgentReturnedItem::Slotindex), Key("itemCount", &AgentReturnedItem::Itemcount),
            Key("itemcode", &AgentReturnedItem::Itemcode))

VEXO_RECORD(AgentSubmitResult_Count, Key("requests", &AgentSubmitResult_Count::Requests),
            Key("failures", &AgentSubmitResult_Count::Failures))

VEXO_RECORD(AgentSubmitResult_Selectedplayer, Key("id", &AgentSubmitResult_Selectedplayer::Id),
            Key("spid", &AgentSubmitResult_Selectedplayer::Spid),
            Key("grade", &AgentSubmitResult_Selectedplayer::Grade))

VEXO_RECORD(AgentRemovedPlayer, Key("id", &AgentRemovedPlayer::Id), Key("spid", &AgentRemovedPlayer::Spid),
            Key("grade", &AgentRemovedPlayer::Grade), Key("bound", &AgentRemovedPlayer::Bound))

VEXO_RECORD(AgentSubmitResult_Removedtrainers, Key("trainer_oid", &AgentSubmitResult_Removedtrainers::TrainerOid),
            Key("trainer_grade", &AgentSubmitResult_Removedtrainers::TrainerGrade),
            Key("trainer_type", &AgentSubmitResult_Removedtrainers::TrainerType))

VEXO_RECORD(AgentSubmitResult, Key("success", &AgentSubmitResult::Success),
            Key("current_count", &AgentSubmitResult::CurrentCount),
            Key("current_step", &AgentSubmitResult::CurrentStep),
            Key("server_remain_count", &AgentSubmitResult::ServerRemainCount),
            Key("requestid", &AgentSubmitResult::Requestid), Key("reset_at", &AgentSubmitResult::ResetAt),
            Key("returnedItems", &AgentSubmitResult::Returneditems),
            Key("failureRewards", &AgentSubmitResult::Failurerewards), Key("count", &AgentSubmitResult::Count),
            Key("selectedPlayer", &AgentSubmitResult::Selectedplayer),
            Key("removedPlayers", &AgentSubmitResult::Removedplayers),
            Key("removedItems", &AgentSubmitResult::Removeditems),
            Key("removedTrainers", &AgentSubmitResult::Removedtrainers))

VEXO_RECORD(MultiRequestProgress, Key("curr", &MultiRequestProgress::Curr), Key("total", &MultiRequestProgress::Total))

VEXO_RECORD(AgentSubmitRequest::AgentItem, Key("count", &AgentItem::Count), Key("itemid", &AgentItem::ItemId),
            Key("itemCode", &AgentItem::ItemCode), Key("slotIndex", &AgentItem::SlotIndex),
            Key("MaterialsRequiredPerRepeat", &AgentItem::MaterialsRequiredPerRepeat))

VEXO_RECORD(AgentSubmitRequest::AgentSubmitRequestData, Key("pids", &AgentSubmitRequestData::PlayerIds),
            Key("items", &AgentSubmitRequestData::ItemIds), Key("coachids", &AgentSubmitRequestData::CoachIds),
            Key("recruiterids", &AgentSubmitRequestData::RecruiterIds), Key("repeat", &AgentSubmitRequestData::Repeat))

} // namespace VEXO::Server
