#pragma once

#include <string>
#include <vector>

namespace VEXO::inline Engine {

/// A picture as layers of SVG Tiny elements, the lowest first.
struct SvgPicture {
    struct Layer {
        std::string Elements;
        /// Shows only where the layers below have paint, which is how to clip: SVG Tiny has no clip paths.
        bool IsClipped = false;
    };

    /// The size of the elements' coordinate system.
    int ViewWidth = 100;
    int ViewHeight = 100;
    std::vector<Layer> Layers;

    /// A PNG file of that width, transparent where nothing is drawn. Throws `FormatError` for malformed elements.
    /// Any thread, while a `Platform` exists to supply the fonts.
    std::string ToPng(int pixelWidth) const;
};

} // namespace VEXO::inline Engine
