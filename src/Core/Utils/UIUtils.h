#pragma once

#include "Engine/Scene/Node.h"
#include "Engine/Tasks/Task.h"

namespace VEXO::Core::UIUtils {

/// Rebuilds the layouts in order, one per frame if `waitBetweenRebuilds`, and calls `onFinished` a frame after the
/// last. It does not call it once `token` is cancelled, so pass one that ends with whatever it captures.
Task<> RebuildLayouts(std::vector<RectTransform> layouts, std::function<void()> onFinished, CancellationToken token,
                      bool waitBetweenRebuilds = false);

} // namespace VEXO::Core::UIUtils
