#pragma once

#include "Engine/Tasks/Task.h"

namespace VEXO::Game {

/// Gives the CDN provider the paths that exist, unless it has them already. The manifest is kept on disk and downloaded
/// only when it has changed. Throws once the configured attempts have all failed.
Task<> InitializeCdn();

} // namespace VEXO::Game
