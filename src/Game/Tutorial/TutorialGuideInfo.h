#pragma once

#include "Engine/Base/OrderedMap.h"
#include "Engine/Scene/Geometry.h"
#include "Server/TutorialRecords.h"

#include <array>

namespace VEXO::Server {
struct StaticM_FEGUIDE;
struct StaticM_FEGUIDE_Step;
} // namespace VEXO::Server

namespace VEXO::Game {

namespace TutorialConstants {

inline constexpr float SCREEN_WIDTH = 1080;
inline constexpr float SCREEN_HEIGHT = 1920;
/// Between a step's mask and its text.
inline constexpr float TEXT_VERTICAL_OFFSET = 220;
inline constexpr std::array<std::int64_t, 3> PlayersSpidsUsedInManagementTutorial{300176580, 300158023, 300020801};
inline constexpr std::int64_t PlayerManagementPlayersGrade = 1;

} // namespace TutorialConstants

enum class GuidePlayType { Forced, Select };

/// A step points at the real screen, or shows an illustration in a popup. Templates are no longer shown.
enum class StepUIType { Real, Popup, Template };
enum class StepAnchorType { Top, Bottom, Center };
enum class GuideCheckType { FantasyTeamCheck };

/// One step of a guide. Whatever the row leaves out or spells wrongly is absent.
struct TutorialStepInfo {
    static TutorialStepInfo From(const Server::StaticM_FEGUIDE_Step& row, std::int64_t guideId);

    std::int64_t GuideId = 0;
    std::int64_t Index = 0;
    /// The seconds before it can be dismissed.
    std::int64_t TimeInterval = 0;
    std::optional<StepUIType> UiType;
    /// The mask's centre, from the top left of the reference screen.
    std::optional<Vector2> MaskPosition;
    std::optional<Vector2> MaskSize;
    /// With a value, this replaces the position's y by a distance from that edge of the actual screen.
    std::optional<StepAnchorType> AnchorType;
    std::optional<std::int64_t> AnchorValue;
};

/// A row of the table of guides. The checks and the match group are the server's business.
struct TutorialGuideInfo {
    static TutorialGuideInfo From(const Server::StaticM_FEGUIDE& row, std::int64_t guideId);

    std::int64_t GuideId = 0;
    std::string Name;
    std::vector<GuidePlayType> GuideType;
    std::int64_t MaxStep = 0;
    std::vector<TutorialStepInfo> Steps;
    std::optional<GuideCheckType> Check1;
    std::optional<GuideCheckType> Check2;
    std::optional<std::int64_t> Check1Num;
    std::optional<std::int64_t> Check2Num;
    std::string MatchGroupId;
    std::string CheckLogicalFunction;
};

/// Every guide, and which of them the server counts as completed: what the tutorial's rules choose from.
struct TutorialGuideBook {
    Ref<Server::MPlayGuide> GuideStatus = MakeRef<Server::MPlayGuide>();
    OrderedMap<std::int64_t, TutorialGuideInfo> Guides;
};

} // namespace VEXO::Game
