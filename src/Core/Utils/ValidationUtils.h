#pragma once

#include "Engine/Json/Record.h"

namespace VEXO::Core::ValidationUtils {

struct UnreachableException : std::logic_error {
    using logic_error::logic_error;
    UnreachableException() : logic_error("The program executed an instruction that was thought to be unreachable.") {}
    UnreachableException(const std::string& message, std::exception_ptr inner)
        : logic_error(message), Inner(std::move(inner)) {}

    /// The failure that led here, or null.
    std::exception_ptr Inner;
};

/// Throws `ArgumentError`.
[[noreturn]] void ThrowArgumentNull(std::string_view parameterName, std::string_view message);

/// For optionals, `Ref`s, and texts, where empty stands for absent.
template <class T>
void ThrowWhenNull(const T& value, std::string_view parameterName, std::string_view message) {
    if (value == T{})
        ThrowArgumentNull(parameterName, message);
}

template <class T>
void AssertNotNull(const T& value, std::string_view parameterName, std::string_view message) {
    ThrowWhenNull(value, parameterName, message);
}

[[noreturn]] void AssertNotReached(const std::string& message);

bool AreAnyNullablesNull(const Schema& keys, const void* record);

/// Whether an optional number, flag or date of the record is absent. Texts, lists and records do not count.
template <Record T>
bool AreAnyNullablesNull(const T& record) {
    return AreAnyNullablesNull(T::Keys(), &record);
}

} // namespace VEXO::Core::ValidationUtils
