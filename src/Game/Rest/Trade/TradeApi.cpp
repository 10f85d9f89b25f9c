/*
 * Queues the requests of the card recycling feature, turning cards and slots into the form the
 * server takes.
 */
#include "Game/Rest/Trade/TradeApi.h"

namespace VEXO::Game {

ApiTask<> TradeApi::GetScouterInfo() {
    return GetResult(Provider().PushGetAsync("/recycle/scouter").WithErrorHandling(ErrorHandlingConfig::SuppressAll()));
}

ApiTask<> TradeApi::GetRecycleStatus() {
    return GetResult(Provider().PushGetAsync("/recycle/status"));
}

ApiTask<> TradeApi::UseScouter(const Server::Scouter& scouter, const std::vector<Ref<Server::Player>>& materials,
                               bool isConditionMatched) {
    Server::TradeUseScouterRequest body;
    // Each card is sent as its id and base price; a card without a price counts as "0".
    for (const auto& card : materials)
        body.MaterialPlayers.push_back({card->Id, card->BasePrice.value_or("0")});
    // Left unset when the condition was not met, so the server gets no version.
    if (isConditionMatched)
        body.ConditionVersion = scouter.ConditionVersion;
    const RestPath path = Path("/recycle/scouter/use/{}", scouter.ScouterId);
    return GetResult(Provider().PushPostAsync(path, body).WithErrorHandling(ErrorHandlingConfig::SuppressAll()));
}

ApiTask<Server::ExtendedBaseResponse> TradeApi::ReceiveRecycleReward(const std::string& resultId, int slot) {
    // The server counts slots from 1, so slot 0 is sent as 1.
    const Server::TradeReceiveRewardRequest body{slot + 1};
    return GetResult<Server::ExtendedBaseResponse>(
        Provider().PushPostAsync(Path("/recycle/reward/{}", resultId), body));
}

} // namespace VEXO::Game
