#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/Players/PlayerExpanded.h"

namespace VEXO::Server {
struct MobileManagerMatchFactPlayer;
}

namespace VEXO::Game::UI {

class ManagerModeMatchResultPlayerInfoItem;

/// Each player's statistics of a finished match, one side at a time. The names stay put while the numbers scroll.
class MatchPlayersFactsInfoDisplay final : public Core::UI::ComponentEx {
public:
    /// A player without facts is listed with dashes for his figures.
    using PlayersData = std::vector<std::pair<Ref<PlayerExpanded>, Ref<Server::MobileManagerMatchFactPlayer>>>;

    /// Call one of these two, once. Without data the rows have no names either.
    void InitializeWithData(PlayersData homePlayersData, PlayersData awayPlayersData, bool startFromHome);
    void InitializeWithoutData(std::size_t playersCount);

private:
    void OnCreate() override;
    /// Each toggle names its side, and the user's comes first.
    void NameSides(bool isUserAtHome) const;
    void PopulateMatchFactItems(std::size_t count);
    void ShowTeam(bool isHome) const;

    Bound<Toggle> _homeTeamButton{this, "homeTeamButton"};
    Bound<Toggle> _awayTeamButton{this, "awayTeamButton"};
    Bound<Node> _names{this, "names"};
    Bound<Node> _stats{this, "stats"};
    Bound<Node> _statsHeader{this, "statsHeader"};
    Bound<Template> _headingTemplate{this, "headingTemplate"};
    Bound<Template> _rowTemplate{this, "rowTemplate"};

    std::vector<Handle<ManagerModeMatchResultPlayerInfoItem>> _playerResultInfoItems;
    PlayersData _homePlayersData;
    PlayersData _awayPlayersData;
    bool _forfeitWin = false;
};

} // namespace VEXO::Game::UI
