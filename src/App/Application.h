#pragma once

#include "App/GameInitializer.h"
#include "Engine/Tasks/Task.h"
#include "Game/UI/Title/LoadingScene.h"

namespace VEXO::App {

/// One run of the game on the stage: the splash, and then the game itself.
class Application final : public Lifetime {
public:
    explicit Application(Ref<Game::GameConfig> config) { Run(std::move(config)).Forget(); }
    ~Application() override { EndLifetime(); }

private:
    Task<> Run(Ref<Game::GameConfig> config) {
        const auto splash = Template::Load("LoadingScene").Instantiate<Game::UI::LoadingScene>(Node::Canvas());
        co_await splash->PreloadMainScene(config);
        splash->Destroy();
        _game.emplace(config);
    }

    std::optional<GameInitializer> _game;
};

} // namespace VEXO::App
