#include "Game/Handlers/Items/ItemsHandler.h"

#include "Engine/Base/Strings.h"
#include "Game/ConstantData/StaticTables.h"

#include <algorithm>
#include <array>

namespace VEXO::Game {

namespace {

struct CurrencyIcons {
    CurrencyItemID Currency;
    const char* Key;
    /// Whether a row's `MaxValue` is still within it.
    bool IncludesMax;
    const char* Default;
};

using namespace ItemConstants;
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

} // namespace

ItemType ItemsHandler::GetItemTypeByCode(const std::string& itemCode) {
    return ItemType{itemCode.size() < 4 ? 0 : Strings::TryParseInt(itemCode.substr(2, 2)).value_or(0)};
}

bool ItemsHandler::IsItemUsable(ItemType itemType) {
    using enum ItemType;
    constexpr std::array Usable = {ItemTypePackage,           ItemTypePlayerpack,         ItemTypeBpcard,
                                   ItemTypeJerseycard,        ItemTypeCrestcard,          ItemTypeRandombox,
                                   ItemTypeCoachingpoint,     ItemTypeLockerroom,         ItemTypeTeampackage,
                                   ItemTypeSpecialcoachpack,  ItemTypeVoucherPlayer,      ItemTypeVoucherCoach,
                                   ItemTypeVoucherHeadhunter, ItemTypeSupportersCoinPack, ItemTypeTrainingCoinPack};
    return std::ranges::count(Usable, itemType) > 0;
}

bool ItemsHandler::IsVipItem(const Server::StaticITEM& staticItem) {
    return staticItem.Group == static_cast<int>(ItemGroup::Vip);
}

bool ItemsHandler::IsMobileVipItem(const Server::StaticITEM& staticItem) {
    return staticItem.Group == static_cast<int>(ItemGroup::MVip);
}

bool ItemsHandler::IsVoucherSpecialCoach(const Ref<Server::ItemOpts>& itemOpts) {
    return itemOpts && itemOpts->TrainerType == "special_train";
}

std::string ItemsHandler::GetItemName(const IStaticTables& staticData, const std::string& itemCode) {
    const auto row = staticData.FindItemRow(itemCode);
    return row ? row->Name : std::string();
}

bool ItemsHandler::IsCurrency(std::int64_t itemCode) {
    return itemCode >= static_cast<int>(CurrencyItemID::Bp) && itemCode <= static_cast<int>(CurrencyItemID::Mc);
}

CurrencyItemID ItemsHandler::ItemIdToCurrencyItemID(std::int64_t itemId) {
    if (!IsCurrency(itemId) || !IsEnumDefined(static_cast<CurrencyItemID>(itemId)))
        throw ArgumentError("The item " + std::to_string(itemId) + " is no currency.");
    return static_cast<CurrencyItemID>(itemId);
}

std::string ItemsHandler::GetCurrencyIcon(CurrencyItemID currencyId, const BigInteger& amount,
                                          const IStaticTables& staticData, bool isSmallImage) {
    const auto* icons = std::ranges::find(IconsByCurrency, currencyId, &CurrencyIcons::Currency);
    if (icons == std::end(IconsByCurrency))
        return {};
    if (!isSmallImage && currencyId != CurrencyItemID::Fan)
        return icons->Default;

    if (const auto& table = staticData.InstantItemIconTable()) {
        for (const auto& row : table->ValueOr(icons->Key)) {
            if (amount >= row->MinValue && (icons->IncludesMax ? amount <= row->MaxValue : amount < row->MaxValue))
                return row->IconId;
        }
    }
    return currencyId == CurrencyItemID::VellCash ? DefaultVellCashIconSmall : icons->Default;
}

bool ItemsHandler::IsExpired(const std::optional<DateTime>& expireAt, DateTime synchronizedDate) {
    return expireAt && expireAt->ToUniversalTime() <= synchronizedDate.ToUniversalTime();
}

std::vector<Ref<Server::Item>> ItemsHandler::GetNonExpiredItems(std::vector<Ref<Server::Item>> items,
                                                                DateTime synchronizedDate) {
    std::erase_if(items, [&](const auto& item) { return IsExpired(item->ExpireAt, synchronizedDate); });
    return items;
}

bool ItemsHandler::HasExpireTime(const std::optional<DateTime>& expireAt) {
    return expireAt && expireAt->Year() < ItemExpirationDateMaxYear;
}

} // namespace VEXO::Game
