#include "Sdk/Local/PageText.h"

#include "Engine/Base/Strings.h"

namespace VEXO::Sdk {
namespace {

constexpr std::size_t MostBlocks = 200;

std::string Unescape(std::string text) {
    constexpr std::pair<const char*, const char*> Entities[] = {{"\n", " "},      {"&lt;", "<"},  {"&gt;", ">"},
                                                                {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : Entities)
        text = Strings::Replace(text, entity, character);
    return Strings::Trim(text);
}

} // namespace

PageText PageText::Read(std::string_view html) {
    PageText page;
    std::string openTag;
    std::string text;
    // Every piece but the first is a tag and the text that follows it.
    for (const std::string& piece : Strings::Split(html, "<")) {
        const auto tagEnd = piece.find('>');
        if (tagEnd == std::string::npos)
            continue;
        const std::string tag = piece.substr(0, piece.find_first_of(" \n>"));
        if (tag == "title" || tag == "h2" || tag == "h3" || tag == "p" || tag == "li") {
            openTag = tag;
            text.clear();
        } else if (tag == "/" + openTag) {
            if (openTag == "title")
                page.Title = Unescape(text);
            else if (page.Blocks.size() < MostBlocks)
                page.Blocks.push_back({openTag.starts_with('h'), Unescape(text)});
            openTag.clear();
        }
        text += piece.substr(tagEnd + 1);
    }
    return page;
}

} // namespace VEXO::Sdk
