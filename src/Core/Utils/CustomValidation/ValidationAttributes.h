#pragma once

#include "Engine/Json/Json.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

/// Checks of authored content: the configuration files and registries that are written by hand. The game never runs
/// them; the tests run them over `content/`, so that a missing reference fails before anyone plays.
namespace VEXO::Core::CustomValidation {

class ValidationAttribute {
public:
    virtual ~ValidationAttribute() = default;
    /// Whether the value passes. The message is always set, and on success it is empty unless a check says otherwise.
    virtual bool Validate(const Json& value, std::string& optionalErrorMessage) const = 0;
};

/// A check whose failure an authoring tool shows beside the field.
class VisualizedValidationAttribute : public ValidationAttribute {};

using Checks = std::vector<std::shared_ptr<const ValidationAttribute>>;

class ArrayCantBeEmptyAttribute final : public ValidationAttribute {
public:
    bool Validate(const Json& value, std::string& optionalErrorMessage) const override;
};

class ArraySizeValidationAttribute final : public ValidationAttribute {
public:
    explicit ArraySizeValidationAttribute(int size) : _size(size) {}
    bool Validate(const Json& value, std::string& optionalErrorMessage) const override;

private:
    int _size;
};

class CantBeNullAttribute final : public VisualizedValidationAttribute {
public:
    /// Whether a text names content that can be loaded, such as an image or a layout.
    using ContentKeyCheck = std::function<bool(const std::string&)>;

    CantBeNullAttribute() = default;
    /// For a reference to content: a key that does not resolve counts as none.
    explicit CantBeNullAttribute(ContentKeyCheck isValidKey) : _isValidKey(std::move(isValidKey)) {}
    bool Validate(const Json& value, std::string& optionalErrorMessage) const override;

private:
    ContentKeyCheck _isValidKey;
};

class NonEmptyStringAttribute final : public VisualizedValidationAttribute {
public:
    bool Validate(const Json& value, std::string& optionalErrorMessage) const override;
};

/// Runs the checks of an object's marked fields, in order, and stops at the first that fails. A field may carry a
/// `ValidateInsideAttribute` of its own, so nested objects are walked to any depth.
class ValidateInsideAttribute final : public ValidationAttribute {
public:
    struct Field {
        std::string Key;
        Checks FieldChecks;
    };

    explicit ValidateInsideAttribute(std::vector<Field> fields) : _fields(std::move(fields)) {}
    bool Validate(const Json& value, std::string& optionalErrorMessage) const override;

private:
    std::vector<Field> _fields;
};

template <class Attribute, class... Arguments>
std::shared_ptr<const ValidationAttribute> Check(Arguments&&... arguments) {
    return std::make_shared<const Attribute>(std::forward<Arguments>(arguments)...);
}

} // namespace VEXO::Core::CustomValidation
