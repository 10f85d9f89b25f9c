/*
 * Fills the rows of the inbox list, drives its sort and filter dropdowns, and turns clicks into
 * store actions. Entries enter through OnItemsUpdated, are held in _items, and are drawn by
 * ShowItems, which has the scroll fill reusable rows from them by index. A row works out its
 * product and item info once per fill and hands both back on a click, which opens a popup and then
 * dispatches the request. The dropdowns share no state with the tab: they dispatch changes and
 * redraw from ItemsState. ShowTab has to run before the dropdowns are used, since it initializes
 * them on the first showing.
 */
#include "Game/UI/Items/InboxTab.h"

#include "Engine/Base/Strings.h"
#include "Game/Handlers/Items/ItemLocalization.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Localization/Localization.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ItemPopups.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Shop/ShopState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/UI/CommonComponents/CdnImage.h"

#include <cmath>

namespace VEXO::Game::UI {

namespace {

/// The source of the entries that an event sends, with their own icon and title.
constexpr std::int64_t SourceTypeEvent = 21;
/// An exclusive-currency entry counts as one delivery, whatever it holds.
constexpr std::int64_t InboxCurrencyCount = 1;
// Compared as text with an entry's item code, so only the exact code "8" matches.
constexpr int ExclusiveCurrencyCode = 8;
/// From this many days on, an entry's deletion is not mentioned.
constexpr int ExpiryShownDays = 9;
// Codes of this length or longer are looked up as vouchers: "10000" is, "9999" is not. The length
// of the text is tested, so the code need not be a number.
constexpr std::size_t FirstVoucherCodeLength = 5;

// The size is tested first, so front() is not reached on an entry without items. Two stacks of the
// same currency do not count as single.
bool IsSingleExclusiveCurrency(const InboxItemExpanded& entry) {
    return entry.Items.size() == 1 && entry.Items.front().ItemCode == std::to_string(ExclusiveCurrencyCode);
}

// Returns null when the entry names no product or the product is not in the shop's cache;
// GetItemInfo then falls back to the entry's first item. CurrencyCount sums the currency items
// alone, so a product with 100 and 20 of currency plus one other item gives 120. A missing price
// is formatted as a default BigInteger, a missing product count becomes 0.
Ref<ProductInfo> GetProductInfo(const InboxItemExpanded& entry, const ShopState& shop) {
    const auto productId = entry.ProductId();
    if (!productId)
        return nullptr;
    const auto product = shop.CachedShopProductInfos.ValueOr(*productId);
    if (!product)
        return nullptr;
    auto info = MakeRef<ProductInfo>();
    info->Info = product;
    for (const auto& item : product->Items) {
        if (ItemsHandler::IsCurrency(item->Id))
            info->CurrencyCount += item->Count;
    }
    info->Text = CurrencyFormatHandler::FormatCurrency(product->Price.value_or(BigInteger()));
    info->ProductCount = entry.ProductCount().value_or(0);
    return info;
}

// Chooses the first source that applies: the event's own texts, then the cached product, then the
// entry's first item. The order matters, because an event entry may hold items too and must still
// show the event's icon and title. If none applies, the info comes back with empty loaders, and
// the row then resets its picture.
Ref<ItemInfo> GetItemInfo(const InboxItemExpanded& entry, const Ref<ProductInfo>& productInfo, const ShopState& shop,
                          const IStaticTables& staticData) {
    auto info = MakeRef<ItemInfo>();
    if (entry.Source() == SourceTypeEvent) {
        info->SmallIconLoader = CdnManager::GetInboxItemSmallIcon(entry.Icon());
        info->IconLoader = CdnManager::GetInboxItemIcon(entry.Icon());
        info->Name = entry.Title();
        info->Desc = entry.Desc();
        info->Count = 1;
    } else if (productInfo && productInfo->Info) {
        const auto& product = *productInfo->Info;
        info->Name = product.Productname;
        // Steps count from zero and are shown from one: step 1 in a chain of 3 products adds
        // "(2/3)" to the name. The chain is looked up in the same cache as products, and when it
        // is not cached the name stays without a suffix.
        if (const auto chainId = entry.ChainId()) {
            const auto& cached = shop.CachedShopProductInfos;
            if (const auto chain = cached.ValueOr(*chainId)) {
                info->Name += FormatText(
                    "({0}/{1})", {entry.Step().value_or(0) + 1, static_cast<std::int64_t>(chain->Products.size())});
            }
        }
        // A product whose icon is "default" borrows the picture of its first item. Without items
        // or a static row for that item, both loaders stay empty.
        if (product.Icon != "default") {
            info->SmallIconLoader = CdnManager::GetItemProductSmallIcon(product.Icon);
            info->IconLoader = CdnManager::GetItemProductIcon(product.Icon);
        } else if (!product.Items.empty()) {
            const auto code = std::to_string(product.Items.front()->Id);
            if (const auto row = staticData.FindItemRow(code)) {
                info->SmallIconLoader = CdnManager::GetItemSmallIcon(code, row->Icon);
                info->IconLoader = CdnManager::GetItemIcon(code, row->Icon);
            }
        }
        info->Desc = product.Productdesc;
        info->Count = productInfo->ProductCount;
    } else if (const auto* first = entry.FirstItem()) {
        // A code that is not a number becomes 0 here, while the icon loaders still get the
        // original text.
        const auto code = Strings::TryParseInt64(first->ItemCode).value_or(0);
        info->SmallIconLoader = CdnManager::GetItemSmallIcon(first->ItemCode, first->StaticData->Icon);
        info->IconLoader = CdnManager::GetItemIcon(first->ItemCode, first->StaticData->Icon);
        info->Name = ItemLocalization::GetItemName(code, first->Count, first->StaticData);
        info->Desc = first->StaticData->Desc;
        // Currency counts as one delivery, so 500 of a currency gives 1 here, while 3 of another
        // item gives 3.
        info->Count = ItemsHandler::IsCurrency(code) ? 1 : first->Count;
    }
    return info;
}

} // namespace

/// One entry: its first item, where it came from and how long it waits.
class InboxItemScrollItem final : public Core::UI::ComponentEx, public IScrollItem {
public:
    using OnClicked = std::function<void(int index, Ref<ItemInfo>, Ref<ProductInfo>)>;

    // Rows are reused while the list scrolls, so an earlier fill may still be waiting for voucher
    // data. Its token is cancelled before the new fill starts, and a fresh source is needed
    // because the old one stays cancelled. The entry is passed by value, which keeps it alive
    // while the coroutine is suspended.
    Task<> SetData(int index, Ref<InboxItemExpanded> entry, OnClicked onClicked) {
        _fill.Cancel();
        _fill = {};
        return Fill(index, std::move(entry), std::move(onClicked), _fill.Token());
    }

private:
    void OnCreate() override {
        // Set once for the life of the row; the members are read at the time of the click, so a
        // reused row reports its current entry.
        _button->SetOnClick([this] {
            if (_onClicked)
                _onClicked(Index, _itemInfo, _productInfo);
        });
    }
    // Stops a waiting fill from writing to a released row, and drops the callback, which captures
    // the tab.
    void OnRelease() override {
        _fill.Cancel();
        _onClicked = {};
    }

    // Everything a click needs is set before the wait, so a click during the voucher lookup
    // already carries this entry's info. The visible parts are written only after the token check,
    // because by then _itemInfo may belong to a newer fill.
    Task<> Fill(int index, Ref<InboxItemExpanded> entry, OnClicked onClicked, CancellationToken token) {
        Index = index;
        _onClicked = std::move(onClicked);
        GetNode().SetName("entry" + std::to_string(index));
        _productInfo = GetProductInfo(*entry, GetState<ShopState>());
        _itemInfo = GetItemInfo(*entry, _productInfo, GetState<ShopState>(), GetState<StaticDataState>());
        // Undoes what DisplayExpireLabel did to an expired entry that used this row before. It has
        // to come before that call, which may disable the button again.
        _button->SetInteractable(true);
        if (entry->Items.size() == 1 && entry->Items.front().ItemCode.size() >= FirstVoucherCodeLength)
            co_await ItemsHandler::UpdateWithVoucherData(entry->ItemOpts(), entry->Items.front().ItemCode, _itemInfo);
        // The row has been given another entry meanwhile.
        if (token.IsCancellationRequested())
            co_return;
        // An empty path means no picture was found. The sprite is reset so that the previous
        // entry's picture does not stay on the reused row.
        if (!_itemInfo->SmallIconLoader.RelativePath.empty())
            _image->SetSpriteAsync(_itemInfo->SmallIconLoader).Forget();
        else
            _image->ResetSprite();
        _itemName->SetText(_itemInfo->Name);
        // Changes the label alone: the info passed on by a click keeps its own count.
        const auto count = IsSingleExclusiveCurrency(*entry) ? InboxCurrencyCount : _itemInfo->Count;
        _quantity->SetKey("$ITEM_COUNT", {count});
        GetNode().Set("isNew", entry->IsNew());
        const auto category = static_cast<AcquisitionPathFilter>(entry->Category());
        _originTag->SetKey(ItemLocalization::GetFilterLabelByCategory(category));
        GetNode().Set("origin", static_cast<int>(category));
        _originIcon->Set("name", OriginSprite(category));
        DisplayExpireLabel(entry->DeleteAt());
        DisplayOriginLabel(*entry);
    }

    // Clears the flag first, since the row may still carry it from another entry. Without a date,
    // or with one in ItemExpirationDateMaxYear or later, the entry is taken as never deleted.
    // Exactly 9 days left still shows nothing; 8 days and 23 hours shows 8 days.
    void DisplayExpireLabel(const std::optional<DateTime>& deleteAt) {
        GetNode().Set("expires", false);
        if (!deleteAt || deleteAt->Year() >= ItemConstants::ItemExpirationDateMaxYear)
            return;
        const TimeSpan left = *deleteAt - GetStore<SyncTimeState::Store>().SynchronizedDate();
        if (left.TotalDays() >= ExpiryShownDays)
            return;
        GetNode().Set("expires", true);
        const auto hours = static_cast<std::int64_t>(std::floor(left.TotalHours()));
        const auto days = static_cast<std::int64_t>(std::floor(left.TotalDays()));
        // Tested before the day and hour branches because floor rounds downwards: 10 minutes past
        // the date gives -1 hours and -1 days, both non-zero, and would be shown as a number of
        // days.
        if (left.TotalMilliseconds() <= 0) {
            _expireLabel->SetKey("$M_INBOX_EXPIRE");
            _button->SetInteractable(false);
        } else if (hours != 0 && days != 0) {
            // With 30 hours left, hours is 30 and days is 1, so the label says 1 day. With 5.5
            // hours left, days is 0 and the hour label gets 5. Below one hour both are 0, and the
            // last label carries no number.
            _expireLabel->SetKey("$M_INBOX_EXTINCTION_DAY", {days});
        } else if (hours != 0) {
            _expireLabel->SetKey("$M_INBOX_EXTINCTION_HOUR", {hours});
        } else {
            _expireLabel->SetKey("$M_INBOX_EXTINCTION_MINUTE");
        }
    }

    // Reward has no case of its own and shares the default with any category not listed.
    const std::string& OriginSprite(AcquisitionPathFilter category) const {
        switch (category) {
        case AcquisitionPathFilter::Event:
            return *_originSpriteEvent;
        case AcquisitionPathFilter::Mission:
            return *_originSpriteMission;
        case AcquisitionPathFilter::Purchase:
            return *_originSpriteBuy;
        case AcquisitionPathFilter::Gift:
            return *_originSpritePresent;
        default:
            return *_originSpriteReward;
        }
    }

    // Picks one of three forms: the event's name as plain text, a dated label with a sender for
    // rewards and gifts, or a fixed label. The key ends in the source number, so source 21 gives
    // "$M_INBOX_ACHIEVEMENTPATH_21". An event entry with an empty name falls through to the later
    // branches.
    void DisplayOriginLabel(const InboxItemExpanded& entry) {
        const auto key = "$M_INBOX_ACHIEVEMENTPATH_" + std::to_string(entry.Source());
        const auto category = static_cast<AcquisitionPathFilter>(entry.Category());
        if ((entry.Source() == SourceTypeEvent || category == AcquisitionPathFilter::Event) &&
            !entry.EventName().empty()) {
            _originLabel->SetText(entry.EventName());
        } else if (category == AcquisitionPathFilter::Reward || category == AcquisitionPathFilter::Gift) {
            // The day the entry was sent, as the user's clock reads it: today's date would date every entry today.
            const DateTime sent = entry.CreatedAt().value_or(DateTime()).ToLocalTime();
            // A GmId takes precedence over a sender name when the entry has both.
            const std::string sender = !entry.GmId().empty()         ? entry.GmId()
                                       : !entry.SenderName().empty() ? entry.SenderName()
                                                                     : std::string("GM test");
            _originLabel->SetKey(key, {sent.Year(), sent.Month(), sent.Day(), sender});
        } else {
            _originLabel->SetKey(key);
        }
    }

    Bound<Button> _button{this, "button"};
    Bound<CdnImage> _image{this, "image"};
    Bound<LocalizedText> _itemName{this, "itemName"};
    Bound<LocalizedText> _quantity{this, "quantity"};
    Bound<LocalizedText> _originTag{this, "originTag"};
    Bound<LocalizedText> _expireLabel{this, "expireLabel"};
    Bound<LocalizedText> _originLabel{this, "originLabel"};
    Bound<Node> _originIcon{this, "originIcon"};
    Bound<std::string> _originSpriteReward{this, "originSpriteReward", std::string("emoji_events")};
    Bound<std::string> _originSpriteEvent{this, "originSpriteEvent", std::string("event")};
    Bound<std::string> _originSpriteMission{this, "originSpriteMission", std::string("assignment_turned_in")};
    Bound<std::string> _originSpriteBuy{this, "originSpriteBuy", std::string("shopping_cart")};
    Bound<std::string> _originSpritePresent{this, "originSpritePresent", std::string("card_giftcard")};
    OnClicked _onClicked;
    // Both infos are set in Fill for the same entry and go out together on a click. _productInfo
    // is null for an entry without a cached product, and OnItemClicked uses that to choose the
    // action it dispatches.
    Ref<ItemInfo> _itemInfo;
    Ref<ProductInfo> _productInfo;
    // Belongs to the latest fill; SetData replaces it each time.
    CancellationSource _fill;
};
VEXO_COMPONENT(InboxItemScrollItem)

// The dropdowns listen from their start: the tab sets them up as it is first shown, which a store's callback does, and
// a subscription made there would come in the middle of the stores' notification.
void InboxSortDropdownController::Start() {
    Subscribe<ItemsState>(&InboxSortDropdownController::OnStateUpdate);
}

// State changes that arrive before initialization are dropped by the guard in OnStateUpdate, so
// the current state is read once here.
void InboxSortDropdownController::OnAfterInitialize() {
    OnStateUpdate();
}

// Row 0 is newest first and row 1 oldest first; the selection in OnStateUpdate relies on the same
// positions.
void InboxSortDropdownController::OnItemCreated(int index, const Handle<DropdownOption>& row) {
    row->SetText(LocalizeKey(ItemLocalization::GetSortLabel(index == 0)));
    row->GetNode().SetName(index == 0 ? "sortNewest" : "sortOldest");
    row->SetButtonAction([this, index] {
        // The order already chosen is no change: its row stays as it is and the list is not asked for again.
        const bool oldestFirst = index == 1;
        if (GetState<ItemsState>().InboxFilterAndSortSettings->IsDescending == oldestFirst)
            return;
        Close();
        Dispatch(InboxSortChanged{oldestFirst});
    });
}

void InboxSortDropdownController::OnStateUpdate() {
    if (!IsInitialized())
        return;
    // A true IsDescending stands for oldest first throughout this class, both when it is read and
    // when a click is compared with it.
    const bool oldestFirst = GetState<ItemsState>().InboxFilterAndSortSettings->IsDescending;
    for (std::size_t index = 0; index < _dropdown->CreatedItems.size(); ++index)
        _dropdown->CreatedItems[index]->SetSelected((index == 1) == oldestFirst);
    _dropdownButton->SetText(LocalizeKey(ItemLocalization::GetSortLabel(!oldestFirst)));
}

void InboxFilterDropdownController::Start() {
    Subscribe<ItemsState>(&InboxFilterDropdownController::OnStateUpdate);
}

void InboxFilterDropdownController::OnAfterInitialize() {
    OnStateUpdate();
}

// Rows 0 to 4 are the categories with values 1 to 5, and row 5 applies the choice. A category row
// only edits _filterValue and its ticks; the store hears nothing until the last row is clicked.
void InboxFilterDropdownController::OnItemCreated(int index, const Handle<DropdownOption>& row) {
    row->SetConfirms(index == Categories);
    if (index == Categories) {
        row->SetText(LocalizeKey("M_INBOX_FILTER_CONFIRM"));
        row->GetNode().SetName("filterConfirm");
        row->SetButtonAction([this] {
            // Copied before Close, because closing runs OnStateUpdate, which overwrites
            // _filterValue with the filter in the store. Taken afterwards, the new ticks would be
            // lost.
            auto filter = _filterValue;
            Close();
            Dispatch(InboxFilterChanged{std::move(filter)});
        });
        return;
    }
    const auto category = static_cast<AcquisitionPathFilter>(index + 1);
    // Drops the leading "$" of the key: SetKey is given keys with it, LocalizeKey here without it.
    row->SetText(LocalizeKey(ItemLocalization::GetFilterLabelByCategory(category).substr(1)));
    row->GetNode().SetName("filter" + std::to_string(index + 1));
    row->SetButtonAction([this, category] {
        // A click toggles: a category already held is erased, another is appended, so none is held
        // twice through clicks.
        const auto chosen = std::ranges::find(_filterValue, category);
        if (chosen == _filterValue.end())
            _filterValue.push_back(category);
        else
            _filterValue.erase(chosen);
        ShowTicks();
    });
}

// The store's filter replaces the local ticks. As this also runs when the list opens or closes,
// ticks that were not confirmed do not survive closing. A missing filter is read as an empty one.
void InboxFilterDropdownController::OnStateUpdate() {
    if (!IsInitialized())
        return;
    const auto& filter = GetState<ItemsState>().InboxFilterAndSortSettings->Filter;
    _filterValue = filter.value_or(std::vector<AcquisitionPathFilter>());
    if (_filterValue.empty()) {
        _dropdownButton->SetText(LocalizeKey("M_INBOX_FILTER_ROUTE"));
    } else {
        // Several categories share one label, that of the highest value, followed by the total:
        // with values 2 and 5 chosen it is the label of 5 and "(2)". max needs a non-empty range,
        // which the branch above ensures.
        const auto highest = std::ranges::max(_filterValue);
        const auto label = LocalizeKey(ItemLocalization::GetFilterLabelByCategory(highest).substr(1));
        _dropdownButton->SetText(
            _filterValue.size() > 1 ? FormatText("{0} ({1})", {label, static_cast<int>(_filterValue.size())}) : label);
    }
    ShowTicks();
}

void InboxFilterDropdownController::ShowTicks() {
    // The first bound leaves out the confirm row, which has no tick; the second covers a list
    // whose rows are not made yet.
    for (int index = 0; index < Categories && index < static_cast<int>(_dropdown->CreatedItems.size()); ++index) {
        const auto category = static_cast<AcquisitionPathFilter>(index + 1);
        _dropdown->CreatedItems[index]->SetSelected(std::ranges::count(_filterValue, category) > 0);
    }
}

// Called once, from the first ShowTab. Each dropdown is closed right after it is initialized, so
// the tab opens with both lists shut.
void InboxTab::Initialize() {
    _isInitialized = true;
    _filterDropdownController->Initialize();
    _filterDropdownController->Close();
    _sortDropdownController->Initialize();
    _sortDropdownController->Close();
    _claimAllButton->SetOnClick([this] { OnClaimAllButtonClicked().Forget(); });
    Observe(_scroll->ScrollReachedLastItem, &InboxTab::OnScrollReachedLastItem);
}

void InboxTab::ShowTab() {
    if (!_isInitialized)
        Initialize();
    GetNode().SetActive(true);
    _isShown = true;
    // Lets the next page from the server be revealed one row after another, once per showing.
    _scrollAnimated = false;
    // Laid out first, so that the rows are made for the room that the list has. These are the entries of the last
    // showing: the first page is asked for again as the tab is shown, and its rows are the ones revealed.
    GetNode().Rect().RebuildLayout();
    // Tests _hasItems and not _items, since a null that was delivered also has to be drawn, as the
    // loading state.
    if (_hasItems)
        ShowItems(false);
}

// Hiding resets the filter and sort settings in the store, so the next showing starts from the
// defaults there.
void InboxTab::HideTab() {
    _isShown = false;
    GetNode().SetActive(false);
    Dispatch(InboxFilterAndSortResetAction{});
}

// Before the first showing the dropdowns are not initialized, so there is nothing to close.
bool InboxTab::TryCloseDropdown() {
    if (!_isInitialized)
        return false;
    return CloseFirstOpen(_filterDropdownController, _sortDropdownController);
}

// Covers a tab that is destroyed without being hidden first.
void InboxTab::OnDestroy() {
    Dispatch(InboxFilterAndSortResetAction{});
}

void InboxTab::OnItemsUpdated(Ref<InboxItemsExpanded> items) {
    _items = std::move(items);
    _hasItems = true;
    // Rows made behind the inventory would be made again as the tab is shown, in the same frame as the screen opens.
    if (_isShown)
        ShowItems(true);
}

// Draws the current _items. The old scroll position is read before Show and put back afterwards,
// so a page added at the end does not move the reader.
void InboxTab::ShowItems(bool isNewPage) {
    // No entries yet: the page is on its way, and an empty inbox would be told too soon.
    if (!_items) {
        _scroll->ShowLoading();
        // Forgets the old position: the entries that follow a loading state start at the top.
        _scrollInitialized = false;
        _claimAllButton->SetActive(false);
        return;
    }
    const float position = _scrollInitialized ? _scroll->GetPosition() : 0;
    const int count = static_cast<int>(_items->ItemsExpanded.size());
    // The callback reads _items when a row is filled, not when Show is called, so _items and the
    // count given here have to belong together. Replacing _items is therefore followed by another
    // Show while the tab is visible.
    _scroll->Show<InboxItemScrollItem>(count, [this](InboxItemScrollItem& row, int index) {
        row.SetData(index, _items->ItemsExpanded.at(index),
                    [this](int at, Ref<ItemInfo> info, Ref<ProductInfo> product) {
                        OnItemClicked(at, std::move(info), std::move(product)).Forget();
                    })
            .Forget();
    });
    _scrollInitialized = true;
    _scroll->SetPosition(position);
    // Entries kept from an earlier showing come with isNewPage false and appear at once. An empty
    // page does not use up the reveal, which then waits for the first page with rows.
    if (isNewPage && !_scrollAnimated && count > 0) {
        _scroll->HideItemsAndShowSequentially(TimeSpan::FromSeconds(*_scrollItemsAnimationDelay));
        _scrollAnimated = true;
    }
    _claimAllButton->SetActive(count > 0);
}

// Asks for more only while the store says that entries remain, and passes the id of the last
// loaded entry. The empty check also protects back().
void InboxTab::OnScrollReachedLastItem() const {
    if (!_items || _items->ItemsExpanded.empty() || !GetState<ItemsState>().InboxHasStillItemsToLoad)
        return;
    Dispatch(InboxScrollReachedLastItemAction{_items->ItemsExpanded.back()->Id()});
}

// The index comes from a row and may be older than the current entries, so it is checked against
// them first.
Task<> InboxTab::OnItemClicked(int index, Ref<ItemInfo> info, Ref<ProductInfo> productInfo) {
    if (!_items || index < 0 || index >= static_cast<int>(_items->ItemsExpanded.size()))
        co_return;
    // Held across the popup, so entries that arrive while it is open do not change which one is
    // received.
    const auto entry = _items->ItemsExpanded[index];
    const auto answer = co_await OpenPopup(InboxReceivePopupConfig{entry, info, productInfo});
    if (!answer.Confirmed)
        co_return;
    // An entry with product info also sends its product id and publisher order id; the others send
    // the entry alone.
    if (productInfo)
        Dispatch(InboxOpenRequestedAction{entry, entry->ProductId(), entry->PublisherOrderId()});
    else
        Dispatch(InboxOpenRequestedAction{entry});
}

// The button is off while the popup is open, which prevents a second popup, and on again whatever
// the answer is. IsCollectAllOk only picks the description; the action depends on the answer.
Task<> InboxTab::OnClaimAllButtonClicked() {
    _claimAllButton->SetInteractable(false);
    const auto answer = co_await OpenPopup(GenericInfoPopupConfig{
        .PopupTitle = "$M_INBOX_BUTTON_ALLRECEIVE",
        .PopupDescription = IsCollectAllOk() ? "$M_INBOX_RECEIVE_POPUP" : "$M_INBOX_RECEIVE_POPUP_CANT_RECEIVE",
        .EnabledButtons = InfoButtons::Confirm | InfoButtons::Cancel});
    _claimAllButton->SetInteractable(true);
    if (answer.IsConfirmed())
        Dispatch(InboxOpenAllRequestedAction{});
}

// True as soon as one loaded entry is neither refundable nor a gift and has not expired. Entries
// on pages not loaded yet are not considered.
bool InboxTab::IsCollectAllOk() const {
    if (!_items)
        return false;
    // The same clock that the rows use for their expiry labels, so this check and the labels
    // agree.
    const auto now = GetStore<SyncTimeState::Store>().SynchronizedDate();
    return std::ranges::any_of(_items->ItemsExpanded, [&](const auto& entry) {
        if (entry->Refundable() || entry->Category() == static_cast<int>(AcquisitionPathFilter::Gift))
            return false;
        const auto deleteAt = entry->DeleteAt().value_or(DateTime());
        // The year test treats far dates as no expiry, as DisplayExpireLabel does. Otherwise time
        // must remain: one minute left counts, exactly zero does not.
        return deleteAt.Year() >= ItemConstants::ItemExpirationDateMaxYear || (deleteAt - now).TotalMilliseconds() > 0;
    });
}

VEXO_COMPONENT(InboxTab)
VEXO_COMPONENT(InboxSortDropdownController)
VEXO_COMPONENT(InboxFilterDropdownController)

} // namespace VEXO::Game::UI
