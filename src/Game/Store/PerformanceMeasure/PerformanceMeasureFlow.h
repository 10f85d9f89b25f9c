#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Store/ManagerModeMatch/RelayLinkActions.h"
#include "Game/Store/PerformanceMeasure/PerformanceMeasureState.h"

namespace VEXO::Server {
struct ServerInfoLogConfigResponse;
}

namespace VEXO::Game {

/// Tells the log server of a relay that is slow to answer, and of a feed that keeps running dry.
class PerformanceMeasureFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;

    Task<> FetchLogConfig();
    SendLogAction OnRelayServerInit(const RelayServerInitAction& action);
    std::optional<SendLogAction> OnKeyFrameDataEmpty();

    const PerformanceMeasureState::ManagerModeDataInfo& Measurement(const std::string& key) const;
    int ThresholdOf(const std::string& key) const;
    /// Returns whether it was sent.
    bool SendReport(const std::string& key) const;
    double Now() const;

    Ref<Server::ServerInfoLogConfigResponse> _logConfig;
};

} // namespace VEXO::Game
