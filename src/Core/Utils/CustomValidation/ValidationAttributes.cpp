/*
 * Judges JSON values and gives two results: the returned bool, which decides, and a text left in
 * the caller's message. The object check fetches members by key and hands each to that field's
 * checks along with the same message string, so the text of the first failure is what the caller
 * reads.
 */
#include "Core/Utils/CustomValidation/ValidationAttributes.h"

#include "Engine/Base/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace VEXO::Core::CustomValidation {
namespace {

bool IsNone(const Json& value) {
    return value.IsMissing() || value.IsNull();
}

bool Fail(std::string& message, std::string text) {
    message = std::move(text);
    return false;
}

} // namespace

bool ArrayCantBeEmptyAttribute::Validate(const Json& value, std::string& optionalErrorMessage) const {
    if (IsNone(value))
        return Fail(optionalErrorMessage, "Array can not be null");
    if (!value.IsArray())
        return Fail(optionalErrorMessage, "ArrayCantBeEmptyAttribute can not be used with non Array types");
    // Written before the size is tested, so the text also stays when the array passes; only the
    // returned bool tells the outcome.
    optionalErrorMessage = "Array can not be empty";
    return value.Size() > 0;
}

bool ArraySizeValidationAttribute::Validate(const Json& value, std::string& optionalErrorMessage) const {
    if (IsNone(value))
        return Fail(optionalErrorMessage, "Array can not be null");
    // This failure leaves the message empty, so an empty text does not prove success.
    if (!value.IsArray())
        return Fail(optionalErrorMessage, {});
    optionalErrorMessage = fmt::format("Array should contain {} elements, but only has {}", _size, value.Size());
    // A negative size turns into a huge unsigned number here, which no array matches.
    return value.Size() == static_cast<std::size_t>(_size);
}

bool CantBeNullAttribute::Validate(const Json& value, std::string& optionalErrorMessage) const {
    if (IsNone(value))
        return Fail(optionalErrorMessage, "Value can not be null");
    // Without a key check a string passes whatever it holds, even when empty; calling an empty
    // function would throw, hence the test before the call.
    if (value.IsString() && _isValidKey && !_isValidKey(value.AsString()))
        return Fail(optionalErrorMessage, "Value can not be null");
    // A number or bool fails whatever its value, 5 as much as 0, because the check makes no sense
    // on such a field.
    if (value.IsBool() || value.IsNumber())
        return Fail(optionalErrorMessage, "Attribute CantBeNullAttribute can not be applied to value type");
    // Looks only at the direct elements, so an empty array passes.
    if (value.IsArray() && std::ranges::any_of(value.Items(), IsNone))
        return Fail(optionalErrorMessage, "Array Value can not be null");
    optionalErrorMessage.clear();
    return true;
}

bool NonEmptyStringAttribute::Validate(const Json& value, std::string& optionalErrorMessage) const {
    if (!value.IsString())
        return Fail(optionalErrorMessage,
                    "Attribute of type NonEmptyStringAttribute Can not validate non string value");
    if (Strings::Trim(value.AsString()).empty())
        return Fail(optionalErrorMessage, "String can not be empty");
    optionalErrorMessage.clear();
    return true;
}

bool ValidateInsideAttribute::Validate(const Json& value, std::string& optionalErrorMessage) const {
    if (IsNone(value))
        return Fail(optionalErrorMessage, "Trying to validate inside null object");
    for (const auto& field : _fields) {
        const Json& member = value.Get(field.Key);
        for (const auto& check : field.FieldChecks) {
            if (!check->Validate(member, optionalErrorMessage))
                return false;
        }
    }
    // A passed array check can leave its text behind, so success has to clear it.
    optionalErrorMessage.clear();
    return true;
}

} // namespace VEXO::Core::CustomValidation
