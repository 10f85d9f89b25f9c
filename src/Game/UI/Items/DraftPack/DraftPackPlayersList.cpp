/*
 * Turns a set of player cards into a sorted, scrollable list whose rows offer info and nominate or
 * dismiss. The owner hands in data through UpdateListView, a sort button goes through ApplySorting
 * and a tapped row through OnSelected, and all three end in Refresh, which sorts the stored cards
 * anew and rebuilds the rows. Rows never change the nomination themselves: they dispatch actions,
 * and the list shows the outcome only when UpdateListView is called again. CardsOfNominated is a
 * free function that turns nominated ids into cards for such a list.
 */
#include "Game/UI/Items/DraftPack/DraftPackPlayersList.h"

#include "Game/Store/Items/DesignatedPlayerPack/DesignatedPlayerPackState.h"
#include "Game/Store/Items/ItemsPreOpenState.h"
#include "Game/Store/PlayerInfo/PreviewPlayerInfoState.h"
#include "Game/UI/Players/OwnTeamOvr.h"
#include "Game/UI/Players/PlayerDisplays.h"

#include <algorithm>

namespace VEXO::Game::UI {

namespace {

using Type = PlayerSortingHandler::SortingType;

/// The sort buttons, by index: name, rating, position, price.
constexpr std::array ButtonTypes = {Type::Default, Type::Ovr, Type::Position, Type::Price};

/// An opened row adds a line of details under the closed row's height, which its layout gives.
constexpr float OpenRowHeight = 240;

} // namespace

PlayerList CardsOfNominated(const std::vector<std::int64_t>& spids, const ItemsPreOpenState& preOpen,
                            const DesignatedPlayerPackState& pack) {
    // The cards keep the order of the ids, and an id given twice gives two cards. The result can
    // be shorter than the input, so count the ids, not the cards.
    PlayerList cards;
    for (const auto spid : spids) {
        // The pack's own card wins when both sources hold the id; the search result is consulted
        // only after a miss.
        if (const auto* card = preOpen.ExpandedPlayersWithPrices.TryGet(spid))
            cards.push_back(*card);
        else if (const auto* found = pack.FilteredExpandedPlayers->TryGet(spid))
            cards.push_back(*found);
    }
    return cards;
}

/// One card of the list: info, and nominate or dismiss.
class PlayerDraftPackEditItem final : public Core::UI::ComponentEx {
public:
    struct Handlers {
        std::function<void()> Selected;
        std::function<void()> Info;
        std::function<void()> Nominate;
        std::function<void()> Dismiss;
    };

    // Sets every button and flag on each call, so nothing set for an earlier card is left on the
    // row.
    void SetData(const Ref<PlayerExpanded>& player, bool isDesignated, bool isNominateActive, bool isSelected,
                 Handlers handlers) {
        _playerDataSynchronizer->RefreshComponents(player);
        GetNode().Set("designated", isDesignated);
        GetNode().Set("selected", isSelected);
        GetNode().SetName("Player: " + player->Name + " ( " + std::to_string(player->SpId()) + " )");
        _button->SetOnClick(std::move(handlers.Selected));
        _infoButton->SetOnClick(std::move(handlers.Info));
        // Exactly one of nominate and dismiss is visible. A designated card shows dismiss even
        // when no more can be added; any other card then shows nominate, but greyed out and
        // without a handler.
        _nominateButton->SetActive(!isDesignated);
        _nominateButton->SetInteractable(isNominateActive);
        // The handler is cleared in the other case because one from an earlier call would
        // otherwise stay attached.
        if (!isDesignated && isNominateActive)
            _nominateButton->SetOnClick(std::move(handlers.Nominate));
        else
            _nominateButton->ClearOnClick();
        _dismissButton->SetActive(isDesignated);
        _dismissButton->SetOnClick(std::move(handlers.Dismiss));
    }

private:
    Bound<PlayerDataSynchronizer> _playerDataSynchronizer{this, "playerDataSynchronizer"};
    Bound<Button> _button{this, "button"};
    Bound<Button> _infoButton{this, "infoButton"};
    Bound<Button> _nominateButton{this, "nominateButton"};
    Bound<Button> _dismissButton{this, "dismissButton"};
};
VEXO_COMPONENT(PlayerDraftPackEditItem)

void DraftPackPlayersList::Start() {
    // The toggle's new value is ignored: pressing the button that is already on turns it off, yet
    // it counts as a click like any other, and ApplySorting then sets the toggles right again.
    for (std::size_t index = 0; index < _sortButtons->size(); ++index)
        _sortButtons->at(index).OnValueChanged([this, index](bool) { OnSortClicked(static_cast<int>(index)); });
    ApplySorting(_sorting);
    // UpdateListView may have run before Start; the rows are then already up and must not be
    // replaced by the loading display.
    if (!_hasPlayers)
        _scroll->ShowLoading();
}

void DraftPackPlayersList::ApplySorting(Sorting sorting) {
    _sorting = sorting;
    for (std::size_t index = 0; index < _sortButtons->size() && index < ButtonTypes.size(); ++index) {
        const bool isCurrent = ButtonTypes.at(index) == sorting.Type;
        // Set without notifying, since a notification would land in OnSortClicked and start
        // another change of sorting.
        _sortButtons->at(index).SetIsOnWithoutNotify(isCurrent);
        // The direction is 0 for a button not in use, 1 for ascending and -1 for descending.
        _sortButtons->at(index).Set("direction", !isCurrent ? 0 : sorting.Ascending ? 1 : -1);
    }
    // Before the first data a refresh would put an empty list in place of the loading display; the
    // sorting is just stored for later.
    if (_hasPlayers)
        Refresh();
}

// With price descending in force, a click on price gives ascending and another gives descending
// again; a click on rating from either gives rating descending. The index must lie within
// ButtonTypes, or at() throws.
void DraftPackPlayersList::OnSortClicked(int buttonIndex) {
    const Type type = ButtonTypes.at(static_cast<std::size_t>(buttonIndex));
    // A newly chosen order starts from the top; the same one again turns round.
    ApplySorting({type, type == _sorting.Type && !_sorting.Ascending});
}

void DraftPackPlayersList::UpdateListView(PlayerList players, std::vector<std::int64_t> designatedPlayers,
                                          bool canAnyMorePlayersBeAdded) {
    _players = std::move(players);
    _designatedPlayers = std::move(designatedPlayers);
    _canAnyMorePlayersBeAdded = canAnyMorePlayersBeAdded;
    _selectedPlayer.reset();
    // Stays true from here on, even for an empty list, so later sort changes redraw at once.
    _hasPlayers = true;
    Refresh();
}

void DraftPackPlayersList::Refresh() {
    using Sorter = PlayerSortingHandler;
    const Sorter::DisplayedOvr ovr = OwnTeamOvr();
    // Sorts from _players, which stays as it was handed in, so one order does not build on the
    // last. Cards equal in the chosen order fall back to rating, highest first, whichever way the
    // main order runs.
    _sortedItems =
        Sorter::GetDoubleSortedPlayers({_sorting.Type, _sorting.Ascending}, {Type::Ovr, false}, _players, ovr, {},
                                       [](PlayerList players, bool ascending) {
                                           return Sorter::GetSortedPlayersByName(std::move(players), ascending);
                                       });

    // Read before ShowRows replaces the rows and put back after it, so that a refresh does not
    // throw the user back to the top.
    const float offset = _scroll->IsInitialized() ? _scroll->GetPosition() : 0;
    std::vector<ListRow> rows;
    for (int index = 0; index < std::ssize(_sortedItems); ++index) {
        const auto player = _sortedItems.at(static_cast<std::size_t>(index));
        // With no selection the optional is empty and equals no id, so every row is closed.
        const bool isSelected = player->ServerPlayerId() == _selectedPlayer;
        rows.push_back(ListRow::Of<PlayerDraftPackEditItem>(
            [this, player, index, isSelected](PlayerDraftPackEditItem& row) {
                // Looked up when the row is filled, not when it is described, and by SpId, whereas
                // the open row is told by ServerPlayerId.
                const bool isDesignated =
                    std::ranges::find(_designatedPlayers, player->SpId()) != _designatedPlayers.end();
                row.SetData(player, isDesignated, _canAnyMorePlayersBeAdded, isSelected,
                            {.Selected = [this, player, index] { OnSelected(player, index); },
                             .Info = [player] { Dispatch(ShowPlayerInformationPopupAction{player, {}}); },
                             .Nominate =
                                 [player] {
                                     Dispatch(AddPlayerExpandedForDraftPlayerPackAction{player});
                                     Dispatch(NominatePlayerToDraftPackAction{player->SpId()});
                                 },
                             .Dismiss = [player] { Dispatch(DismissPlayerFromDraftPackAction{player->SpId()}); }});
            },
            BaseAdaptiveScroll::ItemTemplate, isSelected ? OpenRowHeight : 0));
    }
    _scroll->ShowRows(std::move(rows));
    _scroll->SetPosition(offset);
}

// Only one row is open at a time: tapping A opens it, tapping B closes A and opens B, and tapping
// B again leaves none open. The index stays good across Refresh because a tap changes neither the
// cards nor the sorting. The snap has to follow Refresh, as only then does the row have its opened
// height.
void DraftPackPlayersList::OnSelected(const Ref<PlayerExpanded>& player, int index) {
    _selectedPlayer =
        _selectedPlayer == player->ServerPlayerId() ? std::nullopt : std::optional(player->ServerPlayerId());
    Refresh();
    // The row opens out where it stands; one that ends out of view is brought in just so far.
    _scroll->SnapToEdgeIfItemNotFullyVisible(index);
}

VEXO_COMPONENT(DraftPackPlayersList)

} // namespace VEXO::Game::UI
