/*
 * Shows the conditions and reward of the protection or retry item last selected for crafting, and
 * lets a retry be confirmed. A change of the preparation state picks the item and fills in its
 * classes, ranges, grades, expiry and buttons. The item is then kept, because the reward is also
 * refreshed when static data changes, and that handler receives no item. Class lists too long for
 * icons go into a hint, which takes its data from a field filled along with the item.
 */
#include "Core/UI/Popup.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/Items/ItemLocalization.h"
#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Localization/Localization.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Localization/TimeLocalization.h"
#include "Game/Navigation/CraftingPopups.h"
#include "Game/Store/Crafting/CraftingActions.h"
#include "Game/Store/Crafting/CraftingState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/Hint/HintManager.h"
#include "Game/UI/Players/PlayerAttributeDisplays.h"

namespace VEXO::Game::UI {

namespace {

/// A bound counts only when it is there and not 0.
std::optional<std::int64_t> SetBound(const std::optional<std::int64_t>& bound) {
    // A bound of 0 becomes empty, so callers need to test only whether a value is there: 0 gives
    // nothing, 85 gives 85.
    return bound && *bound != 0 ? bound : std::nullopt;
}

} // namespace

/// What the chosen protection or retry item asks of the card and what it brings. For a retry item it asks before
/// the retry starts.
class CraftLevelProtectionPopup final : public Core::UI::PopupOf<CraftLevelProtectionPopupConfig> {
    // The longest list that is shown as icons. A longer one becomes a count with a hint.
    static constexpr std::size_t MaxClassIconCount = 6;

    void Start() override {
        // Hidden before any item is known, so that no icon from the layout shows without data.
        for (const Node& icon : *_classIcons)
            icon.SetActive(false);
        Subscribe<CraftingPreparationState>(&CraftLevelProtectionPopup::SetUpItem);
        // The reward's name and icon come from static data, so a change there has to redraw it
        // even if the item stays the same.
        Subscribe<StaticDataState>(&CraftLevelProtectionPopup::SetUpReward);
        _closeButton->OnClick([] { Close(); });
        _cancelButton->OnClick([] { Close(); });
        _confirmButton->OnClick([] {
            // The retry starts from this action. The close and cancel buttons, like the back
            // button, leave without sending it.
            Dispatch(CraftingRetryProcessStartedAction{});
            Close();
        });
        // The hint data is read at the moment of the tap, so it belongs to the item set up last.
        _classButton->OnClick(
            [this] { ShowHint({*_classButton, HintOnBoundsPosition::Down, HintDirection::DownLeft}, _hintData); });
    }

    void OnAndroidBackButton() override { Close(); }

    void SetUpItem() {
        const auto& state = GetState<CraftingPreparationState>();
        Ref<ItemExpanded> item;
        std::string titleKey;
        switch (state.LastSelectedItemType) {
        case CraftType::Protection:
            item = state.ProtectionItem;
            titleKey = "$M_PLAYERCRAFT_ITEM_INFOPOPUP_PROTECTION_TITLE";
            break;
        case CraftType::Retry:
            item = state.RetryItem;
            titleKey = "$M_PLAYERCRAFT_ITEM_RETRY_POPUP_TITLE";
            break;
        // This type has no item here, so the method ends at the check below.
        case CraftType::BpCraftProtection:
            break;
        }
        // With no item, the popup and the kept item stay as they were.
        if (!item)
            return;
        // Kept for SetUpReward, which runs at the end of this method and also on its own.
        _protectionRetryItem = item;
        _title->SetKey(titleKey);
        _itemName->SetText(item->Name());
        const auto& constraints = item->Constraints();
        // An item without constraints passes null to each of these helpers, and each then shows
        // its text for no restriction.
        SetUpClasses(constraints ? constraints->Class : nullptr);
        SetUpRange(**_ovrText, constraints ? constraints->Ovr : nullptr, "$M_PLAYERCRAFT_ITEM_RETRY_POPUP_MINMAX",
                   "$M_PLAYERCRAFT_ITEM_RETRY_POPUP_MIN", "$M_PLAYERCRAFT_ITEM_RETRY_POPUP_MAX", false);
        SetUpGrade(constraints ? constraints->Grade : nullptr);
        SetUpRange(**_priceText, constraints ? constraints->Price : nullptr,
                   "$M_PLAYERCRAFT_ITEM_INFOPOPUP_PROTECTION_BP_MINMAX",
                   "$M_PLAYERCRAFT_ITEM_INFOPOPUP_PROTECTION_BP_MIN", "$M_PLAYERCRAFT_ITEM_INFOPOPUP_PROTECTION_BP_MAX",
                   true);
        // The expiry time is dereferenced only after this check. It is turned into local time for
        // display.
        if (ItemsHandler::HasExpireTime(*item)) {
            _dateText->SetKey("$M_PLAYERCRAFT_ITEM_RETRY_POPUP_DATE_VALUE",
                              CraftingLocalization::DateAndClock(item->ExpireTime()->ToLocalTime()));
        } else {
            _dateText->SetKey("$M_PLAYERCRAFT_ITEM_RETRY_POPUP_NOLIMIT");
        }
        // Decided by the type of the item itself, not by the selection above. Items of other types
        // get neither the button container nor the retry count.
        const bool retry = item->ItemType == ItemType::ItemTypePlayerCraftRetry;
        _buttonsContainer->SetActive(retry);
        _retryContainer->SetActive(retry);
        if (retry)
            _retryTimesText->SetKey("$M_LAYERCRAFT_ITEM_RETRY_COUNT", {item->RetryCount()});
        SetUpReward();
    }

    void SetUpClasses(const Ref<Server::ConstraintClass>& classes) {
        // Points into the constraint, which the caller's reference keeps alive for the whole call,
        // so the list is not copied until the hint needs it.
        const std::vector<std::int64_t>* list = nullptr;
        std::string key;
        // If both lists are present, the blacklist wins and the whitelist is not looked at.
        if (classes && classes->Blacklist) {
            list = &*classes->Blacklist;
            key = "$M_PLAYERCRAFT_ITEM_INFOPOPUP_PROTECTION_CLASS_BLACK";
        } else if (classes && classes->Whitelist) {
            list = &*classes->Whitelist;
            key = "$M_PLAYERCRAFT_ITEM_INFOPOPUP_PROTECTION_CLASS";
        }
        // Neither list means every class is allowed, said in words with no icons and no hint
        // button.
        if (!list) {
            _classContainer->SetActive(true);
            _classButton->SetActive(false);
            _classText->SetKey("$M_PLAYERCRAFT_ITEM_RETRY_POPUP_ALL");
            for (const Node& icon : *_classIcons)
                icon.SetActive(false);
            return;
        }
        _classConstraintText->SetKey(key);
        // Six classes still go to the icons below; seven give the text a count of 7 and bring up
        // the button for the hint.
        if (list->size() > MaxClassIconCount) {
            for (const Node& icon : *_classIcons)
                icon.SetActive(false);
            _classContainer->SetActive(true);
            _classButton->SetActive(true);
            // The list is copied, so the hint does not depend on the constraint staying alive. The
            // key tells the hint which of the two lists it is.
            _hintData = {.ClassIds = *list, .TitleKey = key};
            _classText->SetKey("$M_PLAYERCRAFT_ITEM_RETRY_POPUP_CLASS_COUNT",
                               {static_cast<std::int64_t>(list->size())});
            return;
        }
        _classContainer->SetActive(false);
        _classButton->SetActive(false);
        // Runs over the icons, not the classes, so leftovers of an earlier item are switched off.
        // With six icons and two classes, 0 and 1 are shown and 2 to 5 hidden.
        for (std::size_t index = 0; index < _classIcons->size(); ++index) {
            const Node& icon = _classIcons->at(index);
            icon.SetActive(index < list->size());
            if (index < list->size())
                icon.GetComponent<PlayerClassIcon>()->SetData(list->at(index));
        }
    }

    // Picks one of four texts by which bounds are set. A minimum of 80 with a maximum of 0 uses
    // the minimum text with 80, as the 0 does not count.
    static void SetUpRange(LocalizedText& text, const Ref<Server::Constraint>& range, const char* minMaxKey,
                           const char* minKey, const char* maxKey, bool isPrice) {
        // The return type is spelled out because a price comes back formatted and other values as
        // a plain number, and both must fit one argument type.
        const auto shown = [isPrice](std::int64_t value) -> TextArgument {
            if (isPrice)
                return CurrencyFormatHandler::FormatCurrency(BigInteger(value), true);
            return value;
        };
        const auto min = range ? SetBound(range->Min) : std::nullopt;
        const auto max = range ? SetBound(range->Max) : std::nullopt;
        if (min && max)
            text.SetKey(minMaxKey, {shown(*min), shown(*max)});
        else if (min)
            text.SetKey(minKey, {shown(*min)});
        else if (max)
            text.SetKey(maxKey, {shown(*max)});
        else
            text.SetKey("$M_PLAYERCRAFT_ITEM_RETRY_POPUP_ALL");
    }

    void SetUpGrade(const Ref<Server::Constraint>& grade) const {
        // No grade constraint at all: the icons and the sign between them give way to a text.
        if (!grade) {
            _minGradeIcon->SetActive(false);
            _maxGradeIcon->SetActive(false);
            _gradeTilde->SetActive(false);
            _gradeText->SetActive(true);
            _gradeText->SetKey("$M_PLAYERCRAFT_ITEM_RETRY_POPUP_ALL");
            return;
        }
        const auto min = SetBound(grade->Min);
        const auto max = SetBound(grade->Max);
        // A full range is shown by the two icons with the tilde between them, so the text is not
        // needed.
        if (min && max) {
            _gradeTilde->SetActive(true);
            _minGradeIcon->SetActive(true);
            _maxGradeIcon->SetActive(true);
            _minGradeIcon->SetData(*min);
            _maxGradeIcon->SetData(*max);
            _gradeText->SetActive(false);
        } else if (min) {
            // With a single bound its icon stands beside a text that says which end it is, and the
            // tilde has nothing to join.
            _gradeTilde->SetActive(false);
            _minGradeIcon->SetActive(true);
            _maxGradeIcon->SetActive(false);
            _minGradeIcon->SetData(*min);
            _gradeText->SetActive(true);
            _gradeText->SetKey("$M_PLAYERCRAFT_ITEM_INFOPOPUP_PROTECTION_MIN_2");
        } else if (max) {
            _gradeTilde->SetActive(false);
            _minGradeIcon->SetActive(false);
            _maxGradeIcon->SetActive(true);
            _maxGradeIcon->SetData(*max);
            _gradeText->SetActive(true);
            _gradeText->SetKey("$M_PLAYERCRAFT_ITEM_INFOPOPUP_PROTECTION_MAX_2");
        }
    }

    // Uses the kept item, and may run before there is one; the container is then hidden, just as
    // for an item without a reward.
    void SetUpReward() {
        const auto reward = _protectionRetryItem ? _protectionRetryItem->RewardItemData() : nullptr;
        _rewardContainer->SetActive(reward != nullptr);
        if (!reward)
            return;
        const auto row = GetState<StaticDataState>().FindItemRow(std::to_string(reward->Id));
        // The row can be missing from the static data. A later change of that data calls this
        // method again.
        if (!row)
            return;
        _rewardImage->SetSpriteAsync(CdnManager::GetItemIcon(std::to_string(row->ItemId), row->Icon)).Forget();
        // A count of 3 is shown as "x3".
        _rewardCountText->SetText("x" + std::to_string(reward->Count));
        _rewardNameText->SetText(row->Name);
    }

    // Holds the class information given in words. It is hidden when icons show the classes
    // instead.
    Bound<Node> _classContainer{this, "classContainer"};
    Bound<Node> _retryContainer{this, "retryContainer"};
    Bound<Node> _rewardContainer{this, "rewardContainer"};
    Bound<Node> _buttonsContainer{this, "buttonsContainer"};
    Bound<std::vector<Node>> _classIcons{this, "classIcons"};
    Bound<GradeIcon> _minGradeIcon{this, "minGradeIcon"};
    Bound<GradeIcon> _maxGradeIcon{this, "maxGradeIcon"};
    Bound<Node> _gradeTilde{this, "gradeTilde"};
    Bound<CdnImage> _rewardImage{this, "rewardImage"};
    Bound<LocalizedText> _title{this, "title"};
    Bound<LocalizedText> _classText{this, "classText"};
    Bound<LocalizedText> _classConstraintText{this, "classConstraintText"};
    Bound<LocalizedText> _retryTimesText{this, "retryTimesText"};
    Bound<LocalizedText> _ovrText{this, "ovrText"};
    Bound<LocalizedText> _priceText{this, "priceText"};
    Bound<LocalizedText> _dateText{this, "dateText"};
    Bound<LocalizedText> _gradeText{this, "gradeText"};
    Bound<Text> _itemName{this, "itemName"};
    Bound<Text> _rewardCountText{this, "rewardCountText"};
    Bound<Text> _rewardNameText{this, "rewardNameText"};
    Bound<Button> _classButton{this, "classButton"};
    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<Button> _cancelButton{this, "cancelButton"};
    Ref<ItemExpanded> _protectionRetryItem;
    // Filled only for lists longer than the icon limit, the one case in which the button that uses
    // it is shown.
    ProtectRetryClassesHintData _hintData;
};
VEXO_SCREEN(CraftLevelProtectionPopup)

/// The classes of an item's constraint that are too many to show as icons.
class ProtectRetryClassesHint final : public HintOf<ProtectRetryClassesHintData> {
    void UpdateHint(const ProtectRetryClassesHintData& data) override {
        _amount->SetText(std::to_string(data.ClassIds.size()));
        const auto& localization = Core::ServiceLocator::Get<Localization>();
        std::string details;
        // The separator goes before each name but the first, so three classes read "A, B, C" in
        // the order of the list.
        for (const auto classId : data.ClassIds)
            details += (details.empty() ? "" : ", ") + localization.GetPlayerClassName(classId);
        _details->SetText(details);
        // The same key as the popup's constraint text, so the hint also says whether the classes
        // are excluded or allowed.
        _title->SetKey(data.TitleKey);
    }

    Bound<Text> _amount{this, "amount"};
    Bound<Text> _details{this, "details"};
    Bound<LocalizedText> _title{this, "title"};
};
VEXO_COMPONENT(ProtectRetryClassesHint)

} // namespace VEXO::Game::UI
