/*
 * Checks a path for dot segments and appends encoded pairs to its query.
 */
#include "Core/Rest/RestPath.h"

#include "Engine/Base/Encoding.h"
#include "Engine/Base/Strings.h"

#include <algorithm>

namespace VEXO::Core::Rest {

bool RestPath::IsSafe() const {
    if (!_text.empty() && !_text.starts_with('/'))
        return false;
    const auto segments = Strings::Split(_text.substr(0, _text.find_first_of("?#")), "/");
    return std::ranges::none_of(segments, [](const std::string& segment) {
        // Decoded first, so "/a/%2e%2e/b" is refused just like "/a/../b".
        const std::string decoded = Encoding::PercentDecode(segment);
        return decoded == "." || decoded == "..";
    });
}

std::string RestPath::EncodeText(std::string_view text) {
    return Encoding::PercentEncode(text);
}

RestPath& RestPath::AddQuery(std::string_view key, std::string_view encodedValue) {
    // The first pair opens the query and later ones join it: "/a" becomes "/a?x=1", then
    // "/a?x=1&y=2".
    _text += fmt::format("{}{}={}", Strings::Contains(_text, "?") ? '&' : '?', EncodeText(key), encodedValue);
    return *this;
}

} // namespace VEXO::Core::Rest
