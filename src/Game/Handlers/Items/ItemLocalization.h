#pragma once

#include "Game/ConstantData/CurrencyItemID.h"
#include "Game/Handlers/Items/ItemExpanded.h"
#include "Game/Players/PlayerExpanded.h"

namespace VEXO::Game {

class LocalizedText;
class IStaticTables;

/// The texts of items and of opening them. Results are markup, or keys where they say so.
namespace ItemLocalization {

inline constexpr auto DraftPackWarningTitleKey = "$M_ITEM_SELECTPAGE_DRAFTCARDPACK_POPUP_TITLE";
inline constexpr auto DraftPackWarningDescriptionKey = "$M_ITEM_SELECTPAGE_DRAFTCARDPACK_POPUP_DES";
inline constexpr auto DraftPackWarningConfirmKey = "$M_ITEM_SELECTPAGE_DRAFTCARDPACK_EXIT_BOTTONE";
inline constexpr auto DraftPackWarningCancelKey = "$M_ITEM_SELECTPAGE_DRAFTCARDPACK_CANCEL_BOTTONE";
inline constexpr auto DraftPackSearchBarPlaceholderKey = "M_ITEM_SELECTPAGE_DRAFTCARDPACK_SEARCH_DEFAULT_TEXT";
inline constexpr auto DraftPackSearchTabUnselected = "$M_ITEM_SELECTPAGE_DRAFTCARDPACK_SEARCH_TAB";
inline constexpr auto DraftPackSearchTabSelected = "$DRAFTPACK_PLAYERSEARCH_BUTTON";

/// Plain text. A currency is named with its amount.
std::string GetItemName(const ItemExpanded& item);
std::string GetItemName(std::int64_t itemCode, const BigInteger& itemCount, const Ref<Server::StaticITEM>& staticItem);
std::string GetItemOpenMultipleText(std::int64_t itemCount);
/// What an opening gave, for when its result screen will not come: the cards of `cardIds` by the names that `club`
/// holds, their number while the club has none of them yet, or, without cards, that the item was opened.
std::string GetUnseenOpeningText(const ItemExpanded& opened, const std::vector<std::string>& cardIds,
                                 const PlayerList& club);
std::string GetCountString(std::int64_t count);

/// These two give keys.
std::string GetFilterLabelByCategory(AcquisitionPathFilter category);
std::string GetSortLabel(bool ascending);
std::string GetGroupLabel(ItemGroup group);
std::string GetSortOptionLabel(InventorySortOption sortOption);

/// The keys of the title and the message for the reason with which the server refused to open an item.
std::pair<std::string, std::string> GetErrorMessageTexts(const std::string& errorMessage);
std::string GetUnusableItemText(ItemType itemType);

std::string GetItemOpenTitle(const ItemExpanded& item, bool multiOpen);
std::string GetItemOpenTitle(ItemType itemType, const Ref<Server::StaticITEM>& staticItem, bool multiOpen);
std::string GetCoachPackOpenTitle(const ItemExpanded& item);
void SetMultiOpenTitleKey(LocalizedText& localizedText, ItemType itemType, int itemsOpenedCount);
void SetCurrencyPackResultTitle(CurrencyItemID currencyId, LocalizedText& changedText);
void SetCurrencyPackResultMessage(CurrencyItemID currencyId, LocalizedText& changedText);
void SetMultiUseOriginText(LocalizedText& partName, const IStaticTables& staticData, std::int64_t itemCode);

/// A coloured line, each after a break, for the expiry, the retries and every constraint.
std::string GetCraftItemFullDesc(const ItemExpanded& item);
/// In local time; none for an item that never expires.
std::optional<std::string> GetExpirationDateText(const std::optional<DateTime>& expireTime);

std::string GetNominatedPlayersCountKey(int nominated, int required);
void SetNominatedPlayersCount(LocalizedText& text, int nominated, int available, int required);
std::string GetDraftPackDescriptionAdditionalText(const ItemExpanded& item, bool isDrawMinOvrPlayerPricePack,
                                                  std::int64_t availables, std::int64_t required);
/// None while the pack can be used.
std::optional<std::string> GetUnusableDraftPackItemText(const ItemExpanded& item, int nominatedEditCount, int required);
std::string GetMinOvrDescriptionText(std::int64_t minPlayersAvailable);

std::string GetBpReplacementDescription();
std::string GetCrestJerseyMultiDuplicatedTitle();
std::string GetCrestJerseyMultiDuplicatedDescription(const std::string& bp);
std::string GetLockerRoomPcItemDescription(ItemGroup group);

} // namespace ItemLocalization

namespace TradeCouponLocalization {

/// A coloured line for each term of a transfer-fee coupon.
std::string GetDescription(const Server::StaticITEM& coupon);

} // namespace TradeCouponLocalization

} // namespace VEXO::Game
