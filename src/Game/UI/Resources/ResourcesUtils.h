#pragma once

#include "Engine/Base/Enum.h"
#include "Engine/Base/Ref.h"
#include "Game/ConstantData/VipAffectingPlatform.h"
#include "Game/UI/Resources/DivisionIcon.h"

#include <optional>

namespace VEXO::Game {

struct RankData;
enum class Continent : std::int32_t;
enum class PlayerLockState : std::int32_t;

/// The game's own art, by what it stands for. All of it is at hand, so nothing here has to be awaited.
///
/// A sprite's key is looked up in content/config/ArtKeys.json, then in content/art/keyed/, then in the downloaded
/// bundles; a template's key is the name of a layout. Missing art is a `KeyNotFoundError` unless a comment says
/// otherwise.
namespace UI::ResourcesUtils {

/// The class whose card art stands in for that of the others.
inline constexpr std::int64_t DefaultCardClassId = 300;

/// The class's own layout, or else "PlayerCard".
Template GetPlayerCardTemplate(std::int64_t classId);
/// Both are 480 x 668. The cover lies over the portrait and holds the name band, from 428 to 518. When neither class
/// has them, the background is a placeholder and the cover is empty.
Sprite GetCardBackground(std::int64_t classId, std::int64_t defaultClassId = DefaultCardClassId);
Sprite GetCardPhotoCover(std::int64_t classId, std::int64_t defaultClassId = DefaultCardClassId);

/// These are empty when there is none.
Sprite GetClassIcon(std::int64_t classId);
Sprite GetTeamNameIcon(int teamIndex);
Template GetAnimatedClassIcon(const std::string& classId);
Template GetPlayerSpecialEffect(std::int64_t classId);
Template GetPlayerDetailsTotalBackground(const std::string& cardEffectId);
Template GetPlayerDetailsBackground(const std::string& cardEffectId);
Template GetPlayerDetailsTabsBackground(const std::string& cardEffectId);
/// The region's variant if there is one.
Template GetStartScreen(const std::optional<std::string>& startScreenName, const std::optional<std::string>& region);

/// A grade's number, and the plate under it by the colour that the static table names.
Sprite GetCraftIcon(std::int64_t craftGrade);
Sprite GetCraftIconBg(const std::string& bg);

/// These are white, to be tinted.
Sprite GetRoleIcon(const std::string& roleType);
Sprite GetTraitAddIcon();
Sprite GetTraitLockIcon();
Sprite GetAbilityIcon(const std::string& abilityName);
Sprite GetContinentIcon(Continent continent);
Sprite GetVipAffectingPlatformSprite(VipAffectingPlatform vipAffectingPlatform);
/// The state itself, and what a tap would make of it. Empty for an unknown state.
Sprite GetLockStatusIcon(PlayerLockState lockState);
Sprite GetLockButtonIcon(PlayerLockState lockState);

Sprite GetVipActiveSprite();
Sprite GetZyVipActiveSprite();
Sprite GetMobileVipSprite(bool active);
/// Throws `ArgumentError` for an unknown id.
Sprite GetVipSmallEmblemActiveSprite(std::int64_t vipId);

Sprite GetTeamColorEmblemIconByLevel(std::int64_t iconLevel);
Sprite GetTeamColorBigEmblemIconByLevel(std::int64_t iconLevel);
Sprite GetTeamColorGradeIconById(std::int64_t id);

/// `division` is a code such as "CLG1", or "NORANK".
Sprite GetManagerDivisionIconSprite(const std::string& division);
Sprite GetManagerRankGroupIcon(int group);
Template GetClubRankDivisionIcon();

/// A mode with no emblem of its own for a division shares the manager mode's. An unknown division is unranked.
DivisionIconTemplate GetNormalDivisionIcon(const std::string& division);
DivisionIconTemplate Get2V2DivisionIcon(const std::string& division, bool chineseRegion);
DivisionIconTemplate GetManagerDivisionIcon(const std::string& division, bool chineseRegion);
DivisionIconTemplate GetTarvDivisionIcon(const std::string& division);
DivisionIconTemplate GetModeSelectNoRankObject();
/// The emblem of the mode whose record `highestRank` is. Throws `ArgumentError` when it is none of the three.
DivisionIconTemplate GetRankIconTemplate(const Ref<RankData>& highestRank, const std::string& rankName,
                                         const std::string& region, const Ref<RankData>& rankData,
                                         const Ref<RankData>& managerRankData, const Ref<RankData>& rank2VS2Data);

} // namespace UI::ResourcesUtils

} // namespace VEXO::Game
