#pragma once

#include "Core/UI/IScreenManager.h"
#include "Engine/Base/Enum.h"
#include "Engine/Scene/Node.h"
#include "Game/Localization/LocalizedText.h"
#include "Server/TrainerRecords.h"

#include <map>
#include <vector>

namespace VEXO::Game {

VEXO_ENUM(TraitType, Player, Trainer);

/// The coach lists that keep filters of their own.
enum class CoachFilterSource { CoachManagementTab, CoachAssignmentTab };

/// The lowest and the highest grade, both included.
using CoachGradeRange = std::pair<int, int>;

/// Explains a list of a player's or a coach's traits.
struct TraitInfoPopupConfig {
    static constexpr const char* PopupName = "TraitInfoPopup";

    std::vector<int> TraitIds;
    /// By trait id; empty for traits without levels.
    std::map<int, int> TraitLevels;
    Game::TraitType TraitType{};
};

/// Asks before a candidate of a slate is hired, and hires him.
struct TrainingCoachHirePopupConfig {
    static constexpr const char* PopupName = "TrainingCoachHirePopup";

    struct Result : Core::UI::PopupResult {
        bool Confirmed = false;
        bool Succeeded = false;
        /// The staff is full: the popup's own count, or the server's answer. Only then does the limit need telling;
        /// any other failure has had its error popup.
        bool IsCoachLimitReached = false;
    };

    Ref<Server::TrainerCandidateInfo> TrainerToHire;
};
struct TrainingCoachHireSuccessPopupConfig {
    static constexpr const char* PopupName = "TrainingCoachHireSuccessPopup";
    Ref<Server::TrainerCandidateInfo> HiredTrainer;
};
struct TrainingCoachHireFailPopupConfig {
    static constexpr const char* PopupName = "TrainingCoachHireFailPopup";
};

/// A coach's information, growth and firing.
struct TrainingCoachManagementPopupConfig {
    static constexpr const char* PopupName = "TrainingCoachManagementPopup";

    enum class CoachManagementTabs { Info, Growth, Fire };
};
/// What a growth gave.
struct TrainingCoachGrowthResultPopupConfig {
    static constexpr const char* PopupName = "TrainingCoachGrowthResultPopup";
};
/// A range of grades for a coach list, picked under the opener's grade button.
struct TrainingCoachGradeFilterPopupConfig {
    /// The opener's grade button, under which the panel opens.
    Node ButtonCanvas;
    /// The opener's label of the range, which follows the taps; may be null.
    Handle<LocalizedText> GradeLabel;
    CoachFilterSource FilterSource{};
    bool IsDarkTheme = false;
    /// One popup in two looks.
    std::string PopupName = IsDarkTheme ? "TrainingCoachGradeFilterPopupDark" : "TrainingCoachGradeFilterPopup";
};
/// Up to three traits that a coach list's coaches must have.
struct TrainingCoachTraitsFilterPopupConfig {
    static constexpr const char* PopupName = "TrainingCoachTraitsFilterPopup";
    CoachFilterSource FilterSource{};
};
/// The coaches without a player in the squad of the assignment under way.
struct UnAssignedCoachesPopupConfig {
    static constexpr const char* PopupName = "UnAssignedCoachesPopup";
    CoachFilterSource FilterSource = CoachFilterSource::CoachAssignmentTab;
};
/// Asks before a new slate of candidates is bought.
struct InstantRecruitmentConfirmationPopupConfig {
    static constexpr const char* PopupName = "InstantRecruitmentConfirmationPopup";

    std::int64_t BaseCostCp = 0;
    std::int64_t TotalCostCp = 0;
    std::vector<int> FiveGradeGuaranteeTeamList;
};
/// What a recruitment team brings at each level.
struct RecruitmentAbilityPopupConfig {
    static constexpr const char* PopupName = "RecruitmentAbilityPopup";
};
/// Raises a recruitment team by one level.
struct RecruitmentTeamUpgradePopupConfig {
    static constexpr const char* PopupName = "RecruitmentTeamUpgradePopup";

    int TeamIndex = 0;
    std::string TeamName;
    int CurrentLevel = 0;
};

} // namespace VEXO::Game
