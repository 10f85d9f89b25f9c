/*
 * Loads pictures from the CDN into an image node, and picks regional art from the layout. Whatever
 * changes the shown sprite first goes through `EndLoad`, which raises the request number, renews
 * the cancellation token, forgets a failed request and returns the spinner. A load that resumes
 * compares its own number with the latest and leaves quietly if it was overtaken. A failed request
 * is kept, and `OnEnable` sends it again.
 */
#include "Game/UI/CommonComponents/CdnImage.h"

#include "Core/UI/LoadingViews.h"
#include "Game/ConstantData/LocalizationConstants.h"
#include "Game/Localization/Localization.h"
#include "Game/Logger/Loggers.h"

namespace VEXO::Game::UI {

VEXO_COMPONENT(CdnImage)
VEXO_COMPONENT(HighlightableCdnImage)
VEXO_COMPONENT(RegionalImage)

using Core::ServiceLocator;
using Core::UI::SpinnersPool;
using Core::UI::SpinnerType;

namespace {

/// Whether a sprite decoded for one box no longer covers a picture of another, while the image has more to give.
bool IsShortOf(const Sprite& sprite, PixelSize shown) {
    // An image of 512x512 decoded at 128x128 falls short of a 200x100 box, as 128 < 200, but not
    // of a 100x100 one. Decoded at its full size it never does, since decoding again would add
    // nothing.
    const PixelSize decoded = sprite.Decoded();
    const bool isWhole = decoded == PixelSize{sprite.Width(), sprite.Height()};
    return !isWhole && !shown.IsEmpty() && (decoded.Width < shown.Width || decoded.Height < shown.Height);
}

} // namespace

void CdnImage::OnCreate() {
    if (GetNode().Has("fallbackColor"))
        _fallbackColor = GetNode().Get("fallbackColor").ToColor();
}

void CdnImage::OnEnable() {
    // The record is taken out first because `SetSpriteAsync` begins with `EndLoad`, which clears
    // `_failed`. Should the load fail again, it is recorded anew.
    if (auto failed = std::exchange(_failed, std::nullopt))
        SetSpriteAsync(std::move(failed->Task), failed->ResizeImageToFitSprite, std::move(failed->OnSpriteSet))
            .Forget();
}

void CdnImage::OnDestroy() {
    EndLoad();
}

PixelSize CdnImage::ShownPixels() const {
    return Picture().ShownPixels();
}

Task<> CdnImage::SetSpriteAsync(CdnSpriteTask cdnTask, bool resizeImageToFitSprite, std::function<void()> onSpriteSet) {
    EndLoad();
    // Read after `EndLoad`, which has just raised it: this number now stands for this request
    // alone.
    const int request = _latestRequest;
    const CancellationToken token = _cancellationTokenSource.Token();
    _relativePath = cdnTask.RelativePath.empty() ? "Not set" : cdnTask.RelativePath;
    // Copied before the path is customized below, so that a retry starts from the caller's path
    // and does not customize it twice.
    Failed asked{cdnTask, resizeImageToFitSprite, onSpriteSet};

    Sprite sprite;
    try {
        cdnTask.RelativePath =
            CdnPathCustomizationHandler::ApplyPathCustomization(cdnTask.RelativePath, *_brightness, *_size);
        // A picture that takes the image's size shows it whole.
        const Task<Sprite> load =
            cdnTask.Execute(_cancellationTokenSource.Token(), resizeImageToFitSprite ? PixelSize() : ShownPixels());
        // A load that is complete at once skips the blank picture and the spinner, so the old
        // sprite gives way to the new one without a gap.
        if (!load.IsCompleted()) {
            Picture().SetSprite({});
            AllocateSpinner();
        }
        sprite = co_await load;
        // A picture laid out meanwhile may need more pixels than it covered when it asked.
        if (sprite && request == _latestRequest && IsShortOf(sprite, ShownPixels()))
            sprite = co_await cdnTask.Execute(_cancellationTokenSource.Token(), ShownPixels());
    } catch (const std::exception& error) {
        // Errors end here and the code below decides what to show. If only the second decoding
        // threw, `sprite` still holds the first, smaller result and is shown.
        Loggers::DefaultLogger.LogWarning(std::string("Error while trying to get Cdn sprite: ") + error.what());
    }
    // The picture, spinner and retry record now belong to a later call, so nothing may be touched,
    // and `onSpriteSet` is not called.
    if (request != _latestRequest)
        co_return;

    // Showing the outcome ends the load's token.
    const bool isEnded = token.IsCancellationRequested();
    if (sprite) {
        SetSprite(sprite);
    } else {
        // Must come before `_failed` is set, since its `EndLoad` would clear the record. A load
        // that was cancelled is not recorded, so it is not retried.
        ResetSprite();
        if (!isEnded)
            _failed = std::move(asked);
    }

    // Reads back what is really shown, so a fallback sprite also sets the size and calls
    // `onSpriteSet`.
    const Sprite shown = GetSprite();
    if (shown && resizeImageToFitSprite)
        Rect().SetSize({static_cast<float>(shown.Width()), static_cast<float>(shown.Height())});
    if (shown && onSpriteSet)
        onSpriteSet();
}

void CdnImage::SetSprite(const Sprite& sprite) {
    EndLoad();
    ShowFallbackColor(false);
    Picture().SetSprite(sprite);
}

void CdnImage::ResetSprite() {
    EndLoad();
    ShowFallbackColor(_fallbackColor.has_value());
    Picture().SetSprite(*_fallbackSprite);
}

void CdnImage::SetColor(Color newBaseColor) {
    // Forgets the saved tint, or the next sprite would bring it back over this colour.
    _targetColor.reset();
    GetNode().SetColor(newBaseColor);
}

void CdnImage::EndLoad() {
    ++_latestRequest;
    _failed.reset();
    _cancellationTokenSource.Renew();
    ReleaseSpinner();
}

void CdnImage::ShowFallbackColor(bool isShown) {
    // A saved `_targetColor` also marks that the fallback's tint is on. A second failure in a row
    // thus does not save the fallback colour as the tint to return to.
    if (isShown && !_targetColor) {
        _targetColor = GetNode().GetColor();
        GetNode().SetColor(_fallbackColor.value());
    } else if (!isShown && _targetColor) {
        SetColor(*_targetColor);
    }
}

void CdnImage::AllocateSpinner() {
    if (!*_hasSpinner)
        return;
    _spinner = ServiceLocator::Get<SpinnersPool>().Get(SpinnerType::CdnImageSpinnerDefault);
    _spinner.SetParent(GetNode());
}

void CdnImage::ReleaseSpinner() {
    // The exchange empties the field, so a second call does not release the same spinner twice.
    if (_spinner)
        ServiceLocator::Get<SpinnersPool>().Release(SpinnerType::CdnImageSpinnerDefault, std::exchange(_spinner, {}));
}

void RegionalImage::Start() {
    // Nothing shows until the region's art is there, and nothing at all for a region that has none.
    _image->SetActive(false);
    const std::string& region = ServiceLocator::Get<Localization>().GetRegion();
    // Throwing here leaves the image hidden. A supported region without an entry of its own gets
    // the default sprite below.
    if (!LocalizationConstants::RegionToDefaultLanguageMap().contains(region))
        throw ArgumentError("Unsupported region - " + region);
    const auto regional = _regionalSprites->find(region);
    _image->SetSprite(Sprite::Load(regional == _regionalSprites->end() ? *_defaultSprite : regional->second));
    _image->SetActive(true);
}

} // namespace VEXO::Game::UI
