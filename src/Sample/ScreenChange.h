#pragma once

#include <functional>
#include <optional>
#include <string>

namespace VEXO::Sample {

enum class KVPScreenOrientation { Portrait, LandscapeLeft };

/// What the sample's screens are laid out for: the screen's size in pixels and its pixels to a reference unit.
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
