/*
 * Lays a formation out in miniature by placing jersey images at its offsets and dressing them in a
 * club's kit, and feeds a separate bar that counts registered cards by line. Both `Render`
 * overloads reduce their source to offsets and a name and then go through `Arrange` and
 * `SetJerseys`, so a stored formation and a server tactic are drawn the same way. The bar does not
 * touch the pitch: it watches the store and writes its numbers into properties of its own node.
 */
#include "Game/UI/Pitch/TeamFormationPitch.h"

#include "Game/Handlers/Players/PlayerPositionHandler.h"
#include "Game/Store/Players/PlayersSelectors.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/Team/TeamSelectors.h"

#include <fmt/format.h>

namespace VEXO::Game::UI {

VEXO_COMPONENT(TeamFormationPitch)

void TeamFormationPitch::Render(const SQLite::Formation& formation, std::int64_t teamId, int uniformTypeId) const {
    Arrange(formation.OffsetX(), formation.OffsetY(), formation.FormationName);
    SetJerseys(teamId, uniformTypeId);
}

void TeamFormationPitch::Render(const Server::Tactic& tactic, std::int64_t teamId, int uniformTypeId) const {
    Arrange(FormationsHandler::GetOffsetsXFromTactic(tactic), FormationsHandler::GetOffsetsYFromTactic(tactic),
            FormationsHandler::GetFormationNameFromTactic(tactic));
    SetJerseys(teamId, uniformTypeId);
}

void TeamFormationPitch::Arrange(const FormationsHandler::Offsets& offsetsX, const FormationsHandler::Offsets& offsetsY,
                                 const std::string& name) const {
    std::vector<RectTransform> markers;
    for (const auto& jersey : *_playerJerseys)
        markers.push_back(jersey->Rect());
    FormationsHandler::RenderPlayersPositions(offsetsX, offsetsY, markers, _playersRect);
    _formationTextTop->SetText(name);
    _formationTextBottom->SetText(name);
}

void TeamFormationPitch::SetJerseys(std::int64_t teamId, int uniformTypeId) const {
    for (const auto& jersey : *_playerJerseys) {
        // The keeper is told by place in the list and not by position data, so a new order of
        // jerseys in the layout would hand the goalkeeper's kit to someone else. `uniformTypeId`
        // has no effect on that first jersey.
        const bool isKeeper = jersey == _playerJerseys->front();
        jersey
            ->SetSpriteAsync(isKeeper ? CdnManager::GetUniformGk(teamId)
                                      : CdnManager::GetUniform(teamId, uniformTypeId))
            .Forget();
    }
}

namespace {

/// How many cards are registered, of how many may be, split by the line in which they play. It keeps itself up to date.
class RegisteredPlayersBar final : public Core::UI::ComponentEx {
    void Start() override {
        const auto players = PlayersSelectors::SelectExpandedRegisteredPlayers(Registry());
        const auto squad = TeamSelectors::SelectCurrentTeamSquadData(Registry());
        // The counts depend on the cards and on where the squad fields them, so a change to either
        // one recounts everything.
        const auto both = players.CombineLatest(squad, [](auto cards, auto team) { return std::pair(cards, team); });
        Observe(both, [this](const auto& data) { OnDataUpdated(data.first, data.second); });
    }

    void OnDataUpdated(const PlayerList& players, const Ref<TeamSquadData>& squad) const {
        const std::int64_t maximum = GetStore<StaticDataState::Store>().GetRegisteredMaxPlayers();
        _playersCount->SetMarkup(
            fmt::format("<color=#{}>{}</color>/{}", _playersCountColorText->ToHex(), players.size(), maximum));

        std::map<PlayerPosition, int> groupCounts;
        const PlayerPositions positions = PlayerPositionHandler::GetPlayersPositionsInSquad(players, squad);
        for (const auto& player : players) {
            const PlayerPosition slot = positions.at(player->ServerPlayerId());
            // A fielded card counts for the line it plays in now, any other card for its first
            // preferred position. A forward lined up in defence therefore counts as a defender.
            const bool isOnPitch = slot >= PlayerPosition::GK && slot <= PlayerPosition::LW;
            ++groupCounts[PlayerPositionHandler::GetPositionGroup(isOnPitch ? slot : player->PreferredPosition1())];
        }
        // With 30 allowed and 32 registered the capacity becomes 32, so the group counts still fit
        // in the bar, while the text above reads 32/30.
        GetNode().Set("capacity", static_cast<int>(std::max<std::int64_t>(maximum, std::ssize(players))));
        // Indexing gives 0 for a line without cards, which overwrites the count of an earlier
        // update.
        GetNode().Set("forwards", groupCounts[PlayerPosition::GROUP_FW]);
        GetNode().Set("midfielders", groupCounts[PlayerPosition::GROUP_MF]);
        GetNode().Set("defenders", groupCounts[PlayerPosition::GROUP_DF]);
        GetNode().Set("goalkeepers", groupCounts[PlayerPosition::GK]);
    }

    Bound<Text> _playersCount{this, "playersCount"};
    Bound<Color> _playersCountColorText{this, "playersCountColorText"};
};

VEXO_COMPONENT(RegisteredPlayersBar)

} // namespace

} // namespace VEXO::Game::UI
