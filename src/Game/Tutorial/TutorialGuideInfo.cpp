/*
 * Turns rows of the guide table into typed guides and steps. The guide's From parses its own
 * words, then hands each step row to the step's From along with the guide's id. Words and vectors
 * that cannot be read become empty optionals, so one bad cell does not reject the row.
 */
#include "Game/Tutorial/TutorialGuideInfo.h"

#include "Engine/Base/Strings.h"
#include "Game/ConstantData/StaticTables.h"

#include <algorithm>

namespace VEXO::Game {

namespace {

/// `words` are the enumeration's members as the table spells them, in order.
template <class Enum>
std::optional<Enum> ParseWord(std::string_view word, std::initializer_list<std::string_view> words) {
    // The place in the list becomes the enumerator's value: "popup" is at 1 and gives
    // StepUIType::Popup. Reordering either the enumeration or its word list alone would silently
    // change meanings. The match is exact, including case.
    const auto found = std::ranges::find(words, word);
    return found == words.end() ? std::nullopt : std::optional(static_cast<Enum>(found - words.begin()));
}

// "540,960" gives (540, 960), while "540" and "1,2,3" give nothing, as does a part that is not a
// number.
std::optional<Vector2> ParseVector(std::string_view text) {
    const auto parts = Strings::Split(text, ",");
    if (parts.size() != 2)
        return std::nullopt;
    const auto x = Strings::TryParseDouble(parts[0]);
    const auto y = Strings::TryParseDouble(parts[1]);
    if (!x || !y)
        return std::nullopt;
    return Vector2{static_cast<float>(*x), static_cast<float>(*y)};
}

std::optional<GuideCheckType> ParseCheck(std::string_view word) {
    return ParseWord<GuideCheckType>(word, {"fantasy_team_check"});
}

} // namespace

TutorialStepInfo TutorialStepInfo::From(const Server::StaticM_FEGUIDE_Step& row, std::int64_t guideId) {
    return {
        .GuideId = guideId,
        .Index = row.Step,
        .TimeInterval = row.TimeInterval,
        .UiType = ParseWord<StepUIType>(row.UiType, {"real", "popup", "template"}),
        .MaskPosition = ParseVector(row.MaskPosition),
        .MaskSize = ParseVector(row.MaskSize),
        .AnchorType = ParseWord<StepAnchorType>(row.AnchorType, {"top", "bottom", "center"}),
        .AnchorValue = row.AnchorValue,
    };
}

TutorialGuideInfo TutorialGuideInfo::From(const Server::StaticM_FEGUIDE& row, std::int64_t guideId) {
    TutorialGuideInfo guide{
        .GuideId = guideId,
        .Name = row.Name,
        .MaxStep = row.MaxStep,
        .Check1 = ParseCheck(row.Check1),
        .Check2 = ParseCheck(row.Check2),
        .Check1Num = row.Check1Num,
        .Check2Num = row.Check2Num,
        .MatchGroupId = row.MatchgroupId,
        .CheckLogicalFunction = row.CheckLogicalFunction,
    };
    // Unknown words are skipped and repeats dropped, keeping the order of first appearance:
    // "select,forced,select" gives Select, Forced.
    for (const auto& word : Strings::Split(row.GuideType, ",")) {
        const auto type = ParseWord<GuidePlayType>(word, {"forced", "select"});
        if (type && std::ranges::count(guide.GuideType, *type) == 0)
            guide.GuideType.push_back(*type);
    }
    for (const auto& step : row.Steps)
        guide.Steps.push_back(TutorialStepInfo::From(*step, guideId));
    return guide;
}

} // namespace VEXO::Game
