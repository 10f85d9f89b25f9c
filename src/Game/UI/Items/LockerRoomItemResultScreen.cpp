/*
 * Shows which looks an opening gave and how much BP replaced the ones already owned. OnDataUpdate
 * turns the stored result into _rewardsData, with the kept looks first and at most one BP entry at
 * the end, and picks the single or the multiple layout by the number of entries. Carousel cards,
 * list rows and ShowDetails all look up their entry in that vector by index, so it is filled
 * before any of them is refreshed.
 */
#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/Items/ItemLocalization.h"
#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Store/Crests/CrestsActions.h"
#include "Game/Store/Items/ItemsActions.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Items/MultiOpen/MultiOpenState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/ComponentPool.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "Game/UI/Items/CurrencyItemResultCard.h"
#include "Game/UI/Items/ResultScreenFrame.h"

namespace VEXO::Game::UI {

namespace {

/// A kit, crest or locker-room look that was kept, or the BP that looks owned already were paid out in.
struct LockerRoomScreenItem {
    // Null in the BP entry, so code that reads an entry tests Bp before it touches Item.
    Ref<Server::StaticITEM> Item;
    int Count = 1;
    std::optional<BigInteger> Bp;
};

} // namespace

class LockerRoomCarouselItem final : public ResultScreenCarouselItem {
public:
    void SetData(int index, const LockerRoomScreenItem& entry, std::function<void(int)> onClicked,
                 std::function<void()> onSwipedLeft, std::function<void()> onSwipedRight) {
        // A card comes from a pool and can be filled again with another kind of entry, so both
        // parts are switched on every call, not just the one needed.
        _icon->GetNode().SetActive(!entry.Bp);
        _currencyCard->GetNode().SetActive(entry.Bp.has_value());
        if (entry.Bp) {
            // The BP is the last entry: swiping on it goes nowhere.
            ResultScreenCarouselItem::SetData(index, std::move(onClicked), {}, {});
            _currencyCard->SetData(CurrencyItemID::Bp, *entry.Bp);
            SetDuplicatesTextActive(false);
            // Leaves before the lines below, which read Item.
            return;
        }
        ResultScreenCarouselItem::SetData(index, std::move(onClicked), std::move(onSwipedLeft),
                                          std::move(onSwipedRight));
        _icon->SetSpriteAsync(CdnManager::GetItemIcon(std::to_string(entry.Item->ItemId), entry.Item->Icon)).Forget();
        // A single copy shows no number; the text appears from a count of 2.
        SetDuplicatesTextActive(entry.Count > 1);
        SetDuplicatesText(entry.Count);
    }

private:
    Bound<CdnImage> _icon{this, "icon"};
    Bound<CurrencyItemResultCard> _currencyCard{this, "currencyCard"};
};
VEXO_COMPONENT(LockerRoomCarouselItem)

class LockerRoomScrollItem final : public ResultScreenScrollItem {
public:
    void SetData(int index, const LockerRoomScreenItem& entry, std::function<void(int)> onClicked) {
        ResultScreenScrollItem::SetData(index, std::move(onClicked));
        // Amount and name exclude each other: the BP row shows only an amount, a look's row only a
        // name.
        _amount->GetNode().SetActive(entry.Bp.has_value());
        _name->GetNode().SetActive(!entry.Bp);
        if (entry.Bp) {
            const auto icon =
                ItemsHandler::GetCurrencyIcon(CurrencyItemID::Bp, *entry.Bp, GetState<StaticDataState>(), true);
            _icon->SetSpriteAsync(CdnManager::GetItemInstantsIcon(icon)).Forget();
            _amount->SetValue(*entry.Bp);
            return;
        }
        _icon->SetSpriteAsync(CdnManager::GetItemSmallIcon(std::to_string(entry.Item->ItemId), entry.Item->Icon))
            .Forget();
        _name->SetText(entry.Item->Name);
    }

private:
    Bound<CdnImage> _icon{this, "icon"};
    Bound<LocalizedText> _name{this, "name"};
    Bound<CurrencyValueDisplay> _amount{this, "amount"};
};
VEXO_COMPONENT(LockerRoomScrollItem)

namespace {

/// The kits, crests and locker-room looks received, and the BP for those that were owned already.
class LockerRoomItemResultScreen final : public ResultScreenFrame {
    void Start() override {
        BindCloseAndConfirm(ClosingMark::OnPress);
        _fantasyTeamButton->SetOnClick([this] { OnFantasyTeamButtonClicked(); });
        // Static data is watched too, because OnDataUpdate gives up while the first reward's row
        // is unknown and needs another call once the row arrives.
        Subscribe<ItemsState, StaticDataState>(&LockerRoomItemResultScreen::OnDataUpdate);
    }

    // Gives null both for an empty reward list and for a code without a static row. OnDataUpdate
    // then waits for the next change, and the button does nothing.
    Ref<Server::StaticITEM> FirstSourceRow(const OpenedItemResult& result) const {
        if (!result.LockerRoomRewards || result.LockerRoomRewards->empty())
            return nullptr;
        return GetState<StaticDataState>().FindItemRow(
            std::to_string(result.LockerRoomRewards->front()->SourceItemCode));
    }

    void OnDataUpdate() {
        if (IsClosing)
            return;
        const Ref<OpenedItemResult> result = GetState<ItemsState>().OpenedItemResult;
        if (!result || !result->LockerRoomRewards)
            return;
        _isFromMultiOpen = result->IsFromMultiOpen;
        // Puts back what an earlier run may have changed: ShowSingle can switch the button off and
        // the large BP amount on, and ShowMultiple does not touch that amount.
        _fantasyTeamButton->SetActive(true);
        _bpBigText->GetNode().SetActive(false);
        const auto firstRow = FirstSourceRow(*result);
        if (!firstRow)
            return;

        // List and total start from nothing on each run; otherwise a second update for the same
        // result would add every look and all the BP twice.
        _rewardsData.clear();
        _currencyTotal = BigInteger();
        const DateTime now = GetStore<SyncTimeState::Store>().SynchronizedDate();
        for (const auto& reward : *result->LockerRoomRewards) {
            const auto& diff = reward->Result->Diff;
            // The first diff record is the state before the opening and the second the state after
            // it; a missing record is read as null.
            const Ref<Server::ItemUseResult_LockerRoom_Diff> before = diff.size() > 0 ? diff[0] : nullptr;
            const Ref<Server::ItemUseResult_LockerRoom_Diff> after = diff.size() > 1 ? diff[1] : nullptr;
            // Paid out means that no state after the opening exists, or that the look was still
            // valid before and has no expiry date after. A look whose earlier right had expired,
            // or one that now carries an expiry date, counts as kept.
            const bool paidOut =
                !after || (before && !ItemsHandler::IsExpired(before->ExpireAt, now) && !after->ExpireAt);
            // A batch adds the BP of every copy to one record, whose own look may still have been kept.
            if (reward->Result->Bpchange >= 1)
                _currencyTotal += BigInteger(reward->Result->Bpchange);
            // Its BP is already in the total, so no entry is lost. For example, a kept look with
            // 200 BP and a paid-out one with 300 give two entries: the look, and a BP entry of
            // 500.
            if (paidOut)
                continue;
            // A reward without a static row is left out for now; the list is rebuilt when the
            // static data changes.
            if (const auto row = GetState<StaticDataState>().FindItemRow(std::to_string(reward->SourceItemCode)))
                _rewardsData.push_back({row, reward->Count, std::nullopt});
        }
        // Has to stay the last entry added, since the BP card drops its swipe actions on the
        // assumption that nothing follows it.
        if (_currencyTotal > BigInteger())
            _rewardsData.push_back({nullptr, 1, _currencyTotal});

        // Counts entries, not rewards: three looks that were all paid out in BP leave one BP entry
        // and so use the single layout.
        if (_rewardsData.size() == 1)
            ShowSingle(*result->LockerRoomRewards->front(), firstRow);
        else
            ShowMultiple(*result);
        // Once for each result: other changes of the items and the tables come through here as well.
        if (std::exchange(_greeted, result) != result) {
            _singleAnimation->Show(!_isFromMultiOpen);
            _multiAnimation->Show(_isFromMultiOpen);
        }
    }

    // Called only with exactly one entry in _rewardsData, which is why front() can be read without
    // a check. The title and name come from the static row even when the entry is BP.
    void ShowSingle(const LockerRoomOpenedResult& reward, const Ref<Server::StaticITEM>& row) {
        _bpTopText->GetNode().SetActive(false);
        _multipleLayout->SetActive(false);
        _topCountContainer->SetActive(false);
        _singleLayout->SetActive(true);
        const auto type = ItemsHandler::GetItemTypeByCode(std::to_string(row->ItemId));
        _screenTitle->SetText(ItemLocalization::GetItemOpenTitle(type, row, false));
        _name->SetText(row->Name);
        // One flag drives every pair of parts below, so the look's image and the BP card never
        // show together.
        const bool isKept = !_rewardsData.front().Bp;
        _image->GetNode().SetActive(isKept);
        _currencyItemResultCard->GetNode().SetActive(!isKept);
        _bpBigText->GetNode().SetActive(!isKept);
        if (isKept) {
            // Locker-room looks get a description chosen by their group; kits and crests use the
            // text of their own row.
            const bool isLockerRoom =
                ItemsHandler::GetItemTypeByCode(std::to_string(reward.SourceItemCode)) == ItemType::ItemTypeLockerroom;
            _desc->SetMarkup(isLockerRoom
                                 ? ItemLocalization::GetLockerRoomPcItemDescription(static_cast<ItemGroup>(row->Group))
                                 : row->Desc);
            _image->SetSpriteAsync(CdnManager::GetItemIcon(std::to_string(row->ItemId), row->Icon)).Forget();
            // The button opens the crests and jerseys screen, so it is offered for a kept kit or
            // crest but not for a locker-room look.
            _fantasyTeamButton->SetActive(!isLockerRoom);
        } else {
            // The look's own description would be misleading here, as the user received BP in its
            // place.
            _desc->SetMarkup(ItemLocalization::GetBpReplacementDescription());
            _bpBigText->SetValue(_currencyTotal);
            _fantasyTeamButton->SetActive(false);
            _currencyItemResultCard->SetData(CurrencyItemID::Bp, _currencyTotal);
        }
    }

    // Also undoes what ShowSingle switched, since a later update of the same screen can move from
    // one layout to the other.
    void ShowMultiple(const OpenedItemResult& result) {
        _singleLayout->SetActive(false);
        _multipleLayout->SetActive(true);
        _topCountContainer->SetActive(true);
        _fantasyTeamButton->SetActive(true);
        _bpTopText->GetNode().SetActive(_currencyTotal > BigInteger());
        _bpTopText->SetValue(_currencyTotal);
        _screenTitle->SetKey("$M_MULTI_ITEM_USE_RESULT_LOCKER");
        // Counts the entries listed, with the BP entry as one of them. Five openings that gave two
        // looks and some BP show 3 here and 5 in the top count.
        _scrollQuantityText->SetKey("$M_MULTI_ITEM_USE_RESULT_OPEN_COUNT_ITEM", {std::to_string(_rewardsData.size())});
        // What was asked to be opened: a batch's quantities, or else the items of the one opening.
        std::int64_t opened = 0;
        // The quantities are used only for a batch result. For a single opening, or when the store
        // holds none, the Count of each reward is summed instead.
        const auto& quantities = GetState<MultiOpenState>().ItemsToOpenQuantities;
        if (result.IsFromMultiOpen && quantities)
            for (const auto& [item, count] : *quantities)
                opened += count;
        else
            for (const auto& reward : *result.LockerRoomRewards)
                opened += reward->Count;
        _topCount->SetKey("$M_MULTI_ITEM_USE_RESULT_OPEN_COUNT", {std::to_string(opened)});
        RefreshCarousel();
        ShowRows<LockerRoomScrollItem>([this](LockerRoomScrollItem& row, int index) {
            row.SetData(index, _rewardsData.at(index), [this](int clicked) { OnListClicked(clicked); });
        });
        // Comes after the cards and rows have been made, so that the first entry can be selected
        // among them.
        OnCarouselItemClicked(0);
    }

    void RefreshCarousel() {
        ShowCarousel<LockerRoomCarouselItem>(
            _cards,
            [this](LockerRoomCarouselItem& card, int index, auto onClicked, auto onSwipedLeft, auto onSwipedRight) {
                card.SetData(index, _rewardsData.at(index), onClicked, onSwipedLeft, onSwipedRight);
            },
            _isFromMultiOpen, ItemType::ItemTypeLockerroom, RevealOf(_isFromMultiOpen, EntryCount()));
    }

    // Has to follow the size of _rewardsData, because indices are looked up there with at(), which
    // throws when one is out of range.
    int EntryCount() const override { return static_cast<int>(_rewardsData.size()); }

    void ShowDetails(int index) override {
        const auto& entry = _rewardsData.at(index);
        // The BP entry has no static row, so its title and text come from the localization and the
        // method returns before Item is read.
        if (entry.Bp) {
            _name->SetText(ItemLocalization::GetCrestJerseyMultiDuplicatedTitle());
            // The amount as its row and the balance write it.
            _desc->SetMarkup(ItemLocalization::GetCrestJerseyMultiDuplicatedDescription(
                CurrencyFormatHandler::FormatCurrency(*entry.Bp)));
            return;
        }
        _name->SetText(entry.Item->Name);
        _desc->SetMarkup(entry.Item->Desc);
    }

    // Reads the result from the store again and leads to the first reward's source item, whichever
    // entry is selected in the carousel.
    void OnFantasyTeamButtonClicked() {
        const Ref<OpenedItemResult> result = GetState<ItemsState>().OpenedItemResult;
        const auto row = result ? FirstSourceRow(*result) : nullptr;
        if (!row || IsClosing)
            return;
        // Set before the dispatch, so that a second tap is ignored and OnDataUpdate no longer
        // redraws a screen that is being left.
        IsClosing = true;
        Dispatch(CrestsJerseysScreenOpenRequestAction{
            .ScreenOrigin = ScreenOrigin::Inventory,
            .SelectJerseyTabOnStart =
                ItemsHandler::GetItemTypeByCode(std::to_string(row->ItemId)) == ItemType::ItemTypeJerseycard,
            .ItemCodeToNavigateTo = row->ItemId});
    }

    Bound<Button> _fantasyTeamButton{this, "fantasyTeamButton"};
    Bound<Node> _singleLayout{this, "singleLayout"};
    Bound<Node> _multipleLayout{this, "multipleLayout"};
    Bound<LocalizedText> _name{this, "name"};
    Bound<LocalizedText> _desc{this, "desc"};
    Bound<LocalizedText> _topCount{this, "topCount"};
    Bound<LocalizedText> _screenTitle{this, "title"};
    Bound<LocalizedText> _scrollQuantityText{this, "scrollQuantityText"};
    Bound<Node> _topCountContainer{this, "topCountContainer"};
    Bound<CurrencyValueDisplay> _bpTopText{this, "bpTopText"};
    Bound<CurrencyValueDisplay> _bpBigText{this, "bpBigText"};
    Bound<CdnImage> _image{this, "image"};
    Bound<CurrencyItemResultCard> _currencyItemResultCard{this, "currencyItemResultCard"};
    Bound<ResultAnimationGroup> _singleAnimation{this, "singleAnimation"};
    Bound<ResultAnimationGroup> _multiAnimation{this, "multiAnimation"};
    // The last result whose animations were started. Later updates that bring the same result
    // refresh the contents without playing them again.
    Ref<OpenedItemResult> _greeted;
    ComponentPool<LockerRoomCarouselItem> _cards{this, "lockerRoomCard", "cardPool"};

    // In the order of the cards and rows; a change here needs both to be refreshed, as they find
    // their entry by index.
    std::vector<LockerRoomScreenItem> _rewardsData;
    /// BP totals are 64 bits and more.
    BigInteger _currencyTotal;
    bool _isFromMultiOpen = false;
};

} // namespace

VEXO_SCREEN(LockerRoomItemResultScreen)

} // namespace VEXO::Game::UI
