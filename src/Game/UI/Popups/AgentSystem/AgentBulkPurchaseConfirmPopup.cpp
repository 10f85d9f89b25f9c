/*
 * Fills a confirmation popup from its config once, in Start, and answers whoever opened it with a
 * single Ok flag. The confirm button closes with true; the close button, the cancel button and
 * Android's back button close with false. No purchase is made here, only the answer is given.
 * Grade and OVR ranges shrink to one value when both ends are equal, and the class section takes
 * one of three forms, depending on how many classes there are and how many icons the layout binds.
 */
#include "Core/UI/Popup.h"
#include "Game/Localization/Localization.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/AgentPlayerSelectPopups.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "Game/UI/Hint/HintData.h"
#include "Game/UI/Hint/HintManager.h"
#include "Game/UI/Players/PlayerAttributeDisplays.h"

namespace VEXO::Game::UI {

/// Asks before a bulk purchase: its grades, OVR, classes, price per player, count and total.
class AgentBulkPurchaseConfirmPopup final : public Core::UI::PopupOf<AgentBulkPurchaseConfirmPopupConfig> {
    void Start() override {
        // Everything after this reads the config, so the check has to stay ahead of the handlers
        // and the fields.
        if (!GetConfig())
            return Loggers::DefaultLogger.LogError("AgentBulkPurchaseConfirmPopup opened without config! Use "
                                                   "PopupManager service instead of navigating to this popup directly");
        _closeButton->SetOnClick([] { Close({.Ok = false}); });
        _cancelButton->SetOnClick([] { Close({.Ok = false}); });
        _confirmButton->SetOnClick([] { Close({.Ok = true}); });
        _countTooltipButton->SetOnClick([this] {
            Core::ServiceLocator::Get<HintManager>().ShowHint(
                {*_countTooltipButton, HintOnBoundsPosition::Right, HintDirection::Right},
                BaseHintData{.Description = TextOf("M_AGENT_GROWTH_UX_FILTER_017")});
        });
        // The list is read from the config at the time of the tap. The button is active only when
        // there are more classes than icons.
        _classTooltipButton->SetOnClick([this] {
            Core::ServiceLocator::Get<HintManager>().ShowHint(
                {*_classTooltipButton, HintOnBoundsPosition::Down, HintDirection::DownLeft},
                PlayerClassesHintData{.Title = TextOf("M_AGENT_GROWTH_UX_FILTER_037"),
                                      .Classes = RefOf(GetConfig()->Classes.value_or(std::vector<std::int64_t>{}))});
        });

        const auto& config = *GetConfig();
        // A single grade is shown by the maximum's icon alone: 3 to 3 shows one icon, 2 to 5 shows
        // both with the tilde between them.
        const bool oneGrade = config.MinGrade == config.MaxGrade;
        _gradeMax->SetData(config.MaxGrade);
        _gradeMin->SetActive(!oneGrade);
        _gradeTilda->SetActive(!oneGrade);
        if (!oneGrade)
            _gradeMin->SetData(config.MinGrade);

        _ovrMin->SetText(std::to_string(config.MinOvr));
        // Here the minimum is the one that stays, unlike the grades: 90 to 90 shows only _ovrMin.
        const bool oneOvr = config.MinOvr == config.MaxOvr;
        _ovrTilda->SetActive(!oneOvr);
        _ovrMax->SetActive(!oneOvr);
        _ovrMax->SetText(std::to_string(config.MaxOvr));

        // A config without a class list is treated like one with an empty list.
        const auto classes = config.Classes.value_or(std::vector<std::int64_t>{});
        const auto slots = _classIcons->size();
        // All icons and the tooltip button start hidden, so each branch below only has to switch
        // on what it uses.
        for (const auto& slot : *_classIcons)
            slot->SetActive(false);
        _classTooltipButton->SetActive(false);
        if (classes.empty()) {
            _infoContainer->SetActive(true);
            _classIcon->SetActive(false);
            _multipleClasses->SetKey("$M_AGENT_GROWTH_UX_FILTER_037");
        } else if (classes.size() <= slots) {
            // The classes fit, so each gets its own icon. With four icons and three classes, icons
            // 0 to 2 show and the last stays hidden; the size check also keeps at() in range.
            _infoContainer->SetActive(false);
            for (std::size_t index = 0; index < classes.size(); ++index) {
                _classIcons->at(index)->SetData(classes[index]);
                _classIcons->at(index)->SetActive(true);
            }
        } else {
            // Too many to show singly: the first class's icon stands for them, the text gives the
            // full number, and the tooltip lists them. Six classes with four icons give a count of
            // 6, not 2.
            _infoContainer->SetActive(true);
            _classIcon->SetActive(true);
            _classIcon->SetData(classes.front());
            _classTooltipButton->SetActive(true);
            _multipleClasses->SetKey("$M_AGENT_GROWTH_UX_FILTER_036", {std::to_string(classes.size())});
        }

        _count->SetText(std::to_string(config.Count));
        // The count is turned into a BigInteger before multiplying, so a large total does not
        // overflow a built-in integer.
        _totalPrice->SetValue(config.PricePerPlayer * BigInteger(config.Count));
        _pricePerPlayer->SetValue(config.PricePerPlayer);
    }

    void OnAndroidBackButton() override { Close({.Ok = false}); }

    // Takes the bare key, whereas the keys given to SetKey in this class start with "$".
    static std::string TextOf(const std::string& key) {
        return Core::ServiceLocator::Get<Localization>().GetString(key);
    }

    Bound<GradeIcon> _gradeMin{this, "gradeMin"};
    Bound<GradeIcon> _gradeMax{this, "gradeMax"};
    Bound<Node> _gradeTilda{this, "gradeTilda"};
    Bound<Text> _ovrMin{this, "ovrMin"};
    Bound<Text> _ovrMax{this, "ovrMax"};
    Bound<Node> _ovrTilda{this, "ovrTilda"};
    Bound<std::vector<PlayerClassIcon>> _classIcons{this, "classIcons"};
    Bound<Node> _infoContainer{this, "infoContainer"};
    Bound<PlayerClassIcon> _classIcon{this, "classIcon"};
    Bound<LocalizedText> _multipleClasses{this, "multipleClasses"};
    Bound<Button> _classTooltipButton{this, "classTooltipButton"};
    Bound<CurrencyDisplay> _pricePerPlayer{this, "pricePerPlayer"};
    Bound<CurrencyDisplay> _totalPrice{this, "totalPrice"};
    Bound<Text> _count{this, "count"};
    Bound<Button> _countTooltipButton{this, "countTooltipButton"};
    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _cancelButton{this, "cancelButton"};
    Bound<Button> _confirmButton{this, "confirmButton"};
};
VEXO_SCREEN(AgentBulkPurchaseConfirmPopup)

} // namespace VEXO::Game::UI
