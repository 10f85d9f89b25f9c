/*
 * Lays out a squad's registered substitutes and reserves as pages of cards, and turns presses on
 * them into page turns, taps and drags. The derived benches pick the squad and hand it to
 * `UpdateData`, which sorts the cards into pages and shows one of them through `ShowPage`. A press
 * waits in `_press` until `Update` sees it released or carried off the bench; taps and drags then
 * go to the pitch in `_field`, which also holds the selection that the entries highlight.
 * `GridUpdated` tells the tabs which page is on show.
 */
#include "Game/UI/FieldManagement/FieldGrid.h"

#include "Engine/Scene/Pointer.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayerSortingHandler.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/ManagerModeMatch/ManagerModeMatchStates.h"
#include "Game/Store/Matchup/MatchupState.h"
#include "Game/Store/PlayerCompare/PlayerCompareState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/SquadManagement/SquadManagementState.h"
#include "Game/Store/TeamInfo/TeamInfoState.h"
#include "Game/UI/CommonComponents/TabNavigation.h"

#include <set>

namespace VEXO::Game::UI {

namespace {

using Mode = FieldSelectionMode;

/// The store's mode, read where it decides.
Mode SelectionMode() {
    return Core::ServiceLocator::Get<Core::Store::StoreRegistry>().GetState<SquadManagementState>().FieldSelectionMode;
}

// `ShowPage` walks the bound entries, not the cards, so a layout with fewer entries than this
// would leave the last cards of a full page unseen.
constexpr std::size_t PlayersPerGridSet = 8;

/// No cards make one empty page.
void AppendPages(std::vector<PlayerList>& pages, const PlayerList& players) {
    pages.emplace_back();
    for (const auto& player : players) {
        // The new page is opened only when a further card needs it: 17 cards give pages of 8, 8
        // and 1, while exactly 8 give one page with no empty page after it.
        if (pages.back().size() == PlayersPerGridSet)
            pages.emplace_back();
        pages.back().push_back(player);
    }
}

// Compares cards by object and ignores their order and page. A card that has been loaded anew as
// another object therefore counts as a change.
std::set<const PlayerExpanded*> CardsIn(const std::vector<PlayerList>& pages) {
    std::set<const PlayerExpanded*> cards;
    for (const PlayerList& page : pages) {
        for (const auto& card : page)
            cards.insert(&*card);
    }
    return cards;
}

/// The user's own bench. With `modifiedSquadDataOnly` it follows the editing copy alone, as during a match.
class FieldGrid final : public FieldGridBase {
public:
    FieldGrid() : FieldGridBase(TeamSource::Own) {}

private:
    void Start() override {
        // Runs first, so that the buttons, the pitch's access to the bench and the swap observer
        // are in place before any cards are bound.
        FieldGridBase::Start();
        Follow().Forget();
    }

    Task<> Follow() {
        if (*_fillsAFrameLate)
            co_await NextFrame();
        // In a match the substitutions decide who may be chosen, and they change while the bench is open: the
        // popup's opening forgets the last visit's, and the match confirms those sent.
        Subscribe<ModifiedTeamSquadDataState, PlayersState, CurrentTeamDerivativeState, ManagerModeSwappedPlayersState>(
            [this] {
                const ShownSquad own = ShownSquad::Own();
                const auto& copy = GetState<ModifiedTeamSquadDataState>().ModifiedTeamSquadData;
                // While the squad shown is the editing copy, the number of dots is left alone,
                // unless this bench follows nothing but the copy.
                const bool isFromCopy = copy && own.Squad == copy;
                UpdateData(own.Players, *_modifiedSquadDataOnly ? copy : own.Squad, {},
                           !isFromCopy || *_modifiedSquadDataOnly);
            });
        // Set only after the subscription, and so also after the late frame, since a screen may
        // hold its entrance for it.
        SetFollowing();
    }

    /// In a match, nobody comes back on, and nobody comes on once the substitutions are used up.
    bool IsPlayerSelectable(const PlayerExpanded& player) const override {
        // Asked before the limit is counted, so that a substitution already picked but not yet
        // sent stays selectable when it has used up the last place.
        const auto& swapped = GetState<ManagerModeSwappedPlayersState>();
        if (swapped.PotentionalSubstitutions.contains(player.Id))
            return true;
        // A set, so that a player who is in both the requested and the confirmed substitutions is
        // counted once.
        std::set<std::int64_t> takenOff = swapped.RequestedSubstitutionsOut;
        takenOff.insert(swapped.ConfirmedSubstitutionsOut.begin(), swapped.ConfirmedSubstitutionsOut.end());
        if (takenOff.contains(player.Id))
            return false;

        const auto& match = GetState<MatchupState>().CurrentMatch;
        if (!match || !match->Opts || !match->Opts->Gamesetting)
            return true;
        // With a limit of 5, three players taken off and one potential substitution make 4, so
        // another may be chosen; a second potential one makes 5, and the rest are locked.
        return std::ssize(takenOff) + std::ssize(swapped.PotentionalSubstitutions) <
               match->Opts->Gamesetting->Besubsmax;
    }

    Bound<bool> _modifiedSquadDataOnly{this, "modifiedSquadDataOnly"};
    /// For a screen whose pitch lays out its starters as it starts: binding a page in the same frame made that frame
    /// the opening's longest. Such a screen holds its entrance until `IsFollowing`.
    Bound<bool> _fillsAFrameLate{this, "fillsAFrameLate"};
};

/// The bench of another user, which can only be looked at.
class FieldGridTeamInfo final : public FieldGridBase {
public:
    // Taps still reach the pitch. What stops is turning pages by swipe, dragging cards out, and
    // highlighting a pressed entry outside a comparison.
    FieldGridTeamInfo() : FieldGridBase(TeamSource::Viewed) { Editable = false; }

private:
    void Start() override {
        FieldGridBase::Start();
        Subscribe<TeamInfoTeamColorBoostingDerivativeState, CurrentTeamInfoDerivativeState>([this] {
            if (const ShownSquad shown = ShownSquad::Of(TeamSource::Viewed); shown.IsLoaded())
                UpdateData(shown.Players, shown.Squad, shown.Tactic, false);
        });
        SetFollowing();
    }
};

/// The two tabs that lead to the first page of the substitutes, and of the reserves. The lit tab is the one whose
/// cards the page shows, so that a second page of substitutes keeps the substitutes' tab lit; and a tab pressed again
/// goes back to its first page, as the tab of a list does.
class FieldGridFormationTabs final : public Core::UI::ComponentEx {
    void Start() override {
        const auto grid = GetNode().GetComponentInParent<FieldGridBase>();
        _substituteTabButton->AddOnClickAction([grid] { grid->UpdateGrid(0); });
        _reservedTabButton->AddOnClickAction([grid] { grid->UpdateGrid(grid->FirstReserveSetIndex()); });
        Observe(grid->GridUpdated, [this, grid](int page) {
            _gridTabsNavigation->SetSelectedButton(page < grid->FirstReserveSetIndex() ? *_substituteTabButton
                                                                                       : *_reservedTabButton);
        });
    }

    Bound<TabNavigation> _gridTabsNavigation{this, "tabs"};
    Bound<TabButton> _substituteTabButton{this, "substitutesTab"};
    Bound<TabButton> _reservedTabButton{this, "reservesTab"};
};

} // namespace

VEXO_COMPONENT(FieldGrid)
VEXO_COMPONENT(FieldGridTeamInfo)
VEXO_COMPONENT(FieldGridFormationTabs)

void FieldGridBase::Start() {
    _leftGridButton->OnClick([this] { TurnPage(-1); });
    _rightGridButton->OnClick([this] { TurnPage(1); });
    // A press that begins here has no card: it can become a swipe, but neither a tap nor a drag.
    _area->OnPointer(PointerEventType::Down, [this](const PointerEvent& event) { _press = Press{event.Position}; });
    for (const Entry& entry : *_gridPlayers)
        Observe(entry->Pressed, [this, entry] { OnEntryPressed(entry); });

    // The pitch keeps this function, so it holds a handle and answers with no entry once the bench
    // is gone.
    _field->SetBench([grid = Handle(this)](Vector2 pointer) { return grid ? grid->EntryAt(pointer) : Entry(); });
    Observe(_field->GridPlayerSwapAnimated, &FieldGridBase::OnGridPlayerSwapAnimated);
    Subscribe<SquadManagementState>(&FieldGridBase::OnFieldSelectionModeUpdate,
                                    SquadManagementState::FieldSelectionModeGroup);
}

void FieldGridBase::OnDestroy() {
    Dispatch(FieldGridClosedAction{});
}

void FieldGridBase::UpdateData(const PlayerList& players, const Ref<TeamSquadData>& squad,
                               const Ref<Server::Tactic>& tacticOverride, bool showDots) {
    // Stored before the check, so that without a squad `UpdateGrid` shows nothing either. The
    // pages built earlier are left as they were.
    _currentTeamSquad = squad;
    if (!squad)
        return;

    // A card that has just left the pitch stays where the user saw it land, rather than being sorted away.
    std::vector<PlayerList> pages = CreatePlayerGridSets(players, tacticOverride);
    // `OnGridPlayerSwapAnimated` has already put the outgoing card in the slot of the one that
    // came on, so after such a swap both sets match and the old pages stand. If any other card
    // came or went, the bench is sorted anew.
    const bool keepsOrder = GetState<SquadManagementState>().HaveFieldAndSubPositionJustBeenSwapped &&
                            CardsIn(pages) == CardsIn(_playerGridSets);
    if (keepsOrder)
        return ShowPage();

    _playerGridSets = std::move(pages);
    if (showDots)
        _dotsBar->SetDotsCount(static_cast<int>(_playerGridSets.size()));
    // Stays on the page the user was on, or goes to the last one if there are now fewer.
    UpdateGrid(_currentGridSetIndex);
}

// Needs `_currentTeamSquad` to be set, as the status of each card is read from it. It also updates
// `_firstReserveSetIndex`, even when the caller then discards the pages.
std::vector<PlayerList> FieldGridBase::CreatePlayerGridSets(const PlayerList& cards,
                                                            const Ref<Server::Tactic>& tactic) {
    using Sorting = PlayerSortingHandler;
    // Only registered cards take part, and the reserve may hold thousands.
    PlayerList players;
    std::ranges::copy_if(cards, std::back_inserter(players), &PlayerExpanded::IsRegistered);
    const PlayerPositions positions =
        PlayerPositionHandler::GetPlayersPositionsInSquad(players, _currentTeamSquad, tactic);
    // Includes the same team colour boosts that `ShowPage` gives the entries, so that the order
    // agrees with the boosted ratings.
    const Sorting::DisplayedOvr ovr{Core::ServiceLocator::Get<PlayerOvrCalculator>(),
                                    {.TeamColorBoostData = ShownSquad::Of(_source).Colors.SimulatedTeamColorBoostData},
                                    _currentTeamSquad};
    const auto sortedWith = [&](PlayerStatus status) {
        PlayerList chosen;
        for (const auto& player : players) {
            const PlayerPosition position = positions.at(player->ServerPlayerId());
            // Cards with any other status match neither call below and stay off the bench.
            if (PlayerPositionHandler::GetPlayerStatus(*player, position, *_currentTeamSquad) == status)
                chosen.push_back(player);
        }
        return Sorting::GetDoubleSortedPlayers({Sorting::SortingType::Position, true},
                                               {Sorting::SortingType::Ovr, false}, std::move(chosen), ovr, {});
    };

    std::vector<PlayerList> pages;
    AppendPages(pages, sortedWith(PlayerStatus::Substitute));
    // Twelve substitutes fill pages 0 and 1, so the reserves begin at 2; with no substitutes the
    // empty page 0 puts them at 1. Reserves never share a page with substitutes. Where the layout
    // shows no reserves, this is one past the last page, and `UpdateGrid` brings it back to the
    // last.
    _firstReserveSetIndex = static_cast<int>(pages.size());
    if (*_showsReserves)
        AppendPages(pages, sortedWith(PlayerStatus::Reserved));
    return pages;
}

void FieldGridBase::UpdateGrid(int newGridSetIndex) {
    // With three pages, 5 becomes 2 and -1 becomes 0, so callers may step past either end.
    _currentGridSetIndex = std::clamp(newGridSetIndex, 0, static_cast<int>(_playerGridSets.size()) - 1);
    if (!_currentTeamSquad)
        return;
    ShowPage();
    Dispatch(FieldGridRefreshedAction{});
}

void FieldGridBase::ShowPage() {
    const PlayerList& page = _playerGridSets.at(_currentGridSetIndex);
    _leftGridButton->SetInteractable(_currentGridSetIndex > 0);
    _rightGridButton->SetInteractable(_currentGridSetIndex + 1 < std::ssize(_playerGridSets));
    _dotsBar->SelectDot(_currentGridSetIndex);
    GetNode().Set("empty", page.empty());

    const FieldBase::Widget selected = _field->SelectedPlayer();
    // Read before the loop, because the selected widget may be one of the entries about to be
    // given another card.
    const auto selectedCard = selected ? selected->GetPlayerData() : nullptr;
    const auto colors = ShownSquad::Of(_source).Colors.SimulatedTeamColorBoostData;
    const auto compared = GetState<PlayerCompareState>().FirstPlayerDisplayData.Get();
    for (std::size_t index = 0; index < _gridPlayers->size(); ++index) {
        const Entry& entry = _gridPlayers->at(index);
        // An entry past the end of the page is only switched off and skipped, so it is not given a
        // new card. Other code must check that it is active before trusting its card.
        entry->SetActive(index < page.size());
        if (index >= page.size())
            continue;
        const auto& card = page[index];
        entry->UpdatePlayerData(card, _currentTeamSquad, colors);
        entry->ShowPreferredPosition();
        entry->SetSelectable(IsPlayerSelectable(*card));
        // The first card to compare comes from the store and is matched by its server id, so it
        // lights up again whenever its page is shown.
        entry->SetHighlight(card == selectedCard || (compared && compared->ServerPlayerId() == card->ServerPlayerId()));
    }

    // The selected entry must not come to stand for another card.
    const bool isSelectionGone = selected && (selected->GetPlayerData() != selectedCard || !selected->IsActiveSelf());
    // A comparison goes on across pages, as its first card is kept in the store; the user can look
    // for the second one anywhere on the bench.
    if (isSelectionGone && SelectionMode() != Mode::PlayerComparison) {
        _field->ResetSelectionVisuals();
        Dispatch(FieldSelectionModeUpdatedAction{Mode::None});
    }
    GridUpdated.Invoke(_currentGridSetIndex);
}

std::vector<FieldGridBase::Entry> FieldGridBase::ActiveGridPlayers() const {
    std::vector<Entry> entries = *_gridPlayers;
    std::erase_if(entries, [](const Entry& entry) { return !entry->IsActiveSelf() || !entry->GetPlayerData(); });
    return entries;
}

FieldGridBase::Entry FieldGridBase::EntryAt(Vector2 pointer) const {
    for (const Entry& entry : ActiveGridPlayers()) {
        if (entry->GetNode().IsActive() && entry->Rect().WorldBounds().Contains(pointer))
            return entry;
    }
    return {};
}

void FieldGridBase::OnEntryPressed(const Entry& entry) {
    // Takes the place of a press without a card, so that the release counts as a tap on this
    // entry.
    _press = Press{entry->PressPosition(), entry};
    const Mode mode = SelectionMode();
    const bool picks = Editable || mode == Mode::PlayerComparison;
    if (picks && mode != Mode::PlayerAdditionalInformation)
        Highlight(entry);
}

void FieldGridBase::Update() {
    if (!_press)
        return;
    // The press is cleared as it is taken, so one release is handled once.
    if (!_inputProvider->IsPointerPressed())
        return OnReleased(std::exchange(_press, {}).value());

    // Past this edge the press turns into a drag that the pitch carries on. It is used up here
    // even if the bench is not editable, so the later release is neither a tap nor a swipe.
    if (_press->Player && _inputProvider->PointerPosition().Y > _area->WorldBounds().Max.Y) {
        const Entry entry = std::exchange(_press, {})->Player;
        if (Editable)
            _field->OnPlayerDragged(entry);
    }
}

void FieldGridBase::OnReleased(const Press& press) {
    const Vector2 travel = _inputProvider->PointerPosition() - press.Origin;
    // With a threshold of 50, a travel of (-60, 20) is about 63 long and mostly sideways, so it
    // turns to the next page, like the right button. A travel of (30, 60) is long enough but
    // mostly vertical, and counts as a tap if it began on a card.
    const bool isSwipe = travel.Length() >= *_swipeThreshold && std::abs(travel.X) >= std::abs(travel.Y);
    if (isSwipe && Editable)
        TurnPage(travel.X > 0 ? -1 : 1);
    else if (press.Player)
        _field->OnPlayerClicked(press.Player);
}

void FieldGridBase::OnGridPlayerSwapAnimated(const Ref<PlayerExpanded>& incoming, const Ref<PlayerExpanded>& outgoing) {
    PlayerList& page = _playerGridSets.at(_currentGridSetIndex);
    // Only the page on show is searched; if the card that came on is not there, nothing changes.
    const auto found = std::ranges::find(page, incoming->Id, [](const auto& card) { return card->Id; });
    if (found == page.end())
        return;
    *found = outgoing;
    const Entry& entry = _gridPlayers->at(found - page.begin());
    // The slot keeps its state for the outgoing card until the next `ShowPage` asks
    // `IsPlayerSelectable` again.
    const bool wasSelectable = entry->IsSelectable();
    entry->UpdatePlayerData(outgoing, _currentTeamSquad, ShownSquad::Of(_source).Colors.SimulatedTeamColorBoostData);
    entry->ShowPreferredPosition();
    entry->SetSelectable(wasSelectable);
    GridUpdated.Invoke(_currentGridSetIndex);
}

void FieldGridBase::OnFieldSelectionModeUpdate() {
    const Mode mode = SelectionMode();
    // Any other mode clears the highlights, including the `None` that `ShowPage` dispatches when
    // the selected card has gone.
    if (mode != Mode::Select && mode != Mode::Drag)
        Highlight({});
}

void FieldGridBase::Highlight(const Entry& entry) const {
    // At most the given entry stays lit; an empty one matches none and clears them all.
    for (const Entry& other : *_gridPlayers)
        other->SetHighlight(other == entry);
}

} // namespace VEXO::Game::UI
