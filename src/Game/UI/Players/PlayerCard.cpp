/*
 * Fills in a player's card and decides which card is on screen. PlayerCardContainer picks or
 * creates a card by effect id, hands it the stored callbacks and runs PlayerCard::Setup on it.
 * That Setup paints face, rating and markers first, then may suspend to learn which club the
 * picture shows before it paints the crests. A newer call can overtake a suspended one, so both
 * classes check after their co_await whether they are still current: the card by a counter, the
 * container by comparing handles.
 */
#include "Game/UI/Players/PlayerCard.h"

#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Localization/LocalizationKeys.h"
#include "Game/Store/Players/PlayerPictures.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Theme/ColorTheme.h"
#include "Game/UI/CommonComponents/Gestures.h"
#include "Game/UI/Resources/ResourcesUtils.h"

namespace VEXO::Game::UI {
namespace {

const Core::Inject<ColorTheme> colorTheme;

/// Opening a pack looks up its cards' clubs ahead of time.
std::optional<SQLite::PlayerClubHistory> FindKnownClub(const PlayerExpanded& player, const PlayersState& players,
                                                       const StaticDataState& tables) {
    // One player can have an entry for each kind of picture, so an entry matches only if both the
    // id and the action shot flag agree.
    const bool isActionShot = PlayersHandler::ShouldUseActionShot(player.SpId(), tables.ConfigClassConfig,
                                                                  tables.ConfigClassActionShotPlayers);
    for (const PicturedClub& known : players.PlayerClubHistories) {
        if (known.Spid == player.SpId() && known.IsActionShot == isActionShot)
            return known.History;
    }
    return std::nullopt;
}

} // namespace

VEXO_COMPONENT(PlayerCard)
VEXO_COMPONENT(PlayerCardContainer)

Task<> PlayerCard::Setup(Ref<PlayerExpanded> player, PlayerCardOptions options) {
    // Say call 1 is still waiting for its club when call 2 raises the counter to 2: call 1 resumes
    // with its own 1, sees the mismatch and leaves the crests to call 2.
    const int setup = ++_latestSetup;
    ShowFace(*player, options);
    ShowRating(*player, options);
    ShowMarkers(*player, options);
    // Another player's crests must not stay up during the lookup. A refresh of the same player
    // keeps them, so they do not blink.
    if (std::exchange(_spId, player->SpId()) != player->SpId()) {
        _clubTeamCrestImage->SetSprite({});
        _clubLeagueCrestImage->SetSprite({});
    }

    std::optional<SQLite::PlayerClubHistory> club;
    // FindKnownClub works out the kind of shot without looking at the options, so its answer is
    // used only if the card may show action shots.
    if (options.UseActionShotOnPortrait)
        club = FindKnownClub(*player, GetState<PlayersState>(), GetState<StaticDataState>());
    if (!club)
        club = co_await GetPicturedClub(*player, options.UseActionShotOnPortrait);
    if (setup == _latestSetup)
        ShowCrests(*player, *club);
}

void PlayerCard::ShowFace(const PlayerExpanded& player, const PlayerCardOptions& options) const {
    const std::int64_t classId = player.SeasonId();
    _cardBackground->SetSprite(ResourcesUtils::GetCardBackground(classId));
    _photoCover->SetSprite(ResourcesUtils::GetCardPhotoCover(classId));
    // Forget means that nothing here waits for the download, so the end of Setup does not tell
    // whether the pictures have arrived.
    _image->SetSpriteAsync(GetPlayerPicture(player, options.UseActionShotOnPortrait)).Forget();
    _nationalityFlagImage->SetSpriteAsync(CdnManager::GetSmallFlag(player.Nationality())).Forget();
    _classNameDisplay->SetData(player);
    _classNameDisplay->SetNameColor(colorTheme->GetClassPlayerNameColor(classId));
    _salary->SetText(CurrencyFormatHandler::FormatCurrency(player.Salary(), true));
    GetNode().Set("fontColor", colorTheme->GetClassPlayerFontColor(classId));
    GetNode().Set("salaryColor", colorTheme->GetClassPlayerSalaryBGColor(classId));
}

void PlayerCard::ShowRating(const PlayerExpanded& player, const PlayerCardOptions& options) const {
    const auto& calculator = Core::ServiceLocator::Get<PlayerOvrCalculator>();
    const PlayerPosition position = player.PreferredPosition1();
    const int ovr = options.ForCraft ? calculator.GetFinalOvrForPosition(player, PlayerBoostType::GradeBoost, position,
                                                                         options.Overrides)
                                     : calculator.GetFinalOvrForPosition(player, position, options.Overrides);
    _ovr->SetText(std::to_string(ovr));
    _positionText->SetKey(LocalizationKeys::GetPlayerPositionLocalizationKey(position));
    _grade->SetData(options.Overrides.Grade.value_or(player.Grade()));
    _livePerformanceIcon->SetData(player, true);
}

void PlayerCard::ShowMarkers(const PlayerExpanded& player, const PlayerCardOptions& options) const {
    _restoreAction->SetActive(options.IsRestoreActive);
    // With the icons hidden this stays at its defaults, and the outline is still painted from it,
    // so a reused card drops the colour of the player before.
    AdditionalPlayerIconContainer::DisplayedData shown;
    if (options.DisplayAdditionalIcon)
        shown = _additionalPlayerIconContainer->SetData(player);
    else
        _additionalPlayerIconContainer->HideEverything();
    _cardBorderOutline->SetColor(shown.TimeLimitedIconColor);
}

void PlayerCard::ShowCrests(const PlayerExpanded& player, const SQLite::PlayerClubHistory& club) const {
    const bool isDark = colorTheme->GetClassPlayerIsCrestDarkType(player.SeasonId());
    _clubTeamCrestImage->SetSpriteAsync(CdnManager::GetTeamCrestSmallForCard(club.Clubteamid, isDark)).Forget();
    // A league id below 1 hides the emblem and also skips its request.
    _clubLeagueCrestImage->SetActive(player.ClubLeagueId() >= 1);
    if (player.ClubLeagueId() >= 1)
        _clubLeagueCrestImage->SetSpriteAsync(CdnManager::GetLeagueEmblemForCard(club.Clubleagueid, isDark)).Forget();
}

void PlayerCard::SetGestureAction(std::function<void()>& slot, std::function<void()> action) {
    slot = std::move(action);
    // The slot is already stored at this point. Without an action no gesture component is added,
    // and with one in place there is nothing left to wire up.
    if (!slot || GetNode().GetComponent<GestureComponent>())
        return;
    const auto fire = [](const std::function<void()>& stored) {
        // A copy, since the action may well set up this card anew.
        return [&stored] {
            if (const auto current = stored)
                current();
        };
    };
    const auto gestures = GetNode().AddComponent<GestureComponent>();
    // The first action given subscribes all three gestures. Handlers read their slot when they
    // fire, so a later action needs no new subscription, and an empty slot does nothing.
    Keep(gestures->OnTap.Subscribe(fire(_onClicked)));
    Keep(gestures->OnSwipeLeft.Subscribe(fire(_onSwipeLeft)));
    Keep(gestures->OnSwipeRight.Subscribe(fire(_onSwipeRight)));
}

Task<> PlayerCardContainer::Setup(Ref<PlayerExpanded> player, PlayerCardOptions options) {
    const auto effectId =
        PlayersHandler::GetCardEffectId(player->ClassId, GetState<StaticDataState>().ConfigClassConfig);
    // Without an effect the class id serves as the key: class 300 gets the card stored under
    // "300".
    const Handle<PlayerCard> card = LoadPlayerCard(player->ClassId, effectId.value_or(std::to_string(player->ClassId)));
    if (card != _currentPlayerCard && _currentPlayerCard)
        _currentPlayerCard->SetActive(false);
    _currentPlayerCard = card;
    // A card just created or brought back may lack the latest callbacks, so they are handed over
    // before the wait.
    ApplyCallbacks();

    options.DisplayAdditionalIcon = options.DisplayAdditionalIcon && *_displayAdditionalIconInPlayerCard;
    co_await card->Setup(player, options);
    // If another Setup switched to a different card during the wait, this one stays hidden.
    card->SetActive(card == _currentPlayerCard);
}

Handle<PlayerCard> PlayerCardContainer::LoadPlayerCard(std::int64_t classId, const std::string& effectId) {
    // For a new key, operator[] inserts an empty handle, and the reference lets the new card be
    // stored right in the map.
    Handle<PlayerCard>& card = _playerCards[effectId];
    if (!card) {
        card = ResourcesUtils::GetPlayerCardTemplate(classId).Instantiate<PlayerCard>(GetNode());
        card->Rect().Stretch();
        card->SetActive(false);
    }
    return card;
}

void PlayerCardContainer::SetOnPlayerCardClicked(std::function<void()> action) {
    _onClicked = std::move(action);
    ApplyCallbacks();
}

void PlayerCardContainer::SetOnPlayerCardSwipedLeft(std::function<void()> action) {
    _onSwipeLeft = std::move(action);
    ApplyCallbacks();
}

void PlayerCardContainer::SetOnPlayerCardSwipedRight(std::function<void()> action) {
    _onSwipeRight = std::move(action);
    ApplyCallbacks();
}

// With no card yet, the actions just stay in the container until Setup makes one current and calls
// this again.
void PlayerCardContainer::ApplyCallbacks() const {
    if (!_currentPlayerCard)
        return;
    _currentPlayerCard->SetOnClickedAction(_onClicked);
    _currentPlayerCard->SetOnSwipeLeftAction(_onSwipeLeft);
    _currentPlayerCard->SetOnSwipeRightAction(_onSwipeRight);
}

void PlayerCardContainer::PlaySelectionAnimation() const {
    if (_currentPlayerCard)
        _currentPlayerCard->PlaySelectionAnimation();
}

} // namespace VEXO::Game::UI
