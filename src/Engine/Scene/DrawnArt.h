#pragma once

#include <cstddef>

namespace VEXO::inline Engine {

/// What loaded vector art takes drawn at the sizes that pictures show it at, with the little kept for a screen that
/// opens again.
std::size_t DrawnArtBytes();

/// While one lives no worker starts on art that pictures have asked to be drawn ahead, as when every worker is busy;
/// once the last is gone the workers draw what waits.
class ArtDrawersHeld {
public:
    ArtDrawersHeld();
    ~ArtDrawersHeld();
    ArtDrawersHeld(const ArtDrawersHeld&) = delete;
    ArtDrawersHeld& operator=(const ArtDrawersHeld&) = delete;
};

} // namespace VEXO::inline Engine
