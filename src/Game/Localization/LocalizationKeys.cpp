/*
 * Turns enum values, ids and error codes into the keys under which their texts are stored. Most
 * functions are `ChooseKey` tables whose last argument serves values that aren't listed; without
 * one, such a value gives an empty string. Keys that start with '$' are messages for `Localize` or
 * `GetStringByPrefix`, while bare ones are for `GetString` or `LocalizeKey`, so the two kinds
 * can't be swapped. The instruction keys are built in steps, from the group's key to the type's
 * and then to its description. Only `GetLeagueDifficultyName` looks up a text itself, for which
 * `Localization` must be registered.
 */
#include "Game/Localization/LocalizationKeys.h"

#include "Core/Utils/DateTimeUtils.h"
#include "Engine/Base/Strings.h"
#include "Engine/Base/Unicode.h"
#include "Game/ConstantData/FilterConstants.h"
#include "Game/ConstantData/ShopConstants.h"
#include "Game/ConstantData/TacticConstants.h"
#include "Game/Localization/KeyTable.h"
#include "Game/Localization/Localization.h"
#include "Server/ErrorCodes.h"

#include <fmt/core.h>

#include <cctype>

namespace VEXO::Game {

using Server::ErrorCodeGameServer;

namespace LocalizationKeys {

// `Localization::Get` and `ReadAhead` both name collections through this table, so a new
// enumerator needs an entry here; without one its name is empty. The names can't be derived from
// the enumerators: `TrainingCoachNames`, for example, has an underscore in its collection name.
std::string LocalizationTableToStringKey(LocalizationTables table) {
    using enum LocalizationTables;
    return ChooseKey(table, {{MLanguageString, "M_LANGUAGESTRING"},
                             {LanguageString, "LANGUAGESTRING"},
                             {LeagueNames, "LEAGUENAMES"},
                             {ManagerNames, "MANAGERNAMES"},
                             {MissionDescription, "MISSIONDESCRIPTION"},
                             {NationNames, "NATIONNAMES"},
                             {StadiumNames, "STADIUMNAMES"},
                             {TeamColorBoostDescs, "TEAMCOLORBOOSTDESCS"},
                             {TeamColorBoostNames, "TEAMCOLORBOOSTNAMES"},
                             {TeamNames, "TEAMNAMES"},
                             {TrainingCoachNames, "TRAININGCOACH_NAMES"}});
}

std::string GetPlayerBodyTypeLocalizationKey(int uniqueBodyTypeId, bool inUniqueBodyType) {
    using enum BodyTypeFilter;
    // Ids 1 to 9 are lean, regular and stocky in each of three heights.
    const bool isListed = uniqueBodyTypeId >= 1 && uniqueBodyTypeId <= PlayerConstants::MaxPlayerBodyType;
    // The build repeats every three ids: 1, 4 and 7 give 0 (lean), 5 gives (5 - 1) % 3 = 1
    // (regular), and 9 gives 2 (stocky). An id outside the range counts as regular.
    const int build = isListed ? (uniqueBodyTypeId - 1) % 3 : 1;
    const auto builds =
        inUniqueBodyType ? std::array{LeanUnique, RegularUnique, StockyUnique} : std::array{Lean, Regular, Stocky};
    return GetPlayerBodyTypeFilterLocalizationKey(builds.at(build));
}

// Any filter without an entry gets the general body type label instead of an empty key.
std::string GetPlayerBodyTypeFilterLocalizationKey(BodyTypeFilter bodyType) {
    using enum BodyTypeFilter;
    return ChooseKey(bodyType,
                     {{Lean, "PLAYERINFO_BODYTYPE_LEAN"},
                      {Regular, "PLAYERINFO_BODYTYPE_REGULAR"},
                      {Stocky, "PLAYERINFO_BODYTYPE_STOCKY"},
                      {LeanUnique, "BODYTYPE_NEW_CATEGORY_UNIQUE_1"},
                      {RegularUnique, "BODYTYPE_NEW_CATEGORY_UNIQUE_2"},
                      {StockyUnique, "BODYTYPE_NEW_CATEGORY_UNIQUE_3"}},
                     "TRANSFERMARKET_DETAIL_SEARCH_BODYTYPE_BODYTYPE");
}

std::string GetPlayerAttributeLocalizationKey(PlayerAttributeId attributeId) {
    // These values have no key, so the bare enumerator name is returned and a lookup with it is
    // not expected to match the attribute prefix.
    if (attributeId == PlayerAttributeId::None || !IsEnumDefined(attributeId))
        return EnumName(attributeId);
    // "Goalkeeper" is shortened before the upper-casing, as it is searched for in mixed case. A
    // name of the form "GoalkeeperX" becomes "M_COMMON_ATTRIBUTES_GKX".
    return "M_COMMON_ATTRIBUTES_" + Unicode::ToUpper(Strings::Replace(EnumName(attributeId), "Goalkeeper", "GK"));
}

// Units other than these three give an empty key.
std::string GetCrestJerseyTimeKey(Core::DateTimeUnit unit) {
    using enum Core::DateTimeUnit;
    return ChooseKey(unit, {{Days, "CREST_JERSEY_TEAMSETTING_DAY"},
                            {Hours, "CREST_JERSEY_TEAMSETTING_HOUR"},
                            {Minutes, "CREST_JERSEY_TEAMSETTING_MIN"}});
}

// The order matters: `Localization::GetRecruitTeamName` uses the team's index as the position, so
// 0 is the team ending in A. The array is built once, and the reference stays valid until the
// program ends.
const std::array<std::string, 3>& GetRecruitTeamNameKeys() {
    static const std::array<std::string, 3> keys = {"M_TR_COACH_RECRUIT_HIRETEAM_A", "M_TR_COACH_RECRUIT_HIRETEAM_B",
                                                    "M_TR_COACH_RECRUIT_HIRETEAM_C"};
    return keys;
}

// `TEXTs` is indexed by the enumerator's number, so its order must follow the enum. A defined
// group that lies beyond its end makes `at` throw.
std::string GetInstructionGroupNameKey(InstructionGroupType instructionGroupType) {
    if (!IsEnumDefined(instructionGroupType))
        throw ArgumentError("InstructionGroupEnum had not have a properly bound value: " +
                            EnumName(instructionGroupType));
    return std::string("M_") + InstructionConstants::TEXTs.at(static_cast<std::size_t>(instructionGroupType));
}

// Indices start at 1. Anything lower means the group as a whole, whose key ends in "_ABBR"; index
// 2 gives the same key with "_2" added.
std::string GetInstructionAbbreviationKey(InstructionGroupType instructionGroupType, int selectedInstructionIndex) {
    const std::string key = GetInstructionGroupNameKey(instructionGroupType) + "_ABBR";
    return selectedInstructionIndex < 1 ? key : fmt::format("{}_{}", key, selectedInstructionIndex);
}

std::string InstructionTypeToString(InstructionType instructionType) {
    if (!IsEnumDefined(instructionType))
        throw ArgumentError("Unknown instruction type " + EnumName(instructionType));
    if (instructionType == InstructionType::None)
        return {};
    // The stored keys use the spelling "DEFENCE". The loop below would produce
    // "COME_BACK_ON_DEFENSE", so this case has to come first.
    if (instructionType == InstructionType::ComeBackOnDefense)
        return "COME_BACK_ON_DEFENCE";

    std::string words;
    for (const char letter : EnumName(instructionType)) {
        // An underscore goes before each capital except at the start, so "ComeBack" becomes
        // "Come_Back" and then "COME_BACK". Adjacent capitals are split too: "AB" would become
        // "A_B".
        if (std::isupper(letter) && !words.empty())
            words += '_';
        words += letter;
    }
    return Unicode::ToUpper(words);
}

// Throws `ArgumentError` when either value is undefined, since both helpers check their own. For
// `None` the second part is empty, so the key ends in the underscore.
std::string GetInstructionTypeNameKey(InstructionGroupType instructionGroupType, InstructionType instructionType) {
    return GetInstructionGroupNameKey(instructionGroupType) + "_" + InstructionTypeToString(instructionType);
}

// Extends the name's key, so a change to how that is built also moves the descriptions.
std::string GetInstructionTypeDescriptionKey(InstructionGroupType instructionGroupType,
                                             InstructionType instructionType) {
    return GetInstructionTypeNameKey(instructionGroupType, instructionType) + "_DESC";
}

// Only levels 1 to 3 have texts; 0 and 4 throw instead of yielding a key that leads nowhere.
std::string GetParticipationFrequencyKey(int participation) {
    if (participation < 1 || participation > 3)
        throw ArgumentError(fmt::format("participation is out of range: {}", participation));
    return fmt::format("M_PLAYERTACTICS_AI_LEVEL{}", participation);
}

std::string GetReputationLocalizationKey(int reputation) {
    // The 0 before the placeholder is a literal, not padding: 3 gives "..._03", but 10 would give
    // "..._010".
    return fmt::format("$STR_FAN_PLAYER_INTERNREP_0{0}", reputation);
}

std::string GetLicenceLocalizationKey(bool isLicensed) {
    return isLicensed ? "$M_PLAYERINFO_COPYRIGHT_STATUS_ON" : "$M_PLAYERINFO_COPYRIGHT_STATUS_OFF";
}

// Without squad data the given status is ignored and `Substitute` stands in for it. That value
// isn't listed, so it falls through to the substitute's text, as does any other unlisted status.
std::string GetPlayerStatusLocalizationKey(PlayerStatus status, bool hasSquadData) {
    using enum PlayerStatus;
    return ChooseKey(
        hasSquadData ? status : Substitute,
        {{Field, "$M_PLAYERLIST_FIRST"}, {Reserved, "$M_PLAYERLIST_RES"}, {Unregistered, "$M_PLAYERLIST_UNREGISTED"}},
        "$M_PLAYERLIST_SUB");
}

std::string GetPlayerPositionLocalizationKey(PlayerPosition position) {
    using enum PlayerPosition;
    // Compares by number, so the single positions must stay between `GK` and `LW` in the enum.
    // Their keys hold that number, so renumbering the enum would pick other texts.
    if (position >= GK && position <= LW)
        return fmt::format("$COMMON_POSITION_{0}", static_cast<int>(position));
    if (position == GROUP_FW || position == GROUP_MF || position == GROUP_DF)
        return fmt::format("$COMMON_POSITION{0}", EnumName(position));
    // A value that is neither a position nor a known group returns its name without '$', which
    // `GetStringByPrefix` then shows as it is.
    return position == GROUP_ALL ? "$M_TM_SEARCH_TC_ALL" : EnumName(position);
}

// A continent without an entry is shown as "all".
std::string GetContinentKey(Continent continent) {
    using enum Continent;
    return ChooseKey(continent,
                     {{Europe, "$M_TM_SEARCH_COUNTRY_EUROPE"},
                      {Africa, "$M_TM_SEARCH_COUNTRY_AFRICA"},
                      {SouthAmerica, "$M_TM_SEARCH_COUNTRY_SOUTHAMERICA"},
                      {Asia, "$M_TM_SEARCH_COUNTRY_ASIA"},
                      {Oceania, "$M_TM_SEARCH_COUNTRY_OCEANIA"},
                      {NorthAndCentralAmerica, "$M_TM_SEARCH_COUNTRY_NORTHCENTRALAMERICA"}},
                     "$M_TM_SEARCH_COUNTRY_ALL");
}

std::string GetTeamColorCategoryKey(TeamColorCategoryEnum category) {
    using enum TeamColorCategoryEnum;
    return ChooseKey(category,
                     {{Affiliation, "$M_TEAMCOLOR_FILTER_AFFILIATION"},
                      {Enhance, "$M_TEAMCOLOR_FILTER_ENHANCE"},
                      {Feature, "$M_TEAMCOLOR_FILTER_FEATURE"}},
                     "$M_TRANSFER_MARKET_ALL");
}

// Shares its text for unlisted types with `GetTeamColorCategoryKey`, so changing that text affects
// both filters.
std::string GetTeamColorTypeKey(TeamColorTypesEnum type) {
    using enum TeamColorTypesEnum;
    return ChooseKey(type,
                     {{Club, "$M_TM_SEARCH_TC_CLUB"},
                      {Nation, "$M_TM_SEARCH_TC_NATION"},
                      {Special, "$M_TM_SEARCH_TC_SPECIAL"},
                      {Grade, "$M_TM_SEARCH_TC_GRADE"},
                      {Normal, "$M_TM_SEARCH_TC_NORMAL"},
                      {Relation, "$M_TM_SEARCH_TC_RELATIONSHIP"}},
                     "$M_TRANSFER_MARKET_ALL");
}

// The kit types are not contiguous: 0, 1 and 3 have a key, while 2 gives no value. `ChooseKey`
// reports an unlisted type as an empty string, which is turned into no value here.
std::optional<std::string> GetJerseyTypeKey(int kitType) {
    const std::string key =
        ChooseKey(kitType, {{0, "$COMMON_HOME"}, {1, "$COMMON_AWAY"}, {3, "$M_UNIFORM_SETTING_THIRD"}});
    return key.empty() ? std::nullopt : std::optional(key);
}

// The three membership errors share one message. Any code that isn't listed, even one unrelated to
// banners, reads as the end of the sale.
std::string GetBannerURLValidationFailedString(int errorCode) {
    using enum ErrorCodeGameServer;
    return ChooseKey(ErrorCodeGameServer{errorCode},
                     {{EVENT_TAB_BANNER_UNAVAILABLE_DAY, "$M_CASHSHOP_WEBMALL_FAIL_DAY_END"},
                      {EVENT_TAB_BANNER_WRONG_PLATFORM, "$M_CASHSHOP_WEBMALL_FAIL_PLATFORM"},
                      {EVENT_TAB_BANNER_INVALID_IGR_STATUS, "$M_CASHSHOP_WEBMALL_FAIL_NO_VIP"},
                      {EVENT_TAB_BANNER_NOT_ENOUGH_VIP_LEVEL, "$M_CASHSHOP_WEBMALL_FAIL_NO_VIP"},
                      {EVENT_TAB_BANNER_NOT_ENOUGH_MVIP_LEVEL, "$M_CASHSHOP_WEBMALL_FAIL_NO_VIP"}},
                     "$M_CASHSHOP_WEBMALL_FAIL_SALE_END");
}

// Like the banner's version, but with texts of its own for events and an extra case for being
// outside the event's time.
std::string GetGachaValidationFailedString(int errorCode) {
    using enum ErrorCodeGameServer;
    return ChooseKey(ErrorCodeGameServer{errorCode},
                     {{EVENT_GACHA_NOT_IN_TIME, "$M_CASHSHOP_WEBMALL_FAIL_EVENT_END"},
                      {EVENT_GACHA_UNAVAILABLE_DAY, "$M_CASHSHOP_WEBMALL_FAIL_EVENT_DAY_END"},
                      {EVENT_GACHA_WRONG_PLATFORM, "$M_CASHSHOP_WEBMALL_FAIL_PLATFORM"},
                      {EVENT_GACHA_INVALID_IGR_STATUS, "$M_CASHSHOP_WEBMALL_FAIL_EVENT_NO_VIP"},
                      {EVENT_GACHA_NOT_ENOUGH_VIP_LEVEL, "$M_CASHSHOP_WEBMALL_FAIL_EVENT_NO_VIP"},
                      {EVENT_GACHA_NOT_ENOUGH_MVIP_LEVEL, "$M_CASHSHOP_WEBMALL_FAIL_EVENT_NO_VIP"}},
                     "$M_CASHSHOP_WEBMALL_FAIL_SALE_END");
}

// Several codes that `GetGachaValidationFailedString` tells apart share one message here, such as
// a wrong platform and a wrong day.
std::string GetReceiveRewardErrorString(int errorCode) {
    using enum ErrorCodeGameServer;
    switch (ErrorCodeGameServer{errorCode}) {
    case WEBMALL_EVENT_GACHA_NOT_FOUND:
    case WEBMALL_EVENT_GACHA_BLUEMARBLE_NOT_FOUND:
    case ACCUMULATE_REWARD_NOT_AVAILABLE:
    case NOT_ENOUGH_ROLL:
    case CONTINUOUS_REWARD_NOT_AVAILABLE:
        return "$M_CASHSHOP_WEBMALL_GET_REWARD_ERROR_COMMON";
    case EVENT_GACHA_NOT_IN_TIME:
        return "$M_CASHSHOP_WEBMALL_FAIL_EVENT_END";
    case EVENT_GACHA_UNAVAILABLE_DAY:
    case EVENT_GACHA_WRONG_PLATFORM:
    case EVENT_GACHA_INVALID_IGR_STATUS:
    case EVENT_GACHA_NOT_ENOUGH_VIP_LEVEL:
    case EVENT_GACHA_NOT_ENOUGH_MVIP_LEVEL:
    case WEBMALL_USER_IS_ENDED:
    case NONE_EXISTING_ACCUMULATE_REWARD:
        return "$M_CASHSHOP_WEBMALL_GET_REWARD_ERROR_ITEM";
    case ALREADY_RECEIVED_ACCUMULATE_REWARD:
    case ALL_REWARDS_RECEIVED:
        return "$M_CASHSHOP_WEBMALL_GET_REWARD_ERROR_ALREADY";
    case WEBMALL_EVENT_GACHA_ACCUMULATE_REWARD_RESET:
        return "$M_CASHSHOP_WEBMALL_GET_REWARD_ERROR_EVENT_RESET";
    default:
        // Unlike the two functions above, an unknown code gives an empty string, so a caller has
        // to handle having no message.
        return {};
    }
}

// The lock state's number is the index: 0 offers locking, 1 shows unlocking in progress, and 2
// offers unlocking. The array must follow the order of `PlayerLockState`; a number beyond it
// throws `std::out_of_range`.
std::string GetLockButtonKey(PlayerLockState lockState) {
    constexpr std::array Keys = {"$M_PLAYERINFO_LOCK_BUTTON", "$M_PLAYERINFO_UNLOCKING_BUTTON",
                                 "$M_PLAYERINFO_UNLOCK_BUTTON"};
    return Keys.at(static_cast<std::size_t>(lockState));
}

// A reset type other than these three gives an empty key.
std::string GetGachaRollsResetDescKey(int resetType) {
    using namespace WebMallConstants;
    return ChooseKey(resetType, {{GachaRollsResetTypeNone, "$M_CASHSHOP_WEBMALL_ACC_DES_NONE"},
                                 {GachaRollsResetTypeDaily, "$M_CASHSHOP_WEBMALL_ACC_DES_DAILY"},
                                 {GachaRollsResetTypeWeekly, "$M_CASHSHOP_WEBMALL_ACC_DES_WEEKLY"}});
}

} // namespace LocalizationKeys

std::string LeaguesLocalization::GetLeagueDifficultyName(std::optional<int> difficulty) {
    static constexpr const char* InvalidDifficulty = "INVALID_DIFFICULTY";
    // No difficulty becomes 0, which isn't listed and so ends as invalid. The numbers have gaps:
    // 13 gives "LEAGUE_PRO_LABEL1", while 4 to 10 and 18 to 30 give nothing.
    const std::string key = ChooseKey(difficulty.value_or(0), {{1, "LEAGUE_BEGINNER_LABEL"},
                                                               {2, "LEAGUE_AMATEUR_LABEL1"},
                                                               {3, "LEAGUE_AMATEUR_LABEL2"},
                                                               {11, "LEAGUE_SEMI_LABEL1"},
                                                               {12, "LEAGUE_SEMI_LABEL2"},
                                                               {13, "LEAGUE_PRO_LABEL1"},
                                                               {14, "LEAGUE_PRO_LABEL2"},
                                                               {15, "LEAGUE_WORLD_LABEL1"},
                                                               {16, "LEAGUE_WORLD_LABEL2"},
                                                               {17, "LEAGUE_LEGEND_LABEL"},
                                                               {31, "LEAGUE_ULTIMATE_LABEL_1"},
                                                               {32, "LEAGUE_ULTIMATE_LABEL_2"},
                                                               {33, "LEAGUE_ULTIMATE_LABEL_3"}});
    // Returning here keeps an empty key from being looked up.
    if (key.empty())
        return InvalidDifficulty;
    // Only `LanguageString` is asked, and a miss raises no `StringMissed`. A listed difficulty
    // whose text is missing looks the same to the caller as an invalid one.
    return Core::ServiceLocator::Get<Localization>()
        .GetStringFromTable(LocalizationTables::LanguageString, key)
        .value_or(InvalidDifficulty);
}

} // namespace VEXO::Game
