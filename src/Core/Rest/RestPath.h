#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace VEXO::Core::Rest {

/// What follows the server's base path in a request, already encoded. It is a literal, or is made by `Path`, so a
/// value from outside can only ever be one segment or one query value:
///
///     Path("/team/{}/squad/{}", teamId, index).Query("types[]", types).Query("grade", optionalGrade)
class RestPath {
public:
    template <std::size_t Size>
    RestPath(const char (&literal)[Size]) : _text(literal) {}

    /// A whole path, with its query, that the server has handed out.
    static RestPath Verbatim(std::string text) { return RestPath(std::move(text)); }

    /// Texts are percent-encoded, flags are "true" and "false", enumerations are their numbers, and none is empty.
    template <class T>
    static std::string Encode(const T& value) {
        if constexpr (std::is_convertible_v<T, std::string_view>)
            return EncodeText(value);
        else if constexpr (std::is_enum_v<T>)
            return std::to_string(static_cast<std::underlying_type_t<T>>(value));
        else if constexpr (requires { value.has_value(); })
            return value ? Encode(*value) : std::string();
        else if constexpr (requires { value.ToString(); })
            return EncodeText(value.ToString());
        else
            return fmt::format("{}", value);
    }

    template <class T>
    RestPath& Query(std::string_view key, const T& value) {
        return AddQuery(key, Encode(value));
    }

    /// Adds nothing for none.
    template <class T>
    RestPath& Query(std::string_view key, const std::optional<T>& value) {
        return value ? Query(key, *value) : *this;
    }

    /// Repeats the key for each value.
    template <class T>
    RestPath& Query(std::string_view key, const std::vector<T>& values) {
        for (const T& value : values)
            Query(key, value);
        return *this;
    }

    const std::string& Text() const { return _text; }

    /// False when the path could lead to another host or endpoint: it does not begin with "/", or it has a segment
    /// "." or "..". Such a request is refused without being sent.
    bool IsSafe() const;

private:
    explicit RestPath(std::string text) : _text(std::move(text)) {}

    static std::string EncodeText(std::string_view text);
    RestPath& AddQuery(std::string_view key, std::string_view encodedValue);

    std::string _text;
};

/// Puts each value, encoded, in the place of a "{}".
template <class... Values>
RestPath Path(fmt::format_string<std::conditional_t<true, std::string, Values>...> pattern, const Values&... values) {
    return RestPath::Verbatim(fmt::format(pattern, RestPath::Encode(values)...));
}

} // namespace VEXO::Core::Rest
