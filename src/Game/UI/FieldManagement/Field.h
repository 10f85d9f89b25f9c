#pragma once

#include "Core/UI/IInputProvider.h"
#include "Engine/Scene/Tween.h"
#include "Game/Store/SquadManagement/SquadManagementActions.h"
#include "Game/UI/CommonComponents/ComponentPool.h"
#include "Game/UI/FieldManagement/FieldPlayer.h"
#include "Game/UI/FieldManagement/ShownSquad.h"

namespace VEXO::Game::UI {

class HighlightableTrapezoidField;
class UILine;

/// The starters of a squad as tokens on a pitch, which the user taps and drags.
///
/// It never edits a squad. It dispatches the edit, and is laid out again when the editing copy has changed.
/// What a tap does depends on the store's `FieldSelectionMode`. Taps and drags are in FieldInteraction.cpp.
class FieldBase : public Core::UI::ComponentEx {
public:
    using Colors = IFieldPlayer::Colors;
    using Widget = Handle<IFieldPlayer>;
    using Token = Handle<FieldPlayerV2>;

    /// Lays out the starters of the tactic, by default the squad's latest. A card that was on the pitch keeps its
    /// token, which glides to its new spot. Without `forcedColors` the ratings follow the team's stores.
    void UpdateData(const Ref<TeamSquadData>& squad, PlayerList players, const Ref<Server::Tactic>& tactic = {},
                    const Colors& forcedColors = {});
    /// Later layouts take these cards in place of those that they are given.
    void ForcePlayerList(PlayerList forcedPlayerList) { _forcedPlayerList = std::move(forcedPlayerList); }
    /// In the order in which they were placed.
    std::vector<Token> FieldPlayers() const;

    /// For the bench, whose entries are tapped and dragged like tokens.
    void OnPlayerClicked(const Widget& widget);
    void OnPlayerDragged(const Widget& widget);
    /// Lets starters be dropped on the bench: `entryAt` gives the entry under a finger, if any.
    void SetBench(std::function<Widget(Vector2 pointer)> entryAt) { _benchEntryAt = std::move(entryAt); }
    const Widget& SelectedPlayer() const { return _selectedPlayer; }
    void ResetSelectionVisuals();

    /// A swap with the bench is dispatched only when its cards have landed. Call this before saving the squad.
    void FinishAnimations() { _flight.Complete(); }

    bool Editable = true;
    Event<> FieldPlayersUpdated;
    /// With the card that has come on, and the one that has gone to the bench.
    Event<Ref<PlayerExpanded>, Ref<PlayerExpanded>> GridPlayerSwapAnimated;

protected:
    explicit FieldBase(TeamSource source);

    void Start() override;
    /// Rates the starters anew, unless their colours are forced.
    void RefreshTeamColors();

private:
    static constexpr TimeSpan MovementDuration = 350_ms;

    struct Starter {
        Token Player;
        PlayerPosition Position{};
        Vector2 Spot;
    };

    /// Where a dragged card would go: onto a card, or else to a free position.
    struct DropTarget {
        Widget Player;
        PlayerPosition Position = PlayerPosition::None;

        bool operator==(const DropTarget&) const = default;
    };

    void OnCreate() override;
    void OnDisable() override;
    void Update() override;

    Token TakeToken();
    void ReleaseToken(const Token& token);
    Token TakeTokenOf(const PlayerExpanded& card, std::vector<Starter>& previous);
    void PlaceStarter(const Starter& starter, bool isNew);
    /// A player sent on in a match is held where he is until the match has made the substitution, also while the
    /// pitch is open.
    void FollowSubstitutions();
    static bool IsComingOn(const PlayerExpanded& card);
    void Glide(const Token& token, Vector2 spot) const;
    Vector2 PointOf(Vector2 spot) const;
    const Starter* StarterAt(PlayerPosition position) const;
    void OnFieldSelectionModeUpdate();

    void OnPlayerPointerDown(const FieldPlayerV2& token) const;
    void OnTokenDragged(const Token& token);
    void OnSecondPlayerClicked(const Widget& widget);
    void OnComparedPlayerClicked(const Widget& widget);
    void ShowAdditionalInformation(const Ref<PlayerExpanded>& card) const;

    DropTarget FindDropTarget(Vector2 tokenPosition) const;
    Token GetOverlappingFieldEntity(Vector2 tokenPosition) const;
    FieldPlayerV2::Mark OutcomeOf(const DropTarget& target) const;
    void PreviewDrop(const DropTarget& target);
    void EndPreview();
    /// The colours that the squad would earn after the swap.
    Colors SimulateSwap(const Ref<PlayerExpanded>& first, const Ref<PlayerExpanded>& second) const;

    bool CanSwapWith(const Widget& target) const;
    void Drop(Vector2 pointer);
    void Swap(const Widget& target, Vector2 selectedFrom);
    void AnimateBenchSwap(const Widget& token, Vector2 tokenFrom, const Widget& entry, Vector2 entryFrom);
    void AnimateFailedSwap(Vector2 from);
    Token LaunchCopy(const Ref<PlayerExpanded>& card, const Colors& colors, Vector2 from);

    /// `SUB` or `RESERVE` for an entry of the bench.
    PlayerPosition PositionOf(const IFieldPlayer& widget) const;
    static void SetMode(FieldSelectionMode mode) { Dispatch(FieldSelectionModeUpdatedAction{mode}); }

    Bound<HighlightableTrapezoidField> _trapezoidField{this, "trapezoidField"};
    ComponentPool<FieldPlayerV2> _pool{this, "tokenTemplate", "fieldPlayersParent", "spareTokens"};
    Bound<FieldPlayerV2> _dragPlayerObject{this, "dragToken"};
    Bound<UILine> _line{this, "line"};
    Bound<Color> _defaultLineColor{this, "defaultLineColor"};
    Bound<Color> _disabledLineColor{this, "disabledLineColor"};
    Bound<Vector2> _goalkeeperSpot{this, "goalkeeperSpot"};
    Bound<bool> _dontAllowOverSalaryFormations{this, "dontAllowOverSalaryFormations"};
    Bound<bool> _spreadPlayersOnOpen{this, "spreadPlayersOnOpen"};

    TeamSource _source;
    Ref<TeamSquadData> _currentTeamSquad;
    PlayerList _playerList;
    std::optional<PlayerList> _forcedPlayerList;
    PlayerPositions _playerPositions;
    Colors _simulatedTeamColorBoosts;
    bool _areColorsForced = false;
    std::vector<Starter> _starters;
    bool _playedSpreadAnimation = false;

    /// The store's mode, read where it decides: a dispatch's reducers have run when it returns.
    static FieldSelectionMode SelectionMode();
    /// Whether this pitch had a comparison going when it last followed the mode, so that leaving it cancels the
    /// comparison.
    bool _wasComparing = false;
    /// The token of the store's `SelectedPlayer`, or of the first card to compare.
    Widget _selectedPlayer;
    /// What the pitch previews; absent until a drag has been aimed.
    std::optional<DropTarget> _dropTarget;
    Vector2 _dragOffset;
    std::function<Widget(Vector2)> _benchEntryAt;
    /// Cards on their way to or from the bench, or back from a refused drop. The pitch takes no input meanwhile.
    Tween _flight;
    Core::Inject<Core::UI::IInputProvider> _inputProvider;
};

/// The user's own pitch. It follows the selected preset with its edits; with `modifiedSquadDataOnly`, the editing copy
/// alone, as during a match.
class Field final : public FieldBase {
public:
    Field() : FieldBase(TeamSource::Own) {}

    /// Shows this squad from now on, in place of what the stores hold.
    void Feed(const Ref<TeamSquadData>& squad, PlayerList players, const Colors& colors);

private:
    void Start() override;
    void OnPlayersUpdate();
    void OnSquadUpdate();
    void RefreshMatchInfo() const;

    Bound<bool> _modifiedSquadDataOnly{this, "modifiedSquadDataOnly"};
    Bound<bool> _isMatchupField{this, "isMatchupField"};
    Bound<bool> _isReadOnly{this, "isReadOnly"};
    Ref<const PlayerList> _shownCards;
    bool _isFed = false;
};

} // namespace VEXO::Game::UI
