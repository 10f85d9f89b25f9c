/*
 * Runs a carousel out of two images and one transition that plays forward or backward. A changed
 * shop list is sorted and shown from its first banner; after that the timer, swipes and dots move
 * _index. At rest the current image holds the banner at _index and the next image the one that
 * follows, and each move restores this once its transition is over. A tap dispatches the product
 * of the banner at _index.
 */
#include "Core/UI/ComponentEx.h"
#include "Engine/Base/Time.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/Store/Shop/ShopState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/Gestures.h"
#include "Game/UI/CommonComponents/SmallDisplays.h"

#include <algorithm>

namespace VEXO::Game::UI {

/// The front tab's banners, one at a time by priority. It moves on every five seconds and with a swipe, and a tap
/// starts the selection of the banner's product.
class HotNewBanner final : public Core::UI::ComponentEx {
    using Banners = std::vector<Ref<Server::ShopDisplayItem>>;

    static constexpr TimeSpan BannerChangeTime = TimeSpan::FromSeconds(5);

    void Start() override {
        Observe(_gestureComponent->OnSwipeLeft, [this] { ShowNext(); });
        Observe(_gestureComponent->OnSwipeRight, [this] { ShowPrevious(); });
        Observe(_gestureComponent->OnTap, [this] { OpenProduct(); });
        _carouselDotsBar->SetOnDotClicked([this](int index) { ShowBanner(index); });
        // The list is still empty here, so the images and dots stay hidden until the shop supplies
        // banners.
        ApplyVisibility();
        Subscribe<ShopState>(&HotNewBanner::OnShopChanged);
    }

    void Update() override {
        if (!_isTimerRunning)
            return;
        _elapsed += Time::DeltaTime();
        if (_elapsed >= BannerChangeTime) {
            _elapsed = {};
            ShowNext();
        }
    }

    // The transition's callbacks capture this component, so it is stopped before the component
    // goes away.
    void OnDestroy() override { _nextBannerAnimationController->Stop(); }

    void RestartTimer() {
        _elapsed = {};
        _isTimerRunning = true;
    }

    void ApplyVisibility() const {
        _cdnImagesContainer->SetActive(!_bannersList.empty());
        _carouselDotsBar->GetNode().SetActive(_bannersList.size() > 1);
    }

    void OnShopChanged() {
        // Stopped first, so that a new list with one banner or none leaves the timer off. The
        // other paths start it again.
        _isTimerRunning = false;
        Banners banners = GetState<ShopState>().ShopDisplay->Banner;
        // Sorts a copy, leaving the state as it is. Lower numbers come first and equal ones keep
        // their order: priorities 2, 1, 2 become 1, 2, 2, with the two 2s as they stood.
        std::ranges::stable_sort(banners, {}, [](const auto& banner) { return banner->Priority; });
        // An unchanged list keeps the banner on show and only starts its five seconds again, so
        // unrelated shop changes do not jump back to the first one.
        if (banners == _bannersList) {
            RestartTimer();
            return;
        }
        _bannersList = std::move(banners);
        _index = 0;
        ApplyVisibility();
        if (_bannersList.empty())
            return;
        if (_bannersList.size() > 1) {
            _carouselDotsBar->SetDotsCount(static_cast<int>(_bannersList.size()));
            _carouselDotsBar->SelectDot(0);
            RestartTimer();
        }
        SetUpImages(0);
    }

    void SetUpImages(int index) {
        // Wraps at the end: of three banners, index 2 is followed by 0. A single banner fills both
        // images.
        const int next = index + 1 < static_cast<int>(_bannersList.size()) ? index + 1 : 0;
        SetImage(**_currentImage, *_bannersList.at(index));
        SetImage(**_nextImage, *_bannersList.at(next));
    }

    static void SetImage(CdnImage& image, const Server::ShopDisplayItem& banner) {
        // Without this, an older picture that loads slowly could arrive after the newer one and
        // replace it.
        image.CancelCurrentAsyncTasks();
        image.SetSpriteAsync(CdnManager::GetShopBannerIcon(banner.BannerImg)).Forget();
    }

    // Moving during a transition would change _index, which the callback in ShowNext reads when it
    // ends.
    bool CanMove() const { return _bannersList.size() > 1 && !_nextBannerAnimationController->IsPlaying(); }

    void ShowNext() {
        if (!CanMove())
            return;
        _index = _index + 1 < static_cast<int>(_bannersList.size()) ? _index + 1 : 0;
        _carouselDotsBar->SelectDot(_index);
        // The transition ends on the next image. The current image therefore receives the same
        // banner before the rewind brings it back into view.
        _nextBannerAnimationController->PlayForward([this] {
            SetUpImages(_index);
            RestartTimer();
            _nextBannerAnimationController->Rewind();
        });
    }

    void ShowPrevious() {
        if (!CanMove())
            return;
        _index = _index > 0 ? _index - 1 : static_cast<int>(_bannersList.size()) - 1;
        // Going back plays the transition in reverse, so the images are filled first. From banner
        // 0 of three, _index becomes 2, the current image takes 2 and the next image takes 0, the
        // one on show until now; the skip to the end keeps 0 in view as the reverse starts.
        SetUpImages(_index);
        _carouselDotsBar->SelectDot(_index);
        _nextBannerAnimationController->SkipToEnd();
        _nextBannerAnimationController->PlayBackward([this] { RestartTimer(); });
    }

    void ShowBanner(int target) {
        if (_nextBannerAnimationController->IsPlaying() || target < 0 ||
            target >= static_cast<int>(_bannersList.size()))
            return;
        // The former index gives the direction and, on the way back, the banner to leave from.
        const int shown = std::exchange(_index, target);
        _carouselDotsBar->SelectDot(target);
        if (target < shown) {
            SetImage(**_currentImage, *_bannersList[target]);
            SetImage(**_nextImage, *_bannersList[shown]);
            _nextBannerAnimationController->SkipToEnd();
            // A dot can jump over several banners, so the next image holds the one left behind,
            // not the target's neighbour. SetUpImages puts the neighbour there afterwards.
            _nextBannerAnimationController->PlayBackward([this, target] {
                SetUpImages(target);
                RestartTimer();
            });
            return;
        }
        // The current image already holds the banner on show, so only the target has to be loaded.
        SetImage(**_nextImage, *_bannersList[target]);
        _nextBannerAnimationController->PlayForward([this, target] {
            SetUpImages(target);
            RestartTimer();
            _nextBannerAnimationController->Rewind();
        });
    }

    /// A banner that names no product known to the shop is only a picture.
    void OpenProduct() {
        // With an empty list _index is 0, which this test catches before the list is read.
        if (_index < 0 || _index >= static_cast<int>(_bannersList.size()))
            return;
        const std::int64_t productId = _bannersList[_index]->Productid;
        const auto product = productId > 0 ? GetState<ShopState>().GetProductInfo(productId) : nullptr;
        if (!product)
            return;
        Dispatch(ShopProductSelectedAction{{product}, CashShopSource::HotAndNewBanner, false});
        // The tapped banner stays for a full five seconds more.
        RestartTimer();
    }

    Bound<CdnImage> _currentImage{this, "currentImage"};
    Bound<CdnImage> _nextImage{this, "nextImage"};
    Bound<Node> _cdnImagesContainer{this, "images"};
    Bound<PageDotsBar> _carouselDotsBar{this, "carouselDotsBar"};
    Bound<GestureComponent> _gestureComponent{this, "bannerArea"};
    Bound<Sequence> _nextBannerAnimationController{this, "nextBannerTransition"};

    Banners _bannersList;
    int _index = 0;
    bool _isTimerRunning = false;
    TimeSpan _elapsed;
};
VEXO_COMPONENT(HotNewBanner)

} // namespace VEXO::Game::UI
