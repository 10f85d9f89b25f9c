#pragma once

#include "Game/Cdn/CdnManager.h"
#include "Game/ConstantData/CurrencyItemID.h"
#include "Game/Handlers/Items/ItemExpanded.h"
#include "Server/ShopRecords.h"

#include <functional>

namespace VEXO::Game {

class IStaticTables;
class Localization;
class PlayerOvrCalculator;
struct PlayerExpanded;

/// What a list row shows of one item; vouchers complete it with `ItemsHandler::UpdateWithVoucherData`.
struct ItemInfo {
    CdnSpriteTask SmallIconLoader;
    CdnSpriteTask IconLoader;
    std::string Name;
    std::string Desc;
    std::int64_t Count = 0;
    /// What opening it gives.
    std::string OpenString;
};

/// What an inbox row shows of the shop product that an entry delivers.
struct ProductInfo {
    Ref<Server::ShopProduct> Info;
    /// The price, formatted.
    std::string Text;
    std::int64_t CurrencyCount = 0;
    std::int64_t ProductCount = 0;
};

using ItemsBlackList = OrderedMap<std::string, std::vector<Ref<Server::StaticMULTI_ITEM_USE_BLACK_LIST>>>;
using ItemComparison = std::function<int(const ItemExpanded&, const ItemExpanded&)>;

/// What an item's code and static row mean, which items can be opened together, and how the inventory is filtered
/// and ordered.
class ItemsHandler {
public:
    // Types, groups and codes.

    /// 0 for a code that has no numeric third and fourth digit.
    static ItemType GetItemTypeByCode(const std::string& itemCode);
    /// Whether the user can open it.
    static bool IsItemUsable(ItemType itemType);
    /// Opened one at a time.
    static bool IsCappedToOne(ItemType itemType);
    static bool IsCurrencyPack(ItemType itemType);
    static bool IsCurrencyPack(const ItemExpanded& item) { return IsCurrencyPack(item.ItemType); }
    static bool IsLockerRoomMultiOpenAllowedItem(ItemGroup itemGroup);
    static bool IsVipItem(const Server::StaticITEM& staticItem);
    static bool IsMobileVipItem(const Server::StaticITEM& staticItem);
    static bool IsRandomBoxItem(const ItemExpanded& item);
    /// A random pack of a currency shows its amount in place of its name.
    static bool ShouldItemNameBeVisible(const ItemExpanded& item);
    static bool ShouldItemCountBeVisible(const ItemExpanded& item);
    static bool HasExpireTime(const ItemExpanded& item) { return HasExpireTime(item.ExpireTime()); }
    /// The server writes "never" as a year from 9000 on.
    static bool HasExpireTime(const std::optional<DateTime>& expireAt);
    /// Empty for a code without a row.
    static std::string GetItemName(const IStaticTables& staticData, const std::string& itemCode);

    static bool IsCurrency(std::int64_t itemCode);
    /// An id that is no member is an `ArgumentError`.
    static CurrencyItemID ItemIdToCurrencyItemID(std::int64_t itemId);
    /// The name of the picture for that much of a currency; empty for the two that have none.
    static std::string GetCurrencyIcon(CurrencyItemID currencyId, const BigInteger& amount,
                                       const IStaticTables& staticData, bool isSmallImage);
    /// The picture for that much BP, compared whole, as its amounts outgrow 64 bits.
    static std::string GetBpIconForGivenAmount(const BigInteger& amountOfBp, const IStaticTables& staticData,
                                               bool isSmallImage);
    /// The picture of an amount of a currency given as an item: the currency's own, or the item row's for a currency
    /// that has none.
    static std::string GetCurrencyItemIcon(std::int64_t itemCode, const BigInteger& amount,
                                           const IStaticTables& staticData, bool isSmallImage);

    // Vouchers.

    /// Names a voucher's player, coach or headhunter; other items are left as they are.
    static Task<> UpdateWithVoucherData(Ref<Server::ItemOpts> itemOpts, std::string itemCode, Ref<ItemInfo> itemInfo);
    static bool IsVoucherTimeLimitedPlayer(const Ref<Server::ItemOpts>& itemOpts);
    static bool IsVoucherSpecialCoach(const Ref<Server::ItemOpts>& itemOpts);
    static std::string MakeTraitsString(const Ref<Server::ItemOpts>& itemOpts, const Localization& localization);

    // Crafting items.

    static bool IsCraftingItemValid(const PlayerExpanded& targetPlayer, const ItemExpanded& item,
                                    const PlayerOvrCalculator& playerOvrCalculator, DateTime syncedTime,
                                    const std::optional<std::string>& forcedBasePrice = {});
    /// Expired items are never valid; then the card must pass each constraint the item has.
    static bool IsCraftingItemValid(std::int64_t classId, std::int64_t grade, std::int64_t ovr,
                                    const std::optional<std::string>& basePrice, const ItemExpanded& item,
                                    DateTime syncedTime, const std::optional<std::string>& forcedBasePrice = {});
    static bool IsCraftingItemValidByRetryPlayerInfo(const PlayerExpanded* targetPlayer, const ItemExpanded& item,
                                                     DateTime syncedTime,
                                                     const PlayerOvrCalculator& playerOvrCalculator);

    // Multi-open.

    /// An empty list of conditions bans the item's whole group.
    static bool IsMultiOpenTargetItem(const ItemExpanded& item, const ItemsBlackList& blackList);
    /// False when the condition picks out the row.
    static bool CheckMultiOpenCondition(const Server::StaticMULTI_ITEM_USE_BLACK_LIST& condition,
                                        const Server::StaticITEM& item);

    // The inventory list.

    /// Refills `targetList`. With a currency pack ticked first, only packs of its group and kind join it.
    static void FilterItemsExpanded(const std::vector<Ref<ItemExpanded>>& originalList,
                                    std::vector<Ref<ItemExpanded>>& targetList, ItemGroup itemGroupFilter,
                                    const Ref<ItemExpanded>& multiItemFirstItem = nullptr);
    static void SortItemsExpanded(std::vector<Ref<ItemExpanded>>& itemsList, InventorySortOption sortOption);
    /// A negative result puts the first item first. An option out of range is an `ArgumentError`.
    static ItemComparison GetSorter(InventorySortOption sortOption);
    static int SortLatest(const ItemExpanded& itemA, const ItemExpanded& itemB);
    static int SortOldest(const ItemExpanded& itemA, const ItemExpanded& itemB);
    static int SortNumberAscending(const ItemExpanded& itemA, const ItemExpanded& itemB);
    static int SortNumberDescending(const ItemExpanded& itemA, const ItemExpanded& itemB);
    static int SortExpiration(const ItemExpanded& itemA, const ItemExpanded& itemB);
    static int SortGroup(const ItemExpanded& itemA, const ItemExpanded& itemB, bool ascending);
    static int SortItemCode(const ItemExpanded& itemA, const ItemExpanded& itemB, bool ascending);

    // Expiry.

    /// From the instant of its expiry on.
    static bool IsExpired(const std::optional<DateTime>& expireAt, DateTime synchronizedDate);
    static bool IsExpired(const Server::Item& item, DateTime synchronizedDate) {
        return IsExpired(item.ExpireAt, synchronizedDate);
    }
    static std::vector<Ref<Server::Item>> GetNonExpiredItems(std::vector<Ref<Server::Item>> items,
                                                             DateTime synchronizedDate);
};

} // namespace VEXO::Game
