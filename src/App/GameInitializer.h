#pragma once

#include "Engine/Base/Event.h"

#include <string>
#include <vector>

namespace VEXO::App {

/// Builds the game on the stage and takes it down again. It is the one place that knows every feature, and the order
/// of its lists matters: reducers and handlers of one action run in it.
class GameInitializer {
public:
    /// An empty `server` stands for the configured one.
    explicit GameInitializer(const std::string& server);
    GameInitializer(const GameInitializer&) = delete;
    ~GameInitializer();

private:
    void RegisterServices();
    void ForwardApplicationEvents();

    std::vector<Subscription> _subscriptions;
};

} // namespace VEXO::App
