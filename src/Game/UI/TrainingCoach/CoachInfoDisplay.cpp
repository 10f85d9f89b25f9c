/*
 * Fills a coach's card from either a hire candidate or a hired coach. Both base overloads of
 * SetCoachData pass the common fields through SetData and then write the level; the one for a
 * hired coach goes on to the highest trait levels and the card background. The candidate's card
 * adds the price and a hire click, which runs a coroutine that awaits the hire popup and opens at
 * most one popup after it.
 */
#include "Game/UI/TrainingCoach/CoachInfoDisplay.h"

#include "Game/Handlers/TrainingCoach/TrainingCoachHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/TrainingCoachPopups.h"
#include "Game/Store/StaticData/StaticDataState.h"

namespace VEXO::Game::UI {

namespace {

std::vector<std::string> TraitIdsOf(const OrderedMap<std::string, std::int64_t>& traits) {
    std::vector<std::string> ids;
    for (const auto& [id, level] : traits)
        ids.push_back(id);
    return ids;
}

} // namespace

void CoachInfoDisplay::SetCoachData(const Server::TrainerCandidateInfo& coachData) {
    SetData(coachData.Code, &coachData.Traits, coachData.Grade, false);
    ShowLevel(coachData, coachData.Traits);
}

void CoachInfoDisplay::SetCoachData(const Server::Trainer& trainer) {
    const bool isSpecial = TrainingCoachHandler::IsSpecialCoach(trainer);
    // Without training data the traits pointer is null, which tells SetData to leave the trait
    // display untouched; an empty map would instead set it to no traits.
    SetData(trainer.Code, trainer.Train ? &trainer.Train->Traits : nullptr, trainer.Grade, isSpecial);
    if (trainer.Train) {
        ShowLevel(trainer, trainer.Train->Traits);
        if (*_traits) {
            const auto& statics = GetStore<StaticDataState::Store>();
            std::map<int, int> maxLevels;
            // Trait ids are text keys in the record and numbers in the display, so "12" becomes
            // 12. std::stoi throws on a key that does not begin with a number.
            for (const auto& [id, level] : trainer.Train->Traits)
                maxLevels[std::stoi(id)] = static_cast<int>(TrainingCoachHandler::GetTraitMaxLevel(
                    trainer, statics.GetTrainingCoachTraitById(id), *statics.PlayerGrowth()));
            _traits->SetMaxLevels(maxLevels);
        }
    }
    // The outer node only gates the switch and is not itself changed. Behind it the two
    // backgrounds exclude each other: a special coach turns one on and the other off.
    if (*_agentCardBackground) {
        if (*_specialCardBackground)
            _specialCardBackground->SetActive(isSpecial);
        if (*_normalCardBackground)
            _normalCardBackground->SetActive(!isSpecial);
    }
}

// Works for both record types, as MakeCoachLevelInfo accepts either. The text takes two arguments
// in this order, current and highest, so level 3 of 10 passes "3" and "10".
template <class Coach>
void CoachInfoDisplay::ShowLevel(const Coach& coach, const OrderedMap<std::string, std::int64_t>& traits) const {
    if (!*_level)
        return;
    const auto& statics = GetStore<StaticDataState::Store>();
    const auto info = TrainingCoachHandler::MakeCoachLevelInfo(coach, statics.GetCoachTraits(TraitIdsOf(traits)),
                                                               *statics.PlayerGrowth());
    _level->SetKey("$M_TR_COACH_HIRE_POPUP_LEVEL_VALUE",
                   {std::to_string(info.CurrentLevel), std::to_string(info.MaxLevel)});
}

void CoachInfoDisplay::SetData(std::optional<std::int64_t> code, const OrderedMap<std::string, std::int64_t>* traits,
                               std::optional<std::int64_t> grade, bool isSpecial) {
    if (*_portrait)
        _portrait->SetSpriteAsync(GetCoachSprite(code)).Forget();
    const std::string name =
        Core::ServiceLocator::Get<Localization>().GetTrainingCoachName(code ? std::to_string(*code) : "").value_or("");
    // A layout that has both widgets gets its name written to nameDisplay alone; the plain text is
    // the fallback and can't show the special styling.
    if (*_nameDisplay)
        _nameDisplay->SetData(name, isSpecial);
    else if (*_name)
        _name->SetText(name);
    if (traits && *_traits) {
        std::vector<int> ids;
        std::map<int, int> levels;
        const auto& statics = GetStore<StaticDataState::Store>();
        for (const auto& [id, level] : *traits) {
            // A trait without a static row is skipped whole, so ids and levels cover the same
            // traits. Both use the row's TraitId, not the text key.
            const auto row = statics.GetTrainingCoachTraitById(id);
            if (!row)
                continue;
            ids.push_back(static_cast<int>(row->TraitId));
            levels[static_cast<int>(row->TraitId)] = static_cast<int>(level);
        }
        _traits->SetTraitIds(std::move(ids), std::move(levels));
    }
    if (*_grade)
        _grade->SetText(grade ? std::to_string(*grade) : "");
}

CdnSpriteTask CoachInfoDisplay::GetCoachSprite(std::optional<std::int64_t> coachCode) const {
    if (!coachCode)
        return CdnManager::GetTrainingCoachNotFound();
    const auto icon = GetStore<StaticDataState::Store>().GetTrainingCoachIconId(*coachCode);
    if (!icon || icon->empty())
        return CdnManager::GetTrainingCoachNotFound();
    return CdnManager::GetTrainingCoach(*icon);
}

void TrainerCandidateDisplay::SetCoachData(const Server::TrainerCandidateInfo& coachData) {
    CoachInfoDisplay::SetCoachData(coachData);
    // The price is looked up by grade, so a candidate without one gets neither a price nor a click
    // handler here.
    if (!coachData.Grade)
        return;
    Button(*_hireButton).SetOnClick([this] { OnHireButtonClicked(); });
    const auto hiring = GetStore<StaticDataState::Store>().GetCoachHiringCondition(*coachData.Grade);
    _hireCost->SetText(std::to_string(hiring->CostCp));
}

// This is what sets the candidate that the button hires; SetCoachData alone only draws. Null
// leaves the drawn card as it is, and a later click then ends at the first check in Hire.
void TrainerCandidateDisplay::SetCandidate(const Ref<Server::TrainerCandidateInfo>& candidate) {
    _coachInfo = candidate;
    if (candidate)
        SetCoachData(*candidate);
}

void TrainerCandidateDisplay::OnHireButtonClicked() {
    Hire(_coachInfo).Forget();
}

// Taken by value so that the coroutine holds its own reference: if the card gets another candidate
// while the popup is open, the success popup still names the one who was hired.
Task<> TrainerCandidateDisplay::Hire(Ref<Server::TrainerCandidateInfo> candidate) {
    if (!candidate)
        co_return;
    const auto result = co_await OpenPopup(TrainingCoachHirePopupConfig{.TrainerToHire = candidate});
    if (!result.Confirmed)
        co_return;
    // A confirmed hire that fails for a reason other than the coach limit opens nothing here.
    if (result.Succeeded)
        OpenPopup(TrainingCoachHireSuccessPopupConfig{.HiredTrainer = candidate}).Forget();
    else if (result.IsCoachLimitReached)
        OpenPopup(TrainingCoachHireFailPopupConfig{}).Forget();
}

VEXO_COMPONENT(CoachInfoDisplay)
VEXO_COMPONENT(TrainerCandidateDisplay)

} // namespace VEXO::Game::UI
