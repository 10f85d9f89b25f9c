#pragma once

#include "Core/UI/IInputProvider.h"
#include "Game/UI/CommonComponents/SmallDisplays.h"
#include "Game/UI/FieldManagement/Field.h"

namespace VEXO::Game::UI {

/// The cards that are not on the pitch, in pages: the substitutes, and then the reserves unless its layout says
/// `showsReserves: false`. Its entries are tapped and dragged through the pitch that the layout names as `field`.
class FieldGridBase : public Core::UI::ComponentEx {
public:
    using Entry = Handle<FieldGridPlayer>;

    /// Rebuilds the pages, and stays on the same one. Without `showDots` the dots are left as they were.
    void UpdateData(const PlayerList& players, const Ref<TeamSquadData>& squad,
                    const Ref<Server::Tactic>& tacticOverride, bool showDots);
    /// Shows that page, or the nearest that there is.
    void UpdateGrid(int newGridSetIndex);
    int FirstReserveSetIndex() const { return _firstReserveSetIndex; }
    /// The entries that show a card.
    std::vector<Entry> ActiveGridPlayers() const;

    bool Editable = true;
    /// Whether it shows the cards that it follows; until then its entries are empty.
    bool IsFollowing() const { return _isFollowing; }
    /// With the number of the page, whenever its entries have been filled.
    Event<int> GridUpdated;
    /// As it comes to follow its cards.
    Event<> Followed;

protected:
    explicit FieldGridBase(TeamSource source) : _source(source) {}
    void SetFollowing() {
        _isFollowing = true;
        Followed.Invoke();
    }

    void Start() override;
    virtual bool IsPlayerSelectable(const PlayerExpanded&) const { return true; }

private:
    /// A finger that is down on the grid, and has not become a drag.
    struct Press {
        Vector2 Origin;
        Entry Player;
    };

    void OnDestroy() override;
    void Update() override;

    std::vector<PlayerList> CreatePlayerGridSets(const PlayerList& players, const Ref<Server::Tactic>& tactic);
    void ShowPage();
    void TurnPage(int step) { UpdateGrid(_currentGridSetIndex + step); }
    void OnEntryPressed(const Entry& entry);
    void OnReleased(const Press& press);
    void OnGridPlayerSwapAnimated(const Ref<PlayerExpanded>& incoming, const Ref<PlayerExpanded>& outgoing);
    void OnFieldSelectionModeUpdate();
    void Highlight(const Entry& entry) const;
    Entry EntryAt(Vector2 pointer) const;

    /// Needed from `Start` on.
    Bound<FieldBase> _field{this, "field", IfPresent};
    Bound<RectTransform> _area{this, "area"};
    Bound<std::vector<FieldGridPlayer>> _gridPlayers{this, "gridPlayers"};
    Bound<Button> _leftGridButton{this, "leftGridButton"};
    Bound<Button> _rightGridButton{this, "rightGridButton"};
    Bound<PageDotsBar> _dotsBar{this, "dotsBar"};
    Bound<bool> _showsReserves{this, "showsReserves"};
    Bound<float> _swipeThreshold{this, "swipeThreshold", 100};

    TeamSource _source;
    Ref<TeamSquadData> _currentTeamSquad;
    /// Never empty.
    std::vector<PlayerList> _playerGridSets{1};
    int _currentGridSetIndex = 0;
    int _firstReserveSetIndex = 1;
    std::optional<Press> _press;
    bool _isFollowing = false;
    Core::Inject<Core::UI::IInputProvider> _inputProvider;
};

} // namespace VEXO::Game::UI
