#pragma once

#include "Engine/Base/Enum.h"
#include "Engine/Base/OrderedMap.h"
#include "Server/AgentRecords.h"

#include <functional>

namespace VEXO::Game {

/// A request's verdict for the signed-in user.
enum class AgentSummaryState : std::int32_t {
    Enabled = 0,
    IndividualComplete = 1,
    ServerComplete = 2,
    CooldownTime = 3,
    NonTarget = 4,
    Outdated = 5,
};

/// The publication status that the server sends with a request.
enum class AgentSummaryStatus : std::int64_t { Off = 0, Draft = 1, Ready = 2, On = 3 };

enum class AgentCategoryType : std::int32_t { Normal = 0, Special = 1, Exchange = 2 };

enum class AgentEffectType : std::int32_t { Default = 1, IconTm = 2 };

/// Bits: what a request asks for over all its steps.
enum class AgentSystemMaterialType : std::int32_t { None = 0, Item = 1, Player = 2, Coach = 4, Bound = 8 };

constexpr AgentSystemMaterialType operator|(AgentSystemMaterialType left, AgentSystemMaterialType right) {
    return static_cast<AgentSystemMaterialType>(static_cast<std::int32_t>(left) | static_cast<std::int32_t>(right));
}

/// What a recruiter total counts over the chosen recruiters.
enum class AgentTypeRecruiter : std::int64_t { General = 1, Level = 2 };

enum class CoachConditionAttribute : std::int32_t { Grade = 0, Type = 1, Trait = 2, TraitId = 3, Trait1on1 = 4 };

/// Bits: the kinds of reward that the request list can be narrowed to.
VEXO_ENUM(QuestListFilterType, None = 0, PlayerPack = 1, CoachPack = 2, BpPack = 4, CoinToken = 8, Etc = 16, All = 31);

VEXO_ENUM(QuestListSortType, None = -1, Normal = 0, Name = 1, UseRate = 2, TimeLeft = 3);

/// A category of requests; reads through to the server's record.
class AgentCategoryExpanded {
public:
    explicit AgentCategoryExpanded(Ref<Server::AgentCategory> category) : _category(std::move(category)) {}

    const std::string& Id() const { return _category->Id; }
    const std::string& Name() const { return _category->Name; }
    AgentCategoryType Type() const { return static_cast<AgentCategoryType>(_category->Type); }
    std::int64_t Priority() const { return _category->Priority; }
    const std::string& BgImage() const { return _category->MobileBgImage; }
    const std::string& Title() const { return _category->Title; }
    const std::string& Description() const { return _category->Desc; }

private:
    Ref<Server::AgentCategory> _category;
};

/// The agents' configuration; reads through to the server's record.
class AgentConfigExpanded {
public:
    explicit AgentConfigExpanded(Ref<Server::AgentConfig> config) : _config(std::move(config)) {}

    /// The days over which a request's use rate is counted; 0 when the server counts none.
    std::int64_t UsageDays() const { return _config->UsageDays; }

private:
    Ref<Server::AgentConfig> _config;
};

/// How far a repeated submission has come; reads through to the server's record.
class AgentMultiRequestProgressExpanded {
public:
    explicit AgentMultiRequestProgressExpanded(Ref<Server::MultiRequestProgress> progress)
        : _progress(std::move(progress)) {}

    std::int64_t Curr() const { return _progress->Curr; }
    std::int64_t Total() const { return _progress->Total; }

private:
    Ref<Server::MultiRequestProgress> _progress;
};

/// One request as the client sees it: the server's record, shared with the state's list, and what the client worked
/// out from it when the list arrived.
class AgentSummaryExpanded {
public:
    struct Verdict {
        AgentSummaryState State = AgentSummaryState::Enabled;
        AgentSystemMaterialType MaterialType = AgentSystemMaterialType::None;
        Ref<Server::AgentRewardItem> DisplayRewardItem;
        DateTime CurrDate;
        /// -1 without such a limit.
        std::int64_t IndividualRemainCount = -1;
        std::int64_t ServerRemainCount = -1;
    };

    /// Writes `order` and `pin` into the record, so that both are present from then on.
    AgentSummaryExpanded(Ref<Server::AgentSummary> summary, Verdict verdict, std::int64_t order, bool pin);

    const Server::AgentSummary& AgentSummary() const { return *_summary; }
    const Ref<Server::AgentSummary>& Record() const { return _summary; }
    const std::string& Id() const { return _summary->Id; }
    const std::string& Title() const { return _summary->Title; }
    const std::string& Category() const { return _summary->Category; }
    std::int64_t Priority() const { return _summary->Priority; }
    const Ref<Server::TargetDetail>& Target() const { return _summary->Target; }
    int StepsCount() const { return static_cast<int>(_summary->Subrequests.size()); }
    std::int64_t CurrentStep() const { return _summary->CurrentStep; }
    std::int64_t LimitIndividualCount() const;
    std::int64_t LimitServerCount() const;
    DateTime StartDate() const { return _summary->StartDate; }
    DateTime EndDate() const { return _summary->EndDate; }
    const std::optional<DateTime>& ResetAt() const { return _summary->ResetAt; }
    const std::vector<Ref<Server::AgentSubRequest>>& SubRequests() const { return _summary->Subrequests; }
    const std::vector<Ref<Server::AgentRewardItem>>& Reward() const { return _summary->Reward; }
    AgentEffectType Effect() const { return static_cast<AgentEffectType>(_summary->Effect); }
    std::int64_t RequestId() const { return _summary->Requestid; }
    const std::optional<std::int64_t>& Order() const { return _summary->Order; }
    void SetOrder(std::optional<std::int64_t> order) { _summary->Order = order; }
    const std::optional<std::int64_t>& RewardFilter() const { return _summary->RewardFilter; }
    const std::optional<bool>& Pin() const { return _summary->Pin; }
    void SetPin(std::optional<bool> pin) { _summary->Pin = pin; }
    bool IsRepeatable() const { return _summary->IsRepeatable.value_or(false); }
    const std::optional<std::int64_t>& Use() const { return _summary->Use; }

    AgentSummaryState State() const { return _verdict.State; }
    /// Leaves `SortPriority` as it was.
    void UpdateState(AgentSummaryState state) { _verdict.State = state; }
    AgentSystemMaterialType MaterialType() const { return _verdict.MaterialType; }
    std::int64_t IndividualRemainCount() const { return _verdict.IndividualRemainCount; }
    std::int64_t ServerRemainCount() const { return _verdict.ServerRemainCount; }
    /// Lower comes first: open, cooling down, not for this user, used up server-wide, used up, outdated.
    std::int64_t SortPriority() const { return _sortPriority; }
    const Ref<Server::AgentRewardItem>& DisplayRewardItem() const { return _verdict.DisplayRewardItem; }
    DateTime CurrDate() const { return _verdict.CurrDate; }

    /// The step to work on; none when the server's step lies outside the steps.
    Ref<Server::AgentSubRequest> CurrentSubRequest() const;

private:
    Ref<Server::AgentSummary> _summary;
    Verdict _verdict;
    std::int64_t _sortPriority = 0;
};

using AgentSummaries = std::vector<Ref<AgentSummaryExpanded>>;

/// One answered submission, with the materials that were placed in the request's slots.
struct AgentSubmissionData {
    Ref<Server::AgentSubmitResult> AgentSubmitResult;
    /// By slot: the server card ids.
    Ref<OrderedMap<int, std::string>> MaterialPlayers;
    Ref<OrderedMap<int, Server::AgentSubmitRequest::AgentItem>> MaterialItems;
    Ref<OrderedMap<int, std::string>> MaterialCoaches;

    /// Absent maps become empty ones.
    AgentSubmissionData(Ref<Server::AgentSubmitResult> result, Ref<OrderedMap<int, std::string>> players,
                        Ref<OrderedMap<int, Server::AgentSubmitRequest::AgentItem>> items,
                        Ref<OrderedMap<int, std::string>> coaches);

    /// The result and the three maps compare by identity: two answers are one only when they share them.
    bool operator==(const AgentSubmissionData&) const = default;
    /// "AgentSubmissionData { AgentSubmitResult = request 7, MaterialPlayers = {0: card}, MaterialItems = {},
    /// MaterialCoaches = {} }"
    std::string ToString() const;
};

/// The request list's reward filters. The ticks are process-wide and outlive a logout.
class FilterDataMapper {
public:
    struct FilterData {
        std::string FilterCode;
        QuestListFilterType Type = QuestListFilterType::None;
        int TypeCount = 0;
        bool IsCheck = false;
    };

    static OrderedMap<QuestListFilterType, FilterData>& GetFilterDatas();
    /// Nothing happens for a combination of bits, which has no entry.
    static void SetFilterDataIsCheck(bool isCheck, QuestListFilterType filterType);
    /// Unticks every filter.
    static void Reset();
};

/// The request list's orders. Each is stable.
class SortDataMapper {
public:
    using SortFunction = std::function<AgentSummaries(const AgentSummaries&)>;
    struct SortData {
        std::string SortCode;
        SortFunction SortFunc;
    };

    static const OrderedMap<QuestListSortType, SortData>& GetSortDatas();

    static AgentSummaries SortByNormal(const AgentSummaries& summaries);
    static AgentSummaries SortByName(const AgentSummaries& summaries);
    /// Requests without a use figure first.
    static AgentSummaries SortByUseRate(const AgentSummaries& summaries);
    static AgentSummaries SortByTimeLeft(const AgentSummaries& summaries);
};

struct CoachConditionAttributeMapper {
    /// An unknown key is an `ArgumentError`; keys match exactly.
    static CoachConditionAttribute GetAttribute(const std::string& attributeString);
};

/// The request list's filter bits and order.
struct AgentQuestFilterAndSortSettings {
    std::int64_t Filter = 0;
    QuestListSortType Sort = QuestListSortType::Normal;
    OrderedMap<QuestListSortType, SortDataMapper::SortData> SortData;

    /// Adds or removes the bit, and ticks or unticks its box in the process-wide table.
    void SetFilterValues(bool isContain, QuestListFilterType filter);
    void SetFilterValues(std::int64_t filter) { Filter = filter; }
};

} // namespace VEXO::Game
