#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/Handlers/Players/PlayerSortingHandler.h"
#include "Game/UI/Lists/AdaptiveScroll.h"

namespace VEXO::Game {
struct DesignatedPlayerPackState;
struct ItemsPreOpenState;
} // namespace VEXO::Game

namespace VEXO::Game::UI {

/// The cards of these spids, from the pack's priced cards or else from the last search; a spid with neither is left
/// out.
PlayerList CardsOfNominated(const std::vector<std::int64_t>& spids, const ItemsPreOpenState& preOpen,
                            const DesignatedPlayerPackState& pack);

/// A sortable list of cards to nominate for a draft pack or to dismiss from it. Tapping a row opens it out; any update
/// folds it again.
class DraftPackPlayersList final : public Core::UI::ComponentEx {
public:
    using SortingType = PlayerSortingHandler::SortingType;
    struct Sorting {
        SortingType Type = SortingType::Price;
        bool Ascending = false;
    };

    void UpdateListView(PlayerList players, std::vector<std::int64_t> designatedPlayers, bool canAnyMorePlayersBeAdded);
    void ApplySorting(Sorting sorting);
    Sorting GetSortingCurrentValues() const { return _sorting; }

private:
    void Start() override;
    void Refresh();
    void OnSortClicked(int buttonIndex);
    void OnSelected(const Ref<PlayerExpanded>& player, int index);

    Bound<std::vector<Toggle>> _sortButtons{this, "sortButtons"};
    Bound<AdaptiveScroll> _scroll{this, "scroll"};

    PlayerList _players;
    PlayerList _sortedItems;
    std::vector<std::int64_t> _designatedPlayers;
    bool _canAnyMorePlayersBeAdded = false;
    std::optional<std::string> _selectedPlayer;
    Sorting _sorting;
    bool _hasPlayers = false;
};

} // namespace VEXO::Game::UI
