/*
 * Shows a player's state during a match, his card, injury and stamina, each display redrawing from
 * the PlayersInMatchInfo handed to RefreshShownData.
 */
#include "Game/Store/Matchup/MatchupPlayersState.h"
#include "Game/UI/Players/PlayerDisplays.h"

namespace VEXO::Game::UI {
namespace {

class PlayerMatchEventsDisplay final : public InMatchPlayerDisplay {
    void RefreshShownData(const PlayersInMatchInfo& info) override {
        _yellowCard->SetActive(info.YellowCard != 0);
        _injury->SetActive(info.Injury != 0);
        // Needed just when both markers stand side by side; a lone card or injury goes without it.
        _separator->SetActive(info.YellowCard != 0 && info.Injury != 0);
    }

    Bound<Node> _yellowCard{this, "yellowCard"};
    Bound<Node> _injury{this, "injury"};
    Bound<Node> _separator{this, "separator"};
};

} // namespace

VEXO_COMPONENT(PlayerMatchEventsDisplay)
VEXO_COMPONENT(PlayerStaminaDisplay)

void PlayerStaminaDisplay::RefreshShownData(const PlayersInMatchInfo& info) {
    SetStamina(info.Stamina);
}

} // namespace VEXO::Game::UI
