/*
 * Decides whether two values of one shape have the same JSON form by walking both in step, through
 * nullables, records, lists and maps down to the leaves, and stops at the first difference. Both
 * pointers must point to values of the type that the shape describes, since they are cast without
 * a check.
 */
#include "Engine/Json/Alike.h"

#include "Engine/Base/DateTime.h"

#include <algorithm>

namespace VEXO::inline Engine {

namespace {

// Recognises a shape by its address. One that is not recognised still gets compared, by what it
// writes.
template <class T>
bool IsLeaf(const Shape& shape) {
    return &shape == &ShapeOf<T>();
}

template <class T>
bool Same(const void* left, const void* right) {
    return *static_cast<const T*>(left) == *static_cast<const T*>(right);
}

} // namespace

bool WritesAlike(const Shape& shape, const void* left, const void* right) {
    if (left == right)
        return true;
    if (const auto* nullable = dynamic_cast<const NullableShape*>(&shape)) {
        const void* leftInner = nullable->Peek(left);
        const void* rightInner = nullable->Peek(right);
        // At least one side is null here, so the pointers are equal only when both are: null is
        // alike to null, but not to a value.
        if (!leftInner || !rightInner)
            return leftInner == rightInner;
        return WritesAlike(nullable->Inner(), leftInner, rightInner);
    }
    if (const auto* record = dynamic_cast<const RecordShape*>(&shape)) {
        return std::ranges::all_of(record->Keys().Fields(), [&](const Field& field) {
            return WritesAlike(field.GetShape(), field.In(left), field.In(right));
        });
    }
    if (const auto* list = dynamic_cast<const ListShape*>(&shape)) {
        const std::size_t size = list->Size(left);
        if (size != list->Size(right))
            return false;
        // The sizes are equal by now, so one index is valid on both sides.
        for (std::size_t index = 0; index < size; ++index) {
            if (!WritesAlike(list->Item(), list->At(const_cast<void*>(left), index),
                             list->At(const_cast<void*>(right), index)))
                return false;
        }
        return true;
    }
    if (const auto* map = dynamic_cast<const MapShape*>(&shape)) {
        const std::size_t size = map->Size(left);
        if (size != map->Size(right))
            return false;
        for (std::size_t index = 0; index < size; ++index) {
            // Entries are paired by position, so the same entries in a different order are not
            // alike.
            if (map->KeyAt(left, index) != map->KeyAt(right, index) ||
                !WritesAlike(map->Item(), map->At(const_cast<void*>(left), index),
                             map->At(const_cast<void*>(right), index)))
                return false;
        }
        return true;
    }
    // The common leaves without writing them; any other value by what it writes.
    if (IsLeaf<std::string>(shape))
        return Same<std::string>(left, right);
    if (IsLeaf<std::int64_t>(shape))
        return Same<std::int64_t>(left, right);
    if (IsLeaf<int>(shape))
        return Same<int>(left, right);
    if (IsLeaf<bool>(shape))
        return Same<bool>(left, right);
    if (IsLeaf<DateTime>(shape))
        return Same<DateTime>(left, right);
    return shape.Write(left) == shape.Write(right);
}

} // namespace VEXO::inline Engine
