#pragma once

#include "Engine/Base/DateTime.h"
#include "Engine/Json/Record.h"
#include "Server/ItemRecords.h"

namespace VEXO::Server {

struct AgentSavePinRequest {
    std::string RequestId;
    bool Pin = false;
    std::int64_t Order = 0;
    static const Schema& Keys();
};

struct AgentCategory {
    std::string Id;
    /// 0 normal, 1 special, 2 exchange.
    std::int64_t Type = 0;
    std::string Name;
    std::int64_t Priority = 0;
    std::string Title;
    std::string Desc;
    std::string PcBgImage;
    std::string MobileBgImage;
    static const Schema& Keys();
};

struct AgentConfig {
    /// 0 when there are no usage figures.
    std::int64_t UsageDays = 0;
    static const Schema& Keys();
};

/// A test of the chosen players taken together.
struct RequestTeamCondition {
    /// 1 OVR, 2 team, 3 league, 4 salary, 5 grade.
    std::int64_t Type = 0;
    /// The team or league.
    std::optional<std::int64_t> Id;
    std::optional<std::int64_t> Min;
    std::optional<std::int64_t> Max;
    static const Schema& Keys();
};

/// A test of one attribute, by an inclusive range or by a set of values.
struct RequestAttribute {
    std::string Attribute;
    std::optional<std::int64_t> Min;
    std::optional<std::int64_t> Max;
    std::optional<std::vector<std::int64_t>> Values;
    static const Schema& Keys();
};
using RequestPlayerAttribute = RequestAttribute;
using RequestCoachAttribute = RequestAttribute;
using RequestRecruiterAttribute = RequestAttribute;

struct RequestPlayerCondition {
    std::optional<bool> Bound;
    std::vector<Ref<RequestPlayerAttribute>> Attributes;
    static const Schema& Keys();
};

struct RequestItemCondition {
    std::int64_t Itemcode = 0;
    std::int64_t Count = 0;
    std::optional<double> ConsumeRate;
    static const Schema& Keys();
};

/// A test of the chosen coaches or recruiters taken together.
struct RequestTotalCondition {
    std::int64_t Type = 0;
    std::optional<std::int64_t> Min;
    std::optional<std::int64_t> Max;
    std::optional<std::vector<std::int64_t>> Values;
    static const Schema& Keys();
};
using RequestCoachTotalCondition = RequestTotalCondition;
using RequestRecruiterTotalCondition = RequestTotalCondition;

/// A player, or an item when `Spid` is below 1.
struct AgentRewardItem {
    std::int64_t Spid = 0;
    std::int64_t Grade = 0;
    std::optional<bool> Bound;
    std::int64_t Itemcode = 0;
    std::int64_t Count = 0;
    static const Schema& Keys();
};

struct AgentFailureRewardItem {
    std::int64_t Itemcode = 0;
    std::int64_t Count = 0;
    std::optional<double> Rate;
    std::optional<std::int64_t> Spid;
    static const Schema& Keys();
};

struct AgentSubRequest_RewardRate {
    /// From 0 to 1.
    std::optional<double> WinRate;
    std::optional<double> MainExtinctionRate;
    std::optional<double> AddExtinctionRate;
    std::optional<double> MainIndividualRate;
    std::optional<double> AddIndividualRate;
    std::optional<std::int64_t> MainAssureValue;
    std::optional<std::int64_t> AddAssureValue;
    static const Schema& Keys();
};

/// One step of a request. The player, item, coach and recruiter conditions have an entry for each slot.
struct AgentSubRequest {
    std::string Id;
    std::string Title;
    std::optional<std::vector<Ref<RequestTeamCondition>>> TeamCondition;
    std::optional<std::vector<Ref<RequestPlayerCondition>>> PlayerCondition;
    std::optional<std::vector<Ref<RequestItemCondition>>> ItemCondition;
    std::optional<std::vector<std::vector<Ref<RequestCoachAttribute>>>> CoachCondition;
    std::optional<std::vector<Ref<RequestCoachTotalCondition>>> CoachTotalCondition;
    std::optional<std::vector<std::vector<Ref<RequestRecruiterAttribute>>>> RecruiterCondition;
    std::optional<std::vector<Ref<RequestRecruiterTotalCondition>>> RecruiterTotalCondition;
    std::vector<Ref<AgentRewardItem>> Reward;
    std::optional<std::vector<Ref<AgentFailureRewardItem>>> FailureReward;
    /// Absent when the step always succeeds.
    Ref<AgentSubRequest_RewardRate> RewardRate;
    static const Schema& Keys();
};

struct TargetDetail_Vip {
    std::int64_t MinValue = 0;
    static const Schema& Keys();
};
using TargetDetail_Mvip = TargetDetail_Vip;

struct TargetDetail_Newbie {
    DateTime StartDate;
    DateTime EndDate;
    static const Schema& Keys();
};
using TargetDetail_Comeback = TargetDetail_Newbie;

struct TargetDetail_Level {
    std::int64_t MinValue = 0;
    std::int64_t MaxValue = 0;
    static const Schema& Keys();
};

/// Who may take a request; each flag admits one more group.
struct TargetDetail {
    bool TypeAll = false;
    bool TypeIgr = false;
    bool TypeVip = false;
    bool TypeMvip = false;
    bool TypeComeback = false;
    bool TypeNewbie = false;
    bool TypeLevel = false;
    Ref<TargetDetail_Vip> Vip;
    Ref<TargetDetail_Mvip> Mvip;
    Ref<TargetDetail_Newbie> Newbie;
    Ref<TargetDetail_Comeback> Comeback;
    Ref<TargetDetail_Level> Level;
    static const Schema& Keys();
};

/// An absent count is unlimited.
struct AgentSummary_Limit {
    std::optional<std::int64_t> ServerCount;
    std::optional<std::int64_t> IndividualCount;
    std::optional<std::int64_t> Cooltime;
    static const Schema& Keys();
};

/// An agent's request.
struct AgentSummary {
    std::string Id;
    std::string Title;
    /// Higher comes first.
    std::int64_t Priority = 0;
    std::string Category;
    std::int64_t Type = 0;
    std::int64_t Effect = 0;
    std::vector<std::string> SubIds;
    /// Its steps.
    std::vector<Ref<AgentSubRequest>> Subrequests;
    Ref<TargetDetail> Target;
    DateTime StartDate;
    DateTime EndDate;
    Ref<AgentSummary_Limit> Limit;
    std::vector<Ref<AgentRewardItem>> Reward;
    /// How often this account has completed it.
    std::int64_t CurrentCount = 0;
    std::int64_t CurrentStep = 0;
    std::int64_t ServerRemainCount = 0;
    bool IsComeback = false;
    /// The end of the cool time.
    std::optional<DateTime> ResetAt;
    std::optional<bool> Pin;
    /// The place among the pinned requests.
    std::optional<std::int64_t> Order;
    /// A bit for each kind of reward; absent passes every filter.
    std::optional<std::int64_t> RewardFilter;
    std::optional<bool> IsRepeatable;
    std::optional<std::int64_t> Use;
    /// 0 off, 1 draft, 2 ready, 3 on.
    std::int64_t Status = 0;
    std::int64_t Requestid = 0;
    static const Schema& Keys();
};
using SpidAgentSummary = AgentSummary;

struct AgentReturnedItem {
    std::string Itemid;
    std::optional<std::int64_t> Slotindex;
    std::optional<std::int64_t> Itemcount;
    std::optional<std::int64_t> Itemcode;
    static const Schema& Keys();
};

struct AgentSubmitResult_Count {
    std::int64_t Requests = 0;
    std::int64_t Failures = 0;
    static const Schema& Keys();
};

struct AgentSubmitResult_Selectedplayer {
    std::string Id;
    std::int64_t Spid = 0;
    std::int64_t Grade = 0;
    static const Schema& Keys();
};
using AgentSubmitResult_Removedplayers = AgentSubmitResult_Selectedplayer;

struct AgentRemovedPlayer {
    std::string Id;
    std::optional<std::int64_t> Spid;
    std::optional<std::int64_t> Grade;
    std::optional<bool> Bound;
    static const Schema& Keys();
};

struct AgentSubmitResult_Removedtrainers {
    std::string TrainerOid;
    std::int64_t TrainerGrade = 0;
    std::string TrainerType;
    static const Schema& Keys();
};

struct AgentSubmitResult {
    bool Success = false;
    std::int64_t CurrentCount = 0;
    std::int64_t CurrentStep = 0;
    std::int64_t ServerRemainCount = 0;
    std::string Requestid;
    std::optional<DateTime> ResetAt;
    std::vector<Ref<AgentReturnedItem>> Returneditems;
    std::vector<Ref<AgentFailureRewardItem>> Failurerewards;
    Ref<AgentSubmitResult_Count> Count;
    /// The players obtained.
    std::vector<Ref<AgentSubmitResult_Selectedplayer>> Selectedplayer;
    /// The materials consumed; the others were kept.
    /// Absent: for a special request every card came back, for an exchange none.
    std::optional<std::vector<Ref<AgentRemovedPlayer>>> Removedplayers;
    std::vector<Ref<RawItem>> Removeditems;
    std::vector<Ref<AgentSubmitResult_Removedtrainers>> Removedtrainers;
    static const Schema& Keys();
};

/// How far a repeated submission has come.
struct MultiRequestProgress {
    std::int64_t Curr = 0;
    std::int64_t Total = 0;
    static const Schema& Keys();
};

struct AgentSubmitRequest {
    struct AgentItem {
        /// Units per submission.
        std::int64_t Count = 0;
        std::string ItemId;
        std::int64_t ItemCode = 0;
        /// The item condition that it fills.
        int SlotIndex = 0;
        std::int64_t MaterialsRequiredPerRepeat = 0;
        static const Schema& Keys();
    };

    struct AgentSubmitRequestData {
        std::optional<std::vector<std::string>> PlayerIds;
        std::optional<std::vector<AgentItem>> ItemIds;
        std::optional<std::vector<std::string>> CoachIds;
        std::optional<std::vector<std::string>> RecruiterIds;
        std::int64_t Repeat = 0;
        static const Schema& Keys();
    };
};

} // namespace VEXO::Server
