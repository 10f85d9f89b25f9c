/*
 * Spreads one player's data over the many small displays of a layout. A synchronizer gathers the
 * displays below its node once, then passes overrides, player and squad data to those whose type
 * can take them. Each display turns that into a text, an icon or a visibility of its own, reading
 * PlayerOverrideData while it refreshes. Two shared bases carry the trickier behaviour:
 * PicturedClubDisplay deals with lookups that finish late, and SelectionModeDisplay combines a
 * display's content with the mode of the squad screen.
 */
#include "Game/UI/Players/PlayerDisplays.h"

#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Localization/LocalizationKeys.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Store/PlayerCondition/PlayerConditionState.h"
#include "Game/Store/Players/PlayerPictures.h"
#include "Game/Store/SquadManagement/SquadManagementState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Teams/TeamColorBoostData.h"
#include "Game/Theme/ColorTheme.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "Game/UI/Players/PlayerAttributeDisplays.h"
#include "Game/UI/Resources/ResourcesUtils.h"

namespace VEXO::Game::UI {

// The search below the node also finds displays that belong to a nested synchronizer. Those whose
// closest synchronizer sits on another node are dropped, so that each display is fed by one
// synchronizer and an outer one does not overwrite the player of an inner one.
BasePlayerDataSynchronizer::BasePlayerDataSynchronizer() {
    WhenCreated([this] {
        _displays = GetNode().GetComponentsInChildren<BasePlayerDisplay>();
        std::erase_if(_displays, [this](const Handle<BasePlayerDisplay>& display) {
            return display->GetNode().GetComponentInParent<BasePlayerDataSynchronizer>()->GetNode() != GetNode();
        });
    });
}

void BasePlayerDataSynchronizer::HandOutOverrides(const std::optional<PlayerInfoOverrides>& overrides) const {
    ForEachDisplay<BasePlayerDisplay>([&](auto& display) { display.SetOverrideData(overrides); });
}

// The two kinds of display differ in what they need: a PlayerDisplay gets the player alone, a
// TeamSquadPlayerDisplay also the squad and the craft flag. The squad may be null, which displays
// have to allow for.
void BasePlayerDataSynchronizer::HandOutPlayer(const Ref<PlayerExpanded>& player, const Ref<TeamSquadData>& squadData,
                                               bool forCraft) const {
    ForEachDisplay<PlayerDisplay>([&](auto& display) { display.RefreshDisplay(player); });
    ForEachDisplay<TeamSquadPlayerDisplay>(
        [&](auto& display) { display.RefreshShownData(*player, squadData, forCraft); });
}

void PlayerDataSynchronizer::SetOverrideData(const std::optional<PlayerInfoOverrides>& overrides) const {
    // An empty optional is not passed on here, so the displays keep the overrides they had.
    if (overrides)
        HandOutOverrides(overrides);
}

void TeamSquadPlayerInMatchDataSynchronizer::RefreshMatchInfo(const PlayersInMatchInfo& info) const {
    ForEachDisplay<InMatchPlayerDisplay>([&](auto& display) { display.RefreshShownData(info); });
}

// The preferred foot gets the full 5 and the other one the weak foot value. With PreferredFoot 2
// and a weak foot of 3, the left view gets preferred and 5, the right one not preferred and 3.
void PlayerFootDisplay::Setup(const PlayerExpanded& player) const {
    constexpr int RightFoot = 1;
    constexpr int LeftFoot = 2;
    constexpr int MaxFootAbility = 5;
    for (const auto& [view, foot] : {std::pair{*_leftFoot, LeftFoot}, {*_rightFoot, RightFoot}}) {
        const bool isPreferred = player.PreferredFoot() == foot;
        view.Set("preferred", isPreferred);
        view.Set("ability", isPreferred ? MaxFootAbility : player.WeakFootAbilityTypeCode());
    }
}

namespace {

const Core::Inject<PlayerOvrCalculator> ovrCalculator;

/// A display that is itself a label.
template <class Base = PlayerDisplay>
class LabelDisplay : public Base {
protected:
    // The text sits on the display's own node, so the layout names no child for it. The explicit
    // this-> is required because Base is a template parameter and its members are not found by
    // plain name.
    Text Label() const { return Text(this->GetNode()); }
};

class PlayerNameDisplay final : public LabelDisplay<> {
    void RefreshDisplay(const Ref<PlayerExpanded>& player) override { Label().SetText(player->Name); }
};

class PlayerBodyTypeDisplay final : public LabelDisplay<> {
    void RefreshDisplay(const Ref<PlayerExpanded>& player) override {
        // The test for uniqueness reads BodyTypeCode, while the key is made from
        // BodyTypeCodeUnique; the two codes are not interchangeable here.
        const bool isUnique = PlayersHandler::IsUniqueBodyType(player->BodyTypeCode());
        Label().SetKey("$" +
                       LocalizationKeys::GetPlayerBodyTypeLocalizationKey(player->BodyTypeCodeUnique(), isUnique));
    }
};

class PlayerJerseyDisplay final : public LabelDisplay<> {
    void RefreshDisplay(const Ref<PlayerExpanded>& player) override {
        // A club number of -1 is shown as 1. Registration decides whether a number shows at all: a
        // registered player with -1 gets "1", an unregistered one with 10 gets an empty label.
        const int number = player->ClubJerseyNumber() == -1 ? 1 : player->ClubJerseyNumber();
        Label().SetText(player->IsRegistered() ? std::to_string(number) : "");
    }
};

/// A number with its unit after it.
class MeasureDisplay : public PlayerDisplay {
protected:
    // The key brings the translated unit and the modifier puts the number before it: 180 with a
    // unit text of "cm" gives "180cm". No space is added, so one would have to come from the
    // translation. The number is captured by value because the modifier outlives this call.
    void Show(int value, const char* unitKey) const {
        _text->SetKey(unitKey);
        _text->SetTextModifier([value](const std::string& unit) { return std::to_string(value) + unit; });
        _text->ForceUpdate();
    }

private:
    Bound<LocalizedText> _text{this, "display"};
};

class PlayerHeightDisplay final : public MeasureDisplay {
    void RefreshDisplay(const Ref<PlayerExpanded>& player) override {
        Show(player->Height(), "$M_GROUPMGT_PLAYERINFO_HEIGHT");
    }
};

class PlayerWeightDisplay final : public MeasureDisplay {
    void RefreshDisplay(const Ref<PlayerExpanded>& player) override {
        Show(player->Weight(), "$M_GROUPMGT_PLAYERINFO_WEIGHT");
    }
};

class PlayerNationNameDisplay final : public PlayerDisplay {
    void RefreshDisplay(const Ref<PlayerExpanded>& player) override {
        // The names have a table of their own, keyed by the bare number: nationality 54 looks up
        // "54".
        _nationalityText->SetTable(LocalizationTables::NationNames).SetKey(std::to_string(player->Nationality()));
    }

    Bound<LocalizedText> _nationalityText{this, "display"};
};

class PlayerValueDisplay final : public PlayerDisplay {
    void RefreshDisplay(const Ref<PlayerExpanded>& player) override {
        // A player without a value shows as "0" rather than keeping the price of the player
        // before.
        _priceCurrencyDisplay->SetValue(TimeLimitedPlayerHandler::ValueOf(*player).value_or("0"));
    }

    Bound<CurrencyValueDisplay> _priceCurrencyDisplay{this, "price"};
};

class PlayerClassDisplay final : public PlayerDisplay {
    void RefreshDisplay(const Ref<PlayerExpanded>& player) override { _classIcon->SetData(player->ClassId); }

    Bound<PlayerClassIcon> _classIcon{this, "display"};
};

class PlayerGradeDisplay final : public PlayerDisplay {
    void RefreshDisplay(const Ref<PlayerExpanded>& player) override {
        // An overriding grade wins over the player's own, so a layout can preview a grade that he
        // does not have.
        _grade->SetData(PlayerOverrideData.Grade.value_or(player->Grade()));
    }

    Bound<GradeIcon> _grade{this, "display"};
};

class PlayerImageDisplay final : public PlayerDisplay {
    void RefreshDisplay(const Ref<PlayerExpanded>& player) override {
        // The flag asks for the action shot, the same choice that PicturedClubDisplay makes, so
        // picture and club fit together.
        _image->SetSpriteAsync(GetPlayerPicture(*player, true)).Forget();
    }

    Bound<CdnImage> _image{this, "display"};
};

class PlayerNationFlagDisplay final : public PlayerDisplay {
    void RefreshDisplay(const Ref<PlayerExpanded>& player) override {
        const int nation = player->Nationality();
        _flag->SetSpriteAsync(*_isLarge ? CdnManager::GetLargeFlag(nation) : CdnManager::GetSmallFlag(nation)).Forget();
    }

    Bound<CdnImage> _flag{this, "display"};
    Bound<bool> _isLarge{this, "large"};
};

class PlayerNationalClubDisplay final : public PlayerDisplay {
    void RefreshDisplay(const Ref<PlayerExpanded>& player) override {
        // An id below 1 means no national team to show: the display hides itself, and the check
        // below then skips the request for a crest.
        SetActive(player->NationalTeamId() >= 1);
        if (IsActiveSelf())
            _crest->SetSpriteAsync(CdnManager::GetTeamCrestSmallLight(player->NationalTeamId())).Forget();
    }

    Bound<CdnImage> _crest{this, "display"};
};

/// Shows the club in the card's picture, which has to be looked up. Only the latest lookup counts.
class PicturedClubDisplay : public PlayerDisplay {
    // Final, so that a subclass supplies only ClearClub and ShowClub and cannot bypass the check
    // for late results.
    void RefreshDisplay(const Ref<PlayerExpanded>& player) final { LookUp(player).Forget(); }

    // The Ref is taken by value: the coroutine goes on after RefreshDisplay has returned, when a
    // reference to the caller's Ref might no longer be valid.
    Task<> LookUp(Ref<PlayerExpanded> player) {
        const int refresh = ++_refreshCounter;
        // Clears at once when the player changes, but leaves the club of the same player up while
        // it is looked up again.
        if (std::exchange(_spId, player->SpId()) != player->SpId())
            ClearClub();
        const auto club = co_await GetPicturedClub(*player, true);
        // If refresh 4 is still waiting when refresh 5 starts, the counter stands at 5 and the
        // result of 4 is dropped, whichever lookup ends first.
        if (refresh == _refreshCounter)
            ShowClub(club.Clubteamid);
    }

    virtual void ClearClub() = 0;
    virtual void ShowClub(std::int64_t teamId) = 0;

    int _refreshCounter = 0;
    std::int64_t _spId = 0;
};

class PlayerClubDisplay final : public PicturedClubDisplay {
    void ClearClub() override { _crest->SetSprite({}); }
    void ShowClub(std::int64_t teamId) override {
        _crest->SetSpriteAsync(CdnManager::GetTeamCrestSmallLight(teamId)).Forget();
    }

    Bound<CdnImage> _crest{this, "display"};
};

class PlayerClubNameDisplay final : public PicturedClubDisplay {
    void ClearClub() override { _clubNameText->SetText(""); }
    void ShowClub(std::int64_t teamId) override {
        // An id of 0 or less has no name to look up. The text then stays as it is, which after a
        // change of player is the empty one set by ClearClub.
        if (teamId > 0)
            _clubNameText->SetTable(LocalizationTables::TeamNames).SetKey(std::to_string(teamId));
    }

    Bound<LocalizedText> _clubNameText{this, "display"};
};

class PlayerLivePerformanceIndicator final : public PlayerDisplay {
    void RefreshDisplay(const Ref<PlayerExpanded>& player) override { _icon->SetData(player->SpId(), false); }

    Bound<LivePerformanceIcon> _icon{this, "display"};
};

class PlayerLivePerformanceValueDisplay final : public PlayerDisplay {
    // SetData also reports whether there is something to show, and that result decides the
    // visibility of the whole display. The indicator above ignores it.
    void RefreshDisplay(const Ref<PlayerExpanded>& player) override { SetActive(_icon->SetData(player->SpId(), true)); }

    Bound<LivePerformanceIcon> _icon{this, "display"};
};

class PlayerLockStateDisplay final : public PlayerDisplay {
    void RefreshDisplay(const Ref<PlayerExpanded>& player) override {
        // One time is taken for both calls, so a lock that expires between them cannot yield an
        // icon that contradicts the visibility. It is the synchronized time, not the clock of the
        // device.
        const DateTime now = GetStore<SyncTimeState::Store>().SynchronizedDate();
        SetActive(PlayerLockHandler::IsLockedPlayer(player->LockInfo(), now));
        if (IsActiveSelf())
            _icon->SetSprite(
                ResourcesUtils::GetLockStatusIcon(PlayerLockHandler::GetLockState(player->LockInfo(), now)));
    }

    Bound<Image> _icon{this, "display"};
};

class PlayerOvrDisplay final : public LabelDisplay<> {
    void RefreshDisplay(const Ref<PlayerExpanded>& player) override {
        // The layout picks which of the preferred positions this label rates. When the lookup
        // gives None, the label is emptied so that no earlier rating remains.
        const auto position = PlayerPositionHandler::PlayerPositionFromPlayerPreferredPositions(*player, _which);
        if (position == PlayerPosition::None)
            Label().SetText("");
        else
            Label().SetText(
                std::to_string(ovrCalculator->GetFinalOvrForPosition(*player, position, PlayerOverrideData)));
    }

    Bound<PlayerPreferredPosition> _which{this, "preferredPosition"};
};

class PlayerPreferredPositionDisplay final : public PlayerDisplay {
    void RefreshDisplay(const Ref<PlayerExpanded>& player) override {
        const auto position = PlayerPositionHandler::PlayerPositionFromPlayerPreferredPositions(*player, _which);
        // None hides the display in any case. A real position shows it only if controlIfDisplayed
        // is set; otherwise its active state is left as it was, and a hidden display is not
        // updated either.
        if (position == PlayerPosition::None || *_controlIfDisplayed)
            SetActive(position != PlayerPosition::None);
        if (!IsActiveSelf())
            return;
        GetNode().Set("nameKey", LocalizationKeys::GetPlayerPositionLocalizationKey(position));
        GetNode().Set("tint", Core::ServiceLocator::Get<ColorTheme>().GetPositionColor(position));
    }

    Bound<PlayerPreferredPosition> _which{this, "preferredPosition"};
    Bound<bool> _controlIfDisplayed{this, "controlIfDisplayed"};
};

/// A display that comes and goes as the squad screen switches between its plain and its additional information,
/// unless its layout says `reactToPlayerInformationMode: false`. What it hides is its `content`.
class SelectionModeDisplay : public PlayerDisplay {
protected:
    enum class ShownWith { PlainInformation, AdditionalInformation };

    explicit SelectionModeDisplay(ShownWith shownWith) : _shownWith(shownWith) {}

    void SetHasContent(bool hasContent) {
        // Two independent conditions meet here: the player has something to show, and the mode
        // allows it. Remembering the first lets a mode change reapply it without a new refresh.
        _hasContent = hasContent;
        _content->SetActive(_hasContent && !_hideIcon);
    }

    /// Nothing for a mode that leaves the display as it is.
    virtual std::optional<ShownWith> InformationIn(FieldSelectionMode mode) const {
        // Selecting and dragging keep whichever information was up. Apart from
        // PlayerAdditionalInformation, the remaining modes count as plain.
        if (mode == FieldSelectionMode::Select || mode == FieldSelectionMode::Drag)
            return std::nullopt;
        return mode == FieldSelectionMode::PlayerAdditionalInformation ? ShownWith::AdditionalInformation
                                                                       : ShownWith::PlainInformation;
    }

private:
    // Until a mode has been evaluated, plain information is assumed, so displays of the additional
    // kind start hidden. A display that does not react to the mode is never hidden by it.
    void OnCreate() override { _hideIcon = *_reactsToMode && _shownWith == ShownWith::AdditionalInformation; }

    void Start() override {
        if (*_reactsToMode)
            Subscribe<SquadManagementState>(&SelectionModeDisplay::UpdateBasedOnSelectionMode);
    }

    void UpdateBasedOnSelectionMode() {
        // The salary is plain information: PlayerAdditionalInformation hides it, a following
        // Select gives no value and keeps it hidden, and a mode that counts as plain brings it
        // back.
        if (const auto information = InformationIn(GetState<SquadManagementState>().FieldSelectionMode.Get()))
            _hideIcon = information != _shownWith;
        SetHasContent(_hasContent);
    }

    Bound<Node> _content{this, "content"};
    Bound<bool> _reactsToMode{this, "reactToPlayerInformationMode"};
    ShownWith _shownWith;
    // False until a subclass reports content, so a mode change before the first refresh does not
    // reveal an empty display.
    bool _hasContent = false;
    bool _hideIcon = false;
};

class PlayerSalaryDisplay final : public SelectionModeDisplay {
public:
    PlayerSalaryDisplay() : SelectionModeDisplay(ShownWith::PlainInformation) {}

private:
    void RefreshDisplay(const Ref<PlayerExpanded>& player) override {
        _salary->SetText(std::to_string(player->Salary()));
        // A salary is there for every player, so only the mode can hide this display.
        SetHasContent(true);
    }

    Bound<Text> _salary{this, "salary"};
};

class PlayerAdditionalInformationDisplay final : public SelectionModeDisplay {
public:
    PlayerAdditionalInformationDisplay() : SelectionModeDisplay(ShownWith::AdditionalInformation) {}

private:
    void RefreshDisplay(const Ref<PlayerExpanded>& player) override {
        const auto shown =
            _icons->SetData(*player, PlayerOverrideData.Level, _displayPartiallyBoundAsFull, _showAdaptability);
        SetHasContent(shown.ShowsAnything());
    }

    // Bound to the same "content" name as the node that the base class switches on and off, so
    // hiding the content hides these icons.
    Bound<AdditionalPlayerIconContainer> _icons{this, "content"};
    Bound<bool> _displayPartiallyBoundAsFull{this, "displayPartiallyBoundAsFull"};
    Bound<bool> _showAdaptability{this, "showAdaptability"};
};

class PlayerTeamColorIndicator final : public SelectionModeDisplay {
public:
    PlayerTeamColorIndicator() : SelectionModeDisplay(ShownWith::AdditionalInformation) {}

private:
    void RefreshDisplay(const Ref<PlayerExpanded>& player) override {
        const auto& boosts = PlayerOverrideData.TeamColorBoostData;
        // Both have to be present: boost data in the overrides and at least one fulfilled boost
        // for this player's server id.
        SetHasContent(boosts && !boosts->FulfilledColorBoosts.ValueOr(player->ServerPlayerId()).empty());
    }
};

class PlayerConditionDisplay final : public SelectionModeDisplay {
public:
    PlayerConditionDisplay() : SelectionModeDisplay(ShownWith::PlainInformation) {}

private:
    void RefreshDisplay(const Ref<PlayerExpanded>& player) override {
        const auto& conditions = player->ServerPlayer->Conditions;
        SetHasContent(!conditions.empty());
        // Without conditions there is no current one to pick, and the content has just been
        // hidden.
        if (conditions.empty())
            return;
        const auto context = GetState<PlayerConditionState>().CurrentPlayerConditionContext;
        GetNode().Set("condition", static_cast<int>(PlayersHandler::GetCurrentCondition(conditions, context)));
    }

    /// Once hidden, the arrow returns only when nothing is selected.
    std::optional<ShownWith> InformationIn(FieldSelectionMode mode) const override {
        // The base class would count these two modes as plain. After PlayerAdditionalInformation,
        // a switch to PlayerInformation thus brings the salary back but leaves the arrow hidden;
        // an arrow that is visible stays so.
        if (mode == FieldSelectionMode::PlayerInformation || mode == FieldSelectionMode::PlayerComparison)
            return std::nullopt;
        return SelectionModeDisplay::InformationIn(mode);
    }
};

class SquadPlayerOvrDisplay final : public LabelDisplay<TeamSquadPlayerDisplay> {
    void RefreshShownData(const PlayerExpanded& player, const Ref<TeamSquadData>& squadData, bool forCraft) override {
        // For crafting, the rating is taken at the first preferred position with the grade boost,
        // and neither the overrides nor the squad enter the call. Otherwise both do.
        const int ovr = forCraft ? ovrCalculator->GetFinalOvrForPosition(player, PlayerBoostType::GradeBoost,
                                                                         player.PreferredPosition1())
                                 : ovrCalculator->GetDisplayOvrForPlayer(player, PlayerOverrideData, squadData);
        Label().SetText(std::to_string(ovr));
    }
};

class SquadPlayerPositionDisplay final : public TeamSquadPlayerDisplay {
    void RefreshShownData(const PlayerExpanded& player, const Ref<TeamSquadData>& squadData, bool forCraft) override {
        PlayerPosition position = PlayerPositionHandler::GetPlayerPositionInSquad(player, squadData);
        // A place in the squad that is not a position on the field says nothing about where he
        // plays, so the first preferred position stands in. Crafting uses that one regardless of
        // the squad.
        if (forCraft || !PlayerPositionHandler::IsFieldPlayerPosition(position))
            position = player.PreferredPosition1();
        _positionDisplay->SetUpPlayerPosition(player, {position}, PlayerOverrideData, !*_showsOvr);
    }

    Bound<PlayerPositionDisplay> _positionDisplay{this, "display"};
    Bound<bool> _showsOvr{this, "showsOvr"};
};

class SquadPlayerPositionTypeDisplay final : public LabelDisplay<TeamSquadPlayerDisplay> {
    void RefreshShownData(const PlayerExpanded& player, const Ref<TeamSquadData>& squadData, bool) override {
        const PlayerPosition position = PlayerPositionHandler::GetPlayerPositionInSquad(player, squadData);
        // Without a squad there is no line-up to consult, so the status falls back to Substitute.
        // The key lookup is also told whether a squad was given, so it can tell this case from a
        // real substitute.
        const PlayerStatus status =
            squadData ? PlayerPositionHandler::GetPlayerStatus(player, position, *squadData) : PlayerStatus::Substitute;
        Label().SetKey(LocalizationKeys::GetPlayerStatusLocalizationKey(status, static_cast<bool>(squadData)));
    }
};

} // namespace

// Classes in the unnamed namespace cannot be named from another source file, so their lines have
// to stay in this one, below the definitions.
VEXO_COMPONENT(PlayerDataSynchronizer)
VEXO_COMPONENT(TeamSquadPlayerDataSynchronizer)
VEXO_COMPONENT(TeamSquadPlayerInMatchDataSynchronizer)
VEXO_COMPONENT(PlayerFootDisplay)
VEXO_COMPONENT(PlayerNameDisplay)
VEXO_COMPONENT(PlayerBodyTypeDisplay)
VEXO_COMPONENT(PlayerJerseyDisplay)
VEXO_COMPONENT(PlayerHeightDisplay)
VEXO_COMPONENT(PlayerWeightDisplay)
VEXO_COMPONENT(PlayerNationNameDisplay)
VEXO_COMPONENT(PlayerValueDisplay)
VEXO_COMPONENT(PlayerClassDisplay)
VEXO_COMPONENT(PlayerGradeDisplay)
VEXO_COMPONENT(PlayerImageDisplay)
VEXO_COMPONENT(PlayerNationFlagDisplay)
VEXO_COMPONENT(PlayerNationalClubDisplay)
VEXO_COMPONENT(PlayerClubDisplay)
VEXO_COMPONENT(PlayerClubNameDisplay)
VEXO_COMPONENT(PlayerLivePerformanceIndicator)
VEXO_COMPONENT(PlayerLivePerformanceValueDisplay)
VEXO_COMPONENT(PlayerLockStateDisplay)
VEXO_COMPONENT(PlayerOvrDisplay)
VEXO_COMPONENT(PlayerPreferredPositionDisplay)
VEXO_COMPONENT(PlayerSalaryDisplay)
VEXO_COMPONENT(PlayerAdditionalInformationDisplay)
VEXO_COMPONENT(PlayerTeamColorIndicator)
VEXO_COMPONENT(PlayerConditionDisplay)
VEXO_COMPONENT(SquadPlayerOvrDisplay)
VEXO_COMPONENT(SquadPlayerPositionDisplay)
VEXO_COMPONENT(SquadPlayerPositionTypeDisplay)
VEXO_COMPONENT(PlayerBoundIndicator)
VEXO_COMPONENT(PlayerSelectedIndicator)
VEXO_COMPONENT(PlayerTimeLimitedDisplay)

} // namespace VEXO::Game::UI
