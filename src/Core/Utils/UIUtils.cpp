/*
 * Rebuilds a list of layouts in order as a coroutine, then reports back one frame later.
 */
#include "Core/Utils/UIUtils.h"

#include "Engine/Tasks/Waits.h"

namespace VEXO::Core::UIUtils {

Task<> RebuildLayouts(std::vector<RectTransform> layouts, std::function<void()> onFinished, CancellationToken token,
                      bool waitBetweenRebuilds) {
    for (const RectTransform& layout : layouts) {
        // An empty handle is skipped, yet still takes its frame when waiting between rebuilds.
        if (layout)
            layout.RebuildLayout();
        if (waitBetweenRebuilds)
            co_await NextFrame(token);
    }
    co_await NextFrame(token);
    if (onFinished)
        onFinished();
}

} // namespace VEXO::Core::UIUtils
