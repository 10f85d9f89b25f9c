/*
 * Reveals the coaches that opened packs gave, as a carousel of cards and a list of rows. Store
 * changes run OnDataUpdate, which waits until each opened result can be matched to a coach in the
 * training coach store, then keeps the pairs in _entries and draws from them. Cards, rows and
 * details share one index into _entries, so these must be in place before anything is drawn. Packs
 * opened together also get quantity texts, duplicate counts and a line about the item a coach came
 * from, while a single opening shows the number of coaches.
 */
#include "Game/Handlers/Items/ItemLocalization.h"
#include "Game/Localization/Localization.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Store/Items/ItemsActions.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TrainingCoach/TrainingCoachState.h"
#include "Game/UI/CommonComponents/ComponentPool.h"
#include "Game/UI/Items/ResultScreenFrame.h"
#include "Game/UI/TrainingCoach/CoachInfoDisplay.h"

#include <algorithm>

namespace VEXO::Game::UI {

namespace {

/// A coach above this grade glows.
constexpr std::int64_t HighestPlainGrade = 5;
/// Totals above this are counted out.
constexpr int MostWithoutCount = 5;

// A coach without a localized name gets an empty string.
std::string CoachName(const Server::Trainer& coach) {
    return Core::ServiceLocator::Get<Localization>().GetTrainingCoachName(std::to_string(coach.Code)).value_or("");
}

} // namespace

class CoachPackCarouselItem final : public ResultScreenCarouselItem {
public:
    // This hides the base SetData, so a caller holding this type has to pass a coach. The base
    // call passes on the index and the click and swipe handlers; the rest fills in the coach.
    void SetData(int index, const Server::Trainer& coach, std::function<void(int)> onClicked,
                 std::function<void()> onSwipedLeft, std::function<void()> onSwipedRight) {
        ResultScreenCarouselItem::SetData(index, std::move(onClicked), std::move(onSwipedLeft),
                                          std::move(onSwipedRight));
        _coachInfoDisplay->SetCoachData(coach);
        // Grade 5 stays plain and grade 6 glows. The glow is set either way, so a card that is
        // given another coach does not keep the old state.
        _specialGlow->SetActive(coach.Grade > HighestPlainGrade);
    }

private:
    Bound<CoachInfoDisplay> _coachInfoDisplay{this, "coachInfoDisplay"};
    Bound<Node> _specialGlow{this, "specialGlow"};
};
VEXO_COMPONENT(CoachPackCarouselItem)

class CoachPackScrollItem final : public ResultScreenScrollItem {
public:
    void SetData(int index, const Server::Trainer& coach, std::function<void(int)> onClicked) {
        ResultScreenScrollItem::SetData(index, std::move(onClicked));
        _coachInfo->SetCoachData(coach);
        // Names the node after its coach; without a localized name only the prefix is left.
        GetNode().SetName("Coach: " + CoachName(coach));
    }

private:
    Bound<CoachInfoDisplay> _coachInfo{this, "coachInfo"};
};
VEXO_COMPONENT(CoachPackScrollItem)

namespace {

/// The coaches that special coach packs gave, once every one of them is among the user's coaches.
class CoachPackResultScreen final : public ResultScreenFrame {
    // Pairs a coach with the opened result that gave him, so that one index reaches both his data
    // and his count.
    struct Entry {
        Ref<Server::Trainer> Coach;
        Ref<TrainerOpenedResult> Result;
    };

    void Start() override {
        // The screen stays transparent until OnDataUpdate has a complete result to show, and is
        // made opaque there as the last step.
        GetNode().SetAlpha(0);
        Subscribe<ItemsState, PlayersState, TrainingCoachState>(&CoachPackResultScreen::OnDataUpdate);
        BindCloseAndConfirm(ClosingMark::OnPress);
    }

    void OnDataUpdate() {
        const auto& items = GetState<ItemsState>();
        const Ref<OpenedItemResult> result = items.OpenedItemResult;
        // A result is revealed once; later changes of the stores do not play it again.
        if (!result || !result->OpenedPackTrainers || result == _shown)
            return;
        // The quantity texts and the coach count exclude each other: the first pair is for packs
        // opened together, the second for a single opening.
        _isFromMultiOpen = result->IsFromMultiOpen;
        _quantityText->SetActive(_isFromMultiOpen);
        _quantityTitle->SetActive(_isFromMultiOpen);
        _coachesCountText->SetActive(!_isFromMultiOpen);
        _coachesCountDescription->SetActive(!_isFromMultiOpen);

        const auto& coaches = GetState<TrainingCoachState>().UnfilteredTrainers;
        // Collected in a local list, because a coach who is not in the store yet ends the update
        // early. _entries and _shown are then untouched, and the next store change tries again
        // from the start.
        std::vector<Entry> entries;
        int total = 0;
        for (const auto& entry : *result->OpenedPackTrainers) {
            const auto coach = std::ranges::find(coaches, entry->Result->Id, &Server::Trainer::Id);
            if (coach == coaches.end())
                return; // The coaches reach their store with the same reply, or a later one.
            entries.push_back({*coach, entry});
            // The total adds up the counts, while the number of entries leaves duplicates out. Two
            // results with counts of 4 and 3 make a total of 7, which is counted out, but only 2
            // entries. A total of exactly 5 is not counted out.
            total += entry->Count;
        }
        if (total > MostWithoutCount) {
            _quantityText->SetKey("$M_MULTI_ITEM_USE_PROGRESS_OPEN_COUNT", {std::to_string(total)});
            _quantityCounted = true;
        }
        // The quantity is counted out only for a large batch: a smaller one's row would stand there blank.
        _quantityRow->SetActive(_isFromMultiOpen && _quantityCounted);
        _entries = std::move(entries);
        // Marked as shown only once all the coaches were found; marking it earlier would make the
        // check at the top drop the retries.
        _shown = result;
        _coachesCountText->SetText(std::to_string(_entries.size()));
        // Without a requested item the title keeps the text it had.
        if (const Ref<ItemExpanded> opened = items.ItemRequestedToBeOpened)
            _title->SetKey("$M_MULTI_ITEM_USE_PROGRESS_TITLE_TRAINING", {ItemLocalization::GetItemName(*opened)});

        // Needs the new _entries, since the callbacks for cards and rows look up their coach there
        // by index.
        RefreshCarousel();
        ShowRows<CoachPackScrollItem>([this](CoachPackScrollItem& row, int index) {
            row.SetData(index, *_entries.at(index).Coach, [this](int clicked) { OnListClicked(clicked); });
        });
        Rows().SetElastic(EntryCount() >= *_itemsNeededToEnableScroll);
        // Acts as if the first card had been clicked, once the cards and rows are set up.
        OnCarouselItemClicked(0);
        GetNode().SetAlpha(1);
    }

    void RefreshCarousel() {
        ShowCarousel<CoachPackCarouselItem>(
            _cards,
            [this](CoachPackCarouselItem& card, int index, auto onClicked, auto onSwipedLeft, auto onSwipedRight) {
                const auto& entry = _entries.at(index);
                card.SetData(index, *entry.Coach, onClicked, onSwipedLeft, onSwipedRight);
                // The duplicates text appears from a count of 2 upwards, so a coach given once has
                // none.
                card.SetDuplicatesTextActive(entry.Result->Count > 1);
                card.SetDuplicatesText(entry.Result->Count);
            },
            _isFromMultiOpen, ItemType::ItemTypeSpecialcoachpack, RevealOf(_isFromMultiOpen, EntryCount()));
    }

    int EntryCount() const override { return static_cast<int>(_entries.size()); }

    // The index has to be one of _entries, as at() throws for any other. It is used only for packs
    // opened together, where the line names the source by the entry's own item code; after a
    // single opening the line is hidden.
    void ShowDetails(int index) override {
        _derivedFromText->SetActive(_isFromMultiOpen);
        if (_isFromMultiOpen)
            ItemLocalization::SetMultiUseOriginText(**_derivedFromText, GetState<StaticDataState>(),
                                                    _entries.at(index).Result->SourceItemCode);
    }

    Bound<LocalizedText> _title{this, "title"};
    Bound<LocalizedText> _derivedFromText{this, "derivedFromText"};
    Bound<LocalizedText> _quantityText{this, "quantityText"};
    Bound<LocalizedText> _quantityTitle{this, "quantityTitle"};
    Bound<Node> _quantityRow{this, "quantityRow"};
    Bound<LocalizedText> _coachesCountText{this, "coachesCountText"};
    Bound<Node> _coachesCountDescription{this, "coachesCountDescription"};
    /// Fewer coaches than this are held still in their list.
    Bound<int> _itemsNeededToEnableScroll{this, "itemsNeededToEnableScroll", 6};
    ComponentPool<CoachPackCarouselItem> _cards{this, "coachCard", "cardPool"};

    // Replaced as a whole by OnDataUpdate, in the order of the opened results, which is also the
    // order of cards and rows.
    std::vector<Entry> _entries;
    // Null until the first reveal, then the result on display, against which OnDataUpdate compares
    // the one in the store.
    Ref<OpenedItemResult> _shown;
    bool _isFromMultiOpen = false;
    /// Whether the quantity text has been given a count.
    bool _quantityCounted = false;
};

} // namespace

VEXO_SCREEN(CoachPackResultScreen)

} // namespace VEXO::Game::UI
