#pragma once

#include <string>
#include <string_view>

/// The game's text markup: <color=#RRGGBB[AA]> or <color=red>, <size=40> or <size=80%>, <b>, <i>, <br> and <link=id>.
/// Whatever else looks like a tag is ordinary text, and a closer with no opener is dropped.
namespace VEXO::inline Engine::Markup {

/// Makes `text` show literally when it becomes part of markup. For names and other outside text.
std::string Escape(std::string_view text);

/// What a reader sees: the text without its tags.
std::string ToPlainText(std::string_view markup);

enum class Links { Drop, Keep };

/// The styled text that the canvas draws, for a label whose font is `fontSize` units high.
std::string ToStyledText(std::string_view markup, float fontSize, Links links = Links::Drop);

} // namespace VEXO::inline Engine::Markup
