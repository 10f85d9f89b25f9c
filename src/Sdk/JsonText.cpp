#include "Sdk/JsonText.h"

#include "Sdk/MoxEnums.h"

#include <fmt/format.h>

namespace VEXO::Sdk {

std::string KVPJSONStringBuilder::ToString() {
    if (!std::exchange(_isClosed, true))
        _text += '}';
    return _text;
}

std::string KVPJSONStringBuilder::TextOf(std::string_view text) {
    constexpr std::string_view Escaped = "\\/\"\b\t\n\f\r";
    constexpr std::string_view EscapeLetters = "\\/\"btnfr";

    std::string quoted = "\"";
    for (const char character : text) {
        if (const auto index = Escaped.find(character); index != std::string_view::npos)
            quoted += {'\\', EscapeLetters[index]};
        else if (static_cast<unsigned char>(character) < ' ')
            quoted += fmt::format("\\u{:04X}", static_cast<int>(character));
        else
            quoted += character;
    }
    return quoted + '"';
}

void KVPJSONStringBuilder::CheckKey(std::string_view key) {
    if (key.empty())
        throw ArgumentError("In KVPJSONStringBuilder.append, key shouldn't be null or empty.");
}

void KVPJSONStringBuilder::AppendMember(std::string_view key, const std::string& value) {
    CheckKey(key);
    // The trace of each member goes to the debug log, and names only the key: the console stays quiet unless the
    // debug flag is set, and a member's value may be a receipt.
    ZEAccount::MoxDebugLog(fmt::format("append key:{}", key));
    if (_text != "{")
        _text += ", ";
    _text += TextOf(key) + ':' + value;
}

} // namespace VEXO::Sdk
