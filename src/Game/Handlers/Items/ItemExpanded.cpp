/*
 * Joins server items and inbox entries with the static rows that describe them, and derives an
 * item's category, sorting and type once, at construction. The joined objects keep both records
 * and read through to them. Parts that may be absent, such as the reward list or an entry's
 * options, are answered with a shared empty value, so callers need no null check.
 */
#include "Game/Handlers/Items/ItemExpanded.h"

#include "Game/Handlers/Items/ItemsHandler.h"

#include <algorithm>

namespace VEXO::Game {

namespace {

/// The names are those of the members from 1 on, compared exactly.
template <class Enum>
Enum Parse(const std::optional<std::string>& text, std::initializer_list<std::string_view> names) {
    if (!text)
        return Enum::None;
    const auto name = std::ranges::find(names, *text);
    // With the names "fixed" and "random", the text "random" is found at offset 1 and gives 1 + 1
    // = 2, which is ItemSortingType::Random. Absent text has already given None.
    return name == names.end() ? Enum::Other : static_cast<Enum>(name - names.begin() + 1);
}

} // namespace

// The later initialisers read the members because the parameters have been moved from by then.
// This relies on ServerItem and StaticItem being declared before the fields derived from them.
ItemExpanded::ItemExpanded(Ref<Server::Item> serverItem, Ref<Server::StaticITEM> staticItem)
    : ServerItem(std::move(serverItem)),
      StaticItem(std::move(staticItem)),
      SortingType(Parse<ItemSortingType>(StaticItem->SortingType, {"fixed", "random"})),
      ItemCategory(Parse<Game::ItemCategory>(
          StaticItem->Category, {"All", "OVR", "Position", "League", "WorldBest", "NationalTeam", "Draft", "Price"})),
      ItemType(ItemsHandler::GetItemTypeByCode(std::to_string(ServerItem->Itemcode))) {}

bool ItemExpanded::IsVoucherItem() const {
    using enum Game::ItemType;
    return ItemType == ItemTypeVoucherPlayer || ItemType == ItemTypeVoucherCoach ||
           ItemType == ItemTypeVoucherHeadhunter;
}

const std::vector<Ref<Server::StaticItemReward>>& ItemExpanded::RewardListData() const {
    // Static, so the returned reference outlives the call.
    static const std::vector<Ref<Server::StaticItemReward>> none;
    return StaticItem->RewardList ? *StaticItem->RewardList : none;
}

InboxItemExpanded::InboxItemExpanded(Ref<Server::InboxItem> serverItem, std::vector<InboxItemContentExpanded> items)
    : ServerItem(std::move(serverItem)), Items(std::move(items)) {}

const Server::InboxItem_Opts& InboxItemExpanded::Opts() const {
    static const Server::InboxItem_Opts none;
    return ServerItem->Opts ? *ServerItem->Opts : none;
}

InboxItemsExpanded::InboxItemsExpanded(const std::vector<Ref<Server::InboxItem>>& inboxItems,
                                       const OrderedMap<std::string, Ref<Server::StaticITEM>>& staticItems) {
    for (const auto& entry : inboxItems) {
        std::vector<InboxItemContentExpanded> lines;
        for (const auto& [code, count] : entry->Items) {
            if (const auto row = staticItems.ValueOr(code))
                lines.push_back({code, row, count});
        }
        ItemsExpanded.push_back(MakeRef<InboxItemExpanded>(entry, std::move(lines)));
    }
}

// An absent filter and an empty one both give an empty list.
std::vector<std::int64_t> InboxFilterAndSortSettings::GetServerUnderstandableFilterValues() const {
    std::vector<std::int64_t> values;
    if (Filter) {
        for (const auto category : *Filter)
            values.push_back(static_cast<std::int64_t>(category));
    }
    return values;
}

} // namespace VEXO::Game
