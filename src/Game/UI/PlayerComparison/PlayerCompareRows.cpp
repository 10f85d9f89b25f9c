/*
 * Fills the rows of a comparison from data that already carries both numbers and both differences.
 * Each row passes its two sides through ShowSide, which lets MarginText decide whether that side's
 * margin is visible. The plain row colours its numbers, while the head row colours its two
 * position names and leaves the numbers in the default colour.
 */
#include "Game/UI/PlayerComparison/PlayerCompareRows.h"

namespace VEXO::Game::UI {
namespace {

/// One card's number in its colour, with its margin beside it when it is ahead.
void ShowSide(const Text& value, const Node& marginContainer, const Text& marginText, int number, int diff,
              Color color) {
    value.SetText(std::to_string(number));
    value.SetColor(color);
    // For 95 against 92 the left diff is 3 and shows "3"; the right diff is -3, so its container
    // is hidden and its text emptied. Equal numbers hide both.
    const auto margin = MarginText(diff);
    marginContainer.SetActive(margin.has_value());
    marginText.SetText(margin.value_or(""));
}

// Adds the '$' only where it is missing, so a key that already has one passes unchanged.
std::string WithPrefix(const std::string& key) {
    return key.starts_with('$') ? key : "$" + key;
}

} // namespace

std::optional<std::string> MarginText(int diff) {
    return diff > 0 ? std::optional(std::to_string(diff)) : std::nullopt;
}

void PlayerCompareScrollItem::SetUp(const PlayerCompareScrollItemData& data) const {
    _descriptionText->SetTable(data.LocalizationTable).SetKey(WithPrefix(data.LocalizationKey));
    // Set on every call, so a row filled again without a DescriptionColor returns to the default.
    _descriptionText->SetColor(data.DescriptionColor.value_or(*_defaultTextColor));
    ShowSide(*_leftValueText, *_leftContainer, *_leftDiffText, data.LeftValue, data.LeftDiff, data.LeftColor);
    ShowSide(*_rightValueText, *_rightContainer, *_rightDiffText, data.RightValue, data.RightDiff, data.RightColor);
}
VEXO_COMPONENT(PlayerCompareScrollItem)

void PlayerCompareBestScrollItem::SetUp(const PlayerCompareBestScrollItemData& data) const {
    const auto& values = data.Values;
    _leftDescriptionText->SetTable(values.LocalizationTable).SetKey(WithPrefix(data.LeftKey));
    _rightDescriptionText->SetTable(values.LocalizationTable).SetKey(WithPrefix(data.RightKey));
    _leftDescriptionText->SetColor(values.LeftColor);
    _rightDescriptionText->SetColor(values.RightColor);
    ShowSide(*_leftValueText, *_leftContainer, *_leftDiffText, values.LeftValue, values.LeftDiff, *_defaultTextColor);
    ShowSide(*_rightValueText, *_rightContainer, *_rightDiffText, values.RightValue, values.RightDiff,
             *_defaultTextColor);
}
VEXO_COMPONENT(PlayerCompareBestScrollItem)

} // namespace VEXO::Game::UI
