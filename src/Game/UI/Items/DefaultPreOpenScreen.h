/*
 * Declares the screen on which an item is looked at and opened, made to be derived from. Derived
 * screens may override the item update and the two dispatch methods, while the open handlers and
 * the animation steps stay private. Shared state ties the steps together: an item update sets
 * ItemData and MultiOpenCount, the dispatch methods send them, and the cancellation source marks
 * the end.
 */
#pragma once

#include "Core/UI/Slice.h"
#include "Game/Handlers/Items/ItemExpanded.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Notifications/INotificationManager.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/Items/PreOpenAnimationController.h"

namespace VEXO::Game::UI {

/// Shows an item before it is opened, opens one or several, plays the opening and hands over to the result.
class DefaultPreOpenScreen : public Core::UI::Slice {
protected:
    void Start() override;
    // An override should call this version, which sets the item and the count that the dispatch
    // methods send.
    virtual void OnSelectedItemUpdate();
    // Called after _openButtonClicked has been raised, so an override need not guard against a
    // second press.
    virtual void DispatchSingleOpenAction();
    virtual void DispatchMultiOpenAction();

    bool ProcessAndroidBackButton() override;
    void OnAndroidBackButton() override;
    void PlayCloseAnimation(std::function<void()> onAnimationFinish) override;

    void ShowUnusableBarOrOpenButtons(const std::optional<std::string>& text) const;
    bool IsAfterPreOpenAnimation() const;

    // Null until the first item update that is accepted.
    Ref<ItemExpanded> ItemData;
    // Does double duty: its token goes to the opening animation, and its cancelled state tells
    // that the screen has closed or the animation has ended.
    CancellationSource ClosingCancellationTokenSource;
    bool IsCappedToOne = false;
    int MultiOpenCount = 1;

private:
    void OnNavigationScreenChanged();
    void PlayOpeningAnimation(const Ref<ItemExpanded>& item, PreOpenAnimationController::Mode mode);
    void OnItemOpeningAnimationFinished();
    void OnOpenButtonClicked();
    void OnGreenOpenButtonClicked();

protected:
    void OnCloseButtonClicked();

    Bound<Button> _closeButton{this, "closeButton"};
    // IfPresent marks a part that a layout may lack, so it is tested with * before use.
    Bound<CdnImage> _itemIcon{this, "itemIcon", IfPresent};
    Bound<LocalizedText> _title{this, "title"};
    Bound<LocalizedText> _itemName{this, "itemName"};
    Bound<Node> _possessionContainer{this, "possessionContainer"};
    Bound<LocalizedText> _possessionCount{this, "possessionCount"};
    Bound<LocalizedText> _itemDescription{this, "itemDescription"};
    Bound<Node> _itemDescriptionParent{this, "itemDescriptionParent"};
    Bound<Node> _expirationDateContainer{this, "expirationDateContainer"};
    Bound<LocalizedText> _expirationDate{this, "expirationDate"};
    Bound<Node> _reserveRoom{this, "reserveRoom", IfPresent};
    Bound<LocalizedText> _reserveRoomText{this, "reserveRoomText", IfPresent};
    Bound<CanvasGroup> _buttonsCanvasGroup{this, "buttonsCanvasGroup"};
    Bound<Node> _openButtonsParent{this, "openButtonsParent"};
    Bound<Button> _mainButton{this, "mainButton"};
    Bound<Button> _whiteButton{this, "whiteButton"};
    Bound<LocalizedText> _multiItemButtonText{this, "multiItemButtonText"};
    Bound<Node> _unusableBar{this, "unusableBar"};
    Bound<LocalizedText> _unusableBarText{this, "unusableBarText"};
    Bound<PreOpenAnimationController> _preOpenAnimationController{this, "preOpenAnimationController", IfPresent};

    Core::Inject<INotificationManager> _notifications;
    /// Once an open is asked for, the buttons and the back key do nothing more.
    bool _openButtonClicked = false;
};

} // namespace VEXO::Game::UI
