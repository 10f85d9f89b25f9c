#pragma once

#include "Engine/Base/Console.h"
#include "Engine/Tasks/Task.h"

namespace VEXO::Game {

/// The last line of defence. While one exists, a failure that nobody handled opens the error popup, and confirming
/// that quits the application. Register it last, so that it is the first service to go.
class ErrorHandlingInstaller final : public Lifetime {
public:
    ErrorHandlingInstaller();
    ~ErrorHandlingInstaller() override { EndLifetime(); }

private:
    Task<> OnEngineException();

    /// Further failures, also those of the popup itself, are only logged meanwhile.
    bool _isReporting = false;
    Subscription _console;
};

} // namespace VEXO::Game
