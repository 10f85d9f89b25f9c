#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/Navigation/TrainingCoachPopups.h"
#include "Game/UI/CommonComponents/CdnImage.h"

namespace VEXO::Game::UI {

/// One trait of a player or a coach, or a player's empty or locked slot.
class TraitButton final : public Core::UI::ComponentEx {
public:
    using Callback = std::function<void(int traitId, const Node& button)>;

    /// Of a player's slot that can take a trait. Lower ids are locked.
    static constexpr int EmptySlot = -1;

    /// Only a known trait can be tapped.
    void Setup(int traitId, std::optional<int> level, TraitType type, Callback buttonCallback);
    /// Colours the level's badge by whether the level is the highest.
    void SetMaxLevel(std::optional<int> maxLevel) const;
    /// A hidden button leaves a placeholder if its layout says `hasPlaceholder`.
    void SetVisible(bool isVisible) const { GetNode().Set("shown", isVisible); }

private:
    /// Whether the trait is known.
    bool SetPlayerTrait(int traitId) const;
    bool SetTrainerTrait(int traitId) const;
    void ShowLevel(std::optional<int> level) const;

    Bound<Button> _button{this, "button"};
    Bound<CdnImage> _cdnImage{this, "cdnImage"};
    Bound<Text> _levelText{this, "levelText"};
    Bound<Text> _traitNameText{this, "traitNameText"};
    Bound<Text> _traitTypeText{this, "traitTypeText"};
    Bound<Color> _lockedColor{this, "lockedColor"};
    Bound<Color> _unlockedColor{this, "unlockedColor"};
    std::optional<int> _level;
};

/// A row of traits. Tapping a player's shows its hint; tapping a coach's opens the popup that explains them all.
class TraitsDisplay final : public Core::UI::ComponentEx {
public:
    /// Traits beyond the layout's `count` are not shown.
    void SetTraitIds(std::vector<int> traitIds, std::map<int, int> traitLevels = {});
    void SetMaxLevels(const std::map<int, int>& traitMaxLevels) const;

private:
    void OnTraitClicked(int traitId, const Node& button) const;

    Bound<std::vector<TraitButton>> _traitButtons{this, "traitButtons"};
    Bound<TraitType> _traitType{this, "traitType"};
    std::vector<int> _traitIds;
    std::map<int, int> _traitLevels;
};

} // namespace VEXO::Game::UI
