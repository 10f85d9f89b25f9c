/*
 * Holds the data behind the request list: summaries with their verdicts, the record of a
 * submission, and the tables that drive filtering and sorting. The filter and sort tables are
 * function-local statics, built on first use and shared by the whole process. A filter change goes
 * through `SetFilterValues`, which updates both the settings' bit mask and the shared check marks,
 * while each sort entry pairs a text key with the function that does the sorting.
 */
#include "Game/AgentSystem/AgentSystemModels.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/Unicode.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace VEXO::Game {
namespace {

// Ranks a state from 0 to 4, and gives any other state 5. The constructor stores the rank once,
// and the `SortBy` functions below do not consult it.
std::int64_t SortPriorityOf(AgentSummaryState state) {
    switch (state) {
    case AgentSummaryState::Enabled:
        return 0;
    case AgentSummaryState::CooldownTime:
        return 1;
    case AgentSummaryState::NonTarget:
        return 2;
    case AgentSummaryState::ServerComplete:
        return 3;
    case AgentSummaryState::IndividualComplete:
        return 4;
    default:
        return 5;
    }
}

// Leaves the caller's list as it was and returns a reordered copy. Entries that `less` holds equal
// keep their incoming order, so sorting by one key and then another leaves ties in the first
// order. `less` must be strict: it has to return false for equal entries.
template <class Less>
AgentSummaries StableSorted(const AgentSummaries& summaries, Less less) {
    AgentSummaries sorted = summaries;
    std::ranges::stable_sort(sorted, less);
    return sorted;
}

} // namespace

// `summary` must not be null, since the body writes through it. The rank is computed from the
// member `_verdict`, as the parameter has been moved from by then, so the class must declare
// `_verdict` before `_sortPriority`.
AgentSummaryExpanded::AgentSummaryExpanded(Ref<Server::AgentSummary> summary, Verdict verdict, std::int64_t order,
                                           bool pin)
    : _summary(std::move(summary)), _verdict(std::move(verdict)), _sortPriority(SortPriorityOf(_verdict.State)) {
    // Order and pin are stored in the server's summary object itself, not beside it, so whatever
    // else refers to that object sees them too.
    _summary->Order = order;
    _summary->Pin = pin;
}

// Zero stands for a missing limit, a limit without this count, and a count of zero alike; callers
// cannot tell them apart.
std::int64_t AgentSummaryExpanded::LimitIndividualCount() const {
    return _summary->Limit ? _summary->Limit->IndividualCount.value_or(0) : 0;
}

std::int64_t AgentSummaryExpanded::LimitServerCount() const {
    return _summary->Limit ? _summary->Limit->ServerCount.value_or(0) : 0;
}

// Null when the step lies outside the steps. With three steps, 0 to 2 give a sub-request, while -1
// and 3 give null. The bound is `StepsCount()`, not the size of the list, so the two have to
// agree.
Ref<Server::AgentSubRequest> AgentSummaryExpanded::CurrentSubRequest() const {
    const auto step = CurrentStep();
    if (step < 0 || step >= StepsCount())
        return nullptr;
    return SubRequests().at(static_cast<std::size_t>(step));
}

// A null map becomes an empty one, which lets `ToString` dereference all three without a check.
// `result` gets no such replacement and may stay null.
AgentSubmissionData::AgentSubmissionData(Ref<Server::AgentSubmitResult> result,
                                         Ref<OrderedMap<int, std::string>> players,
                                         Ref<OrderedMap<int, Server::AgentSubmitRequest::AgentItem>> items,
                                         Ref<OrderedMap<int, std::string>> coaches)
    : AgentSubmitResult(std::move(result)),
      MaterialPlayers(players ? players : RefOf(OrderedMap<int, std::string>{})),
      MaterialItems(items ? items : RefOf(OrderedMap<int, Server::AgentSubmitRequest::AgentItem>{})),
      MaterialCoaches(coaches ? coaches : RefOf(OrderedMap<int, std::string>{})) {}

std::string AgentSubmissionData::ToString() const {
    const auto entries = [](const auto& map, const auto& describe) {
        std::vector<std::string> entries;
        for (const auto& [slot, value] : map)
            entries.push_back(fmt::format("{}: {}", slot, describe(value)));
        // The outer doubled braces print as single ones and the inner pair is the field, so slots
        // 1 and 2 holding a and b give "{1: a, 2: b}".
        return fmt::format("{{{}}}", fmt::join(entries, ", "));
    };
    const auto plain = [](const std::string& id) { return id; };
    const auto item = [](const Server::AgentSubmitRequest::AgentItem& item) {
        return fmt::format("{} x{}", item.ItemCode, item.Count);
    };
    return fmt::format("AgentSubmissionData {{ AgentSubmitResult = {}, MaterialPlayers = {}, MaterialItems = {}, "
                       "MaterialCoaches = {} }}",
                       AgentSubmitResult ? "request " + AgentSubmitResult->Requestid : std::string("none"),
                       entries(*MaterialPlayers, plain), entries(*MaterialItems, item),
                       entries(*MaterialCoaches, plain));
}

// Returns the live table, not a copy: a check mark set through it is seen by every later caller
// and lasts until it is changed or `Reset` runs. `None` and `All` share one text key.
OrderedMap<QuestListFilterType, FilterDataMapper::FilterData>& FilterDataMapper::GetFilterDatas() {
    static OrderedMap<QuestListFilterType, FilterData> table = [] {
        using enum QuestListFilterType;
        OrderedMap<QuestListFilterType, FilterData> filters;
        filters[None] = {"M_AGENT_GROWTH_UX_LIST_009"};
        filters[PlayerPack] = {"M_AGENT_GROWTH_UX_LIST_004"};
        filters[CoachPack] = {"M_AGENT_GROWTH_UX_LIST_005"};
        filters[BpPack] = {"M_AGENT_GROWTH_UX_LIST_006"};
        filters[CoinToken] = {"M_AGENT_GROWTH_UX_LIST_007"};
        filters[Etc] = {"M_AGENT_GROWTH_UX_LIST_008"};
        filters[All] = {"M_AGENT_GROWTH_UX_LIST_009"};
        return filters;
    }();
    return table;
}

void FilterDataMapper::SetFilterDataIsCheck(bool isCheck, QuestListFilterType filterType) {
    auto& table = GetFilterDatas();
    // Looks the type up with `find`, so a type without an entry is ignored instead of being added
    // with no text key.
    if (const auto found = table.find(filterType); found != table.end())
        found->second.IsCheck = isCheck;
}

// Clears the check marks alone. The `Filter` mask of a settings object is separate state and keeps
// its bits.
void FilterDataMapper::Reset() {
    for (auto& [type, data] : GetFilterDatas())
        data.IsCheck = false;
}

// Unlike the filters this table is const, as it holds no state that changes. A caller finds the
// entry for a sort type and calls the function stored in it; a new sort type needs a line here to
// be found.
const OrderedMap<QuestListSortType, SortDataMapper::SortData>& SortDataMapper::GetSortDatas() {
    static const OrderedMap<QuestListSortType, SortData> table = [] {
        using enum QuestListSortType;
        OrderedMap<QuestListSortType, SortData> sorts;
        sorts[Normal] = {"M_AGENT_GROWTH_UX_LIST_011", &SortByNormal};
        sorts[Name] = {"M_AGENT_GROWTH_UX_LIST_012", &SortByName};
        sorts[UseRate] = {"M_AGENT_GROWTH_UX_LIST_013", &SortByUseRate};
        sorts[TimeLeft] = {"M_AGENT_GROWTH_UX_LIST_014", &SortByTimeLeft};
        return sorts;
    }();
    return table;
}

// The normal order is by id, compared with `Unicode::Collate` as text.
AgentSummaries SortDataMapper::SortByNormal(const AgentSummaries& summaries) {
    return StableSorted(
        summaries, [](const auto& left, const auto& right) { return Unicode::Collate(left->Id(), right->Id()) < 0; });
}

AgentSummaries SortDataMapper::SortByName(const AgentSummaries& summaries) {
    return StableSorted(summaries, [](const auto& left, const auto& right) {
        return Unicode::Collate(left->Title(), right->Title()) < 0;
    });
}

// Lowest use comes first.
AgentSummaries SortDataMapper::SortByUseRate(const AgentSummaries& summaries) {
    return StableSorted(summaries, [](const auto& left, const auto& right) { return left->Use() < right->Use(); });
}

// Least time left comes first, and an entry whose end has passed has a negative rest and precedes
// the others. Both dates are taken to universal time before subtracting, so differing offsets do
// not distort the rest: an end at 12:00 +09:00 is 03:00 universal, two hours after 01:00.
AgentSummaries SortDataMapper::SortByTimeLeft(const AgentSummaries& summaries) {
    return StableSorted(summaries, [](const auto& left, const auto& right) {
        return left->EndDate().ToUniversalTime() - left->CurrDate().ToUniversalTime() <
               right->EndDate().ToUniversalTime() - right->CurrDate().ToUniversalTime();
    });
}

// The enumerator's value serves as the mask. With `Filter` at 5, adding a filter of value 2 gives
// 7, and removing one of value 4 gives 1. Repeating a call changes nothing further.
void AgentQuestFilterAndSortSettings::SetFilterValues(bool isContain, QuestListFilterType filter) {
    const auto bit = static_cast<std::int64_t>(filter);
    Filter = isContain ? Filter | bit : Filter & ~bit;
    FilterDataMapper::SetFilterDataIsCheck(isContain, filter);
}

// The match is exact, including case: "traitid" is found and "TraitId" is not. An unknown name
// throws, where the filter table would ignore an unknown type, so callers passing data from
// elsewhere must expect `ArgumentError`.
CoachConditionAttribute CoachConditionAttributeMapper::GetAttribute(const std::string& attributeString) {
    using enum CoachConditionAttribute;
    static const OrderedMap<std::string, CoachConditionAttribute> table{
        {"grade", Grade}, {"type", Type}, {"trait", Trait}, {"traitid", TraitId}, {"trait1on1", Trait1on1}};
    if (const auto found = table.find(attributeString); found != table.end())
        return found->second;
    throw ArgumentError("attributeString is out of range: " + attributeString);
}

} // namespace VEXO::Game
