#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace VEXO::inline Engine {

/// An argument that the operation cannot accept, such as a key that is already taken.
struct ArgumentError : std::invalid_argument {
    using invalid_argument::invalid_argument;
};

/// An operation that the object's present state does not allow.
struct InvalidOperationError : std::logic_error {
    using logic_error::logic_error;
};

struct KeyNotFoundError : std::out_of_range {
    using out_of_range::out_of_range;
};

/// Text or bytes that do not have the expected form.
struct FormatError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// An empty `Ref` or handle was followed.
struct NullReferenceError : std::logic_error {
    using logic_error::logic_error;
};

/// Ends a cancelled task. It is never reported, and it is deliberately no `std::exception`:
/// `catch (const std::exception&)` handles failures and lets a cancellation pass.
struct OperationCanceled {};

[[noreturn]] void ThrowNullReference(const std::type_info& type);

bool IsCancellation(const std::exception_ptr& error);

/// The message of any exception.
std::string MessageOf(const std::exception_ptr& error);

/// A type's name as the source spells it, without its namespaces.
std::string NameOf(const std::type_info& type);

} // namespace VEXO::inline Engine
