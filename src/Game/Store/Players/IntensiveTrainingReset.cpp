/*
 * Asks the server to reset a card's intensive training and, when the answer is lost, judges from
 * the reloaded cards whether it did.
 */
#include "Game/Store/Players/IntensiveTrainingReset.h"

#include "Core/Store/StoreRegistry.h"
#include "Core/UI/LoadingOverlayService.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Rest/Club/ClubApi.h"
#include "Game/Store/Players/PlayersState.h"

namespace VEXO::Game {

Task<bool> ResetIntensiveTraining(Ref<PlayerExpanded> card, IntensiveMarketResetReason reason,
                                  CancellationToken token) {
    const std::string cardId = card->ServerPlayerId();
    const auto reset = Core::ServiceLocator::Get<ClubHouseApi>().ResetPlayerIntensiveTraining(cardId, reason);
    const auto result = co_await Core::UI::WithLoadingOverlay(reset.Send());
    if (result.IsSuccess)
        co_return true;
    if (!result.Error->MayHaveBeenCarriedOut())
        co_return false;
    // The card must be found, and with neither a boost nor a training in progress. A card that is
    // missing, or an empty list, does not count as reset. The stores are read at each call, so
    // that a reload in the meantime is seen.
    const auto isReset = [cardId] {
        const auto& cards = Core::ServiceLocator::Get<Core::Store::StoreRegistry>().GetState<PlayersState>().Cards();
        return std::ranges::any_of(cards, [&](const Ref<PlayerExpanded>& held) {
            return held->ServerPlayerId() == cardId && !PlayersHandler::IsPlayerHasIntensiveTrainingBoost(*held) &&
                   !PlayersHandler::IsIntensiveTrainingInProgress(*held->ServerPlayer);
        });
    };
    co_return co_await FindOutWhetherCarriedOut(isReset, std::move(token));
}

} // namespace VEXO::Game
