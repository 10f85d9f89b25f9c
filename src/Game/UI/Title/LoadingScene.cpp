/*
 * Plays the publisher's splash while the first layouts load, and shows their progress on a bar.
 */
#include "Game/UI/Title/LoadingScene.h"

#include "Engine/Scene/Tween.h"
#include "Engine/Tasks/Waits.h"

namespace VEXO::Game::UI {
namespace {

constexpr TimeSpan FadeDuration = 500_ms;
constexpr std::array FirstLayouts{"TitleScreen",          "LoadingOverlay",    "PatchingScreen",
                                  "PublisherLoginScreen", "DataLoadingScreen", "GenericInfoPopup"};

} // namespace

VEXO_COMPONENT(LoadingScene)

Task<> LoadingScene::PreloadMainScene(Ref<GameConfig> gameConfig) {
    _publisherScreens->at(static_cast<std::size_t>(gameConfig->SDK)).SetActive(true);
    co_await ScreenTransition(Fade::FromBlack);

    // Created before the loading and awaited after it, so both run together: with 3 seconds
    // configured and 1 spent loading, 2 remain.
    const Task<> minimumTime = Delay(TimeSpan::FromSeconds(gameConfig->SplashScreenTime));
    float loaded = 0;
    for (const char* layout : FirstLayouts) {
        Template::Load(layout);
        // The float count avoids integer division: six layouts give 1/6, then 2/6, up to 1.
        _progressBar->SetFillAmount(++loaded / FirstLayouts.size());
        co_await NextFrame();
    }
    co_await minimumTime;
    co_await ScreenTransition(Fade::ToBlack);
}

Task<> LoadingScene::ScreenTransition(Fade fade) const {
    return Tween::Fade(*_foregroundBlack, fade == Fade::ToBlack ? 1 : 0, FadeDuration).SetEase(Ease::Linear).Finished();
}

} // namespace VEXO::Game::UI
