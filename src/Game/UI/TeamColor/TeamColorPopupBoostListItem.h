#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/Handlers/TeamColor/TeamColorBoostHandler.h"
#include "Game/UI/CommonComponents/Dropdowns.h"
#include "Game/UI/TeamColor/TeamColorCategoryEmblemContainer.h"

namespace VEXO::Game::UI {

/// One colour that a team has reached: its emblem and name, how many players its level needs, what it gives, and on
/// request who carries it.
class TeamColorPopupBoostListItem final : public Core::UI::ComponentEx {
public:
    /// `catchAll` is that of the team that has the colour. Without `players` the row names nobody and offers no list.
    void SetData(const TeamColorBoostInfo& info, const std::string& title, const PlayerList* players,
                 const CatchAllAssignment& catchAll) const;

private:
    void RefreshApplicablePlayerList(bool isOpen) const;

    Bound<TeamColorCategoryEmblemContainer> _emblem{this, "emblem"};
    Bound<Text> _boostName{this, "boostName"};
    Bound<Text> _playerCount{this, "playerCount"};
    Bound<Template> _boostLine{this, "boostLine"};
    Bound<Node> _boosts{this, "boosts"};
    Bound<DropdownButton> _playersButton{this, "playersButton"};
    Bound<Template> _playerRow{this, "playerRow"};
    Bound<Node> _players{this, "players"};
};

} // namespace VEXO::Game::UI
