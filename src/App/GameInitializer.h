#pragma once

#include "Engine/Base/Event.h"
#include "Game/GameConfig.h"

#include <vector>

namespace VEXO::App {

/// Builds the game on the stage and takes it down again. It is the one place that knows every feature, and the order
/// of its lists matters: reducers and handlers of one action run in it.
class GameInitializer {
public:
    /// The boot starts with the next frame. There is one at a time: a second one logs an error and does nothing,
    /// neither now nor when it ends.
    explicit GameInitializer(Ref<Game::GameConfig> config);
    GameInitializer(const GameInitializer&) = delete;
    ~GameInitializer();

private:
    void RegisterServices();
    void ForwardApplicationEvents();
    static void AddAudioManager();

    static inline GameInitializer* Instance = nullptr;

    std::vector<Subscription> _subscriptions;
};

} // namespace VEXO::App
