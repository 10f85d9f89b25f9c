#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/ManagerMode/ManagerModeDataManager.h"
#include "Game/Store/RankedManagerHud/RankedManagerHudState.h"

namespace VEXO::Game {

class ManagerSimUpdater;

namespace UI {

/// A player's token on the live pitch. Tapping any token shows or hides the names and stamina of the user's side.
///
/// It is given its player in every frame, and touches its labels only when something has changed.
class PlayerGoStone final : public Core::UI::ComponentEx {
public:
    /// Throws `ArgumentError` for an unknown mode.
    static std::string DetailOf(const ManagerModePlayer& player, PlayerGoStoneDetailedInformationEnum mode);

    void Initialize(bool opponentPlayer, bool isGoalKeeper);
    void UpdatePlayerData(const ManagerModePlayer& player, std::int64_t playerId);
    void MoveTo(Vector2 position) const { Rect().SetAnchoredPosition(position); }
    /// Anticlockwise from up the screen.
    void Rotate(float angleInRad) const;
    /// Whether the HUD asks for its name and stamina; a name shows where `SetNameRoom` last found room for it.
    bool WantsName() const { return _wantsName; }
    Bounds NameBounds() const { return _nameAndStamina->Rect().WorldBounds(); }
    void SetNameRoom(bool hasRoom) const { _nameAndStamina->SetActive(_wantsName && hasRoom); }

private:
    void Start() override;
    void OnPlayerRepresentationNeedsToUpdate();
    void RefreshDetails() const { _playerDetail->SetText(DetailOf(_player, _currentDetailMode)); }
    Task<> ShowName(std::int64_t playerId);

    Bound<RectTransform> _arrow{this, "arrow"};
    Bound<Text> _playerDetail{this, "playerDetail"};
    Bound<Node> _nameAndStamina{this, "nameAndStamina"};
    Bound<Text> _playerName{this, "playerName"};
    Bound<Image> _staminaBar{this, "staminaBar"};

    ManagerModePlayer _player;
    std::int64_t _playerId = 0;
    bool _opponentPlayer = false;
    bool _wantsName = false;
    PlayerGoStoneDetailedInformationEnum _currentDetailMode{};
};

/// The live pitch, with the ball and a token for each of the 36 players. It fills its item's width, and where it is
/// longer than the item is tall, the view follows the ball.
class ManagerModeGameField final : public Core::UI::ComponentEx {
public:
    /// Dresses the tokens for the match's players. They appear once the playback lists them.
    void FillTokens();
    void Draw(const ManagerSimUpdater& playback);

    /// From the playback's axes to an offset from the centre spot, such that the bounds lie on the drawn lines.
    Vector2 ServerPosToGameFieldPos(Vector2 position) const;

private:
    void OnCreate() override;
    void DrawBall(PitchPoint ball);
    void MoveCameraToPosition(Vector2 position) const;
    void DrawTeam(const ManagerSimUpdater& playback, int team) const;
    void KeepNamesApart() const;

    Bound<RectTransform> _pitch{this, "pitch"};
    Bound<RectTransform> _playingArea{this, "playingArea"};
    Bound<Template> _tokenTemplate{this, "tokenTemplate"};
    Bound<RectTransform> _ball{this, "ball"};
    Bound<RectTransform> _ballFace{this, "ballFace"};

    /// By the player's index in the match.
    std::vector<Handle<PlayerGoStone>> _tokens;
};

} // namespace UI
} // namespace VEXO::Game
