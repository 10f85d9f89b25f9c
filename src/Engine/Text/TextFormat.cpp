/*
 * Fills numbered placeholders in one pass from left to right. `FormatMarkup` escapes the arguments
 * and hands them to `FormatText`, which asks `ArgumentAt` about each brace that may open a
 * placeholder.
 */
#include "Engine/Text/TextFormat.h"

#include "Engine/Base/Strings.h"
#include "Engine/Scene/Markup.h"

#include <fmt/core.h>

namespace VEXO::inline Engine {

// Kept apart from `double`, since 0.1f widened to double would print as 0.10000000149011612.
TextArgument::TextArgument(float number) : _text(fmt::format("{}", number)) {}

TextArgument::TextArgument(double number) : _text(fmt::format("{}", number)) {}

namespace {

/// The argument that the placeholder at the start of `rest` names, or null.
const TextArgument* ArgumentAt(std::string_view rest, const TextArguments& arguments) {
    const auto end = rest.find('}');
    if (!rest.starts_with('{') || end == std::string_view::npos || !Strings::IsDigits(rest.substr(1, end - 1)))
        return nullptr;
    const auto index = Strings::TryParseInt(rest.substr(1, end - 1));
    // Digits alone cannot give a negative index, so the upper bound suffices.
    return index && *index < std::ssize(arguments) ? &arguments[*index] : nullptr;
}

} // namespace

std::string FormatText(std::string_view pattern, const TextArguments& arguments) {
    std::string text;
    while (!pattern.empty()) {
        std::size_t length = 1;
        // Doubled braces are tested before placeholders, so "{{0}}" gives "{0}". Inserted text
        // goes straight to the output and is not scanned for placeholders again.
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            text += pattern.front();
            length = 2;
        } else if (const auto* argument = pattern.front() == '{' ? ArgumentAt(pattern, arguments) : nullptr) {
            text += argument->Text();
            length = pattern.find('}') + 1;
        } else {
            text += pattern.front();
        }
        pattern.remove_prefix(length);
    }
    return text;
}

std::string FormatMarkup(std::string_view pattern, const TextArguments& arguments) {
    TextArguments escaped;
    // Order is kept, so indices still match.
    for (const auto& argument : arguments)
        escaped.emplace_back(argument.IsMarkup() ? argument.Text() : Markup::Escape(argument.Text()));
    return FormatText(pattern, escaped);
}

} // namespace VEXO::inline Engine
