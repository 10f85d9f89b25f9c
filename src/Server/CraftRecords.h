#pragma once

#include "Engine/Base/DateTime.h"
#include "Engine/Json/Record.h"
#include "Server/PlayerRecords.h"

namespace VEXO::Server {

/// A critical success outranks a normal one, and that a restore; no flag at all is a failure.
struct PlayerCraftResult_Result {
    bool Normalsuccess = false;
    bool Criticalsuccess = false;
    bool Restore = false;
    static const Schema& Keys();
};
using PlayerCraftRetryResult_Result = PlayerCraftResult_Result;

/// How the outcome was computed, and the card as it was before.
struct PlayerCraftRetryResult_Detail {
    std::int64_t Samespidcount = 0;
    std::int64_t Samespidmaxgrade = 0;
    /// The points that the target requires.
    double Rpoint = 0;
    /// The points that the materials gave.
    double Mpoint = 0;
    double Ratio = 0;
    std::int64_t Final = 0;
    double Successrate = 0;
    std::int64_t RNormal = 0;
    std::int64_t OrgGrade = 0;
    std::int64_t OrgSkillmoves = 0;
    std::vector<std::int64_t> OrgTraits;
    std::optional<std::int64_t> RCriticalappear;
    std::optional<std::int64_t> RRestore;
    std::optional<std::int64_t> RFail;
    std::int64_t NewGrade = 0;
    std::optional<std::int64_t> Difffansatisfaction;
    std::optional<std::int64_t> Difffannumber;
    Json CraftBoost;
    static const Schema& Keys();
};

struct PlayerCraftResult_Detail : PlayerCraftRetryResult_Detail {
    /// The points of each material.
    OrderedMap<std::string, std::int64_t> MpointList;
    static const Schema& Keys();
};

struct PlayerCraftResult_Reward {
    std::int64_t Itemcode = 0;
    std::int64_t Count = 0;
    static const Schema& Keys();
};

/// The outcome of a craft.
struct PlayerCraftResult {
    Ref<PlayerCraftResult_Result> Result;
    Ref<PlayerCraftResult_Detail> Detail;
    /// The card after the craft.
    Ref<Server::Player> Player;
    /// Names this craft in a retry.
    std::string Contextid;
    Ref<PlayerCraftResult_Reward> Reward;
    bool ProtectSuccess = false;
    /// True means that the craft was refused.
    std::optional<bool> Mismatch;
    /// Zero or more means that the craft was refused.
    std::optional<std::int64_t> EventCode;
    std::optional<bool> Needlpupdate;
    static const Schema& Keys();
};

struct PlayerCraftRetryResult {
    Ref<PlayerCraftRetryResult_Result> Result;
    Ref<PlayerCraftRetryResult_Detail> Detail;
    Ref<Server::Player> Player;
    std::int64_t RetryCount = 0;
    /// The attempt that succeeded; negative when none did.
    std::int64_t SuccessOrder = 0;
    static const Schema& Keys();
};

/// A closed range, which admits nothing unless it has both ends.
struct CraftProtectionConfig_Grade {
    std::optional<std::int64_t> Min;
    std::optional<std::int64_t> Max;
    static const Schema& Keys();
};

struct CraftProtectionConfig_Config {
    /// Empty means every class.
    std::vector<std::int64_t> Class;
    Ref<CraftProtectionConfig_Grade> Grade;
    /// In percent.
    std::int64_t Rate = 0;
    static const Schema& Keys();
};

/// Which cards' base price can be protected in a craft, and at what cost.
struct CraftProtectionConfig {
    std::int64_t Version = 0;
    Ref<CraftProtectionConfig_Config> Config;
    std::vector<std::int64_t> BlockPlayers;
    static const Schema& Keys();
};

struct CraftProtectionSpidConfig {
    std::int64_t Spid = 0;
    /// The rate in percent by grade. One that is not zero makes the card protectable and replaces the general rate.
    OrderedMap<std::string, std::int64_t> Grade;
    static const Schema& Keys();
};

/// An event's raise of the chance of success.
struct CraftBoost {
    /// Empty means every class.
    std::vector<std::int64_t> ClassList;
    std::int64_t GradeMin = 0;
    std::int64_t GradeMax = 0;
    std::int64_t OvrMin = 0;
    std::int64_t OvrMax = 0;
    /// In percent.
    std::int64_t BoostRate = 0;
    /// Absent means no limit.
    std::optional<std::int64_t> LimitCount;
    static const Schema& Keys();
};

/// An event's discount on the price of protection.
struct CraftBpProtection {
    /// Empty means every class.
    std::vector<std::int64_t> ClassList;
    /// In percent.
    std::int64_t DiscountRate = 0;
    std::int64_t GradeMin = 0;
    std::int64_t GradeMax = 0;
    /// Absent, zero or less means no limit.
    std::optional<std::int64_t> LimitCount;
    static const Schema& Keys();
};

struct PlayerCraftContext_Target {
    std::string Pid;
    std::int64_t Spid = 0;
    std::int64_t OrgGrade = 0;
    std::int64_t Ovr = 0;
    std::int64_t Price = 0;
    static const Schema& Keys();
};

/// A failed craft that may be retried.
struct PlayerCraftContext {
    std::string Id;
    std::string Aid;
    Ref<PlayerCraftContext_Target> Target;
    OrderedMap<std::string, Json> Mplayers;
    DateTime FailedAt;
    Json Detail;
    Json Points;
    static const Schema& Keys();
};

struct PlayerCraftPreviewResult_Detail {
    std::int64_t Samespidcount = 0;
    std::int64_t Samespidmaxgrade = 0;
    double Ratio = 0;
    static const Schema& Keys();
};

struct PlayerCraftPreviewResult {
    Ref<PlayerCraftPreviewResult_Detail> Detail;
    static const Schema& Keys();
};

struct CraftingPlayerInfo {
    std::string Id;
    std::int64_t Grade = 0;
    /// Decimal digits; sent for the target only.
    std::optional<std::string> BasePrice;
    static const Schema& Keys();
};

struct BpProtection {
    std::string Price;
    /// In percent; 0 for no protection.
    int Rate = 0;
    static const Schema& Keys();
};

struct CraftingRequest {
    CraftingPlayerInfo Target;
    std::vector<CraftingPlayerInfo> MList;
    std::vector<std::int64_t> BoostEventCodes;
    /// The protection item, if any.
    std::optional<std::string> ItemId;
    Server::BpProtection BpProtection;
    std::vector<std::int64_t> BpProtectionEventCodes;
    static const Schema& Keys();
};

struct CraftingRetryRequest {
    std::string ItemId;
    std::string ContextId;
    static const Schema& Keys();
};

} // namespace VEXO::Server
