/*
 * Holds three popups about recruiting coaches: one raises a team's level, one lists what the
 * levels bring, and one asks for the price of an instant recruitment. The first two read the
 * static growth table through Growth(), while the third works from the costs in its config. Both
 * paying popups compare a balance from the account store with the price and disable their button
 * when it falls short. They differ in when they send their action: the team upgrade waits for
 * OnClose, the instant recruitment dispatches on the tap.
 */
#include "Core/UI/Popup.h"
#include "Engine/Base/BigInteger.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Localization/Localization.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/TrainingCoachPopups.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TrainingCoach/TrainingCoachState.h"
#include "Game/UI/Lists/AdaptiveScroll.h"

namespace VEXO::Game::UI {

namespace {

// The pointer is dereferenced at once, so the static data has to be loaded before a popup that
// calls this opens.
const Server::StaticPLAYER_GROWTH& Growth() {
    return *Core::ServiceLocator::Get<Core::Store::StoreRegistry>().GetStore<StaticDataState::Store>().PlayerGrowth();
}

} // namespace

/// Raises a recruitment team by one level for BP: what the next level brings, and its price.
class RecruitmentTeamUpgradePopup final : public Core::UI::PopupOf<RecruitmentTeamUpgradePopupConfig> {
    void Start() override {
        const Ref<Config> config = GetConfig();
        _teamIndex = config->TeamIndex;
        _level = config->CurrentLevel;
        _teamName = config->TeamName;
        // The price check in UpdateAbility reads _currencyBp, so the balance has to be observed
        // before that call at the end of Start.
        Observe(GetStore<AccountState::Store>().SelectCurrencyBp(DestroyCancellationToken()),
                [this](const std::string& balance) { OnCurrencyBpUpdated(balance); });
        _upgradeButton->SetOnClick([this] { OnUpgradeButtonClicked(); });
        _closeButton->SetOnClick([] { Close({}); });
        UpdateTitle();
        UpdateAbility();
    }

    void OnAndroidBackButton() override { Close({}); }

    void OnCurrencyBpUpdated(const std::string& balance) {
        // The balance comes as text because it is kept as a BigInteger. Text that does not parse
        // falls back to a default BigInteger instead of throwing.
        _currencyBp = BigInteger::TryParse(balance).value_or(BigInteger());
    }

    void UpdateTitle() const {
        const std::string key = _teamName == "A"   ? "$M_TC_RECRUIT_UPGRADE_POPUP_TITLE_A"
                                : _teamName == "B" ? "$M_TC_RECRUIT_UPGRADE_POPUP_TITLE_B"
                                : _teamName == "C" ? "$M_TC_RECRUIT_UPGRADE_POPUP_TITLE_C"
                                                   : "";
        _title->SetKey(key);
    }

    void UpdateAbility() const {
        const int next = _level + 1;
        _currentLevel->SetText(std::to_string(_level));
        _nextLevel->SetText(std::to_string(next));
        const auto& growth = Growth();
        // The mark describes the level being bought, not the present one: with a setting of 5, a
        // team at level 4 shows it because next is 5, and a team at level 3 does not.
        _fiveGradeGuaranteeUnlocked->SetActive(next >= growth.Setting->TrainingCoachRecruitSetLv5Grade);
        // The table is keyed by the level as text, so a team at level 4 looks up "5". A null row
        // ends the method here, with the two level numbers already set and the abilities and price
        // left as the layout has them.
        const auto& row = growth.RecruitCondition.at(std::to_string(next));
        if (!row)
            return;
        _recruitAbility1Info->SetKey("$M_TC_RECRUIT_HIRETEAM_GRADE_MARKING", {std::to_string(row->Coach1Grade)});
        _recruitAbility1Prob->SetKey("$M_TC_RECRUIT_UPGRADE_POPUP_SET_1_NUM", {"100"});
        // A level may bring one grade or two. Without a second grade both of its texts are hidden,
        // and the block below does not touch them.
        _recruitAbility2Info->SetActive(row->Coach2Grade.has_value());
        _recruitAbility2Prob->SetActive(row->Coach2Grade.has_value());
        if (row->Coach2Grade) {
            _recruitAbility2Info->SetKey("$M_TC_RECRUIT_HIRETEAM_GRADE_MARKING", {std::to_string(*row->Coach2Grade)});
            // The second grade and its chance are separate optionals: a grade without a chance
            // keeps its line and passes an empty argument.
            _recruitAbility2Prob->SetKey("$M_TC_RECRUIT_UPGRADE_POPUP_SET_2_NUM",
                                         {row->Coach2Prop ? std::to_string(*row->Coach2Prop) : std::string()});
        }
        // An empty price means a free level. Other text that is no number throws below, before the
        // button or the cost label has been set.
        const std::string priceText = row->RecruitLevelPrice.empty() ? "0" : row->RecruitLevelPrice;
        const auto price = BigInteger::TryParse(priceText);
        if (!price)
            throw FormatError("Recruitment level price is no number: " + priceText);
        // A balance equal to the price is enough: 500 against 500 leaves the button enabled, 499
        // disables it.
        const bool isShort = _currencyBp < *price;
        _upgradeButton->SetInteractable(!isShort);
        _upgradeInfo->SetKey(isShort ? "$M_TC_RECRUIT_UPGRADE_POPUP_DESC_TEXT_LACK"
                                     : "$M_TC_RECRUIT_UPGRADE_POPUP_DESC_TEXT");
        // The colour is set just for a shortfall. Otherwise the label keeps the colour it already
        // has, so there is no second colour to bind.
        if (isShort)
            _upgradeCost->SetColor(*_insufficientBpColor);
        _upgradeCost->SetText(CurrencyFormatHandler::FormatCurrency(
            priceText, Core::ServiceLocator::Get<Localization>().GetCurrencyFormatConfig(), false));
    }

    // Disables the button against a second tap while the popup closes, and stores the action
    // instead of sending it. OnClose sends it later. The level asked for is the one that
    // UpdateAbility showed as next.
    void OnUpgradeButtonClicked() {
        _upgradeButton->SetInteractable(false);
        _upgrade = RecruitmentTeamUpgradeConfirmedAction{.TeamIndex = _teamIndex, .NextLevel = _level + 1};
        Close({});
    }

    // The upgrade goes once the popup has left the screen, so that an error popup of its request never finds it
    // half closed.
    void OnClose() override {
        PopupOf::OnClose();
        // The exchange empties the field as it reads it, so the same upgrade cannot go out twice.
        // After the close button or the back button the field is empty and nothing is dispatched.
        if (const auto upgrade = std::exchange(_upgrade, std::nullopt))
            Dispatch(*upgrade);
    }

    Bound<LocalizedText> _title{this, "title"};
    Bound<Text> _currentLevel{this, "currentLevel"};
    Bound<Text> _nextLevel{this, "nextLevel"};
    Bound<Text> _upgradeCost{this, "upgradeCost"};
    Bound<Button> _upgradeButton{this, "upgradeButton"};
    Bound<LocalizedText> _upgradeInfo{this, "upgradeInfo"};
    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Color> _insufficientBpColor{this, "insufficientBpColor"};
    Bound<LocalizedText> _recruitAbility1Info{this, "recruitAbility1Info"};
    Bound<LocalizedText> _recruitAbility1Prob{this, "recruitAbility1Prob"};
    Bound<LocalizedText> _recruitAbility2Info{this, "recruitAbility2Info"};
    Bound<LocalizedText> _recruitAbility2Prob{this, "recruitAbility2Prob"};
    Bound<Node> _fiveGradeGuaranteeUnlocked{this, "fiveGradeGuaranteeUnlocked"};

    BigInteger _currencyBp;
    // Filled by the upgrade button alone. Empty means that the popup closes without buying.
    std::optional<RecruitmentTeamUpgradeConfirmedAction> _upgrade;
    int _teamIndex = 0;
    int _level = 0;
    std::string _teamName;
};

/// One level of the recruitment ability table.
class RecruitmentAbilityPopupScrollItem final : public Core::UI::ComponentEx, public IScrollItem {
public:
    void SetData(const Server::StaticPLAYER_GROWTH_RecruitCondition& condition, int index) {
        Index = index;
        // Rows alternate by position, not by level: index 0 takes the even colour, index 1 the odd
        // one.
        _background->SetColor(index % 2 == 1 ? *_oddItemColor : *_evenItemColor);
        _skillsLevel->SetText(std::to_string(condition.RecruitLevel));
        // A level of one grade names it as a grade too: a bare number beside the counts would read as one of them.
        if (condition.Coach2Grade && *condition.Coach2Grade != condition.Coach1Grade)
            _coachTier->SetKey("$TR_COACH_HIRE_ABILITY_POPUP_ABIL_ADD_VALUE",
                               {std::to_string(condition.Coach1Grade), std::to_string(*condition.Coach2Grade)});
        else
            _coachTier->SetKey("$TR_COACH_HIRE_ABILITY_POPUP_ABIL_VALUE", {std::to_string(condition.Coach1Grade)});
        // A missing chance counts as 0. So 0 picks COUNT1, 50 picks COUNT2, and 100 or more picks
        // COUNT3.
        const auto chance = condition.Coach2Prop.value_or(0);
        _recruitableCount->SetKey(chance < 1     ? "$TR_COACH_HIRE_ABILITY_POPUP_COUNT1"
                                  : chance < 100 ? "$TR_COACH_HIRE_ABILITY_POPUP_COUNT2"
                                                 : "$TR_COACH_HIRE_ABILITY_POPUP_COUNT3");
    }

private:
    Bound<Text> _skillsLevel{this, "skillsLevel"};
    Bound<LocalizedText> _coachTier{this, "coachTier"};
    Bound<LocalizedText> _recruitableCount{this, "recruitableCount"};
    Bound<Node> _background{this, "background"};
    Bound<Color> _oddItemColor{this, "oddItemColor"};
    Bound<Color> _evenItemColor{this, "evenItemColor"};
};

/// What a recruitment team brings at each level.
class RecruitmentAbilityPopup final : public Core::UI::PopupOf<RecruitmentAbilityPopupConfig> {
    void Start() override {
        _closeButton->SetOnClick([] { Close({}); });
        // The list asks for rows by position while the table is a map, so the rows are first
        // gathered in a vector. Null rows are left out here, which lets the row callback
        // dereference its entry without a check.
        for (const auto& [level, row] : Growth().RecruitCondition)
            if (row)
                _rows.push_back(row);
        _scroll->Show<RecruitmentAbilityPopupScrollItem>(
            static_cast<int>(_rows.size()),
            [this](RecruitmentAbilityPopupScrollItem& item, int index) { item.SetData(*_rows.at(index), index); });
    }

    void OnAndroidBackButton() override { Close({}); }

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<AdaptiveScroll> _scroll{this, "scroll"};
    std::vector<Ref<Server::StaticPLAYER_GROWTH_RecruitCondition>> _rows;
};

/// Asks for the coaching points of a new slate at once, guarantees included.
class InstantRecruitmentConfirmationPopup final : public Core::UI::PopupOf<InstantRecruitmentConfirmationPopupConfig> {
    void Start() override {
        const Ref<Config> config = GetConfig();
        _baseCostCp = config->BaseCostCp;
        _requiredCp = config->TotalCostCp;
        _fiveGradeGuaranteeTeamList = config->FiveGradeGuaranteeTeamList;
        // The costs are copied from the config before the balance is observed, because the
        // callback calls UpdateUI, which compares against _requiredCp.
        Observe(GetStore<AccountState::Store>().SelectCurrencyCp(DestroyCancellationToken()),
                [this](std::int64_t balance) {
                    _ownedCp = balance;
                    UpdateUI();
                });
        _confirmButton->SetOnClick([this] { OnConfirmButtonClicked(); });
        _closeButton->SetOnClick([] { Close({}); });
        _cancelButton->SetOnClick([] { Close({}); });
        // Draws the popup even if no balance has come yet. _ownedCp is then still 0, so a positive
        // price shows as too high until the callback brings the real amount.
        UpdateUI();
    }

    void OnAndroidBackButton() override { Close({}); }

    void UpdateUI() const {
        // One flag drives the price colour, the button and the state text, so they cannot
        // disagree. A balance equal to the price is not short.
        const bool isShort = _ownedCp < _requiredCp;
        _description->SetKey("$M_TR_COACH_RECRUIT_JUST_POPUP_DESC", {std::to_string(_requiredCp)});
        _priceLabel->SetText(std::to_string(_requiredCp));
        _priceLabel->SetColor(isShort ? *_cpLabelNotEnoughColor : *_cpLabelEnoughColor);
        _confirmButton->SetInteractable(!isShort);
        _stateText->SetKey(isShort ? "$M_TR_COACH_RECRUIT_JUST_POPUP_ALERT" : "$M_TR_COACH_RECRUIT_JUST_POPUP_CONFIRM");
    }

    // Sends the base and total costs and the team list just as the config gave them, without
    // working them out anew. Unlike the other two buttons it does not call Close.
    void OnConfirmButtonClicked() const {
        Dispatch(InstantRecruitmentConfirmedAction{.BaseCostCp = _baseCostCp,
                                                   .TotalCostCp = _requiredCp,
                                                   .FiveGradeGuaranteeTeamList = _fiveGradeGuaranteeTeamList});
    }

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<Button> _cancelButton{this, "cancelButton"};
    Bound<LocalizedText> _description{this, "description"};
    Bound<LocalizedText> _stateText{this, "stateText"};
    Bound<Text> _priceLabel{this, "priceLabel"};
    Bound<Color> _cpLabelEnoughColor{this, "cpLabelEnoughColor"};
    Bound<Color> _cpLabelNotEnoughColor{this, "cpLabelNotEnoughColor"};

    std::int64_t _ownedCp = 0;
    std::int64_t _baseCostCp = 0;
    std::int64_t _requiredCp = 0;
    std::vector<int> _fiveGradeGuaranteeTeamList;
};

VEXO_SCREEN(RecruitmentTeamUpgradePopup)
VEXO_COMPONENT(RecruitmentAbilityPopupScrollItem)
VEXO_SCREEN(RecruitmentAbilityPopup)
VEXO_SCREEN(InstantRecruitmentConfirmationPopup)

} // namespace VEXO::Game::UI
