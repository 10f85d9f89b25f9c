#include "Game/Store/NewsCenter/NewsCenterState.h"
#include "Game/Store/Publisher/PublisherActions.h"
#include "Game/UI/CommonComponents/ComponentPool.h"
#include "Game/UI/CommonComponents/Gestures.h"
#include "Game/UI/Lists/Carousel.h"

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

/// Takes no room while there is no news.
class MainMenuNewsCenterBanner final : public Core::UI::ComponentEx {
    void OnCreate() override { Subscribe<NewsCenterState>(&MainMenuNewsCenterBanner::Refresh); }

    void Refresh() {
        const auto& news = GetState<NewsCenterState>();
        const auto banners = news.NewsData;
        _carousel->Cleanup();
        SetActive(news.Info && banners && !banners->empty());
        if (!IsActiveSelf())
            return;

        const auto create = [this, banners](int index) {
            const auto item = _items.Get();
            item->Setup(*_carousel, banners->at(index));
            return Carousel::Item(item);
        };
        const auto release = [this](const Carousel::Item& item) { _items.Release(item.As<NewsBannerItem>()); };
        _carousel->Initialize(create, release, {}, static_cast<int>(banners->size()));
        _carousel->GoToItemByIndex(0);
    }

    Bound<Carousel> _carousel{this, "carousel"};
    ComponentPool<NewsBannerItem> _items{this, "itemTemplate", "carousel"};
};
VEXO_COMPONENT(MainMenuNewsCenterBanner)

} // namespace

} // namespace VEXO::Game::UI
