#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/ConstantData/FilterConstants.h"
#include "Game/ConstantData/PlayerConstants.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/UI/CommonComponents/CdnImage.h"

namespace VEXO::Game::UI {

/// One choice of a search filter. A tap only reports it; the owner decides whether it then looks selected.
template <class Self>
class FilterToggleButton : public Component {
public:
    using OnClick = std::function<void(Self&)>;

    void SetSelected(bool isActive) const { GetNode().Set("selected", isActive); }

protected:
    Button GetButton() const { return Button(GetNode()); }

    void Connect(OnClick onClick, bool isActive) {
        GetButton().SetOnClick([this, onClick] { onClick(static_cast<Self&>(*this)); });
        SetSelected(isActive);
    }
};

class BodyTypeToggleButton final : public FilterToggleButton<BodyTypeToggleButton> {
public:
    void Setup(BodyTypeFilter bodyType, OnClick onClick, bool isActive);

    BodyTypeFilter BodyType = BodyTypeFilter::AcceptAll;
};

class PlayerAttributeToggleButton final : public FilterToggleButton<PlayerAttributeToggleButton> {
public:
    void Setup(PlayerAttributeId attribute, OnClick onClick, bool isActive, const std::string& noneAttributeTitle);

    PlayerAttributeId Attribute = PlayerAttributeId::None;
};

/// Shows a skill-moves level as stars; level 0 stands for any.
class SkillToggleButton final : public FilterToggleButton<SkillToggleButton> {
public:
    void Setup(int skill, OnClick onClick, bool isActive);

    int Skill = 0;
};

class PlayerClassToggleButton final : public FilterToggleButton<PlayerClassToggleButton> {
public:
    /// A button that is not enabled is dimmed and never looks selected.
    void Setup(std::int64_t classId, OnClick onClick, bool isActive, bool enableButton = true);

    std::optional<std::int64_t> ClassId;

private:
    Bound<Image> _playerClassIcon{this, "playerClassIcon"};
};

/// The large tile that opens a filter and shows what was chosen. While selected it has a tick box that clears it.
class BigFilterButton final : public Component {
public:
    void SetEnabled(bool isEnabled) const;
    void ShowCheckbox() const { _checkBoxButton->SetInteractable(true); }
    void HideCheckbox() const { _checkBoxButton->SetInteractable(false); }
    bool IsSelected() const { return GetNode().Get("selected").ToBool(); }
    void SetSelected(bool isSelected) const { GetNode().Set("selected", isSelected); }

    /// No key hides the text; no table keeps the one in use.
    void SetBottomText(const std::optional<std::string>& bottomKey, std::optional<LocalizationTables> bottomTable = {});
    void ResetBottomText() { SetBottomText(_bottomText->GetDefaultKey(), _initialBottomTables); }
    /// A text already in the user's language, which the caller draws again when the language changes.
    void SetBottomName(const std::string& name) const;

    void SetSprite(CdnSpriteTask cdnSpriteTask) const;
    void SetSprite(const Sprite& sprite) const;
    /// Brings back the layout's icon.
    void ResetSprite() const { SetSprite(Sprite()); }
    /// Shows the item that the layout put in `emblem` in place of the picture, and gives it to be filled.
    Node ShowEmblem() const;

    Event<> ButtonClicked;
    Event<> CheckboxClicked;

private:
    void OnCreate() override;
    void ShowPicture(bool isShown) const;

    Bound<Button> _checkBoxButton{this, "checkBoxButton"};
    Bound<LocalizedText> _bottomText{this, "label"};
    Bound<CdnImage> _cdnImage{this, "picture"};
    Bound<Node> _teamColorEmblemContainer{this, "emblemContainer"};
    LocalizationTables _initialBottomTables{};
};

/// Base of the panels that filter by nation and league. A `NationLeagueFilterBar` supplies its fields.
class NationLeagueFilterPanel : public Core::UI::ComponentEx {
public:
    static constexpr std::int64_t NoNation = -1;

    NationLeagueFilterPanel();

    void ChangeNationFilterTitle(std::int64_t currentNationFilterId) const;

protected:
    virtual void OnNationFilterIdChange() = 0;
    virtual void OnLeagueFilterIdChange() = 0;
    /// The toggle starts on, which is not reported.
    virtual void OnToggleValueChanged(bool isOn) = 0;
    virtual void OnOpenCountriesFilterButtonPressed() = 0;
    virtual void OnOpenLeaguesFilterButtonPressed() = 0;

    Bound<Button> _openCountriesFilterButton{this, "countriesButton"};
    Bound<LocalizedText> _openCountriesFilterButtonText{this, "countriesText"};
    Bound<Button> _openLeaguesFilterButton{this, "leaguesButton"};
    Bound<LocalizedText> _openLeaguesFilterButtonText{this, "leaguesText"};
    Bound<Toggle> _ownedToggle{this, "ownedToggle", IfPresent};
    std::int64_t _currentNationFilterId = NoNation;
};

} // namespace VEXO::Game::UI
