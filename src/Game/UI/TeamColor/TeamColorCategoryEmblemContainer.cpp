/*
 * Builds a team colour's emblem: a level-dependent background with a crest, flag, grade icon or
 * special icon on top. `SetData` finds the static row and hands it to `Show`, which picks the one
 * overlay that fits the row's type. Clubs and nations are resolved through `SubjectOf`, first from
 * the row and then from the team's catch-all assignment. Errors thrown on the way end in the log,
 * not with the caller.
 */
#include "Game/UI/TeamColor/TeamColorCategoryEmblemContainer.h"

#include "Game/Cdn/CdnManager.h"
#include "Game/ConstantData/TeamConstants.h"
#include "Game/Logger/Loggers.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/Resources/ResourcesUtils.h"

namespace VEXO::Game::UI {

namespace {

/// The club or nation that the row names, or else the one for which it stands in this team.
std::optional<std::int64_t> SubjectOf(const Server::StaticTEAMCOLORBOOSTS& row, const char* condition,
                                      TeamColorCatchAllConditions kind, const CatchAllAssignment& catchAll) {
    // A subject written in the row wins; the assignment is consulted only when the row has no
    // integer there.
    if (const Json& named = row.Conditions[condition]; named.IsInteger())
        return named.AsInt64();
    // The pairs run from subject to colour, so the search goes by value: for row 900, the pair {5,
    // 900} yields 5.
    for (const auto& [subjectId, colorId] : catchAll.ValueOr(kind)) {
        if (colorId == row.Id)
            return subjectId;
    }
    return {};
}

/// These have one icon for all levels.
bool IsCatchAllColor(std::int64_t id) {
    using namespace TeamColorConstants;
    // Both bounds are exclusive: the id `ConditionUnitTeam` itself is out, and so is the sum on
    // the right.
    return id > ConditionUnitTeam && id < ConditionUnitNation + ConditionUnitMax;
}

} // namespace

VEXO_COMPONENT(TeamColorCategoryEmblemContainer)

void TeamColorCategoryEmblemContainer::SetData(std::int64_t level, std::int64_t teamColorBoostStaticDataId,
                                               const CatchAllAssignment& catchAll) const {
    try {
        // A failed lookup and the errors that `Show` throws end in the same handler.
        const auto& table = GetState<StaticDataState>().TeamColorBoosts;
        Show(*table->at(std::to_string(teamColorBoostStaticDataId)), level, catchAll);
    } catch (const std::exception& error) {
        Loggers::DefaultLogger.LogError(error.what());
    }
}

void TeamColorCategoryEmblemContainer::Show(const Server::StaticTEAMCOLORBOOSTS& row, std::int64_t level,
                                            const CatchAllAssignment& catchAll) const {
    using enum TeamColorTypesEnum;
    const TeamColorTypesEnum type = TeamColorHandler::StringToTypeEnum(row.Type);
    const std::int64_t iconLevel = TeamColorBoostHandler::GetIconLevel(row, level);

    // The background is set before the checks that can throw, so a row without a nation or icon
    // path still gets its emblem.
    _emblemIcon->SetSprite(*_useBigEmblems ? ResourcesUtils::GetTeamColorBigEmblemIconByLevel(iconLevel)
                                           : ResourcesUtils::GetTeamColorEmblemIconByLevel(iconLevel));
    _nationIcon->SetActive(type == Nation);
    _gradeIcon->SetActive(type == Grade);
    // The special icon also carries the club crest, hence only nation and grade turn it off.
    _specialIcon->SetActive(type != Nation && type != Grade);

    if (type == Club) {
        // A club without a subject falls back to the default crest; a nation has no such default
        // and throws.
        const auto teamId = SubjectOf(row, "teamid", TeamColorCatchAllConditions::ClubId, catchAll);
        _specialIcon->SetSpriteAsync(
            CdnManager::GetTeamCrestSmallLight(teamId.value_or(TeamColorConstants::DefaultCrestTeamID)));
    } else if (type == Nation) {
        const auto nationId = SubjectOf(row, "nationid", TeamColorCatchAllConditions::NationId, catchAll);
        if (!nationId)
            throw ArgumentError("A NationId wasn't supplied for a Nation Team Color Boost, possible server error.");
        _nationIcon->SetSpriteAsync(CdnManager::GetLargeFlag(*nationId));
    } else if (type == Grade) {
        _gradeIcon->SetSprite(ResourcesUtils::GetTeamColorGradeIconById(row.Id));
    } else if (row.Icon.empty()) {
        throw ArgumentError(
            "A Icon path wasn't supplied for a Special/Normal/Relation Team Color Boost, possible server error.");
    } else {
        _specialIcon->SetSpriteAsync(IsCatchAllColor(row.Id)
                                         ? CdnManager::GetTeamColorBoostDefaultSmallIcon(row.Icon)
                                         : CdnManager::GetTeamColorBoostSmallIcon(row.Icon, iconLevel));
    }
}

} // namespace VEXO::Game::UI
