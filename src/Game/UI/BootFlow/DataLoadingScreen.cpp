#include "Core/UI/Slice.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Boot/BootState.h"
#include "Game/UI/MainMenu/HubView.h"

namespace VEXO::Game::UI {
namespace {

/// Starts the loading that follows a login, and shows how far it has come.
class DataLoadingScreen final : public Core::UI::Slice {
    void Start() override {
        Subscribe<BootState>([this] {
            const float progress = GetState<BootState>().BootProgress;
            _progressBar->SetFillAmount(progress);
        });
        Dispatch(InitializationRequestedAction{});
        // The loading mostly waits for the server, the database and the workers, and the main thread is then idle:
        // the game-mode selection, where it usually ends, and the main screens that it leads to are built meanwhile,
        // in the time that the loading leaves free.
        Screens().BuildSharedSlicesAhead({ScreenNames::GameModeSelectionScreen});
        HubView::BuildMainScreenAhead(/*changesAhead=*/2);
    }

    Bound<Image> _progressBar{this, "progressBar"};
};

VEXO_COMPONENT(DataLoadingScreen)
VEXO_SCREEN_OF(DataPreloadingScreen, false, "TitleScreen", "DataLoadingScreen")

} // namespace
} // namespace VEXO::Game::UI
