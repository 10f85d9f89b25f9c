#pragma once

#include <string>
#include <string_view>

namespace VEXO::Core::RichTextConverter {

/// Turns the font, paragraph and emphasis tags that the server writes into our labels' markup. Every "</font>" closes
/// both colour and size, whatever it opened. Any thread.
std::string ConvertRichTextTags(std::string_view text);

} // namespace VEXO::Core::RichTextConverter
