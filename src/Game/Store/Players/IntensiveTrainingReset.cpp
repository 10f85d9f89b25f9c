#include "Game/Store/Players/IntensiveTrainingReset.h"

#include "Core/Store/StoreRegistry.h"
#include "Core/UI/LoadingOverlayService.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Rest/Club/ClubApi.h"
#include "Game/Store/Players/PlayersState.h"

#include <algorithm>

namespace VEXO::Game {

Task<bool> EndIntensiveTraining(Ref<PlayerExpanded> card, IntensiveMarketResetReason reason, CancellationToken token) {
    const std::string id = card->ServerPlayerId();
    const auto reset = Core::ServiceLocator::Get<ClubHouseApi>().ResetPlayerIntensiveTraining(id, reason);
    const auto result = co_await Core::UI::WithLoadingOverlay(reset.Send());
    if (result.IsSuccess)
        co_return true;
    if (!result.Error || !result.Error->MayHaveBeenCarriedOut())
        co_return false;
    const auto isEnded = [id] {
        const auto& cards = Core::ServiceLocator::Get<Core::Store::StoreRegistry>().GetState<PlayersState>().Cards();
        const auto held = std::ranges::find(cards, id, &PlayerExpanded::ServerPlayerId);
        return held != cards.end() && !PlayersHandler::IsPlayerHasIntensiveTrainingBoost(**held);
    };
    co_return co_await Core::UI::WithLoadingOverlay(FindOutWhetherCarriedOut(isEnded, std::move(token)));
}

} // namespace VEXO::Game
