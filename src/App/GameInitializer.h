#pragma once

#include "Engine/Base/Event.h"
#include "Game/GameConfig.h"

#include <vector>

namespace VEXO::App {

/// Builds the game on the stage and takes it down again. It is the one place that knows every feature, and the order
/// of its lists matters: reducers and handlers of one action run in it.
class GameInitializer {
public:
    /// The boot starts with the next frame.
    explicit GameInitializer(Ref<Game::GameConfig> config);
    GameInitializer(const GameInitializer&) = delete;
    ~GameInitializer();

private:
    void RegisterServices();
    void ForwardApplicationEvents();
    static void AddAudioManager();

    std::vector<Subscription> _subscriptions;
};

} // namespace VEXO::App
