#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Players/PlayerExpanded.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "Game/UI/Players/PlayerAttributeDisplays.h"

namespace VEXO::Game {
struct PlayerCraftResultData;
}

namespace VEXO::Game::UI {

/// The craft level line: the grade, and how many grades were gained.
class CraftLevelContainer final : public Core::UI::ComponentEx {
public:
    void SetupDefault() const;
    void SetupPlayer(const PlayerExpanded& player) const;
    void SetupUpgradePlayerData(std::int64_t currentGrade, std::int64_t additionalGrade) const;
    void SetupUpgradePlayerData(std::int64_t currentGrade) const;

private:
    Bound<Node> _dash{this, "dash"};
    Bound<GradeIcon> _gradeIcon{this, "gradeIcon"};
    Bound<LocalizedText> _additionalText{this, "additionalText"};
};

/// The OVR line, at the card's first preferred position, counting its grade's boost only.
class OvrContainer final : public Core::UI::ComponentEx {
public:
    /// The OVR that these lines show.
    static int DisplayOvr(const PlayerExpanded& player, const PlayerInfoOverrides& overrides);

    void SetupDefault() const;
    void SetupPlayer(const PlayerExpanded& player, const PlayerInfoOverrides& overrides) const;
    void SetupUpgradePlayerData(int newOvr, int additionalOvr) const;
    void SetupUpgradePlayerData(int newOvr) const;

private:
    void ShowValue(int ovr) const;

    Bound<Node> _dash{this, "dash"};
    Bound<Text> _ovr{this, "ovr"};
    Bound<LocalizedText> _additionalText{this, "additionalText"};
    Bound<Text> _animatedOvr{this, "animatedOvr"};
};

/// The trait slot line: how many slots a card of a grade has, and the gain over the grade below.
class TraitContainer final : public Core::UI::ComponentEx {
public:
    /// Slots by grade, from the reward table's rows of grade 0 upwards.
    static std::int64_t GetAllTraitsForLevel(const std::vector<std::int64_t>& traitsOnLevel, std::int64_t level);
    static std::int64_t GetTraitChangeForLevel(const std::vector<std::int64_t>& traitsOnLevel, std::int64_t level);

    void SetupDefault() const;
    void SetupPlayer(std::int64_t lvl);
    void SetupUpgradePlayerData(std::int64_t newLvl, bool displayStatDifferenceInCaseOfSuccessCrafting);
    /// As above, with the gain counted from a grade further down: a success may jump several grades.
    void SetupUpgradePlayerData(std::int64_t newLvl, std::int64_t oldLvl);

private:
    const std::vector<std::int64_t>& TraitsOnLevel();
    void ShowValue(std::int64_t slots) const;
    void ShowIncrease(std::int64_t increase) const;

    Bound<Node> _dash{this, "dash"};
    Bound<Text> _trait{this, "trait"};
    Bound<LocalizedText> _additionalText{this, "additionalText"};
    Bound<Text> _animatedTrait{this, "animatedTrait"};
    std::optional<std::vector<std::int64_t>> _traitsOnLevel;
};

/// The skill move stars.
class SkillContainer final : public Core::UI::ComponentEx {
public:
    static std::int64_t SkillMovesAt(const PlayerExpanded& player, std::int64_t grade);

    void SetupDefault() const;
    void SetupPlayer(const PlayerExpanded& player) const;
    void SetupUpgradePlayerData(std::int64_t skillMoveValue, std::int64_t additionalSkill) const;
    void SetupUpgradedPlayerData(std::int64_t afterMoveValue, std::int64_t beforeMoveValue) const;
    void SetupUpgradePlayerData(std::int64_t skillMoveValue) const;

private:
    void ShowRating(std::int64_t rating) const;

    Bound<Node> _dash{this, "dash"};
    Bound<StarRatingDisplay> _ratingDisplay{this, "ratingDisplay"};
};

/// The player value line: the card's price, or the one that the next grade would fetch.
class PlayerValueContainer final : public Core::UI::ComponentEx {
public:
    void SetupDefault() const;
    void SetupPlayer(const PlayerExpanded& player) const;
    void SetupUpgradePlayerData(const std::optional<std::string>& newSalary) const;

private:
    void ShowValue(const std::optional<std::string>& price) const;

    Bound<Node> _dash{this, "dash"};
    Bound<CurrencyValueDisplay> _playerValue{this, "playerValue"};
    Bound<LocalizedText> _valueText{this, "valueText"};
};

/// How many intensive trainings the card may have, and how many more a grade brings.
class IntensiveTrainingContainer final : public Core::UI::ComponentEx {
public:
    void SetupDefault() { ClearIntensiveTraining(); }
    void ClearIntensiveTraining();
    void SetCurrentValue(std::int64_t current);
    void SetupIntensiveTraining(std::int64_t before, std::int64_t after);

private:
    void ShowValue(std::int64_t value) const;

    Bound<Text> _intensiveTrainingText{this, "intensiveTrainingText"};
    Bound<LocalizedText> _intensiveTrainingAdditionalText{this, "intensiveTrainingAdditionalText"};
    Bound<Node> _dash{this, "dash"};
    Bound<Text> _animatedIntensiveTrainingText{this, "animatedIntensiveTrainingText"};
    std::optional<std::int64_t> _currentValue;
    std::optional<std::int64_t> _nextValue;
};

/// The target's stat panel: its current grade beside the next on the preparation, or the card before and after a
/// craft on its result.
class CraftingPlayerInfo final : public Core::UI::ComponentEx {
public:
    /// No target.
    void SetupDefaultData() const;
    /// The target at its own grade.
    void SetupPlayerData(const Ref<PlayerExpanded>& player) const;
    /// The target at the next grade, priced as the market would price it.
    void SetupUpgradePlayerData(const Ref<PlayerExpanded>& targetPlayer,
                                const std::optional<std::string>& targetPlayerPreviewPrice) const;
    /// Without result data (a retry's success) the intensive-training line is cleared.
    void SetupCraftingSuccessResultPlayerData(const Ref<PlayerExpanded>& playerBeforeCraft,
                                              const Ref<PlayerExpanded>& playerAfterCraft,
                                              const std::optional<PlayerCraftResultData>& craftResultData) const;
    void SetupCraftingFailureResultPlayerData(const Ref<PlayerExpanded>& playerAfterCraft) const;
    /// Every line back to its dash.
    void ResetPlayerInfoData() const;

private:
    void ShowIdentity(const PlayerExpanded& player) const;
    static std::int64_t MaxIntensiveTraining(std::int64_t grade);

    Bound<CraftLevelContainer> _craftLevelContainer{this, "craftLevelContainer"};
    Bound<OvrContainer> _ovrContainer{this, "ovrContainer"};
    Bound<TraitContainer> _traitContainer{this, "traitContainer"};
    Bound<SkillContainer> _skillContainer{this, "skillContainer"};
    Bound<PlayerValueContainer> _playerValueContainer{this, "playerValueContainer"};
    Bound<LocalizedText> _playerName{this, "playerName"};
    Bound<PlayerClassIcon> _playerClassImage{this, "playerClassImage"};
    Bound<IntensiveTrainingContainer> _intensiveTrainingContainer{this, "intensiveTrainingContainer", IfPresent};
};

} // namespace VEXO::Game::UI
