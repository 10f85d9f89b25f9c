/*
 * Fills small widgets with facts about a card, looking up static tables, weekly form and server
 * time in the stores. Setters write straight to the bound nodes, and some return whether there is
 * anything to show, so that the owner can hide or rearrange its layout. The class icon keeps the
 * animated icons it has created, and the star row its plain rating and running blink. The marker
 * container first decides on a branch, collecting flags in Markers, and then applies the
 * visibility in one go.
 */
#include "Game/UI/Players/PlayerAttributeDisplays.h"

#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Localization/LocalizationKeys.h"
#include "Game/Store/LivePerformance/LivePerformanceState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Theme/ColorTheme.h"
#include "Game/UI/Resources/ResourcesUtils.h"

namespace VEXO::Game::UI {
namespace {

/// A loan with fewer matches left is about to run out.
constexpr std::int64_t FewMatchesLeft = 10;

} // namespace

VEXO_COMPONENT(GradeIcon)
VEXO_COMPONENT(PlayerClassIcon)
VEXO_COMPONENT(PlayerClassNameDisplay)
VEXO_COMPONENT(PlayerLevelDisplay)
VEXO_COMPONENT(PlayerPositionDisplay)
VEXO_COMPONENT(StarRatingDisplay)
VEXO_COMPONENT(LivePerformanceIcon)
VEXO_COMPONENT(CoachNameDisplay)
VEXO_COMPONENT(AdditionalPlayerIconContainer)

void GradeIcon::SetData(std::int64_t grade) const {
    // The row supplies the background colour and also proves that the grade exists; without it
    // both sprites are cleared, so a reused badge keeps no old picture.
    const auto row = GetState<StaticDataState>().PlayerCraftIcon->ValueOr(std::to_string(grade));
    _level->SetSprite(row ? ResourcesUtils::GetCraftIcon(grade) : Sprite());
    _background->SetSprite(row ? ResourcesUtils::GetCraftIconBg(row->Color) : Sprite());
}

void PlayerClassIcon::SetData(std::int64_t classId) {
    // Fetched before the loop, because the call may add the icon to the map that the loop walks.
    // Icons of classes shown earlier are switched off there, not destroyed.
    const Node animated = AnimatedIconOf(classId);
    for (const auto& [effectId, icon] : _animatedIcons)
        icon.SetActive(icon == animated);
    // The static badge is blanked while an animated one shows; otherwise both would be drawn.
    _classImage->SetSprite(animated ? Sprite() : ResourcesUtils::GetClassIcon(classId));
}

Node PlayerClassIcon::AnimatedIconOf(std::int64_t classId) {
    const auto effectId = PlayersHandler::GetCardEffectId(classId, GetState<StaticDataState>().ConfigClassConfig);
    if (!effectId)
        return {};
    // One instance is kept per effect, so classes sharing an effect share the icon. A missing
    // layout is not remembered: the next call asks for it again, and the caller falls back to the
    // static badge.
    if (!_animatedIcons.contains(*effectId)) {
        const Template layout = ResourcesUtils::GetAnimatedClassIcon(*effectId);
        if (!layout)
            return {};
        _animatedIcons.emplace(*effectId, layout.Instantiate(_animatedIconsParent)).first->second.Rect().Stretch();
    }
    return _animatedIcons.at(*effectId);
}

void PlayerClassNameDisplay::SetData(const PlayerExpanded& player) const {
    _nameText->SetText(player.Name);
    // The layout may leave the class icon out.
    if (_classIcon)
        _classIcon->SetData(player.ClassId);
}

bool PlayerLevelDisplay::SetData(std::int64_t playerLevel, std::int64_t playerExp) const {
    const auto& levels = *GetState<StaticDataState>().PlayerExpAdaptationExp;
    const bool isBelowMax = playerLevel < PlayersHandler::GetPlayerMaxLevel(levels);
    SetActive(isBelowMax);
    _level->SetText(std::to_string(playerLevel));

    // Rows are keyed by the level as text and hold the experience accumulated up to it. With 100
    // at this level and 300 at the next, a card with 150 has gained 50 of 200, and the bar stands
    // at 0.25.
    const auto current = levels.ValueOr(std::to_string(playerLevel));
    const auto next = levels.ValueOr(std::to_string(playerLevel + 1));
    const std::int64_t gained = playerExp - (current ? current->Accumulatedexp : 0);
    const std::int64_t needed = current && next ? next->Accumulatedexp - current->Accumulatedexp : 0;
    // `needed` is 0 when either row is missing, as at the end of the table, and this test also
    // prevents a division by zero. The bar is then full only at the highest level with its
    // experience reached.
    if (needed > 0)
        _expBar->SetFillAmount(std::clamp(static_cast<float>(gained) / static_cast<float>(needed), 0.0f, 1.0f));
    else
        _expBar->SetFillAmount(isBelowMax || gained < 0 ? 0 : 1);
    return isBelowMax;
}

void PlayerPositionDisplay::Start() {
    // A layout that names no position leaves the views untouched until the owner fills them.
    if (*_toDisplayAtStart != PlayerPosition::None)
        SetupPositions(_toDisplayAtStart);
}

void PlayerPositionDisplay::SetupPositions(PlayerPosition position) const {
    for (int view = 0; view < std::ssize(*_positionViews); ++view)
        SetupPosition(position, 0, view);
}

void PlayerPositionDisplay::SetupPosition(PlayerPosition position, int posOvr, int viewIndex,
                                          bool ovrAlreadyDriven) const {
    // `at` throws for an index outside the row, so callers must stay within the number of views.
    const Node& view = _positionViews->at(viewIndex);
    view.SetActive(position != PlayerPosition::None);
    // A hidden view keeps its old tint, name and rating; they are rewritten when it next gets a
    // position.
    if (position == PlayerPosition::None)
        return;
    view.Set("tint", Core::ServiceLocator::Get<ColorTheme>().GetPositionColor(position));
    view.Set("nameKey", LocalizationKeys::GetPlayerPositionLocalizationKey(position));
    if (!ovrAlreadyDriven)
        view.Set("ovr", std::to_string(posOvr));
}

void PlayerPositionDisplay::SetUpPlayerPosition(const PlayerExpanded& player,
                                                const std::vector<PlayerPosition>& positions,
                                                const PlayerInfoOverrides& overrides, bool ovrAlreadyDriven) const {
    const auto& calculator = Core::ServiceLocator::Get<PlayerOvrCalculator>();
    for (int view = 0; view < std::ssize(*_positionViews); ++view) {
        // Views beyond the list are hidden, and positions beyond the views are dropped: two
        // positions on four views leave the last two hidden.
        const PlayerPosition position = view < std::ssize(positions) ? positions[view] : PlayerPosition::None;
        const bool isRated = position != PlayerPosition::None && !ovrAlreadyDriven;
        // The calculator is skipped where its result would not be shown. The 0 passed instead is
        // never written, since SetupPosition returns early for no position and leaves a driven
        // rating alone.
        const int ovr = isRated ? calculator.GetFinalOvrForPosition(player, position, overrides) : 0;
        SetupPosition(position, ovr, view, ovrAlreadyDriven);
    }
}

void PlayerPositionDisplay::SetUpAllPlayerPositions(const PlayerExpanded& player, const PlayerInfoOverrides& overrides,
                                                    bool ovrAlreadyDriven) const {
    const std::vector positions{player.PreferredPosition1(), player.PreferredPosition2(), player.PreferredPosition3(),
                                player.PreferredPosition4()};
    SetUpPlayerPosition(player, positions, overrides, ovrAlreadyDriven);
}

void PlayerPositionDisplay::ResetViews() const {
    SetupPositions(PlayerPosition::None);
}

void StarRatingDisplay::SetRating(int rating) {
    ResetRatingView();
    // The upper bound is the number of stars, one past the last index, and it fills the row just
    // as the last index does. On five stars, 2 fills three, and -1 becomes 0 and fills one.
    _rating = std::clamp(rating, 0, static_cast<int>(_stars->size()));
    UpdateRatingView();
}

void StarRatingDisplay::SetAdditionalRating(int index) {
    const Node star = PrepareStar(index);
    if (!star)
        return;
    // Starts from the filled colour, so the yoyo swings between filled and blinking until
    // ResetRatingView kills it.
    star.SetColor(_filledColor);
    _animationSequence = Tween::Tint(star, _blinkColor, _blinkDuration);
    _animationSequence.SetEase(Ease::Linear).SetLoops(Tween::Forever, Tween::Loop::Yoyo);
}

void StarRatingDisplay::SetAddedRating(int index) {
    if (const Node star = PrepareStar(index))
        star.SetColor(_addedColor);
}

Node StarRatingDisplay::PrepareStar(int index) {
    // An index outside the row returns before the reset, so a blink already running goes on.
    if (index < 0 || index >= std::ssize(*_stars))
        return {};
    // Redrawing the stored rating ends any blink and clears an earlier extra star, so at most one
    // is marked at a time. `_rating` itself does not change.
    SetRating(_rating);
    return _stars->at(index);
}

void StarRatingDisplay::ResetRatingView() {
    // Must come before the recolouring: a tween left running would go on tinting its star.
    _animationSequence.Kill();
    for (const Node& star : *_stars)
        star.SetColor(_emptyColor);
}

void StarRatingDisplay::UpdateRatingView() const {
    for (int index = 0; index < std::ssize(*_stars); ++index)
        _stars->at(index).SetColor(index <= _rating ? *_filledColor : *_emptyColor);
}

bool LivePerformanceIcon::SetData(std::int64_t spId, bool showText) const {
    return Setup(GetState<LivePerformanceState>().GetLivePerformanceDiff(spId), showText);
}

bool LivePerformanceIcon::SetData(const PlayerExpanded& player, bool showText) const {
    const auto difference = player.DatabasePlayer->LpWeekDiff;
    // The difference stored with the card wins, even when it is 0; the live state is asked only if
    // the card has none.
    return difference ? Setup(*difference, showText) : SetData(player.SpId(), showText);
}

bool LivePerformanceIcon::Setup(std::int64_t livePerformanceDifference, bool showText) const {
    // The arrow carries the sign and the text the size: -2 shows "2" with the down arrow. At 0
    // both arrows are off and the text is empty, but the icon's own node stays as it was; hiding
    // it is up to the owner, who gets false.
    const bool hasChanged = livePerformanceDifference != 0;
    _livePerformanceText->SetActive(showText);
    _livePerformanceText->SetText(hasChanged ? std::to_string(std::abs(livePerformanceDifference)) : "");
    _upIconImage->SetActive(livePerformanceDifference > 0);
    _downIconImage->SetActive(livePerformanceDifference < 0);
    return hasChanged;
}

void CoachNameDisplay::SetData(const std::string& coachName, bool isSpecial) const {
    GetNode().Set("special", isSpecial);
    _coachNameText->SetText(coachName);
}

bool AdditionalPlayerIconContainer::DisplayedData::ShowsAnything() const {
    // An unbound card at the highest level counts as showing nothing, because the level display
    // hides itself there.
    return TimeLimited != TimeLimitedData::None ||
           (Adaptability != AdaptabilityData::None && Adaptability != AdaptabilityData::AdaptabilityMaxLevel);
}

AdditionalPlayerIconContainer::DisplayedData
AdditionalPlayerIconContainer::SetData(const PlayerExpanded& player, std::optional<std::int64_t> levelOverride,
                                       bool displayPartiallyBoundAsFull, bool showAdaptability) const {
    // Each marker's visibility is written once: one that stays shown is not hidden and shown again.
    Markers markers;
    // Has to run before the visibility is written, since it fills `markers`.
    const DisplayedData shown = Decide(player, levelOverride, displayPartiallyBoundAsFull, showAdaptability, markers);
    _timeLimitedIconContainer->SetActive(markers.Loan);
    _fullyBoundIconImage->SetActive(markers.FullyBound);
    _miniatureBoundIconImage->SetActive(markers.MiniatureBound);
    // Hidden here only if no branch used the level display; otherwise this would override the
    // visibility it has just chosen.
    if (!markers.LevelShown)
        _levelDisplay->SetActive(false);
    return shown;
}

void AdditionalPlayerIconContainer::HideEverything() const {
    _timeLimitedIconContainer->SetActive(false);
    _fullyBoundIconImage->SetActive(false);
    _miniatureBoundIconImage->SetActive(false);
    _levelDisplay->SetActive(false);
}

AdditionalPlayerIconContainer::DisplayedData
AdditionalPlayerIconContainer::Decide(const PlayerExpanded& player, std::optional<std::int64_t> levelOverride,
                                      bool displayPartiallyBoundAsFull, bool showAdaptability, Markers& markers) const {
    // The order sets the priority: a loan hides the bound and level markers, and a bound card
    // shows its markers even when `showAdaptability` is false.
    if (TimeLimitedPlayerHandler::IsPlayerTimeLimited(player))
        return ShowTimeLimitedPlayerInfo(player, markers);
    const std::int64_t level = levelOverride.value_or(player.Level());
    if (BoundPlayerHandler::IsBoundPlayer(player))
        return ShowBoundPlayerInfo(player, level, displayPartiallyBoundAsFull, markers);
    return showAdaptability ? ShowNonBoundPlayerInfo(player.Exp(), level, markers) : DisplayedData{};
}

AdditionalPlayerIconContainer::DisplayedData
AdditionalPlayerIconContainer::ShowTimeLimitedPlayerInfo(const PlayerExpanded& player, Markers& markers) const {
    const auto matchCount = player.TimeLimitedInfo()->MatchCount;
    auto state = TimeLimitedData::Normal;
    if (TimeLimitedPlayerHandler::IsPlayerExpired(player, GetStore<SyncTimeState::Store>().SynchronizedDate()))
        state = TimeLimitedData::Expired;
    else if (matchCount && *matchCount < FewMatchesLeft)
        state = TimeLimitedData::SoonToExpire;

    markers.Loan = !*_isTimeLimitedIconNotShowing;
    _timeLimitedIconContainer->Set("timeLimit", static_cast<int>(state));
    _matchCountText->SetText(state == TimeLimitedData::SoonToExpire ? std::to_string(*matchCount) : "");
    // The tint is read after `timeLimit` has been set, so the colour belongs to the state just
    // shown.
    return {.TimeLimited = state, .TimeLimitedIconColor = _timeLimitedIconContainer->Get("tint").ToColor()};
}

AdditionalPlayerIconContainer::DisplayedData
AdditionalPlayerIconContainer::ShowBoundPlayerInfo(const PlayerExpanded& player, std::int64_t level, bool asFullyBound,
                                                   Markers& markers) const {
    // When `asFullyBound` is set, the short circuit skips the level display, which SetData then
    // hides. Otherwise the call fills it as a side effect, and a card below the highest level gets
    // the miniature icon beside it. In IconsOnly mode the call returns None, so the card is marked
    // as fully bound at whatever level.
    const bool isAdapting = !asFullyBound && ShowNonBoundPlayerInfo(player.Exp(), level, markers).Adaptability ==
                                                 AdaptabilityData::Adaptability;
    (isAdapting ? markers.MiniatureBound : markers.FullyBound) = !*_isBoundIconNotShowing;
    return {.Adaptability = isAdapting ? AdaptabilityData::BoundAdaptability : AdaptabilityData::FullyBound};
}

AdditionalPlayerIconContainer::DisplayedData
AdditionalPlayerIconContainer::ShowNonBoundPlayerInfo(std::int64_t exp, std::int64_t level, Markers& markers) const {
    if (*_displayMode == DisplayMode::IconsOnly)
        return {};
    // The level display decides its own visibility.
    markers.LevelShown = true;
    const bool isBelowMax = _levelDisplay->SetData(level, exp);
    return {.Adaptability = isBelowMax ? AdaptabilityData::Adaptability : AdaptabilityData::AdaptabilityMaxLevel};
}

} // namespace VEXO::Game::UI
