/*
 * Turns static VIP grade data, the account's expiry dates and the synchronised clock into two
 * lists of grades and a tooltip. The list without mobile grades creates its rows once at start,
 * and a click afterwards changes just the selection and the big picture. The list with mobile
 * grades keeps a model instead: elements by index beside a list of heights. A tap changes the
 * selected id, the model is rebuilt from it, and the scroll gets new rows that fill themselves
 * through SetData. Such a row can be filled again for another grade, so its SetData has to switch
 * parts off as well as on.
 */
#include "Game/UI/Vip/VipLists.h"

#include "Engine/Scene/Markup.h"
#include "Engine/Scene/Pointer.h"
#include "Game/ConstantData/ShopConstants.h"
#include "Game/GameConfig.h"
#include "Game/Handlers/Shop/ShopHandler.h"
#include "Game/Handlers/Trade/TradeHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Localization/TimeLocalization.h"
#include "Game/Logger/Loggers.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Shop/ShopActions.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/Trade/TradeState.h"
#include "Game/Store/VipSystem/VipSystemState.h"
#include "Game/UI/Resources/ResourcesUtils.h"
#include "Game/UI/Trade/ScouterDisplays.h"

namespace VEXO::Game::UI {
namespace {

// Looks the registry up on each call, so the free functions here can read the stores without being
// components.
Core::Store::StoreRegistry& Stores() {
    return Core::ServiceLocator::Get<Core::Store::StoreRegistry>();
}

// Expiry checks and remaining times use the synchronised date rather than the device's clock, so a
// wrong local clock does not change which grades look held.
DateTime Now() {
    return Stores().GetStore<SyncTimeState::Store>().SynchronizedDate();
}

// May be null, so callers check it before they read expiry dates or shop conditions. The pointer
// is borrowed from the state and is fetched anew where it is needed, not stored.
const Server::Account* Account() {
    return Stores().GetState<AccountState>().Account.Get().Get();
}

// The empty table is a function static, so that a valid reference can be returned while the
// benefits are not set. Callers then find no rows and need no null check of their own.
const Server::StaticRows<Server::StaticVIP_BENEFITS>& VipBenefits() {
    static const Server::StaticRows<Server::StaticVIP_BENEFITS> none;
    const auto& benefits = Stores().GetState<StaticDataState>().VipBenefits.Get();
    return benefits ? *benefits : none;
}

} // namespace

// The image is captured as a handle, not as a reference, because the row may be delivered after
// the image has been destroyed.
void VipGradePicture::Show(CdnImage& image, std::int64_t popupIcon) {
    const Handle<CdnImage> target = &image;
    _watch =
        Stores()
            .GetStore<StaticDataState::Store>()
            .SelectItem(std::to_string(popupIcon))
            .Subscribe([target](const Ref<Server::StaticITEM>& row) {
                // Both can be missing: the row while the item data has not arrived, the target
                // once its component is gone. In either case this delivery is passed over, and the
                // watch stays for the next one.
                if (row && target)
                    target->SetSpriteAsync(CdnManager::GetItemIcon(std::to_string(row->ItemId), row->Icon)).Forget();
            });
}

// Keeps the order of the row's benefits. The result may be shorter than the row, even empty, so
// callers must not match lines to benefits by position.
std::vector<VipBenefitData> BenefitTexts(const Server::StaticVIP_BENEFITS& row, bool isTradeFeatureEnabled,
                                         bool useNewDesign, bool forceWorldTourBenefits) {
    std::vector<VipBenefitData> lines;
    for (const auto& [id, value] : row.Benefits) {
        // The try stands inside the loop, so one unknown benefit costs its own line and not the
        // rest of the grade's. An empty result is different from the exception: that benefit is
        // left out without a log entry.
        try {
            if (auto data = VipSystemHandler::BenefitLocalizationKeys(
                    id, value, isTradeFeatureEnabled, PlatformKeyOf(id), useNewDesign, forceWorldTourBenefits))
                lines.push_back(std::move(*data));
        } catch (const InvalidVipBenefitError& error) {
            Loggers::DefaultLogger.LogError(error.what());
        }
    }
    return lines;
}

// The platform's and the benefit's names carry no spacing of their own, so the line puts it between them.
std::string BenefitLine(const VipBenefitData& data) {
    // The value's key is a text with a place for the number, so the number goes in as an argument.
    // With the texts "A" for the platform, "B" for the summary and "C" for the value, the line
    // reads "A · B C".
    return LocalizeKey(data.PlatformKey) + " · " + LocalizeKey(data.SummaryKey) + " " +
           LocalizeKey(data.ValueKey, {data.ValueAsAString});
}

// Reads the state on each call and caches nothing, so the answer can differ between two fills of
// the same row.
bool IsTradeVipEffectAvailable() {
    return TradeHandler::IsVipEffectAvailableInTrade(Stores().GetState<TradeState>().RecycleStatus,
                                                     Stores().GetState<StaticDataState>().RecycleConfig,
                                                     TradeOptions());
}

std::string PlatformKeyOf(const std::string& benefitId) {
    return VipLocalization::GetPlatformStringKey(VipSystemHandler::GetBenefitPlatformByBoostEffectType(benefitId));
}

// The keys in the data are bare: LocalizeKey takes them as they are, while SetKey gets them here
// with a "$" in front. The effect id is passed separately because the platform and the arrow
// depend on it and not on the texts.
void VipEffectContainer::SetData(int index, const VipBenefitData& localizationData, const std::string& effectId) {
    Index = index;
    _platformImage->SetSprite(
        ResourcesUtils::GetVipAffectingPlatformSprite(VipSystemHandler::GetBenefitPlatformByBoostEffectType(effectId)));
    // The market's fee is the one benefit that lowers what it names.
    const bool lowers = effectId == VipSystemConstants::TransferMarketFeeBenefitEffectId;
    _upArrow->SetActive(!lowers);
    _downArrow->SetActive(lowers);
    _summary->SetKey("$" + localizationData.SummaryKey);
    _benefitValue->SetKey("$" + localizationData.ValueKey, {localizationData.ValueAsAString});
}

void VipTooltip::OnCreate() {
    GetNode().SetName("vipTooltip");
    GetNode().OnPointer(PointerEventType::Down, [this](const PointerEvent& event) {
        // Taken before Destroy, since the loop below still needs the node to tell the tooltip's
        // own hits from those beneath it.
        const Node tooltip = GetNode();
        Destroy();
        // The tap that closes the tooltip also reaches what lies beneath it.
        for (const Node& hit : HitsAt(event.Position)) {
            // Passes over the tooltip's own parts and whatever does not react to a click, such as
            // a plain picture lying above a button.
            if (hit.IsInside(tooltip) || !hit.HandlesPointer(PointerEventType::Click))
                continue;
            hit.SendPointer(PointerEventType::Click, event);
            // One tap must act once, so the search ends at the first node that takes the click.
            break;
        }
    });
}

void VipTooltip::SetData(float vipItemWorldMiddlePosition, std::int64_t vipId, const std::string& vipName) {
    _title->SetText(vipName);
    std::string text;
    text.reserve(200);
    // A grade without a row still gets its title, with an empty description.
    if (const auto* row = VipBenefits().TryGet(std::to_string(vipId))) {
        for (const VipBenefitData& line : BenefitTexts(**row, IsTradeVipEffectAvailable(), false, false))
            text += BenefitLine(line) + "\n";
    }
    // Each line was added with a line break, and the last one would leave an empty line at the
    // bottom. The check is needed because pop_back on an empty string is undefined.
    if (!text.empty())
        text.pop_back();
    _description->SetText(text);
    const RectTransform container = _containerRect->Rect();
    // The height depends on the text just set, so the layout has to be rebuilt before the
    // preferred size is read.
    container.RebuildLayout();
    const float height = _mainLayoutElement->Rect().PreferredSize().Y;
    // Subtracts the height where the result stays above zero, and adds it otherwise. With a height
    // of 300, a middle of 500 gives 200, while a middle of 200 would give -100 and so becomes 500.
    const float y = vipItemWorldMiddlePosition - height > 0 ? vipItemWorldMiddlePosition - height
                                                            : vipItemWorldMiddlePosition + height;
    container.SetWorldPosition({container.WorldPosition().X, y});
}

void StaticVipItem::SetData(std::function<void()> onClickAction, std::optional<DateTime> expiryDate, std::int64_t vipId,
                            Node canvas) {
    _canvas = std::move(canvas);
    _vipId = vipId;
    GetNode().SetName("grade" + std::to_string(vipId));
    // Clears a passed date at once, so that everything below can ask simply whether there is a
    // date. An expiry equal to the current time already counts as passed.
    if (expiryDate && expiryDate->ToUniversalTime() <= Now())
        expiryDate.reset();
    _button->SetOnClick(std::move(onClickAction));
    _toolTipbutton->SetOnClick([this, vipId] { ShowTooltip(vipId); });
    // The type comes first because SetVipEmblem chooses the icon and the name by it. Id 200 is
    // still drawn as a top grade, 201 as a mobile one.
    _vipEmblem->SetVipType(vipId < 201 ? VipTypes::TopVip : VipTypes::MobileVip);
    // Without a running expiry the emblem is forced to grey but keeps the grade's own name, which
    // the tooltip later uses as its title.
    _vipEmblem->SetVipEmblem(vipId, !expiryDate);
    _isActive = expiryDate.has_value();
    GetNode().Set("active", _isActive);
    _timingIcon->SetActive(_isActive);
    if (_isActive)
        _text->SetText(VipLocalization::GetVipRemainTimeString(expiryDate->ToUniversalTime() - Now()));
}

// Gets the id of the selected grade, not a flag, so the list can send the same call to each row
// and the former selection clears itself.
void StaticVipItem::SetSelected(std::int64_t vipId) const {
    GetNode().Set("selected", vipId == _vipId);
}

// Relies on SetData having run: it supplies the canvas that becomes the tooltip's parent and the
// emblem text that becomes its title.
void StaticVipItem::ShowTooltip(std::int64_t vipId) const {
    const Handle<VipTooltip> tooltip = _tooltipTemplate->Instantiate<VipTooltip>(_canvas);
    const RectTransform row = _mainRect->Rect();
    // The anchor lies four row heights above the row's own position: a row at 100 with a height of
    // 50 passes 300.
    tooltip->SetData(row.WorldPosition().Y + 4 * row.Height(), vipId, _vipEmblem->TranslatedVipName());
}

// The canvas must be set before this runs, because each row receives its own copy here and a later
// SetMainCanvas does not reach the rows already made.
void VipListNoMobile::Start() {
    const Server::Account* account = Account();
    // Without an account the shop button stays hidden; the null check must come first, as the
    // account is dereferenced after it.
    const bool canBuyTopVip =
        account && ShopHandler::CanBuyTopVip(*account, Core::ServiceLocator::Get<GameConfig>().SDK);
    _vipShopTabButtonContainer->SetActive(canBuyTopVip);
    if (canBuyTopVip)
        _vipShopTabButton->SetOnClick([] { Dispatch(GoToVipShopTabAction{CashShopSource::VipBoostPage}); });

    const auto& benefits = VipBenefits();
    const std::int64_t current = GetState<VipSystemState>().Current.VipLevel;
    std::optional<std::int64_t> selected;
    // Levels may have gaps in the static data; a level without a row gets no item.
    for (std::int64_t level = 0; level <= GetState<VipSystemDerivativeState>().MaxVipLevel; ++level) {
        const auto* found = benefits.TryGet(std::to_string(level));
        if (!found)
            continue;
        const Ref<Server::StaticVIP_BENEFITS> row = *found;
        const DateTime* listed = account ? account->Vip.TryGet(std::to_string(level)) : nullptr;
        const std::optional<DateTime> expiry = listed ? std::optional(*listed) : std::nullopt;
        const Handle<StaticVipItem> item = _vipListItemTemplate->Instantiate<StaticVipItem>(*_vipListContainer);
        _instantiatedVipItem.push_back(item);
        // Decided at the first level that has a row: the current level if it is not 0, else that
        // first level. With current level 3 and rows from 1, the first pass already selects 3, and
        // the picture follows when the loop reaches grade 3. With current level 0, grade 1 is
        // selected at once.
        if (!selected)
            selected = current != 0 ? current : level;
        if (*selected == row->Gradeid && row->Popupicon)
            ShowBigImage(*row->Popupicon);
        const auto popupIcon = row->Popupicon;
        const std::int64_t gradeId = row->Gradeid;
        // The click keeps its own copies of the icon and the id, so it does not depend on the
        // loop's variables, which are gone by then.
        item->SetData([this, popupIcon, gradeId] { VipItemClicked(popupIcon, gradeId); }, expiry, gradeId, _canvas);
        item->SetSelected(*selected);
    }
}

void VipListNoMobile::ShowBigImage(std::int64_t popupIcon) const {
    _bigPicture.Show(**_bigVipImage, popupIcon);
}

void VipListNoMobile::VipItemClicked(std::optional<std::int64_t> popupIcon, std::int64_t vipId) const {
    if (popupIcon)
        ShowBigImage(*popupIcon);
    // Goes through all rows, so the old selection is cleared in the same pass that marks the new
    // one.
    for (const Handle<StaticVipItem>& item : _instantiatedVipItem)
        item->SetSelected(vipId);
}

void VipEffectListItem::SetData(const VipBenefitData& localizationData) const {
    _effectValue->SetKey("$" + localizationData.ValueKey, {localizationData.ValueAsAString});
    // The colour tag is the one piece meant as markup. The localized texts are escaped, so that a
    // "<" in them is shown and not read as a tag.
    _description->SetMarkup("<color=#" + _platformTextColor->ToHex() + ">" +
                            Markup::Escape(LocalizeKey(localizationData.PlatformKey)) + "</color> " +
                            Markup::Escape(LocalizeKey(localizationData.SummaryKey)));
}

// The heights must be known before the layout data is built, since RecreateLayoutData copies them
// into its list.
void VipListMobile::Start() {
    // Measured once: a closed row is as high as any other closed row.
    const auto& benefits = VipBenefits();
    // With no benefits the height stays 0, which does no harm to the layout: without rows no grade
    // is added either.
    if (!benefits.empty()) {
        const Handle<ExpandableVipItem> row =
            _expandableVipItemTemplate->Instantiate<ExpandableVipItem>(*_contentParent);
        // A throwaway row, filled only to be measured: -1 is no list position and the click does
        // nothing. It is destroyed as soon as its height has been read.
        row->SetData(-1, {benefits.begin()->second, false, std::nullopt, false}, [] {});
        row->GetNode().Rect().RebuildLayout();
        _collapsedVipItemSize = row->GetNode().Rect().PreferredSize().Y;
        row->Destroy();
    }
    const Node label = _expandableListLabelItemTemplate->Instantiate(*_contentParent);
    label.Rect().RebuildLayout();
    _labelItemSize = label.Rect().PreferredSize().Y;
    label.Destroy();
    RecreateLayoutData();
    ShowLayout();
}

// Position i in the sizes belongs to index i in the dictionary, and ShowLayout relies on it. So
// both are cleared together, the indexes start again at 0, and each element adds one entry to
// both. If just two top grades have rows, the first label is 0, the grades are 1 and 2, and the
// second label is 3.
void VipListMobile::RecreateLayoutData() {
    _layoutDictionary.clear();
    _layoutSizes.clear();
    IndexProvider indexes;
    const auto& benefits = VipBenefits();
    const auto& derived = GetState<VipSystemDerivativeState>();
    const auto& current = GetState<VipSystemState>().Current;

    _layoutDictionary.insert_or_assign(indexes.GetNextIndex(), LabelElementData{true, "$M_VIP_BOOSTPAGE_TOP_CLASS"});
    _layoutSizes.push_back(_labelItemSize);
    for (std::int64_t vipId = 0; vipId <= derived.MaxVipLevel; ++vipId)
        AddVipElementToLayout(indexes, vipId, current.VipLevel, benefits);
    _layoutDictionary.insert_or_assign(indexes.GetNextIndex(), LabelElementData{false, "$M_VIP_BOOSTPAGE_M_VIP_CLASS"});
    _layoutSizes.push_back(_labelItemSize);
    for (std::int64_t vipId = VipSystemConstants::LastNonMobileVipIndex; vipId <= derived.MaxMobileVipLevel; ++vipId)
        AddVipElementToLayout(indexes, vipId, current.MobileVipLevel, benefits);
}

void VipListMobile::AddVipElementToLayout(IndexProvider& nextListIndexGetter, std::int64_t vipId,
                                          std::int64_t currentVipLevel,
                                          const Server::StaticRows<Server::StaticVIP_BENEFITS>& vipBenefits) {
    const auto* row = vipBenefits.TryGet(std::to_string(vipId));
    // Leaves before an index is drawn or a size is added, so a missing grade makes no gap between
    // the two collections.
    if (!row)
        return;
    std::optional<DateTime> expiry;
    if (const Server::Account* account = Account()) {
        const DateTime* listed = account->Vip.TryGet(std::to_string(vipId));
        // The mobile dates are a fallback: where both tables list the id, the first one wins. A
        // date that has passed is still handed on, as the row itself discards it.
        if (!listed)
            listed = account->Mvip.TryGet(std::to_string(vipId));
        if (listed)
            expiry = *listed;
    }
    // With nothing selected the optional is empty and equals no id, so every row is closed.
    const bool expanded = _selectedVipIndex == vipId;
    _layoutSizes.push_back(expanded ? GetExpandedVipItemSize(*row) : _collapsedVipItemSize);
    _layoutDictionary.insert_or_assign(nextListIndexGetter.GetNextIndex(),
                                       VipElementData{*row, currentVipLevel == vipId, expiry, expanded});
}

// Unlike the closed height, this is measured for the grade at hand, because the number of benefit
// lines and the presence of a picture vary between grades.
float VipListMobile::GetExpandedVipItemSize(const Ref<Server::StaticVIP_BENEFITS>& vipBenefit) const {
    const Handle<ExpandableVipItem> row = _expandableVipItemTemplate->Instantiate<ExpandableVipItem>(*_contentParent);
    row->SetData(-1, {vipBenefit, false, std::nullopt, true}, [] {});
    row->GetNode().Rect().RebuildLayout();
    const float height = row->GetNode().Rect().PreferredSize().Y;
    row->Destroy();
    return height;
}

void VipListMobile::RelayCurrentOpenedItem(std::optional<std::int64_t> vipIndexToSelect) {
    // A tap on the open grade closes it, a tap on another moves the opening there. With 3 open, 3
    // leads to none and 5 to 5 alone; a label sends an empty value, which closes whatever is open.
    _selectedVipIndex = _selectedVipIndex == vipIndexToSelect ? std::nullopt : vipIndexToSelect;
    RecreateLayoutData();
    ShowLayout();
    if (!_selectedVipIndex)
        return;
    // Has to follow ShowLayout, because the indexes refer to the rows just handed over. It scrolls
    // only if the opened row is not fully in view, so the list does not jump without need.
    for (const auto& [index, element] : _layoutDictionary) {
        const auto* grade = std::get_if<VipElementData>(&element);
        if (grade && grade->IsSelected && !_scroll->IsWholeItemVisible(index))
            _scroll->GoToPosition(index);
    }
}

void VipListMobile::ShowLayout() {
    std::vector<ListRow> rows;
    for (const auto& [index, element] : _layoutDictionary) {
        const float size = _layoutSizes.at(static_cast<std::size_t>(index));
        if (const auto* grade = std::get_if<VipElementData>(&element)) {
            const std::int64_t gradeId = grade->VipData->Gradeid;
            rows.push_back(ListRow::Of<ExpandableVipItem>(
                [this, index, data = *grade, gradeId](ExpandableVipItem& row) {
                    row.SetData(index, data, [this, gradeId] { RelayCurrentOpenedItem(gradeId); });
                },
                "expandableVipItemTemplate", size));
        } else {
            rows.push_back(ListRow::Of<ExpandableListLabelItem>(
                [this, index, data = std::get<LabelElementData>(element)](ExpandableListLabelItem& row) {
                    row.SetData(index, data, [this] { RelayCurrentOpenedItem(std::nullopt); });
                },
                "expandableListLabelItemTemplate", size));
        }
    }
    _scroll->ShowRows(std::move(rows));
}

void ExpandableListLabelItem::SetData(int index, const VipListMobile::LabelElementData& data,
                                      std::function<void()> onClickAction) {
    Index = index;
    _detailsText->SetActive(data.ShowDetails);
    _title->SetKey(data.TitleStringKey);
    _button->SetOnClick(std::move(onClickAction));
}

void ExpandableVipItem::SetData(int index, VipListMobile::VipElementData data, std::function<void()> onClickAction) {
    Index = index;
    // Read once, so that the expiry check and the remaining time use the same moment and the time
    // shown cannot come out negative.
    const DateTime now = Now();
    GetNode().SetName("grade" + std::to_string(data.VipData->Gradeid));
    if (data.ExpiryDate && data.ExpiryDate->ToUniversalTime() <= now)
        data.ExpiryDate.reset();
    // Stops a picture load still running from the previous fill, which could otherwise finish
    // later and cover this grade's picture.
    _bigImage->CancelCurrentAsyncTasks();

    const Server::StaticVIP_BENEFITS& row = *data.VipData;
    const bool isMobile = row.Mobile.value_or(false);
    _gradeName->SetKey("$" + row.Gradestring);
    _collapsedPart->SetActive(!data.IsSelected);
    _expandedPart->SetActive(data.IsSelected);
    GetNode().Set("selected", data.IsSelected);
    GetNode().Set("held", data.ExpiryDate.has_value());
    _button->SetOnClick(std::move(onClickAction));
    _mvipBuyButton->SetOnClick([] { Dispatch(GoToMobileVipShopTabAction{CashShopSource::VipBoostPage}); });
    // A reused row shows the way to buy only for the mobile grade.
    _mvipBuyButtonContainer->SetActive(data.IsSelected && isMobile);
    _topVipNotBuyableContainer->SetActive(!isMobile);

    // What remains here is a running expiry, so the left text shows the time left, and the applied
    // mark appears just for the current grade. Without one the left text gives a notice instead.
    // Both branches choose the picture by whether the row is open.
    if (data.ExpiryDate) {
        if (data.IsSelected)
            ShowBigImage(row);
        else
            ShowSmallImage(row.Gradeid);
        _leftText->SetText(VipLocalization::GetVipRemainTimeString(data.ExpiryDate->ToUniversalTime() - now));
        _rightText->GetNode().SetActive(data.IsCurrent);
        if (data.IsCurrent)
            _rightText->SetKey("$M_VIP_BOOSTPAGE_APPLIED");
    } else {
        _rightText->GetNode().SetActive(false);
        _leftText->SetKey("$M_VIP_BOOSTPAGE_INFO_NOBUY");
        if (data.IsSelected)
            ShowBigImage(row);
        else
            ShowSmallImage(row.Gradeid);
    }

    // The benefit lines depend on the grade and not on the row being open or closed, so filling
    // the row again for the same grade keeps them.
    if (row.Gradeid == _previousVipId)
        return;
    _previousVipId = row.Gradeid;
    // Removes the lines of the grade shown before, as the loop below adds to the container and
    // replaces nothing.
    _effectTextsContainer->DestroyChildren();
    for (const VipBenefitData& line : BenefitTexts(row, IsTradeVipEffectAvailable(), true, true))
        _effectTextTemplate->Instantiate<VipEffectListItem>(*_effectTextsContainer)->SetData(line);
}

void ExpandableVipItem::ShowBigImage(const Server::StaticVIP_BENEFITS& row) const {
    // Switched in both directions, because the row may have been hidden by a grade without art
    // before this one.
    _bigImage->GetNode().SetActive(row.Popupicon.has_value());
    if (!row.Popupicon)
        return;
    _bigPicture.Show(**_bigImage, *row.Popupicon);
}

/// Only some grades have a small picture; any other shows none, not the one that a reused row last showed.
void ExpandableVipItem::ShowSmallImage(std::int64_t gradeId) const {
    try {
        _smallImage->SetSprite(ResourcesUtils::GetVipSmallEmblemActiveSprite(gradeId));
    } catch (const ArgumentError&) {
        _smallImage->SetSprite(Sprite());
    }
}

VEXO_COMPONENT(VipEffectContainer)
VEXO_COMPONENT(VipTooltip)
VEXO_COMPONENT(StaticVipItem)
VEXO_COMPONENT(VipListNoMobile)
VEXO_COMPONENT(VipEffectListItem)
VEXO_COMPONENT(VipListMobile)
VEXO_COMPONENT(ExpandableListLabelItem)
VEXO_COMPONENT(ExpandableVipItem)

} // namespace VEXO::Game::UI
