#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Widgets.h"
#include "Game/GameConfig.h"

namespace VEXO::Game::UI {

/// The publisher's splash. It comes before every service but `GameConfig`, and so has no strings and no store.
class LoadingScene final : public Component {
public:
    /// Fades in, compiles the first screens' layouts, stays for the configured time and fades to black.
    Task<> PreloadMainScene(Ref<GameConfig> gameConfig);

private:
    enum class Fade { ToBlack, FromBlack };

    Task<> ScreenTransition(Fade fade) const;

    Bound<Image> _progressBar{this, "progressBar"};
    Bound<Node> _foregroundBlack{this, "foregroundBlack"};
    /// In the order of `SDK`.
    Bound<std::vector<Node>> _publisherScreens{this, "publisherScreens"};
};

} // namespace VEXO::Game::UI
