#pragma once

#include "Engine/Base/Unicode.h"

namespace VEXO::Game {

/// Measures typed text for fields whose limit is counted in narrow characters: a wide one weighs two.
class UserInputHandler {
public:
    static bool IsFullWidthChar(char16_t unit) {
        const Unicode::Category category = Unicode::CategoryOf(unit);
        return category == Unicode::Category::OtherLetter || category == Unicode::Category::MathSymbol;
    }

    static int GetWeightedLengthOf(std::string_view text) {
        int length = 0;
        for (const char16_t unit : Unicode::ToUtf16(text))
            length += IsFullWidthChar(unit) ? 2 : 1;
        return length;
    }

    /// The character limit to give the field after each change.
    static int CalculateWeightedCharacterLimit(int maxUnweightedLength, std::string_view input) {
        return maxUnweightedLength + Unicode::Length(input) - GetWeightedLengthOf(input);
    }
};

} // namespace VEXO::Game
