#include "Sample/SampleText.h"

#include "Engine/Base/Unicode.h"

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

// A name that holds a secret: ...token, ...secret, ...key, ...receipt, in any case, as a whole word's end.
constexpr const char* SecretName = R"([A-Za-z_]*(?:[Tt]oken|TOKEN|[Ss]ecret|SECRET|[Kk]ey|KEY|[Rr]eceipt|RECEIPT))";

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
    // "name": "value"
    static const std::regex member(std::string(R"re((")re") + SecretName + R"re("\s*:\s*")((?:[^"\\]|\\.)*)")re");
    // name : value, up to the end of the word; "Default" and "null" name no value.
    static const std::regex pair(std::string(R"re((\b)re") + SecretName +
                                 R"re(\s*[:=]\s*)(?!(?:Default|null)(?:[\s",}]|$))([^\s",}]+))re");
    std::string current(text);
    for (const auto* pattern : {&member, &pair}) {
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

} // namespace VEXO::Sample
