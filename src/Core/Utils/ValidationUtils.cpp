/*
 * Raises the errors behind the argument checks and searches a record's fields, through its schema,
 * for absent values.
 */
#include "Core/Utils/ValidationUtils.h"

#include <fmt/core.h>

#include <algorithm>

namespace VEXO::Core::ValidationUtils {

void ThrowArgumentNull(std::string_view parameterName, std::string_view message) {
    throw ArgumentError(fmt::format("{} (Parameter '{}')", message, parameterName));
}

void AssertNotReached(const std::string& message) {
    throw UnreachableException(message);
}

bool AreAnyNullablesNull(const Schema& keys, const void* record) {
    return std::ranges::any_of(keys.Fields(), [record](const Field& field) {
        const auto* nullable = dynamic_cast<const NullableShape*>(&field.GetShape());
        // A field whose inner shape itself admits null is passed over: there an absent value does
        // not count.
        return nullable && !nullable->Inner().AdmitsNull() && !nullable->Peek(field.In(record));
    });
}

} // namespace VEXO::Core::ValidationUtils
