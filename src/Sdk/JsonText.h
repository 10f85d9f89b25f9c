#pragma once

#include "Engine/Base/OrderedMap.h"

#include <optional>

namespace VEXO::Sdk {

using StringMap = OrderedMap<std::string, std::string>;

/// A value with a JSON text form, in which it travels to the platform.
template <class T>
concept KVPObject = requires(const T& value) {
    { value.ToString() } -> std::same_as<std::string>;
};

/// Writes a JSON object to the letter that the platform's native side expects: ", " between members, "," in lists,
/// and slashes escaped. An absent value leaves its member out. An empty key is an `ArgumentError`.
class KVPJSONStringBuilder {
public:
    template <class T>
    KVPJSONStringBuilder& Append(std::string_view key, const T& value) {
        AppendMember(key, TextOf(value));
        return *this;
    }

    template <class T>
    KVPJSONStringBuilder& Append(std::string_view key, const std::optional<T>& value) {
        CheckKey(key);
        return value ? Append(key, *value) : *this;
    }

    template <class Collection>
    KVPJSONStringBuilder& AppendUnlessEmpty(std::string_view key, const Collection& value) {
        CheckKey(key);
        return value.empty() ? *this : Append(key, value);
    }

    /// Closes the object the first time.
    std::string ToString();

private:
    static std::string TextOf(std::string_view text);
    static std::string TextOf(const char* text) { return TextOf(std::string_view(text)); }
    static std::string TextOf(bool flag) { return flag ? "true" : "false"; }
    static std::string TextOf(int number) { return std::to_string(number); }
    static std::string TextOf(std::int64_t number) { return std::to_string(number); }
    static std::string TextOf(const KVPObject auto& object) { return object.ToString(); }

    template <class T>
    static std::string TextOf(const std::vector<T>& list) {
        std::string items;
        for (const T& item : list)
            items += (items.empty() ? "" : ",") + TextOf(item);
        return "[" + items + "]";
    }

    template <class T>
    static std::string TextOf(const OrderedMap<std::string, T>& map) {
        KVPJSONStringBuilder object;
        for (const auto& [key, value] : map)
            object.Append(key, value);
        return object.ToString();
    }

    static void CheckKey(std::string_view key);
    void AppendMember(std::string_view key, const std::string& value);

    std::string _text = "{";
    bool _isClosed = false;
};

} // namespace VEXO::Sdk
