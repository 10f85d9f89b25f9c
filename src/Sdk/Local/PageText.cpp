/*
 * Reduces HTML to a title and a flat list of text blocks in a single pass, without building a
 * tree. Read cuts the source at each "<", gathers text while a listed tag is open and stores it at
 * the matching close. Ids collect along the way and go to the next stored block, where BlockAt
 * finds them.
 */
#include "Sdk/Local/PageText.h"

#include "Engine/Base/Strings.h"

#include <algorithm>
#include <utility>

namespace VEXO::Sdk {
namespace {

// Blocks past this count are dropped, so an anchor that lies among them finds nothing.
constexpr std::size_t MostBlocks = 200;

std::string Unescape(std::string text) {
    // The order matters: "&amp;" comes last, so that "&amp;lt;" ends as the text "&lt;" and not as
    // "<".
    constexpr std::pair<const char*, const char*> Entities[] = {{"\n", " "},      {"&lt;", "<"},  {"&gt;", ">"},
                                                                {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : Entities)
        text = Strings::Replace(text, entity, character);
    return Strings::Trim(text);
}

/// The value of the tag's `id`, quoted either way; empty when it has none.
std::string IdOf(std::string_view tag) {
    // The space before "id=" keeps attributes such as "data-id=" from matching.
    for (const char quote : {'"', '\''}) {
        const std::string start = std::string(" id=") + quote;
        if (const auto at = tag.find(start); at != std::string_view::npos) {
            const auto begin = at + start.size();
            const auto end = tag.find(quote, begin);
            if (end != std::string_view::npos)
                return Unescape(std::string(tag.substr(begin, end - begin)));
        }
    }
    return {};
}

} // namespace

PageText PageText::Read(std::string_view html) {
    PageText page;
    std::string openTag;
    std::string text;
    std::vector<std::string> anchors;
    // Every piece but the first is a tag and the text that follows it.
    for (const std::string& piece : Strings::Split(html, "<")) {
        const auto tagEnd = piece.find('>');
        if (tagEnd == std::string::npos)
            continue;
        const std::string tag = piece.substr(0, piece.find_first_of(" \n>"));
        if (std::string id = IdOf(std::string_view(piece).substr(0, tagEnd)); !id.empty())
            anchors.push_back(std::move(id));
        // A listed tag inside another starts the text anew: "<li><p>a</p></li>" gives one block,
        // "a", stored at "</p>".
        if (tag == "title" || tag == "h2" || tag == "h3" || tag == "p" || tag == "li") {
            openTag = tag;
            text.clear();
        } else if (tag == "/" + openTag) {
            if (openTag == "title")
                page.Title = Unescape(text);
            else if (page.Blocks.size() < MostBlocks)
                page.Blocks.push_back({openTag.starts_with('h'), Unescape(text), std::exchange(anchors, {})});
            openTag.clear();
        }
        // Tags that are not listed lose only their markup: "<p>a <b>b</b> c</p>" gathers "a b c".
        // Text between blocks is gathered too, but cleared when the next one opens.
        text += piece.substr(tagEnd + 1);
    }
    return page;
}

std::optional<std::size_t> PageText::BlockAt(std::string_view anchor) const {
    for (std::size_t index = 0; index < Blocks.size(); ++index)
        if (std::ranges::count(Blocks[index].Anchors, anchor) > 0)
            return index;
    return std::nullopt;
}

} // namespace VEXO::Sdk
