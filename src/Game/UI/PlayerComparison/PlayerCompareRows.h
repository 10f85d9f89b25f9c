#pragma once

#include "Engine/Scene/Geometry.h"
#include "Game/Localization/LocalizedText.h"

/// The rows of a comparison: one number of each card, side by side, with the margin on the better side.
namespace VEXO::Game::UI {

struct PlayerCompareScrollItemData {
    PlayerCompareScrollItemData(int leftValue, int rightValue, Color leftColor, Color rightColor)
        : LeftDiff(leftValue - rightValue),
          RightDiff(rightValue - leftValue),
          LeftValue(leftValue),
          RightValue(rightValue),
          LeftColor(leftColor),
          RightColor(rightColor) {}

    int LeftDiff;
    int RightDiff;
    int LeftValue;
    int RightValue;
    Color LeftColor;
    Color RightColor;
    /// Always starts with '$'.
    std::string LocalizationKey;
    LocalizationTables LocalizationTable = LocalizationTables::MLanguageString;
    /// For the name of a position row.
    std::optional<Color> DescriptionColor;
};

/// The head row: both cards' ratings, each at its own position.
struct PlayerCompareBestScrollItemData {
    PlayerCompareScrollItemData Values;
    std::string LeftKey;
    std::string RightKey;
};

/// A margin shows only on the side that is ahead, as a number without sign.
std::optional<std::string> MarginText(int diff);

class PlayerCompareScrollItem final : public Component {
public:
    void SetUp(const PlayerCompareScrollItemData& data) const;

private:
    Bound<LocalizedText> _descriptionText{this, "descriptionText"};
    Bound<Text> _leftValueText{this, "leftValueText"};
    Bound<Text> _leftDiffText{this, "leftDiffText"};
    Bound<Node> _leftContainer{this, "leftContainer"};
    Bound<Text> _rightValueText{this, "rightValueText"};
    Bound<Text> _rightDiffText{this, "rightDiffText"};
    Bound<Node> _rightContainer{this, "rightContainer"};
    Bound<Color> _defaultTextColor{this, "defaultTextColor"};
};

class PlayerCompareBestScrollItem final : public Component {
public:
    void SetUp(const PlayerCompareBestScrollItemData& data) const;

private:
    Bound<LocalizedText> _leftDescriptionText{this, "leftDescriptionText"};
    Bound<Text> _leftValueText{this, "leftValueText"};
    Bound<Text> _leftDiffText{this, "leftDiffText"};
    Bound<Node> _leftContainer{this, "leftContainer"};
    Bound<LocalizedText> _rightDescriptionText{this, "rightDescriptionText"};
    Bound<Text> _rightValueText{this, "rightValueText"};
    Bound<Text> _rightDiffText{this, "rightDiffText"};
    Bound<Node> _rightContainer{this, "rightContainer"};
    Bound<Color> _defaultTextColor{this, "defaultTextColor"};
};

} // namespace VEXO::Game::UI
