/*
 * Decides which agent requests a user sees, in what state and order, and prepares the texts,
 * rewards and material checks around them. The state of a request comes from a fixed chain of
 * tests on its dates, its target group and its remaining counts, where the first test that fails
 * names the state. The shown list is built by splitting off the pinned requests, putting the
 * others in their usual order, and then applying the filter and sort tables to those others alone.
 * The current time, the account and the owned materials are passed in by the caller, and the only
 * data kept here between calls are constant lookup tables.
 */
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/Unicode.h"
#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/Handlers/Shop/ShopHandler.h"
#include "Game/Localization/Localization.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <limits>
#include <unordered_map>

namespace VEXO::Game {

using enum PlayerConditionAttribute;

// The table is built with ConditionAttributeToString, so the two directions agree by construction
// and a new enum member needs no entry here. The match is exact, so a key with capitals is not
// found.
PlayerConditionAttribute AgentSystemHandler::StringToConditionAttribute(const std::string& attributeIdString) {
    // Asked for each condition of each card that a request's list looks over, so the names are made once.
    static const std::unordered_map<std::string, PlayerConditionAttribute> byName = [] {
        std::unordered_map<std::string, PlayerConditionAttribute> names;
        for (const auto attribute : EnumValues<PlayerConditionAttribute>())
            names.emplace(ConditionAttributeToString(attribute), attribute);
        return names;
    }();
    const auto found = byName.find(attributeIdString);
    if (found == byName.end())
        throw ArgumentError("attributeIdString is out of range: " + attributeIdString);
    return found->second;
}

std::string AgentSystemHandler::ConditionAttributeToString(PlayerConditionAttribute attributeId) {
    // A number cast to the enum without being a member is refused here, before it could turn into
    // a key.
    if (!IsEnumDefined(attributeId))
        throw ArgumentError("attributeId is out of range: " + EnumName(attributeId));
    // Birthrate is the one member whose key is not its own name in lower case.
    return attributeId == Birthrate ? "birthdate" : Unicode::ToLower(EnumName(attributeId));
}

// Tells the matching code which kind of test fits an attribute and whether a grade bonus counts.
// Where the second value is left out, it is None.
PlayerConditionConfigure AgentSystemHandler::ConfigurationOf(PlayerConditionAttribute attributeId) {
    switch (attributeId) {
    case SpId:
    case Pid:
    case PreferredFoot:
    case PreferredPosition:
    case Club:
    case League:
    case Nationality:
        return {AgentPcValueType::Value};
    case Birthrate:
        return {AgentPcValueType::BirthYear};
    case Class:
        return {AgentPcValueType::Values};
    case Salary:
    case Grade:
    case Height:
    case Weight:
        return {AgentPcValueType::MinMax};
    case SkillMove:
        return {AgentPcValueType::MinMax, AgentPcDependentGrade::SkillMoves};
    // Ovr and everything from Acceleration on end up here. A new member that is not a range, or
    // whose value does not depend on the grade, needs its own case above.
    default:
        return {AgentPcValueType::MinMax, AgentPcDependentGrade::Ovr};
    }
}

namespace {

// The result is signed: it is negative when the first time lies before the second. Both are
// brought to UTC so that times of different kinds can be compared.
double SecondsBetween(DateTime later, DateTime earlier) {
    return (later.ToUniversalTime() - earlier.ToUniversalTime()).TotalSeconds();
}

// The start belongs to the period and the end does not, so a request is closed at the very moment
// of its end date.
bool IsOpenAt(const AgentSummaryExpanded& summary, DateTime time) {
    const DateTime now = time.ToUniversalTime();
    return summary.StartDate().ToUniversalTime() <= now && now < summary.EndDate().ToUniversalTime();
}

const Ref<Server::AgentRewardItem>& FirstOf(const std::vector<Ref<Server::AgentRewardItem>>& rewards) {
    // The function returns a reference, so the empty case needs an object that outlives the call.
    static const Ref<Server::AgentRewardItem> none;
    return rewards.empty() ? none : rewards.front();
}

/// A member's name, or the names of the bits that a combination holds: "PlayerPack, CoachPack".
std::string FilterTypeName(QuestListFilterType type) {
    if (IsEnumDefined(type))
        return EnumName(type);
    std::vector<std::string> names;
    for (const auto bit : EnumValues<QuestListFilterType>()) {
        const auto value = static_cast<std::int32_t>(bit);
        // Zero has to be skipped because its test would hold for every value, and All because it
        // would be listed beside its own parts.
        if (value != 0 && bit != QuestListFilterType::All && (static_cast<std::int32_t>(type) & value) == value)
            names.push_back(EnumName(bit));
    }
    // A value with none of the known bits falls back to what EnumName makes of it.
    return names.empty() ? EnumName(type) : fmt::format("{}", fmt::join(names, ", "));
}

} // namespace

// The target kinds are tried in order, and not all of them fall through: a VIP or level target
// with its data present settles the answer by itself. Moving a test therefore changes who is let
// in. The summary must have a Target, since it is read unconditionally.
bool AgentSystemHandler::IsEnabledTarget(const Server::AgentSummary& summary, const Account& account) {
    const auto& target = *summary.Target;
    if (target.TypeAll)
        return true;
    if (target.TypeIgr && account.Igr)
        return true;
    // An account below the minimum is refused here, and the kinds that follow are not tried for
    // it.
    if (target.TypeVip && target.Vip)
        return account.VipLevel >= target.Vip->MinValue;
    if (account.MobileVipLevel >= 1 && target.TypeMvip)
        return true;
    if (target.TypeNewbie && target.Newbie) {
        const DateTime created = account.CreationDate.ToUniversalTime();
        // Both ends are exclusive: an account created exactly at the start or the end date does
        // not count as new.
        if (target.Newbie->StartDate.ToUniversalTime() < created && created < target.Newbie->EndDate.ToUniversalTime())
            return true;
    }
    if (target.TypeComeback && summary.IsComeback)
        return true;
    // Both ends are inclusive: with 10 to 20, levels 10 and 20 are let in.
    if (target.TypeLevel && target.Level)
        return target.Level->MinValue <= account.Level && account.Level <= target.Level->MaxValue;
    return false;
}

std::int64_t AgentSystemHandler::GetServerRemainCount(const Server::AgentSummary& summary) {
    if (!summary.Limit || !summary.Limit->ServerCount)
        return -1;
    // The server's figure is used as it comes, but never below 0, because -1 already means that
    // there is no limit.
    return std::max<std::int64_t>(summary.ServerRemainCount, 0);
}

std::int64_t AgentSystemHandler::GetIndividualRemainCount(const Server::AgentSummary& summary) {
    if (!summary.Limit || !summary.Limit->IndividualCount)
        return -1;
    // With a limit of 5 and 6 done, the difference is -1, which would read as no limit at all;
    // raising it to 0 keeps the request complete.
    return std::max<std::int64_t>(*summary.Limit->IndividualCount - summary.CurrentCount, 0);
}

// The first test that applies wins, so the order is a ranking: a request that is both used up and
// cooling down is reported as complete, not as cooling down.
AgentSummaryState AgentSystemHandler::GetAgentState(const Server::AgentSummary& summary, DateTime syncedDateTime,
                                                    const Account& account) {
    const auto status = static_cast<AgentSummaryStatus>(summary.Status);
    // A difference of exactly 0 is already outdated, which agrees with the exclusive end in
    // IsOpenAt.
    if (SecondsBetween(summary.EndDate, syncedDateTime) <= 0 || status == AgentSummaryStatus::Off ||
        status == AgentSummaryStatus::Draft)
        return AgentSummaryState::Outdated;
    if (!IsEnabledTarget(summary, account))
        return AgentSummaryState::NonTarget;
    // Only 0 means used up; the -1 of a request without a limit passes both of these tests.
    if (GetServerRemainCount(summary) == 0)
        return AgentSummaryState::ServerComplete;
    if (GetIndividualRemainCount(summary) == 0)
        return AgentSummaryState::IndividualComplete;
    // A reset time that has been reached no longer holds the request back.
    if (summary.ResetAt && SecondsBetween(*summary.ResetAt, syncedDateTime) > 0)
        return AgentSummaryState::CooldownTime;
    return AgentSummaryState::Enabled;
}

// The state is worked out anew from the server's record for the given time, not taken from the
// State that each summary carries.
int AgentSystemHandler::GetActiveRequestCount(const AgentSummaries& summaries, DateTime syncedDateTime,
                                              const Account& account) {
    return static_cast<int>(std::ranges::count_if(summaries, [&](const auto& summary) {
        return GetAgentState(summary->AgentSummary(), syncedDateTime, account) == AgentSummaryState::Enabled;
    }));
}

Ref<Server::AgentRewardItem> AgentSystemHandler::GetDisplayRewardItem(const Server::AgentSummary& summary) {
    // From the second step on, the reward of the whole request comes first, and the step's own
    // reward is shown only if there is none. Before that, the first step's reward is shown and the
    // request's is not looked at.
    if (summary.CurrentStep >= 2) {
        if (!summary.Reward.empty())
            return summary.Reward.front();
        // Steps count from 1 and the list from 0: CurrentStep 2 reads Subrequests[1]. A step
        // beyond the end of the list gives no reward.
        const auto step = static_cast<std::size_t>(summary.CurrentStep - 1);
        return step < summary.Subrequests.size() ? FirstOf(summary.Subrequests[step]->Reward) : nullptr;
    }
    return summary.Subrequests.empty() ? nullptr : FirstOf(summary.Subrequests.front()->Reward);
}

// The kinds of all steps are joined as flags, so a request can carry several at once, and one
// without any conditions gives None.
AgentSystemMaterialType AgentSystemHandler::GetAgentMaterialType(const Server::AgentSummary& summary) {
    using enum AgentSystemMaterialType;
    AgentSystemMaterialType kinds = None;
    for (const auto& step : summary.Subrequests) {
        if (!step)
            continue;
        // An absent list is treated as an empty one. A condition that does not say whether it is
        // bound counts as Player.
        for (const auto& condition : step->PlayerCondition.value_or(std::vector<Ref<Server::RequestPlayerCondition>>{}))
            kinds = kinds | (condition->Bound.value_or(false) ? Bound : Player);
        if (step->ItemCondition && !step->ItemCondition->empty())
            kinds = kinds | Item;
        // Coach and recruiter conditions share one flag, so the result does not tell them apart.
        if ((step->CoachCondition && !step->CoachCondition->empty()) ||
            (step->RecruiterCondition && !step->RecruiterCondition->empty()))
            kinds = kinds | Coach;
    }
    return kinds;
}

AgentSummaries AgentSystemHandler::GetSortedAvailableRequestsForCategory(const AgentCategoryExpanded& category,
                                                                         const AgentSummaries& summaries,
                                                                         DateTime syncedTime) {
    AgentSummaries available;
    for (const auto& summary : summaries) {
        // The state was stored earlier and the clock may have moved on, so the dates are tested
        // again with the current time. This also keeps out requests that have not started yet.
        if (summary->Category() == category.Id() && summary->State() != AgentSummaryState::Outdated &&
            IsOpenAt(*summary, syncedTime))
            available.push_back(summary);
    }
    // The two priorities run in opposite directions: the lower SortPriority comes first, but
    // within it the higher Priority. With equal SortPriority, a request of Priority 5 stands above
    // one of Priority 3, and between equals the one that ends sooner leads.
    std::ranges::stable_sort(available, [](const auto& left, const auto& right) {
        if (left->SortPriority() != right->SortPriority())
            return left->SortPriority() < right->SortPriority();
        if (left->Priority() != right->Priority())
            return left->Priority() > right->Priority();
        if (left->EndDate().ToUniversalTime() != right->EndDate().ToUniversalTime())
            return left->EndDate().ToUniversalTime() < right->EndDate().ToUniversalTime();
        // The id settles remaining ties, so the order does not depend on how the summaries
        // arrived.
        return left->RequestId() < right->RequestId();
    });
    return available;
}

// Filter and sort settings touch only the requests that are not pinned; pinned ones stay visible
// and on top whatever is chosen.
AgentSummaries AgentSystemHandler::GetFilteredSortedPinnedAgentList(const AgentQuestFilterAndSortSettings& settings,
                                                                    const AgentCategoryExpanded& category,
                                                                    const AgentSummaries& summaries,
                                                                    DateTime syncedTime) {
    AgentSummaries pinned;
    AgentSummaries rest;
    for (const auto& summary : summaries) {
        // Unpinned requests are collected without looking at category or dates, since the sorting
        // call below tests both. A pinned request that fails those tests goes into neither list.
        if (!summary->Pin().value_or(false))
            rest.push_back(summary);
        else if (summary->Category() == category.Id() && IsOpenAt(*summary, syncedTime))
            pinned.push_back(summary);
    }
    // Being stable, the sort leaves pinned requests of equal Order as they came.
    std::ranges::stable_sort(pinned,
                             [](const auto& left, const auto& right) { return left->Order() < right->Order(); });
    rest = GetSortedAvailableRequestsForCategory(category, rest, syncedTime);

    if (settings.Filter != 0 || settings.Sort != QuestListSortType::None) {
        // If none of the filter's bits is ticked, nothing is filtered, rather than everything
        // being removed.
        if (const std::int64_t checked = GetCheckedFilterType(settings.Filter); checked != 0) {
            std::erase_if(rest, [checked](const auto& summary) {
                // One shared bit is enough to stay: with checked bits 3, a reward filter of 6 is
                // kept (6 & 3 = 2) and one of 4 is removed (4 & 3 = 0). A request without a reward
                // filter is kept.
                return summary->RewardFilter() && (*summary->RewardFilter() & checked) == 0;
            });
        }
        // Normal is the order that the list already has.
        if (settings.Sort != QuestListSortType::Normal) {
            // A sort that the table lacks keeps the order above.
            if (const auto sort = SortDataMapper::GetSortDatas().find(settings.Sort);
                sort != SortDataMapper::GetSortDatas().end())
                rest = sort->second.SortFunc(rest);
        }
    }
    pinned.insert(pinned.end(), rest.begin(), rest.end());
    return pinned;
}

FilterDataMapper::FilterData AgentSystemHandler::GetFilterDataByCategory(QuestListFilterType type) {
    const auto& table = FilterDataMapper::GetFilterDatas();
    if (const auto found = table.find(type); found != table.end())
        return found->second;
    // The type may be a combination of bits, so the message names its parts.
    throw KeyNotFoundError(fmt::format("No FilterData found for type: {}", FilterTypeName(type)));
}

SortDataMapper::SortData AgentSystemHandler::GetSortDataByCategory(QuestListSortType type) {
    const auto& table = SortDataMapper::GetSortDatas();
    if (const auto found = table.find(type); found != table.end())
        return found->second;
    throw KeyNotFoundError(fmt::format("No SortData found for type: {}", EnumName(type)));
}

// Position 1 gives the key ending in 004 and position 5 the one ending in 008; 0 and 6 both give
// 009.
std::string AgentSystemHandler::GetAgentFilterStringByCategory(int position) {
    static constexpr std::array keys{"M_AGENT_GROWTH_UX_LIST_004", "M_AGENT_GROWTH_UX_LIST_005",
                                     "M_AGENT_GROWTH_UX_LIST_006", "M_AGENT_GROWTH_UX_LIST_007",
                                     "M_AGENT_GROWTH_UX_LIST_008"};
    // The range is tested on the signed position, before the cast to an unsigned index.
    return position >= 1 && position <= static_cast<int>(keys.size()) ? keys.at(static_cast<std::size_t>(position - 1))
                                                                      : "M_AGENT_GROWTH_UX_LIST_009";
}

// Position 1 has no case of its own, because it shares the default key with positions out of
// range.
std::string AgentSystemHandler::GetAgentSortStringByCategory(int position) {
    switch (position) {
    case 2:
        return "M_AGENT_GROWTH_UX_LIST_012";
    case 3:
        return "M_AGENT_GROWTH_UX_LIST_013";
    case 4:
        return "M_AGENT_GROWTH_UX_LIST_014";
    default:
        return "M_AGENT_GROWTH_UX_LIST_011";
    }
}

// Bits outside the five listed here are dropped, and so are those whose type the table lacks. The
// list caller reads a result of 0 as no filter.
std::int64_t AgentSystemHandler::GetCheckedFilterType(std::int64_t filter) {
    using enum QuestListFilterType;
    std::int64_t checked = 0;
    for (const auto type : {PlayerPack, CoachPack, BpPack, CoinToken, Etc}) {
        const auto bit = static_cast<std::int64_t>(type);
        const auto& table = FilterDataMapper::GetFilterDatas();
        if ((filter & bit) != 0 && table.contains(type) && table.find(type)->second.IsCheck)
            checked |= bit;
    }
    return checked;
}

// Works on a copy, so leaving out an entry does not change the shared table.
OrderedMap<QuestListSortType, SortDataMapper::SortData> AgentSystemHandler::SortDataFor(std::int64_t existUseRate) {
    OrderedMap<QuestListSortType, SortDataMapper::SortData> sorts;
    for (const auto& [type, data] : SortDataMapper::GetSortDatas()) {
        if (type != QuestListSortType::UseRate || existUseRate != 0)
            sorts[type] = data;
    }
    return sorts;
}

// The color tag is added only for a count above 0: 0 of 5 gives plain "0 / 5".
std::string AgentSystemHandler::GetLimitStringValue(std::int64_t count, std::int64_t countMax, Color positiveColor) {
    if (count <= 0)
        return fmt::format("{} / {}", count, countMax);
    return fmt::format("<color=#{}>{}</color> / {}", Unicode::ToUpper(positiveColor.ToHex()), count, countMax);
}

// A missing request, reward rate or win rate counts as unable to fail. The rate is a fraction of
// 1, so 0.8 gives true and 1.0 gives false.
bool AgentSystemHandler::IsAgentRequestFailPossible(const Server::AgentSubRequest* request) {
    return request && request->RewardRate && request->RewardRate->WinRate && *request->RewardRate->WinRate < 1.0;
}

std::optional<OrderedMap<int, Ref<PlayerExpanded>>>
AgentSystemHandler::RetrieveExpandedPlayers(const OrderedMap<int, std::string>* selectedPlayers,
                                            const PlayerList& expandedPlayers) {
    // No selection at all stays distinct from an empty one, which gives an empty map.
    if (!selectedPlayers)
        return std::nullopt;
    OrderedMap<int, Ref<PlayerExpanded>> cards;
    for (const auto& [slot, id] : *selectedPlayers) {
        const auto card = std::ranges::find(expandedPlayers, id, &PlayerExpanded::ServerPlayerId);
        // The slot is kept with a null card, so that CheckIfSelectedMaterialDoesNotExist can
        // notice the loss.
        cards[slot] = card == expandedPlayers.end() ? nullptr : *card;
    }
    return cards;
}

// Stops at the first material that is gone. A list that was not passed is not checked, so without
// any lists the answer is false.
bool AgentSystemHandler::CheckIfSelectedMaterialDoesNotExist(
    const std::optional<OrderedMap<int, Ref<PlayerExpanded>>>& players,
    const OrderedMap<int, Server::AgentSubmitRequest::AgentItem>* items, const OrderedMap<int, std::string>* coaches,
    const PlayerList& ownedPlayers, const std::vector<Ref<ItemExpanded>>& ownedItems,
    const std::vector<std::string>* ownedCoachIds) {
    if (players) {
        for (const auto& [slot, card] : *players) {
            // The null test has to come first, since RetrieveExpandedPlayers leaves null cards for
            // lost ones.
            if (!card || std::ranges::find(ownedPlayers, card->ServerPlayerId(), &PlayerExpanded::ServerPlayerId) ==
                             ownedPlayers.end())
                return true;
        }
    }
    if (items) {
        for (const auto& [slot, item] : *items) {
            // Only the presence of the item's id is tested, not whether its count still suffices.
            if (std::ranges::find(ownedItems, item.ItemId, &ItemExpanded::Id) == ownedItems.end())
                return true;
        }
    }
    if (coaches && ownedCoachIds) {
        for (const auto& [slot, coach] : *coaches) {
            if (std::ranges::find(*ownedCoachIds, coach) == ownedCoachIds->end())
                return true;
        }
    }
    return false;
}

// Each code is tried as a currency, then as an owned item, then as a row of the static table. The
// rows follow the order of the codes, but a code that none of the three knows gets no row, so
// positions in the two lists need not agree.
std::vector<AgentCoinInfo> AgentSystemHandler::GetAgentCoinInfos(
    const std::vector<Ref<ItemExpanded>>& items, const std::vector<std::int64_t>& agentItemConditionCodes,
    const Server::RawAccount_Currency& currency, const IStaticTables& staticData, DateTime syncedDateTime) {
    std::vector<AgentCoinInfo> coins;
    for (const std::int64_t code : agentItemConditionCodes) {
        if (ItemsHandler::IsCurrency(code)) {
            CurrencyItemID currencyId{};
            try {
                currencyId = ItemsHandler::ItemIdToCurrencyItemID(code);
            } catch (const ArgumentError&) {
                // A code among the currencies' that names none has nothing to show.
                continue;
            }
            const BigInteger amount = ShopHandler::GetCurrentCurrency(currencyId, currency);
            const auto icon = ItemsHandler::GetCurrencyIcon(currencyId, amount, staticData, true);
            // A balance too large for 64 bits is shown as the largest value that fits.
            coins.push_back({.SmallIconLoader = CdnManager::GetItemInstantsIcon(icon),
                             .Name = LocalizeKey("M_AGENT_GROWTH_UX_CURRENCY_" + std::to_string(code)),
                             .Count = amount.TryToInt64().value_or(std::numeric_limits<std::int64_t>::max())});
            continue;
        }
        // The first matching stack supplies the count; the counts of several stacks are not added
        // up.
        const auto owned =
            std::ranges::find_if(items, [&](const auto& item) { return IsMatchingItem(*item, code, syncedDateTime); });
        if (owned != items.end()) {
            coins.push_back({.SmallIconLoader = CdnManager::GetItemSmallIcon(std::to_string(code), (*owned)->Icon()),
                             .Name = (*owned)->Name(),
                             .Count = (*owned)->Count()});
            continue;
        }
        // For an item the user does not hold, name and icon come from the static table, with a
        // count of 0.
        if (const auto row = staticData.FindItemRow(std::to_string(code))) {
            coins.push_back({.SmallIconLoader = CdnManager::GetItemSmallIcon(std::to_string(code), row->Icon),
                             .Name = row->Name,
                             .Count = 0});
        }
    }
    return coins;
}

std::string AgentSystemHandler::SubmitFailureDescription(const std::string& reason) {
    static const OrderedMap<std::string, std::string> descriptions{
        {"AGENT_REQUEST_TARGET_NOT_MATCHED", "$M_AGENT_REQUEST_POPUP_DESC_NONTARGET"},
        {"PLAYER_COUNT_IS_OVER", "$M_AGENT_PLAYER_COUNT_IS_OVER"},
        {"AGENT_EXCEED_INDIVIDUAL_COUNT_LIMIT", "$M_AGENT_EXCEED_INDIVIDUAL_COUNT_LIMIT"},
        {"ITEM_IS_EXPIRED", "$M_AGENT_REQUEST_POPUP_DESC_ITEM"},
        {"AGENT_CONDITION_NOT_MATCHED", "$M_AGENT_CONDITION_NOT_MATCHED"},
        {"AGENT_REQUEST_ON_COOLDOWN", "$M_AGENT_REQUEST_ON_COOLDOWN"},
        {"AGENT_REQUEST_COUNT_EXCEED", "$M_AGENT_MAIN_POPUP_DESC_ENDLIMIT"},
        {"AGENT_REQUEST_NOT_ACTIVATED", "$M_AGENT_MAIN_POPUP_DESC_ENDDATE"},
    };
    // An unknown reason is its own fallback, so it reaches the test below unchanged.
    const std::string description = descriptions.ValueOr(reason, reason);
    // The test also holds for an empty text, so an empty reason gets the general error just like a
    // blank one. The character is taken as unsigned because isspace is undefined for negative
    // values.
    if (std::ranges::all_of(description, [](unsigned char c) { return std::isspace(c) != 0; }))
        return "$M_AGENT_SUBMIT_ERROR";
    return description;
}

} // namespace VEXO::Game
