/*
 * Turns JSON text into values by running the parser over a `Json::Builder`, either at once in
 * `Parse` or on first use for an array made by `KeepingItems`. Such an array starts without values
 * and holds its text, which `ItemsOf` parses and moves into place. Both ways take the same
 * options, so one nesting limit holds for both.
 */
#include "Engine/Json/Json.h"

#include "Engine/Json/JsonBuilder.h"

namespace VEXO::inline Engine {

boost::json::parse_options JsonParseOptions() {
    boost::json::parse_options options;
    options.max_depth = Json::MaxDepth;
    return options;
}

Json Json::KeepingItems(KeptItems items) {
    auto array = std::make_shared<Children<Array>>(Array(), true);
    array->Text = std::make_shared<Kept>();
    array->Text->Items = std::move(items);
    Json json;
    json._value = std::move(array);
    return json;
}

// `ItemsOf` does not drop the text, so this still returns it after the items were parsed.
const Json::KeptItems* Json::KeptText() const {
    const auto* array = std::get_if<SharedArray>(&_value);
    return array && (*array)->Text ? &(*array)->Text->Items : nullptr;
}

const Json::Array& Json::ItemsOf(Children<Array>& array) {
    if (!array.Text)
        return array.Values;
    // Threads that ask at the same time wait for a single parse. If it throws, the flag stays
    // unset and `Values` untouched, as the items gather in a local list first, so the next call
    // tries again.
    std::call_once(array.Text->Parsed, [&] {
        const KeptItems& kept = array.Text->Items;
        Array items;
        for (const std::string_view slice : kept.Slices) {
            boost::json::basic_parser<Builder> parser(JsonParseOptions());
            if (!WriteWrapped(parser, slice, kept.Depth))
                throw JsonError("Malformed JSON in items kept as text.");
            Json parsed = parser.handler().TakeResult();
            Json* inner = &parsed;
            // With a depth of 3 the slice "1,2" was parsed as [[[1,2]]], so two steps lead to the
            // array that holds the items.
            for (std::size_t level = 1; level < kept.Depth; ++level)
                inner = &std::get<SharedArray>(inner->_value)->Values.front();
            auto& values = std::get<SharedArray>(inner->_value)->Values;
            std::ranges::move(values, std::back_inserter(items));
        }
        array.Values = std::move(items);
    });
    return array.Values;
}

Json Json::Parse(std::string_view text) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return {};

    boost::json::basic_parser<Builder> parser(JsonParseOptions());
    boost::json::error_code error;
    // The `false` says that no text follows, so an unfinished value is an error; text behind a
    // complete value shows as `used` below the size.
    const auto used = parser.write_some(false, text.data(), text.size(), error);
    if (error || used < text.size())
        throw JsonError("Malformed JSON near byte " + std::to_string(used) + ": " +
                        (error ? error.message() : "extra data") + ".");
    return parser.handler().TakeResult();
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace VEXO::inline Engine
