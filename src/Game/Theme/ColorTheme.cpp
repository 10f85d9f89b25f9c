/*
 * Looks colours up by path in one JSON document, which the constructor reads from the
 * configuration and Import can replace as a whole. Each getter walks to a group and lets ColorIn
 * parse the named entry on every call, so nothing is cached and an import shows at the next call.
 * Card classes take a detour through a "default" entry.
 */
#include "Game/Theme/ColorTheme.h"

#include "Game/ConfigFile.h"
#include "Game/ConstantData/PlayerConstants.h"

namespace VEXO::Game {
namespace {

// An entry that is missing and one that is not a string end in the same exception, whose message
// gives the name but not the group.
Color ColorIn(const Json& group, std::string_view name) {
    if (!group[name].IsString())
        throw KeyNotFoundError("The colour theme has no colour '" + std::string(name) + "'");
    return Color::Parse(group[name].AsString()).value();
}

// Relies on the numeric order of the enumeration and on the order of these tests: LWB would also
// pass the later comparisons, so the defence must be tested before the midfield and the attack.
// The GROUP values are matched by equality, apart from the ranges. The words returned are keys of
// "positionColor".
std::string_view LineOf(PlayerPosition position) {
    using enum PlayerPosition;
    if (position == GK)
        return "gk";
    if (position <= LWB || position == GROUP_DF)
        return "defense";
    if (position <= LAM || position == GROUP_MF)
        return "middle";
    if (position <= LW || position == GROUP_FW)
        return "attack";
    throw FormatError("Invalid position");
}

} // namespace

ColorTheme::ColorTheme() : _data(ReadConfigFile("ColorTheme")) {}

Color ColorTheme::GroupRankTeamColor() const {
    return ColorIn(_data["global"], "groupRankTeamColor");
}

Color ColorTheme::GroupRankTeamFontColor() const {
    return ColorIn(_data["global"], "groupRankTeamFontColor");
}

bool ColorTheme::GetUseLightGroupRankTeamCrest() const {
    return _data["global"]["useLightGroupRankTeamCrest"].AsBool();
}

Color ColorTheme::SalaryOverFontColor() const {
    return ColorIn(_data["squadAsset"]["salaryColor"], "over");
}

ColorTheme::TransferMarketColors ColorTheme::TransferMarketAsset() const {
    const Json& popup = _data["transferMarket"]["receiveBpPopup"];
    return {.ReceiveBpPopup = {ColorIn(popup, "infoMessage"), ColorIn(popup, "vipTip")}};
}

Color ColorTheme::GetPositionColor(PlayerPosition position) const {
    return ColorIn(_data["squadAsset"]["positionColor"], LineOf(position));
}

Color ColorTheme::GetClassPlayerFontColor(std::int64_t classId) const {
    return ColorIn(ClassEntry(classId), "fontColor");
}

Color ColorTheme::GetClassPlayerNameColor(std::int64_t classId) const {
    return ClassColorOrDefault(classId, "nameColor");
}

Color ColorTheme::GetClassPlayerSalaryBGColor(std::int64_t classId) const {
    return ClassColorOrDefault(classId, "salaryBGColor");
}

bool ColorTheme::GetClassPlayerIsCrestDarkType(std::int64_t classId) const {
    return ClassEntry(classId)["isCrestDarkType"].AsBool();
}

Color ColorTheme::GetCraftItemTooltipColor(std::string_view typeName) const {
    return ColorIn(_data["craftItem"], typeName);
}

Color ColorTheme::GetTradeCouponTooltipColor(std::string_view typeName) const {
    return ColorIn(_data["tradeCoupon"], typeName);
}

Color ColorTheme::GetRecyclePeriodConditionColor(std::string_view team) const {
    return ColorIn(_data["recycle"][team], "periodConditionColor");
}

Color ColorTheme::GetAvailableScouterCountColor(std::string_view team) const {
    return ColorIn(_data["recycle"][team], "availableScouterCountColor");
}

Color ColorTheme::GetTotalValueMaxLabelColor(std::string_view team, bool isOverCost) const {
    return ColorIn(_data["recycle"][team]["totalValueMaxLabel"], isOverCost ? "overCost" : "normal");
}

// The fallback swaps the entry as a whole. Filling in a single colour that an existing entry lacks
// is the work of ClassColorOrDefault.
const Json& ColorTheme::ClassEntry(std::int64_t classId) const {
    const Json& entry = _data["classPlayer"][std::to_string(classId)];
    return entry.HasValue() ? entry : _data["classPlayer"]["default"];
}

Color ColorTheme::ClassColorOrDefault(std::int64_t classId, std::string_view name) const {
    const Json& entry = ClassEntry(classId);
    // Contains is asked first because ColorIn throws for a missing name. Clear serves as the mark
    // for "not set", so a class that explicitly gives Clear also receives the default's colour.
    const Color own = entry.Contains(name) ? ColorIn(entry, name) : Color::Clear();
    return own != Color::Clear() ? own : ColorIn(_data["classPlayer"]["default"], name);
}

} // namespace VEXO::Game
