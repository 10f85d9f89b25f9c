/*
 * Presents the inbox entry from the config and reports back whether the user wants it; receiving
 * it is left to whoever opened the popup. Start fills the labels once and, for an entry of several
 * items, a scroll list with one row per item. The receive button goes through Confirm, which may
 * ask a second question before closing, while the close button and Android back close at once with
 * a default result.
 */
#include "Core/UI/Popup.h"

#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ItemPopups.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include <algorithm>

namespace VEXO::Game::UI {

namespace {

constexpr int ExclusiveCurrencyCode = 8;

} // namespace

/// One item of an entry that holds several.
class InboxItemContentScrollItem final : public Core::UI::ComponentEx, public IScrollItem {
public:
    // StaticData must be set, as both the icon and the name come from it. The name is shown as
    // plain text, while the count is put into a localized key.
    void SetData(int index, const InboxItemContentExpanded& content) {
        Index = index;
        GetNode().SetName("content" + std::to_string(index));
        _image->SetSpriteAsync(CdnManager::GetItemSmallIcon(content.ItemCode, content.StaticData->Icon)).Forget();
        _nameLabel->SetText(content.StaticData->Name);
        _countLabel->SetKey("$ITEM_COUNT", {content.Count});
    }

private:
    Bound<CdnImage> _image{this, "image"};
    Bound<LocalizedText> _nameLabel{this, "nameLabel"};
    Bound<LocalizedText> _countLabel{this, "countLabel"};
};
VEXO_COMPONENT(InboxItemContentScrollItem)

/// What an inbox entry holds, who sent it and when, and the button that receives it.
class InboxReceivePopup final : public Core::UI::PopupOf<InboxReceivePopupConfig> {
    void Start() override {
        // The references below point into the config, so this Ref is held for as long as they are
        // used.
        const Ref<Config> config = GetConfig();
        const auto& entry = *config->Item;
        const auto& info = *config->ItemInfo;
        _closeButton->OnClick([] { Close({}); });
        _confirmButton->OnClick([this] { Confirm().Forget(); });

        _nameLabel->SetText(info.Name);
        // The sender's name comes first and the GM id stands in when it is empty. With both empty
        // the label is hidden, so no sentence appears with a gap in it.
        const std::string sender = !entry.SenderName().empty() ? entry.SenderName() : entry.GmId();
        _senderLabel->GetNode().SetActive(!sender.empty());
        if (!sender.empty())
            _senderLabel->SetKey("$M_INBOX_TOOLTIP_PRESENT", {sender});
        // The time is made local before the day is taken, so the date follows the user's own
        // calendar. An entry without a creation time falls back to a default DateTime.
        const DateTime sent = entry.CreatedAt().value_or(DateTime()).ToLocalTime();
        _dateLabel->SetKey("$M_INBOX_TOOLTIP_DATE", {sent.Year(), sent.Month(), sent.Day()});
        // Only an entry whose single item has code "8" matches; the constant is turned into text
        // because item codes are strings. Such an entry shows a count of 1 even if info.Count is
        // 500, and other entries show info.Count.
        const bool isExclusiveCurrency =
            entry.Items.size() == 1 && entry.Items.front().ItemCode == std::to_string(ExclusiveCurrencyCode);
        _countLabel->SetKey("$M_INBOX_ITEMCOUNT", {isExclusiveCurrency ? std::int64_t{1} : info.Count});
        _description->SetMarkup(info.Desc);
        // The category changes only the wording of the button; gifts and other entries both go
        // through Confirm.
        _receiveButtonLabel->SetKey(entry.Category() == static_cast<int>(AcquisitionPathFilter::Gift)
                                        ? "$M_INBOX_BUTTON_PRESENT"
                                        : "$M_INBOX_BUTTON_RECEIVE");
        if (!info.IconLoader.RelativePath.empty())
            _image->SetSpriteAsync(info.IconLoader).Forget();

        // A single item is already described by the labels above, so the list appears from two
        // items on.
        const bool listsContents = entry.Items.size() > 1;
        _scrollParent->SetActive(listsContents);
        if (listsContents) {
            // The row callback captures the item itself instead of Start's local references, which
            // are gone once Start returns.
            const auto item = config->Item;
            _contentScroll->Show<InboxItemContentScrollItem>(
                static_cast<int>(item->Items.size()),
                [item](InboxItemContentScrollItem& row, int index) { row.SetData(index, item->Items.at(index)); });
        }
    }

    void OnAndroidBackButton() override { Close({}); }

    /// A mobile VIP purchase can be refunded only until it is received, which the user confirms first.
    Task<> Confirm() {
        const Ref<Config> config = GetConfig();
        const auto& entry = *config->Item;
        // Both conditions must hold: the entry carries a publisher order id and at least one of
        // its items is a mobile VIP item. Failing either, the popup closes as confirmed without a
        // question.
        const bool endsRefund =
            !entry.MobilePublisherOrderId().empty() && std::ranges::any_of(entry.Items, [](const auto& content) {
                return ItemsHandler::IsMobileVipItem(*content.StaticData);
            });
        if (!endsRefund) {
            Close({.Confirmed = true});
            co_return;
        }
        const auto answer =
            co_await OpenPopup(GenericInfoPopupConfig{.PopupTitle = "$M_INBOX_RECIEVE_REFUNDABLE_POPUP_TITLE",
                                                      .PopupDescription = "$M_INBOX_RECIEVE_REFUNDABLE_POPUP_DESC",
                                                      .ConfirmButtonText = "$M_INBOX_RECIEVE_REFUNDABLE_POPUP_CONFIRM",
                                                      .EnabledButtons = InfoButtons::Confirm | InfoButtons::Cancel});
        // Declining the question also closes this popup, with Confirmed false, so the user is not
        // brought back to the entry.
        Close({.Confirmed = answer.IsConfirmed()});
    }

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<CdnImage> _image{this, "image"};
    Bound<LocalizedText> _nameLabel{this, "nameLabel"};
    Bound<LocalizedText> _senderLabel{this, "senderLabel"};
    Bound<LocalizedText> _dateLabel{this, "dateLabel"};
    Bound<LocalizedText> _countLabel{this, "countLabel"};
    Bound<LocalizedText> _description{this, "description"};
    Bound<LocalizedText> _receiveButtonLabel{this, "receiveButtonLabel"};
    Bound<Node> _scrollParent{this, "scrollParent"};
    Bound<AdaptiveScroll> _contentScroll{this, "contentScroll"};
};
VEXO_SCREEN(InboxReceivePopup)

} // namespace VEXO::Game::UI
