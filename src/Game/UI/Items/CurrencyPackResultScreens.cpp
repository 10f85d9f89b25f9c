/*
 * Shows what opened currency packs gave, in two screens that both take the result from ItemsState.
 * CurrencyPackResultScreen puts the total on one card, while RandomCurrencyPackResultScreen lays
 * the entries out in a carousel and a list, with details for a chosen one. Store changes drive
 * both: OnDataUpdate fills the labels and starts an animation, and the buttons dispatch an action
 * that ends or confirms the sequence. Once _isClosing is set, further updates are ignored. Free
 * helpers find the result and build the pack names with their counts.
 */
#include "Core/UI/Slice.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/Items/ItemLocalization.h"
#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Store/Items/ItemsActions.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/ComponentPool.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "Game/UI/CommonComponents/Recoloring.h"
#include "Game/UI/Items/CurrencyItemResultCard.h"
#include "Game/UI/Items/ResultScreenFrame.h"

#include <algorithm>

namespace VEXO::Game::UI {

VEXO_COMPONENT(CurrencyItemResultCard)

class RandomCurrencyPackCarouselItem final : public ResultScreenCarouselItem {
public:
    // Hands the index and the three callbacks to the base item, then fills the card with the
    // amount of one occurrence, not the amount times its occurrences.
    void SetData(int index, CurrencyItemID currency, const CurrencyPackContent& content,
                 std::function<void(int)> onClicked, std::function<void()> onSwipedLeft,
                 std::function<void()> onSwipedRight) {
        ResultScreenCarouselItem::SetData(index, onClicked, onSwipedLeft, onSwipedRight);
        _currencyCard->SetData(currency, content.Amount);
        // An entry that came once shows no repeat mark; one with Occurrences of 3 shows it with 3.
        SetDuplicatesTextActive(content.Occurrences > 1);
        SetDuplicatesText(content.Occurrences);
    }

private:
    Bound<CurrencyItemResultCard> _currencyCard{this, "currencyCard"};
};
VEXO_COMPONENT(RandomCurrencyPackCarouselItem)

class CurrencyScrollItem final : public ResultScreenScrollItem {
public:
    void SetData(int index, CurrencyItemID currency, const CurrencyPackContent& content,
                 std::function<void(int)> onClicked) {
        ResultScreenScrollItem::SetData(index, std::move(onClicked));
        // Chosen by the same call as in CurrencyItemResultCard, so an entry has the same picture
        // in the list as in the carousel.
        const auto icon = ItemsHandler::GetCurrencyIcon(currency, content.Amount, GetState<StaticDataState>(), true);
        _currencyImage->SetSpriteAsync(CdnManager::GetItemInstantsIcon(icon)).Forget();
        _currencyAmount->SetValue(content.Amount);
        // Three occurrences read "×3". One gives an empty text, which also wipes a count left by
        // an earlier fill of the same row.
        _occurrences->SetText(content.Occurrences > 1 ? "×" + std::to_string(content.Occurrences) : std::string());
    }

private:
    Bound<CdnImage> _currencyImage{this, "currencyImage"};
    Bound<CurrencyValueDisplay> _currencyAmount{this, "currencyAmount"};
    Bound<LocalizedText> _occurrences{this, "occurrences"};
};
VEXO_COMPONENT(CurrencyScrollItem)

namespace {

// Gives the currency part of the opened result, or a null Ref while there is none, so callers test
// it before use. The reference points into the result that the state holds: it serves within one
// update, and what is needed longer is copied into a Ref member.
const Ref<CurrencyPackOpenedResult>& CurrencyResultOf(const ItemsState& state) {
    // Static, so that the null case can be returned by reference too.
    static const Ref<CurrencyPackOpenedResult> none;
    const Ref<OpenedItemResult> result = state.OpenedItemResult;
    return result ? result->CurrencyPackResult : none;
}

/// How many packs of each item were opened, in the order in which the items first came.
std::vector<std::pair<std::int64_t, std::int64_t>> PacksByKind(const CurrencyPackOpenedResult& packs) {
    // A vector searched in order, since a map sorted by code would lose the order of arrival.
    // Entries of item 7 twice, item 4 once and item 7 three times more give {7, 5}, {4, 1}.
    std::vector<std::pair<std::int64_t, std::int64_t>> kinds;
    for (const auto& content : packs.Contents) {
        const auto kind = std::ranges::find(kinds, content.SourceItemCode, &decltype(kinds)::value_type::first);
        if (kind == kinds.end())
            kinds.emplace_back(content.SourceItemCode, content.Occurrences);
        else
            kind->second += content.Occurrences;
    }
    return kinds;
}

/// The kinds of pack opened, one a line, each named with how many of it were opened where that says more than the name
/// alone: over one pack, or beside another kind.
std::string NamesWithCounts(const CurrencyPackOpenedResult& packs, const StaticDataState& staticData) {
    const auto kinds = PacksByKind(packs);
    std::string names;
    for (const auto& [code, count] : kinds) {
        const auto row = staticData.FindItemRow(std::to_string(code));
        // Without a row in the static data the name stays empty, and the line is then just the
        // count text, if one is due.
        std::string line = row ? row->Name : std::string();
        // One kind opened once gives the bare name. Two kinds opened once each both get a count,
        // so that the lines read alike.
        if (count > 1 || kinds.size() > 1)
            line += (line.empty() ? "" : " ") + ItemLocalization::GetCountString(count);
        // The break goes before a line and not after it, so the text does not end in an empty
        // line.
        names += (names.empty() ? "" : "\n") + line;
    }
    return names;
}

/// The total of currency packs that give a fixed amount, on one card.
class CurrencyPackResultScreen final : public Core::UI::Slice {
    void Start() override {
        Subscribe<ItemsState>(&CurrencyPackResultScreen::OnDataUpdate);
        // Both buttons raise _isClosing through std::exchange, so whichever press comes first
        // sends its action and later ones send nothing.
        _closeButton->SetOnClick([this] { EndSequence(); });
        _confirmButton->SetOnClick([this] {
            if (!std::exchange(_isClosing, true))
                Dispatch(OpenedItemResultConfirmedAction{});
        });
    }

    // As on the other result screens: going back by the history would leave the result in the items' store.
    void OnAndroidBackButton() override { EndSequence(); }

    // Shared by the close button and the back key, so using both still sends one action.
    void EndSequence() {
        if (!std::exchange(_isClosing, true))
            Dispatch(ItemOpenSequenceFinishedAction{});
    }

    // Each update writes the labels anew from the result, so nothing here builds on what an
    // earlier update left, apart from _greeted.
    void OnDataUpdate() {
        const auto& packs = CurrencyResultOf(GetState<ItemsState>());
        // A result without a single pack in it has nothing to show.
        if (_isClosing || !packs || packs->Contents.empty())
            return;
        const auto& staticData = GetState<StaticDataState>();
        // The title follows the first entry even when several kinds were opened; the names further
        // down cover them all.
        const std::int64_t source = packs->Contents.front().SourceItemCode;
        const auto row = staticData.FindItemRow(std::to_string(source));
        _title->SetKey(
            ItemLocalization::GetItemOpenTitle(ItemsHandler::GetItemTypeByCode(std::to_string(source)), row, false));
        ItemLocalization::SetCurrencyPackResultMessage(packs->CurrencyItemID, **_message);
        // Packs of several kinds opened together are named one kind a line, each with its own count, which
        // leaves the total count nothing to add.
        const auto kinds = PacksByKind(*packs);
        const bool oneKind = kinds.size() == 1;
        // A lone pack needs no count either: with one kind, a Count of 1 hides the container and a
        // Count of 3 shows it.
        _countContainer->SetActive(oneKind && packs->Count > 1);
        _count->SetText(ItemLocalization::GetCountString(packs->Count));
        // A single kind gets its bare name, because the count container already tells how many.
        // NamesWithCounts would tell the count of three packs a second time.
        const std::string names = !oneKind ? NamesWithCounts(*packs, staticData) : row ? row->Name : std::string();
        _itemName->GetNode().SetActive(!names.empty());
        _itemName->SetText(names);
        _resultCard->SetData(packs->CurrencyItemID, packs->TotalAmount);
        _currencyValue->SetValue(packs->TotalAmount);
        _currencyValueIcon->SetCurrency(packs->CurrencyItemID);
        const bool isCoachingPoints = packs->CurrencyItemID == CurrencyItemID::CoachingPoint;
        // True just for coaching points from exactly one pack. It is set on each update, so a
        // later result of another sort turns it back to false.
        _numbersColorSwapper->SetGraphicsColor(isCoachingPoints && packs->Count == 1);
        // Reached only with a result in hand and the labels filled.
        DataInitialized = true;
        // Once for each result: other changes of the items come through here as well.
        if (std::exchange(_greeted, packs) != packs) {
            // _greeted already holds this result by now, so the next update with the same one
            // skips this block.
            const bool isFromMultiOpen = GetState<ItemsState>().OpenedItemResult.Get()->IsFromMultiOpen;
            // Exactly one of the three calls gets true: opening several wins over the currency,
            // and coaching points matter just for a single open.
            _singleAnimation->Show(!isFromMultiOpen && !isCoachingPoints);
            _singleCoachingPointsAnimation->Show(!isFromMultiOpen && isCoachingPoints);
            _multiAnimation->Show(isFromMultiOpen);
        }
    }

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<LocalizedText> _title{this, "title"};
    Bound<LocalizedText> _count{this, "count"};
    Bound<LocalizedText> _itemName{this, "itemName"};
    Bound<LocalizedText> _message{this, "message"};
    Bound<Node> _countContainer{this, "countContainer"};
    Bound<CurrencyItemResultCard> _resultCard{this, "resultCard"};
    Bound<ColorSwapper> _numbersColorSwapper{this, "numbersColorSwapper"};
    Bound<CurrencyDisplay> _currencyValue{this, "currencyValue"};
    Bound<CurrencyIcon> _currencyValueIcon{this, "currencyValueIcon"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<ResultAnimationGroup> _singleAnimation{this, "singleAnimation"};
    Bound<ResultAnimationGroup> _singleCoachingPointsAnimation{this, "singleCoachingPointsAnimation"};
    Bound<ResultAnimationGroup> _multiAnimation{this, "multiAnimation"};
    // The result whose animation has been started. A Ref, where a plain flag would not do, lets a
    // new result start an animation again.
    Ref<CurrencyPackOpenedResult> _greeted;
    // Raised by the first button or back press and not lowered again here, so the labels stay as
    // they are while the screen closes.
    bool _isClosing = false;
};

/// Every amount that packs of a drawn amount gave, and their total.
class RandomCurrencyPackResultScreen final : public ResultScreenFrame {
    void Start() override {
        Subscribe<ItemsState>(&RandomCurrencyPackResultScreen::OnDataUpdate);
        // The flag goes up before the dispatch, so an update caused by the action finds the screen
        // closing and changes nothing.
        _closeButton->SetOnClick([this] {
            _isClosing = true;
            Dispatch(ItemOpenSequenceFinishedAction{});
        });
        _confirmButton->SetOnClick([this] {
            _isClosing = true;
            Dispatch(OpenedItemResultConfirmedAction{});
        });
    }

    void OnDataUpdate() {
        const auto& packs = CurrencyResultOf(GetState<ItemsState>());
        // A result is revealed once: any other change of the items would otherwise replay the reveal.
        if (_isClosing || !packs || packs == _openedPacks)
            return;
        // This and the flag below must be set before RefreshCarousel and ShowRows, which read the
        // result through the members: on a first result EntryCount would otherwise still give 0.
        _openedPacks = packs;
        _isFromMultiOpen = GetState<ItemsState>().OpenedItemResult.Get()->IsFromMultiOpen;
        RefreshCarousel();
        // The callback captures this and reads _openedPacks, not the local reference, so a row
        // filled later still finds the result that the member keeps alive.
        ShowRows<CurrencyScrollItem>([this](CurrencyScrollItem& row, int index) {
            row.SetData(index, _openedPacks->CurrencyItemID, _openedPacks->Contents.at(index),
                        [this](int clicked) { OnListClicked(clicked); });
        });
        // Starts with the first entry selected, by the same path as a click on it.
        OnCarouselItemClicked(0);

        ItemLocalization::SetCurrencyPackResultTitle(packs->CurrencyItemID, **_title);
        // The count of packs opened is told with their names, not on its own over the carousel.
        _topCount->SetText(NamesWithCounts(*packs, GetState<StaticDataState>()));
        // Tells the result's Count, not the number of rows: an entry that occurred twice is a
        // single row.
        _listCount->SetKey("$M_MULTI_ITEM_USE_RESULT_OPEN_COUNT_ITEM", {std::to_string(packs->Count)});
        _totalPrice->SetValue(packs->TotalAmount);
        _totalPriceIcon->SetCurrency(packs->CurrencyItemID);
        DataInitialized = true;
        _singleAnimation->Show(!_isFromMultiOpen);
        _multiAnimation->Show(_isFromMultiOpen);
    }

    void RefreshCarousel() {
        // The number of entries, together with the multi-open flag, settles both the carousel's
        // opening mode and its reveal.
        const int count = EntryCount();
        ShowCarousel<RandomCurrencyPackCarouselItem>(
            _elements,
            [this](RandomCurrencyPackCarouselItem& element, int index, auto onClicked, auto onSwipedLeft,
                   auto onSwipedRight) {
                element.SetData(index, _openedPacks->CurrencyItemID, _openedPacks->Contents.at(index),
                                std::move(onClicked), std::move(onSwipedLeft), std::move(onSwipedRight));
            },
            OpeningModeOf(_isFromMultiOpen, count), ItemType::ItemTypeBpcard, false, RevealOf(_isFromMultiOpen, count));
    }

    // Zero until a result has arrived, so it can be asked before then.
    int EntryCount() const override { return _openedPacks ? static_cast<int>(_openedPacks->Contents.size()) : 0; }

    // Shows the amount of one entry and the item it came from. The index counts into Contents, and
    // at() throws for one outside it, so a result must be present.
    void ShowDetails(int index) override {
        const auto& content = _openedPacks->Contents.at(index);
        _partPrice->SetValue(content.Amount);
        _partPriceIcon->SetCurrency(_openedPacks->CurrencyItemID);
        ItemLocalization::SetMultiUseOriginText(**_partName, GetState<StaticDataState>(), content.SourceItemCode);
    }

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<LocalizedText> _title{this, "title"};
    Bound<LocalizedText> _topCount{this, "topCount"};
    Bound<LocalizedText> _partName{this, "partName"};
    ComponentPool<RandomCurrencyPackCarouselItem> _elements{this, "currencyElement", "cardPool"};
    Bound<CurrencyDisplay> _partPrice{this, "partPrice"};
    Bound<CurrencyIcon> _partPriceIcon{this, "partPriceIcon"};
    Bound<CurrencyDisplay> _totalPrice{this, "totalPrice"};
    Bound<CurrencyIcon> _totalPriceIcon{this, "totalPriceIcon"};
    Bound<LocalizedText> _listCount{this, "listCount"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<ResultAnimationGroup> _singleAnimation{this, "singleAnimation"};
    Bound<ResultAnimationGroup> _multiAnimation{this, "multiAnimation"};

    // The result on show, and also the guard against revealing it twice. The row and carousel
    // callbacks read it, so it must not be cleared while they can still be called.
    Ref<CurrencyPackOpenedResult> _openedPacks;
    bool _isFromMultiOpen = false;
    bool _isClosing = false;
};

} // namespace

VEXO_SCREEN(CurrencyPackResultScreen)
VEXO_SCREEN(RandomCurrencyPackResultScreen)

} // namespace VEXO::Game::UI
