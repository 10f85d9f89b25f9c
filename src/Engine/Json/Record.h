#pragma once

#include "Engine/Json/Shape.h"

/// A record is a plain struct plus one table of its keys, which serves reading, writing, copying, patching and the
/// mapping of database rows.
///
///     struct Lock {
///         std::optional<DateTime> LockedAt;
///         static const Schema& Keys();
///     };
///     VEXO_RECORD(Lock, Key("locked_at", &Lock::LockedAt))     // in the .cpp
///
/// Which type a member takes:
///
///     bool, int32, int64, double   `bool`, `int`, `std::int64_t`, `double`, each with an initializer
///     ... that may be absent       `std::optional` of it. A null for a plain one is a reading error.
///     date, span, money            `DateTime`, `TimeSpan`, `BigInteger`; `std::optional` when it may be absent
///     enumeration                  any `enum class`; one declared with `VEXO_ENUM` is also read from a member's name
///     text                         `std::string`: null reads as empty, and empty is written as ""
///     list, map                    `std::vector`, `OrderedMap` (text or integer keys): likewise, written as [] and {}
///     ... absent is not empty      `std::optional` of it, which is left out when written. Needed where a request may
///                                  omit the key or a reader tells absent from empty; otherwise prefer the plain type.
///     another record               `Ref<T>`, in lists and maps too. A plain `T` suits one that is always there.
///     any JSON value               `Json`, which is left out while it is missing
///
/// Unknown keys are skipped, and members that the text lacks keep their initializers. A member without a key is never
/// read or written, but survives copies and patches. Keys are case-sensitive. A member with a wire form of its own
/// names a converter, a struct with `static M Read(const Json&)` and `static Json Write(const M&)`:
/// `Key("code", &Reply::Code, CodeConverter{})`.
///
/// A record template puts `template <class T>` in front of the macro, in its header.
#define VEXO_RECORD(Type, ...)                                                                                         \
    const ::VEXO::Schema& Type::Keys() {                                                                               \
        [[maybe_unused]] constexpr ::VEXO::Detail::KeyMaker<Type> Key;                                                 \
        static const ::VEXO::Schema schema({__VA_ARGS__});                                                             \
        return schema;                                                                                                 \
    }

/// A record that has the keys of its one base record, and these after them.
#define VEXO_DERIVED_RECORD(Type, Base, ...)                                                                           \
    const ::VEXO::Schema& Type::Keys() {                                                                               \
        static_assert(std::is_base_of_v<Base, Type>);                                                                  \
        [[maybe_unused]] constexpr ::VEXO::Detail::KeyMaker<Type> Key;                                                 \
        static const ::VEXO::Schema schema(Base::Keys(), {__VA_ARGS__});                                               \
        return schema;                                                                                                 \
    }

namespace VEXO::inline Engine {

/// The JSON form of a record or of any other type that a member may have. Absent members are left out.
template <class T>
Json ToJson(const T& value) {
    return ShapeOf<T>().Write(&value);
}

/// Throws `JsonError`, naming the place, when the value does not fit.
template <class T>
T FromJson(const Json& json) {
    T value{};
    ShapeOf<T>().Read(&value, json, Merge::Replace);
    return value;
}

/// Reads JSON text: `ParseJson<std::vector<Ref<Player>>>(text)`.
template <class T>
T ParseJson(std::string_view text) {
    return FromJson<T>(Json::Parse(text));
}

/// A copy that shares no keyed `Ref` with the original.
template <class T>
T DeepCopy(const T& value) {
    T copy = value;
    ShapeOf<T>().Unshare(&copy);
    return copy;
}

/// The value of the member with this key; missing when it is absent or the record has no such key.
template <Record T>
Json MemberByKey(const T& record, std::string_view key) {
    const Field* field = T::Keys().Find(key);
    return field ? field->Write(&record) : Json();
}

} // namespace VEXO::inline Engine
