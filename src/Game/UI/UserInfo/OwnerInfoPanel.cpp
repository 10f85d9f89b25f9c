/*
 * Fills the profile panel from the user info store and refreshes it whole at each update of that
 * store. Nothing is drawn until a profile with an account summary is there. The province feature
 * decides both the region text and whether the details take one row or two. Button taps change
 * nothing here directly: one dispatches an action, the other opens a hint.
 */
#include "Core/UI/ComponentEx.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/Handlers/UserInfo/UserInfoRules.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/UserInfo/UserInfoState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/Hint/HintManager.h"
#include "Server/UserProfileRecords.h"

namespace VEXO::Game::UI {

namespace {

// The order is what the localized date texts rely on: 5 March 2024 gives 2024, 3, 5, without
// leading zeros.
TextArguments DateArguments(DateTime date) {
    return {date.Year(), date.Month(), date.Day()};
}

// Compares with the localized name, not with a country code, so the text must match exactly in the
// current language.
bool IsChina(const std::string& country) {
    return country == LocalizeKey("M_UESRINFO_PROFILE_IP_PROVINCE_CHINA");
}

// True for the three regions for which GetProvinceString shows the country in place of the
// province. They too are matched by their localized names.
bool ShouldForceCountry(const std::string& province) {
    for (const char* key : {"M_UESRINFO_PROFILE_IP_PROVINCE_TAIWAN", "M_UESRINFO_PROFILE_IP_PROVINCE_HONGKONG",
                            "M_UESRINFO_PROFILE_IP_PROVINCE_MACAO"}) {
        if (province == LocalizeKey(key))
            return true;
    }
    return false;
}

} // namespace

/// Who the shown user is: name, level, dates, how often the tactics were copied, region and crest. On the user's own
/// profile it also offers another crest.
class OwnerInfoPanel final : public Core::UI::ComponentEx {
    void Start() override {
        _changeProfileImageButton->OnClick([this] { OnChangeProfileImageButtonClick(); });
        _provinceButton->OnClick([this] { OnProvinceButtonClicked(); });
        Subscribe<UserInfoState>(&OwnerInfoPanel::OnDataUpdated);
    }

    void OnDataUpdated() {
        const auto& profile = GetState<UserInfoState>().UserProfile;
        // Updates can arrive before the profile is loaded; the panel then keeps what it shows.
        if (!profile || !profile->AccountSummary)
            return;
        const auto& summary = *profile->AccountSummary;
        _ownerName->SetText(summary.Name);
        if (summary.Level)
            SetExpGauge(*summary.Level);
        _createDate->SetKey("$M_UESRINFO_PROFILE_STARTINGDAY_VALUE", DateArguments(summary.Createdate));
        _lastAccessDate->SetKey("$M_UESRINFO_PROFILE_LASTLOGIN_VALUE", DateArguments(summary.Logindate));
        _formationCopyCount->SetKey("$M_UESRINFO_PROFILE_COPYTACTIC_VALUE", {summary.FormationCopycount});
        _province->SetText(GetProvinceString());

        // With the feature on, the copy count moves to the second row, the divider that ends the
        // first row goes, and the spacing is 34 by default. With it off, everything stands in one
        // row with the divider and a default spacing of 22.
        const bool showsProvince = IsFeatureOn(FeatureSetConstants::FeatureSetIdIpProvince);
        _row2->SetActive(showsProvince);
        // The container must leave the second row when that is hidden, or the copy count would
        // vanish with it.
        _tacticalCopyContainer->SetParent(showsProvince ? *_row2 : *_row1);
        _row1LastDivider->SetActive(!showsProvince);
        _row1->Set("spacing", showsProvince ? *_twoRowsSpacing : *_oneRowSpacing);

        // An id of 0 means that there is no crest to show, and the default profile crest takes its
        // place.
        const std::int64_t iconId = UserInfoRules::ProfileIconId(profile);
        _teamLogo->SetSpriteAsync(
            CdnManager::GetTeamCrestSmallDark(iconId != 0 ? iconId : UserInfoRules::DefaultProfileCrest));
        const Ref<Server::Account> account = GetState<AccountState>().Account;
        // The user's own profile is recognised by comparing its name with that of the account in
        // the store.
        _changeProfileImageButton->SetActive(summary.Name == (account ? account->Name : std::string()));
    }

    void SetExpGauge(const Server::UserProfile_Level& level) const {
        const auto gauge = UserInfoRules::ExpGaugeOf(level.Exp, level.Requiredexp);
        // Without a gauge the method stops here, so the level number is left as it was along with
        // the bar.
        if (!gauge)
            return;
        // This text is bound as optional, so a layout may do without it.
        if (_percentageText)
            _percentageText->SetText(std::to_string(gauge->Percentage) + "%");
        _barFill->SetFillAmount(gauge->Ratio);
        _levelText->SetText(std::to_string(level.Level));
    }

    // Gives the province for a Chinese address outside the three regions above, and the country
    // for all others. It is empty when the address is absent or the feature is off. It
    // dereferences AccountSummary unchecked, so the caller must have checked it, as OnDataUpdated
    // does.
    std::string GetProvinceString() const {
        const auto& profile = GetState<UserInfoState>().UserProfile;
        if (!profile || !profile->AccountSummary->Addressinfo ||
            !IsFeatureOn(FeatureSetConstants::FeatureSetIdIpProvince))
            return {};
        const auto& address = *profile->AccountSummary->Addressinfo;
        return IsChina(address.Country) && !ShouldForceCountry(address.Province) ? address.Province : address.Country;
    }

    void OnChangeProfileImageButtonClick() const {
        // A tap is ignored while the screen is locked or a navigation is under way, so that the
        // action is not dispatched in the middle of either.
        if (GetState<UserInfoScreenState>().IsLocked() || IsNavigating())
            return;
        Dispatch(OwnerInfoPanelChangeProfileImageButtonClickedAction{});
    }

    void OnProvinceButtonClicked() const { ShowHint({*_provinceButton}, ProvinceHintData{}); }

    Bound<LocalizedText> _ownerName{this, "ownerName"};
    Bound<LocalizedText> _createDate{this, "createDate"};
    Bound<LocalizedText> _lastAccessDate{this, "lastAccessDate"};
    Bound<LocalizedText> _formationCopyCount{this, "formationCopyCount"};
    Bound<LocalizedText> _province{this, "province"};
    Bound<LocalizedText> _levelText{this, "levelText"};
    Bound<LocalizedText> _percentageText{this, "percentageText", IfPresent};
    Bound<CdnImage> _teamLogo{this, "teamLogo"};
    Bound<Button> _changeProfileImageButton{this, "changeProfileImageButton"};
    Bound<Button> _provinceButton{this, "provinceButton"};
    Bound<Image> _barFill{this, "barFill"};
    Bound<Node> _tacticalCopyContainer{this, "tacticalCopyContainer"};
    Bound<Node> _row1{this, "row1"};
    Bound<Node> _row2{this, "row2"};
    Bound<Node> _row1LastDivider{this, "row1LastDivider"};
    Bound<float> _oneRowSpacing{this, "oneRowSpacing", 22.0f};
    Bound<float> _twoRowsSpacing{this, "twoRowsSpacing", 34.0f};
};
VEXO_COMPONENT(OwnerInfoPanel)

} // namespace VEXO::Game::UI
