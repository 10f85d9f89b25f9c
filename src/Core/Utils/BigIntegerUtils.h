#pragma once

#include "Engine/Base/BigInteger.h"
#include "Engine/Base/Errors.h"

#include <algorithm>
#include <vector>

namespace VEXO::Core::BigIntegerUtils {

/// Unlike `std::clamp` it accepts bounds that cross, as a server's may; the lower one is tested first.
inline BigInteger Clamp(const BigInteger& value, const BigInteger& min, const BigInteger& max) {
    return value < min ? min : std::min(value, max);
}

inline BigInteger GetMaxValue(const std::vector<BigInteger>& values) {
    if (values.empty())
        throw InvalidOperationError("Sequence contains no elements");
    return std::ranges::max(values);
}

} // namespace VEXO::Core::BigIntegerUtils
