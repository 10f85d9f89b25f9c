/*
 * Chooses the icon that fits a division and a ranked mode and places it in a container, and
 * separately draws the club rank as a tier colour with a number.
 */
#include "Game/UI/Resources/DivisionIcons.h"

#include "Game/Localization/Localization.h"
#include "Game/UI/Resources/ResourcesUtils.h"

namespace VEXO::Game::UI {

VEXO_COMPONENT(ClubRankDivisionIcon)

DivisionIconTemplate GetDivisionIconForGivenMode(RankDivisions division, const std::string& rankedMode,
                                                 bool chineseRegion) {
    using namespace RankDivisionsTypes;
    // The names must cover each division, as at() throws for one that is missing.
    const std::string& code = RankHandler::DivisionNames().at(division);
    if (rankedMode == RankTypeManager)
        return ResourcesUtils::GetManagerDivisionIcon(code, chineseRegion);
    if (rankedMode == RankTypeGroup)
        return ResourcesUtils::GetNormalDivisionIcon(code);
    if (rankedMode == RankType2VS2)
        return ResourcesUtils::Get2V2DivisionIcon(code, chineseRegion);
    if (rankedMode == RankTypeSsf4VS4)
        return ResourcesUtils::GetTarvDivisionIcon(code);
    throw ArgumentError("Unknown ranked mode " + rankedMode);
}

Handle<DivisionIcon> ShowDivisionIcon(const Node& container, std::int64_t division, const std::string& rankedMode) {
    // A value that matches no division falls back to the unrated icon instead of failing.
    const auto known = RankHandler::GetDivisionFromValue(division).value_or(RankDivisions::DivisionUnrated);
    const bool isChina = Core::ServiceLocator::Get<Localization>().GetRegion() == "cn";
    // One division at a time: an icon left from the last update would stand beside, or show through, the new one.
    container.DestroyChildren();
    return GetDivisionIconForGivenMode(known, rankedMode, isChina).Instantiate(container);
}

void ClubRankDivisionIcon::SetDivision(std::int64_t division) const {
    const auto index = RankHandler::GetClubRankDivisionIndex(division);
    _noRankObject->SetActive(!index);
    _rankMainObject->SetActive(index.has_value());
    if (!index)
        return;
    // Each tier spans RanksPerTier indices; an index beyond the last colour keeps that colour.
    _rankMainObject->SetColor(_tierColors->at(std::min<std::size_t>(*index / RanksPerTier, _tierColors->size() - 1)));
    // Numbers count down within a tier: with five ranks per tier, index 7 is in the second tier
    // and shows 5 - 2 = 3.
    _rank->SetText(std::to_string(RanksPerTier - *index % RanksPerTier));
}

} // namespace VEXO::Game::UI
