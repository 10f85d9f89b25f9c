/*
 * Lists the colours a team has reached, grouped by category under titles, and fills each row with
 * its emblem, boosts and players. `TeamColorPopup` sorts every non-empty category and creates one
 * `TeamColorPopupBoostListItem` per colour. The row reads its static data by id and passes the
 * team's catch-all assignment on to the emblem. If the config gives no colours, the empty state is
 * left as it was.
 */
#include "Core/UI/Popup.h"
#include "Engine/Base/Errors.h"
#include "Engine/Base/Unicode.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/SquadPopups.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/CommonComponents/Dropdowns.h"
#include "Game/UI/Players/PlayerAttributeDisplays.h"
#include "Game/UI/TeamColor/TeamColorPopupBoostListItem.h"

namespace VEXO::Game::UI {

namespace {

/// By `TeamColorCategoryEnum`.
constexpr std::array CategoryTitles = {"$TEAMCOLOR_CATEGORY_AFFILIATION", "$TEAMCOLOR_CATEGORY_ENHANCE",
                                       "$TEAMCOLOR_CATEGORY_FEATURE"};

const char* GetTitle(TeamColorCategoryEnum category) {
    // A negative category turns into a huge unsigned number, so the one check below covers both
    // ends of the array.
    const auto index = static_cast<std::size_t>(category);
    if (index >= CategoryTitles.size())
        throw ArgumentError("Unrecognized team color category");
    return CategoryTitles[index];
}

/// Most players first, then the weightiest, then by id.
bool ComesFirst(const TeamColorBoostInfo& left, const TeamColorBoostInfo& right) {
    // Left and right are swapped for the first two fields to sort them downwards, while the id
    // sorts upwards. Five players come before three; at five each, weight 20 comes before 10; if
    // those tie too, id 7 comes before 9.
    return std::tuple(right.Players.size(), right.WeightSum, left.TeamColorBoostId) <
           std::tuple(left.Players.size(), left.WeightSum, right.TeamColorBoostId);
}

/// "Defenders Marking +3".
std::string DescribeBoost(const Server::StaticTEAMCOLORBOOSTS_Boost& boost) {
    const std::string position = Unicode::ToUpper(boost.Position);
    // "def" becomes the key `TEAMCOLOR_TARGET_DEF` and a trailing space; "all" gives no target, so
    // the text starts with the attribute.
    const std::string target = position == "ALL" ? "" : LocalizeKey("TEAMCOLOR_TARGET_" + position) + " ";
    return target + Core::ServiceLocator::Get<Localization>().GetTeamColorAttributeName(boost.Type) +
           LocalizeKey("M_TEAMCOLOR_INFO_POPUP_ITEM_PLUSSTAT", {boost.Value});
}

class TeamColorPopup final : public Core::UI::HalfPopupOf<TeamColorPopupConfig> {
    void Start() override {
        const auto config = GetConfig();
        // The binding copies each entry, so the sort below leaves the config's own order alone.
        for (auto [category, colors] : config->TeamColorBoostData->TeamColorBoostInfo) {
            if (colors.empty())
                continue;
            _emptyState->SetActive(false);
            Text(_sectionTitle->Instantiate(_list->Content())).SetKey(GetTitle(category));
            std::ranges::sort(colors, ComesFirst);
            for (const TeamColorBoostInfo& color : colors)
                _boostRow->Instantiate<TeamColorPopupBoostListItem>(_list->Content())
                    ->SetData(color,
                              Core::ServiceLocator::Get<Localization>().GetTeamColorBoostName(
                                  std::to_string(color.TeamColorBoostId)),
                              &config->StartingPlayers, config->CatchAll);
        }
    }

    Bound<ScrollRect> _list{this, "list"};
    Bound<Node> _emptyState{this, "emptyState"};
    Bound<Template> _sectionTitle{this, "sectionTitle"};
    Bound<Template> _boostRow{this, "boostRow"};
};

} // namespace

void TeamColorPopupBoostListItem::SetData(const TeamColorBoostInfo& info, const std::string& title,
                                          const PlayerList* players, const CatchAllAssignment& catchAll) const {
    const std::string id = std::to_string(info.TeamColorBoostId);
    const auto& row = GetState<StaticDataState>().TeamColorBoosts->at(id);
    GetNode().Set("category", static_cast<int>(info.Category));
    _boostName->SetText(title);
    // `MinNums` is keyed by the level as text: level 3 looks up "3".
    _playerCount->SetText(std::to_string(row->MinNums.ValueOr(std::to_string(info.Level))));
    // The crest of a catch-all colour is the one that the shown team's own assignment names, also for another
    // user's team: the user's assignment would put the user's clubs on that team's emblems.
    _emblem->SetData(info.Level, row->Id, catchAll);

    for (const auto& boost : info.Boosts)
        Text(_boostLine->Instantiate(*_boosts)).SetText(DescribeBoost(*boost));
    // The button is set either way, but the player rows and the click action need a list, so the
    // method stops here without one.
    _playersButton->SetActive(players != nullptr);
    if (!players)
        return;
    // An id that is not found among `players` gets no row.
    for (const std::string& playerId : info.Players) {
        if (const auto player = FindPlayer(*players, playerId))
            _playerRow->Instantiate<PlayerClassNameDisplay>(*_players)->SetData(*player);
    }
    _playersButton->SetKey("$M_TEAMCOLOR_PLAYER_LIST_COUNT_TITLE_01", {std::ssize(info.Players)});
    // The action captures only `this`, so the `players` pointer need not outlive this call.
    // Whether the list is open is read from the node itself, with no second flag to keep in step.
    _playersButton->SetButtonAction([this] { RefreshApplicablePlayerList(!_players->IsActiveSelf()); });
}

// List and arrow change together here, so the arrow cannot show another state than the list.
void TeamColorPopupBoostListItem::RefreshApplicablePlayerList(bool isOpen) const {
    _players->SetActive(isOpen);
    _playersButton->SetArrowOrientation(isOpen);
}

VEXO_COMPONENT(TeamColorPopupBoostListItem)
VEXO_SCREEN(TeamColorPopup)

} // namespace VEXO::Game::UI
