#pragma once

#include "Engine/Json/Json.h"

#include <boost/json/basic_parser_impl.hpp>

#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <mutex>

// What the parsers of `Json` share: the events that build a value, and the text of items that are kept unparsed.
namespace VEXO::inline Engine {

/// What every handler of the parser has: no limits beyond the parser's own options, and nothing to do at the
/// document's ends or for comments, which the parser refuses.
struct ParserEvents {
    using Text = boost::json::string_view;
    using Error = boost::json::error_code;

    static constexpr std::size_t max_object_size = std::numeric_limits<std::size_t>::max();
    static constexpr std::size_t max_array_size = max_object_size;
    static constexpr std::size_t max_key_size = max_object_size;
    static constexpr std::size_t max_string_size = max_object_size;

    bool on_document_begin(Error&) { return true; }
    bool on_document_end(Error&) { return true; }
    bool on_comment_part(Text, Error&) { return true; }
    bool on_comment(Text, Error&) { return true; }
};

/// Finished values wait on one stack until their container ends.
class Json::Builder : public ParserEvents {
public:
    Json TakeResult() { return std::move(_stack.at(0).Value); }

    bool on_array_begin(Error&) { return Push(std::monostate()); }
    bool on_array_end(std::size_t size, Error&) {
        Array items;
        items.reserve(size);
        for (auto item = _stack.end() - size; item != _stack.end(); ++item)
            items.push_back(std::move(item->Value));
        return EndContainer(std::move(items));
    }

    bool on_object_begin(Error&) { return Push(std::monostate()); }
    bool on_object_end(std::size_t size, Error&) {
        return EndContainer(Object(std::move_iterator(_stack.end() - size), std::move_iterator(_stack.end())));
    }

    bool on_key_part(Text part, std::size_t, Error&) { return Continue(part); }
    bool on_key(Text last, std::size_t, Error&) {
        _stack.emplace_back(Finish(last));
        _hasKey = true;
        return true;
    }

    bool on_string_part(Text part, std::size_t, Error&) { return Continue(part); }
    bool on_string(Text last, std::size_t, Error&) { return Push(Finish(last)); }

    bool on_number_part(Text part, Error&) { return Continue(part); }
    bool on_int64(std::int64_t number, Text, Error&) {
        _parts.clear();
        return Push(number);
    }
    bool on_uint64(std::uint64_t, Text last, Error&) { return Push(LongInteger{Finish(last)}); }
    /// An integer beyond 64 bits, from its digits.
    static Json LongDigits(std::string digits) {
        Json json;
        json._value = LongInteger{std::move(digits)};
        return json;
    }

    /// The parser offers long integers as doubles, and does not round fractions correctly, so both are read here.
    /// A number too large for a double is refused, as the parser refuses an exponent too large for itself; one too
    /// small becomes zero.
    bool on_double(double estimate, Text last, Error& error) {
        std::optional<Json> number = Number(estimate, Finish(last));
        if (!number) {
            error = boost::json::error::exponent_overflow;
            return false;
        }
        if (!std::exchange(_hasKey, false))
            _stack.emplace_back();
        _stack.back().Value = std::move(*number);
        return true;
    }

    /// The value of a number that the parser offers as a double, from its whole text; none when it is too large.
    static std::optional<Json> Number(double estimate, std::string text) {
        Json json;
        if (text.find_first_of(".eE") == std::string::npos) {
            json._value = LongInteger{std::move(text)};
            return json;
        }
        double number = 0;
        const auto [end, outcome] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (outcome == std::errc::result_out_of_range) {
            if (!std::isfinite(estimate) || std::abs(estimate) >= 1)
                return std::nullopt;
            number = std::copysign(0.0, text.starts_with('-') ? -1.0 : 1.0);
        }
        json._value = number;
        return json;
    }

    bool on_bool(bool flag, Error&) { return Push(flag); }
    bool on_null(Error&) { return Push(nullptr); }

private:
    bool Continue(Text part) {
        _parts.append(part.data(), part.size());
        return true;
    }

    std::string Finish(Text last) {
        if (_parts.empty())
            return std::string(last.data(), last.size());
        Continue(last);
        return std::exchange(_parts, {});
    }

    template <class Value>
    bool Push(Value value) {
        if (!std::exchange(_hasKey, false))
            _stack.emplace_back();
        _stack.back().Value._value.emplace<Value>(std::move(value));
        return true;
    }

    template <class Container>
    bool EndContainer(Container values) {
        _stack.resize(_stack.size() - values.size());
        _stack.back().Value._value = std::make_shared<Children<Container>>(std::move(values), true);
        return true;
    }

    Object _stack;
    std::string _parts;
    /// The top of the stack is a member that still lacks its value.
    bool _hasKey = false;
};

/// Feeds the parser `items` inside `depth` arrays, as they stood in their text; false when they are no JSON.
template <class Handler>
bool WriteWrapped(boost::json::basic_parser<Handler>& parser, std::string_view items, std::size_t depth) {
    boost::json::error_code error;
    const auto write = [&](bool more, std::string_view piece) {
        return !error && parser.write_some(more, piece.data(), piece.size(), error) == piece.size() && !error;
    };
    const std::string opening(depth, '['), closing(depth, ']');
    return write(true, opening) && write(true, items) && write(false, closing);
}

boost::json::parse_options JsonParseOptions();

struct Json::Kept {
    KeptItems Items;
    std::once_flag Parsed;
};

} // namespace VEXO::inline Engine
