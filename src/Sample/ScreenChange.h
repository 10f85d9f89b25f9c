#pragma once

#include <functional>
#include <optional>
#include <string>

namespace VEXO::Sample {

enum class KVPScreenOrientation { Portrait, LandscapeLeft };

/// What the sample's screens are laid out for: the screen's size in pixels and its pixels to a reference unit.
///
/// A desktop window has no list of display modes, refresh rate, dots per inch or full-screen flag that would tell a
/// change apart: its size in pixels is its resolution, and the pixels to a unit stand in for the density. So a change
/// of the width or the height alone counts, and a window turned taller than wide stands in portrait; there is no
/// upside-down portrait or right-hand landscape to tell.
struct KVPScreenConfiguration {
    int Width = 0;
    int Height = 0;
    float PixelsPerUnit = 0;

    /// The window as it is now.
    static KVPScreenConfiguration FromScreen();
    /// A screen at least as tall as it is wide stands in portrait.
    KVPScreenOrientation Orientation() const;
    bool IsPortrait() const { return Orientation() == KVPScreenOrientation::Portrait; }
    /// Whether a screen laid out for this one must be laid out again for `other`.
    bool Diff(const KVPScreenConfiguration& other) const;
    /// "{width : 1080, height : 1920, pixelsPerUnit : 1.5, orientation : Portrait, }"
    std::string ToString() const;
};

/// Reports each change of the screen's configuration, and the first one seen, to its listener.
class KVPScreenChangeComponent {
public:
    std::function<void(const KVPScreenConfiguration&)> OnScreenConfigurationChanged;

    /// Called once a frame with the screen as it is.
    void Check(const KVPScreenConfiguration& now);
    const std::optional<KVPScreenConfiguration>& ScreenConfiguration() const { return _configuration; }

private:
    std::optional<KVPScreenConfiguration> _configuration;
};

} // namespace VEXO::Sample
