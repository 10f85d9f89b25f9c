#pragma once

#include "App/GameInitializer.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Tasks/Task.h"
#include "Game/UI/Title/LoadingScene.h"

namespace VEXO::App {

/// One run of the game on the stage: the splash, and then the game itself.
class Application final : public Lifetime {
public:
    explicit Application(Ref<Game::GameConfig> config) { Run(std::move(config)).Forget(); }
    ~Application() override { EndLifetime(); }

    /// Starts reading the splash's layout, for the stage to open its window meanwhile.
    static void Prepare() { Template::LoadAhead(SplashLayout); }

private:
    static constexpr const char* SplashLayout = "LoadingScene";
    /// The art behind the whole splash, drawn while the loader reads its layout.
    static constexpr const char* SplashBackdrop = "brand/halo";

    Task<> Run(Ref<Game::GameConfig> config) {
        Stage::DrawAhead(SplashBackdrop);
        const auto splash = Template::Load(SplashLayout).Instantiate<Game::UI::LoadingScene>(Node::Canvas());
        co_await splash->PreloadMainScene(config);
        splash->Destroy();
        _game.emplace(config);
    }

    std::optional<GameInitializer> _game;
};

} // namespace VEXO::App
