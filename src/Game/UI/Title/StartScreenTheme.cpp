#include "Core/UI/Slice.h"
#include "Game/Localization/Localization.h"
#include "Game/Store/StartScreen/StartScreenState.h"
#include "Game/UI/Resources/ResourcesUtils.h"

namespace VEXO::Game::UI {
namespace {

/// Replaces the built-in background of the start screens by the layout "BG_StartScreen_<name>[_<region>]" that the
/// server's theme names, once that content has been downloaded. It follows only the first name that it sees.
class StartScreenTheme final : public Core::UI::ComponentEx {
    void Start() override { Subscribe<StartScreenState>(&StartScreenTheme::OnStartScreenUpdate); }

    void OnStartScreenUpdate() {
        const auto& state = GetState<StartScreenState>();
        if (!state.StartScreenDownloadingFinished || !state.StartScreenName || std::exchange(_isStartScreenSet, true))
            return;
        if (const Template background =
                ResourcesUtils::GetStartScreen(state.StartScreenName, _localization->GetRegion())) {
            background.Instantiate(GetNode());
            _fallbackScreen->SetActive(false);
        }
    }

    Core::Inject<Localization> _localization;
    Bound<Node> _fallbackScreen{this, "fallbackScreen"};
    bool _isStartScreenSet = false;
};

VEXO_COMPONENT(StartScreenTheme)

// Its one slice also lies under every other screen of the start, and so stays put while they change.
VEXO_SCREEN_OF(TitleScreen, false, "TitleScreen")

} // namespace
} // namespace VEXO::Game::UI
