/*
 * Compares hint requests, so that the hint manager can tell a repeated request from a new one.
 * Texts other than a craft reward's name are compared without regard to case, the lists a record
 * owns as sets, and numbers exactly. `HintData::Equals` reaches these operators once the kinds
 * have matched.
 */
#include "Game/UI/Hint/HintData.h"

#include "Engine/Base/Unicode.h"
#include "Game/Handlers/Items/ItemExpanded.h"

#include <algorithm>

namespace VEXO::Game::UI {
namespace {

using Unicode::EqualsIgnoreCase;

// Each side must hold all that the other does, whatever the order or the repeats: {1, 2, 2} equals
// {2, 1}, while {1, 2} differs from {1, 3}. Two empty lists are equal.
template <class T>
bool AreEqualAsSets(const std::vector<T>& left, const std::vector<T>& right) {
    const auto covers = [](const std::vector<T>& whole, const std::vector<T>& part) {
        return std::ranges::all_of(part, [&](const T& item) { return std::ranges::find(whole, item) != whole.end(); });
    };
    return covers(left, right) && covers(right, left);
}

} // namespace

// `Overrides` takes no part: a request that differs only in sizes or spacing is the same hint.
bool BaseHintData::operator==(const BaseHintData& other) const {
    return EqualsIgnoreCase(Title, other.Title) && EqualsIgnoreCase(Description, other.Description);
}

bool RewardHintData::ItemData::operator==(const ItemData& other) const {
    return ItemCode == other.ItemCode && Amount == other.Amount && EqualsIgnoreCase(ItemName, other.ItemName) &&
           EqualsIgnoreCase(ItemIcon, other.ItemIcon);
}

bool RewardHintData::operator==(const RewardHintData& other) const {
    return EqualsIgnoreCase(Title, other.Title) && EqualsIgnoreCase(Description, other.Description) &&
           AreEqualAsSets(Items, other.Items);
}

bool CashHintData::operator==(const CashHintData& other) const {
    // No extra info and an empty one count as equal.
    return EqualsIgnoreCase(Title, other.Title) && EqualsIgnoreCase(EmptyDescription, other.EmptyDescription) &&
           EqualsIgnoreCase(ExtraInfo.value_or(""), other.ExtraInfo.value_or("")) &&
           AreEqualAsSets(ExpirationItems, other.ExpirationItems);
}

bool AgentItemHintData::operator==(const AgentItemHintData& other) const {
    return EqualsIgnoreCase(ItemName, other.ItemName) && EqualsIgnoreCase(ItemDescription, other.ItemDescription) &&
           ItemAmount == other.ItemAmount;
}

bool PlayerClassesHintData::operator==(const PlayerClassesHintData& other) const {
    return EqualsIgnoreCase(Title, other.Title) && Classes == other.Classes;
}

bool ProtectRetryClassesHintData::operator==(const ProtectRetryClassesHintData& other) const {
    return EqualsIgnoreCase(TitleKey, other.TitleKey) && AreEqualAsSets(ClassIds, other.ClassIds);
}

// Two copies of an item match while these four values agree, so a changed count makes a new hint.
// Both handles and their static rows must be set.
bool ProtectRetryHintData::operator==(const ProtectRetryHintData& other) const {
    const auto identityOf = [](const Game::ItemExpanded& item) {
        return std::tuple(item.Id(), item.ItemCode(), item.StaticItem->ItemId, item.Count());
    };
    return identityOf(*ItemExpanded) == identityOf(*other.ItemExpanded);
}

bool CraftRewardHintData::operator==(const CraftRewardHintData& other) const {
    return EqualsIgnoreCase(IconId, other.IconId) && Name == other.Name && Count == other.Count &&
           ItemCode == other.ItemCode;
}

} // namespace VEXO::Game::UI
