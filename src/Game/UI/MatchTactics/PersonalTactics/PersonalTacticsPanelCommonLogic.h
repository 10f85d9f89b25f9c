#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/Handlers/Players/PlayerPositionHandler.h"
#include "Game/Players/PlayerInfoOverrides.h"
#include "Game/Teams/TeamModel.h"
#include "Game/UI/MatchTactics/PersonalTactics/PersonalTacticsViews.h"

namespace VEXO::Game::UI {

/// Base of the panels that list a squad's outfield players beside a pitch of dots, with one of them selected. Tapping
/// a player opens his instructions. A derived panel sets the squad and its players, and decides when to refresh.
class PersonalTacticsPanelCommonLogic : public Core::UI::ComponentEx {
public:
    void SelectFirstPlayer();

protected:
    void Start() override;
    void OnEnable() override { UpdateSelectedPlayer(); }

    /// Rebuilds the list, forwards first. The selection stays at its index.
    void OnPersonalTacticsUpdate();
    void UpdateSelectedPlayer();
    virtual void UpdateTopPlayerDisplay(const Ref<PlayerExpanded>& player, PlayerPosition position);

    /// Nothing is shown while it is null.
    Ref<Game::TeamSquadData> TeamSquadData;
    /// In place of the squad's latest tactic.
    Ref<Server::Tactic> TacticOverride;
    Ref<TeamExpanded> Team;
    PlayerList PlayersData;
    Game::PlayerPositions PlayerPositions;
    PlayerList SortedPlayers;
    bool SubscribeAtTheBase = true;
    /// False for another user's squad.
    bool Editable = true;

    Bound<PersonalTacticsField> Field{this, "field"};
    Bound<std::vector<PersonalTacticsPlayerInfoDisplay>> Players{this, "players"};
    Bound<TeamSquadPlayerDataSynchronizer> _topPlayer{this, "topPlayer"};

private:
    PlayerPosition PositionOf(const Ref<PlayerExpanded>& player) const;
    /// Null when the store has none for that position.
    Ref<Server::Position> SlotAt(PlayerPosition position) const;
    PlayerInfoOverrides TeamColorOverrides() const;
    void OnPlayerPressed(int index);

    PositionList _positions;
    int _selectedPlayerIndex = 0;
};

} // namespace VEXO::Game::UI
