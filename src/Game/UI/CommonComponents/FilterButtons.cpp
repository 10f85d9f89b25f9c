/*
 * Puts the choices of a search filter on their buttons and passes taps on to the owner. A toggle
 * stores its value, draws it and then hands the callback to `Connect`, so the owner can read the
 * value from the button it receives. The large tile reports taps through two events and shows
 * either a picture or an emblem. The panel wires its controls on creation and leaves the reactions
 * to derived classes.
 */
#include "Game/UI/CommonComponents/FilterButtons.h"

#include "Game/Localization/LocalizationKeys.h"
#include "Game/UI/Resources/ResourcesUtils.h"

namespace VEXO::Game::UI {

VEXO_COMPONENT(BodyTypeToggleButton)
VEXO_COMPONENT(PlayerAttributeToggleButton)
VEXO_COMPONENT(SkillToggleButton)
VEXO_COMPONENT(PlayerClassToggleButton)
VEXO_COMPONENT(BigFilterButton)

void BodyTypeToggleButton::Setup(BodyTypeFilter bodyType, OnClick onClick, bool isActive) {
    BodyType = bodyType;
    GetButton().Label().SetMarkup(LocalizeKey(LocalizationKeys::GetPlayerBodyTypeFilterLocalizationKey(bodyType)));
    Connect(std::move(onClick), isActive);
}

void PlayerAttributeToggleButton::Setup(PlayerAttributeId attribute, OnClick onClick, bool isActive,
                                        const std::string& noneAttributeTitle) {
    Attribute = attribute;
    // The caller's title is used as it stands; the other attributes are looked up by key.
    GetButton().Label().SetMarkup(attribute == PlayerAttributeId::None
                                      ? noneAttributeTitle
                                      : LocalizeKey(LocalizationKeys::GetPlayerAttributeLocalizationKey(attribute)));
    Connect(std::move(onClick), isActive);
}

void SkillToggleButton::Setup(int skill, OnClick onClick, bool isActive) {
    Skill = skill;
    // Level 3 gets an empty label and `stars` 3; level 0 gets the title and `stars` 0.
    GetButton().Label().SetMarkup(skill == 0 ? LocalizeKey("M_TM_SEARCH_SKILL_TITLE") : "");
    GetNode().Set("stars", skill);
    Connect(std::move(onClick), isActive);
}

void PlayerClassToggleButton::Setup(std::int64_t classId, OnClick onClick, bool isActive, bool enableButton) {
    ClassId = classId;
    _playerClassIcon->SetSprite(ResourcesUtils::GetClassIcon(classId));
    GetButton().SetInteractable(enableButton);
    // A disabled class keeps the listener it had: it takes no taps until a later set-up enables it and wires it anew.
    if (!enableButton)
        return SetSelected(false);
    Connect(std::move(onClick), isActive);
}

void BigFilterButton::OnCreate() {
    // Read before `SetBottomText` can switch the table, so that `ResetBottomText` can pair the
    // default key with the table it came with.
    _initialBottomTables = _bottomText->GetTables();
    Button(GetNode()).OnClick([this] { ButtonClicked.Invoke(); });
    _checkBoxButton->OnClick([this] { CheckboxClicked.Invoke(); });
}

void BigFilterButton::SetEnabled(bool isEnabled) const {
    Button(GetNode()).SetInteractable(isEnabled);
    _checkBoxButton->SetInteractable(isEnabled);
}

void BigFilterButton::SetBottomText(const std::optional<std::string>& bottomKey,
                                    std::optional<LocalizationTables> bottomTable) {
    _bottomText->SetActive(bottomKey.has_value());
    // The table goes first, so that the new key is not set while the old table is still in use.
    if (bottomTable)
        _bottomText->SetTable(*bottomTable);
    if (bottomKey)
        _bottomText->SetKey(*bottomKey);
}

void BigFilterButton::SetBottomName(const std::string& name) const {
    _bottomText->SetActive(true);
    _bottomText->SetText(name);
}

void BigFilterButton::SetSprite(CdnSpriteTask cdnSpriteTask) const {
    ShowPicture(true);
    _cdnImage->SetSpriteAsync(std::move(cdnSpriteTask));
}

void BigFilterButton::SetSprite(const Sprite& sprite) const {
    ShowPicture(true);
    _cdnImage->SetSprite(sprite);
}

Node BigFilterButton::ShowEmblem() const {
    ShowPicture(false);
    // The layout must give the container at least one child, since the first is taken without a
    // test.
    return _teamColorEmblemContainer->Children().at(0);
}

void BigFilterButton::ShowPicture(bool isShown) const {
    _cdnImage->SetActive(isShown);
    _teamColorEmblemContainer->SetActive(!isShown);
}

NationLeagueFilterPanel::NationLeagueFilterPanel() {
    // The wiring waits for creation because the handlers call pure virtual methods, and the
    // derived part that implements them does not exist yet while this constructor runs.
    WhenCreated([this] {
        _openCountriesFilterButton->OnClick([this] { OnOpenCountriesFilterButtonPressed(); });
        _openLeaguesFilterButton->OnClick([this] { OnOpenLeaguesFilterButtonPressed(); });
        if (!_ownedToggle)
            return;
        // Set before the listener is attached; in the other order this first change could reach
        // `OnToggleValueChanged`.
        _ownedToggle->SetIsOn(true);
        _ownedToggle->OnValueChanged([this](bool isOn) { OnToggleValueChanged(isOn); });
    });
}

void NationLeagueFilterPanel::ChangeNationFilterTitle(std::int64_t currentNationFilterId) const {
    if (currentNationFilterId == NoNation) {
        _openCountriesFilterButtonText->SetTable(LocalizationTables::MLanguageString)
            .SetKey("$TRANSFERMARKET_DETAIL_SEARCH_NATIONALITY_NATION");
    } else {
        // The id itself is the key: nation 14 is looked up as "14".
        _openCountriesFilterButtonText->SetTable(LocalizationTables::NationNames)
            .SetKey(std::to_string(currentNationFilterId));
    }
}

} // namespace VEXO::Game::UI
