/*
 * Chooses the wording for items: names, opening titles, filter and sort labels, error popups, and
 * the tooltips of craft items and trade coupons. Most functions map an enum or a state to a
 * localization key and then either return the localized text, return the key itself, or set it on
 * a label, so check which of the three a function does before using its result. Both tooltip
 * builders append coloured lines to one string and share the helpers at the top for ranges, class
 * names and colour. Nothing is kept between calls; the theme and the currency names come from the
 * service locator when needed.
 */
#include "Game/Handlers/Items/ItemLocalization.h"

#include "Engine/Base/Strings.h"
#include "Game/ConstantData/StaticTables.h"
#include "Game/ConstantData/TransferMarketConstants.h"
#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Localization/KeyTable.h"
#include "Game/Localization/Localization.h"
#include "Game/Localization/LocalizationKeys.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Localization/TimeLocalization.h"
#include "Game/Logger/Loggers.h"
#include "Game/Theme/ColorTheme.h"

#include <fmt/core.h>

#include <algorithm>

namespace VEXO::Game {

using Core::ServiceLocator;
using enum ItemType;

namespace {

using ClassIds = std::optional<std::vector<std::int64_t>>;

// The three wordings of one limit, chosen by which of its bounds are present. Callers fill it by
// position, and as the fields have one type, a swapped pair would compile and show the wrong
// wording.
struct RangeKeys {
    const char* Both;
    const char* MinOnly;
    const char* MaxOnly;
};

// The break comes first, so lines can be appended one after another without a separator and the
// block can follow directly on other text.
std::string ColouredLine(Color colour, const std::string& description) {
    return "<br><color=#" + colour.ToHex() + ">" + description + "</color>";
}

// Has the same signature as AsMoney, so that either can be passed to DescribeRange as the way to
// write a bound.
std::string InDigits(std::int64_t number) {
    return std::to_string(number);
}

std::string AsMoney(std::int64_t number) {
    return CurrencyFormatHandler::FormatCurrency(number);
}

// With Min 80 and Max 90 it uses keys.Both with "80" and "90"; with Min alone, keys.MinOnly with
// "80". A range without bounds gives an empty string. Bounds are tested for presence, not value,
// so a bound of 0 is still written.
std::string DescribeRange(const Server::Constraint& range, RangeKeys keys,
                          std::string (*write)(std::int64_t) = InDigits) {
    if (range.Min && range.Max)
        return LocalizeKey(keys.Both, {write(*range.Min), write(*range.Max)});
    if (range.Min)
        return LocalizeKey(keys.MinOnly, {write(*range.Min)});
    return range.Max ? LocalizeKey(keys.MaxOnly, {write(*range.Max)}) : "";
}

// An absent list counts as an empty one and gives no names. Names keep the order of the ids; id 3,
// for instance, is looked up as "CLASS_NAME_3".
std::vector<std::string> ClassNames(const ClassIds& ids) {
    std::vector<std::string> names;
    for (const auto id : ids.value_or(ClassIds::value_type()))
        names.push_back(LocalizeKey("CLASS_NAME_" + std::to_string(id)));
    return names;
}

// For keys from a lookup that may have found nothing: an empty key stays empty text and is not
// looked up.
std::string TextOrNothing(const std::string& key) {
    return key.empty() ? key : LocalizeKey(key);
}

} // namespace

namespace ItemLocalization {

namespace {

// Picks the title key in order of precedence: first the types whose title also depends on the
// group, on opening several or on the kind of coach, then the remaining types by type, then by
// group, and last the generic title.
std::string OpenTitleKey(ItemType type, ItemGroup group, bool multiOpen, bool isSpecialCoach) {
    // The last resort, which only usable types have; for the others it is empty, and so is the
    // result when neither type nor group is listed.
    const char* generic = ItemsHandler::IsItemUsable(type) ? "ITEM_OPEN_TITLE" : "";
    switch (type) {
    case ItemTypePackage:
    case ItemTypeRandombox:
        return group == ItemGroup::RandomBox ? "M_MULTI_ITEM_USE_PROGRESS_TITLE_BOX"
                                             : "M_MULTI_ITEM_USE_PROGRESS_TITLE_PACKAGE";
    case ItemTypeJerseycard:
    case ItemTypeCrestcard:
    case ItemTypeLockerroom:
        // Opening several gives one common title for all three types, so this test must come
        // before the choice by group.
        if (multiOpen)
            return "M_MULTI_ITEM_USE_RESULT_LOCKER";
        return ChooseKey(
            group, {{ItemGroup::JerseyPack, "ITEM_OPEN_JERSEYPACK"}, {ItemGroup::CrestPack, "ITEM_OPEN_CRESTPACK"}},
            generic);
    case ItemTypeSpecialcoachpack:
        return multiOpen ? "M_MULTI_ITEM_USE_PROGRESS_TITLE_TRAINING" : "M_COACHPACKAGE_RESULT_TITLE";
    case ItemTypeVoucherCoach:
        return isSpecialCoach ? "M_SPECIALCOACH_VOUCHER_POPUP_TITLE" : "M_COACH_VOUCHER_POPUP_TITLE";
    default:
        break;
    }
    // Worked out before the choice by type because it is that choice's fallback. An ItemTypeBpcard
    // in the Package group thus gets "ITEM_OPEN_BPCARDPACK", while a type not listed below in the
    // FanPack group gets "INVENTORY_FAN".
    const std::string byGroup = ChooseKey(group,
                                          {{ItemGroup::Package, "INVENTORY_PACKAGE"},
                                           {ItemGroup::JerseyPack, "INVENTORY_JERSEY"},
                                           {ItemGroup::CrestPack, "INVENTORY_CREST"},
                                           {ItemGroup::NameChangePack, "INVENTORY_CHANGENAME"},
                                           {ItemGroup::StadiumPack, "INVENTORY_STADIUM"},
                                           {ItemGroup::FanPack, "INVENTORY_FAN"},
                                           {ItemGroup::New, "INVENTORY_NEW"}},
                                          generic);
    // The type wins over the group. The fallback is passed as a raw pointer, so byGroup has to be
    // a named string that lives until the call is over.
    return ChooseKey(type,
                     {{ItemTypePlayerpack, "ITEM_OPEN_PLAYERCARD_M"},
                      {ItemTypeBpcard, "ITEM_OPEN_BPCARDPACK"},
                      {ItemTypeCoachingpoint, "M_ITEM_OPEN_CP_PACK_TITLE"},
                      {ItemTypeTeampackage, "M_TEAMPACKAGE_RESULT_TITLE"},
                      {ItemTypeVoucherPlayer, "M_PLAYER_VOUCHER_POPUP_TITLE"},
                      {ItemTypeVoucherHeadhunter, "M_HEADHUNTER_VOUCHER_POPUP_TITLE"},
                      {ItemTypeSupportersCoinPack, "M_ITEM_OPEN_SUPPORTERSCOINPACK"},
                      {ItemTypeTrainingCoinPack, "M_ITEM_OPEN_TRAININGCOINPACK"}},
                     byGroup.c_str());
}

// An empty key means that the caller's lookup found nothing. The label is then blanked, so that it
// doesn't go on showing what it held before, and the complaint is logged instead of thrown.
void SetKeyOrComplain(LocalizedText& label, const std::string& key, const std::string& complaint) {
    if (!key.empty()) {
        label.SetTable(LocalizationTables::MLanguageString).SetKey(key);
        return;
    }
    label.SetText("");
    Loggers::LocalizationLogger.LogError(complaint);
}

// typeName only selects the colour from the theme and doesn't appear in the text.
std::string MakeCraftItemTooltipHtmlText(std::string_view typeName, const std::string& desc) {
    return ColouredLine(ServiceLocator::Get<ColorTheme>().GetCraftItemTooltipColor(typeName), desc);
}

// All names go into a single line as one argument, joined by commas. An absent or empty list adds
// no line at all, so callers can append the result unconditionally.
std::string GetCraftItemClassDesc(const char* key, const ClassIds& ids) {
    const auto names = ClassNames(ids);
    return names.empty() ? "" : MakeCraftItemTooltipHtmlText("class", LocalizeKey(key, {Strings::Join(names, ", ")}));
}

} // namespace

// Sums up an opening in one of three ways: by the item's name when it gave no cards, by the
// players' names when they are found in the club, and by the number of cards when none of them is.
std::string GetUnseenOpeningText(const ItemExpanded& opened, const std::vector<std::string>& cardIds,
                                 const PlayerList& club) {
    if (cardIds.empty())
        return Localize("$M_ITEM_OPENED_CLOSED", {GetItemName(opened)});
    std::string names;
    // Walks the club and not the ids, so the names come in the club's order. Ids that the club
    // doesn't hold are passed over: of three ids with two in the club, two names are listed.
    for (const auto& card : club)
        if (std::ranges::find(cardIds, card->ServerPlayerId()) != cardIds.end())
            names += (names.empty() ? "" : ", ") + card->Name;
    // Cards were received but no name could be found for them, as when the club list passed in
    // doesn't contain them yet, so only their number is told.
    if (names.empty())
        return Localize("$M_ITEM_OPENED_CARDS_JOINED", {std::ssize(cardIds)});
    return Localize("$M_ITEM_OPENED_PLAYERS_JOINED", {names});
}

std::string GetItemName(const ItemExpanded& item) {
    return GetItemName(item.ItemCode(), item.Count(), item.StaticItem);
}

// Currencies are checked first: their name comes from the localization, which is also given the
// count, and needs no static row. Anything else takes the row's name, or an empty string when
// staticItem is null.
std::string GetItemName(std::int64_t itemCode, const BigInteger& itemCount, const Ref<Server::StaticITEM>& staticItem) {
    if (ItemsHandler::IsCurrency(itemCode))
        return ServiceLocator::Get<Localization>().GetCurrencyName(itemCode, itemCount);
    return staticItem ? staticItem->Name : "";
}

// Only a count of exactly 1 gets the singular wording; 0 gets the plural one. Both keys receive
// the count.
std::string GetItemOpenMultipleText(std::int64_t itemCount) {
    return LocalizeKey(itemCount == 1 ? "ITEM_OPEN_ONE" : "ITEM_OPEN_MULTIPLE", {itemCount});
}

std::string GetCountString(std::int64_t count) {
    return LocalizeKey("M_MULTI_ITEM_USE_RESULT_OPEN_COUNT", {count});
}

// Returns the key with its leading '$', not localized text. A category added to the enum must be
// added here too, since one that isn't listed throws.
std::string GetFilterLabelByCategory(AcquisitionPathFilter category) {
    using enum AcquisitionPathFilter;
    const std::string key = ChooseKey(category, {{Reward, "$M_INBOX_SORTING_REWARD"},
                                                 {Event, "$M_INBOX_SORTING_EVENT"},
                                                 {Mission, "$M_INBOX_SORTING_MISSION"},
                                                 {Purchase, "$M_INBOX_SORTING_BUY"},
                                                 {Gift, "$M_INBOX_SORTING_GIFT"},
                                                 {Merge, "$M_INBOX_SORTING_MERGE"}});
    if (key.empty())
        throw std::out_of_range("category: Item category out of range");
    return key;
}

// Returns a key, not localized text.
std::string GetSortLabel(bool ascending) {
    return ascending ? "M_INBOX_ARRAY_NEW" : "M_INBOX_ARRAY_OLD";
}

// Returns localized text, unlike GetFilterLabelByCategory, and gives an empty string for a group
// that isn't listed where that function throws. None reads as "all" because it is the filter that
// shows every item. NameChangePack and ClubChange share one label.
std::string GetGroupLabel(ItemGroup group) {
    using enum ItemGroup;
    return TextOrNothing(ChooseKey(group, {{None, "INVENTORY_ALL"},
                                           {Package, "INVENTORY_PACKAGE"},
                                           {PlayerPack, "INVENTORY_PLAYERCARDPACK"},
                                           {BpCardPack, "INVENTORY_BPCARDPACK"},
                                           {JerseyPack, "INVENTORY_JERSEY"},
                                           {CrestPack, "INVENTORY_CREST"},
                                           {NameChangePack, "COMMON_ITEM_FILTER_6"},
                                           {StadiumPack, "INVENTORY_STADIUM"},
                                           {FanPack, "INVENTORY_FAN"},
                                           {VellCash, "CASHSHOP_DEFAULT_CURRENCY_VELLCASH"},
                                           {Simulation, "COMMON_ITEM_FILTER_11"},
                                           {MVpPackAndroid, "GROUP_M_VPPACK_ANDROID"},
                                           {MVpPackIos, "GROUP_M_VPPACK_IOS"},
                                           {Vip, "ACCOUNT_EXPREWARD_VIP"},
                                           {StarPoint, "CASHSHOP_DEFAULT_CURRENCY_STARPOINT"},
                                           {ClubChange, "COMMON_ITEM_FILTER_6"},
                                           {RandomBox, "M_COMMON_ITEM_FILTER_12"},
                                           {Etc, "M_COMMON_ITEM_FILTER_13"},
                                           {TradeCoupon, "COMMON_ITEM_FILTER_20"},
                                           {TarvoLiveBanner, "INVENTORY_BANNER"},
                                           {LockerRoom, "M_LOCKERROOM_INVENTORY_FILTER"},
                                           {TeamPackage, "M_COMMON_ITEM_FILTER_25"},
                                           {SpecialCoachPack, "COMMON_ITEM_FILTER_26"},
                                           {ExclusiveCurrency, "COMMON_ITEM_FILTER_27"},
                                           {Craft, "M_COMMON_ITEM_FILTER_29"},
                                           {VoucherPlayer, "M_COMMON_ITEM_FILTER_31"},
                                           {VoucherCoach, "M_COMMON_ITEM_FILTER_32"},
                                           {VoucherHeadhunter, "M_COMMON_ITEM_FILTER_33"},
                                           {New, "INVENTORY_NEW"}}));
}

// Returns localized text. An option that isn't listed throws, so a new sort option needs its label
// here before it can be shown.
std::string GetSortOptionLabel(InventorySortOption sortOption) {
    using enum InventorySortOption;
    const std::string key = ChooseKey(sortOption, {{Latest, "INVENTORY_ARRAY_NEW"},
                                                   {Oldest, "INVENTORY_ARRAY_OLD"},
                                                   {AscendQuantity, "INVENTORY_ARRAY_NUMSMALL"},
                                                   {DescendQuantity, "INVENTORY_ARRAY_NUMBIG"},
                                                   {Expiration, "INVENTORY_ARRAY_EXPIRATION"}});
    if (key.empty())
        throw ArgumentError("Sort option out of range");
    return LocalizeKey(key);
}

// Gives the title and the body of the error popup as keys, title first. The message must match
// exactly. Two errors have a title of their own; the others share the common one and differ in the
// body, so "ITEM_IS_EXPIRED" gives the common title with "$M_NOTICE_ITEM_EXPIRATION", and an
// unknown message gives it with the general error text.
std::pair<std::string, std::string> GetErrorMessageTexts(const std::string& errorMessage) {
    if (errorMessage == "INVALID_DAILY_BASE_PRICE_INFO")
        return {"$M_DRAFTPACK_PLAYERLIST_POPUP_TITLE", "$M_DRAFTPACK_PLAYERLIST_POPUP_DESC"};
    if (errorMessage == "RESTRICTED_ITEM")
        return {"$M_BAN_USE_ITEM_POPUP_TITLE", "$M_BAN_USE_ITEM_POPUP_DESC"};
    return {LocalizationKeys::CommonPopupTitle, ChooseKey(errorMessage,
                                                          {{"ITEM_IS_EXPIRED", "$M_NOTICE_ITEM_EXPIRATION"},
                                                           {"PLAYER_COUNT_IS_OVER", "$PLAYER_COUNT_IS_OVER"},
                                                           {"COACH_COUNT_IS_OVER", "$COACH_COUNT_IS_OVER"},
                                                           {"RECRUIT_COUNT_IS_OVER", "$RECRUIT_COUNT_IS_OVER"}},
                                                          "$ITEM_COMMON_ERROR_INFO")};
}

// Tells the listed types, which get the "nonuse" text, from all the others, which are reported as
// an unsupported type.
std::string GetUnusableItemText(ItemType itemType) {
    constexpr std::array UsedElsewhere = {ItemTypeNonuse, ItemTypeTradecoupon, ItemTypePlayerCraftRetry,
                                          ItemTypePlayerCraftProtect};
    return LocalizeKey(std::ranges::count(UsedElsewhere, itemType) > 0 ? "M_ITEM_NONUSE_ITEM_DES"
                                                                       : "M_ITEM_UNSUPPORT_ITEM_TYPE_DES");
}

// Whether a coach voucher is for a special coach is read from the options on the server's item, so
// only this overload can give the special coach title.
std::string GetItemOpenTitle(const ItemExpanded& item, bool multiOpen) {
    const bool isSpecialCoach = ItemsHandler::IsVoucherSpecialCoach(item.ServerItem->Opts);
    return LocalizeKey(OpenTitleKey(item.ItemType, item.Group(), multiOpen, isSpecialCoach), {item.Name()});
}

// For callers that have a type but no inventory item. Without server options a coach voucher gets
// the ordinary coach title, and the name argument is left empty.
std::string GetItemOpenTitle(ItemType itemType, const Ref<Server::StaticITEM>& staticItem, bool multiOpen) {
    // A null row counts as group 0, so the title then depends on the type.
    const auto group = static_cast<ItemGroup>(staticItem ? staticItem->Group : 0);
    return LocalizeKey(OpenTitleKey(itemType, group, multiOpen, false), {""});
}

// Meant for ItemTypeSpecialcoachpack alone, for which the single opening leads to
// "M_COACHPACKAGE_RESULT_TITLE". Any other type is logged as an error but still gets the generic
// title, so the caller has something to show.
std::string GetCoachPackOpenTitle(const ItemExpanded& item) {
    if (item.ItemType == ItemTypeSpecialcoachpack)
        return GetItemOpenTitle(item, false);
    Loggers::DefaultLogger.LogError("Item isn't valid coach pack");
    return LocalizeKey("ITEM_OPEN_TITLE");
}

// Sets the progress title for opening several items, with their number as its argument:
// ItemTypeTeampackage and a count of 5 give the Player key with 5.
void SetMultiOpenTitleKey(LocalizedText& localizedText, ItemType itemType, int itemsOpenedCount) {
    constexpr auto Player = "$M_MULTI_ITEM_USE_PROGRESS_TITLE_PLAYER";
    constexpr auto Currency = "$M_MULTI_ITEM_USE_PROGRESS_TITLE_CURRENCY";
    constexpr auto Locker = "$M_MULTI_ITEM_USE_PROGRESS_TITLE_LOCKER";
    const std::string key =
        ChooseKey(itemType, {{ItemTypePackage, "$M_MULTI_ITEM_USE_PROGRESS_TITLE_PACKAGE"},
                             {ItemTypePlayerpack, Player},
                             {ItemTypeTeampackage, Player},
                             {ItemTypeBpcard, Currency},
                             {ItemTypeStarpoint, Currency},
                             {ItemTypeCoachingpoint, Currency},
                             {ItemTypeExclusiveCurrency, Currency},
                             {ItemTypeSupportersCoinPack, Currency},
                             {ItemTypeTrainingCoinPack, Currency},
                             {ItemTypeJerseycard, Locker},
                             {ItemTypeCrestcard, Locker},
                             {ItemTypeLockerroom, Locker},
                             {ItemTypeRandombox, "$M_MULTI_ITEM_USE_PROGRESS_TITLE_BOX"},
                             {ItemTypeSpecialcoachpack, "$M_MULTI_ITEM_USE_PROGRESS_TITLE_TRAINING"}});
    // For a type that isn't listed the label keeps what it showed before; it is neither cleared
    // nor logged, unlike in SetKeyOrComplain.
    if (!key.empty())
        localizedText.SetKey(key, {itemsOpenedCount});
}

// A currency that isn't listed blanks the label and logs the currency's enum name.
void SetCurrencyPackResultTitle(CurrencyItemID currencyId, LocalizedText& changedText) {
    using enum CurrencyItemID;
    // Every title here is a message key, the supporters' coins' too: without its '$' the label would show the key's
    // name itself in place of the title.
    SetKeyOrComplain(changedText,
                     ChooseKey(currencyId, {{Bp, "$M_MULTI_ITEM_USE_RESULT_BP"},
                                            {CoachingPoint, "$M_MULTI_ITEM_USE_RESULT_CP"},
                                            {TrainingCoin, "$M_MULTI_ITEM_USE_RESULT_CP"},
                                            {SupportersCoin, "$M_ITEM_OPEN_SUPPORTERSCOINPACK"}}),
                     fmt::format("No title found for {0}", EnumName(currencyId)));
}

void SetCurrencyPackResultMessage(CurrencyItemID currencyId, LocalizedText& changedText) {
    using enum CurrencyItemID;
    // The complaint is an argument, so it is formatted on every call, even when a key is found and
    // it goes unused.
    SetKeyOrComplain(changedText,
                     ChooseKey(currencyId, {{Bp, "$ITEM_OPEN_BP_MSG"},
                                            {CoachingPoint, "$ITEM_OPEN_CP_MSG"},
                                            {SupportersCoin, "$M_ITEM_OPEN_SC_MSG"},
                                            {TrainingCoin, "$M_ITEM_OPEN_TC_MSG"}}),
                     fmt::format("No message found for {0}", EnumName(currencyId)));
}

// The name is looked up in the static tables by the code written as text, so no item object is
// needed. The label's table is left as it is.
void SetMultiUseOriginText(LocalizedText& partName, const IStaticTables& staticData, std::int64_t itemCode) {
    partName.SetKey("$M_MULTI_ITEM_USE_RESULT_TOOLTIP_ORIGIN",
                    {ItemsHandler::GetItemName(staticData, std::to_string(itemCode))});
}

// Builds the tooltip as one string, in the order expiry, retries, overall, grade, price, classes.
// Each part is left out when the item has no such data, and an item with none of them gives an
// empty string.
std::string GetCraftItemFullDesc(const ItemExpanded& item) {
    std::string text;
    if (const auto expiry = GetExpirationDateText(item.ExpireTime()))
        text += MakeCraftItemTooltipHtmlText("expire", *expiry);
    // An absent retry count is read as 0, and 0 writes no line.
    if (const auto retries = item.StaticItem->RetryCount.value_or(0); retries > 0)
        text += MakeCraftItemTooltipHtmlText("retry", Localize("$M_PLAYERCRAFT_ITEM_TOOLTIP_RETRY_COUNT", {retries}));
    // Must come before the binding below, which dereferences the constraints. The expiry and retry
    // lines don't depend on them and are already in the text.
    if (!item.StaticItem->Constraints)
        return text;

    constexpr RangeKeys OvrKeys{"M_PLAYERCRAFT_ITEM_TOOLTIP_OVR_MINMAX", "M_PLAYERCRAFT_ITEM_TOOLTIP_OVR_MIN",
                                "M_PLAYERCRAFT_ITEM_TOOLTIP_OVR_MAX"};
    constexpr RangeKeys GradeKeys{"M_PLAYERCRAFT_ITEM_TOOLTIP_GRADE_MINMAX", "M_PLAYERCRAFT_ITEM_TOOLTIP_GRADE_MIN",
                                  "M_PLAYERCRAFT_ITEM_TOOLTIP_GRADE_MAX"};
    constexpr RangeKeys PriceKeys{"M_PLAYERCRAFT_ITEM_TOOLTIP_PRICE_MINMAX", "M_PLAYERCRAFT_ITEM_TOOLTIP_PRICE_MIN",
                                  "M_PLAYERCRAFT_ITEM_TOOLTIP_PRICE_MAX"};
    // The names are bound by position, not by name, so their order has to follow the members of
    // the constraints.
    const auto& [ovr, grade, price, classes] = *item.StaticItem->Constraints;
    if (ovr)
        text += MakeCraftItemTooltipHtmlText("ovr", DescribeRange(*ovr, OvrKeys));
    if (grade)
        text += MakeCraftItemTooltipHtmlText("grade", DescribeRange(*grade, GradeKeys));
    // The only range here whose bounds are amounts of money, hence the other writer; the ranges
    // above use plain digits.
    if (price)
        text += MakeCraftItemTooltipHtmlText("price", DescribeRange(*price, PriceKeys, AsMoney));
    // Both lists may be filled, which gives two lines, the whitelist first.
    if (classes) {
        text += GetCraftItemClassDesc("M_PLAYERCRAFT_ITEM_TOOLTIP_CLASS_WHITELIST", classes->Whitelist);
        text += GetCraftItemClassDesc("M_PLAYERCRAFT_ITEM_TOOLTIP_CLASS_BLACKLIST", classes->Blacklist);
    }
    return text;
}

// No value means that there is no expiry to show, which lets GetCraftItemFullDesc leave the line
// out. The check has to come first, as the time is dereferenced afterwards. The date is converted
// to the player's local time.
std::optional<std::string> GetExpirationDateText(const std::optional<DateTime>& expireTime) {
    if (!ItemsHandler::HasExpireTime(expireTime))
        return std::nullopt;
    return LocalizeKey("M_ITEM_LIMITDATE", CraftingLocalization::DateAndClock(expireTime->ToLocalTime()));
}

// With 10 required, 10 nominated gives the "SELECTED_COUNT" key and 7 gives the
// "SELECTED_LOW_COUNT" one.
std::string GetNominatedPlayersCountKey(int nominated, int required) {
    return nominated == required ? "$M_ITEM_SELECTPAGE_DRAFTCARDPACK_SELECTED_COUNT"
                                 : "$M_ITEM_SELECTPAGE_DRAFTCARDPACK_SELECTED_LOW_COUNT";
}

// required only decides the wording; the numbers shown are nominated and available, in that order.
void SetNominatedPlayersCount(LocalizedText& text, int nominated, int available, int required) {
    text.SetTable(LocalizationTables::MLanguageString)
        .SetKey(GetNominatedPlayersCountKey(nominated, required), {nominated, available});
}

std::string GetDraftPackDescriptionAdditionalText(const ItemExpanded& item, bool isDrawMinOvrPlayerPricePack,
                                                  std::int64_t availables, std::int64_t required) {
    // DrawMinPlayer is tested for presence, so a draft pack whose row holds 0 there still counts
    // as priced.
    const bool isPricedDraft = item.ItemCategory == ItemCategory::PlayerPackDraft && item.StaticItem->DrawMinPlayer;
    std::string text;
    if (isPricedDraft)
        text += "<br>" + LocalizeKey("M_ITEM_OPEN_CRAFTPACK_TOOLTIP_MINPRICE", {availables});
    // A priced draft gets both lines, first with availables and then with required. A pack flagged
    // only by isDrawMinOvrPlayerPricePack gets this one alone, and any other pack gets an empty
    // string.
    if (isPricedDraft || isDrawMinOvrPlayerPricePack)
        text += "<br>" + LocalizeKey("M_ITEM_OPEN_CRAFTPACK_DESC_MINPRICE", {required});
    return text;
}

// No value means that the nominated count is exactly the required one and there is nothing to
// explain.
std::optional<std::string> GetUnusableDraftPackItemText(const ItemExpanded& item, int nominatedEditCount,
                                                        int required) {
    if (nominatedEditCount == required)
        return std::nullopt;
    // The row may lack this number; the message is then shown with an empty argument instead of a
    // made-up 0.
    const auto& availables = item.StaticItem->Availables;
    return LocalizeKey("M_ITEM_OPEN_DRAFTCARDPACK_LOWPOOL_INFO", {availables ? InDigits(*availables) : ""});
}

std::string GetMinOvrDescriptionText(std::int64_t minPlayersAvailable) {
    return LocalizeKey("M_ITEM_OPEN_CRAFTPACK_DESC_MINOVR", {minPlayersAvailable});
}

std::string GetBpReplacementDescription() {
    return LocalizeKey("M_CREST_JERSEY_ITEM_USE_DESCRIPTION4");
}

std::string GetCrestJerseyMultiDuplicatedTitle() {
    return LocalizeKey("CREST_JERSEY_POPUP_DUPLICATED");
}

std::string GetCrestJerseyMultiDuplicatedDescription(const std::string& bp) {
    return LocalizeKey("CREST_JERSEY_POPUP_REPLACE", {bp});
}

// Jersey and crest packs have their own description; every other group falls back to the locker
// room one.
std::string GetLockerRoomPcItemDescription(ItemGroup group) {
    return LocalizeKey(ChooseKey(group,
                                 {{ItemGroup::JerseyPack, "M_CREST_JERSEY_ITEM_USE_DESCRIPTION3"},
                                  {ItemGroup::CrestPack, "M_CREST_ITEM_USE_DESCRIPTION"}},
                                 "M_MULTI_ITEM_USE_RESULT_LOCKER_PC_DESC"));
}

} // namespace ItemLocalization

namespace TradeCouponLocalization {

namespace {

// The counterpart of MakeCraftItemTooltipHtmlText, with the coupon colours of the theme.
std::string MakeTradeCouponTooltipHtmlText(std::string_view type, const std::string& description) {
    return ColouredLine(ServiceLocator::Get<ColorTheme>().GetTradeCouponTooltipColor(type), description);
}

// Builds one coloured line from several pieces. The first name uses firstKey and later ones the
// "MULTI" key, with the still empty text marking the first: two classes give firstKey with the
// first name, followed directly by "MULTI" with the second. Without names there is no line.
std::string GetCouponClassDescription(const char* firstKey, const ClassIds& ids) {
    std::string text;
    for (const auto& name : ClassNames(ids))
        text += LocalizeKey(text.empty() ? firstKey : "TRANSFER_FEE_COUPON_TOOLTIP_CLASS_MULTI", {name});
    return text.empty() ? text : MakeTradeCouponTooltipHtmlText("class", text);
}

} // namespace

// Starts with a break of its own ahead of the one that begins each line, so the result is never
// empty, even for a coupon without any details.
std::string GetDescription(const Server::StaticITEM& coupon) {
    using namespace TransferMarketCouponConstants;
    std::string text = "<br>";
    if (coupon.DiscountType) {
        const std::string key =
            ChooseKey(*coupon.DiscountType, {{TradeCouponTypePlus, "TRANSFER_FEE_COUPON_TOOLTIP_TYPE_PLUS"},
                                             {TradeCouponTypeMultiple, "TRANSFER_FEE_COUPON_TOOLTIP_TYPE_MULTIPLE"}});
        text += MakeTradeCouponTooltipHtmlText(TradeCouponType, TextOrNothing(key));
    }
    // The rate is tested for presence, but what is shown is the row's DiscountPercent().
    if (coupon.DiscountRate)
        text += MakeTradeCouponTooltipHtmlText(
            TradeCouponRate, LocalizeKey("TRANSFER_FEE_COUPON_TOOLTIP_PERCENT", {coupon.DiscountPercent()}));
    // The fee limit is an amount of BP and is written as every other amount is, not as bare digits.
    if (coupon.DiscountMax)
        text += MakeTradeCouponTooltipHtmlText(
            TradeCouponDiscountLimit, LocalizeKey("TRANSFER_FEE_COUPON_TOOLTIP_LIMIT", {AsMoney(*coupon.DiscountMax)}));
    // Type, rate and limit stand apart from the constraints, so they are written before this
    // return; what follows dereferences the constraints.
    if (!coupon.Constraints)
        return text;

    constexpr RangeKeys OvrKeys{"TRANSFER_FEE_COUPON_TOOLTIP_MINMAX_OVR", "TRANSFER_FEE_COUPON_TOOLTIP_MIN_OVR",
                                "TRANSFER_FEE_COUPON_TOOLTIP_MAX_OVR"};
    constexpr RangeKeys GradeKeys{"TRANSFER_FEE_COUPON_TOOLTIP_MINMAX_GRADE", "TRANSFER_FEE_COUPON_TOOLTIP_MIN_GRADE",
                                  "TRANSFER_FEE_COUPON_TOOLTIP_MAX_GRADE"};
    // Bound by position, as in GetCraftItemFullDesc, so a change to the members' order affects
    // both places.
    const auto& [ovr, grade, price, classes] = *coupon.Constraints;
    // Here the classes come before the ranges, the reverse of the craft tooltip.
    if (classes) {
        text += GetCouponClassDescription("TRANSFER_FEE_COUPON_TOOLTIP_CAN_CLASS", classes->Whitelist);
        text += GetCouponClassDescription("TRANSFER_FEE_COUPON_TOOLTIP_NOT_CLASS", classes->Blacklist);
    }
    if (ovr)
        text += MakeTradeCouponTooltipHtmlText(TradeCouponOvr, DescribeRange(*ovr, OvrKeys));
    if (grade)
        text += MakeTradeCouponTooltipHtmlText(TradeCouponGrade, DescribeRange(*grade, GradeKeys));
    return text;
}

} // namespace TradeCouponLocalization

} // namespace VEXO::Game
