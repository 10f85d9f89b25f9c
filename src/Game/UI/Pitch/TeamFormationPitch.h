#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/Handlers/Teams/FormationsHandler.h"
#include "Game/UI/CommonComponents/CdnImage.h"

namespace VEXO::Game::UI {

/// A miniature pitch with a formation's eleven jerseys and its name above and below. It scales to the size that it is
/// given.
class TeamFormationPitch final : public Core::UI::ComponentEx {
public:
    /// Throws, before anything moves, for a formation that lacks offsets.
    void Render(const SQLite::Formation& formation, std::int64_t teamId, int uniformTypeId) const;
    void Render(const Server::Tactic& tactic, std::int64_t teamId, int uniformTypeId) const;
    void SetJerseys(std::int64_t teamId, int uniformTypeId) const;
    void EnablePlayers() const { _playersRect->SetActive(true); }
    void DisablePlayers() const { _playersRect->SetActive(false); }

private:
    void Arrange(const FormationsHandler::Offsets& offsetsX, const FormationsHandler::Offsets& offsetsY,
                 const std::string& name) const;

    Bound<RectTransform> _playersRect{this, "playersRect"};
    /// The goalkeeper's first.
    Bound<std::vector<CdnImage>> _playerJerseys{this, "playersRect"};
    Bound<Text> _formationTextTop{this, "formationTextTop"};
    Bound<Text> _formationTextBottom{this, "formationTextBottom"};
};

} // namespace VEXO::Game::UI
