/*
 * Fills a row of trait buttons from a list of ids and answers the taps on them. SetTraitIds hands
 * each button its id, level and a callback; the button looks the id up in the static data for its
 * trait type and draws a known trait or, for a player, a slot mark. SetMaxLevels compares against
 * the ids and levels kept by the last SetTraitIds, so it has to be called after it. A tap returns
 * through the callback to OnTraitClicked, which opens a popup for a trainer's traits and a hint
 * for a player's.
 */
#include "Game/UI/Players/TraitsDisplay.h"

#include "Game/Handlers/TrainingCoach/TrainingCoachHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/Hint/HintManager.h"
#include "Game/UI/Resources/ResourcesUtils.h"

namespace VEXO::Game::UI {
namespace {

// An id without an entry gives no value instead of 0, so the button shows an empty level text and
// not "0".
std::optional<int> LevelOf(const std::map<int, int>& levels, int traitId) {
    const auto entry = levels.find(traitId);
    return entry == levels.end() ? std::nullopt : std::optional(entry->second);
}

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

} // namespace

VEXO_COMPONENT(TraitButton)
VEXO_COMPONENT(TraitsDisplay)

void TraitButton::Setup(int traitId, std::optional<int> level, TraitType type, Callback buttonCallback) {
    // Stored before the trait is drawn, because SetTrainerTrait shows the level from this field,
    // and SetMaxLevel reads it again later.
    _level = level;
    // Buttons are set up again for other traits, so the earlier tap handler goes even if the new
    // trait opens nothing.
    _button->ClearOnClick();
    const bool isKnown = type == TraitType::Trainer ? SetTrainerTrait(traitId) : SetPlayerTrait(traitId);
    const bool opens = isKnown && buttonCallback;
    if (opens)
        _button->OnClick([this, traitId, buttonCallback] { buttonCallback(traitId, *_button); });
    // A trait that opens nothing is a picture: it does not dip under a finger, and a tap on it reaches what holds it.
    _button->Set("enabled", opens);
}

bool TraitButton::SetPlayerTrait(int traitId) const {
    ShowLevel(std::nullopt);
    // With EmptySlot at -1, an id of -2 is locked, -1 is a slot to fill, and ids from 0 up are
    // looked up.
    const bool isLocked = traitId < EmptySlot;
    if (const auto row = GetStore<StaticDataState::Store>().GetStaticPlayerTraitById(traitId); row && traitId >= 0) {
        // A trait's own picture shows in its own colours; only the lock and the add marks take a slot's grey, which
        // would leave a real trait looking like an empty slot.
        _cdnImage->SetColor(Color::White());
        _cdnImage->SetSpriteAsync(CdnManager::GetTraitIcon(row->TraitIcon)).Forget();
        _traitNameText->SetText(LocalizeKey(row->TraitName));
        _traitTypeText->SetText("");
        GetNode().SetName("Trait: " + row->TraitName);
        return true;
    }
    _traitNameText->SetText("");
    _traitTypeText->SetText("");
    _cdnImage->SetSprite(isLocked ? ResourcesUtils::GetTraitLockIcon() : ResourcesUtils::GetTraitAddIcon());
    _cdnImage->SetColor(isLocked ? *_lockedColor : *_unlockedColor);
    GetNode().SetName(isLocked ? "Trait: Locked Trait" : "Trait: Add Trait");
    return false;
}

bool TraitButton::SetTrainerTrait(int traitId) const {
    const auto row = GetState<StaticDataState>().TrainingCoachTraits->ValueOr(std::to_string(traitId));
    if (!row || traitId < 0) {
        // The names go, so that a button used before for another trait does not still name it.
        _traitNameText->SetText("");
        _traitTypeText->SetText("");
        return false;
    }
    _cdnImage->SetColor(Color::White());
    _cdnImage->SetSpriteAsync(CdnManager::GetTrainingCoachTraitIcon(row->IconId)).Forget();
    ShowLevel(_level);
    _traitNameText->SetKey("$TRAINING_TRAIT_NAME_" + std::to_string(row->TraitId));
    _traitTypeText->SetKey(TrainingCoachHandler::GetTendencyTranslationKeyById(row->Tendency));
    GetNode().SetName("Trait: " + std::to_string(row->TraitId));
    return true;
}

void TraitButton::ShowLevel(std::optional<int> level) const {
    _levelText->SetText(level ? std::to_string(*level) : "");
    // Drops the mark on each redraw, so SetMaxLevel has to come after Setup for the mark to show.
    GetNode().Set("atMaxLevel", false);
}

void TraitButton::SetMaxLevel(std::optional<int> maxLevel) const {
    ShowLevel(_level);
    // The first test matters because two empty optionals compare equal: no level and no maximum
    // would otherwise count as the highest. Level 5 of 5 is marked, 3 of 5 is not.
    GetNode().Set("atMaxLevel", _level && _level == maxLevel);
}

void TraitsDisplay::SetTraitIds(std::vector<int> traitIds, std::map<int, int> traitLevels) {
    _traitIds = std::move(traitIds);
    _traitLevels = std::move(traitLevels);
    // Runs over the buttons, not the ids: with five buttons and three ids, buttons 0 to 2 are
    // filled and 3 and 4 are hidden. Ids beyond the buttons stay in _traitIds and still reach the
    // popup.
    for (std::size_t index = 0; index < _traitButtons->size(); ++index) {
        const Handle<TraitButton>& button = _traitButtons->at(index);
        button->SetVisible(index < _traitIds.size());
        if (index < _traitIds.size())
            button->Setup(_traitIds[index], LevelOf(_traitLevels, _traitIds[index]), _traitType,
                          [this](int traitId, const Node& tapped) { OnTraitClicked(traitId, tapped); });
    }
}

void TraitsDisplay::SetMaxLevels(const std::map<int, int>& traitMaxLevels) const {
    for (std::size_t index = 0; index < std::min(_traitButtons->size(), _traitIds.size()); ++index)
        _traitButtons->at(index)->SetMaxLevel(LevelOf(traitMaxLevels, _traitIds[index]));
}

void TraitsDisplay::OnTraitClicked(int traitId, const Node& button) const {
    if (*_traitType == TraitType::Trainer) {
        OpenPopup(TraitInfoPopupConfig{_traitIds, _traitLevels, _traitType}, PopupStrategy::HideAndKeepInHistory)
            .Forget();
        return;
    }
    const auto row = GetStore<StaticDataState::Store>().GetStaticPlayerTraitById(traitId);
    if (!row)
        return;
    const BaseHintData hint{LocalizeKey(row->TraitName), LocalizeKey(row->TraitDesc)};
    // One of the two texts is enough for a hint; it is left out only when both are empty or
    // whitespace.
    if (!IsBlank(hint.Title) || !IsBlank(hint.Description))
        ShowHint({button, HintOnBoundsPosition::Up, HintDirection::UpLeft}, hint);
}

} // namespace VEXO::Game::UI
