/*
 * Fills the hints' layouts, with one view for each kind of data and one for layouts that need
 * none. The base class calls `UpdateHint` once, before the hint is placed, so the views add their
 * rows and icons without clearing old ones and do not follow later changes of the data. Lists are
 * built from `HintItemRow`, which is instantiated into the list's node and then filled.
 */
#include "Core/UI/ComponentEx.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/Hint/HintManager.h"
#include "Game/UI/Resources/ResourcesUtils.h"

#include <fmt/format.h>

namespace VEXO::Game::UI {
namespace {

// Inactive rather than blank, so a hint can leave out its title or description.
void ShowUnlessEmpty(const Text& label, const std::string& markup) {
    label.SetActive(!markup.empty());
    label.SetMarkup(markup);
}

// The largest unit that is not zero picks the text: 45 minutes give the minute text with 45, and
// less than a minute gives a text without a number. Once the time has run out the result is empty.
std::string FormatExpireTime(TimeSpan remaining) {
    if (remaining <= TimeSpan())
        return {};
    if (remaining.Days() > 0)
        return LocalizeKey("STARPOINT_TOOLTIP_DAY", {remaining.Days(), remaining.Hours()});
    if (remaining.Hours() > 0)
        return LocalizeKey("STARPOINT_TOOLTIP_HOUR", {remaining.Hours(), remaining.Minutes()});
    if (remaining.Minutes() > 0)
        return LocalizeKey("STARPOINT_TOOLTIP_MINUTE", {remaining.Minutes()});
    return LocalizeKey("STARPOINT_TOOLTIP_SECOND");
}

} // namespace

/// One line of a hint's list: perhaps an icon, a name and an amount.
class HintItemRow final : public Component {
public:
    // Without an icon, as in the cash hint, the image is switched off. The name is set as plain
    // text, while the amount may hold markup.
    void SetUp(const std::optional<CdnSpriteTask>& icon, const std::string& name,
               const std::string& amountMarkup) const {
        _icon->SetActive(icon.has_value());
        if (icon)
            _icon->SetSpriteAsync(*icon);
        _name->SetText(name);
        _amount->SetMarkup(amountMarkup);
    }

    // Creates the row as a child of `list`; the caller still has to fill it with `SetUp`.
    static Handle<HintItemRow> AddTo(const Node& list) {
        return Template::Load("HintItemRow").Instantiate<HintItemRow>(list);
    }

private:
    Bound<CdnImage> _icon{this, "icon"};
    Bound<Text> _name{this, "name"};
    Bound<Text> _amount{this, "amount"};
};

class GenericHint final : public HintOf<BaseHintData> {
    void UpdateHint(const BaseHintData& data) override {
        ShowUnlessEmpty(_titleText, data.Title);
        ShowUnlessEmpty(_descriptionText, data.Description);
        Apply(data.Overrides);
    }

    // Touches only what the request overrides. The sizes and paddings are set by name on the
    // hint's own node, so these names have to agree with the layout.
    void Apply(const BaseHintDataOverrides& overrides) const {
        const Node& frame = GetNode();
        if (const auto& size = overrides.SizeOverride) {
            frame.Set("panelWidth", size->X);
            frame.Set("panelHeight", size->Y);
        }
        if (const auto& padding = overrides.PaddingOverride) {
            frame.Set("leftPadding", padding->Left);
            frame.Set("rightPadding", padding->Right);
            frame.Set("topPadding", padding->Top);
            frame.Set("bottomPadding", padding->Bottom);
        }
        if (overrides.SpacingOverride)
            frame.Set("spacing", *overrides.SpacingOverride);
        if (overrides.TitleFontSizeOverride)
            _titleText->SetFontSize(*overrides.TitleFontSizeOverride);
        if (overrides.DescriptionFontSizeOverride)
            _descriptionText->SetFontSize(*overrides.DescriptionFontSizeOverride);
    }

    Bound<Text> _titleText{this, "title"};
    Bound<Text> _descriptionText{this, "description"};
};

class RewardHint final : public HintOf<RewardHintData> {
    void UpdateHint(const RewardHintData& data) override {
        ShowUnlessEmpty(_titleText, data.Title);
        ShowUnlessEmpty(_descriptionText, data.Description);
        // Rows appear in the order of the data, although that order does not count when two
        // requests are compared.
        for (const RewardHintData::ItemData& item : data.Items) {
            HintItemRow::AddTo(_itemContainer)
                ->SetUp(CdnManager::GetItemSmallIcon(std::to_string(item.ItemCode), item.ItemIcon), item.ItemName,
                        Localize("$ITEM_COUNT", {item.Amount}));
        }
    }

    Bound<Text> _titleText{this, "title"};
    Bound<Text> _descriptionText{this, "description"};
    Bound<Node> _itemContainer{this, "items"};
};

class CashHint final : public HintOf<CashHintData> {
    void UpdateHint(const CashHintData& data) override {
        _titleText->SetKey(data.Title);
        ShowUnlessEmpty(_extraInfo, Localize(data.ExtraInfo.value_or("")));
        // Either the list or the description applies: without entries the list is hidden and the
        // description is set, otherwise the description's label is left as the layout has it.
        _itemsContainer->SetActive(!data.ExpirationItems.empty());
        if (data.ExpirationItems.empty())
            _descriptionText->SetKey(data.EmptyDescription);
        for (const auto& [expireAt, amount] : data.ExpirationItems) {
            // The row's name is the date, without leading zeros: 7 March 2030 becomes "2030.3.7".
            // There is no icon.
            HintItemRow::AddTo(_itemsContainer)
                ->SetUp({}, fmt::format("{}.{}.{}", expireAt.Year(), expireAt.Month(), expireAt.Day()),
                        CurrencyFormatHandler::FormatCurrency(amount, true));
        }
    }

    Bound<LocalizedText> _titleText{this, "title"};
    Bound<LocalizedText> _descriptionText{this, "description"};
    Bound<Text> _extraInfo{this, "extraInfo"};
    Bound<Node> _itemsContainer{this, "items"};
};

class StarPointHint final : public HintOf<StarPointHintData> {
    void UpdateHint(const StarPointHintData& data) override {
        // The time left is measured from the store's synchronized time and not from the device's
        // clock. It is worked out once, so an open hint does not count down.
        const DateTime now = _stores->GetStore<SyncTimeState::Store>().SynchronizedDate();
        _expirationDate->SetMarkup(FormatExpireTime(data.ExpirationDate - now));
        _currency->SetText(CurrencyFormatHandler::FormatCurrency(data.TotalStarPoints, true));
    }

    // The hint views are plain components without `GetState`, so this one has the stores injected.
    Core::Inject<Core::Store::StoreRegistry> _stores;
    Bound<Text> _expirationDate{this, "expirationDate"};
    Bound<Text> _currency{this, "currency"};
};

class CoinHint final : public HintOf<CoinHintData> {
    void UpdateHint(const CoinHintData& data) override {
        for (const AgentCoinInfo& coin : data.CoinInfos) {
            // The coin brings its own icon request. One without a name gets a row with a blank
            // name.
            HintItemRow::AddTo(_coinHintItemParent)
                ->SetUp(coin.SmallIconLoader, coin.Name.value_or(""),
                        CurrencyFormatHandler::AddThousandsSeparators(std::to_string(coin.Count)));
        }
    }

    Bound<Node> _coinHintItemParent{this, "items"};
};

class PlayerClassesHint final : public HintOf<PlayerClassesHintData> {
    void UpdateHint(const PlayerClassesHintData& data) override {
        ShowUnlessEmpty(_titleText, data.Title);
        // One icon for each id, in the list's order, from a template that the layout supplies.
        // `Classes` must be set, as it is read without a check; an empty list just leaves the hint
        // without icons.
        for (const std::int64_t classId : *data.Classes)
            Image(_iconTemplate->Instantiate(*_classIconParent)).SetSprite(ResourcesUtils::GetClassIcon(classId));
    }

    Bound<Text> _titleText{this, "title"};
    Bound<Template> _iconTemplate{this, "iconTemplate"};
    Bound<Node> _classIconParent{this, "icons"};
};

class AgentItemHint final : public HintOf<AgentItemHintData> {
    void UpdateHint(const AgentItemHintData& data) override {
        ShowUnlessEmpty(_titleText, data.ItemName);
        ShowUnlessEmpty(_descriptionText, data.ItemDescription);
        // The amount goes in as text so that it can be missing: 0 is written as "0", no amount as
        // nothing.
        _amountText->SetKey("$M_INBOX_ITEMCOUNT", {data.ItemAmount ? std::to_string(*data.ItemAmount) : ""});
    }

    Bound<Text> _titleText{this, "title"};
    Bound<Text> _descriptionText{this, "description"};
    Bound<LocalizedText> _amountText{this, "amount"};
};

/// A hint whose layout says it all.
class FixedHint final : public HintPopupBase {
public:
    // It reads no data and so fits any kind. That makes it usable for records without fields, such
    // as the province hint's, whose layout needs nothing filled in.
    bool Shows(HintType) const override { return true; }

private:
    // Nothing to fill, yet the base class still places the hint and plays its entrance.
    void Fill(const HintData&) override {}
};

VEXO_COMPONENT(HintItemRow)
VEXO_COMPONENT(GenericHint)
VEXO_COMPONENT(RewardHint)
VEXO_COMPONENT(CashHint)
VEXO_COMPONENT(StarPointHint)
VEXO_COMPONENT(CoinHint)
VEXO_COMPONENT(PlayerClassesHint)
VEXO_COMPONENT(AgentItemHint)
VEXO_COMPONENT(FixedHint)

} // namespace VEXO::Game::UI
