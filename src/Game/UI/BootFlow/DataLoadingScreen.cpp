#include "Core/UI/Slice.h"
#include "Game/Store/Boot/BootState.h"

namespace VEXO::Game::UI {
namespace {

/// Starts the loading that follows a login, and shows how far it has come.
class DataLoadingScreen final : public Core::UI::Slice {
    void Start() override {
        Subscribe<BootState>([this] { _progressBar->SetFillAmount(GetState<BootState>().BootProgress); });
        Dispatch(InitializationRequestedAction{});
    }

    Bound<Image> _progressBar{this, "progressBar"};
};

VEXO_COMPONENT(DataLoadingScreen)
VEXO_SCREEN_OF(DataPreloadingScreen, false, "TitleScreen", "DataLoadingScreen")

} // namespace
} // namespace VEXO::Game::UI
