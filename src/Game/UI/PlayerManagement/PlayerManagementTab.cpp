/*
 * Makes list rows from the user's cards, keeps them for reuse while their inputs stay the same,
 * and shows them in a scroll list with one selected or focused card. Rows given to the tab pass
 * through `SetRows`, which applies the focus's filter and marks swaps over the salary cap;
 * `DisplayPlayers` then sorts them and has the scroll build its views through `CreateItem`. Taps
 * come back to `PlayerSelected`, which selects a card or, under a focus, hands it to the focus's
 * callback. Indexes refer to `_filteredPlayersData` in its present order, so sorting comes before
 * sizes and views. `Initialize` must run before the tab is opened, as it provides the pool and the
 * sorters' setup.
 */
#include "Game/UI/PlayerManagement/PlayerManagementTab.h"

#include "Core/Logger/Loggers.h"
#include "Core/Utils/Collections.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Text/TextFormat.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayerPositionHandler.h"
#include "Game/Handlers/Players/PlayerSwapHandler.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/Menu/MenuState.h"
#include "Game/Store/PlayerCompare/PlayerCompareState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TeamColor/TeamColorBoostingState.h"
#include "Game/UI/PlayerManagement/PlayerManagementSorters.h"

#include <algorithm>

namespace VEXO::Game::UI {

namespace {

bool IsFantasyTeam() {
    return Core::ServiceLocator::Get<Core::Store::StoreRegistry>().GetState<MenuState>().GameMode ==
           GameMode::FantasyTeam;
}

std::int64_t SalaryCap() {
    return Core::ServiceLocator::Get<Core::Store::StoreRegistry>().GetStore<StaticDataState::Store>().GetSalaryCap();
}

} // namespace

// Rates through the shared calculator and the live squad, and looks up positions for all cards in
// one call. `PlayerRowsMadeOf::Unmarked` does the same job from a snapshot instead.
PlayerRowMap MakePlayerRows(const PlayerList& cards, const Ref<TeamSquadData>& squad,
                            const Ref<SimulatedTeamColorBoostData>& teamColorBoosts, DateTime now) {
    const PlayerPositions positions = PlayerPositionHandler::GetPlayersPositionsInSquad(cards, squad);
    const PlayerInfoOverrides overrides{.TeamColorBoostData = teamColorBoosts};
    const auto& calculator = Core::ServiceLocator::Get<PlayerOvrCalculator>();
    PlayerRowMap rows;
    for (const Ref<PlayerExpanded>& card : cards) {
        const std::string& id = card->ServerPlayerId();
        // Rows are keyed by server id, so of two cards with the same id the later one stays.
        // `positions` must hold an entry for each card, as `at` does not accept a missing id.
        rows.insert_or_assign(
            id, PlayerManagementScrollItemContent::Of(card, positions.at(id),
                                                      calculator.GetDisplayOvrForPlayer(*card, overrides, squad), now));
    }
    return rows;
}

PlayerRows RowsOf(const PlayerRowMap& map) {
    PlayerRows rows;
    rows.reserve(map.size());
    for (const auto& [id, row] : map)
        rows.push_back(row);
    return rows;
}

PlayerRowsMadeOf PlayerRowsMadeOf::Of(Ref<const PlayerList> cards, const Ref<TeamSquadData>& squad,
                                      const Ref<SimulatedTeamColorBoostData>& teamColorBoosts) {
    return {.Cards = std::move(cards), .RatedAgainst = RowsRatedAgainst::Now(squad), .Boosts = teamColorBoosts};
}

// Works only from the cards and the values held in this object, without the service locator or the
// store. The marks that depend on the time are left to `MarkAt`.
PlayerRowMap PlayerRowsMadeOf::Unmarked() const {
    const PlayerInfoOverrides overrides{.TeamColorBoostData = Boosts};
    PlayerRowMap rows;
    for (const Ref<PlayerExpanded>& card : *Cards) {
        const std::string& id = card->ServerPlayerId();
        // Rated where the squad plays the card: its slot, else its reserve position.
        const PlayerPosition* slot = RatedAgainst.Slotted.TryGet(id);
        const PlayerPosition rated = !RatedAgainst.HasSquad ? card->PreferredPosition1()
                                     : slot                 ? *slot
                                                            : card->ReservePosition();
        // The place shown and the place rated can differ: with a squad, a card outside its slots
        // is shown as `CANDIDATE` but rated at its reserve position. Without a squad both are the
        // preferred position.
        rows.insert_or_assign(id, PlayerManagementScrollItemContent::Unmarked(
                                      card, RatedAgainst.PositionOf(*card),
                                      RatedAgainst.Rules.GetFinalOvrForPosition(*card, rated, overrides)));
    }
    return rows;
}

SortedPlayerRows PlayerRowsMadeOf::Sorted(DateTime now, const std::vector<BigInteger>& basePrices,
                                          const PlayerRowOrder& order) const {
    return Sorted(Unmarked(), now, basePrices, order);
}

// Takes the unmarked rows by value, so a caller that has them already can move them in or pass a
// copy. They must hold a row for each card in `Cards`.
SortedPlayerRows PlayerRowsMadeOf::Sorted(PlayerRowMap unmarked, DateTime now,
                                          const std::vector<BigInteger>& basePrices,
                                          const PlayerRowOrder& order) const {
    SortedPlayerRows rows{.ById = std::move(unmarked)};
    // Prices are matched to cards by index, so `basePrices` must follow the order of `Cards`, as
    // `BasePricesOf` makes it. Too few prices make `at` throw. Marking comes before the sort,
    // because the lock and value orders read the marks and the price.
    for (std::size_t index = 0; index < Cards->size(); ++index)
        rows.ById.at((*Cards)[index]->ServerPlayerId()).MarkAt(now, basePrices.at(index));
    PlayerRowsToShow& shown = rows.Shown;
    shown.InOrder = RowsOf(rows.ById);
    order.Sort(shown.InOrder);
    // A second copy in the same order, which `SetRows` moves into the rows shown when no focus
    // filters them, so that it need not copy the list itself.
    shown.ToMark = shown.InOrder;
    shown.Statuses.reserve(shown.InOrder.size());
    // Statuses are taken after the sort, since `SetRows` pairs them with the rows by index.
    for (const PlayerManagementScrollItemContent& row : shown.InOrder)
        shown.Statuses.push_back(StatusOf(row));
    return rows;
}

// Gives the status from the squad's cards as they were when the snapshot was taken, where the
// tab's own `StatusOf` asks the current squad.
PlayerStatus PlayerRowsMadeOf::StatusOf(const PlayerManagementScrollItemContent& row) const {
    if (!RatedAgainst.HasSquad)
        return row.Player->IsRegistered() ? PlayerStatus::Reserved : PlayerStatus::Unregistered;
    return PlayerPositionHandler::GetPlayerStatus(*row.Player, row.Position, RatedAgainst.SquadCards);
}

// Gives one price for each card, in the order of the list and with repeated cards kept, which is
// what `Sorted` indexes by. It reads the cards' records, so it belongs on the store's thread,
// before the work is handed over.
std::vector<BigInteger> BasePricesOf(const PlayerList& cards) {
    std::vector<BigInteger> prices;
    prices.reserve(cards.size());
    for (const Ref<PlayerExpanded>& card : cards)
        prices.push_back(card->BasePriceValue());
    return prices;
}

// The time is left out of the inputs: a later `now` only needs new marks, not new rows.
RememberedPlayerRows::Inputs RememberedPlayerRows::InputsOf(const PlayerRowsMadeOf& madeOf) {
    return {.Cards = madeOf.Cards, .Boosts = madeOf.Boosts, .RatedAgainst = madeOf.RatedAgainst};
}

// Marks the kept rows anew when the inputs match, and otherwise makes and keeps new ones. The
// reference points into the kept map, so it should not be held across a later call, which may
// replace that map.
const PlayerRowMap& RememberedPlayerRows::Of(const Ref<const PlayerList>& cards, const Ref<TeamSquadData>& squad,
                                             const Ref<SimulatedTeamColorBoostData>& teamColorBoosts, DateTime now) {
    const PlayerRowsMadeOf madeOf = PlayerRowsMadeOf::Of(cards, squad, teamColorBoosts);
    if (const PlayerRowMap* kept = Kept(madeOf, now))
        return *kept;
    PlayerRowMap rows = madeOf.Unmarked();
    for (auto& [id, row] : rows)
        row.MarkAt(now);
    return Keep(madeOf, std::move(rows));
}

const PlayerRowMap* RememberedPlayerRows::Kept(const PlayerRowsMadeOf& madeOf, DateTime now) {
    if (_inputs != InputsOf(madeOf))
        return nullptr;
    // Copy on write: a map that was lent may still be read elsewhere, so the marks go into a fresh
    // copy and the borrower's rows stay as they were. The copy has not been lent, hence the flag
    // is cleared; further calls mark it in place until it is lent again.
    if (std::exchange(_isLent, false))
        _rows = std::make_shared<PlayerRowMap>(*_rows);
    for (auto& [id, row] : *_rows)
        row.MarkAt(now);
    return _rows.get();
}

// Hands out the kept rows with the marks of their last marking, or null when they were made of
// something else. Setting `_isLent` is what keeps `Kept` from changing them under the borrower.
std::shared_ptr<const PlayerRowMap> RememberedPlayerRows::Lent(const PlayerRowsMadeOf& madeOf) {
    if (_inputs != InputsOf(madeOf))
        return nullptr;
    _isLent = true;
    return _rows;
}

// Like `Lent`, but without comparing inputs: the caller gets whatever rows are kept now.
std::shared_ptr<const PlayerRowMap> RememberedPlayerRows::Shared() {
    _isLent = true;
    return _rows;
}

const PlayerRowMap& RememberedPlayerRows::Keep(const PlayerRowsMadeOf& madeOf, PlayerRowMap rows) {
    // Rows of the same make, marked anew, are not made afresh.
    if (_inputs != InputsOf(madeOf))
        ++_made;
    // A new map is made rather than the old one overwritten, so borrowers keep the rows they were
    // given. `_inputs` may change only after the comparison above, which decides whether `_made`
    // counts up.
    _rows = std::make_shared<PlayerRowMap>(std::move(rows));
    _isLent = false;
    _inputs = InputsOf(madeOf);
    return *_rows;
}

// The registered row wins when both maps hold the card; null means neither does. The pointer is
// into one of the maps and lasts no longer than that map's row.
const PlayerManagementScrollItemContent* RowOfCard(const PlayerRowMap& registered, const PlayerRowMap& reserve,
                                                   const PlayerExpanded& card) {
    const PlayerManagementScrollItemContent* row = registered.TryGet(card.ServerPlayerId());
    return row ? row : reserve.TryGet(card.ServerPlayerId());
}

// Only the value is coloured: 12 of 30 reads (12/30) with the 12 in `color`.
std::string CounterMarkup(Color color, std::int64_t value, std::int64_t limit) {
    return FormatMarkup("(<color=#" + color.ToHex() + ">{0}</color>/{1})", {value, limit});
}

std::shared_ptr<PlayerRowPool> MakePlayerRowPool(Template rowTemplate, Node parent,
                                                 const std::vector<Handle<PlayerManagementScrollItem>>& spares) {
    auto pool = std::make_shared<PlayerRowPool>(PlayerRowPool::Hooks{
        .Create = [rowTemplate, parent] { return rowTemplate.Instantiate<PlayerManagementScrollItem>(parent); },
        .OnGet = [](const Handle<PlayerManagementScrollItem>& row) { row->GetNode().SetActive(true); },
        .OnRelease = [](const Handle<PlayerManagementScrollItem>& row) { row->OnRelease(); },
        .OnDestroy =
            [](const Handle<PlayerManagementScrollItem>& row) {
                // The handle may be empty by the time the pool is cleared, if the row went away
                // with its parent.
                if (row)
                    row->Destroy();
            }});
    for (const Handle<PlayerManagementScrollItem>& spare : spares) {
        if (!spare)
            continue;
        // Spares are views that exist already. They are moved under the pool's parent and hidden
        // before they join, and `OnGet` shows them again when they are handed out. Empty handles
        // are skipped.
        spare->GetNode().SetParent(parent);
        spare->GetNode().SetActive(false);
        pool->Release(spare);
    }
    return pool;
}

void PlayerManagementTab::Initialize(std::shared_ptr<PlayerRowPool> sharedPool) {
    // Must be read before the move on the next line, which empties `sharedPool`. The flag later
    // tells `OnDestroy` whether the pool is this tab's to clear.
    _poolIsShared = sharedPool != nullptr;
    _itemsPool = std::move(sharedPool);
    if (!_itemsPool)
        _itemsPool = MakePlayerRowPool(*_itemTemplate, *_poolParent);
    SetupSorters();
}

void PlayerManagementTab::SetupSorters() {
    _sorters->Setup([this] {
        // A list out of sight is sorted as it is shown: a tab opening sets its default order first.
        if (!_scroll->IsInitialized())
            return;
        // The sort comes first because sizes go by index: the selected card's larger size has to
        // land on its new index.
        SortRows();
        UpdateScroll();
    });
}

void PlayerManagementTab::OnDestroy() {
    if (_scroll->IsInitialized())
        _scroll->CleanUp();
    // A shared pool is left as it is, since its other holders may still draw rows from it.
    if (_itemsPool && !_poolIsShared)
        _itemsPool->Clear();
}

// Without a squad no row is ever `Field` or `Substitute`, so no row of an unfocused list is then
// marked as over the cap.
PlayerStatus PlayerManagementTab::StatusOf(const PlayerManagementScrollItemContent& row) const {
    if (!_squadData)
        return row.Player->IsRegistered() ? PlayerStatus::Reserved : PlayerStatus::Unregistered;
    return PlayerPositionHandler::GetPlayerStatus(*row.Player, row.Position, *_squadData);
}

void PlayerManagementTab::OnPlayersUpdate(PlayerRows rows, bool refreshScroll,
                                          std::optional<PlayerRowOrderInUse> sortedAs) {
    SetRows({.InOrder = std::move(rows)}, refreshScroll, std::move(sortedAs));
}

// The map is kept as a shared pointer and passed on without an order, so the rows count as
// unsorted and are sorted when they are displayed.
void PlayerManagementTab::OnPlayersUpdate(std::shared_ptr<const PlayerRowMap> rows, bool refreshScroll) {
    SetRows({}, refreshScroll, std::nullopt, std::move(rows));
}

// Runs the rows last given through `SetRows` again after the focus has changed. Both branches pass
// a copy, of the pointer or of the rows, because `SetRows` writes those same members.
void PlayerManagementTab::ShowGivenRows() {
    if (_sharedRows)
        SetRows({}, true, std::nullopt, _sharedRows);
    else
        OnPlayersUpdate(_originalPlayersData, true);
}

void PlayerManagementTab::OnPlayersUpdate(PlayerRowsToShow rows, std::optional<PlayerRowOrderInUse> sortedAs) {
    SetRows(std::move(rows), true, std::move(sortedAs));
}

// Takes rows either in `rows` or in `shared`. It keeps the unfiltered ones, so that a focus can be
// lifted later, and fills `_filteredPlayersData` with those to show. A closed tab only stores
// them; `SetOpened` displays them.
void PlayerManagementTab::SetRows(PlayerRowsToShow rows, bool refreshScroll,
                                  std::optional<PlayerRowOrderInUse> sortedAs,
                                  std::shared_ptr<const PlayerRowMap> shared) {
    // Rows that end the loading state are shown at once, in the order chosen meanwhile.
    if (std::exchange(_isLoading, false))
        refreshScroll = true;
    _originalPlayersData = std::move(rows.InOrder);
    _sharedRows = std::move(shared);
    // Shared rows are copied once, into the rows shown, or for the focus's filter alone.
    PlayerRows listed = _sharedRows ? RowsOf(*_sharedRows) : PlayerRows();
    const PlayerRows& given = _sharedRows ? listed : _originalPlayersData;
    // The focus's filter keeps the order of the rows that it lets through.
    _rowsSortedAs = std::move(sortedAs);
    // Kept for `OverridesFor`, so the views are given the boosts that were current at this update.
    _simulatedTeamColorBoosts = GetState<TeamColorBoostingDerivativeState>().SimulatedTeamColorBoostData;
    const bool isFantasyTeam = IsFantasyTeam();
    // Filled only under a focus. `source` below is a reference, so an unfiltered list is not
    // copied here, and comparing its address with that of `listed` tells where the rows came from.
    const PlayerRows focused = _focusFilter ? _focusFilter(given) : PlayerRows();
    const PlayerRows& source = _focusFilter ? focused : given;
    // The copy and the statuses made with the rows hold for them unfiltered.
    const bool madeWith = !_focusFilter && rows.ToMark.size() == source.size();

    // Not a conditional expression, which would copy the rows made too.
    if (madeWith)
        _filteredPlayersData = std::move(rows.ToMark);
    else if (&source == &listed)
        _filteredPlayersData = std::move(listed);
    else
        _filteredPlayersData = source;
    // What the rows were made of, which the moves above may have emptied.
    const PlayerRows& rated = &source == &listed ? _filteredPlayersData : source;
    if (!isFantasyTeam) {
        for (PlayerManagementScrollItemContent& row : _filteredPlayersData)
            row.SwapResultOverSalaryCap = false;
    } else {
        // Each row's status, the starters and the salary are found once for the whole list, not again for each row.
        std::vector<PlayerStatus> statuses;
        // Statuses that came with the rows are used only when they match the rows in number and no
        // filter ran; otherwise their indexes would name other rows.
        if (madeWith && rows.Statuses.size() == rated.size()) {
            statuses = std::move(rows.Statuses);
        } else {
            statuses.reserve(rated.size());
            for (const PlayerManagementScrollItemContent& row : rated)
                statuses.push_back(StatusOf(row));
        }
        // Starters are collected from the rows themselves and read only when no card is focused,
        // where each substitute is checked against them.
        PlayerList starters;
        for (std::size_t index = 0; index < statuses.size(); ++index) {
            if (statuses[index] == PlayerStatus::Field)
                starters.push_back(rated[index].Player);
        }
        const std::int64_t cap = SalaryCap();
        for (std::size_t index = 0; index < statuses.size(); ++index) {
            PlayerManagementScrollItemContent& row = _filteredPlayersData[index];
            // With a focus, the question for each row is whether swapping it with the focused card
            // breaks the cap. Without one, only substitutes can be marked, and only when every
            // swap with a suitable starter breaks it.
            if (_focusedPlayer)
                row.SwapResultOverSalaryCap = PlayerSwapHandler::WillTeamSalaryBeOverCapAfterSwap(
                    *_focusedPlayer->Player, StatusOf(*_focusedPlayer), *row.Player, statuses[index], _teamSalary, cap);
            else
                row.SwapResultOverSalaryCap = statuses[index] == PlayerStatus::Substitute &&
                                              WillAllSwapsBeOverSalaryCap(row, starters, _teamSalary);
        }
    }
    if (_isOpened && refreshScroll)
        DisplayPlayers();
}

// Registers a request for rows in the present order. Rows that only need new marks stay on screen
// meanwhile; for any other request, or when the tab is loading already, the lists are emptied and
// the loading state is shown.
PlayerManagementTab::RowsAsked PlayerManagementTab::AskRows(bool remarking) {
    RowsAsked asked{.Asking = _rowsAsked.Ask(_sorters->OrderInUse()), .Order = _sorters->Current()};
    if (remarking && !_isLoading)
        return asked;
    // Set before `DisplayPlayers`, which shows the loading state instead of an empty list because
    // of it. `SetRows` clears it.
    _isLoading = true;
    _originalPlayersData.clear();
    _filteredPlayersData.clear();
    _sharedRows.reset();
    if (_isOpened)
        DisplayPlayers();
    return asked;
}

bool PlayerManagementTab::TakesRows(const RowsAsked& asked) {
    return _rowsAsked.Take(asked.Asking);
}

// Tells whether new marks can be skipped. It is false while a request is waiting. It checks the
// rows as given, not the filtered ones, and an empty list counts as up to date.
bool PlayerManagementTab::HoldsRowsMarkedAsAt(DateTime now) const {
    return !_rowsAsked.IsWaiting() &&
           (_sharedRows
                ? std::ranges::all_of(*_sharedRows, [now](const auto& kept) { return kept.second.MarksHoldAt(now); })
                : std::ranges::all_of(_originalPlayersData, [now](const auto& row) { return row.MarksHoldAt(now); }));
}

void PlayerManagementTab::SortRows() {
    const PlayerRowOrderInUse inUse = _sorters->OrderInUse();
    // Rows that arrived without an order hold `nullopt`, which equals no order in use, so they are
    // always sorted once.
    if (_rowsSortedAs == inUse)
        return;
    _sorters->Sort(_filteredPlayersData);
    _rowsSortedAs = inUse;
}

bool PlayerManagementTab::IsOpened() const {
    return _isOpened;
}

// Rebuilds the scroll from nothing and returns to the same place in it. The position has to be
// read before `CleanUp`; when no list is shown, the one saved in `_restorePosition` is used.
void PlayerManagementTab::DisplayPlayers() {
    float position = _restorePosition;
    if (_scroll->IsInitialized()) {
        position = _scroll->GetPosition();
        _scroll->CleanUp();
    }
    // The position is saved here because no list is built yet; the display that ends the loading
    // goes back to it.
    if (_isLoading) {
        _restorePosition = position;
        _scroll->ShowLoading();
        return;
    }
    // Sizes and views are both made by index, so the order has to be settled before `Initialize`.
    SortRows();
    // A list shown afresh has no row selected: its rows are made at their sizes and bound once.
    DeselectPlayer();
    _scroll->Initialize([this](int index) { return CreateItem(index); },
                        [this](const BaseAdaptiveScroll::Item& item) { ReleaseItem(item); }, GetItemSizes());
    RevealRows(/*playOnce=*/true);
    ScrollTo(position);
}

// Closing saves the scroll position and frees the views, while the rows stay. Opening clears the
// selection and sets the default order, but rebuilds the list only if the tab was closed.
void PlayerManagementTab::SetOpened(bool opened) {
    const bool wasOpened = std::exchange(_isOpened, opened);
    _canvas->SetActive(opened);
    if (!opened) {
        if (wasOpened && _scroll->IsInitialized()) {
            _restorePosition = _scroll->GetPosition();
            _scroll->CleanUp();
        }
        return;
    }
    _selectedPlayerId.reset();
    // The default order is set before a list shown afresh makes its rows, so that they are made once, in that order.
    _sorters->SetDefaultSort();
    if (!wasOpened) {
        DisplayPlayers();
        // `DisplayPlayers` leaves an empty id behind when it deselects. Resetting it means that
        // `RefreshSelectedPlayer` does nothing until a row is picked.
        _selectedPlayerId.reset();
    }
    RevealRows(/*playOnce=*/false);
}

void PlayerManagementTab::RevealRows(bool playOnce) const {
    _scroll->HideItemsAndShowSequentially(*_delayBetweenAnimatingPlayersIn, *_firstItemDelay, false, playOnce);
}

// The distance is stored even when no list is shown, so the next `DisplayPlayers` starts there.
void PlayerManagementTab::ScrollTo(float distance) {
    _restorePosition = distance;
    if (_scroll->IsInitialized())
        _scroll->SetPosition(distance);
}

// Gives one size for each row shown. With an item size of 100 and a selected size of 180, three
// rows with the second one selected give 100, 180, 100.
std::vector<float> PlayerManagementTab::GetItemSizes() const {
    const std::string selected = SelectedPlayerId();
    // Without a selection no row's card is read.
    std::vector<float> sizes(_filteredPlayersData.size(), *_itemSize);
    if (!selected.empty()) {
        for (std::size_t index = 0; index < sizes.size(); ++index) {
            if (_filteredPlayersData[index].Player->ServerPlayerId() == selected)
                sizes[index] = *_selectedItemSize;
        }
    }
    return sizes;
}

void PlayerManagementTab::UpdateScroll() {
    if (!_scroll->IsInitialized())
        return;
    _scroll->UpdateSizes(GetItemSizes());
    RevealRows(/*playOnce=*/true);
}

void PlayerManagementTab::DeselectPlayer() {
    // Listeners run before the id is cleared, so they can still ask which card was selected.
    DeselectedPlayer.Invoke();
    _selectedPlayerId = std::string();
}

// A negative index deselects and tells the listeners; any other index first clears the old
// selection silently. An index past the end therefore leaves nothing selected.
void PlayerManagementTab::PlayerSelected(int index) {
    if (index < 0)
        DeselectPlayer();
    else
        _selectedPlayerId = std::string();
    if (index >= 0 && index < std::ssize(_filteredPlayersData)) {
        // Under a focus a tap picks the other card instead of selecting it. While a comparison has
        // its first player the callback runs at once; otherwise the swap animation plays first.
        // Either way the sizes and the scroll position are left alone.
        if (_focusedPlayer && _onOtherPlayerSelected) {
            if (GetState<PlayerCompareState>().FirstPlayerDisplayData.Get())
                _onOtherPlayerSelected(_filteredPlayersData[index].Player);
            else
                PlayAnimationAndInvokeSwap(index).Forget();
            return;
        }
        _selectedPlayerId = _filteredPlayersData[index].Player->ServerPlayerId();
        HandleWarningTip(index);
    }
    // Sizes are updated before scrolling, since the larger selected row changes what fits in view.
    UpdateScroll();
    GoToPlayer(index);
}

void PlayerManagementTab::HandleWarningTip(int index) {
    if (!IsFantasyTeam())
        return;
    const auto& row = _filteredPlayersData.at(index);
    // The status is tested first, so the starters are gathered only for a substitute.
    if (StatusOf(row) == PlayerStatus::Substitute &&
        WillAllSwapsBeOverSalaryCap(row, StartersIn(_filteredPlayersData), _teamSalary))
        SelectedSubstituteThatCannotReplaceAnyone.Invoke(row.Player);
}

PlayerList PlayerManagementTab::StartersIn(const PlayerRows& rows) const {
    PlayerList starters;
    for (const auto& row : rows) {
        if (StatusOf(row) == PlayerStatus::Field)
            starters.push_back(row.Player);
    }
    return starters;
}

// Returns false for any row that is not a substitute, so callers need not check first. `salary` is
// the team's total before a swap.
bool PlayerManagementTab::WillAllSwapsBeOverSalaryCap(const PlayerManagementScrollItemContent& row,
                                                      const PlayerList& starters, std::int64_t salary) const {
    if (StatusOf(row) != PlayerStatus::Substitute)
        return false;
    PlayerList candidates;
    for (const auto& starter : starters) {
        // Only starters of a compatible type can trade places with this card, and the card itself
        // is left out by its id.
        if (starter->Id != row.Player->Id && PlayerSwapHandler::ArePlayerTypesCompatible(*row.Player, *starter))
            candidates.push_back(starter);
    }
    return PlayerSwapHandler::WillAllSwapsBeOverSalaryCap(*row.Player, candidates, salary, SalaryCap());
}

void PlayerManagementTab::GoToPlayer(int index) const {
    if (index >= 0 && _scroll->IsInitialized())
        _scroll->SnapToEdgeIfItemNotFullyVisible(index);
}

// Puts the row near the middle by scrolling to a row half a view earlier. With a view of 1000 and
// items of 200, five rows fit and half is 2: index 7 scrolls to row 5, while index 2 gives 0 and
// goes to the top. The selected row's larger size is not counted.
void PlayerManagementTab::CenterOnPlayer(int index) const {
    if (index < 0 || !_scroll->IsInitialized())
        return;
    const int start = index - static_cast<int>(_scroll->GetScrollViewMaxSize() / *_itemSize) / 2;
    if (start < 1)
        _scroll->SetPosition(0);
    else
        _scroll->GoToPosition(start);
}

// A loading tab is skipped, because the rows that end the loading are displayed anyway.
void PlayerManagementTab::ShowAfresh() {
    if (_isOpened && !_isLoading)
        DisplayPlayers();
}

// Selects the same card again at its present index. If it has left the list, `IndexOf` gives -1
// and the selection is dropped, with the listeners told. With no id set at all, nothing happens.
void PlayerManagementTab::RefreshSelectedPlayer() {
    if (_selectedPlayerId)
        PlayerSelected(IndexOf(*_selectedPlayerId));
}

// The index holds only until the rows are next sorted or replaced; -1 means the card is not among
// the rows shown, for example because the focus's filter left it out.
int PlayerManagementTab::IndexOf(const std::string& serverPlayerId) const {
    const auto found = std::ranges::find_if(
        _filteredPlayersData, [&](const auto& row) { return row.Player->ServerPlayerId() == serverPlayerId; });
    return found == _filteredPlayersData.end() ? -1 : static_cast<int>(found - _filteredPlayersData.begin());
}

std::optional<PlayerInfoOverrides>
PlayerManagementTab::OverridesFor(const PlayerManagementScrollItemContent& row) const {
    PlayerInfoOverrides overrides{.TeamColorBoostData = _simulatedTeamColorBoosts};
    // An unregistered card is given a team colour boost of 0; for other cards that field is left
    // unset.
    if (StatusOf(row) == PlayerStatus::Unregistered)
        overrides.TeamColorBoost = 0;
    return overrides;
}

// Called by the scroll for each row it needs. An index outside the rows is logged and gives an
// empty item.
BaseAdaptiveScroll::Item PlayerManagementTab::CreateItem(int index) {
    if (!Core::IndexExistsAndLog(_filteredPlayersData, index))
        return {};
    const auto& row = _filteredPlayersData[index];
    const bool isSelected = row.Player->ServerPlayerId() == SelectedPlayerId();
    Handle<PlayerManagementScrollItem> view;
    if (isSelected) {
        // The selected row has its own template and a single instance, made at the first selection
        // and reused afterwards, so it never comes from the pool.
        if (!_selectedItemInstance)
            _selectedItemInstance = _selectedItemTemplate->Instantiate<PlayerManagementScrollItem>(*_poolParent);
        _selectedItemInstance->GetNode().SetActive(true);
        view = _selectedItemInstance;
    } else {
        view = _itemsPool->Get();
    }
    view->SetData(index, row, _squadData, [this](int tapped) { PlayerSelected(tapped); }, OverridesFor(row));
    if (isSelected)
        view->SetButtons();
    return view;
}

void PlayerManagementTab::ReleaseItem(const BaseAdaptiveScroll::Item& item) {
    const Handle<PlayerManagementScrollItem> view = item.As<PlayerManagementScrollItem>();
    if (!view)
        return;
    // The selected instance must stay out of the pool, or a later `Get` could hand out a view of
    // the wrong template for an ordinary row.
    if (view == _selectedItemInstance)
        view->OnRelease();
    else
        _itemsPool->Release(view);
}

// Gives an empty handle when the scroll has no view for that index at present, so callers have to
// check it.
Handle<PlayerManagementScrollItem> PlayerManagementTab::GetScrollItem(int index) const {
    const auto& created = _scroll->GetCreatedItems();
    const auto found = created.find(index);
    return found == created.end() ? Handle<PlayerManagementScrollItem>()
                                  : found->second.As<PlayerManagementScrollItem>();
}

void PlayerManagementTab::FocusPlayer(const PlayerManagementScrollItemContent& row, const Sprite& icon, Filter filter,
                                      std::function<void()> onCancel, Picked onOtherPlayerSelected,
                                      std::optional<PlayerInfoOverrides> overrides) {
    // The row is copied, since the focus outlives the rows it was picked from.
    _focusedPlayer = row;
    _focusedPlayerPanel->SetActive(true);
    // The focused card's own view has index -1 and a tap handler that does nothing, so it can't be
    // picked as its own partner.
    if (_squadData)
        _focusedPlayerObject->SetData(-1, row, _squadData, [](int) {}, std::move(overrides));
    _focusedPlayerIcon->SetSprite(icon);
    _focusedPlayerCancelButton->SetOnClick(std::move(onCancel));
    _onOtherPlayerSelected = std::move(onOtherPlayerSelected);
    _focusFilter = std::move(filter);
    // Comes last: `SetRows` reads the focused card and the filter set above, and replaces the rows
    // that `row` may refer to.
    ShowGivenRows();
}

void PlayerManagementTab::UnfocusPlayer() {
    _focusedPlayerPanel->SetActive(false);
    _onOtherPlayerSelected = nullptr;
    _focusFilter = nullptr;
    // The focus is cleared before the rows are shown again, so that `SetRows` marks them as an
    // unfocused list and `PlayerSelected` below selects the card instead of swapping it.
    const auto focused = std::exchange(_focusedPlayer, std::nullopt);
    // Without a focus the rows stand as the last update left them.
    if (!focused)
        return;
    ShowGivenRows();
    if (_isOpened) {
        // Looked up only now, because lifting the filter changes the indexes. A card that is no
        // longer listed gives -1, which deselects and leaves the scroll where it is.
        const int index = IndexOf(focused->Player->ServerPlayerId());
        PlayerSelected(index);
        CenterOnPlayer(index);
    }
}

Task<> PlayerManagementTab::PlayAnimationAndInvokeSwap(int index) {
    // One swap at a time: a tap during a running animation is logged and dropped, not queued.
    if (_swapAnimationInProgress) {
        Core::Loggers::DefaultLogger.LogWarning("Canceled Swapping, another swap animation is in progress.");
        co_return;
    }
    // The list may be sorted or rebuilt while the animation plays: the pick is the card tapped now.
    const Ref<PlayerExpanded> picked = _filteredPlayersData.at(index).Player;
    _swapAnimationInProgress = true;
    // Without a view or an animation for the row, the pick is reported straight away.
    if (const auto view = GetScrollItem(index); view && view->SwapAnimation()) {
        const Sequence animation = view->SwapAnimation();
        co_await animation.PlayAsync();
        // An animation that was destroyed counts as finished, so the wait can't hang on it.
        co_await WaitUntil([animation] { return !animation || !animation.IsPlaying(); });
    }
    // Cleared before the callback, so that a swap started from within it is not refused.
    _swapAnimationInProgress = false;
    // `UnfocusPlayer` may have removed the callback while the animation played; the pick is then
    // dropped.
    if (_onOtherPlayerSelected)
        _onOtherPlayerSelected(picked);
}

// Plays on the row that holds the card now, and does nothing if the card is not listed, has no
// view or has no such animation.
Task<> PlayerManagementTab::PlayAnimationAfterSwap(std::string serverPlayerId) {
    const int index = IndexOf(serverPlayerId);
    if (index < 0)
        co_return;
    const auto view = GetScrollItem(index);
    if (!view || !view->PostSwapAnimation())
        co_return;
    const Sequence animation = view->PostSwapAnimation();
    animation.SetActive(true);
    animation.Play();
    // One frame passes before `IsPlaying` is polled, so the wait does not judge the animation in
    // the frame in which it was started.
    co_await NextFrame();
    co_await WaitUntil([animation] { return !animation || !animation.IsPlaying(); });
    // The row may have been destroyed during the wait, so the handle is tested again before it is
    // used.
    if (animation)
        animation.SetActive(false);
}

VEXO_COMPONENT(PlayerManagementTab)

} // namespace VEXO::Game::UI
