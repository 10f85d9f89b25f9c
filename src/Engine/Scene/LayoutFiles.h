#pragma once

#include <string>

namespace VEXO::inline Engine {

/// The build's compilation of the layout at `source`, NAME.qmlc in `folder`, while it was written after the source;
/// empty where it is missing or older, and the loader then compiles the source itself.
std::string CurrentCompilation(const std::string& folder, const std::string& source);

} // namespace VEXO::inline Engine
