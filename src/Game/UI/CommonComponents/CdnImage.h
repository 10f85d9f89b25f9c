#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Cdn/CdnManager.h"

namespace VEXO::Game::UI {

/// A picture from the CDN: `Bound<CdnImage>` turns any `Picture` into one.
///
///     _crest->SetSpriteAsync(CdnManager::GetTeamCrestLargeDark(teamId));
///
/// It is blank while it loads, and only the latest request ever touches it, so a reused row cannot show its previous
/// owner's picture. The image is decoded for the pixels that the picture covers when it is asked for, and once more
/// should the picture have grown by the time it arrives. A load that failed, as one that timed out while the server was
/// unreachable, is asked for again when the picture is next shown. The item may declare `hasSpinner`, `fallbackSprite`,
/// `fallbackColor`, and `brightness` and `imageSize` to force a variant of crests.
class CdnImage final : public Component {
public:
    static constexpr bool AttachesOnDemand = true;

    /// The task ends when the picture or its fallback shows, or a later call has taken over. It never fails.
    /// `onSpriteSet` is called only when there is something to see.
    Task<> SetSpriteAsync(CdnSpriteTask cdnTask, bool resizeImageToFitSprite = false,
                          std::function<void()> onSpriteSet = {});

    Sprite GetSprite() const { return Picture().GetSprite(); }
    /// The box that a load now decodes for: the picture's pixels on the screen, or none when the picture takes the
    /// size of the image.
    PixelSize ShownPixels() const;
    /// Shows a sprite of the caller's, and ends a running load.
    void SetSprite(const Sprite& sprite);
    /// Ends a running load and shows the fallback.
    void ResetSprite();
    /// Has a running load end in the fallback.
    void CancelCurrentAsyncTasks() { _cancellationTokenSource.Cancel(); }

    /// The tint, which outlasts loads and their failures.
    void SetColor(Color newBaseColor);
    /// Of the latest request.
    const std::string& RelativePath() const { return _relativePath; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    Image Picture() const { return Image(GetNode()); }
    void EndLoad();
    void ShowFallbackColor(bool isShown);
    void AllocateSpinner();
    void ReleaseSpinner();

    Bound<bool> _hasSpinner{this, "hasSpinner", false};
    Bound<Sprite> _fallbackSprite{this, "fallbackSprite", IfPresent};
    Bound<CdnPathCustomizationHandler::Brightness> _brightness{this, "brightness", IfPresent};
    Bound<CdnPathCustomizationHandler::ImageSize> _size{this, "imageSize", IfPresent};

    std::string _relativePath = "Not set";
    std::optional<Color> _fallbackColor;
    /// The tint to return to, while the fallback's is shown.
    std::optional<Color> _targetColor;
    CancellationSource _cancellationTokenSource;
    int _latestRequest = 0;
    /// The latest request, when its load failed: it goes again when the picture is next shown.
    struct Failed {
        CdnSpriteTask Task;
        bool ResizeImageToFitSprite = false;
        std::function<void()> OnSpriteSet;
    };
    std::optional<Failed> _failed;
    Node _spinner;
};

/// Switches a `CdnImage` between two tints.
class HighlightableCdnImage final : public Component {
public:
    void SetColor(bool highlight) const { _image->SetColor(highlight ? *_highlightColor : *_defaultColor); }

private:
    Bound<CdnImage> _image{this, "image"};
    Bound<Color> _defaultColor{this, "defaultColor"};
    Bound<Color> _highlightColor{this, "highlightColor"};
};

/// Shows the art that `regionalSprites` names for the configured region code, or else `defaultSprite`.
class RegionalImage final : public Component {
    void Start() override;

    Bound<Image> _image{this, "image"};
    Bound<std::string> _defaultSprite{this, "defaultSprite"};
    Bound<std::map<std::string, std::string>> _regionalSprites{this, "regionalSprites", IfPresent};
};

} // namespace VEXO::Game::UI
