#pragma once

#include "Game/UI/MatchTactics/PersonalTactics/PersonalTacticsPanelCommonLogic.h"

namespace VEXO::Game::UI {

/// The players' instructions in the editing copy of the squad. It starts afresh whenever it is shown, and when another
/// squad or tactic takes the copy's place.
class ModifiedTeamPersonalTacticsPanel : public PersonalTacticsPanelCommonLogic {
public:
    void SetCurrentPlayersAndTeam(PlayerList players) { PlayersData = std::move(players); }

protected:
    void Start() override;

private:
    void OnEnable() override;
    void Initialize();
    void OnSquadChanged();
    /// False when there is nothing to show.
    bool LoadSquad();

    /// The squad's index and the tactic's.
    std::pair<int, int> _initializedFor{-1, -1};
};

} // namespace VEXO::Game::UI
