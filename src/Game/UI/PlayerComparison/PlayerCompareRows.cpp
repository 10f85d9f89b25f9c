#include "Game/UI/PlayerComparison/PlayerCompareRows.h"

namespace VEXO::Game::UI {
namespace {

void ShowMargin(const Node& container, const Text& text, int diff) {
    const auto margin = MarginText(diff);
    container.SetActive(margin.has_value());
    text.SetText(margin.value_or(""));
}

std::string WithPrefix(const std::string& key) {
    return key.starts_with('$') ? key : "$" + key;
}

} // namespace

std::optional<std::string> MarginText(int diff) {
    return diff > 0 ? std::optional(std::to_string(diff)) : std::nullopt;
}

void PlayerCompareScrollItem::SetUp(const PlayerCompareScrollItemData& data) const {
    _descriptionText->SetTable(data.LocalizationTable).SetKey(WithPrefix(data.LocalizationKey));
    _descriptionText->SetColor(data.DescriptionColor.value_or(*_defaultTextColor));
    ShowMargin(*_leftContainer, *_leftDiffText, data.LeftDiff);
    ShowMargin(*_rightContainer, *_rightDiffText, data.RightDiff);
    _leftValueText->SetText(std::to_string(data.LeftValue));
    _rightValueText->SetText(std::to_string(data.RightValue));
    _leftValueText->SetColor(data.LeftColor);
    _rightValueText->SetColor(data.RightColor);
}
VEXO_COMPONENT(PlayerCompareScrollItem)

void PlayerCompareBestScrollItem::SetUp(const PlayerCompareBestScrollItemData& data) const {
    const auto& values = data.Values;
    _leftDescriptionText->SetTable(values.LocalizationTable).SetKey(WithPrefix(data.LeftKey));
    _rightDescriptionText->SetTable(values.LocalizationTable).SetKey(WithPrefix(data.RightKey));
    _leftDescriptionText->SetColor(values.LeftColor);
    _rightDescriptionText->SetColor(values.RightColor);
    ShowMargin(*_leftContainer, *_leftDiffText, values.LeftDiff);
    ShowMargin(*_rightContainer, *_rightDiffText, values.RightDiff);
    _leftValueText->SetText(std::to_string(values.LeftValue));
    _rightValueText->SetText(std::to_string(values.RightValue));
    _leftValueText->SetColor(*_defaultTextColor);
    _rightValueText->SetColor(*_defaultTextColor);
}
VEXO_COMPONENT(PlayerCompareBestScrollItem)

} // namespace VEXO::Game::UI
