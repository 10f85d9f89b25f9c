#pragma once

#include "Engine/Json/Json.h"

namespace VEXO::inline Engine {

/// `Json::Parse` for a large text, such as a reply that holds a long list: the items of its longest array of small
/// items are parsed in slices of about `sliceBytes` on the calling thread and the free workers at once, and the rest
/// around them. The value is the one that `Json::Parse` gives, and so is the error, which `Json::Parse` itself throws.
Json ParseInSlices(std::string_view text, std::size_t sliceBytes = 256 * 1024);

} // namespace VEXO::inline Engine
