#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace VEXO::inline Engine {

/// Marks an argument as our own markup, which is to be styled and not shown literally.
struct AsMarkup {
    std::string Markup;
};

/// What fills a placeholder: a text, a number, or anything with `ToString()`.
class TextArgument {
public:
    TextArgument(std::string text) : _text(std::move(text)) {}
    TextArgument(std::string_view text) : _text(text) {}
    TextArgument(const char* text) : _text(text) {}
    TextArgument(AsMarkup markup) : _text(std::move(markup.Markup)), _isMarkup(true) {}
    TextArgument(std::integral auto number) : _text(std::to_string(number)) {}
    TextArgument(float number);
    TextArgument(double number);

    template <class T>
        requires requires(const T& value) { value.ToString(); }
    TextArgument(const T& value) : _text(value.ToString()) {}

    const std::string& Text() const { return _text; }
    bool IsMarkup() const { return _isMarkup; }

private:
    std::string _text;
    bool _isMarkup = false;
};

using TextArguments = std::vector<TextArgument>;

/// Fills "{0}", "{1}"... in any order; "{{" and "}}" are single braces. Patterns are data, so nothing throws: extra
/// arguments are ignored, and a placeholder without an argument stays as it is written.
std::string FormatText(std::string_view pattern, const TextArguments& arguments);

/// The same for a pattern that is markup: every argument shows literally unless it is given `AsMarkup`.
std::string FormatMarkup(std::string_view pattern, const TextArguments& arguments);

} // namespace VEXO::inline Engine
