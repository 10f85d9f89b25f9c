/*
 * Shows what opened packages and boxes contained, with equal grants from the same source added
 * together. OnDataUpdate first gathers all entries in local variables and stores them only when
 * every grant has its static row; until then the screen stays transparent. It then fills the
 * carousel and the list, selects the first entry and reveals the screen. Cards, rows and details
 * share _entries and find their entry by index.
 */
#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/Items/ItemLocalization.h"
#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Store/Items/ItemsActions.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Items/MultiOpen/MultiOpenState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/ComponentPool.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "Game/UI/Items/ResultScreenFrame.h"

namespace VEXO::Game::UI {

namespace {

/// One thing that the opened packages and boxes gave, with all that they gave of it.
struct PackageResultScreenItem {
    // Never null in an entry that OnDataUpdate has made, as it creates none without a static row.
    Ref<Server::StaticITEM> Item;
    BigInteger Amount;
    // Together with the item's id this identifies an entry, so the same item from two sources
    // stays in two entries.
    std::int64_t SourceItemCode = 0;
};

} // namespace

class PackageRewardCarouselItem final : public ResultScreenCarouselItem {
public:
    void SetData(int index, const PackageResultScreenItem& entry, std::function<void(int)> onClicked,
                 std::function<void()> onSwipedLeft, std::function<void()> onSwipedRight) {
        ResultScreenCarouselItem::SetData(index, onClicked, onSwipedLeft, onSwipedRight);
        const std::int64_t code = entry.Item->ItemId;
        const bool isCurrency = ItemsHandler::IsCurrency(code);
        // Set both ways on each call, since a pooled card may have shown the other kind before.
        _icon->GetNode().SetActive(!isCurrency);
        _currencyCard->SetActive(isCurrency);
        if (isCurrency) {
            _currencyIcon->SetCurrency(ItemsHandler::ItemIdToCurrencyItemID(code));
            _currencyAmount->SetValue(entry.Amount);
        } else {
            _icon->SetSpriteAsync(CdnManager::GetItemIcon(std::to_string(code), entry.Item->Icon)).Forget();
        }
        // Applies to currencies and items alike: an amount of 1 shows no number, 2 or more does.
        SetDuplicatesTextActive(entry.Amount > BigInteger(1));
        SetDuplicatesText(static_cast<int>(entry.Amount.TryToInt64().value_or(0)));
    }

private:
    Bound<CdnImage> _icon{this, "icon"};
    Bound<Node> _currencyCard{this, "currencyCard"};
    Bound<CurrencyIcon> _currencyIcon{this, "currencyIcon"};
    Bound<CurrencyValueDisplay> _currencyAmount{this, "currencyAmount"};
};
VEXO_COMPONENT(PackageRewardCarouselItem)

class PackageRewardScrollItem final : public ResultScreenScrollItem {
public:
    void SetData(int index, const PackageResultScreenItem& entry, std::function<void(int)> onClicked) {
        ResultScreenScrollItem::SetData(index, std::move(onClicked));
        const std::int64_t code = entry.Item->ItemId;
        _icon->SetSpriteAsync(CdnManager::GetItemSmallIcon(std::to_string(code), entry.Item->Icon)).Forget();
        _name->SetText(ItemLocalization::GetItemName(code, entry.Amount, entry.Item));
        // Written from the big integer itself, so a large sum is not narrowed first.
        _quantity->SetKey("$M_INBOX_ITEMCOUNT", {entry.Amount.ToString()});
    }

private:
    Bound<CdnImage> _icon{this, "icon"};
    Bound<LocalizedText> _name{this, "name"};
    Bound<LocalizedText> _quantity{this, "quantity"};
};
VEXO_COMPONENT(PackageRewardScrollItem)

namespace {

/// What packages and random boxes gave, summed by source and item.
class PackageResultScreen final : public ResultScreenFrame {
    void Start() override {
        // Keeps the screen invisible, though already running, until OnDataUpdate has something
        // complete to show and sets the alpha back to 1.
        GetNode().SetAlpha(0);
        // The grants' static rows may still be on their way, so the static data is listened to as well.
        Subscribe<ItemsState, StaticDataState>(&PackageResultScreen::OnDataUpdate);
        BindCloseAndConfirm(ClosingMark::OnPress);
    }

    /// The kind of what was opened, for the title: the item chosen to open, or, once the opening has used up its
    /// stack and the inventory no longer holds it, the source of the grants; a package when neither tells.
    ItemType OpenedItemType(const OpenedItemResult& result) const {
        if (const Ref<ItemExpanded> selected = GetState<ItemsState>().SelectedInventoryItem)
            return selected->ItemType;
        // The caller has already made sure that PackageRewards is set, so only an empty list and a
        // null first record remain to be ruled out.
        if (!result.PackageRewards->empty())
            if (const auto& first = result.PackageRewards->front())
                if (const ItemType type = ItemsHandler::GetItemTypeByCode(std::to_string(first->SourceItemCode));
                    type != ItemType::ItemTypeNone)
                    return type;
        return ItemType::ItemTypePackage;
    }

    void OnDataUpdate() {
        const Ref<OpenedItemResult> result = GetState<ItemsState>().OpenedItemResult;
        // A result that is already on screen is not built again; otherwise each change of the
        // static data would move the selection back to the first entry and restart the animations.
        if (!result || !result->PackageRewards || (result == _shown && DataInitialized))
            return;
        // Collected locally, because the loop can return halfway. The members then still hold
        // their former values, and the next static data update starts over without counting
        // anything twice.
        std::vector<PackageResultScreenItem> entries;
        BigInteger total;
        const auto& statics = GetState<StaticDataState>();
        for (const auto& reward : *result->PackageRewards) {
            const auto row = statics.FindItemRow(std::to_string(reward->ItemCode));
            // Grants are matched to their static rows rather than to the inventory's items: currency and other
            // grants never join the inventory, and a screen waiting for them there would never show.
            if (!row)
                return; // Waits for the row.
            // Units in one grant times the number of such grants: 50 units granted 3 times make
            // 150. Both factors are widened before multiplying, so the product cannot overflow 64
            // bits.
            const BigInteger amount = BigInteger(reward->Result->Count) * BigInteger(reward->Count);
            total += amount;
            // Grants merge only when source and item both match. If one box gives an item 2 and
            // then 3 times, its entry holds 5; the same item from another box starts a new entry.
            const auto same = std::ranges::find_if(entries, [&](const PackageResultScreenItem& entry) {
                return entry.SourceItemCode == reward->SourceItemCode && entry.Item->ItemId == reward->ItemCode;
            });
            if (same == entries.end())
                entries.push_back({row, amount, reward->SourceItemCode});
            else
                same->Amount += amount;
        }
        // Reached only when every row was found, so _shown never names a result that is still
        // waiting for data.
        _shown = result;
        _entries = std::move(entries);
        _isFromMultiOpen = result->IsFromMultiOpen;

        // The title is given the number of entries, while the list's heading gets the total of all
        // units: entries of 150 and 1 make 2 for the title and 151 for the heading.
        ItemLocalization::SetMultiOpenTitleKey(**_title, OpenedItemType(*result), static_cast<int>(_entries.size()));
        _scrollQuantityText->SetKey("$M_MULTI_ITEM_USE_RESULT_OPEN_COUNT_ITEM", {total.ToString()});
        _quantityTitle->SetActive(_isFromMultiOpen);
        // A batch also tells how many boxes or packages it opened.
        const auto& quantities = GetState<MultiOpenState>().ItemsToOpenQuantities;
        // Quantities in the store are used only for a batch result, and the text stays hidden when
        // there are none.
        const bool countsOpened = _isFromMultiOpen && quantities;
        _quantityText->SetActive(countsOpened);
        if (countsOpened) {
            std::int64_t opened = 0;
            for (const auto& [item, count] : *quantities)
                opened += count;
            _quantityText->SetKey("$M_MULTI_ITEM_USE_PROGRESS_OPEN_COUNT", {std::to_string(opened)});
        }

        RefreshCarousel();
        RefreshList();
        // Needs the cards and rows made just above; it also fills in the name, description and
        // origin through ShowDetails.
        OnCarouselItemClicked(0);
        // Revealed only after everything is filled in, so no empty layout is seen.
        GetNode().SetAlpha(1);
        // From here on the check at the top of this method turns away further updates for this
        // result.
        DataInitialized = true;
        _singleAnimation->Show(!_isFromMultiOpen);
        _multiAnimation->Show(_isFromMultiOpen);
    }

    void RefreshCarousel() {
        ShowCarousel<PackageRewardCarouselItem>(
            _elements,
            [this](PackageRewardCarouselItem& element, int index, auto onClicked, auto onSwipedLeft,
                   auto onSwipedRight) {
                element.SetData(index, _entries.at(index), std::move(onClicked), std::move(onSwipedLeft),
                                std::move(onSwipedRight));
            },
            _isFromMultiOpen, ItemType::ItemTypePackage, RevealOf(_isFromMultiOpen, EntryCount()));
    }

    void RefreshList() {
        ShowRows<PackageRewardScrollItem>([this](PackageRewardScrollItem& row, int index) {
            row.SetData(index, _entries.at(index), [this](int clicked) { OnListClicked(clicked); });
        });
    }

    // Has to match _entries, where the card, row and detail indices are looked up with at(), which
    // throws beyond the end.
    int EntryCount() const override { return static_cast<int>(_entries.size()); }

    // The origin line names a single source, which is why entries are kept apart by source and not
    // merged by item alone.
    void ShowDetails(int index) override {
        const auto& entry = _entries.at(index);
        _itemName->SetText(ItemLocalization::GetItemName(entry.Item->ItemId, entry.Amount, entry.Item));
        _itemDescription->SetMarkup(entry.Item->Desc);
        ItemLocalization::SetMultiUseOriginText(**_derivedFromText, GetState<StaticDataState>(), entry.SourceItemCode);
    }

    Bound<LocalizedText> _title{this, "title"};
    ComponentPool<PackageRewardCarouselItem> _elements{this, "rewardCard", "cardPool"};
    Bound<LocalizedText> _itemName{this, "itemName"};
    Bound<LocalizedText> _itemDescription{this, "itemDescription"};
    Bound<LocalizedText> _quantityTitle{this, "quantityTitle"};
    Bound<LocalizedText> _quantityText{this, "quantityText"};
    Bound<LocalizedText> _derivedFromText{this, "derivedFromText"};
    Bound<LocalizedText> _scrollQuantityText{this, "scrollQuantityText"};
    Bound<ResultAnimationGroup> _singleAnimation{this, "singleAnimation"};
    Bound<ResultAnimationGroup> _multiAnimation{this, "multiAnimation"};

    // Replaced as a whole by OnDataUpdate, which then rebuilds cards and rows so that their
    // indices stay valid.
    std::vector<PackageResultScreenItem> _entries;
    Ref<OpenedItemResult> _shown;
    bool _isFromMultiOpen = false;
};

} // namespace

VEXO_SCREEN(PackageResultScreen)

} // namespace VEXO::Game::UI
