#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Players/PlayerExpanded.h"
#include "Game/UI/Players/PlayerAttributeDisplays.h"

namespace VEXO::Game {
struct PlayerCraftResultData;
}

namespace VEXO::Game::UI {

/// The target's name, grade, rating and price, and what an upgrade or a craft's result makes of them.
class CraftingPlayerInfo final : public Core::UI::ComponentEx {
public:
    /// No target.
    void SetupDefaultData() const;
    void SetupPlayerData(const Ref<PlayerExpanded>& player) const;
    /// With the grade and price that a success would give.
    void SetupUpgradePlayerData(const Ref<PlayerExpanded>& player,
                                const std::optional<std::string>& previewPrice) const;
    void SetupSuccessView(const Ref<PlayerExpanded>& before, const Ref<PlayerExpanded>& after,
                          const PlayerCraftResultData& resultData) const;
    void SetupFailureView(const Ref<PlayerExpanded>& after) const;

private:
    void ShowPlayer(const PlayerExpanded& player) const;
    void ShowNext(std::optional<std::int64_t> grade, const std::string& price) const;

    Bound<Text> _nameText{this, "nameText"};
    Bound<Text> _ovrText{this, "ovrText"};
    Bound<Text> _priceText{this, "priceText"};
    Bound<GradeIcon> _gradeIcon{this, "gradeIcon"};
    Bound<Node> _nextContainer{this, "nextContainer"};
    Bound<GradeIcon> _nextGradeIcon{this, "nextGradeIcon"};
    Bound<Text> _nextPriceText{this, "nextPriceText"};
    Bound<LocalizedText> _traitText{this, "traitText"};
};

} // namespace VEXO::Game::UI
