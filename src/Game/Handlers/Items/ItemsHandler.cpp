/*
 * Answers questions about inventory items: which type a code carries, which icon and texts it
 * gets, whether it may be used or opened in bulk, and how a list is filtered and ordered. No state
 * is kept here; tables, lists and the synchronized time come from the caller, while
 * UpdateWithVoucherData looks up the localization itself. Type checks compare against fixed lists,
 * so a new ItemType has to be entered in each list that applies to it. Icon lookups for an item
 * code pass through the checked conversion to CurrencyItemID. SortItemsExpanded takes its
 * comparison from GetSorter, and those comparisons settle ties through SortGroup or SortItemCode.
 */
#include "Game/Handlers/Items/ItemsHandler.h"

#include "Engine/Base/Strings.h"
#include "Engine/Text/TextFormat.h"
#include "Game/ConstantData/StaticTables.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Players/PlayerExpanded.h"

#include <algorithm>
#include <array>

namespace VEXO::Game {

namespace {

// Ties a currency to its rows in the icon table: `Key` selects the rows, and `Default` serves when
// none of them covers the amount.
struct CurrencyIcons {
    CurrencyItemID Currency;
    const char* Key;
    /// Whether a row's `MaxValue` is still within it.
    bool IncludesMax;
    const char* Default;
};

using namespace ItemConstants;
using enum ItemType;

// A currency without an entry gets an empty icon name from GetCurrencyIcon, which
// GetCurrencyItemIcon takes as the signal to use the item's own row.
constexpr CurrencyIcons IconsByCurrency[] = {
    {CurrencyItemID::Bp, "bp", true, DefaultBpIcon},
    {CurrencyItemID::Fan, "fan", false, DefaultFanIcon},
    {CurrencyItemID::VellCash, "vellcash", false, DefaultVellCashIcon},
    {CurrencyItemID::Starpoint, "starpoint", false, DefaultStarPointsIcon},
    {CurrencyItemID::CoachingPoint, "coaching_point", true, DefaultCoachingPointIcon},
    {CurrencyItemID::ExclusiveCurrency, "ec", false, DefaultExclusiveCurrencyIcon},
    {CurrencyItemID::Trophy, "trophy", true, DefaultTpIcon},
    {CurrencyItemID::SupportersCoin, "sc", true, DefaultSupporterCoinsIcon},
    {CurrencyItemID::TrainingCoin, "tc", true, DefaultTrainingCoinsIcon},
    {CurrencyItemID::Mc, "mc", true, DefaultMcIcon},
};

// Both parameters share `Value`, so a value of another enum does not compile instead of being
// compared as a number.
template <class Value, std::size_t Size>
bool IsAmong(const std::array<Value, Size>& values, Value value) {
    return std::ranges::find(values, value) != values.end();
}

constexpr std::array CurrencyPackTypes = {
    ItemTypeBpcard,          ItemTypeFancard, ItemTypeStarpoint, ItemTypeCoachingpoint, ItemTypeSupportersCoinPack,
    ItemTypeTrainingCoinPack};

// Reduces a 64-bit difference to -1, 0 or 1. Narrowing it to int instead could lose the order:
// 4294967296 would become 0 and read as a tie.
int Sign(std::int64_t difference) {
    return difference < 0 ? -1 : difference > 0 ? 1 : 0;
}

int CompareTimes(DateTime a, DateTime b) {
    return a < b ? -1 : b < a ? 1 : 0;
}

// Both bounds are inclusive and each may be missing. With a range of 80 to 90, the values 80 and
// 90 pass and 91 is outside; a null range excludes nothing.
bool IsOutside(const Ref<Server::Constraint>& range, std::int64_t value) {
    return range && ((range->Min && value < *range->Min) || (range->Max && value > *range->Max));
}

std::string Text(const Localization& localization, const std::string& key) {
    return localization.GetString(key);
}

std::string Format(const Localization& localization, const std::string& key, const TextArguments& arguments) {
    return FormatText(localization.GetString(key), arguments);
}

/// The first four digits of the code, a variant and a number.
std::string VoucherIconName(const std::string& itemCode, std::string_view variant, std::int64_t number) {
    // The code "1234567" with the variant "10" and the number 7 gives "1234107".
    return itemCode.substr(0, 4) + std::string(variant) + std::to_string(number);
}

} // namespace

// The type is the third and fourth characters of the code, so "1234567" gives type 34. A code that
// is too short gives ItemTypeNone, and characters that are no number give the value 0. The number
// is not checked against the enumerators, so callers can receive a value that has no name.
ItemType ItemsHandler::GetItemTypeByCode(const std::string& itemCode) {
    if (itemCode.size() < 4)
        return ItemTypeNone;
    return ItemType{Strings::TryParseInt(Strings::Trim(itemCode.substr(2, 2))).value_or(0)};
}

// This list is not a superset of CurrencyPackTypes: fan and starpoint cards are currency packs but
// are not usable.
bool ItemsHandler::IsItemUsable(ItemType itemType) {
    constexpr std::array Usable = {ItemTypePackage,           ItemTypePlayerpack,         ItemTypeBpcard,
                                   ItemTypeJerseycard,        ItemTypeCrestcard,          ItemTypeRandombox,
                                   ItemTypeCoachingpoint,     ItemTypeLockerroom,         ItemTypeTeampackage,
                                   ItemTypeSpecialcoachpack,  ItemTypeVoucherPlayer,      ItemTypeVoucherCoach,
                                   ItemTypeVoucherHeadhunter, ItemTypeSupportersCoinPack, ItemTypeTrainingCoinPack};
    return IsAmong(Usable, itemType);
}

bool ItemsHandler::IsCappedToOne(ItemType itemType) {
    return IsAmong(std::array{ItemTypeJerseycard, ItemTypeCrestcard, ItemTypeLockerroom, ItemTypeTeampackage},
                   itemType);
}

bool ItemsHandler::IsCurrencyPack(ItemType itemType) {
    return IsAmong(CurrencyPackTypes, itemType);
}

bool ItemsHandler::IsLockerRoomMultiOpenAllowedItem(ItemGroup itemGroup) {
    return IsAmong(std::array{ItemGroup::JerseyPack, ItemGroup::CrestPack, ItemGroup::LockerRoom}, itemGroup);
}

bool ItemsHandler::IsVipItem(const Server::StaticITEM& staticItem) {
    return staticItem.Group == static_cast<int>(ItemGroup::Vip);
}

bool ItemsHandler::IsMobileVipItem(const Server::StaticITEM& staticItem) {
    return staticItem.Group == static_cast<int>(ItemGroup::MVip);
}

bool ItemsHandler::IsRandomBoxItem(const ItemExpanded& item) {
    return item.Group() == ItemGroup::RandomBox;
}

// Hides the name only when both conditions hold: one of these types and random sorting. A random
// BP card is not in the list and keeps its name.
bool ItemsHandler::ShouldItemNameBeVisible(const ItemExpanded& item) {
    constexpr std::array AmountShown = {ItemTypeFancard, ItemTypeStarpoint, ItemTypeCoachingpoint,
                                        ItemTypeSupportersCoinPack, ItemTypeTrainingCoinPack};
    return !(IsAmong(AmountShown, item.ItemType) && item.SortingType == ItemSortingType::Random);
}

// The listed types show their count even when it is 1. Other types show it from 2 upwards, except
// team packages, which never do.
bool ItemsHandler::ShouldItemCountBeVisible(const ItemExpanded& item) {
    constexpr std::array AlwaysCounted = {ItemTypePlayerpack,         ItemTypeBpcard,          ItemTypeFancard,
                                          ItemTypeStarpoint,          ItemTypeTradecoupon,     ItemTypeCoachingpoint,
                                          ItemTypeSupportersCoinPack, ItemTypeTrainingCoinPack};
    if (IsAmong(AlwaysCounted, item.ItemType))
        return true;
    return item.ItemType != ItemTypeTeampackage && item.Count() > 1;
}

// A date in the year ItemExpirationDateMaxYear or later stands for no expiry, just as a missing
// date does.
bool ItemsHandler::HasExpireTime(const std::optional<DateTime>& expireAt) {
    return expireAt && expireAt->Year() < ItemExpirationDateMaxYear;
}

std::string ItemsHandler::GetItemName(const IStaticTables& staticData, const std::string& itemCode) {
    const auto row = staticData.FindItemRow(itemCode);
    return row ? row->Name : std::string();
}

// Tests a range only, so it relies on Bp being the lowest and Mc the highest currency code. A
// number in a gap between enumerators passes too.
bool ItemsHandler::IsCurrency(std::int64_t itemCode) {
    return itemCode >= static_cast<int>(CurrencyItemID::Bp) && itemCode <= static_cast<int>(CurrencyItemID::Mc);
}

CurrencyItemID ItemsHandler::ItemIdToCurrencyItemID(std::int64_t itemId) {
    // The range test comes first so that a large 64-bit id cannot be cut down by the cast to
    // something that looks like a currency. IsEnumDefined then rejects the gaps that IsCurrency
    // lets through.
    if (!IsCurrency(itemId) || !IsEnumDefined(static_cast<CurrencyItemID>(itemId)))
        throw ArgumentError("The item " + std::to_string(itemId) + " is no currency.");
    return static_cast<CurrencyItemID>(itemId);
}

std::string ItemsHandler::GetCurrencyIcon(CurrencyItemID currencyId, const BigInteger& amount,
                                          const IStaticTables& staticData, bool isSmallImage) {
    const auto* icons = std::ranges::find(IconsByCurrency, currencyId, &CurrencyIcons::Currency);
    if (icons == std::end(IconsByCurrency))
        return {};
    // Large images do not depend on the amount, except for Fan, which goes through the table at
    // either size.
    if (!isSmallImage && currencyId != CurrencyItemID::Fan)
        return icons->Default;

    if (const auto& table = staticData.InstantItemIconTable()) {
        for (const auto& row : table->ValueOr(icons->Key)) {
            // The first matching row wins, so the order of the rows matters where they touch. For
            // rows of 0 to 100 and 100 to 200, an amount of 100 takes the first row if
            // `IncludesMax` is set and the second if it is not.
            if (amount >= row->MinValue && (icons->IncludesMax ? amount <= row->MaxValue : amount < row->MaxValue))
                return row->IconId;
        }
    }
    // VellCash gets here only for small images, since its large ones have returned above, hence
    // its separate small default.
    return currencyId == CurrencyItemID::VellCash ? DefaultVellCashIconSmall : icons->Default;
}

std::string ItemsHandler::GetBpIconForGivenAmount(const BigInteger& amountOfBp, const IStaticTables& staticData,
                                                  bool isSmallImage) {
    return GetCurrencyIcon(CurrencyItemID::Bp, amountOfBp, staticData, isSmallImage);
}

std::string ItemsHandler::GetCurrencyItemIcon(std::int64_t itemCode, const BigInteger& amount,
                                              const IStaticTables& staticData, bool isSmallImage) {
    // Throws ArgumentError for a code that is no currency, so callers check with IsCurrency first
    // when they are unsure.
    std::string icon = GetCurrencyIcon(ItemIdToCurrencyItemID(itemCode), amount, staticData, isSmallImage);
    if (icon.empty())
        if (const auto row = staticData.FindItemRow(std::to_string(itemCode)))
            icon = row->Icon;
    return icon;
}

// The parameters are taken by value because the coroutine can be suspended at the name lookup, and
// references to a caller's temporaries could dangle by then. A code of any type other than the
// three vouchers leaves `itemInfo` as it was.
Task<> ItemsHandler::UpdateWithVoucherData(Ref<Server::ItemOpts> itemOpts, std::string itemCode,
                                           Ref<ItemInfo> itemInfo) {
    auto& localization = Core::ServiceLocator::Get<Localization>();
    const auto type = GetItemTypeByCode(itemCode);
    // Missing options do not stop the texts from being built; they are then written with grade 0.
    const std::int64_t grade = itemOpts ? itemOpts->Grade.value_or(0) : 0;
    if (type == ItemTypeVoucherHeadhunter) {
        itemInfo->Name = Format(localization, "M_ITEM_HEADHUNTER_VOUCHER", {grade});
        itemInfo->Desc = Format(localization, "M_ITEM_HEADHUNTER_VOUCHER_DESC", {grade});
        itemInfo->SmallIconLoader = CdnManager::GetItemSmallIcon(itemCode, VoucherIconName(itemCode, "0000", grade));
        itemInfo->OpenString = Format(localization, "M_ITEM_HEADHUNTER_VOUCHER_GET", {grade});
    } else if (type == ItemTypeVoucherCoach) {
        const auto kind = Text(localization, IsVoucherSpecialCoach(itemOpts) ? "M_ITEM_COACH_VOUCHER_VARIABLE_1"
                                                                             : "M_ITEM_COACH_VOUCHER_VARIABLE_2");
        // The name takes the grade before the kind, while the description starts with the kind.
        // Each argument list belongs to its own key, so they cannot be swapped.
        itemInfo->Name = Format(localization, "M_ITEM_COACH_VOUCHER", {grade, kind});
        itemInfo->Desc =
            Format(localization, "M_ITEM_COACH_VOUCHER_DESC", {kind, MakeTraitsString(itemOpts, localization), grade});
        itemInfo->SmallIconLoader = CdnManager::GetItemSmallIcon(itemCode, VoucherIconName(itemCode, "0000", grade));
        itemInfo->OpenString = Format(localization, "M_ITEM_COACH_VOUCHER_GET", {grade, kind});
    } else if (type == ItemTypeVoucherPlayer) {
        const std::int64_t spid = itemOpts ? itemOpts->Spid.value_or(0) : 0;
        const auto classId = PlayersHandler::SpidToClassId(spid);
        const auto className = Text(localization, "CLASS_NAME_SHORT_" + std::to_string(classId));
        // The name table is keyed by the player, whichever season's card the voucher gives.
        const auto playerName =
            (co_await localization.GetPlayerShortName(static_cast<int>(PlayersHandler::SpidToPlayerId(spid))))
                .value_or(std::string());
        // One flag decides both the wording and the icon variant, which keeps the two in step. The
        // fields of `itemInfo` are written only after the name lookup has finished, so a reader
        // must wait for the task.
        const bool timeLimited = IsVoucherTimeLimitedPlayer(itemOpts);
        const auto kind =
            Text(localization, timeLimited ? "M_ITEM_PLAYER_VOUCHER_VARIABLE_1" : "M_ITEM_PLAYER_VOUCHER_VARIABLE_2");
        itemInfo->Name = Format(localization, "M_ITEM_PLAYER_VOUCHER", {className, playerName, grade, kind});
        itemInfo->Desc = Format(localization, "M_ITEM_PLAYER_VOUCHER_DESC", {kind, className, playerName, grade});
        itemInfo->SmallIconLoader =
            CdnManager::GetItemSmallIcon(itemCode, VoucherIconName(itemCode, timeLimited ? "10" : "00", classId));
        itemInfo->OpenString = Format(localization, "M_ITEM_PLAYER_VOUCHER_GET", {className, playerName, grade});
    }
}

bool ItemsHandler::IsVoucherTimeLimitedPlayer(const Ref<Server::ItemOpts>& itemOpts) {
    // Both parts are needed: at least one match and an end date. A voucher with only one of them
    // gets the texts and the icon of an unlimited one.
    return itemOpts && itemOpts->MatchCount.value_or(0) >= 1 && itemOpts->EndDate;
}

bool ItemsHandler::IsVoucherSpecialCoach(const Ref<Server::ItemOpts>& itemOpts) {
    return itemOpts && itemOpts->TrainerType == "special_train";
}

// Each trait becomes one formatted piece with its localized name and value, and the pieces are
// joined by a comma without a space. Options without training or traits give an empty string.
std::string ItemsHandler::MakeTraitsString(const Ref<Server::ItemOpts>& itemOpts, const Localization& localization) {
    if (!itemOpts || !itemOpts->Train || !itemOpts->Train->Traits)
        return {};
    std::vector<std::string> lines;
    for (const auto& [trait, value] : *itemOpts->Train->Traits) {
        lines.push_back(Format(localization, "M_ITEM_COACH_VOUCHER_VARIABLE_3",
                               {Text(localization, "TRAINING_TRAIT_NAME_" + trait), value}));
    }
    return Strings::Join(lines, ",");
}

bool ItemsHandler::IsCraftingItemValid(const PlayerExpanded& targetPlayer, const ItemExpanded& item,
                                       const PlayerOvrCalculator& playerOvrCalculator, DateTime syncedTime,
                                       const std::optional<std::string>& forcedBasePrice) {
    // The rating is the one for the card's first preferred position, not for a position it may be
    // playing in.
    const int ovr = playerOvrCalculator.GetFinalOvrForPosition(targetPlayer, targetPlayer.PreferredPosition1());
    return IsCraftingItemValid(targetPlayer.ClassId, targetPlayer.Grade(), ovr, targetPlayer.BasePrice(), item,
                               syncedTime, forcedBasePrice);
}

// Every constraint that is present must hold, and the first that fails ends the check. An item
// without constraints fits any card as long as it has not expired.
bool ItemsHandler::IsCraftingItemValid(std::int64_t classId, std::int64_t grade, std::int64_t ovr,
                                       const std::optional<std::string>& basePrice, const ItemExpanded& item,
                                       DateTime syncedTime, const std::optional<std::string>& forcedBasePrice) {
    // An expired item helps no card, whatever it is constrained to.
    if (item.ExpireTime() && *item.ExpireTime() < syncedTime)
        return false;
    const auto& constraints = item.Constraints();
    if (!constraints)
        return true;
    if (IsOutside(constraints->Grade, grade))
        return false;
    if (const auto& classes = constraints->Class) {
        // The blacklist is asked first, so a class on both lists is refused. A whitelist that is
        // present but empty refuses every class, unlike a missing one, which restricts nothing.
        if (classes->Blacklist && std::ranges::count(*classes->Blacklist, classId) > 0)
            return false;
        if (classes->Whitelist && std::ranges::count(*classes->Whitelist, classId) == 0)
            return false;
    }
    if (IsOutside(constraints->Ovr, ovr))
        return false;
    if (const auto& range = constraints->Price) {
        // A forced price replaces the card's own even when the card has one. A missing or
        // unreadable price counts as 0, which fails any minimum above 0.
        const auto priceText = forcedBasePrice ? *forcedBasePrice : basePrice.value_or("0");
        const auto price = BigInteger::TryParse(priceText).value_or(BigInteger());
        // Both limits are inclusive: a price equal to the minimum or the maximum is accepted.
        if ((range->Min && BigInteger(*range->Min) > price) || (range->Max && BigInteger(*range->Max) < price))
            return false;
    }
    return true;
}

bool ItemsHandler::IsCraftingItemValidByRetryPlayerInfo(const PlayerExpanded* targetPlayer, const ItemExpanded& item,
                                                        DateTime syncedTime,
                                                        const PlayerOvrCalculator& playerOvrCalculator) {
    // The null test must stay in front, because the right side dereferences the pointer. Without a
    // player no item is valid.
    return targetPlayer && IsCraftingItemValid(*targetPlayer, item, playerOvrCalculator, syncedTime);
}

// The black list is keyed by the item's group written as text. A group without an entry may be
// opened in bulk, and one with conditions may be if none of them matches the item.
bool ItemsHandler::IsMultiOpenTargetItem(const ItemExpanded& item, const ItemsBlackList& blackList) {
    const auto* conditions = blackList.TryGet(std::to_string(item.StaticItem->Group));
    if (!conditions)
        return true;
    // An entry without conditions blocks the whole group. This needs its own test, since all_of is
    // true for an empty range and would allow the group instead.
    if (conditions->empty())
        return false;
    return std::ranges::all_of(
        *conditions, [&](const auto& condition) { return CheckMultiOpenCondition(*condition, *item.StaticItem); });
}

bool ItemsHandler::CheckMultiOpenCondition(const Server::StaticMULTI_ITEM_USE_BLACK_LIST& condition,
                                           const Server::StaticITEM& item) {
    // True means that this condition does not block the item, the reverse of what Matches returns.
    return !condition.Matches(item);
}

void ItemsHandler::FilterItemsExpanded(const std::vector<Ref<ItemExpanded>>& originalList,
                                       std::vector<Ref<ItemExpanded>>& targetList, ItemGroup itemGroupFilter,
                                       const Ref<ItemExpanded>& multiItemFirstItem) {
    // `originalList` and `targetList` must be different vectors, or this would empty the source
    // before it is read.
    targetList.clear();
    if (itemGroupFilter == ItemGroup::None) {
        targetList = originalList;
        return;
    }
    // Once a currency pack has been chosen first, the list narrows to packs with the same group
    // and sorting type. The None and New filters ignore that choice.
    const bool keepsToFirstPack = multiItemFirstItem && IsCurrencyPack(*multiItemFirstItem);
    for (const auto& item : originalList) {
        if (itemGroupFilter == ItemGroup::New) {
            if (item->IsNew())
                targetList.push_back(item);
        } else if (item->InventoryFilterId() == itemGroupFilter) {
            if (!keepsToFirstPack ||
                (item->SortingType == multiItemFirstItem->SortingType && item->Group() == multiItemFirstItem->Group()))
                targetList.push_back(item);
        }
    }
}

void ItemsHandler::SortItemsExpanded(std::vector<Ref<ItemExpanded>>& itemsList, InventorySortOption sortOption) {
    // Fetched before sorting starts, so an invalid option throws while the list is still
    // untouched.
    const auto sorter = GetSorter(sortOption);
    // Stable: items that the keys do not tell apart stay where they were, and do not trade places each time the list
    // is sorted again.
    std::ranges::stable_sort(itemsList, [&](const auto& a, const auto& b) { return sorter(*a, *b) < 0; });
}

ItemComparison ItemsHandler::GetSorter(InventorySortOption sortOption) {
    switch (sortOption) {
    case InventorySortOption::Latest:
        return &SortLatest;
    case InventorySortOption::Oldest:
        return &SortOldest;
    case InventorySortOption::AscendQuantity:
        return &SortNumberAscending;
    case InventorySortOption::DescendQuantity:
        return &SortNumberDescending;
    case InventorySortOption::Expiration:
        return &SortExpiration;
    }
    // Reached only by a value outside the enumerators above, such as one cast from a stored
    // number. A new option needs its own case.
    throw ArgumentError("Sort option out of range");
}

int ItemsHandler::SortLatest(const ItemExpanded& itemA, const ItemExpanded& itemB) {
    // The arguments are swapped to put the newest first. Items created at the same moment are
    // ordered by group, highest first, as in SortOldest.
    const int byTime = CompareTimes(itemB.CreatedTime(), itemA.CreatedTime());
    return byTime != 0 ? byTime : SortGroup(itemA, itemB, false);
}

int ItemsHandler::SortOldest(const ItemExpanded& itemA, const ItemExpanded& itemB) {
    const int byTime = CompareTimes(itemA.CreatedTime(), itemB.CreatedTime());
    return byTime != 0 ? byTime : SortGroup(itemA, itemB, false);
}

int ItemsHandler::SortNumberAscending(const ItemExpanded& itemA, const ItemExpanded& itemB) {
    // Equal counts fall back to the group, lowest first, whichever way the counts themselves are
    // ordered.
    const int byCount = Sign(itemA.Count() - itemB.Count());
    return byCount != 0 ? byCount : SortGroup(itemA, itemB, true);
}

int ItemsHandler::SortNumberDescending(const ItemExpanded& itemA, const ItemExpanded& itemB) {
    const int byCount = Sign(itemB.Count() - itemA.Count());
    return byCount != 0 ? byCount : SortGroup(itemA, itemB, true);
}

int ItemsHandler::SortExpiration(const ItemExpanded& itemA, const ItemExpanded& itemB) {
    const auto& a = itemA.ExpireTime();
    const auto& b = itemB.ExpireTime();
    int byExpiry = 0;
    // Two times are compared directly, earliest first. If only one item has a time, the item
    // without one goes first; if neither has, the result stays 0 and the item code decides.
    if (a && b)
        byExpiry = CompareTimes(*a, *b);
    else if (a || b)
        byExpiry = a ? 1 : -1;
    return byExpiry != 0 ? byExpiry : SortItemCode(itemA, itemB, true);
}

int ItemsHandler::SortGroup(const ItemExpanded& itemA, const ItemExpanded& itemB, bool ascending) {
    const auto difference = itemA.StaticItem->Group - itemB.StaticItem->Group;
    // For groups 3 and 5 the difference is -2, which gives -1 ascending and 1 descending.
    return Sign(ascending ? difference : -difference);
}

int ItemsHandler::SortItemCode(const ItemExpanded& itemA, const ItemExpanded& itemB, bool ascending) {
    const auto a = itemA.ItemCode();
    const auto b = itemB.ItemCode();
    // The inner comparison yields a bool that converts to 1 for the opposite order and 0 for equal
    // codes.
    return ascending ? (a < b ? -1 : a > b) : (b < a ? -1 : b > a);
}

bool ItemsHandler::IsExpired(const std::optional<DateTime>& expireAt, DateTime synchronizedDate) {
    // An item counts as expired from the very moment of its expiry time. Both times are brought to
    // UTC first so that a local and a universal time compare correctly. A missing time never
    // expires.
    return expireAt && expireAt->ToUniversalTime() <= synchronizedDate.ToUniversalTime();
}

// Works on its own copy of the vector and hands that back, with the remaining items in their
// original order.
std::vector<Ref<Server::Item>> ItemsHandler::GetNonExpiredItems(std::vector<Ref<Server::Item>> items,
                                                                DateTime synchronizedDate) {
    std::erase_if(items, [&](const auto& item) { return IsExpired(item->ExpireAt, synchronizedDate); });
    return items;
}

} // namespace VEXO::Game
