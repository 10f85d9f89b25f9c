/*
 * Chooses a card's picture and finds the club that goes with it. The club is looked up by the file
 * name of the picture, so `GetPicturedClub` asks `GetPlayerPicture` first, with the same
 * preference. Both read the stores as they are at the call.
 */
#include "Game/Store/Players/PlayerPictures.h"

#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Store/LivePerformance/LivePerformanceState.h"
#include "Game/Store/StaticData/StaticDataState.h"

namespace VEXO::Game {

namespace {

const Core::Inject<Core::Store::StoreRegistry> registry;

} // namespace

CdnSpriteTask GetPlayerPicture(const PlayerExpanded& player, bool preferActionShot) {
    const auto& staticData = registry->GetStore<StaticDataState::Store>();
    const auto& tables = staticData.State();
    if (!preferActionShot || !PlayersHandler::ShouldUseActionShot(player.SpId(), tables.ConfigClassConfig,
                                                                  tables.ConfigClassActionShotPlayers))
        return CdnManager::GetPlayerImagePath(player.SpId());

    const int liveVersion = staticData.GetActionShotLiveVersion();
    const bool useVersion =
        PlayersHandler::ShouldUseActionShotVersion(liveVersion, player.SpId(), tables.ConfigClassConfig,
                                                   tables.PlayerActionShotVersion, player.ActionshotVersion());
    // A card without a version of its own carries `NoVersion`, so the shot has a value there in
    // either case.
    const ActionShot shot{liveVersion, useVersion, player.ActionshotId(),
                          player.ActionshotVersion().value_or(ActionShot::NoVersion)};
    return CdnManager::GetPlayerImagePath(player.SpId(), shot);
}

// A plain function, not a coroutine: the picture and the table's readiness are settled when it is
// called, however late its task is awaited.
Task<SQLite::PlayerClubHistory> GetPicturedClub(const PlayerExpanded& player, bool preferActionShot) {
    const auto photo = PlayersHandler::GetPlayerPhotoFileName(GetPlayerPicture(player, preferActionShot).RelativePath);
    return PlayersHandler::GetTeamIdAndLeagueIdByActionShotId(registry->GetState<LivePerformanceState>().IsLpTableReady,
                                                              photo, player.SpId(), player.ClubTeamId(),
                                                              player.ClubLeagueId());
}

} // namespace VEXO::Game
