#pragma once

#include "Engine/Json/Record.h"

#include <span>

namespace VEXO::Core {

/// The name of a resource, given as text or as a member of the server's enumeration.
struct ResourceName {
    ResourceName(const char* text) : Text(text) {}
    ResourceName(std::string text) : Text(std::move(text)) {}
    template <NamedEnum E>
    ResourceName(E member) : Text(EnumName(member)) {}

    std::string Text;
};

/// Reads resource records: JSON objects with a "resource" name, a "body" and, for a change, a "path" and "delta".
///
/// A path is a chain of JSON keys, "a.b.c". In a list of records it begins with one of
///
///     $              the body maps ids to changes, or is an array of such maps and of whole items
///     $<id>          the item with this "_id", optionally followed by keys
///     $key=value     the item whose member has this value
///     $.key[.entry]  the body maps ids to new values of that member, or of that entry of it
///
/// A change to an item that is not there adds it, and an empty change removes the item. With "delta", nested objects
/// are merged and arrays appended; without it, every member that the change names is replaced.
///
/// A body that does not fit throws `JsonError`. Any thread.
class ResourceSerializer {
public:
    /// The value after the record has been applied. Nothing that `existingValue` shares with others is changed: every
    /// `Ref` on the way to a change is replaced by a copy, and all the others keep their identity.
    template <class T>
    static T DeserializeResource(T existingValue, const Json& record) {
        Apply(&existingValue, ShapeOf<T>(), record);
        return existingValue;
    }

    /// Whether the result of applying the record does not depend on the existing value.
    static bool ReplacesWholeValue(const Json& record);

    /// Empty when the record has no body.
    template <class T>
    static Ref<T> DeserializeResourceBody(const Json& record) {
        return FromJson<Ref<T>>(record["body"]);
    }

    /// The body of the first record of this name; empty when there is none.
    template <class T>
    static Ref<T> GetResourceByType(std::span<const Json> records, const ResourceName& resourceType) {
        for (const Json& record : records) {
            if (IsResourceOfGivenType(resourceType, record))
                return DeserializeResourceBody<T>(record);
        }
        return nullptr;
    }

    template <class T>
    struct ValueAtPath {
        Ref<T> Value;
        std::string Path;
    };

    /// The bodies of all records of this name that have a path.
    template <class T>
    static std::vector<ValueAtPath<T>> GetResourcesByType(std::span<const Json> records,
                                                          const ResourceName& resourceType) {
        std::vector<ValueAtPath<T>> values;
        for (const Json& record : records) {
            if (IsResourceOfGivenType(resourceType, record) && record["path"].HasValue())
                values.push_back({DeserializeResourceBody<T>(record), record["path"].ToString()});
        }
        return values;
    }

    static bool IsResourceOfGivenType(const ResourceName& resourceName, const Json& record);

    /// Whether the record is named like the type.
    template <class T>
    static bool IsResourceOfGivenType(const Json& record) {
        return IsResourceOfGivenType(NameOf(typeid(T)), record);
    }

    /// `DeserializeResource` in place, for a caller that has erased the type.
    static void Apply(void* value, const Shape& shape, const Json& record);
};

} // namespace VEXO::Core
