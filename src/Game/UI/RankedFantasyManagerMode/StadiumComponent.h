#pragma once

#include "Engine/Scene/Tween.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/UI/CommonComponents/CdnImage.h"

namespace VEXO::Game::UI {

/// One of the marks that count a stadium's level.
class StadiumLevelIndicator final : public Component {
public:
    void SetColor(bool isActive) const { GetNode().Set("reached", isActive); }
};

/// A stadium's photo, name and level.
class StadiumComponent final : public Component {
public:
    /// Shows `maxLevel` marks, or as many as it has.
    void SetData(std::int64_t stadiumId, std::int64_t currentLevel, std::int64_t maxLevel);

private:
    Bound<CdnImage> _stadiumImage{this, "stadiumImage"};
    Bound<LocalizedText> _stadiumName{this, "stadiumName"};
    Bound<std::vector<StadiumLevelIndicator>> _levelIndicators{this, "levelIndicators"};
    Bound<Sequence> _animation{this, "animation"};
};

} // namespace VEXO::Game::UI
