#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace VEXO::Core {
enum class DateTimeUnit;
}

namespace VEXO::Game {

enum class BodyTypeFilter : std::int32_t;
enum class Continent : std::int32_t;
enum class InstructionGroupType : std::int32_t;
enum class InstructionType : std::int32_t;
enum class LocalizationTables : std::int32_t;
enum class PlayerAttributeId : std::int32_t;
enum class PlayerLockState : std::int32_t;
enum class PlayerPosition : std::int32_t;
enum class PlayerStatus : std::int32_t;
enum class TeamColorCategoryEnum : std::int32_t;
enum class TeamColorTypesEnum : std::int32_t;

/// Keys that several features share or that depend on a value. A key that one place uses is written there.
namespace LocalizationKeys {

inline constexpr auto CommonPopupTitle = "$M_COMMON_NOTICE_TITLE";
/// The table's key itself begins with '$'.
inline constexpr auto CommonNetworkError = "$$M_COMMON_NETWORK_ERROR";

inline constexpr auto RemainTimeDayOfWeekPrefix = "MISSION_GAUGE_RESET_DEC_";
inline constexpr std::array RemainTimeDayOfWeek = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};

std::string LocalizationTableToStringKey(LocalizationTables table);

// Bare keys, for `LocalizeKey` and `Localization::GetString`.

std::string GetPlayerBodyTypeLocalizationKey(int uniqueBodyTypeId, bool inUniqueBodyType);
std::string GetPlayerBodyTypeFilterLocalizationKey(BodyTypeFilter bodyType);
std::string GetPlayerAttributeLocalizationKey(PlayerAttributeId attributeId);
std::string GetCrestJerseyTimeKey(Core::DateTimeUnit unit);
const std::array<std::string, 3>& GetRecruitTeamNameKeys();

/// These throw `ArgumentError` for a value outside their enumeration or range.
std::string GetInstructionGroupNameKey(InstructionGroupType instructionGroupType);
std::string GetInstructionAbbreviationKey(InstructionGroupType instructionGroupType, int selectedInstructionIndex);
std::string InstructionTypeToString(InstructionType instructionType);
std::string GetInstructionTypeNameKey(InstructionGroupType instructionGroupType, InstructionType instructionType);
std::string GetInstructionTypeDescriptionKey(InstructionGroupType instructionGroupType,
                                             InstructionType instructionType);
std::string GetParticipationFrequencyKey(int participation);

// Messages, for `Localize` and a label's `SetKey`.

std::string GetReputationLocalizationKey(int reputation);
std::string GetLicenceLocalizationKey(bool isLicensed);
std::string GetPlayerStatusLocalizationKey(PlayerStatus status, bool hasSquadData);
std::string GetPlayerPositionLocalizationKey(PlayerPosition position);
/// What a card's lock button offers in that state: to lock it, that it is unlocking, or to unlock it.
std::string GetLockButtonKey(PlayerLockState lockState);
std::string GetContinentKey(Continent continent);
std::string GetTeamColorCategoryKey(TeamColorCategoryEnum category);
std::string GetTeamColorTypeKey(TeamColorTypesEnum type);
/// Only the home, away and third kits have a name.
std::optional<std::string> GetJerseyTypeKey(int kitType);

std::string GetBannerURLValidationFailedString(int errorCode);
std::string GetGachaValidationFailedString(int errorCode);
/// These two are empty where there is nothing to say.
std::string GetReceiveRewardErrorString(int errorCode);
std::string GetGachaRollsResetDescKey(int resetType);

} // namespace LocalizationKeys

namespace LeaguesLocalization {

std::string GetLeagueDifficultyName(std::optional<int> difficulty);

} // namespace LeaguesLocalization

} // namespace VEXO::Game
