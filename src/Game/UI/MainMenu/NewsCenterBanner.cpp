/*
 * Rebuilds a carousel of news banners from NewsCenterState at each change of it, taking the items
 * from a pool. Each item keeps the carousel it was set up with, so that its swipes can turn it,
 * and its tap dispatches the page action with the item's own url. When the store knows the news
 * center but has no list of banners, a task builds a list from the layout's records and dispatches
 * it as news data instead of drawing it directly.
 */
#include "Engine/Base/ScopeExit.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Store/NewsCenter/NewsCenterState.h"
#include "Game/Store/Publisher/PublisherActions.h"
#include "Game/UI/CommonComponents/ComponentPool.h"
#include "Game/UI/CommonComponents/Gestures.h"
#include "Game/UI/Lists/Carousel.h"
#include "Server/NewsRecords.h"

namespace VEXO::Game::UI {
namespace {

/// A tap opens its page; a swipe turns the carousel.
class NewsBannerItem final : public Core::UI::ComponentEx, public ICarouselItem {
public:
    void Setup(const Handle<Carousel>& carousel, const NewsBannerContent& content) {
        _carousel = carousel;
        _url = content.BannerUrl;
        _image->SetSprite(content.BannerImage);
        _title->SetText(content.BannerTitle);
        _subtitle->SetText(content.BannerSubtitle);
    }

private:
    // The observers are set once, while Setup may fill the item again. They read _url and
    // _carousel at the moment of the gesture, so an item that is filled anew needs no new
    // observers. A swipe to the left moves to the right, as the content follows the finger.
    void Start() override {
        Observe(_gestures->OnTap, [this] { Dispatch(PubWebPageAction{_url}); });
        Observe(_gestures->OnSwipeLeft, [this] { _carousel->MoveRight(); });
        Observe(_gestures->OnSwipeRight, [this] { _carousel->MoveLeft(); });
    }

    Bound<GestureComponent> _gestures{this, "banner"};
    Bound<Image> _image{this, "bannerImage"};
    Bound<Text> _title{this, "bannerTitle"};
    Bound<Text> _subtitle{this, "bannerSubtitle"};
    Handle<Carousel> _carousel;
    std::string _url;
};
VEXO_COMPONENT(NewsBannerItem)

/// Takes no room while there is no news. Until the news have come, it offers the banners that its layout lists in
/// `debugItemsData`, where the server's configuration shows the news center.
class MainMenuNewsCenterBanner final : public Core::UI::ComponentEx {
    void OnCreate() override { Subscribe<NewsCenterState>(&MainMenuNewsCenterBanner::Refresh); }

    void Refresh() {
        const auto& news = GetState<NewsCenterState>();
        const auto banners = news.NewsData;
        // Stands before the early return below, so that a list which has become empty or absent is
        // cleared away too.
        _carousel->Cleanup();
        SetActive(news.Info && banners && !banners->empty());
        // An absent list and an empty one differ: both hide the panel, but an empty one is an
        // answer and no debug items are offered for it. The flag keeps state changes that arrive
        // during the task's wait from starting a second task.
        if (news.Info && !banners && !_isOfferingDebugItems)
            OfferDebugItems().Forget();
        if (!IsActiveSelf())
            return;

        // The lambda holds its own copy of `banners`, so an index asked for later still fits the
        // list that the carousel was sized with, even once the store has another.
        const auto create = [this, banners](int index) {
            const auto item = _items.Get();
            item->Setup(*_carousel, banners->at(index));
            return Carousel::Item(item);
        };
        const auto release = [this](const Carousel::Item& item) { _items.Release(item.As<NewsBannerItem>()); };
        _carousel->Initialize(create, release, {}, static_cast<int>(banners->size()));
        _carousel->GoToItemByIndex(0);
    }

    Task<> OfferDebugItems() {
        _isOfferingDebugItems = true;
        // Resets the flag on each way out, the early co_return and an exception included, so that
        // a later Refresh can start the task again.
        const ScopeExit offered([this] { _isOfferingDebugItems = false; });
        // The task is started from within a store notification; waiting a frame keeps its dispatch
        // out of that notification. The state is read afterwards, because it may have changed
        // meanwhile.
        co_await NextFrame(DestroyCancellationToken());
        // News that came meanwhile stay.
        const auto& news = GetState<NewsCenterState>();
        if (!news.Info || !news.Info->Config || !news.Info->Config->Shownewscenter || news.NewsData)
            co_return;
        std::vector<NewsBannerContent> banners;
        for (const LayoutValue& item : *_debugItemsData) {
            // A field missing from a record becomes an empty sprite or text, so an incomplete
            // record still gives a banner.
            banners.push_back({.BannerImage = item["image"] ? item["image"].ToSprite() : Sprite(),
                               .BannerTitle = item["title"] ? item["title"].ToText() : "",
                               .BannerSubtitle = item["subtitle"] ? item["subtitle"].ToText() : "",
                               .BannerUrl = item["url"] ? item["url"].ToText() : ""});
        }
        Dispatch(NewsDataUpdatedAction{std::move(banners)});
    }

    Bound<Carousel> _carousel{this, "carousel"};
    ComponentPool<NewsBannerItem> _items{this, "itemTemplate", "carousel"};
    /// Records of `image` (art), `title`, `subtitle` and `url`.
    Bound<std::vector<LayoutValue>> _debugItemsData{this, "debugItemsData", IfPresent};
    bool _isOfferingDebugItems = false;
};
VEXO_COMPONENT(MainMenuNewsCenterBanner)

} // namespace

} // namespace VEXO::Game::UI
