/*
 * Fills a fixed set of layout blocks with explanations of the traits named in the popup's config.
 * TraitInfoPopup walks its blocks once at start, hides those without a trait and passes the others
 * an id, an optional level and the trait type. TraitInfoDisplay then looks the trait up in the
 * static data store, by a path that depends on the type.
 */
#include "Core/UI/Popup.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/TrainingCoach/TrainingCoachHandler.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/TrainingCoachPopups.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/CommonComponents/CdnImage.h"

namespace VEXO::Game::UI {

/// One trait explained: its icon, name and description, and for a coach's also its tendency and level.
class TraitInfoDisplay final : public Core::UI::ComponentEx {
public:
    void SetVisible(bool visible) const { GetNode().SetActive(visible); }

    // Any other trait type leaves the block's contents unchanged.
    void SetUp(int traitId, std::optional<int> level, TraitType traitType) const {
        if (traitType == TraitType::Trainer)
            SetTrainerTrait(traitId, level);
        else if (traitType == TraitType::Player)
            SetPlayerTrait(traitId);
    }

private:
    void SetPlayerTrait(int traitId) const {
        const auto row = GetStore<StaticDataState::Store>().GetStaticPlayerTraitById(traitId);
        // A negative or unknown id returns before anything is set, so the row is never read when
        // null.
        if (traitId < 0 || !row)
            return;
        _icon->SetSpriteAsync(CdnManager::GetTraitIcon(row->TraitIcon)).Forget();
        // Player traits carry their text keys in the row, whereas coach keys are built from the
        // id.
        _name->SetKey(row->TraitName);
        _description->SetKey(row->TraitDesc);
    }

    void SetTrainerTrait(int traitId, std::optional<int> level) const {
        const auto row = GetStore<StaticDataState::Store>().GetTrainingCoachTraitById(std::to_string(traitId));
        if (traitId < 0 || !row)
            return;
        _icon->SetSpriteAsync(CdnManager::GetTrainingCoachTraitIcon(row->IconId)).Forget();
        // Trait 7 gives $TRAINING_TRAIT_NAME_7 here and $TRAINING_TRAIT_DESC_7 below.
        _name->SetKey("$TRAINING_TRAIT_NAME_" + std::to_string(traitId));
        _description->SetKey("$TRAINING_TRAIT_DESC_" + std::to_string(traitId));
        _type->SetKey(TrainingCoachHandler::GetTendencyDescTranslationKeyById(row->Tendency));
        // No level hides the whole level part. A level of 3 shows "3", and a level of 0 or less
        // keeps the part visible with the hyphen text.
        _levelParent->SetActive(level.has_value());
        if (!level)
            return;
        if (*level > 0)
            _level->SetKey("$M_TRAINING_TRAIT_POPUP_LEVEL_VALUE", {std::to_string(*level)});
        else
            _level->SetKey("$M_TRAINING_TRAIT_POPUP_LEVEL_VALUE_HYPHEN");
    }

    Bound<CdnImage> _icon{this, "icon"};
    Bound<LocalizedText> _name{this, "name"};
    Bound<LocalizedText> _level{this, "level"};
    Bound<LocalizedText> _type{this, "type"};
    Bound<LocalizedText> _description{this, "description"};
    Bound<Node> _levelParent{this, "levelParent"};
};

/// Explains a list of a player's or a coach's traits, one block each, as far as the layout has blocks.
class TraitInfoPopup final : public Core::UI::PopupOf<TraitInfoPopupConfig> {
    void Start() override {
        _closeButton->SetOnClick([] { Close({}); });
        SetUp();
    }

    void OnAndroidBackButton() override { Close({}); }

    void SetUp() const {
        const Ref<Config> config = GetConfig();
        // The loop runs over blocks, not traits. With 3 blocks, 2 ids hide the third block, and 5
        // ids leave the last two unshown.
        for (std::size_t index = 0; index < _blocks->size(); ++index) {
            const auto& block = _blocks->at(index);
            const bool isShown = index < config->TraitIds.size();
            block->SetVisible(isShown);
            if (!isShown)
                continue;
            const int id = config->TraitIds[index];
            const auto level = config->TraitLevels.find(id);
            // An id with no entry in the level map is passed on without a level, which differs
            // from a stored level of 0.
            block->SetUp(id, level == config->TraitLevels.end() ? std::nullopt : std::optional(level->second),
                         config->TraitType);
        }
    }

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<std::vector<TraitInfoDisplay>> _blocks{this, "traitBlocks"};
};

VEXO_COMPONENT(TraitInfoDisplay)
VEXO_SCREEN(TraitInfoPopup)

} // namespace VEXO::Game::UI
