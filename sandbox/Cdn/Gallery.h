#pragma once

#include "Engine/Imaging/Svg.h"

#include <optional>
#include <string_view>

/// Which picture lies at which path below the CDN's image root.
namespace VEXO::Sandbox::Gallery {

struct Image {
    SvgPicture Picture;
    int PixelWidth = 0;

    std::string ToPng() const { return Picture.ToPng(PixelWidth); }
};

/// The paths of the manifest. The shop's and the web mall's folders need no listing: any name there has a picture.
const std::vector<std::string>& ListedPaths();

std::optional<Image> Find(const std::string& path);

} // namespace VEXO::Sandbox::Gallery
