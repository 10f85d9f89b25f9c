/*
 * Reads a small tag markup and writes it as styled text or as plain text. Both go through `Scan`,
 * which asks `ReadTag` at each position whether a known tag with a usable value starts there; what
 * is not one, a stray "<" included, is shown as written. `ToStyledText` keeps a stack of open
 * styles, since the input's tags may overlap and the output's may not. `Escape` marks each "<"
 * with a guard that `Scan` takes out again.
 */
#include "Engine/Scene/Markup.h"

#include "Engine/Scene/Geometry.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <vector>

namespace VEXO::inline Engine::Markup {
namespace {

/// The word joiner. After a "<" it keeps what follows from being a tag, and it is never shown.
constexpr std::string_view Guard = "\u2060";

// Its views point into the scanned markup, which must outlive it. `<size="40">` gives the name
// "size", the value "40" and the length 11, brackets included.
struct Tag {
    std::string_view Name;
    std::string_view Value;
    bool IsCloser = false;
    std::size_t Length = 0;
};

std::optional<Color> ReadColor(std::string_view value) {
    constexpr std::pair<std::string_view, std::string_view> Named[] = {
        {"red", "#FF5D6C"},    {"green", "#2FD98A"}, {"blue", "#4DA3FF"},  {"yellow", "#F5C451"},
        {"orange", "#FF9F43"}, {"white", "#FFFFFF"}, {"black", "#000000"},
    };
    // The server's texts give names with the "#" of a value, and no name is hexadecimal.
    const std::string_view name = value.starts_with('#') ? value.substr(1) : value;
    // Both "red" and "#red" are found here. Anything else, such as "#1A2B3C", goes to `Parse`
    // whole, with its "#".
    const auto named = std::ranges::find(Named, name, [](const auto& entry) { return entry.first; });
    return Color::Parse(named != std::end(Named) ? named->second : value);
}

/// The size as a multiple of the label's own: from "40", "80%", "+4" or "-4".
std::optional<float> ReadSize(std::string_view value, float fontSize) {
    const bool isRelative = value.starts_with('+') || value.starts_with('-');
    // `from_chars` reads a minus but no plus, so only the plus is taken off.
    value.remove_prefix(value.starts_with('+') ? 1 : 0);
    float number = 0;
    if (std::from_chars(value.data(), value.data() + value.size(), number).ec != std::errc())
        return std::nullopt;
    // With a label size of 20, "40" gives 2, "80%" gives 0.8, "+4" gives 4 / 20 + 1 = 1.2 and "-4"
    // gives 0.8.
    return value.ends_with('%') ? number / 100 : number / fontSize + (isRelative ? 1 : 0);
}

std::optional<Tag> ReadTag(std::string_view text) {
    // A second "<" before the ">" means that the first opens no tag: in "<b<i>", "<b" is text and
    // "<i>" a tag.
    const auto end = text.starts_with('<') ? text.find_first_of("<>", 1) : text.npos;
    if (end == text.npos || text[end] != '>')
        return std::nullopt;

    Tag tag{.Name = text.substr(1, end - 1), .Length = end + 1};
    tag.IsCloser = tag.Name.starts_with('/');
    tag.Name.remove_prefix(tag.IsCloser ? 1 : 0);
    // A closer keeps its "=" in the name, so "</color=red>" is unknown and shown as text.
    if (const auto equals = tag.Name.find('='); equals != text.npos && !tag.IsCloser) {
        tag.Value = tag.Name.substr(equals + 1);
        tag.Name = tag.Name.substr(0, equals);
        // The length check keeps a lone quote from counting as both the opening and the closing
        // one.
        if (tag.Value.size() >= 2 && tag.Value.starts_with('"') && tag.Value.ends_with('"'))
            tag.Value = tag.Value.substr(1, tag.Value.size() - 2);
    }
    if (tag.Name == "br/" || tag.Name == "br /")
        tag.Name = "br";

    // Values are tried out here, so that `StyleOf` can take them without a check. The 1 stands in
    // for the label's size, which has no say in whether a size can be read.
    const bool isKnown = tag.Name == "b" || tag.Name == "i" || tag.Name == "br" || tag.Name == "link" ||
                         (tag.Name == "color" && (tag.IsCloser || ReadColor(tag.Value))) ||
                         (tag.Name == "size" && (tag.IsCloser || ReadSize(tag.Value, 1)));
    return isKnown ? std::optional(tag) : std::nullopt;
}

/// Calls `onCharacter` for every byte to show, line breaks included, and `onTag` for every other tag.
template <class OnCharacter, class OnTag>
void Scan(std::string_view markup, OnCharacter onCharacter, OnTag onTag) {
    while (!markup.empty()) {
        std::size_t length = 1;
        if (const auto tag = ReadTag(markup)) {
            tag->Name == "br" ? onCharacter('\n') : onTag(*tag);
            length = tag->Length;
        } else {
            // Text beyond ASCII passes byte by byte unharmed, since no byte of a longer UTF-8
            // character equals "<".
            onCharacter(markup.front());
            if (markup.starts_with('<') && markup.substr(1).starts_with(Guard))
                length += Guard.size();
        }
        markup.remove_prefix(length);
    }
}

/// Styled text knows seven sizes, as multiples of the label's own.
int NearestFontStep(float multiple) {
    constexpr std::array Steps{0.7f, 0.8f, 1.0f, 1.2f, 1.5f, 2.0f, 2.4f};
    // 1.3 lies 0.1 from 1.2 and 0.2 from 1.5, so it becomes step 4. Multiples beyond either end
    // get step 1 or 7.
    const auto nearest = std::ranges::min_element(Steps, {}, [&](float step) { return std::abs(step - multiple); });
    return static_cast<int>(nearest - Steps.begin()) + 1;
}

// Keeps its opener so that it can be opened again after an outer tag closes. `Name` points into
// the markup.
struct Style {
    std::string_view Name;
    std::string Opener;
    std::string_view Closer;
};

Style StyleOf(const Tag& tag, float fontSize, Links links) {
    if (tag.Name == "color") {
        const Color color = ReadColor(tag.Value).value();
        // Alpha comes first: 0.5 gives 127.5, rounded to 128 and written as 80.
        return {tag.Name, fmt::format("<font color=\"#{:02X}{}\">", std::lround(color.A * 255), color.ToHex()),
                "</font>"};
    }
    if (tag.Name == "size") {
        const int step = NearestFontStep(ReadSize(tag.Value, fontSize).value());
        return {tag.Name, fmt::format("<font size=\"{}\">", step), "</font>"};
    }
    if (tag.Name == "b")
        return {tag.Name, "<b>", "</b>"};
    if (tag.Name == "i")
        return {tag.Name, "<i>", "</i>"};
    // A dropped link writes nothing but still goes on the stack, so that its closer finds its own
    // opener.
    if (links == Links::Drop)
        return {tag.Name};

    // In hexadecimal, so that nothing in the id can end the attribute.
    std::string id;
    // The id "a1" becomes "6131", which whoever receives the link has to turn back.
    for (const unsigned char byte : tag.Value)
        id += fmt::format("{:02x}", byte);
    return {tag.Name, fmt::format("<a href=\"{}\">", id), "</a>"};
}

} // namespace

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        escaped += character;
        if (character == '<')
            escaped += Guard;
    }
    return escaped;
}

std::string ToPlainText(std::string_view markup) {
    std::string text;
    Scan(markup, [&](char character) { text += character; }, [](const Tag&) {});
    return text;
}

std::string ToStyledText(std::string_view markup, float fontSize, Links links) {
    std::string styled;
    std::vector<Style> open;
    // Starts as a line break, so that a leading space is kept as well. Tags leave it alone: spaces
    // on both sides of one still count as neighbours.
    char previous = '\n';

    // Writes the closers from the innermost out to `first`, and leaves the stack as it is.
    const auto closeFrom = [&](std::size_t first) {
        for (std::size_t index = open.size(); index > first; --index)
            styled += open[index - 1].Closer;
    };
    const auto onCharacter = [&](char character) {
        if (character == '<')
            styled += "&lt;";
        else if (character == '>')
            styled += "&gt;";
        else if (character == '&')
            styled += "&amp;";
        else if (character == '\n')
            styled += "<br>";
        else if (character == ' ' && (previous == ' ' || previous == '\n'))
            styled += "&nbsp;";
        else
            styled += character;
        previous = character;
    };
    // Our tags may overlap and styled text's may not, so closing one reopens those inside it.
    const auto onTag = [&](const Tag& tag) {
        if (!tag.IsCloser) {
            styled += open.emplace_back(StyleOf(tag, fontSize, links)).Opener;
            return;
        }
        // Searched from the innermost, so a closer ends the latest tag of its name; one without an
        // opener is dropped.
        const auto found = std::ranges::find(open.rbegin(), open.rend(), tag.Name, &Style::Name);
        if (found == open.rend())
            return;
        // `base()` points one past the style found, hence the 1. "<b>x<i>y</b>z" closes i and b,
        // takes b off the stack and reopens i: "<b>x<i>y</i></b><i>z</i>".
        const auto inner = found.base() - open.begin() - 1;
        closeFrom(inner);
        for (auto style = open.erase(open.begin() + inner); style != open.end(); ++style)
            styled += style->Opener;
    };

    Scan(markup, onCharacter, onTag);
    // Tags left open by the markup are closed at its end.
    closeFrom(0);
    return styled;
}

} // namespace VEXO::inline Engine::Markup
