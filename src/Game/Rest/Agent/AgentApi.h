#pragma once

#include "Game/Rest/Api.h"
#include "Server/AgentRecords.h"

namespace VEXO::Game {

/// The agents' requests, which arrive as resources, and their submission.
class AgentApi final : public BaseApi {
public:
    ApiTask<> GetCategory();
    ApiTask<> GetRequests();
    ApiTask<> GetExchangePlayers();
    /// Gives up after five seconds.
    ApiTask<> SavePinInfo(const std::vector<Server::AgentSavePinRequest>& saveInfos);
    /// Fails silently, also when `timeout` passes.
    ApiTask<Server::ExtendedBaseResponse>
    SubmitRequest(const std::string& requestId, const std::string& livePerformanceVersion,
                  const Server::AgentSubmitRequest::AgentSubmitRequestData& materials, TimeSpan timeout);
    /// Asks how far a repeated submission has come.
    ApiTask<> CheckMulti();
};

} // namespace VEXO::Game
