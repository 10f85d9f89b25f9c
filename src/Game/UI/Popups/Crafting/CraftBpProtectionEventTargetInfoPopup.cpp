/*
 * Fills a read-only popup about a discount event once, from its config, when it starts. It
 * subscribes to no state, so later changes do not show until it is opened again.
 */
#include "Core/UI/Popup.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Localization/TimeLocalization.h"
#include "Game/Navigation/CraftingPopups.h"
#include "Game/UI/Players/PlayerAttributeDisplays.h"

namespace VEXO::Game::UI {

/// The BP-protection discount event that applies to the target: for whom, how much, until when and how often.
class CraftBpProtectionEventTargetInfoPopup final
    : public Core::UI::PopupOf<CraftBpProtectionEventTargetInfoPopupConfig> {
    void Start() override {
        // Wired before the config is checked, so the popup can be closed even when there is
        // nothing to show.
        _closeButton->OnClick([] { Close(); });
        const auto& config = GetConfig();
        // The event itself may be missing from a config, and it is dereferenced below.
        if (!config || !config->CraftBpProtection)
            return;
        _title->SetText(config->Title);
        const auto& event = *config->CraftBpProtection;
        _classContainer->SetActive(false);
        _classIcon->SetData(config->TargetClassId);
        _minGradeIcon->SetData(event.GradeMin);
        _maxGradeIcon->SetData(event.GradeMax);
        _dicountRate->SetKey("$M_PLAYERCRAFT_PROTECT_POPUP_BP_PROTECT_EVENT_POPUP_DESC_3_1", {event.DiscountRate});
        _dueDate->SetKey("$M_PLAYERCRAFT_PROTECT_POPUP_BP_PROTECT_EVENT_POPUP_DESC_4_1",
                         CraftingLocalization::DateAndClock(config->DueDate));
        // A missing limit and a limit of 0 are treated alike, as no limit.
        const std::int64_t limit = event.LimitCount.value_or(0);
        // The count is subtracted from the limit: with a limit of 5 and a count of 2 the text gets
        // 3 and 5. Without a limit, another text is used that takes no numbers.
        if (limit != 0)
            _remainingCount->SetKey("$M_PLAYERCRAFT_PROTECT_POPUP_BP_PROTECT_EVENT_POPUP_DESC_5_1",
                                    {limit - config->Count, limit});
        else
            _remainingCount->SetKey("$M_PLAYERCRAFT_PROTECT_POPUP_BP_PROTECT_EVENT_POPUP_DESC_5_2");
    }

    // Closes with no result, just as the button does.
    void OnAndroidBackButton() override { Close(); }

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Text> _title{this, "title"};
    Bound<Node> _classContainer{this, "classContainer"};
    Bound<PlayerClassIcon> _classIcon{this, "classIcon"};
    Bound<GradeIcon> _minGradeIcon{this, "minGradeIcon"};
    Bound<GradeIcon> _maxGradeIcon{this, "maxGradeIcon"};
    Bound<LocalizedText> _dicountRate{this, "dicountRate"};
    Bound<LocalizedText> _remainingCount{this, "remainingCount"};
    Bound<LocalizedText> _dueDate{this, "dueDate"};
};
VEXO_SCREEN(CraftBpProtectionEventTargetInfoPopup)

} // namespace VEXO::Game::UI
