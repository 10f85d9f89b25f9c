#include "Server/CraftRecords.h"

namespace VEXO::Server {

VEXO_RECORD(PlayerCraftResult_Result, Key("normalsuccess", &PlayerCraftResult_Result::Normalsuccess),
            Key("criticalsuccess", &PlayerCraftResult_Result::Criticalsuccess),
            Key("restore", &PlayerCraftResult_Result::Restore))

VEXO_RECORD(PlayerCraftRetryResult_Detail, Key("sameSpidCount", &PlayerCraftRetryResult_Detail::Samespidcount),
            Key("sameSpidMaxGrade", &PlayerCraftRetryResult_Detail::Samespidmaxgrade),
            Key("Rpoint", &PlayerCraftRetryResult_Detail::Rpoint),
            Key("Mpoint", &PlayerCraftRetryResult_Detail::Mpoint), Key("ratio", &PlayerCraftRetryResult_Detail::Ratio),
            Key("final", &PlayerCraftRetryResult_Detail::Final),
            Key("successrate", &PlayerCraftRetryResult_Detail::Successrate),
            Key("r_normal", &PlayerCraftRetryResult_Detail::RNormal),
            Key("org_grade", &PlayerCraftRetryResult_Detail::OrgGrade),
            Key("org_skillmoves", &PlayerCraftRetryResult_Detail::OrgSkillmoves),
            Key("org_traits", &PlayerCraftRetryResult_Detail::OrgTraits),
            Key("r_criticalappear", &PlayerCraftRetryResult_Detail::RCriticalappear),
            Key("r_restore", &PlayerCraftRetryResult_Detail::RRestore),
            Key("r_fail", &PlayerCraftRetryResult_Detail::RFail),
            Key("new_grade", &PlayerCraftRetryResult_Detail::NewGrade),
            Key("diffFanSatisfaction", &PlayerCraftRetryResult_Detail::Difffansatisfaction),
            Key("diffFanNumber", &PlayerCraftRetryResult_Detail::Difffannumber),
            Key("craft_boost", &PlayerCraftRetryResult_Detail::CraftBoost))

VEXO_DERIVED_RECORD(PlayerCraftResult_Detail, PlayerCraftRetryResult_Detail,
                    Key("mpoint", &PlayerCraftResult_Detail::MpointList))

VEXO_RECORD(PlayerCraftResult_Reward, Key("itemcode", &PlayerCraftResult_Reward::Itemcode),
            Key("count", &PlayerCraftResult_Reward::Count))

VEXO_RECORD(PlayerCraftResult, Key("result", &PlayerCraftResult::Result), Key("detail", &PlayerCraftResult::Detail),
            Key("player", &PlayerCraftResult::Player), Key("contextid", &PlayerCraftResult::Contextid),
            Key("reward", &PlayerCraftResult::Reward), Key("protect_success", &PlayerCraftResult::ProtectSuccess),
            Key("mismatch", &PlayerCraftResult::Mismatch), Key("event_code", &PlayerCraftResult::EventCode),
            Key("needLPUpdate", &PlayerCraftResult::Needlpupdate))

VEXO_RECORD(PlayerCraftRetryResult, Key("result", &PlayerCraftRetryResult::Result),
            Key("detail", &PlayerCraftRetryResult::Detail), Key("player", &PlayerCraftRetryResult::Player),
            Key("retry_count", &PlayerCraftRetryResult::RetryCount),
            Key("success_order", &PlayerCraftRetryResult::SuccessOrder))

VEXO_RECORD(CraftProtectionConfig_Grade, Key("min", &CraftProtectionConfig_Grade::Min),
            Key("max", &CraftProtectionConfig_Grade::Max))

VEXO_RECORD(CraftProtectionConfig_Config, Key("class", &CraftProtectionConfig_Config::Class),
            Key("grade", &CraftProtectionConfig_Config::Grade), Key("rate", &CraftProtectionConfig_Config::Rate))

VEXO_RECORD(CraftProtectionConfig, Key("version", &CraftProtectionConfig::Version),
            Key("config", &CraftProtectionConfig::Config), Key("block_players", &CraftProtectionConfig::BlockPlayers))

VEXO_RECORD(CraftProtectionSpidConfig, Key("spid", &CraftProtectionSpidConfig::Spid),
            Key("grade", &CraftProtectionSpidConfig::Grade))

VEXO_RECORD(CraftBoost, Key("class_list", &CraftBoost::ClassList), Key("grade_min", &CraftBoost::GradeMin),
            Key("grade_max", &CraftBoost::GradeMax), Key("ovr_min", &CraftBoost::OvrMin),
            Key("ovr_max", &CraftBoost::OvrMax), Key("boost_rate", &CraftBoost::BoostRate),
            Key("limit_count", &CraftBoost::LimitCount))

VEXO_RECORD(CraftBpProtection, Key("class_list", &CraftBpProtection::ClassList),
            Key("discount_rate", &CraftBpProtection::DiscountRate), Key("grade_min", &CraftBpProtection::GradeMin),
            Key("grade_max", &CraftBpProtection::GradeMax), Key("limit_count", &CraftBpProtection::LimitCount))

VEXO_RECORD(PlayerCraftContext_Target, Key("pid", &PlayerCraftContext_Target::Pid),
            Key("spid", &PlayerCraftContext_Target::Spid), Key("org_grade", &PlayerCraftContext_Target::OrgGrade),
            Key("ovr", &PlayerCraftContext_Target::Ovr), Key("price", &PlayerCraftContext_Target::Price))

VEXO_RECORD(PlayerCraftContext, Key("_id", &PlayerCraftContext::Id), Key("aid", &PlayerCraftContext::Aid),
            Key("target", &PlayerCraftContext::Target), Key("mplayers", &PlayerCraftContext::Mplayers),
            Key("failed_at", &PlayerCraftContext::FailedAt), Key("detail", &PlayerCraftContext::Detail),
            Key("points", &PlayerCraftContext::Points))

VEXO_RECORD(PlayerCraftPreviewResult_Detail, Key("sameSpidCount", &PlayerCraftPreviewResult_Detail::Samespidcount),
            Key("sameSpidMaxGrade", &PlayerCraftPreviewResult_Detail::Samespidmaxgrade),
            Key("ratio", &PlayerCraftPreviewResult_Detail::Ratio))

VEXO_RECORD(PlayerCraftPreviewResult, Key("detail", &PlayerCraftPreviewResult::Detail))

VEXO_RECORD(CraftingPlayerInfo, Key("id", &CraftingPlayerInfo::Id), Key("grade", &CraftingPlayerInfo::Grade),
            Key("baseprice", &CraftingPlayerInfo::BasePrice))

VEXO_RECORD(BpProtection, Key("price", &BpProtection::Price), Key("rate", &BpProtection::Rate))

VEXO_RECORD(CraftingRequest, Key("target", &CraftingRequest::Target), Key("mlist", &CraftingRequest::MList),
            Key("boost_event_codes", &CraftingRequest::BoostEventCodes), Key("itemid", &CraftingRequest::ItemId),
            Key("bp_protection", &CraftingRequest::BpProtection),
            Key("bp_protection_event_codes", &CraftingRequest::BpProtectionEventCodes))

VEXO_RECORD(CraftingRetryRequest, Key("itemid", &CraftingRetryRequest::ItemId),
            Key("contextid", &CraftingRetryRequest::ContextId))

} // namespace VEXO::Server
