/*
 * Declares a gacha board, its prize slots and its draw buttons. The board owns the flow: it hands
 * each slot and button its data together with the theme, and gives the buttons callbacks to run on
 * a click. During a reveal it drives the slots only through SetAnimation, following the position
 * kept in its walk. SetData has to come before a reveal, since the results are checked against the
 * stored template.
 */
#pragma once

#include "Core/UI/ComponentEx.h"
#include "Core/UI/IInputProvider.h"
#include "Game/Handlers/Shop/WebMallHandler.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "Game/UI/Hint/HintData.h"

#include <array>

namespace VEXO::Game::UI {

/// One prize slot of the board, with the focus's looks.
class GachaBluemarbleRewardItem final : public Core::UI::ComponentEx {
public:
    // The order matters: SetAnimation casts the value to an index into its list of trigger names.
    enum class Animations { None, FocusOn, FocusOff, Win };

    // The theme may be null: the text then turns white and the backgrounds are left alone.
    void SetData(const Server::WebmallEventGacha_Theme* theme,
                 const Server::WebmallEventGachaBluemarbleRewardItem& item, bool isSelected);
    void SetAnimation(Animations animation) const;

private:
    void Start() override;

    Bound<Node> _itemCountContainer{this, "itemCountContainer"};
    Bound<LocalizedText> _itemCountText{this, "itemCountText"};
    Bound<CdnImage> _bgImage{this, "bgImage"};
    Bound<CdnImage> _winBgImage{this, "winBgImage"};
    Bound<CdnImage> _itemIcon{this, "itemIcon"};
    Bound<LocalizedText> _itemName{this, "itemName"};
    Bound<Button> _button{this, "button"};
    // Empty when the item has no static data row, which makes a click on the slot do nothing.
    std::optional<BaseHintData> _hintData;
};

/// A draw button: how many draws it makes and what they cost, in the theme's colour.
class RollButton final : public Core::UI::ComponentEx {
public:
    enum class ButtonType { SingleRoll, ConsecutiveRoll };

    // This overload labels the button as one draw; the one with multiRollLimit puts that number in
    // the label. The theme may be null in both.
    void SetData(const Server::WebmallEventGacha_Theme* theme, const Server::WebmallEventGachaRollCost& cost,
                 std::function<void()> onClicked);
    void SetData(const Server::WebmallEventGacha_Theme* theme, const Server::WebmallEventGachaRollCost& cost,
                 int multiRollLimit, std::function<void()> onClicked);
    // Call it after SetData, which enables the button again. It also recolours the texts and
    // icons.
    void SetEnabled(bool isEnabled) const;

private:
    void Start() override;
    void Fill(const Server::WebmallEventGacha_Theme* theme, const Server::WebmallEventGachaRollCost& cost,
              ButtonType type, std::function<void()> onClicked);

    Bound<Button> _button{this, "button"};
    Bound<Node> _buttonBackground{this, "buttonBackground"};
    Bound<LocalizedText> _rollCountText{this, "rollCountText"};
    Bound<Node> _rollCostCurrencyContainer{this, "rollCostCurrencyContainer"};
    Bound<CurrencyIcon> _currencyIcon{this, "currencyIcon"};
    Bound<CurrencyValueDisplay> _currencyValueDisplay{this, "currencyValueDisplay"};
    Bound<Node> _rollCostItemContainer{this, "rollCostItemContainer"};
    Bound<LocalizedText> _rollCostItemText{this, "rollCostItemText"};
    Bound<CdnImage> _rollCostItemCdnImage{this, "rollCostItemCdnImage"};
    std::function<void()> _onClicked;
    // Empty without a theme; SetEnabled then falls back to white.
    std::optional<Color> _receiveTextColor;
};

/// The board of a gacha: a ring of fourteen prizes around the draw buttons. A draw's results are revealed by a focus
/// that sweeps the ring and stops on each won slot; then the result popup lists them.
class GachaBluemarbleTemplate final : public Core::UI::ComponentEx {
public:
    // A null template is stored but fills nothing. A null user counts as zero draws made, and a
    // null theme gives the fallback colours.
    void SetData(Ref<Server::WebmallEventGachaBluemarble> templateData, Ref<Server::WebmallEventUser> userData,
                 Ref<Server::WebmallEventGacha_Theme> theme);
    /// Shows `overlay` meanwhile, to keep touches from the screen's controls.
    Task<> StartRollAnimation(std::vector<Ref<Server::WebmallEventGachaReward>> results, Node overlay);
    // Skips to the popup with all results. It may be called at any time, as it does nothing when
    // no reveal is running.
    void CancelOngoingAnimation();
    bool AnimationInProgress() const { return _animationInProgress; }

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // Leaves by OperationCanceled when the token is cancelled, so the caller has to catch it. The
    // result is taken by value, as the coroutine keeps it across waits.
    Task<> PlayRollAnimation(Server::WebmallEventGachaReward result, CancellationToken token);
    void MoveFocus();
    void ResetBoard();

    // A slot's position here is both the index of its reward in the template and the Id that a
    // result names.
    Bound<std::vector<Handle<GachaBluemarbleRewardItem>>> _rewardItems{this, "rewardItems"};
    Bound<RollButton> _singleRollButton{this, "singleRollButton"};
    Bound<RollButton> _multiRollButton{this, "multiRollButton"};
    Bound<Button> _infoLinkButton{this, "infoLinkButton"};
    Bound<Node> _rollLimitInfoContainer{this, "rollLimitInfoContainer"};
    Bound<LocalizedText> _rollLimitInfoTitle{this, "rollLimitInfoTitle"};
    Bound<LocalizedText> _rollLimitInfoCount{this, "rollLimitInfoCount"};
    // Time before each move of the focus, so a far slot takes longer to reach; the pause below is
    // spent once for each result.
    Bound<int> _rollAnimationMoveTimeMs{this, "rollAnimationMoveTimeMs", 250};
    Bound<int> _rollAnimationPauseTimeMs{this, "rollAnimationPauseTimeMs", 1000};

    // Set before the first wait of a reveal and cleared before the popup opens. Update watches for
    // a press only while it is true.
    bool _animationInProgress = false;
    Ref<Server::WebmallEventGacha_Theme> _gachaTheme;
    Ref<Server::WebmallEventGachaBluemarble> _templateData;
    Ref<Server::WebmallEventUser> _userData;
    // Carries on from one result to the next within a reveal, and is reset after the last.
    GachaBoardWalk _walk;
    // Holds a value only while a reveal runs, which is why it is tested before cancelling.
    std::optional<CancellationSource> _animationCancellation;
    // Cancelled only on destruction, unlike the source above, which a press can cancel too.
    CancellationSource _life;
    Core::Inject<Core::UI::IInputProvider> _inputProvider;
};

} // namespace VEXO::Game::UI
