#include "Sample/SampleText.h"

#include "Engine/Base/Unicode.h"

#include <array>
#include <regex>

namespace VEXO::Sample {
namespace {

void Indent(std::string& text, int depth) {
    text += '\n';
    text.append(static_cast<std::size_t>(depth) * 3, ' ');
}

void Write(const Json& json, std::string& text, int depth) {
    if (json.IsObject() && json.Size() > 0) {
        text += '{';
        bool first = true;
        for (const auto& [key, value] : json.Members()) {
            text += first ? "" : ",";
            first = false;
            Indent(text, depth + 1);
            text += Json(key).Dump() + ": ";
            Write(value, text, depth + 1);
        }
        Indent(text, depth);
        text += '}';
    } else if (json.IsArray() && json.Size() > 0) {
        text += '[';
        bool first = true;
        for (const Json& item : json.Items()) {
            text += first ? "" : ",";
            first = false;
            Indent(text, depth + 1);
            Write(item, text, depth + 1);
        }
        Indent(text, depth);
        text += ']';
    } else {
        text += json.Dump();
    }
}

// A name that holds a secret: ...token, ...secret, ...receipt, in any case, as a whole word's end, or a name ending
// in key such as serviceKey. The bare word "key" names a field, a setting or a policy, and no secret.
constexpr const char* SecretName = R"((?:[A-Za-z_]*(?:[Tt]oken|TOKEN|[Ss]ecret|SECRET|[Rr]eceipt|RECEIPT)|)"
                                   R"([A-Za-z_]+(?:[Kk]ey|KEY)))";

// A secret that the user must read off the screen, such as a guest's backup code: it is shown, and written nowhere
// else.
constexpr const char* ScreenOnlySecretName = R"((?:[A-Za-z_]*(?:[Bb]ackupCode|BACKUP_CODE)))";

/// The patterns that find the values of the names that `names` matches: as JSON members ("name": "value"), and as
/// printed pairs (name : value, up to the end of the word, where "Default" and "null" name no value).
std::array<std::regex, 2> ValuePatterns(const std::string& names) {
    return {std::regex(R"re((")re" + names + R"re("\s*:\s*")((?:[^"\\]|\\.)*)")re"),
            std::regex(R"re((\b)re" + names + R"re(\s*[:=]\s*)(?!(?:Default|null)(?:[\s",}]|$))([^\s",}]+))re")};
}

std::string MaskValues(std::string_view text, const std::array<std::regex, 2>& patterns) {
    std::string current(text);
    for (const auto* pattern : {&patterns[0], &patterns[1]}) {
        std::string result;
        auto position = current.cbegin();
        for (std::sregex_iterator match(current.begin(), current.end(), *pattern), end; match != end; ++match) {
            const auto& found = *match;
            result.append(position, found[0].first);
            result += found[1].str() + Masked(found[2].str()) + std::string(found[2].second, found[0].second);
            position = found[0].second;
        }
        result.append(position, current.cend());
        current = std::move(result);
    }
    return current;
}

} // namespace

std::string IndentedJson(const Json& json) {
    std::string text;
    Write(json, text, 0);
    return text;
}

std::string Masked(std::string_view value) {
    if (value.empty())
        return {};
    const std::string cut = CutToUtf16Units(value, 2);
    return cut + "****";
}

std::string MaskSecrets(std::string_view text) {
    static const auto patterns = ValuePatterns(SecretName);
    return MaskValues(text, patterns);
}

std::string MaskScreenOnlySecrets(std::string_view text) {
    static const auto patterns = ValuePatterns(ScreenOnlySecretName);
    return MaskValues(text, patterns);
}

std::string CutToUtf16Units(std::string_view text, std::size_t limit) {
    std::u16string units = Unicode::ToUtf16(text);
    if (units.size() <= limit)
        return std::string(text);
    std::size_t size = limit;
    if (size > 0 && units[size - 1] >= 0xD800 && units[size - 1] <= 0xDBFF)
        --size;
    units.resize(size);
    return Unicode::FromUtf16(units);
}

std::vector<std::string> SplitToUtf16Units(std::string_view text, std::size_t limit) {
    std::u16string units = Unicode::ToUtf16(text);
    std::vector<std::string> pieces;
    std::size_t start = 0;
    do {
        std::size_t size = std::min(limit, units.size() - start);
        if (size > 1 && start + size < units.size() && units[start + size - 1] >= 0xD800 &&
            units[start + size - 1] <= 0xDBFF)
            --size;
        pieces.push_back(Unicode::FromUtf16(units.substr(start, size)));
        start += std::max<std::size_t>(size, 1);
    } while (start < units.size());
    return pieces;
}

std::string Ellipsized(std::string_view text, std::size_t limit) {
    if (Unicode::ToUtf16(text).size() < limit)
        return std::string(text);
    return CutToUtf16Units(text, limit) + "...";
}

} // namespace VEXO::Sample
