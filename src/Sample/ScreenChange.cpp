/*
 * Measures the window in pixels and tells a listener when the measurement changes: FromScreen
 * takes one, and Check compares it through Diff with the one it kept.
 */
#include "Sample/ScreenChange.h"

#include "Engine/Scene/Stage.h"

#include <cmath>
#include <fmt/format.h>

namespace VEXO::Sample {

KVPScreenConfiguration KVPScreenConfiguration::FromScreen() {
    const float scale = Stage::CanvasScale();
    const Vector2 canvas = Stage::CanvasSize();
    // Rounded to the nearest pixel, since a product such as 1079.9999 would otherwise be cut to
    // 1079.
    return {static_cast<int>(std::lround(canvas.X * scale)), static_cast<int>(std::lround(canvas.Y * scale)), scale};
}

KVPScreenOrientation KVPScreenConfiguration::Orientation() const {
    return Height >= Width ? KVPScreenOrientation::Portrait : KVPScreenOrientation::LandscapeLeft;
}

bool KVPScreenConfiguration::Diff(const KVPScreenConfiguration& other) const {
    return Width != other.Width || Height != other.Height || PixelsPerUnit != other.PixelsPerUnit;
}

std::string KVPScreenConfiguration::ToString() const {
    return fmt::format("{{width : {}, height : {}, pixelsPerUnit : {}, orientation : {}, }}", Width, Height,
                       PixelsPerUnit, IsPortrait() ? "Portrait" : "LandscapeLeft");
}

void KVPScreenChangeComponent::Check(const KVPScreenConfiguration& now) {
    if (_configuration && !_configuration->Diff(now))
        return;
    // Kept before the call, so a listener that reads ScreenConfiguration finds the new one.
    _configuration = now;
    if (const auto changed = OnScreenConfigurationChanged)
        changed(now);
}

} // namespace VEXO::Sample
