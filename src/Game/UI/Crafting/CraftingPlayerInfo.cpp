/*
 * Fills the stat panel of a craft's target, one container per line, and the target's card.
 * CraftingPlayerInfo works out the figures for a grade, a preview of the next grade or a craft's
 * outcome, and passes them to the containers, which switch between a dash and a value and show any
 * gain beside it. OVRs are computed at level 1 throughout, so a difference between two cards does
 * not come from their levels. Slots, skill moves and training limits depend on static data read
 * from the store. CraftingPlayerCard stands apart from the panel and follows the preparation state
 * through its own subscription.
 */
#include "Game/UI/Crafting/CraftingPlayerInfo.h"

#include "Engine/Base/Strings.h"
#include "Game/Handlers/Players/ClubHouseUtil.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Rest/Crafting/CraftingApi.h"
#include "Game/Store/Crafting/CraftingState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/Players/PlayerCard.h"

namespace VEXO::Game::UI {
namespace {

// Reaches the store through the service locator instead of a component, so that static helpers
// such as SkillMovesAt can use it too.
template <class State>
const State& StateOf() {
    return Core::ServiceLocator::Get<Core::Store::StoreRegistry>().GetState<State>();
}

// A gain of 2 becomes "+2" and 0 becomes "+0"; a line that should show nothing for no gain has to
// hide its label itself, as ShowIncrease does.
std::string Increase(std::int64_t amount) {
    return "+" + std::to_string(amount);
}

} // namespace

// The dash stands in for the value, so every setup has to switch both; setting only one would show
// them together or leave the line blank.
void CraftLevelContainer::SetupDefault() const {
    _dash->SetActive(true);
    _gradeIcon->SetActive(false);
    _additionalText->SetActive(false);
}

// Leaves the gain label as it was. A caller that may follow an upgrade display has to run
// SetupDefault first, or the old gain stays beside the new grade.
void CraftLevelContainer::SetupPlayer(const PlayerExpanded& player) const {
    _dash->SetActive(false);
    _gradeIcon->SetActive(true);
    _gradeIcon->SetData(player.Grade());
}

void CraftLevelContainer::SetupUpgradePlayerData(std::int64_t currentGrade, std::int64_t additionalGrade) const {
    // The shorter overload hides the gain label, so it has to run before the label is switched on.
    SetupUpgradePlayerData(currentGrade);
    _additionalText->SetActive(true);
    _additionalText->SetText(Increase(additionalGrade));
}

void CraftLevelContainer::SetupUpgradePlayerData(std::int64_t currentGrade) const {
    _dash->SetActive(false);
    _gradeIcon->SetActive(true);
    _gradeIcon->SetData(currentGrade);
    _additionalText->SetActive(false);
}
VEXO_COMPONENT(CraftLevelContainer)

int OvrContainer::DisplayOvr(const PlayerExpanded& player, const PlayerInfoOverrides& overrides) {
    // The position is the card's first preferred one, whatever position it is playing in. Both
    // sides of a before-and-after comparison go through here, so they are measured the same way.
    return Core::ServiceLocator::Get<PlayerOvrCalculator>().GetFinalOvrForPosition(
        player, PlayerBoostType::GradeBoost, player.PreferredPosition1(), overrides);
}

void OvrContainer::SetupDefault() const {
    _dash->SetActive(true);
    _ovr->SetActive(false);
    _animatedOvr->SetActive(false);
    _additionalText->SetActive(false);
}

// The plain and the animated text carry the same number and have to be changed together.
void OvrContainer::ShowValue(int ovr) const {
    _dash->SetActive(false);
    _ovr->SetActive(true);
    _animatedOvr->SetActive(true);
    _ovr->SetText(std::to_string(ovr));
    _animatedOvr->SetText(std::to_string(ovr));
}

void OvrContainer::SetupPlayer(const PlayerExpanded& player, const PlayerInfoOverrides& overrides) const {
    ShowValue(DisplayOvr(player, overrides));
    _additionalText->SetActive(false);
}

// The new OVR already includes the gain: 92 and 2 show "92" with "+2", not 94.
void OvrContainer::SetupUpgradePlayerData(int newOvr, int additionalOvr) const {
    ShowValue(newOvr);
    _additionalText->SetActive(true);
    _additionalText->SetText(Increase(additionalOvr));
}

void OvrContainer::SetupUpgradePlayerData(int newOvr) const {
    ShowValue(newOvr);
    _additionalText->SetActive(false);
}
VEXO_COMPONENT(OvrContainer)

std::int64_t TraitContainer::GetAllTraitsForLevel(const std::vector<std::int64_t>& traitsOnLevel, std::int64_t level) {
    // A grade past the table's end takes the last entry. With slots {0, 0, 1, 1, 2}, grade 3 gives
    // 1 and grade 9 gives 2; a negative grade or an empty table gives 0.
    if (level < 0 || traitsOnLevel.empty())
        return 0;
    return traitsOnLevel.at(std::min<std::size_t>(static_cast<std::size_t>(level), traitsOnLevel.size() - 1));
}

std::int64_t TraitContainer::GetTraitChangeForLevel(const std::vector<std::int64_t>& traitsOnLevel,
                                                    std::int64_t level) {
    // Grade 0 has nothing below it, and past the end the total no longer grows, so both give 0.
    // With slots {0, 0, 1, 1, 2}, grade 4 gives 2 - 1 = 1 and grade 5 gives 0.
    if (level < 1 || level >= std::ssize(traitsOnLevel))
        return 0;
    const auto at = static_cast<std::size_t>(level);
    return traitsOnLevel.at(at) - traitsOnLevel.at(at - 1);
}

// Built on first use and then kept by the component. The returned reference points into that
// cache, which is not rebuilt once filled.
const std::vector<std::int64_t>& TraitContainer::TraitsOnLevel() {
    if (!_traitsOnLevel) {
        // A row whose key is not a grade of the table's range is left out; a gap counts as no slots.
        const auto& rewards = StateOf<StaticDataState>().PlayerCraftReward;
        // One entry per row, all starting at 0. Three rows with the keys 0, 1 and 5 give three
        // entries: 5 falls outside the range, and entry 2 keeps its 0.
        std::vector<std::int64_t> slots(rewards ? rewards->size() : 0, 0);
        if (rewards) {
            for (const auto& [key, row] : *rewards) {
                const auto grade = Strings::TryParseInt64(key);
                if (grade && *grade >= 0 && *grade < std::ssize(slots))
                    slots.at(static_cast<std::size_t>(*grade)) = row->TraitSlot;
            }
        }
        _traitsOnLevel = std::move(slots);
    }
    return *_traitsOnLevel;
}

void TraitContainer::SetupDefault() const {
    _dash->SetActive(true);
    _trait->SetActive(false);
    _animatedTrait->SetActive(false);
    _additionalText->SetActive(false);
}

void TraitContainer::ShowValue(std::int64_t slots) const {
    _dash->SetActive(false);
    _trait->SetActive(true);
    _animatedTrait->SetActive(true);
    _trait->SetText(std::to_string(slots));
    _animatedTrait->SetText(std::to_string(slots));
}

void TraitContainer::ShowIncrease(std::int64_t increase) const {
    // The label is switched both ways, so a zero gain also removes one left from an earlier
    // display.
    _additionalText->SetActive(increase != 0);
    if (increase != 0)
        _additionalText->SetText(Increase(increase));
}

void TraitContainer::SetupPlayer(std::int64_t lvl) {
    ShowValue(GetAllTraitsForLevel(TraitsOnLevel(), lvl));
    _additionalText->SetActive(false);
}

// The second argument's type picks the overload: a bool lands here and counts one grade's gain, a
// 64-bit grade lands in the one below. Keep the types exact at the call.
void TraitContainer::SetupUpgradePlayerData(std::int64_t newLvl, bool displayStatDifferenceInCaseOfSuccessCrafting) {
    ShowValue(GetAllTraitsForLevel(TraitsOnLevel(), newLvl));
    ShowIncrease(displayStatDifferenceInCaseOfSuccessCrafting ? GetTraitChangeForLevel(TraitsOnLevel(), newLvl) : 0);
}

void TraitContainer::SetupUpgradePlayerData(std::int64_t newLvl, std::int64_t oldLvl) {
    const auto& slots = TraitsOnLevel();
    ShowValue(GetAllTraitsForLevel(slots, newLvl));
    // Subtracts the totals instead of using the single-grade change. With slots {0, 0, 1, 1, 2},
    // going from grade 1 to 4 gives 2 - 0 = "+2", where the last step alone would give 1.
    ShowIncrease(GetAllTraitsForLevel(slots, newLvl) - GetAllTraitsForLevel(slots, oldLvl));
}
VEXO_COMPONENT(TraitContainer)

std::int64_t SkillContainer::SkillMovesAt(const PlayerExpanded& player, std::int64_t grade) {
    const auto& rewards = StateOf<StaticDataState>().PlayerCraftReward;
    // Without the reward table the card's own skill moves are returned whatever the grade, so a
    // preview then shows no gain.
    return rewards ? PlayersHandler::CalculatePlayerSkillMove(player, *rewards, grade) : player.SkillMoves();
}

void SkillContainer::SetupDefault() const {
    _dash->SetActive(true);
    _ratingDisplay->SetActive(false);
}

void SkillContainer::ShowRating(std::int64_t rating) const {
    _dash->SetActive(false);
    _ratingDisplay->SetActive(true);
    _ratingDisplay->ShowSkillMoves(rating);
}

void SkillContainer::SetupPlayer(const PlayerExpanded& player) const {
    ShowRating(SkillMovesAt(player, player.Grade()));
}

// Takes the current value and the gain, unlike the OVR line, which takes the new value. With 3 and
// 1, three stars are shown and the fourth is marked as additional.
void SkillContainer::SetupUpgradePlayerData(std::int64_t skillMoveValue, std::int64_t additionalSkill) const {
    ShowRating(skillMoveValue);
    if (additionalSkill > 0)
        _ratingDisplay->SetAdditionalRating(StarRatingDisplay::StarOfSkillMoves(skillMoveValue + additionalSkill));
}

// Draws the old rating and then marks each star gained: from 3 to 5, stars 4 and 5. With no gain
// the loop does not run and the old rating stands alone.
void SkillContainer::SetupUpgradedPlayerData(std::int64_t afterMoveValue, std::int64_t beforeMoveValue) const {
    ShowRating(beforeMoveValue);
    for (std::int64_t star = beforeMoveValue + 1; star <= afterMoveValue; ++star)
        _ratingDisplay->SetAddedRating(StarRatingDisplay::StarOfSkillMoves(star));
}

void SkillContainer::SetupUpgradePlayerData(std::int64_t skillMoveValue) const {
    ShowRating(skillMoveValue);
}
VEXO_COMPONENT(SkillContainer)

void PlayerValueContainer::SetupDefault() const {
    _valueText->SetKey("$M_PLAYERCRAFT_PLAYERVALUE");
    _dash->SetActive(true);
    _playerValue->GetNode().SetActive(false);
}

void PlayerValueContainer::ShowValue(const std::optional<std::string>& price) const {
    _dash->SetActive(false);
    _playerValue->GetNode().SetActive(true);
    // The price is text, parsed as a big integer. A missing or unreadable one shows as 0, not as
    // the dash.
    const auto value = price ? BigInteger::TryParse(*price) : std::nullopt;
    _playerValue->SetValue(value.value_or(BigInteger(0)));
}

void PlayerValueContainer::SetupPlayer(const PlayerExpanded& player) const {
    _valueText->SetKey("$M_PLAYERCRAFT_PLAYERVALUE");
    ShowValue(player.BasePrice());
}

// Changes the caption as well as the amount, which is why the other two setups write their caption
// again each time.
void PlayerValueContainer::SetupUpgradePlayerData(const std::optional<std::string>& newSalary) const {
    _valueText->SetKey("$M_PLAYERCRAFT_NEXT_LEVEL_PLAYERVALUE");
    ShowValue(newSalary);
}
VEXO_COMPONENT(PlayerValueContainer)

void IntensiveTrainingContainer::ShowValue(std::int64_t value) const {
    _dash->SetActive(false);
    _intensiveTrainingText->SetActive(true);
    _animatedIntensiveTrainingText->SetActive(true);
    _intensiveTrainingText->SetText(std::to_string(value));
    _animatedIntensiveTrainingText->SetText(std::to_string(value));
}

void IntensiveTrainingContainer::ClearIntensiveTraining() {
    _currentValue.reset();
    _nextValue.reset();
    _intensiveTrainingText->SetActive(false);
    _animatedIntensiveTrainingText->SetActive(false);
    _intensiveTrainingAdditionalText->SetActive(false);
    _dash->SetActive(true);
}

void IntensiveTrainingContainer::SetCurrentValue(std::int64_t current) {
    _currentValue = current;
    ShowValue(current);
    _intensiveTrainingAdditionalText->SetActive(false);
}

// Shows the value before the craft with the gain beside it: 5 and 7 read "5" and "+2". Equal
// values hide the gain.
void IntensiveTrainingContainer::SetupIntensiveTraining(std::int64_t before, std::int64_t after) {
    _currentValue = before;
    _nextValue = after;
    ShowValue(before);
    _intensiveTrainingAdditionalText->SetActive(after != before);
    if (after != before)
        _intensiveTrainingAdditionalText->SetText(Increase(after - before));
}
VEXO_COMPONENT(IntensiveTrainingContainer)

std::int64_t CraftingPlayerInfo::MaxIntensiveTraining(std::int64_t grade) {
    return ClubHouseUtil::GetMaxIntensiveTrainingCount(grade, StateOf<StaticDataState>());
}

void CraftingPlayerInfo::ResetPlayerInfoData() const {
    _craftLevelContainer->SetupDefault();
    _ovrContainer->SetupDefault();
    _traitContainer->SetupDefault();
    _skillContainer->SetupDefault();
    _playerValueContainer->SetupDefault();
    // This line is bound as IfPresent, so a layout may lack it and each use is guarded. The other
    // containers are used without a check.
    if (_intensiveTrainingContainer)
        _intensiveTrainingContainer->ClearIntensiveTraining();
}

void CraftingPlayerInfo::SetupDefaultData() const {
    _playerClassImage->SetActive(false);
    _playerName->SetKey("$M_PLAYERCRAFT_TITLE_EMPTY");
    ResetPlayerInfoData();
}

// Also switches the class icon back on, which SetupDefaultData hides while there is no target.
void CraftingPlayerInfo::ShowIdentity(const PlayerExpanded& player) const {
    _playerClassImage->SetActive(true);
    _playerClassImage->SetData(player.ClassId);
    _playerName->SetText(player.Name);
}

void CraftingPlayerInfo::SetupPlayerData(const Ref<PlayerExpanded>& player) const {
    ShowIdentity(*player);
    // Needed before SetupPlayer, which does not touch the gain label: going back from a preview
    // would otherwise leave its "+1" beside the current grade.
    _craftLevelContainer->SetupDefault();
    _craftLevelContainer->SetupPlayer(*player);
    _ovrContainer->SetupDefault();
    _ovrContainer->SetupPlayer(*player, {.Level = 1});
    _traitContainer->SetupDefault();
    _traitContainer->SetupPlayer(player->Grade());
    _skillContainer->SetupPlayer(*player);
    _playerValueContainer->SetupPlayer(*player);
    if (_intensiveTrainingContainer) {
        _intensiveTrainingContainer->ClearIntensiveTraining();
        _intensiveTrainingContainer->SetCurrentValue(MaxIntensiveTraining(player->Grade()));
    }
}

void CraftingPlayerInfo::SetupUpgradePlayerData(const Ref<PlayerExpanded>& targetPlayer,
                                                const std::optional<std::string>& targetPlayerPreviewPrice) const {
    // Previews one grade up without touching the name or class icon, so the panel must already
    // show this player. At grade 4 with OVR 90 now and 92 next, the lines read grade 5 with "+1"
    // and 92 with "+2". Skill moves and intensive training work the other way round: they show the
    // current value and add the gain to it.
    const std::int64_t grade = targetPlayer->Grade();
    const int ovrNow = OvrContainer::DisplayOvr(*targetPlayer, {.Grade = grade, .Level = 1});
    const int ovrNext = OvrContainer::DisplayOvr(*targetPlayer, {.Grade = grade + 1, .Level = 1});
    const std::int64_t skillNow = SkillContainer::SkillMovesAt(*targetPlayer, grade);
    const std::int64_t skillNext = SkillContainer::SkillMovesAt(*targetPlayer, grade + 1);
    _playerValueContainer->SetupUpgradePlayerData(targetPlayerPreviewPrice);
    _craftLevelContainer->SetupUpgradePlayerData(grade + 1, 1);
    _ovrContainer->SetupUpgradePlayerData(ovrNext, ovrNext - ovrNow);
    _traitContainer->SetupUpgradePlayerData(grade + 1, true);
    _skillContainer->SetupUpgradePlayerData(skillNow, skillNext - skillNow);
    if (_intensiveTrainingContainer)
        _intensiveTrainingContainer->SetupIntensiveTraining(MaxIntensiveTraining(grade),
                                                            MaxIntensiveTraining(grade + 1));
}

void CraftingPlayerInfo::SetupCraftingSuccessResultPlayerData(
    const Ref<PlayerExpanded>& playerBeforeCraft, const Ref<PlayerExpanded>& playerAfterCraft,
    const std::optional<PlayerCraftResultData>& craftResultData) const {
    // Everything is compared between the two cards, so a jump of several grades needs no special
    // case: from grade 3 to 6 the level line shows 6 with "+3". Identity and price come from the
    // card after the craft.
    const int ovrBefore = OvrContainer::DisplayOvr(*playerBeforeCraft, {.Level = 1});
    const int ovrAfter = OvrContainer::DisplayOvr(*playerAfterCraft, {.Level = 1});
    const std::int64_t skillBefore = SkillContainer::SkillMovesAt(*playerBeforeCraft, playerBeforeCraft->Grade());
    const std::int64_t skillAfter = SkillContainer::SkillMovesAt(*playerAfterCraft, playerAfterCraft->Grade());
    const std::int64_t gradeBefore = playerBeforeCraft->Grade();
    const std::int64_t gradeAfter = playerAfterCraft->Grade();
    ShowIdentity(*playerAfterCraft);
    _playerName->SetKey(playerAfterCraft->Name);
    _playerValueContainer->SetupPlayer(*playerAfterCraft);
    _craftLevelContainer->SetupUpgradePlayerData(gradeAfter, gradeAfter - gradeBefore);
    _ovrContainer->SetupUpgradePlayerData(ovrAfter, ovrAfter - ovrBefore);
    // A success that jumps several grades gains the slots of each of them.
    _traitContainer->SetupUpgradePlayerData(gradeAfter, gradeBefore);
    _skillContainer->SetupUpgradedPlayerData(skillAfter, skillBefore);
    if (_intensiveTrainingContainer) {
        // These two figures come from the craft's result, not from the limits by grade that the
        // preview uses.
        if (craftResultData)
            _intensiveTrainingContainer->SetupIntensiveTraining(craftResultData->OriginalIntensiveTraining,
                                                                craftResultData->NewIntensiveTraining);
        else
            _intensiveTrainingContainer->ClearIntensiveTraining();
    }
}

// Shows the card as the craft left it, without gains on any line: the overloads without a gain are
// used, and the false passed to the trait line suppresses its increase.
void CraftingPlayerInfo::SetupCraftingFailureResultPlayerData(const Ref<PlayerExpanded>& playerAfterCraft) const {
    const int ovr = OvrContainer::DisplayOvr(*playerAfterCraft, {.Level = 1});
    const std::int64_t skill = SkillContainer::SkillMovesAt(*playerAfterCraft, playerAfterCraft->Grade());
    ShowIdentity(*playerAfterCraft);
    _playerName->SetKey(playerAfterCraft->Name);
    _playerValueContainer->SetupPlayer(*playerAfterCraft);
    _craftLevelContainer->SetupUpgradePlayerData(playerAfterCraft->Grade());
    _ovrContainer->SetupUpgradePlayerData(ovr);
    _traitContainer->SetupUpgradePlayerData(playerAfterCraft->Grade(), false);
    _skillContainer->SetupUpgradePlayerData(skill);
    if (_intensiveTrainingContainer)
        _intensiveTrainingContainer->SetCurrentValue(MaxIntensiveTraining(playerAfterCraft->Grade()));
}
VEXO_COMPONENT(CraftingPlayerInfo)

/// The target's card, or room for one while none is chosen. It follows the preparation by itself.
class CraftingPlayerCard final : public Core::UI::ComponentEx {
    void Start() override {
        // Starts out empty, so no unfilled card is visible until the preparation state yields a
        // target.
        _playerCardContainer->SetActive(false);
        _emptyContainer->SetActive(true);
        Subscribe<CraftingPreparationState>(&CraftingPlayerCard::OnPreparationChanged);
    }

    void OnPreparationChanged() const {
        const auto& target = GetState<CraftingPreparationState>().TargetPlayerServerPlayerId;
        // No target and a target that is not among the player's cards both give null, and both
        // show the empty room. The card is set up only after its container is switched on.
        const auto card = target ? FindPlayer(GetState<PlayersState>().Cards(), *target) : nullptr;
        _emptyContainer->SetActive(!card);
        _playerCardContainer->SetActive(card != nullptr);
        if (card)
            _playerCard->Setup(card, {.Overrides = {.Level = 1}, .ForCraft = true}).Forget();
    }

    Bound<Node> _emptyContainer{this, "emptyContainer"};
    Bound<Node> _playerCardContainer{this, "playerCardContainer"};
    Bound<PlayerCardContainer> _playerCard{this, "playerCard"};
};
VEXO_COMPONENT(CraftingPlayerCard)

} // namespace VEXO::Game::UI
