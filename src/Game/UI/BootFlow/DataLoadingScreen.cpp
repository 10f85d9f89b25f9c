#include "Core/UI/Slice.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Boot/BootState.h"
#include "Game/Store/Boot/LoadingLadder.h"

namespace VEXO::Game::UI {
namespace {

/// Starts the loading that follows a login, and shows how far it has come.
class DataLoadingScreen final : public Core::UI::Slice {
    void Start() override {
        Subscribe<BootState>([this] {
            const float progress = GetState<BootState>().BootProgress;
            _progressBar->SetFillAmount(progress);
            BuildSelectionAheadFrom(progress);
        });
        Dispatch(InitializationRequestedAction{});
    }

    /// Past the account's cards the loading mostly waits for the server, and the game-mode selection, where it
    /// usually ends, is built meanwhile.
    void BuildSelectionAheadFrom(float progress) {
        if (progress < Rung::RankedModes || std::exchange(_isSelectionAsked, true))
            return;
        Screens().BuildSharedSlicesAhead({ScreenNames::GameModeSelectionScreen});
    }

    Bound<Image> _progressBar{this, "progressBar"};
    bool _isSelectionAsked = false;
};

VEXO_COMPONENT(DataLoadingScreen)
VEXO_SCREEN_OF(DataPreloadingScreen, false, "TitleScreen", "DataLoadingScreen")

} // namespace
} // namespace VEXO::Game::UI
