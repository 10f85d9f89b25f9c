/*
 * Logs reading errors on their way to the caller, and walks a JSON value and a shape side by side
 * to see whether they fit.
 */
#include "Core/Serializer/Serializer.h"

#include "Core/Logger/Loggers.h"

#include <algorithm>

namespace VEXO::Core {

namespace {

bool Matches(const Json& json, const Shape& shape) {
    // Settled first, so the cases below see only present values.
    if (!json.HasValue())
        return shape.AdmitsNull();
    if (const auto* nullable = dynamic_cast<const NullableShape*>(&shape))
        return Matches(json, nullable->Inner());
    if (const auto* list = dynamic_cast<const ListShape*>(&shape)) {
        return json.IsArray() &&
               std::ranges::all_of(json.Items(), [&](const Json& item) { return Matches(item, list->Item()); });
    }
    if (const auto* map = dynamic_cast<const MapShape*>(&shape)) {
        return json.IsObject() && std::ranges::all_of(json.Members(), [&](const Json::Member& member) {
                   return Matches(member.Value, map->Item());
               });
    }
    if (const auto* record = dynamic_cast<const RecordShape*>(&shape)) {
        return json.IsObject() && std::ranges::all_of(record->Keys().Fields(), [&](const Field& field) {
                   // An absent key passes and unknown keys are not looked at, but a key that is
                   // present with null needs a shape that admits null.
                   return !json.Contains(field.Key) || Matches(json[field.Key], field.GetShape());
               });
    }

    // Plain shapes are told apart by address, which needs `ShapeOf` to return the same object for
    // a type at each call.
    if (&shape == &ShapeOf<std::int64_t>() || &shape == &ShapeOf<int>())
        return json.IsInteger();
    if (&shape == &ShapeOf<double>())
        return json.IsNumber();
    if (&shape == &ShapeOf<bool>())
        return json.IsBool();
    return &shape != &ShapeOf<std::string>() || json.IsString();
}

} // namespace

void Serializer::LogErrors(const std::function<void()>& read) {
    try {
        read();
    } catch (const JsonError& error) {
        Loggers::DefaultLogger.LogError(error.what());
        // Rethrown as it is, so callers can still catch `JsonError`.
        throw;
    }
}

bool Serializer::Validate(const Json& json, const Shape& shape) {
    if (!json.IsObject())
        throw JsonError("Only an object can be validated.");
    return Matches(json, shape);
}

} // namespace VEXO::Core
