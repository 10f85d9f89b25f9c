#pragma once

#include "Game/ConstantData/CurrencyItemID.h"
#include "Game/Handlers/Items/ItemExpanded.h"

namespace VEXO::Game {

class IStaticTables;

/// What an item's code and static row mean.
class ItemsHandler {
public:
    /// 0 for a code that has no third and fourth digit.
    static ItemType GetItemTypeByCode(const std::string& itemCode);
    /// Whether the user can open it.
    static bool IsItemUsable(ItemType itemType);
    static bool IsVipItem(const Server::StaticITEM& staticItem);
    static bool IsMobileVipItem(const Server::StaticITEM& staticItem);
    static bool IsVoucherSpecialCoach(const Ref<Server::ItemOpts>& itemOpts);
    /// Empty for a code without a row.
    static std::string GetItemName(const IStaticTables& staticData, const std::string& itemCode);

    static bool IsCurrency(std::int64_t itemCode);
    /// An id that is no member is an `ArgumentError`.
    static CurrencyItemID ItemIdToCurrencyItemID(std::int64_t itemId);
    /// The name of the picture for that much of a currency; empty for the two that have none.
    static std::string GetCurrencyIcon(CurrencyItemID currencyId, const BigInteger& amount,
                                       const IStaticTables& staticData, bool isSmallImage);

    /// From the instant of its expiry on.
    static bool IsExpired(const std::optional<DateTime>& expireAt, DateTime synchronizedDate);
    static std::vector<Ref<Server::Item>> GetNonExpiredItems(std::vector<Ref<Server::Item>> items,
                                                             DateTime synchronizedDate);
    /// The server writes "never" as a year from 9000 on.
    static bool HasExpireTime(const std::optional<DateTime>& expireAt);
};

} // namespace VEXO::Game
