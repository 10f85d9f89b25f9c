#pragma once

#include "Game/Rest/Api.h"
#include "Server/CraftRecords.h"
#include "Server/EventRecords.h"

namespace VEXO::Game {

/// What the user has chosen for a craft.
struct CraftOrder {
    Ref<Server::Player> Target;
    std::vector<Ref<Server::Player>> Materials;
    Ref<Server::EventInstance> BoostEvent;
    std::optional<std::string> ProtectItemId;
    Server::BpProtection BpProtection;
    std::vector<std::int64_t> BpProtectionEventCodes;
};

/// A craft's result, with the most intensive trainings that the card's grade allowed before and allows now.
struct PlayerCraftResultData {
    Ref<Server::PlayerCraftResult> CraftResult;
    std::int64_t OriginalIntensiveTraining = 0;
    std::int64_t NewIntensiveTraining = 0;
};

/// Raises a card's grade at the cost of other cards.
class CraftingApi final : public BaseApi {
public:
    ApiRequest<> GetCraftProtectionConfig();
    ApiRequest<> GetCraftProtectionSpidConfig(std::int64_t spid);
    /// None when the boost event's id is not the number that the server needs; the caller reports a failed craft.
    std::optional<ApiRequest<Server::ExtendedBaseResponse>> Craft(const CraftOrder& order,
                                                                  const std::string& livePerformanceVersion);
    /// The reply's first record is the `PlayerCraftRetryResult`.
    ApiTask<Server::ExtendedBaseResponse> RetryCrafting(const std::string& retryItemId, const std::string& contextId,
                                                        const std::string& livePerformanceVersion);
};

} // namespace VEXO::Game
