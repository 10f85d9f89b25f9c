#include "Engine/Scene/Component.h"
#include "Engine/Scene/Stage.h"

namespace VEXO::Core::UI {
namespace {

/// Shrinks a node that covers the canvas to the part which no notch or system bar hides.
class SafeAreaContainer final : public Component {
    void Start() override {
        const Bounds safeArea = Stage::SafeArea();
        const Vector2 canvas = Stage::CanvasSize();
        Rect().SetAnchors({safeArea.Min.X / canvas.X, safeArea.Min.Y / canvas.Y},
                          {safeArea.Max.X / canvas.X, safeArea.Max.Y / canvas.Y});
        Rect().SetAnchoredPosition({});
    }
};
VEXO_COMPONENT(SafeAreaContainer)

} // namespace
} // namespace VEXO::Core::UI
