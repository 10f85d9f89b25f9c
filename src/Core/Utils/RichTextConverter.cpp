/*
 * Rewrites tags in two passes: the first brings each tag to one plain spelling, the second maps
 * those spellings to label markup. Both apply a table of regular expressions in order, each rule
 * working on what the previous one left, so reordering rules changes the result.
 */
#include "Core/Utils/RichTextConverter.h"

#include "Engine/Base/Unicode.h"

#include <vector>

namespace VEXO::Core::RichTextConverter {
namespace {

struct Rule {
    Rule(std::string_view pattern, std::string_view replacement) : Pattern(pattern), Replacement(replacement) {}

    Regex Pattern;
    // A view, so the text must outlive the rule, as the literals in the static tables do.
    std::string_view Replacement;
};

std::string Apply(const std::vector<Rule>& rules, std::string text) {
    for (const Rule& rule : rules)
        text = rule.Pattern.Replace(text, rule.Replacement);
    return text;
}

/// Lower-cases a tag, drops its blanks, backslashes and "#", and makes each attribute a tag of its own.
std::string StandardizeTag(std::string_view tag) {
    // The quote rule also eats the blank between attributes, and the next rule puts one back for
    // the split. So <font color="#FF0000" size="20"> becomes <font><color="ff0000"><size="20">,
    // after the last rule removes the empty tag left at the end.
    static const std::vector<Rule> rules = {
        {R"(\\)", ""},    {R"(\s*=\s*)", "="}, {R"(<\s*/\s*)", "</"}, {R"(\s*#\s*)", ""},
        {R"(<\s*)", "<"}, {R"(\s*>)", ">"},    {R"(\s*"\s*)", "\""},  {R"((="[^"]*")(\S))", R"(\1 \2)"},
        {R"(\s+)", "><"}, {"<>", ""},
    };
    return Apply(rules, Unicode::ToLower(tag));
}

std::string StandardizeTags(std::string_view text) {
    std::string result;
    for (auto close = text.find('>'); close != text.npos; close = text.find('>')) {
        // Without a "<" before this ">", the minimum is close + 1: the stretch is copied unchanged
        // and an empty tag is standardized.
        const auto open = std::min(text.rfind('<', close), close + 1);
        result += text.substr(0, open);
        result += StandardizeTag(text.substr(open, close + 1 - open));
        text.remove_prefix(close + 1);
    }
    return result += text;
}

std::string ConvertTags(std::string text) {
    // Quotes must go before "#" is added, or the "#" would land in front of the quote and the
    // unquoting rule would no longer match. An empty paragraph is tried before single tags, so it
    // gives one line break, not two.
    static const std::vector<Rule> rules = {
        {"<font>", ""},
        {"</font>", "</color></size>"},
        {"<font *color([^>]*>)", R"(<color\1)"},
        {"<fontsize([^>]*>)", R"(<size\1)"},
        {"<colorful([^>]*>)", R"(<color\1)"},
        {R"re(<color="([^<>]+)">)re", R"(<color=\1>)"},
        {"<color=([^#][^<>]+>)", R"(<color=#\1)"},
        {R"re(<size="([^<>]+)">)re", R"(<size=\1>)"},
        {R"(<p>\s*</p>|</?p>)", "\n"},
        {"<(/?)em>", R"(<\1i>)"},
    };
    return Apply(rules, std::move(text));
}

} // namespace

std::string ConvertRichTextTags(std::string_view text) {
    if (text.find('<') == text.npos)
        return std::string(text);
    return ConvertTags(StandardizeTags(text));
}

} // namespace VEXO::Core::RichTextConverter
