#include "Game/Store/PlayerRole/PlayerRoleFlow.h"

#include "Game/Navigation/PlayerPopups.h"
#include "Game/Rest/Player/PlayerApi.h"
#include "Game/Store/Team/TeamState.h"

namespace VEXO::Game {

void PlayerRoleFlow::OnActivated() {
    Register(&PlayerRoleFlow::Save);
}

Task<> PlayerRoleFlow::Save(PlayerRoleSelectedAction action) {
    const int save = ++_saves;
    const auto body = PlayerRoleHandler::PrepareRoleRequestData(action.PlayerRoleToDataMap, action.OvrMap);
    const auto result =
        co_await Core::ServiceLocator::Get<PlayerRoleApi>().UpdatePlayerRole(body, action.Preset, action.TeamId);
    if (result.IsSuccess || !result.Error->MayHaveBeenCarriedOut())
        co_return;
    // The account's reloads bring the squads: a later pick has its own outcome to find.
    const auto isHeld = [this, body, action] {
        for (const auto& team : GetState<TeamState>().Teams()) {
            if (team->Tid() != action.TeamId || action.Preset < 0 ||
                std::cmp_greater_equal(action.Preset, team->SquadIds().size()))
                continue;
            const std::string& squadId = team->SquadIds().at(static_cast<std::size_t>(action.Preset));
            for (const auto& squad : *GetState<TeamState>().TeamSquadLists)
                if (squad && squad->Id == squadId)
                    return squad->Captain == body.Captain && squad->Kickers == body.Kickers;
        }
        return false;
    };
    const bool isSaved =
        co_await FindOutWhetherCarriedOut([&] { return save != _saves || isHeld(); }, FlowCancellationToken());
    // The popup shows the pick as made; the roles screen under it shows what the server holds.
    if (!isSaved && save == _saves)
        ClosePopup<PlayerRolePopupConfig>();
}

} // namespace VEXO::Game
