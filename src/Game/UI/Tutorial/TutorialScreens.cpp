/*
 * Shows tutorial steps in popups that keep a fixed sorting order. The two step screens read their
 * step from the config when they start, and close at once if they cannot show it. One lays a mask
 * and then a text box around it, and a tap anywhere closes it after a set time. The other finds
 * the illustration that belongs to the guide and step, plays it, and can be closed from the moment
 * it ends.
 */
#include "Core/Logger/Loggers.h"
#include "Core/UI/Popup.h"
#include "Engine/Base/Time.h"
#include "Game/Localization/ChallengesLocalization.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/TutorialPopups.h"

#include <algorithm>
#include <fmt/format.h>

namespace VEXO::Game::UI {
namespace {

using Core::Loggers::DefaultLogger;

/// Lies over the game's own popups and under the error popup, whenever it was opened.
template <class Config, int SortingOrder>
class TutorialPopup : public Core::UI::PopupOf<Config> {
    // The order asked for is dropped in favour of the template argument, so opening order does not
    // matter. With 999 the black screen stays under both step screens, which use 1000.
    void SetSortingOrder(int) override { this->GetNode().SetSortingOrder(SortingOrder); }
};

class TutorialBlackScreen final : public TutorialPopup<TutorialBlackScreenConfig, 999> {};
VEXO_SCREEN(TutorialBlackScreen)

/// Dims the screen but for one rectangle, and explains that.
class TutorialRealScreen final : public TutorialPopup<TutorialRealScreenConfig, 1000> {
    void Start() override {
        const auto config = GetConfig();
        if (!config) {
            DefaultLogger.LogError("TutorialRealScreen config is null, cannot display the tutorial");
            return Close();
        }
        const TutorialStepInfo& step = config->StepInfo;
        // A step meant for another kind of UI is no error here, so the screen closes without a
        // log.
        if (step.UiType != StepUIType::Real)
            return Close();

        // Taps before this moment are ignored, not queued. Opened at 40 s with an interval of 2, a
        // tap at 41 s does nothing and one at 42 s closes.
        const TimeSpan earliestClose = Time::RealtimeSinceStartup() + TimeSpan::FromSeconds(step.TimeInterval);
        _fullScreenButton->OnClick([earliestClose] {
            if (Time::RealtimeSinceStartup() >= earliestClose)
                Close();
        });
        // The mask has to come first: SetUpText reads its active flag, world position and height
        // to place the text.
        SetUpMask(step);
        SetUpText(step, config->IsGuiderGuide);
        _reveal->Play();
        GetNode().SetName(fmt::format("Tutorial_{0}_{1}", step.GuideId, step.Index));
    }

    // Needs both a position and a size. If either is absent the mask is switched off, and the
    // early return keeps the dereferences below from reaching an empty optional.
    void SetUpMask(const TutorialStepInfo& step) const {
        _mask->SetActive(step.MaskPosition && step.MaskSize);
        if (!_mask->IsActiveSelf())
            return;

        // Without an anchor the position is one on the reference screen, which is fitted into the real one.
        const bool isAnchored = step.AnchorType && step.AnchorValue;
        _maskParent->Set("fitsReferenceScreen", !isAnchored);
        const auto anchor = isAnchored ? *step.AnchorType : StepAnchorType::Top;
        // Distances run down from the top or the centre but up from the bottom. An anchor value of
        // 200 becomes Y = -200 for Top and Center, and Y = 200 for Bottom. Without an anchor the
        // step's own Y counts down from the top.
        const float distance = isAnchored ? static_cast<float>(*step.AnchorValue) : step.MaskPosition->Y;
        const float anchorY = anchor == StepAnchorType::Top ? 1 : anchor == StepAnchorType::Center ? 0.5f : 0;

        _mask->SetSize(*step.MaskSize);
        // The pivot is the middle of the mask, so the position names its centre; X counts from the
        // parent's left edge.
        Place(*_mask, {0.5f, 0.5f}, {0, anchorY},
              {step.MaskPosition->X, anchor == StepAnchorType::Bottom ? distance : -distance});
    }

    void SetUpText(const TutorialStepInfo& step, bool isGuiderGuide) const {
        const auto text = TutorialLocalization::GetStepText(step.GuideId, step.Index);
        _textBox->SetActive(text.has_value());
        if (!text)
            return;
        _text->SetMarkup(*text);
        _text->GetNode().Set("centered", !isGuiderGuide);
        // The box takes its height from the new text, and that height is read below, so the layout
        // must be rebuilt before placing.
        _textBox->RebuildLayout();
        // With no mask to explain, the box stands at the bottom centre of its parent.
        if (!_mask->IsActiveSelf())
            return Place(*_textBox, {0.5f, 0}, {0.5f, 0}, {});

        const Vector2 maskCenter = _mask->WorldPosition();
        const float reach = _mask->Height() / 2 + TutorialConstants::TEXT_VERTICAL_OFFSET;
        // Tests where the lower edge of the box would fall if it hung under the mask. If that
        // point leaves the fit area, the text goes above.
        const bool fitsBelow = _textFit->WorldBounds().Contains(maskCenter - Vector2{0, reach + _textBox->Height()});
        const float centerY = maskCenter.Y - _maskParent->WorldBounds().Center().Y;
        // The pivot is the box edge that faces the mask, so the box grows away from it. With
        // centerY 50 and reach 120, the top edge lies at -70 when below, or the bottom edge at 170
        // when above.
        Place(*_textBox, {0.5f, fitsBelow ? 1.f : 0.f}, {0.5f, 0.5f},
              {0, fitsBelow ? centerY - reach : centerY + reach});
    }

    static void Place(const RectTransform& rect, Vector2 pivot, Vector2 anchor, Vector2 position) {
        rect.SetPivot(pivot);
        rect.SetAnchors(anchor, anchor);
        rect.SetAnchoredPosition(position);
    }

    Bound<Button> _fullScreenButton{this, "fullScreenButton"};
    Bound<RectTransform> _maskParent{this, "maskParent"};
    Bound<RectTransform> _mask{this, "mask"};
    Bound<RectTransform> _textFit{this, "textFit"};
    Bound<RectTransform> _textBox{this, "textBox"};
    Bound<LocalizedText> _text{this, "stepText"};
    Bound<Sequence> _reveal{this, "reveal"};
};
VEXO_SCREEN(TutorialRealScreen)

/// The illustration of one step.
class GuideStepInfo final : public Component {
public:
    bool IsFor(const TutorialStepInfo& step) const { return *_guideId == step.GuideId && *_stepIndex == step.Index; }
    void Play(std::function<void()> onComplete) const { _animationController->Play(std::move(onComplete)); }

private:
    Bound<int> _guideId{this, "guideId"};
    Bound<int> _stepIndex{this, "stepIndex"};
    Bound<Sequence> _animationController{this, "animationController"};
};
VEXO_COMPONENT(GuideStepInfo)

/// Plays a step's illustration, and can be closed once that has ended.
class TutorialImagePopupScreen final : public TutorialPopup<TutorialImagePopupScreenConfig, 1000> {
    void Start() override {
        const auto config = GetConfig();
        if (!config) {
            DefaultLogger.LogError("No config for TutorialImagePopupScreen");
            return Close();
        }
        const TutorialStepInfo& step = config->StepInfo;
        // Illustrations are matched on guide and step index together; the first match wins, and a
        // step without one closes the popup.
        const auto found = std::ranges::find_if(*_guideAnimations, [&](const auto& info) { return info->IsFor(step); });
        if (found == _guideAnimations->end()) {
            DefaultLogger.LogError(fmt::format("No animation set for guide {0}:{1}", step.GuideId, step.Index));
            return Close();
        }

        _titleText->SetMarkup(TutorialLocalization::GetStepTitle(step.GuideId, step.Index));
        _contentText->SetMarkup(TutorialLocalization::GetStepInfo(step.GuideId, step.Index));
        // This flag is the only record that the illustration has ended, and the back key reads it
        // too. It is cleared before Play, so that a sequence which ends at once can still enable
        // the button.
        _closeButton->SetInteractable(false);
        _closeButton->OnClick([] { Close(); });
        (*found)->SetActive(true);
        (*found)->Play([this] { _closeButton->SetInteractable(true); });
    }

    /// The back key is another way to say "got it", and as soon.
    void OnAndroidBackButton() override {
        if (_closeButton->IsInteractable())
            Close();
    }

    Bound<std::vector<Handle<GuideStepInfo>>> _guideAnimations{this, "guideAnimations"};
    Bound<LocalizedText> _titleText{this, "title"};
    Bound<LocalizedText> _contentText{this, "contentText"};
    Bound<Button> _closeButton{this, "gotItButton"};
};
VEXO_SCREEN(TutorialImagePopupScreen)

} // namespace
} // namespace VEXO::Game::UI
