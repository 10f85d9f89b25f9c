#pragma once

#include "Engine/Json/Record.h"

#include <functional>

namespace VEXO::Core {

/// A text that had to hold a record holds nothing.
struct SerializerException : std::runtime_error {
    using runtime_error::runtime_error;
};

/// JSON text to records and back. Unlike `ParseJson`, it logs a reading error before passing it on. Any thread.
class Serializer {
public:
    template <class T>
    static std::string Serialize(const T& value) {
        return ToJson(value).Dump();
    }

    /// Empty for a blank text and for null. Throws `JsonError`.
    template <class T>
    static Ref<T> Deserialize(std::string_view text) {
        Ref<T> value;
        LogErrors([&] { value = ParseJson<Ref<T>>(text); });
        return value;
    }

    template <class T>
    static Ref<T> Convert(const Json& json) {
        Ref<T> value;
        LogErrors([&] { value = FromJson<Ref<T>>(json); });
        return value;
    }

    /// Whether an object has exactly the form of `T`, a nest of maps, lists and plain values. Nothing is converted
    /// here: "1" is no integer. Throws `JsonError` when `json` is no object.
    template <class T>
    static bool ValidateJsonAgainstType(const Json& json) {
        return Validate(json, ShapeOf<T>());
    }

private:
    static void LogErrors(const std::function<void()>& read);
    static bool Validate(const Json& json, const Shape& shape);
};

} // namespace VEXO::Core
