#pragma once

#include "Game/Rest/Api.h"
#include "Server/PlayerRecords.h"
#include "Server/RecycleRecords.h"

namespace VEXO::Game {

/// Hands surplus cards to a scouter and claims the reward.
class TradeApi final : public BaseApi {
public:
    /// Fails silently.
    ApiTask<> GetScouterInfo();
    ApiTask<> GetRecycleStatus();
    /// Fails silently.
    ApiTask<> UseScouter(const Server::Scouter& scouter, const std::vector<Ref<Server::Player>>& materials,
                         bool isConditionMatched);
    /// `slot` counts from 0.
    ApiTask<Server::ExtendedBaseResponse> ReceiveRecycleReward(const std::string& resultId, int slot);
};

} // namespace VEXO::Game
