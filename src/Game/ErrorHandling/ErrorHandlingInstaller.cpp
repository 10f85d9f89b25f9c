/*
 * Listens to the console for logged exceptions and answers one with an error popup, whose
 * confirmation dispatches the quit. One flag spans the whole report, so failures logged meanwhile
 * open no second popup.
 */
#include "Game/ErrorHandling/ErrorHandlingInstaller.h"

#include "Core/Store/StoreRegistry.h"
#include "Core/UI/ApplicationActions.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/GenericPopups.h"

namespace VEXO::Game {

ErrorHandlingInstaller::ErrorHandlingInstaller() {
    _console = Console::MessageReceived().Subscribe([this](const LogEntry& entry) {
        if (entry.Type == LogType::Exception && !_isReporting)
            OnEngineException().Forget();
    });
}

Task<> ErrorHandlingInstaller::OnEngineException() {
    using Core::ServiceLocator;

    // Set before the first wait, so that a second failure logged during the Yield is already held
    // back.
    _isReporting = true;
    // The failure may have come from the middle of a navigation or a dispatch.
    co_await Yield();
    try {
        const auto result = co_await ServiceLocator::Get<Core::UI::IScreenManager>().OpenPopup(
            GenericErrorPopupConfig{}, Core::UI::PreviousPopupHandlingStrategy::Keep, /*blocksNavigation=*/true,
            /*force=*/true);
        if (result.IsConfirmed())
            ServiceLocator::Get<Core::Store::StoreRegistry>().Dispatch(Core::UI::ApplicationQuitConfirmedAction{});
    } catch (const std::exception& error) {
        // The flag is still set here, so this entry cannot open another popup.
        Loggers::DefaultLogger.LogError(std::string("[ErrorHandlingInstaller] The error popup failed: ") +
                                        error.what());
    } catch (const OperationCanceled&) {
        // Once the installer is destroyed, the cancellation goes on and the flag below is not
        // written. Any other cancellation just ends this report, and the next failure can open a
        // popup again.
        if (IsDestroyed())
            throw;
    }
    _isReporting = false;
}

} // namespace VEXO::Game
