/*
 * Draws the live pitch from the playback: the ball, the view that follows it and the players'
 * tokens. The order within a frame matters: the ball moves first because the view and the ranking
 * of names read its new place, and names are settled last because they need the tokens' final
 * places. A player's index in the match ties everything together, giving his team, his token and
 * his id. Tokens also listen to the HUD's state, which decides the detail they show and whether
 * names are wanted.
 */
#include "Game/UI/RankedFantasyManagerMode/Hud/GameField.h"

#include "Engine/Scene/Stage.h"
#include "Game/ConstantData/MatchConstants.h"
#include "Game/Localization/Localization.h"
#include "Game/Logger/Loggers.h"
#include "Game/ManagerMode/ManagerSimUpdater.h"
#include "Game/Store/Matchup/MatchupPlayersState.h"
#include "Game/Store/Matchup/MatchupState.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <fmt/format.h>
#include <numbers>

namespace VEXO::Game::UI {
namespace {

using MatchupConstants::MaxPlayersCount;

constexpr float DegreesPerRadian = 180 / std::numbers::pi_v<float>;
/// At this height the ball is drawn twice as large as on the grass.
constexpr float BallDoublingHeight = 960;

bool IsOfTeam(int playerIndex, int team) {
    // Each team owns one unbroken block of indices. With 18 places a side, index 20 gives 20 / 18
    // = 1, the second block. The sign is tested first because integer division rounds towards
    // zero, so -1 / 18 would pass for team 0.
    return playerIndex >= 0 && playerIndex / MaxPlayersCount == team;
}

} // namespace

VEXO_COMPONENT(PlayerGoStone)

std::string PlayerGoStone::DetailOf(const ManagerModePlayer& player, PlayerGoStoneDetailedInformationEnum mode) {
    using enum PlayerGoStoneDetailedInformationEnum;
    switch (mode) {
    case PlayerDisplayFieldPosition:
        return std::string(EnumName(static_cast<PlayerPosition>(player.PosId)));
    case FePlayerDisplayRating:
        // The playback's rating is ten times the one shown: 73 reads "7.3".
        return fmt::format("{:.1f}", player.Rating / 10);
    case FePlayerDisplayOvr:
        return std::to_string(player.Ovr);
    case FePlayerDisplayJersey:
        return std::to_string(player.Jersey);
    }
    throw ArgumentError("Unknown display type for player GO stone");
}

void PlayerGoStone::Start() {
    // The tap changes nothing on this token directly. It goes out as an action, and tokens respond
    // through their subscription to the shared HUD state.
    Button(GetNode()).OnClick([] { Dispatch(PlayerGoStoneClickedAction{}); });
    Subscribe<RankedManagerHudState>(&PlayerGoStone::OnPlayerRepresentationNeedsToUpdate);
}

void PlayerGoStone::Initialize(bool opponentPlayer, bool isGoalKeeper) {
    _opponentPlayer = opponentPlayer;
    GetNode().Set("isOpponent", opponentPlayer);
    GetNode().Set("isGoalKeeper", isGoalKeeper);
    // Whether a name is wanted depends on the side just stored, so it is worked out again here
    // instead of at the HUD's next change.
    OnPlayerRepresentationNeedsToUpdate();
}

void PlayerGoStone::UpdatePlayerData(const ManagerModePlayer& player, std::int64_t playerId) {
    // `std::exchange` stores the new id and returns the old one, so a name is requested once per
    // change of player and not in every frame. The id must be stored before `ShowName` compares
    // against it.
    if (std::exchange(_playerId, playerId) != playerId)
        ShowName(playerId);
    if (std::exchange(_player, player) == player)
        return;
    RefreshDetails();
    // A stamina of 73 fills 0.73 of the bar, and values outside 0 to 100 stop at its ends.
    _staminaBar->SetFillAmount(std::clamp(static_cast<float>(player.Stamina) / 100, 0.0f, 1.0f));
}

void PlayerGoStone::Rotate(float angleInRad) const {
    _arrow->SetRotation(angleInRad * DegreesPerRadian);
}

void PlayerGoStone::OnPlayerRepresentationNeedsToUpdate() {
    const auto& hud = GetState<RankedManagerHudState>();
    _wantsName = !_opponentPlayer && hud.ShouldShowOurPlayersStaminaAndNames;
    // Applies the wish at once; the next `KeepNamesApart` may still hide the label for lack of
    // room.
    _nameAndStamina->SetActive(_wantsName);
    // Taken before the match's data is in too: a mode picked meanwhile would stay unshown until the next pick.
    _currentDetailMode = hud.CurrentPlayerDetailMode;
    RefreshDetails();
}

Task<> PlayerGoStone::ShowName(std::int64_t playerId) {
    const auto name = co_await Core::ServiceLocator::Get<Localization>().GetPlayerShortName(static_cast<int>(playerId));
    // The token may have been given another player while the name was loading. A late answer for
    // the earlier one is dropped, so it cannot replace the newer name.
    if (playerId == _playerId)
        _playerName->SetText(name.value_or(""));
}

VEXO_COMPONENT(ManagerModeGameField)

void ManagerModeGameField::OnCreate() {
    // Created in index order, so that a token's place in the list is its player's index.
    // `FillTokens` and `DrawTeam` rely on the full set being there.
    for (int index = 0; index < 2 * MaxPlayersCount; ++index)
        _tokens.push_back(_tokenTemplate->Instantiate<PlayerGoStone>(*_playingArea));
}

void ManagerModeGameField::FillTokens() {
    const auto& players = GetState<MatchupPlayersState>();
    for (const int team : {MatchupConstants::HomeSide, MatchupConstants::AwaySide}) {
        const bool isOurs = team == GetState<MatchDerivativeState>().TeamSide;
        for (const auto& [playerId, index] : players.IdMapOf(team)) {
            // The team check also keeps the index within the token list. A player without a card
            // leaves his token as it was.
            if (const auto card = players.FindPlayer(isOurs, playerId); card && IsOfTeam(index, team))
                _tokens[index]->Initialize(!isOurs, card->IsGoalKeeper());
        }
    }
}

void ManagerModeGameField::Draw(const ManagerSimUpdater& playback) {
    DrawBall(playback.BallPosition());
    MoveCameraToPosition(_ball->AnchoredPosition());
    DrawTeam(playback, MatchupConstants::HomeSide);
    DrawTeam(playback, MatchupConstants::AwaySide);
    KeepNamesApart();
}

/// Names are wider than the room between two team-mates, so where two would overprint, the one farther from the ball
/// gives way until they part.
void ManagerModeGameField::KeepNamesApart() const {
    std::vector<const PlayerGoStone*> named;
    for (const auto& token : _tokens) {
        // Asks whether a name is wanted, not whether it is visible now, so a name hidden in the
        // last frame can return once there is room.
        if (token->IsActiveSelf() && token->WantsName())
            named.push_back(&*token);
    }
    const Vector2 ball = _ball->AnchoredPosition();
    const auto distance = [&](const PlayerGoStone* token) {
        return (token->Rect().AnchoredPosition() - ball).Length();
    };
    std::ranges::sort(named, {}, distance);
    std::vector<Bounds> shown;
    for (const PlayerGoStone* token : named) {
        const Bounds name = token->NameBounds();
        const bool hasRoom = std::ranges::none_of(shown, [&](const Bounds& other) { return other.Overlaps(name); });
        token->SetNameRoom(hasRoom);
        // Only names that are shown take up room. If A overlaps B and B overlaps C, but A and C
        // are apart, hiding B lets C appear.
        if (hasRoom)
            shown.push_back(name);
    }
}

Vector2 ManagerModeGameField::ServerPosToGameFieldPos(Vector2 position) const {
    // Turns the position into a share of the field before scaling it to the drawn area, with the
    // first axis reversed: an X of a quarter of the field's width becomes -0.25 of the area's
    // width.
    const Vector2 share{-position.X / MatchupConstants::FieldWidth, position.Y / MatchupConstants::FieldLength};
    const Vector2 spot = share * _playingArea->Size();
    // A NaN must not get through: the ball's rotation is built on its previous value, so one bad
    // frame would spoil all later ones.
    if (std::isnan(spot.X) || std::isnan(spot.Y)) {
        Loggers::DefaultLogger.LogError(fmt::format(
            "RankedManagerHudScreen ServerPosToGameFieldPos Invalid position value: ({}, {}, 0), pos: ({}, "
            "{}), normalizedPos: ({}, {}), pitchLocalScale: {}, canvasScaleFactor: {}",
            spot.X, spot.Y, position.X, position.Y, share.X, share.Y, _playingArea->Scale(), Stage::CanvasScale()));
        return {};
    }
    return spot;
}

void ManagerModeGameField::DrawBall(PitchPoint ball) {
    const Vector2 target = ServerPosToGameFieldPos({ball.X, ball.Z});
    const Vector2 travel = target - _ball->AnchoredPosition();
    // Rolls the ball without slipping: distance over radius is the angle in radians. A face 40
    // wide that travels 20 turns by 1 radian, about 57 degrees. The travel has to be measured
    // before the ball is moved below.
    const float roll = std::copysign(travel.Length() / (_ballFace->Width() / 2), -travel.X) * DegreesPerRadian;

    _ballFace->SetRotation(std::fmod(_ballFace->Rotation() + roll, 360.0f));
    _ballFace->SetScale(ball.Y / BallDoublingHeight + 1);
    _ball->SetAnchoredPosition(target);
}

void ManagerModeGameField::MoveCameraToPosition(Vector2 position) const {
    // The view covers its whole range as the ball goes from goal to goal, and so never outruns the play.
    const float range = std::max(_pitch->Height() - Rect().Height(), 0.0f);
    // The view reaches its limit when the ball is 0.35 of the area's height from the centre: with
    // a height of 1000, 350 / 700 = 0.5. The lower bound of 1 prevents a division by zero while
    // the area has no height.
    const float share = std::clamp(position.Y / std::max(_playingArea->Height() * 0.7f, 1.0f), -0.5f, 0.5f);
    _pitch->SetAnchoredPosition({0, -share * range});
}

void ManagerModeGameField::DrawTeam(const ManagerSimUpdater& playback, int team) const {
    const PlayerIndexToIdMap& playerIds = GetState<MatchupPlayersState>().PlayerIndexMap;
    std::bitset<2 * MaxPlayersCount> isOnPitch;

    // A slot is a place in the playback's list for the team, not the player's index, which is read
    // from his data.
    for (int slot = 0, count = playback.PlayerLeft(team); slot < count; ++slot) {
        const auto player = playback.GetPlayerData(team, slot);
        if (!player || !IsOfTeam(player->Index, team) || !playerIds.contains(player->Index))
            continue;
        PlayerGoStone& token = *_tokens[player->Index];
        token.MoveTo(ServerPosToGameFieldPos(playback.PlayerPosition(team, slot)));
        token.Rotate(playback.PlayerFaceAngle(team, slot));
        token.UpdatePlayerData(*player, playerIds.at(player->Index));
        isOnPitch.set(player->Index);
    }
    // Covers the team's whole block, so a token whose player is no longer listed is hidden.
    for (int index = team * MaxPlayersCount; IsOfTeam(index, team); ++index)
        _tokens[index]->SetActive(isOnPitch[index]);
}

} // namespace VEXO::Game::UI
