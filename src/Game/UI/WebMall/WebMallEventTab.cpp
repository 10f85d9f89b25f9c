/*
 * Shows the banners of one shop event tab and reports presses on them. The page's fixed tab number
 * is turned into an index among the tabs valid at the moment, and the banners of the tab found
 * there are filtered by date and mobile VIP level. The scroll then asks for each banner by index,
 * and a press sends that index back, where it is looked up in the same filtered list. A change in
 * the shop notifications state repeats the whole selection.
 */
#include "Core/Logger/Loggers.h"
#include "Core/UI/ComponentEx.h"
#include "Core/UI/Slice.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/Shop/WebMallHandler.h"
#include "Game/Store/Derivative/ShopUpdatesNotificationsDerivativeState.h"
#include "Game/Store/Shop/ShopActions.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/VipSystem/VipSystemState.h"
#include "Game/Store/WebMall/WebMallState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/Lists/AdaptiveScroll.h"

namespace VEXO::Game::UI {

/// One banner of an event tab: its picture with room below it. A press reports its place in the list.
class WebMallBanner final : public Core::UI::ComponentEx, public IScrollItem {
public:
    // Sets everything that differs between banners, since the scroll can hand over an item that
    // showed another one before.
    void SetData(int index, const Server::WebmallEventTabBanner& banner, float bannerHeight, float emptySpaceHeight,
                 std::function<void(int)> onBannerClick) {
        Index = index;
        GetNode().SetName("banner" + std::to_string(index));
        _onClicked = std::move(onBannerClick);
        RectTransform(_bannerImage->GetNode()).SetHeight(bannerHeight);
        _emptySpace->SetHeight(emptySpaceHeight);
        // Cleared before the request, so that the callback's true is not overwritten even if the
        // picture is there at once.
        GetNode().Set("loaded", false);
        _bannerImage
            ->SetSpriteAsync(CdnManager::GetWebmall(banner.Image), false, [this] { GetNode().Set("loaded", true); })
            .Forget();
    }

    // Drops the callback, which points into the tab, so a press on a released item does nothing.
    void OnRelease() override { _onClicked = nullptr; }

private:
    void OnCreate() override {
        // Wired once per item. The callback and `Index` are read at the time of the press, so
        // refilling the item needs no new handler.
        _button->SetOnClick([this] {
            if (_onClicked)
                _onClicked(Index);
        });
    }

    Bound<Button> _button{this, "button"};
    Bound<CdnImage> _bannerImage{this, "bannerImage"};
    Bound<RectTransform> _emptySpace{this, "emptySpace"};
    std::function<void(int)> _onClicked;
};

/// The page of one of the shop's event tabs: the valid banners of the event tab at its place among the valid ones,
/// shown one after another.
class WebMallEventTab final : public Core::UI::Slice {
    // Used for odd banner types; the next one is for even types.
    static constexpr float BannerType1Height = 320;
    static constexpr float BannerType2Height = 552;
    static constexpr float BannerIndention = 100;

    void Start() override {
        Subscribe<StaticDataState>(&WebMallEventTab::OnStaticStoreUpdated, StaticDataState::DataGroupContentsProbLink);
        Subscribe<ShopUpdatesNotificationsDerivativeState>(&WebMallEventTab::OnBannersChanged);
        // `_eventData` is still null here unless the subscription above has already led to a valid
        // tab, and then no opening is reported.
        if (_eventData)
            Dispatch(ShopEventProductsTabOpenedAction{Tab(), _eventData->TabId});
    }

    void Clear() override {
        if (_scroll->IsInitialized())
            _scroll->CleanUp();
        Slice::Clear();
    }

    ShopScreenTab Tab() const { return static_cast<ShopScreenTab>(*_tab); }

    void OnStaticStoreUpdated() const {
        const auto& links = GetState<StaticDataState>().ContentsProbLink.Get();
        // A missing table, a missing entry and an empty link all end in the same way: the flag is
        // false.
        const std::string* link = links ? links->TryGet("SHOP") : nullptr;
        GetNode().Set("hasProbabilityLink", link && !link->empty());
    }

    void OnBannersChanged() {
        const auto& webMall = GetState<WebMallState>();
        // Validity depends on the time and the VIP level, so the list can shrink or shift. If the
        // first of two valid tabs expires, the second moves to index 0 and appears on the first
        // event page.
        const auto valid =
            WebMallHandler::GetValidTabs(*webMall.EventTabs, GetStore<SyncTimeState::Store>().SynchronizedDate(),
                                         GetState<VipSystemState>().Current.MobileVipLevel);
        if (valid.empty()) {
            Core::Loggers::DefaultLogger.LogError("If there are no valid tabs, then this tab should never show up!");
            return;
        }
        // A tab number below `Event0Tab` gives a negative difference, which wraps to a huge
        // unsigned value and is rejected by the range check below. With two valid tabs, indices 0
        // and 1 pass and 2 does not.
        const std::size_t index = static_cast<std::size_t>(*_tab - static_cast<int>(ShopScreenTab::Event0Tab));
        if (index >= valid.size()) {
            Core::Loggers::DefaultLogger.LogError("The event tab " + std::to_string(index) + " is not valid");
            // A count of 0 empties the list, so the filler has nothing to do.
            _scroll->Show<WebMallBanner>(0, [](WebMallBanner&, int) {});
            return;
        }
        SetEventData(valid[index]);
    }

    void SetEventData(Ref<Server::WebmallEventTab> tab) {
        _eventData = std::move(tab);
        const DateTime now = GetStore<SyncTimeState::Store>().SynchronizedDate();
        const std::int64_t mobileVip = GetState<VipSystemState>().Current.MobileVipLevel;
        // Rebuilt before `Show`, whose filler reads this list by index.
        _tabBanners.clear();
        for (const auto& banner : _eventData->Banners) {
            if (WebMallHandler::IsBannerValid(banner, now, mobileVip))
                _tabBanners.push_back(banner);
        }
        // Cleaned up first because the present items may come from the other template.
        if (_scroll->IsInitialized())
            _scroll->CleanUp();
        // Only parity matters: type 2 gives a height of 552 and the second template, types 1 and 3
        // give 320 and the first.
        const bool isEven = _eventData->BannerType % 2 == 0;
        _bannerHeight = isEven ? BannerType2Height : BannerType1Height;
        _scroll->SetTemplate(BaseAdaptiveScroll::ItemTemplate, isEven ? *_type2Template : *_type1Template);
        // The filler reads `_tabBanners` and `_bannerHeight` when an item is filled, not now. Both
        // must therefore keep matching the count given here until the next `Show`.
        _scroll->Show<WebMallBanner>(static_cast<int>(_tabBanners.size()), [this](WebMallBanner& banner, int index) {
            banner.SetData(index, *_tabBanners.at(index), _bannerHeight, BannerIndention,
                           [this](int at) { OnBannerClicked(at); });
        });
        _scroll->HideItemsAndShowSequentially(TimeSpan::FromSeconds(*_delayBetweenItems));
    }

    void OnBannerClicked(int index) const {
        // The index comes from an item on screen, so it is checked against the list as it is at
        // the time of the press.
        if (!_eventData || index < 0 || index >= static_cast<int>(_tabBanners.size()))
            return;
        Dispatch(WebMallEventBannerClickedAction{_tabBanners[index], _eventData->TabId});
    }

    Bound<int> _tab{this, "tab"};
    Bound<AdaptiveScroll> _scroll{this, "scroll"};
    Bound<Template> _type1Template{this, "bannerType1"};
    Bound<Template> _type2Template{this, "bannerType2"};
    Bound<float> _delayBetweenItems{this, "delayBetweenItems", 0.3f};
    Ref<Server::WebmallEventTab> _eventData;
    // In display order: a banner's `Index` is its place here.
    std::vector<Ref<Server::WebmallEventTabBanner>> _tabBanners;
    float _bannerHeight = BannerType1Height;
};

VEXO_COMPONENT(WebMallBanner)
VEXO_COMPONENT(WebMallEventTab)
VEXO_SCREEN_OF(ShopEvent0TabScreen, false, "ShopEvent0Tab", "ShopScreen", "UserInfoBar", "BottomMenuScreen")
VEXO_SCREEN_OF(ShopEvent1TabScreen, false, "ShopEvent1Tab", "ShopScreen", "UserInfoBar", "BottomMenuScreen")
VEXO_SCREEN_OF(ShopEvent2TabScreen, false, "ShopEvent2Tab", "ShopScreen", "UserInfoBar", "BottomMenuScreen")

} // namespace VEXO::Game::UI
