/*
 * Fills a popup that explains what is special about one card. SetUp runs three sections in turn,
 * and each hides itself when it has nothing to show. Along the way it appends one word per active
 * section to a single localization key, so the order of the calls decides the key's spelling. Only
 * then does it wait for the player's short name and put it into the sentence found under that key.
 */
#include "Core/UI/ComponentEx.h"
#include "Core/UI/Popup.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Localization/TimeLocalization.h"
#include "Game/Navigation/PlayerPopups.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Teams/TeamColorBoostData.h"
#include "Game/UI/TeamColor/TeamColorPopupBoostListItem.h"

#include <algorithm>

namespace VEXO::Game::UI {

/// The loan of a card: how long and for how many matches it stays.
class PlayerAdditionalTimeLimitedInfo final : public Core::UI::ComponentEx {
public:
    /// Whether the card is on loan.
    bool SetupTimeLimitedInfo(const PlayerExpanded& player, std::string& descriptionKey) const {
        // One moment serves both the condition and the expiry check, so the two cannot disagree
        // about a loan that runs out between them.
        const DateTime now = GetStore<SyncTimeState::Store>().SynchronizedDate();
        const auto condition = TimeLimitedPlayerHandler::GetTimeLimitedPlayerRemainCondition(player, now);
        SetActive(condition.has_value());
        // Leaves before the key and the texts are touched: the section is hidden, and the caller's
        // key stays as it was.
        if (!condition)
            return false;
        // Written straight into the caller's key, so this method has to run before the other parts
        // are appended.
        descriptionKey += "TIMELIMIT";
        const bool isExpired = TimeLimitedPlayerHandler::IsPlayerExpired(player, now);
        const Color color = isExpired ? *_expiredTextColor : *_nonExpiredTextColor;
        _expireTimeText->SetColor(color);
        _matchCountText->SetColor(color);
        // A loan without a match count hides this section.
        _timeLimitedInfoMatchCountSectionGO->SetActive(condition->MatchCount.has_value());

        // An expired loan counts as zero time left, whatever RemainingTime says. A running loan
        // without a RemainingTime also falls back to zero.
        const TimeSpan remaining = isExpired ? TimeSpan() : condition->RemainingTime.value_or(TimeSpan());
        // The getter holds its own copy of the time span, so it stays valid after this method has
        // returned.
        _expireTimeText
            ->SetCustomTranslationGetter(
                [remaining](const Locale&) { return PlayerLocalization::GetRemainTimeString(remaining); })
            .ForceUpdate();
        const auto matches = condition->MatchCount;
        // Expiry wins over the count: an expired loan with 3 matches left shows the "over" text, a
        // running one shows "3", and one without a count shows nothing.
        _matchCountText
            ->SetCustomTranslationGetter([isExpired, matches](const Locale&) {
                if (isExpired)
                    return LocalizeKey("M_POPUP_TIMELIMITPLAYER_ADD_ITEM_OVER");
                return matches ? std::to_string(*matches) : std::string();
            })
            .ForceUpdate();
        return true;
    }

private:
    Bound<Node> _timeLimitedInfoMatchCountSectionGO{this, "matchCountSection"};
    Bound<LocalizedText> _expireTimeText{this, "expireTimeText"};
    Bound<LocalizedText> _matchCountText{this, "matchCountText"};
    Bound<Color> _expiredTextColor{this, "expiredTextColor"};
    Bound<Color> _nonExpiredTextColor{this, "nonExpiredTextColor"};
};
VEXO_COMPONENT(PlayerAdditionalTimeLimitedInfo)

/// What a bound card may and may not be used for.
class PlayerAdditionalBoundInfo final : public Core::UI::ComponentEx {
    // These keys carry the '$' because they are handed to the node as its statusKey and not looked
    // up here with LocalizeKey.
    static constexpr auto StatusAllowedLocalizationKey = "$M_LIMITPLAYER_TOOLTIP_DESC_O";
    static constexpr auto StatusLimitedLocalizationKey = "$M_LIMITPLAYER_TOOLTIP_DESC_X";

public:
    /// Whether the card is bound.
    bool SetupBoundPlayerInfo(const PlayerExpanded& player) const {
        const bool isBound = BoundPlayerHandler::IsBoundPlayer(player);
        SetActive(isBound);
        if (!isBound)
            return false;
        const auto& boundInfo = GetState<StaticDataState>().BoundPlayerInfo;
        // The index is cast to BoundPlayerSettings, so the bound nodes must stand in the order of
        // that enum's values, beginning with the value 0. A node out of place would show the
        // status of another setting.
        for (std::size_t index = 0; index < _infoElements->size(); ++index) {
            const bool isAllowed =
                BoundPlayerHandler::CheckContentsEnable(static_cast<BoundPlayerSettings>(index), boundInfo);
            _infoElements->at(index).Set("statusKey",
                                         isAllowed ? StatusAllowedLocalizationKey : StatusLimitedLocalizationKey);
        }
        return true;
    }

private:
    /// By `BoundPlayerSettings`.
    Bound<std::vector<Node>> _infoElements{this, "infoElements"};
};
VEXO_COMPONENT(PlayerAdditionalBoundInfo)

/// The team colours that the card takes part in, each as the team-colour popup shows it, without its players.
class PlayerAdditionalInfoTeamColor final : public Component {
public:
    void SetData(const std::vector<TeamColorBoostInfo>& boosts, const CatchAllAssignment& catchAll) const {
        SetActive(!boosts.empty());
        // Rows of an earlier call are removed first; otherwise a second call would add its rows
        // below them.
        _itemsContainer->DestroyChildren();
        auto& localization = Core::ServiceLocator::Get<Localization>();
        for (const TeamColorBoostInfo& boost : boosts) {
            // The title joins the boost's name and its phase: level 2 looks up
            // M_TEAMCOLOR_PHASE_02.
            const std::string title = localization.GetTeamColorBoostName(std::to_string(boost.TeamColorBoostId)) + " " +
                                      LocalizeKey("M_TEAMCOLOR_PHASE_0" + std::to_string(boost.Level));
            _rowTemplate->Instantiate<TeamColorPopupBoostListItem>(*_itemsContainer)
                ->SetData(boost, title, nullptr, catchAll);
        }
    }

private:
    Bound<Template> _rowTemplate{this, "rowTemplate"};
    Bound<Node> _itemsContainer{this, "itemsContainer"};
};
VEXO_COMPONENT(PlayerAdditionalInfoTeamColor)

/// Why a card is special: a loan, a binding, and the team colours that it carries.
class PlayerAdditionalInfoPopup final : public Core::UI::PopupOf<PlayerAdditionalInfoPopupConfig> {
    // Only the beginning of a key. SetUp appends the parts, and it has no '$' because the result
    // goes through LocalizeKey.
    static constexpr auto BaseDescriptionLocalizationKey = "M_POPUP_PLAYERADDINFO_DESC_";

    void Start() override {
        _closeButton->OnClick([] { Close(); });
        // Start does not wait for the task, which still has to fetch the player's name.
        SetUp().Forget();
    }

    void OnAndroidBackButton() override { Close(); }

    Task<> SetUp() {
        const Ref<Config> config = GetConfig();
        const PlayerExpanded& player = *config->Player;
        std::string key = BaseDescriptionLocalizationKey;
        // The result is not needed here, because this section appends its own part to the key. The
        // bound section only reports, and its part is added by the caller.
        _timeLimitedInfo->SetupTimeLimitedInfo(player, key);
        if (_boundInfo->SetupBoundPlayerInfo(player))
            key += "BOUND";
        // The same list fills the section and decides the key, so the sentence mentions team
        // colours exactly when the section shows some.
        const auto colors = ColorsOf(player, config->TeamColorBoostData);
        _teamColor->SetData(colors, config->CatchAll);
        // The parts are joined without a separator: a card on loan with team colours ends in
        // TIMELIMITTEAMCOLOR. Each combination is thus a key of its own, and a new or reordered
        // part changes the keys that the texts must provide.
        if (!colors.empty())
            key += "TEAMCOLOR";

        // The sections above are already filled at this point, so only the description waits for
        // the name.
        const auto shortName = co_await Core::ServiceLocator::Get<Localization>().GetPlayerShortName(
            static_cast<int>(PlayersHandler::SpidToPlayerId(player.SpId())));
        _descriptionText->SetText(LocalizeKey(key, {shortName.value_or("Missing name")}));
    }

    /// The fulfilled colours whose players include the card; none for a card outside the squad's colours.
    static std::vector<TeamColorBoostInfo> ColorsOf(const PlayerExpanded& player,
                                                    const Ref<SimulatedTeamColorBoostData>& data) {
        std::vector<TeamColorBoostInfo> shown;
        if (!data || !player.IsRegistered())
            return shown;
        // Checked before the lookup below, so a card without an entry gives an empty list instead
        // of a failed `at`.
        if (!data->FulfilledColorBoosts.contains(player.ServerPlayerId()))
            return shown;
        const auto& fulfilled = data->FulfilledColorBoosts.at(player.ServerPlayerId());
        // The result keeps the order of the categories and, inside each, the order of its boosts.
        for (const auto& category : data->TeamColorBoostInfo) {
            for (const TeamColorBoostInfo& info : category.Data) {
                // The two lists hold different types, so they are matched by id alone.
                const bool isFulfilled = std::ranges::find(fulfilled, info.TeamColorBoostId,
                                                           &TeamColorBoostData::TeamColorBoostId) != fulfilled.end();
                const bool takesPart = std::ranges::find(info.Players, player.ServerPlayerId()) != info.Players.end();
                // Both tests are needed. With fulfilled ids 4 and 7, where only boost 7 names the
                // card among its players, only 7 is shown.
                if (isFulfilled && takesPart)
                    shown.push_back(info);
            }
        }
        return shown;
    }

    Bound<Text> _descriptionText{this, "descriptionText"};
    Bound<Button> _closeButton{this, "closeButton"};
    Bound<PlayerAdditionalTimeLimitedInfo> _timeLimitedInfo{this, "timeLimitedInfo"};
    Bound<PlayerAdditionalBoundInfo> _boundInfo{this, "boundInfo"};
    Bound<PlayerAdditionalInfoTeamColor> _teamColor{this, "teamColor"};
};
VEXO_SCREEN(PlayerAdditionalInfoPopup)

} // namespace VEXO::Game::UI
