/*
 * Fills the result screen of an opened player pack or team package from two stores: ItemsState
 * names the entries received, PlayersState holds the club cards they refer to. Updates of either
 * store lead to UpdateData, which waits until the cards found cover the full count, then sorts
 * their entries into _playersData, builds the carousel and the list from it and makes the screen
 * visible. Both views and ShowDetails address an entry by its index in _playersData, so that
 * vector must be filled before they are refreshed. The team package screen changes this flow only
 * through its virtual overrides.
 */
#include "Game/Handlers/Items/ItemLocalization.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Handlers/Players/PlayerSortingHandler.h"
#include "Game/Handlers/Trade/TradeHandler.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Navigation/TransferMarketSalePopups.h"
#include "Game/Store/Items/ItemsActions.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/Trade/TradeActions.h"
#include "Game/Store/Trade/TradeState.h"
#include "Game/UI/CommonComponents/ComponentPool.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "Game/UI/Items/PlayerPackScrollItem.h"
#include "Game/UI/Items/ResultScreenFrame.h"
#include "Game/UI/Players/OwnTeamOvr.h"
#include "Game/UI/Players/PlayerCard.h"
#include "Game/UI/Players/PlayerDisplays.h"
#include "Game/UI/Trade/ScouterDisplays.h"

#include <fmt/format.h>

namespace VEXO::Game::UI {

/// A received card in the carousel.
class PlayerPackCarouselItem final : public ResultScreenCarouselItem {
public:
    // The callbacks go to the base as copies, not moved, because the inner player card takes the
    // same ones for its own clicks and swipes.
    void SetData(int index, const Ref<PlayerExpanded>& player, std::function<void(int)> onClicked,
                 std::function<void()> onSwipedLeft, std::function<void()> onSwipedRight, bool isRestoreActive) {
        ResultScreenCarouselItem::SetData(index, onClicked, onSwipedLeft, onSwipedRight);
        _playerCard->Setup(player, {.IsRestoreActive = isRestoreActive}).Forget();
        // Index is read when the click comes, not when the handler is set, so the handler reports
        // the index the card holds at that moment.
        _playerCard->SetOnPlayerCardClicked([this, onClicked] {
            if (onClicked)
                onClicked(Index);
        });
        _playerCard->SetOnPlayerCardSwipedLeft(onSwipedLeft);
        _playerCard->SetOnPlayerCardSwipedRight(onSwipedRight);
        GetNode().SetName(fmt::format("Player: {0} ( {1} )", player->Name, player->SpId()));
    }
    void PlaySelectionAnimation() override { _playerCard->PlaySelectionAnimation(); }

private:
    Bound<PlayerCardContainer> _playerCard{this, "playerCard"};
};
VEXO_COMPONENT(PlayerPackCarouselItem)

VEXO_COMPONENT(PlayerPackScrollItem)

namespace {

/// The cards of a player pack's opening, sorted by price and then rating, once every one of them is in the club.
class PlayerPackResultScreen : public ResultScreenFrame {
protected:
    // The carousel hands this type to the opening animation, which looks up the clip's name by it.
    virtual ItemType GetItemType() const { return ItemType::ItemTypePlayerpack; }
    /// One by one, the best card last, also for several cards of one opening: spread out together, the best card
    /// would show at once with the rest and the reveal would hold nothing back.
    virtual CarouselShowAnimationType RevealOf() const { return CarouselShowAnimationType::OneByOne; }
    /// The selected card's price; a team package shows how many cards it gave instead.
    virtual bool ShowsSelectedPrice() const { return true; }

private:
    // Joins a card found in the club with what only the opening knows: the item it came from and
    // how many copies it stands for.
    struct PlayerResultScreenItem {
        Ref<PlayerExpanded> Player;
        std::int64_t SourceItemCode = 0;
        int Count = 1;
    };

    /// A team package leads to no trade, and its cards come in without a greeting.
    virtual bool OffersTrade() const { return true; }

    void Start() override {
        // The screen stays invisible until UpdateData has a complete set of cards and sets the
        // alpha to 1, so a half-filled layout does not show while the cards are on their way.
        GetNode().SetAlpha(0);
        Subscribe<ItemsState>(&PlayerPackResultScreen::OnItemsDataUpdate);
        Subscribe<PlayersState>(&PlayerPackResultScreen::OnPlayersDataUpdate);
        BindCloseAndConfirm();
        // The trade's back arrow leads to the items screen, and the result is left behind.
        const bool offersTrade = OffersTrade() && TradeHandler::IsTradeFeatureAvailable(
                                                      GetState<TradeState>().RecycleStatus, TradeOptions());
        _tradeButton->SetActive(offersTrade);
        if (offersTrade)
            _tradeButton->SetOnClick([this] {
                // A click during closing is dropped, so no trade opens from a screen that is
                // already on its way out.
                if (!IsClosing)
                    Dispatch(TradeOpenRequestedAction{.NavigateBackScreenOverride = ScreenNames::ItemScreen});
            });
    }

    static bool HasPlayers(const Ref<OpenedItemResult>& result) {
        return result && (result->OpenedPackPlayers || result->OpenedTeamPackPlayers);
    }

    // Results are compared by reference: an update that still carries the same opening is ignored
    // here, while a new one clears _alreadyUpdated so that the screen is filled again.
    void OnItemsDataUpdate() {
        const Ref<OpenedItemResult> result = GetState<ItemsState>().OpenedItemResult;
        if (!HasPlayers(result))
            return;
        if (result != _itemResult) {
            _itemResult = result;
            _alreadyUpdated = false;
            UpdateData();
        }
    }

    // Retries the filling whenever the club changes. Once the current opening has been shown,
    // UpdateData returns at once, so later club changes do not reset the selection or replay the
    // reveal.
    void OnPlayersDataUpdate() {
        if (HasPlayers(GetState<ItemsState>().OpenedItemResult))
            UpdateData();
    }

    // Resolves the opening's entries to club cards and stops at the first one not found. The short
    // list is deliberate: UpdateData compares its count with the total and waits. With counts 2, 1
    // and 1 and the second card missing, it returns one entry worth 2 cards out of 4.
    std::vector<PlayerResultScreenItem> PreparePlayersData() const {
        std::vector<PlayerResultScreenItem> collected;
        const auto& cards = GetState<PlayersState>().Cards();
        if (_itemResult->OpenedTeamPackPlayers) {
            for (const auto& entry : *_itemResult->OpenedTeamPackPlayers) {
                // Team package entries are matched by SpId, grade and level, so the first club
                // card alike in all three represents the entry. Pack entries below are matched by
                // the card's own server id instead.
                const auto card = std::ranges::find_if(cards, [&](const Ref<PlayerExpanded>& player) {
                    return player->SpId() == entry->Result->Spid && player->Grade() == entry->Result->Grade &&
                           player->Level() == entry->Result->Level;
                });
                if (card == cards.end())
                    break;
                collected.push_back({*card, entry->SourceItemCode, entry->Count});
            }
        } else if (_itemResult->OpenedPackPlayers) {
            for (const auto& entry : *_itemResult->OpenedPackPlayers) {
                const auto card = std::ranges::find(cards, entry->Result->Id, &PlayerExpanded::ServerPlayerId);
                if (card == cards.end())
                    break;
                collected.push_back({*card, entry->SourceItemCode, entry->Count});
            }
        }
        return collected;
    }

    // May run many times for one opening. Up to the count check it only opens the time-limited
    // popup once and refreshes the quantity; from there on it runs in one go and ends by setting
    // _alreadyUpdated.
    void UpdateData() {
        if (!_itemResult || _alreadyUpdated)
            return;
        // Once for each opening, though the cards may take several updates to arrive.
        if (_itemResult->TimedData && !_itemResult->TimedData->empty() && _timedDataShownFor != _itemResult) {
            // Marked before the cards are known to be complete. _alreadyUpdated is still false on
            // the waiting passes and could not keep the popup from opening again on each of them.
            _timedDataShownFor = _itemResult;
            OpenPopup(TransferMarketPopUpBuyTimeLimitedExtensionPlayerConfig{*_itemResult->TimedData},
                      PopupStrategy::Keep)
                .Forget();
        }
        // Counts copies, not entries: two entries with counts 3 and 1 make 4.
        int total = 0;
        if (_itemResult->OpenedPackPlayers)
            for (const auto& entry : *_itemResult->OpenedPackPlayers)
                total += entry->Count;
        if (_itemResult->OpenedTeamPackPlayers)
            for (const auto& entry : *_itemResult->OpenedTeamPackPlayers)
                total += entry->Count;
        const bool showsQuantity = _itemResult->OpenedTeamPackPlayers && !_itemResult->OpenedTeamPackPlayers->empty();
        _quantityText->SetActive(showsQuantity);
        _quantityTitle->SetActive(showsQuantity);
        _quantityText->SetKey("$M_MULTI_ITEM_USE_PROGRESS_OPEN_COUNT", {std::to_string(total)});

        auto remaining = PreparePlayersData();
        int collectedCount = 0;
        for (const auto& entry : remaining)
            collectedCount += entry.Count;
        // Leaves _alreadyUpdated false, which is what lets the next players update try again.
        if (collectedCount != total)
            return; // The cards reach the club by a later update.

        PlayerList cards;
        for (const auto& entry : remaining)
            cards.push_back(entry.Player);
        using Sorting = PlayerSortingHandler;
        const Sorting::DisplayedOvr ovr = OwnTeamOvr();
        const auto sorted = Sorting::GetDoubleSortedPlayers({Sorting::SortingType::Price, false},
                                                            {Sorting::SortingType::Ovr, false}, cards, ovr, {});
        _playersData.clear();
        // The sorter works on plain cards, so each sorted card is led back to an entry by SpId to
        // recover its source item and count.
        for (const auto& card : sorted) {
            const auto same = std::ranges::find_if(
                remaining, [&](const PlayerResultScreenItem& entry) { return entry.Player->SpId() == card->SpId(); });
            if (same == remaining.end())
                continue;
            // The entry is copied before the erase, which invalidates the iterator. Erasing it
            // keeps a second card with the same SpId from taking the same entry twice.
            _playersData.push_back(*same);
            remaining.erase(same);
        }

        // Must be set before RefreshCarousel, which derives the opening mode and the dots bar from
        // it.
        _isFromMultiOpen = _itemResult->IsFromMultiOpen;
        // A team package's cards are players from a pack as well, and are titled as such.
        _title->SetKey(ItemLocalization::GetItemOpenTitle(ItemType::ItemTypePlayerpack, nullptr, false));
        RefreshCarousel();
        // Of several cards, from one pack opened many times or from a multi-open's several packs, the value is the
        // selected card's, not theirs all together: it says so, as a multi-open's origin below names the pack of that
        // card alone.
        const bool valuesSelectedCard = (_isFromMultiOpen || _playersData.size() > 1) && ShowsSelectedPrice();
        // A single opening keeps the text visible in any case. A multi-open shows it only if the
        // screen gives prices, so a team package from a multi-open hides it.
        _playerValueText->SetActive(!_isFromMultiOpen || valuesSelectedCard);
        if (valuesSelectedCard)
            _playerValueText->SetKey("$M_ITEM_RESULT_SELECTED_VALUE");
        // Writes the number of entries first. ShowDetails replaces it with a price only where
        // ShowsSelectedPrice() holds, so for a team package the number stays.
        _priceCurrencyDisplay->SetValue(std::to_string(_playersData.size()));
        RefreshList();
        OnCarouselItemClicked(0);
        GetNode().SetAlpha(1);
        // The greeting plays as the cards come into view, a batch's apart from a single opening's.
        if (OffersTrade()) {
            _singleOpenAnimation->Show(!_isFromMultiOpen);
            _multiOpenAnimation->Show(_isFromMultiOpen);
        }
        // Set last, after both views are built, so that an early return above never marks the
        // opening as shown.
        _alreadyUpdated = true;
    }

    // An earlier row has to be cleared before Initialize: Clear releases the cards according to
    // the mode they were built in, and Initialize overwrites that mode. The cards go back to the
    // _cards pool through the release callback.
    void RefreshCarousel() {
        if (Carousel().IsInitialized())
            Carousel().Clear();
        const int count = EntryCount();
        Carousel().Initialize([this](int index) { return CreateCarouselItem(index); },
                              [this](const ResultScreenCarousel::Item& item) {
                                  if (const auto card = item.As<PlayerPackCarouselItem>())
                                      _cards.Release(card);
                              },
                              [this](int index) { OnNewSelectedItem(index); }, count,
                              OpeningModeOf(_isFromMultiOpen, count), GetItemType(), !_isFromMultiOpen, RevealOf());
    }

    ResultScreenCarousel::Item CreateCarouselItem(int index) {
        const Handle<PlayerPackCarouselItem> card = _cards.Get();
        const auto& entry = _playersData.at(index);
        // Swipes run against the row: pulling a card to the left brings in the one on its right,
        // hence MoveRight for a left swipe.
        card->SetData(
            index, entry.Player, [this](int clicked) { OnCarouselItemClicked(clicked); },
            [this] { Carousel().MoveRight(); }, [this] { Carousel().MoveLeft(); }, false);
        // Has to follow SetData, which hides the duplicates text. An entry with count 3 shows
        // "×3"; one with count 1 leaves it hidden.
        card->SetDuplicatesTextActive(entry.Count > 1);
        card->SetDuplicatesText(entry.Count);
        return card;
    }

    // The rows use the same indexes as the carousel, so a click on row 2 refers to the card at
    // index 2 there.
    void RefreshList() {
        ShowRows<PlayerPackScrollItem>([this](PlayerPackScrollItem& row, int index) {
            row.SetData(index, _playersData.at(index).Player, [this](int clicked) { OnListClicked(clicked); });
        });
    }

    int EntryCount() const override { return static_cast<int>(_playersData.size()); }

    // Refreshes what depends on the selected entry. A card without a value gets an empty price
    // rather than keeping the previous card's.
    void ShowDetails(int index) override {
        const auto& entry = _playersData.at(index);
        if (ShowsSelectedPrice())
            _priceCurrencyDisplay->SetValue(TimeLimitedPlayerHandler::ValueOf(*entry.Player).value_or(""));
        _derivedFromText->SetActive(_isFromMultiOpen);
        if (_isFromMultiOpen)
            ItemLocalization::SetMultiUseOriginText(**_derivedFromText, GetState<StaticDataState>(),
                                                    entry.SourceItemCode);
        // Counts entries and starts at 1: index 0 of five entries reads "1 / 5", even if one of
        // them stands for several copies.
        _cardCounter->SetText(std::to_string(index + 1) + " / " + std::to_string(_playersData.size()));
    }

    Bound<LocalizedText> _title{this, "title"};
    ComponentPool<PlayerPackCarouselItem> _cards{this, "playerCard", "cardPool"};
    Bound<LocalizedText> _playerValueText{this, "playerValueText"};
    Bound<CurrencyValueDisplay> _priceCurrencyDisplay{this, "priceCurrencyDisplay"};
    Bound<LocalizedText> _quantityText{this, "quantityText"};
    Bound<LocalizedText> _quantityTitle{this, "quantityTitle"};
    Bound<LocalizedText> _derivedFromText{this, "derivedFromText"};
    Bound<LocalizedText> _cardCounter{this, "cardCounter"};
    Bound<Button> _tradeButton{this, "tradeButton"};
    Bound<ResultAnimationGroup> _singleOpenAnimation{this, "singleOpenAnimation"};
    Bound<ResultAnimationGroup> _multiOpenAnimation{this, "multiOpenAnimation"};

    // In display order; the index into it is the one that cards, rows and details share.
    std::vector<PlayerResultScreenItem> _playersData;
    // The opening being shown or waited for; null until the first result with players arrives.
    Ref<OpenedItemResult> _itemResult;
    bool _isFromMultiOpen = false;
    // True once _itemResult is fully on screen; only a different result sets it back.
    bool _alreadyUpdated = false;
    // The opening whose time-limited popup was already shown, kept apart from _alreadyUpdated
    // because the popup does not wait for the cards.
    Ref<OpenedItemResult> _timedDataShownFor;
};

/// The cards of a team package, all at once, with how many there are.
class TeamPackageResultScreen final : public PlayerPackResultScreen {
    ItemType GetItemType() const override { return ItemType::ItemTypeTeampackage; }
    // Without a reveal the carousel creates its cards already active.
    CarouselShowAnimationType RevealOf() const override { return CarouselShowAnimationType::None; }
    // Keeps the card count in the currency display, since ShowDetails then writes no price over
    // it.
    bool ShowsSelectedPrice() const override { return false; }
    // Turns off the trade button and also both greeting animations in UpdateData.
    bool OffersTrade() const override { return false; }
};

} // namespace

VEXO_SCREEN(PlayerPackResultScreen)
VEXO_SCREEN(TeamPackageResultScreen)

} // namespace VEXO::Game::UI
