/*
 * Sorts exception pointers by rethrowing them and letting the catch clauses pick out the type, and
 * makes type names readable.
 */
#include "Engine/Base/Errors.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace VEXO::inline Engine {

void ThrowNullReference(const std::type_info& type) {
    throw NullReferenceError("Null reference to " + NameOf(type));
}

bool IsCancellation(const std::exception_ptr& error) {
    try {
        // The pointer must not be null, which `std::rethrow_exception` does not allow.
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        return true;
    } catch (...) {
        return false;
    }
}

std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (const OperationCanceled&) {
        return "The operation was canceled.";
    } catch (...) {
        return "Unknown error";
    }
}

std::string NameOf(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // The search back for "::" starts at the first "<", so scopes inside template arguments do not
    // count: "A::B<C::D>" gives "B<C::D>". Without a "<" it covers the whole name.
    const auto scopeEnd = name.rfind("::", name.find('<'));
    return scopeEnd == std::string::npos ? name : name.substr(scopeEnd + 2);
}

} // namespace VEXO::inline Engine
