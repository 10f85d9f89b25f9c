/*
 * Lets the user open the selected item, alone or several at once, and plays the opening before the
 * result. A change of the selected item fills the card and settles MultiOpenCount; a button press
 * then dispatches a request, and a navigation change in ItemsState starts the animation, whose end
 * is dispatched in turn. _openButtonClicked keeps the request to one, and
 * ClosingCancellationTokenSource keeps closing and finishing from both taking effect. Two screens
 * build on this: one adds nothing, the other lists the players of a team package.
 */
#include "Game/UI/Items/DefaultPreOpenScreen.h"

#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/Items/ItemLocalization.h"
#include "Game/Handlers/Items/ItemPackCounts.h"
#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Store/Items/ItemsActions.h"
#include "Game/Store/Items/ItemsPreOpenState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/Items/PlayerPackScrollItem.h"
#include "Game/UI/Lists/AdaptiveScroll.h"

#include <algorithm>

namespace VEXO::Game::UI {

namespace {

// The cap on one request, whatever the number held. A player pack is bounded further by the free
// reserve places.
constexpr int MostOpenedAtOnce = 10;

/// As many as held, within the bounds.
int Bounded(std::int64_t count, int highest) {
    // The inner max keeps the upper bound at 0 or above, since std::clamp is undefined when its
    // bounds cross. Clamping comes before narrowing, so a huge count cannot overflow the int: 25
    // with a highest of 10 gives 10, and 3 gives 3.
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, std::max(highest, 0)));
}

} // namespace

void DefaultPreOpenScreen::Start() {
    // Goes through the virtual OnSelectedItemUpdate, so the override in TeamPackagePreOpenScreen
    // runs without a subscription of its own.
    Subscribe<ItemsState>([this] { OnSelectedItemUpdate(); }, ItemsState::SelectedInventoryItemGroup);
    Subscribe<ItemsState>(&DefaultPreOpenScreen::OnNavigationScreenChanged, ItemsState::NavigationScreenGroup);
    _closeButton->SetOnClick([this] { OnCloseButtonClicked(); });
    _buttonsCanvasGroup->SetInteractable(true);
}

void DefaultPreOpenScreen::OnSelectedItemUpdate() {
    const Ref<ItemExpanded> item = GetState<ItemsState>().SelectedInventoryItem;
    // Once an open is asked for the card is frozen, so a change of the selected item during the
    // opening cannot alter ItemData or the count. Special coach packs are left alone by this
    // method.
    if (_openButtonClicked || !item || item->ItemType == ItemType::ItemTypeSpecialcoachpack)
        return;
    // Kept for the dispatch methods and the closing notice, which run later than this update.
    ItemData = item;
    IsCappedToOne = ItemsHandler::IsCappedToOne(item->ItemType);
    const bool usable = ItemsHandler::IsItemUsable(item->ItemType);

    _title->SetKey(ItemLocalization::GetItemOpenTitle(*item, false));
    if (*_itemIcon)
        _itemIcon->SetSpriteAsync(CdnManager::GetItemIcon(std::to_string(item->ItemCode()), item->StaticItem->Icon))
            .Forget();
    const std::string name = ItemLocalization::GetItemName(*item);
    _itemName->SetText(name);
    _itemName->SetActive(!name.empty() && ItemsHandler::ShouldItemNameBeVisible(*item));
    _possessionContainer->SetActive(ItemsHandler::ShouldItemCountBeVisible(*item));
    _possessionCount->SetText(std::to_string(item->Count()));

    // A working copy: trade coupons and some player packs append to it, so it reaches the label
    // only after the branches below.
    std::string description = item->StaticItem->Desc;
    if (item->ItemType == ItemType::ItemTypeTradecoupon)
        description += TradeCouponLocalization::GetDescription(*item->StaticItem);
    _itemDescriptionParent->SetActive(!item->StaticItem->Desc.empty());

    const bool isPlayerPack = usable && item->ItemType == ItemType::ItemTypePlayerpack;
    if (*_reserveRoom)
        _reserveRoom->SetActive(isPlayerPack);
    if (usable) {
        ShowUnusableBarOrOpenButtons(std::nullopt);
        if (isPlayerPack) {
            const auto reserve = PlayersHandler::GetReservePlayers(GetState<PlayersState>().Cards());
            const std::int64_t room = GetStore<StaticDataState::Store>().GetGroupReserveMaxPlayers();
            // Signed, so a reserve over its limit gives a negative number and takes the
            // single-open branch instead of wrapping round.
            const auto free = room - static_cast<std::int64_t>(reserve.size());
            if (*_reserveRoomText)
                _reserveRoomText->SetKey("$M_ITEM_PACK_RESERVE_ROOM", {std::ssize(reserve), room});
            if (free >= 2) {
                _whiteButton->SetActive(item->Count() > 1);
                // The lowest of packs held, free places and MostOpenedAtOnce wins: 8 packs with 5
                // places free give 5, and 20 packs with 50 free give 10.
                MultiOpenCount =
                    Bounded(item->Count(), static_cast<int>(std::min<std::int64_t>(free, MostOpenedAtOnce)));
            } else {
                // With fewer than two places free there is no choice between one and several. Even
                // when more are held, the main button then sends a count of 1.
                MultiOpenCount = 1;
                _whiteButton->SetActive(false);
            }
            const auto& packPlayers = GetState<ItemsPreOpenState>().PackPlayers;
            // On a line of its own, not run on after the item's own description. Nothing follows it in the
            // description, so a break after it would only leave an empty line at the card's foot.
            if (ItemPackCounts::IsDrawMinOvrPlayerPricePack(packPlayers, *item))
                description += std::string(description.empty() ? "" : "\n") +
                               ItemLocalization::GetMinOvrDescriptionText(
                                   ItemPackCounts::GetMinPlayersAvailable(packPlayers, *item));
        } else {
            _whiteButton->SetActive(!IsCappedToOne && item->Count() > 1);
            // Holding 6 of a capped item still gives 1, while 6 of another item give 6.
            MultiOpenCount = Bounded(item->Count(), IsCappedToOne ? 1 : MostOpenedAtOnce);
        }
        // Both branches above have set MultiOpenCount by now; set any earlier, the text would tell
        // the previous item's number.
        _multiItemButtonText->SetText(ItemLocalization::GetItemOpenMultipleText(MultiOpenCount));
    } else {
        ShowUnusableBarOrOpenButtons(ItemLocalization::GetUnusableItemText(item->ItemType));
    }
    _itemDescription->SetMarkup(description);

    const auto expiry = ItemLocalization::GetExpirationDateText(item->ExpireTime());
    _expirationDateContainer->SetActive(expiry.has_value());
    if (expiry)
        _expirationDate->SetMarkup(*expiry);

    // With several held the main button opens MultiOpenCount of them and the white one a single.
    // With exactly one held the main button opens it, and the white one loses the handler an
    // earlier update may have left.
    if (item->Count() != 1) {
        _mainButton->SetOnClick([this] { OnGreenOpenButtonClicked(); });
        _whiteButton->SetOnClick([this] { OnOpenButtonClicked(); });
    } else {
        _mainButton->SetOnClick([this] { OnOpenButtonClicked(); });
        _whiteButton->ClearOnClick();
    }
}

void DefaultPreOpenScreen::DispatchSingleOpenAction() {
    Dispatch(ItemOpenRequestedAction{.ItemExpanded = ItemData, .Count = 1});
}

// Sends the count settled by the last item update, not the number held.
void DefaultPreOpenScreen::DispatchMultiOpenAction() {
    Dispatch(ItemOpenRequestedAction{.ItemExpanded = ItemData, .Count = MultiOpenCount});
}

void DefaultPreOpenScreen::OnOpenButtonClicked() {
    // Tests and raises the flag in one step. The green button shares it, so two quick presses, on
    // either button, send a single request.
    if (std::exchange(_openButtonClicked, true))
        return;
    DispatchSingleOpenAction();
}

void DefaultPreOpenScreen::OnGreenOpenButtonClicked() {
    if (std::exchange(_openButtonClicked, true))
        return;
    DispatchMultiOpenAction();
}

void DefaultPreOpenScreen::OnCloseButtonClicked() {
    // A cancelled source means that the screen is already closing or that the animation has
    // finished, so there is nothing left to end.
    if (ClosingCancellationTokenSource.IsCancellationRequested())
        return;
    // Cancelled before the dispatch, so the animation's finish handler, should it still be called,
    // sends nothing.
    ClosingCancellationTokenSource.Cancel();
    // Closed while the opening plays, the result screen never comes: the item is spent all the same.
    if (const Ref<OpenedItemResult> result = GetState<ItemsState>().OpenedItemResult; result && ItemData)
        _notifications->ShowNotification(
            ItemLocalization::GetUnseenOpeningText(*ItemData, result->CardIds(), GetState<PlayersState>().Cards()),
            true);
    Dispatch(ItemOpenSequenceFinishedAction{});
}

bool DefaultPreOpenScreen::ProcessAndroidBackButton() {
    if (_openButtonClicked)
        return true;
    return Slice::ProcessAndroidBackButton();
}

void DefaultPreOpenScreen::OnAndroidBackButton() {
    OnCloseButtonClicked();
    // Keeps an open from being asked for while the screen goes away.
    _buttonsCanvasGroup->SetInteractable(false);
}

void DefaultPreOpenScreen::OnNavigationScreenChanged() {
    const auto& state = GetState<ItemsState>();
    // Both are needed: an item to open and a screen to go to afterwards. The number opened picks
    // the mode, so 1 plays Single and 4 plays Multi.
    if (state.ItemRequestedToBeOpened && !state.ScreenToNavigateToAfterItemOpening.Get().empty())
        PlayOpeningAnimation(state.ItemRequestedToBeOpened, state.NumberOfItemsOpened > 1
                                                                ? PreOpenAnimationController::Mode::Multi
                                                                : PreOpenAnimationController::Mode::Single);
    else if (_openButtonClicked && state.ItemOpeningStatus.Get() == ItemOpeningStatus::NotOpening)
        // The server refused: the flow has told the user and leads back to the items screen.
        _buttonsCanvasGroup->SetInteractable(false);
}

void DefaultPreOpenScreen::PlayOpeningAnimation(const Ref<ItemExpanded>& item, PreOpenAnimationController::Mode mode) {
    // Navigation can change again during the animation, and a second Play must not start over the
    // first.
    if (*_preOpenAnimationController && _preOpenAnimationController->CurrentlyPlaying())
        return;
    // A layout without the controller reports the end at once, as no animation will come to report
    // it.
    if (!*_preOpenAnimationController) {
        Dispatch(ItemOpeningAnimationEndedAction{});
        return;
    }
    _buttonsCanvasGroup->SetInteractable(false);
    _preOpenAnimationController
        ->Play(
            item->ItemType, mode, [this] { OnItemOpeningAnimationFinished(); }, ClosingCancellationTokenSource.Token())
        .Forget();
}

void DefaultPreOpenScreen::OnItemOpeningAnimationFinished() {
    if (ClosingCancellationTokenSource.IsCancellationRequested())
        return;
    // Marks the source as used, so a press of the close button after this returns early and does
    // not end the sequence as well.
    ClosingCancellationTokenSource.Cancel();
    Dispatch(ItemOpeningAnimationEndedAction{});
}

bool DefaultPreOpenScreen::IsAfterPreOpenAnimation() const {
    // The presence test comes first, as the calls after it need a controller; without one the
    // answer is false.
    return *_preOpenAnimationController &&
           (_preOpenAnimationController->CurrentlyPlaying() || _preOpenAnimationController->FinishedPlaying());
}

void DefaultPreOpenScreen::PlayCloseAnimation(std::function<void()> onAnimationFinish) {
    // After the opening animation the usual closing one is skipped, but the callback must still
    // run, since it is how the caller learns that closing may go on.
    if (IsAfterPreOpenAnimation()) {
        onAnimationFinish();
        return;
    }
    Slice::PlayCloseAnimation(std::move(onAnimationFinish));
}

// A text is the reason why the item cannot be used, and nullopt stands for a usable one. The bar
// and the buttons get opposite states, so one of them shows at a time.
void DefaultPreOpenScreen::ShowUnusableBarOrOpenButtons(const std::optional<std::string>& text) const {
    if (text)
        _unusableBarText->SetMarkup(*text);
    _unusableBar->SetActive(text.has_value());
    _openButtonsParent->SetActive(!text.has_value());
}

VEXO_SCREEN(DefaultPreOpenScreen)

/// The same screen for a player pack, whose count is bounded by the free places of the reserve.
class PlayerPackPreOpenScreen final : public DefaultPreOpenScreen {};
// The class adds no code because OnSelectedItemUpdate already branches on the item type; it is
// registered as a screen of its own.
VEXO_SCREEN(PlayerPackPreOpenScreen)

/// A team package, with the players it gives.
class TeamPackagePreOpenScreen final : public DefaultPreOpenScreen {
    void Start() override {
        DefaultPreOpenScreen::Start();
        // The item and the package's players come from different states and either may change
        // first, so both handlers lead to OnPreOpenStateUpdated.
        Subscribe<ItemsPreOpenState>(&TeamPackagePreOpenScreen::OnPreOpenStateUpdated);
    }

    void OnSelectedItemUpdate() override {
        DefaultPreOpenScreen::OnSelectedItemUpdate();
        OnPreOpenStateUpdated();
    }

    void OnPreOpenStateUpdated() {
        if (GetState<ItemsState>().SelectedInventoryItem.Get() && GetState<ItemsPreOpenState>().TeamPackagePlayers)
            UpdateDataAndScroll();
    }

    /// The cards arrive after the players, once they are priced.
    void UpdateDataAndScroll() {
        // Rebuilt from nothing on each update, as appending would repeat the players already
        // listed.
        _playersData.clear();
        for (const auto& [spid, player] : GetState<ItemsPreOpenState>().ExpandedPlayersWithPrices)
            _playersData.push_back(player);
        // Rows are filled by index from _playersData, so the list and the count given here must
        // change together.
        _scroll->Show<PlayerPackScrollItem>(
            static_cast<int>(_playersData.size()),
            [this](PlayerPackScrollItem& row, int index) { row.SetData(index, _playersData.at(index), {}); });
    }

    Bound<AdaptiveScroll> _scroll{this, "scroll"};
    PlayerList _playersData;
};
VEXO_SCREEN(TeamPackagePreOpenScreen)

} // namespace VEXO::Game::UI
