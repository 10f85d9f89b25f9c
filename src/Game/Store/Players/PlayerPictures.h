#pragma once

#include "Game/Cdn/CdnManager.h"
#include "Game/Players/PlayerExpanded.h"

namespace VEXO::Game {

/// A card's picture: its action shot if that is wanted and its class has them, or else its portrait.
CdnSpriteTask GetPlayerPicture(const PlayerExpanded& player, bool preferActionShot);

/// The club and league that he played for when that picture was taken; both -1 when it is not known.
Task<SQLite::PlayerClubHistory> GetPicturedClub(const PlayerExpanded& player, bool preferActionShot);

} // namespace VEXO::Game
