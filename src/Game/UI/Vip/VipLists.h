#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/Handlers/VipSystem/VipSystemHandler.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/Vip/VipEmblemHolder.h"

#include <functional>

namespace VEXO::Game::UI {

/// Whether trades can use their VIP benefit now, which decides whether it is shown.
bool IsTradeVipEffectAvailable();
/// The key of the label of the platform where the benefit applies.
std::string PlatformKeyOf(const std::string& benefitId);
/// The benefits of a grade that are to be shown; one that static data should not name is logged and left out.
std::vector<VipBenefitData> BenefitTexts(const Server::StaticVIP_BENEFITS& row, bool isTradeFeatureEnabled,
                                         bool useNewDesign, bool forceWorldTourBenefits);
/// A benefit on one line: its platform, its name and its value.
std::string BenefitLine(const VipBenefitData& data);

/// Loads a grade's picture once the item row that names its art has arrived; a new grade replaces the watch.
class VipGradePicture {
public:
    void Show(CdnImage& image, std::int64_t popupIcon);

private:
    Subscription _watch;
};

/// One benefit in force: its platform, whether it raises or lowers, its name and its value.
class VipEffectContainer final : public Core::UI::ComponentEx, public IScrollItem {
public:
    void SetData(int index, const VipBenefitData& localizationData, const std::string& effectId);

private:
    Bound<Image> _platformImage{this, "platformImage"};
    Bound<Node> _upArrow{this, "upArrow"};
    Bound<Node> _downArrow{this, "downArrow"};
    Bound<LocalizedText> _summary{this, "summary"};
    Bound<LocalizedText> _benefitValue{this, "benefitValue"};
};

/// The benefits of one grade, over everything until the next tap, which also reaches what lies beneath.
class VipTooltip final : public Core::UI::ComponentEx {
public:
    /// Opens above `vipItemWorldMiddlePosition` where there is room below, else below it.
    void SetData(float vipItemWorldMiddlePosition, std::int64_t vipId, const std::string& vipName);

private:
    void OnCreate() override;

    Bound<Node> _mainLayoutElement{this, "mainLayoutElement"};
    Bound<Node> _containerRect{this, "containerRect"};
    Bound<LocalizedText> _title{this, "title"};
    Bound<LocalizedText> _description{this, "description"};
};

/// A top grade in the list without mobile VIP: its emblem and the time it has left, and its benefits on request.
class StaticVipItem final : public Core::UI::ComponentEx {
public:
    /// An expiry that has passed counts as none.
    void SetData(std::function<void()> onClickAction, std::optional<DateTime> expiryDate, std::int64_t vipId,
                 Node canvas);
    void SetSelected(std::int64_t vipId) const;
    void ShowTooltip(std::int64_t vipId) const;

private:
    Bound<Button> _button{this, "button"};
    Bound<Button> _toolTipbutton{this, "toolTipButton"};
    Bound<Node> _timingIcon{this, "timingIcon"};
    Bound<LocalizedText> _text{this, "text"};
    Bound<VipEmblemHolder> _vipEmblem{this, "vipEmblem"};
    Bound<Template> _tooltipTemplate{this, "tooltipTemplate"};
    Bound<Node> _mainRect{this, "mainRect"};
    std::int64_t _vipId = 0;
    bool _isActive = false;
    Node _canvas;
};

/// The top grades, one row each, with the selected grade's picture and the way to the shop.
class VipListNoMobile final : public Core::UI::ComponentEx {
public:
    void SetMainCanvas(Node canvas) { _canvas = std::move(canvas); }
    void VipItemClicked(std::optional<std::int64_t> popupIcon, std::int64_t vipId) const;

private:
    void Start() override;
    void ShowBigImage(std::int64_t popupIcon) const;

    Bound<CdnImage> _bigVipImage{this, "bigVipImage"};
    Bound<Node> _vipListContainer{this, "vipListContainer"};
    Bound<Template> _vipListItemTemplate{this, "vipListItemTemplate"};
    Bound<Button> _vipShopTabButton{this, "vipShopTabButton"};
    Bound<Node> _vipShopTabButtonContainer{this, "vipShopTabButtonContainer"};
    std::vector<Handle<StaticVipItem>> _instantiatedVipItem;
    Node _canvas;
    mutable VipGradePicture _bigPicture;
};

/// One benefit line of an expanded grade.
class VipEffectListItem final : public Core::UI::ComponentEx {
public:
    void SetData(const VipBenefitData& localizationData) const;

private:
    Bound<LocalizedText> _description{this, "description"};
    Bound<LocalizedText> _effectValue{this, "effectValue"};
    Bound<Color> _platformTextColor{this, "platformTextColor"};
};

/// The grades of the list with mobile VIP, top grades and mobile ones under their labels; one row opens at a time.
class VipListMobile final : public Core::UI::ComponentEx {
public:
    struct VipElementData {
        Ref<Server::StaticVIP_BENEFITS> VipData;
        bool IsCurrent = false;
        std::optional<DateTime> ExpiryDate;
        bool IsSelected = false;
    };
    struct LabelElementData {
        bool ShowDetails = false;
        std::string TitleStringKey;
    };
    using Element = std::variant<VipElementData, LabelElementData>;

    class IndexProvider {
    public:
        int GetNextIndex() { return _index++; }

    private:
        int _index = 0;
    };

    void RelayCurrentOpenedItem(std::optional<std::int64_t> vipIndexToSelect);
    const OrderedMap<int, Element>& Layout() const { return _layoutDictionary; }

private:
    void Start() override;
    void RecreateLayoutData();
    void AddVipElementToLayout(IndexProvider& nextListIndexGetter, std::int64_t vipId, std::int64_t currentVipLevel,
                               const Server::StaticRows<Server::StaticVIP_BENEFITS>& vipBenefits);
    float GetExpandedVipItemSize(const Ref<Server::StaticVIP_BENEFITS>& vipBenefit) const;
    void ShowLayout();

    Bound<AdaptiveScroll> _scroll{this, "scroll"};
    Bound<Template> _expandableVipItemTemplate{this, "expandableVipItemTemplate"};
    Bound<Template> _expandableListLabelItemTemplate{this, "expandableListLabelItemTemplate"};
    Bound<Node> _contentParent{this, "contentParent"};
    OrderedMap<int, Element> _layoutDictionary;
    std::vector<float> _layoutSizes;
    float _labelItemSize = 0;
    float _collapsedVipItemSize = 0;
    std::optional<std::int64_t> _selectedVipIndex;
};

/// A label of the list with mobile VIP; a tap closes the open row.
class ExpandableListLabelItem final : public Core::UI::ComponentEx, public IScrollItem {
public:
    void SetData(int index, const VipListMobile::LabelElementData& data, std::function<void()> onClickAction);

private:
    Bound<Button> _button{this, "button"};
    Bound<Node> _detailsText{this, "detailsText"};
    Bound<LocalizedText> _title{this, "title"};
};

/// A grade of the list with mobile VIP: its small picture and time left; opened, its big picture, its benefits and,
/// for the mobile grade, the way to buy it.
class ExpandableVipItem final : public Core::UI::ComponentEx, public IScrollItem {
public:
    void SetData(int index, VipListMobile::VipElementData data, std::function<void()> onClickAction);

private:
    void OnRelease() override { _bigImage->CancelCurrentAsyncTasks(); }
    void ShowBigImage(const Server::StaticVIP_BENEFITS& row) const;
    void ShowSmallImage(std::int64_t gradeId) const;

    Bound<Button> _button{this, "button"};
    Bound<Node> _collapsedPart{this, "collapsedPart"};
    Bound<Image> _smallImage{this, "smallImage"};
    Bound<Node> _expandedPart{this, "expandedPart"};
    Bound<CdnImage> _bigImage{this, "bigImage"};
    Bound<Node> _effectTextsContainer{this, "effectTextsContainer"};
    Bound<Template> _effectTextTemplate{this, "effectTextTemplate"};
    Bound<Button> _mvipBuyButton{this, "mvipBuyButton"};
    Bound<Node> _mvipBuyButtonContainer{this, "mvipBuyButtonContainer"};
    Bound<Node> _topVipNotBuyableContainer{this, "topVipNotBuyableContainer"};
    Bound<LocalizedText> _gradeName{this, "gradeName"};
    Bound<LocalizedText> _leftText{this, "leftText"};
    Bound<LocalizedText> _rightText{this, "rightText"};
    std::int64_t _previousVipId = 0;
    mutable VipGradePicture _bigPicture;
};

} // namespace VEXO::Game::UI
