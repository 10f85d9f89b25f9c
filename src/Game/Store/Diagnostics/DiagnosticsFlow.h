#pragma once

#include "Core/Store/BaseFlow.h"
#include "Engine/Base/OrderedMap.h"

namespace VEXO::Game {

/// Labels crash reports with what the user was doing. Until the analytics client is ready, the latest value of each
/// label waits; a logout changes neither that nor the readiness.
class DiagnosticsFlow final : public Core::Store::BaseFlow {
public:
    void Dispose() override;

private:
    void InitializeRuntimeState() override;
    void OnActivated() override;

    void OnAnalyticsInitialized();
    void OnScreenChanged(const std::string& screenName);
    void Set(const std::string& key, const std::string& value);

    bool _isReady = false;
    OrderedMap<std::string, std::string> _buffer;
    Subscription _screenChanges;
    Subscription _localeChanges;
};

} // namespace VEXO::Game
