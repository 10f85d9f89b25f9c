#pragma once

#include "Engine/Json/Shape.h"

namespace VEXO::inline Engine {

/// Whether two values of the shape would be written alike, without writing them. Members without a key are not
/// compared, and records behind `Ref`s are compared by their content.
bool WritesAlike(const Shape& shape, const void* left, const void* right);

template <class T>
bool WritesAlike(const T& left, const T& right) {
    return WritesAlike(ShapeOf<T>(), &left, &right);
}

} // namespace VEXO::inline Engine
