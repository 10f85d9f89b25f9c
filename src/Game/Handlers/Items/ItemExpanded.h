#pragma once

#include "Game/ConstantData/ItemConstants.h"
#include "Server/ItemRecords.h"
#include "Server/Static/ItemRows.h"

#include <algorithm>
#include <initializer_list>
#include <set>
#include <vector>

namespace VEXO::Game {

/// Which players a player pack draws from.
enum class ItemCategory {
    Other = -1,
    None,
    PlayerPackAll,
    PlayerPackOvr,
    PlayerPackPosition,
    PlayerPackLeague,
    PlayerPackWorldBest,
    PlayerPackNationalTeam,
    PlayerPackDraft,
    PlayerPackPrice,
};

/// Whether a pack's contents are fixed or drawn.
enum class ItemSortingType { Other = -1, None, Fixed, Random };

/// An inventory item joined with the static row that says what it is. It changes neither of them, and reads through
/// to the server item, which the broker patches in place.
struct ItemExpanded {
    /// The row must be there: items without one are left out before.
    ItemExpanded(Ref<Server::Item> serverItem, Ref<Server::StaticITEM> staticItem);

    const std::string& Id() const { return ServerItem->Id; }
    std::int64_t ItemId() const { return StaticItem->ItemId; }
    std::int64_t ItemCode() const { return ServerItem->Itemcode; }
    std::int64_t Count() const { return ServerItem->Count; }
    ItemGroup Group() const { return static_cast<ItemGroup>(StaticItem->Group); }
    const std::string& Icon() const { return StaticItem->Icon; }
    const std::string& Name() const { return StaticItem->Name; }
    const std::string& Description() const { return StaticItem->Desc; }
    bool IsVoucherItem() const;
    const std::optional<DateTime>& ExpireTime() const { return ServerItem->ExpireAt; }
    DateTime CreatedTime() const { return ServerItem->CreatedAt; }
    std::int64_t RetryCount() const { return StaticItem->RetryCount.value_or(0); }
    /// Null when the server sent none.
    const Ref<Server::ItemOpts>& Opts() const { return ServerItem->Opts; }
    const Ref<Server::Constraints>& Constraints() const { return StaticItem->Constraints; }
    const Ref<Server::RewardItem>& RewardItemData() const { return StaticItem->Reward; }
    /// Empty when the row has none.
    const std::vector<Ref<Server::StaticItemReward>>& RewardListData() const;
    bool IsNew() const { return ServerItem->IsNew; }
    ItemGroup InventoryFilterId() const { return static_cast<ItemGroup>(StaticItem->InventoryFilterId); }
    std::optional<std::int64_t> DrawMinPlayer() const { return StaticItem->DrawMinPlayer; }
    std::optional<std::int64_t> DrawMinOvr() const { return StaticItem->DrawMinovr; }
    std::optional<std::int64_t> Availables() const { return StaticItem->Availables; }

    const Ref<Server::Item> ServerItem;
    const Ref<Server::StaticITEM> StaticItem;
    const ItemSortingType SortingType;
    const Game::ItemCategory ItemCategory;
    const Game::ItemType ItemType;
};

/// One line of an inbox entry: so many of one item.
struct InboxItemContentExpanded {
    std::string ItemCode;
    Ref<Server::StaticITEM> StaticData;
    std::int64_t Count = 0;
};

/// An inbox entry with the lines whose items have a static row. An entry that came without its options reads empty
/// values for them.
struct InboxItemExpanded {
    InboxItemExpanded(Ref<Server::InboxItem> serverItem, std::vector<InboxItemContentExpanded> items);

    const std::string& Id() const { return ServerItem->Id; }
    std::int64_t Source() const { return ServerItem->Source; }
    bool IsNew() const { return ServerItem->IsNew; }
    std::int64_t Category() const { return ServerItem->Category; }
    bool Refundable() const { return ServerItem->Refundable; }
    const Ref<Server::ItemOpts>& ItemOpts() const { return ServerItem->ItemOpts; }
    const std::optional<DateTime>& ExpireAt() const { return ServerItem->ExpireAt; }
    std::optional<DateTime> CreatedAt() const { return ServerItem->CreatedAt; }
    std::optional<DateTime> DeleteAt() const { return ServerItem->DeleteAt; }

    const std::string& Icon() const { return Opts().Icon; }
    const std::string& Title() const { return Opts().Title; }
    const std::string& Desc() const { return Opts().Desc; }
    const std::string& EventName() const { return Opts().EventName; }
    const std::string& GmId() const { return Opts().GmId; }
    const std::string& SenderName() const { return Opts().SenderName; }
    const std::string& MobilePublisherOrderId() const { return Opts().MobilePublisherOrderId; }
    std::optional<std::int64_t> ProductId() const { return Opts().ProductId; }
    std::optional<std::int64_t> ProductCount() const { return Opts().ProductCount; }
    std::optional<std::int64_t> ChainId() const { return Opts().ChainId; }
    std::optional<std::int64_t> Step() const { return Opts().Step; }
    std::optional<std::int64_t> PublisherOrderId() const { return Opts().PublisherOrderId; }

    /// Null for an entry none of whose items is known.
    const InboxItemContentExpanded* FirstItem() const { return Items.empty() ? nullptr : &Items.front(); }

    const Ref<Server::InboxItem> ServerItem;
    const std::vector<InboxItemContentExpanded> Items;

private:
    const Server::InboxItem_Opts& Opts() const;
};

/// The inbox pages loaded so far, in the server's order.
struct InboxItemsExpanded {
    /// Lines whose code has no row in `staticItems` are left out; their entry stays.
    InboxItemsExpanded(const std::vector<Ref<Server::InboxItem>>& inboxItems,
                       const OrderedMap<std::string, Ref<Server::StaticITEM>>& staticItems);

    std::vector<Ref<InboxItemExpanded>> ItemsExpanded;
};

/// The inbox's filter and order. The state replaces it whole on every change.
struct InboxFilterAndSortSettings {
    InboxFilterAndSortSettings() = default;
    InboxFilterAndSortSettings(bool isDescending, std::optional<std::vector<AcquisitionPathFilter>> filter)
        : Filter(std::move(filter)), IsDescending(isDescending) {}

    /// Empty without a filter.
    std::vector<std::int64_t> GetServerUnderstandableFilterValues() const;
    /// The server reads it as "oldest first".
    bool GetServerUnderstandableSortingValue() const { return IsDescending; }

    /// Absent means every category.
    std::optional<std::vector<AcquisitionPathFilter>> Filter;
    /// Set when the user chose the second order, the oldest first; the server's "asc" reads it the same way. Unset, the
    /// inbox lists the newest mail first, as a player opening it expects, whatever the flag's name says.
    bool IsDescending = false;
};

/// Item groups, each once, in the order in which they were first added. Two are equal when they hold the same groups,
/// in whatever order.
class ItemGroupSet {
public:
    ItemGroupSet() = default;
    ItemGroupSet(std::initializer_list<ItemGroup> groups) {
        for (const ItemGroup group : groups)
            insert(group);
    }

    /// A group already there keeps its place.
    void insert(ItemGroup group) {
        if (!contains(group))
            _groups.push_back(group);
    }
    bool contains(ItemGroup group) const { return std::ranges::find(_groups, group) != _groups.end(); }
    std::size_t size() const { return _groups.size(); }
    auto begin() const { return _groups.begin(); }
    auto end() const { return _groups.end(); }

    friend bool operator==(const ItemGroupSet& left, const ItemGroupSet& right) {
        return left.size() == right.size() && std::ranges::all_of(left, [&](ItemGroup g) { return right.contains(g); });
    }

private:
    std::vector<ItemGroup> _groups;
};

/// The inventory's filter and order, and the filters that it offers. The state replaces it whole on every change.
struct InventoryFilterAndSortSetting {
    InventoryFilterAndSortSetting() = default;
    InventoryFilterAndSortSetting(ItemGroupSet availableFilters, ItemGroup selectedFilter,
                                  InventorySortOption sortOption)
        : SortOption(sortOption), GroupFilter(selectedFilter), AvailableFilters(std::move(availableFilters)) {}

    InventorySortOption SortOption = InventorySortOption::Latest;
    /// `None` shows every item.
    ItemGroup GroupFilter = ItemGroup::None;
    /// `None` and `New`, then the groups of the items in the order in which they first come.
    ItemGroupSet AvailableFilters{ItemGroup::None, ItemGroup::New};
};

} // namespace VEXO::Game
