/*
 * Shows a user's ranked seasons and recent matches from `UserInfoState`. In the season panel a
 * mode tab selects a history, which fills the scroll list and the detail display; a click on a
 * season moves the selection and redraws both. The selected mode, its seasons and the selected
 * index are shared by the list's row callback and the details, so they are set before either is
 * drawn. The match panel instead rebuilds its rows from a pool at each state update, and a row can
 * open the opponent's profile.
 */
#include "Game/Handlers/Rank/RankHandler.h"
#include "Game/Handlers/UserInfo/UserInfoRules.h"
#include "Game/Localization/Localization.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Store/UserInfo/UserInfoState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/ComponentPool.h"
#include "Game/UI/CommonComponents/TabNavigation.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/Resources/DivisionIcons.h"
#include "Server/MatchFactRecords.h"
#include "Server/RankedRecords.h"

namespace VEXO::Game::UI {

namespace {

// Fills the detail blocks when the user did not join the season or the mode has no seasons.
constexpr auto NoneInfoKey = "$UESRINFO_NONEINFO";

// The year goes first and the number second; the text takes its arguments by that order.
TextArguments SeasonLabelOf(std::int64_t seasonId) {
    const auto label = RankHandler::GetSeasonYearAndNumber(seasonId);
    return {label.Year, label.Number};
}

/// A value that is no division leaves the container empty.
void ShowLoopingDivisionIcon(const Node& container, std::int64_t value, const std::string& rankType) {
    // The old icon goes before the check, so a container that is filled again neither keeps a
    // stale icon nor gathers two.
    container.DestroyChildren();
    const auto division = RankHandler::GetDivisionFromValue(value);
    if (!division)
        return;
    // The region decides which set of division icons is used.
    const bool isChina = Core::ServiceLocator::Get<Localization>().GetRegion() == "cn";
    GetDivisionIconForGivenMode(*division, rankType, isChina).Instantiate(container)->TriggerLoop();
}

} // namespace

/// One season in the list: its best division and its label.
class UserInfoSeasonsRatingScrollItem final : public Component, public IScrollItem {
public:
    // A row can be given another season or selection later, so every text and colour is set anew
    // on each call.
    void SetData(int index, const Server::SeasonHistory& season, bool isSelected, const std::string& rankType,
                 std::function<void(int)> click) {
        Index = index;
        _seasonTitle->SetKey("$M_RANKMATCH_CURRENT_SEASON", SeasonLabelOf(season.Seasonid));
        // Selection wins over the stripes. Otherwise index 1 takes the odd colour, and 0 and 2 the
        // even one.
        _background->SetColor(isSelected ? *_bgColorSelected : index % 2 == 1 ? *_bgColorOdd : *_bgColorEven);
        _divisionTitle->SetColor(isSelected ? *_txtDivisionTitleColorSelected : *_txtDivisionTitleColor);
        _seasonTitle->SetColor(isSelected ? *_txtSeasonTitleColorSelected : *_txtSeasonTitleColor);
        // The closure owns its copy of `click` and of the index, so it outlives this call.
        _button->SetOnClick([click = std::move(click), index] { click(index); });

        // A season that was not joined counts as division 0, whatever `Maxdivision` holds, and 0
        // reads as unranked in the title below.
        const std::int64_t division = season.Joined ? season.Maxdivision : 0;
        const auto& texts = Core::ServiceLocator::Get<Localization>();
        _divisionTitle->SetText(division == 0 ? texts.GetString("M_UESRINFO_SEASONRANK_UNRANK")
                                              : texts.GetDivisionName(static_cast<int>(division), "manager"));
        ShowLoopingDivisionIcon(*_iconContainer, division, rankType);
    }

private:
    Bound<Node> _background{this, "background"};
    Bound<Node> _iconContainer{this, "iconContainer"};
    Bound<LocalizedText> _divisionTitle{this, "divisionTitle"};
    Bound<LocalizedText> _seasonTitle{this, "seasonTitle"};
    Bound<Button> _button{this, "button"};
    Bound<Color> _bgColorSelected{this, "bgColorSelected"};
    Bound<Color> _bgColorOdd{this, "bgColorOdd"};
    Bound<Color> _bgColorEven{this, "bgColorEven"};
    Bound<Color> _txtDivisionTitleColor{this, "txtDivisionTitleColor"};
    Bound<Color> _txtDivisionTitleColorSelected{this, "txtDivisionTitleColorSelected"};
    Bound<Color> _txtSeasonTitleColor{this, "txtSeasonTitleColor"};
    Bound<Color> _txtSeasonTitleColorSelected{this, "txtSeasonTitleColorSelected"};
};
VEXO_COMPONENT(UserInfoSeasonsRatingScrollItem)

/// The selected season in full.
class UserInfoDetailedSeasonDisplay final : public Component {
public:
    void SetData(const Server::SeasonHistory& season, const std::string& rankType) const {
        // The visible blocks depend on the mode alone, so they are chosen before the early return
        // for a season without play.
        ShowBlocksFor(rankType);
        _seasonNumber->SetKey("$M_RANKMATCH_CURRENT_SEASON", SeasonLabelOf(season.Seasonid));
        if (!season.Joined) {
            ShowLoopingDivisionIcon(*_iconContainer, 0, rankType);
            _divisionTitle->SetText(LocalizeKey("M_UESRINFO_SEASONRANK_UNRANK_2"));
            // All the blocks get the placeholder, hidden ones included, so no figures remain from
            // the season shown before.
            for (const auto* block : Blocks())
                (*block)->SetKey(NoneInfoKey);
            return;
        }
        ShowLoopingDivisionIcon(*_iconContainer, season.Maxdivision, rankType);
        _divisionTitle->SetText(
            Core::ServiceLocator::Get<Localization>().GetDivisionName(static_cast<int>(season.Maxdivision), rankType));
        const auto& record = season.Record;
        _accumulatedGoals->SetKey("$M_UESRINFO_SEASONRANK_GOAL_DESC", {season.Goals});
        _mostGoalsScoredTarv->SetKey("$M_UESRINFO_SEASONRANK_MOST_GOAL_DESC", {season.Maxgoals});
        _winStreak->SetKey("$M_UESRINFO_SEASONRANK_WINNING_DESC", {season.Maxstreaks});
        // A joined season may lack a record; it then reads as 0 wins, 0 draws and 0 losses.
        _stats->SetKey("$M_UESRINFO_SEASONRANK_RECORD_DESC",
                       record ? TextArguments{record->Wons, record->Draws, record->Losts} : TextArguments{0, 0, 0});
        // This is the same figure as in `_mostGoalsScoredTarv`. `ShowBlocksFor` shows only one of
        // the two containers, depending on the mode.
        _score->SetKey("$M_UESRINFO_SEASONRANK_MOST_GOAL_DESC", {season.Maxgoals});
        // A missing average becomes an empty text, which keeps it apart from a real rating of 0.
        _averageRatingTarv->SetKey("$M_PROFILE_TARVO_RATE_DESC",
                                   {season.Avgrating ? TextArgument(*season.Avgrating) : TextArgument("")});
        // The count is turned into text so that a missing one can be shown as empty too.
        _officialMatchMomTarv->SetKey(
            "$M_PROFILE_TARVO_MOM_DESC",
            {season.ManofthematchCount ? std::to_string(*season.ManofthematchCount) : std::string()});
    }

    /// For a mode without seasons.
    void ShowNone(const std::string& rankType) const {
        // Follows the path of a season that was not joined, but with its own title. The season
        // number is cleared because the last mode's label would otherwise stay.
        ShowBlocksFor(rankType);
        ShowLoopingDivisionIcon(*_iconContainer, 0, rankType);
        _divisionTitle->SetText(LocalizeKey("M_UESRINFO_SEASONRANK_NOHISTORY"));
        _seasonNumber->SetText("");
        for (const auto* block : Blocks())
            (*block)->SetKey(NoneInfoKey);
    }

private:
    // The texts that take the placeholder together. A new statistic belongs here too, with the
    // array size raised, or it would keep the last season's value when there is none to show.
    std::array<const Bound<LocalizedText>*, 7> Blocks() const {
        return {&_stats,
                &_accumulatedGoals,
                &_winStreak,
                &_score,
                &_averageRatingTarv,
                &_officialMatchMomTarv,
                &_mostGoalsScoredTarv};
    }

    // The 4VS4 mode shows average rating, man of the match and most goals; the other modes show
    // win streak and score instead. `_stats` and `_accumulatedGoals` are not switched here, so the
    // mode does not affect them.
    void ShowBlocksFor(const std::string& rankType) const {
        const bool isStreet = rankType == RankDivisionsTypes::RankTypeSsf4VS4;
        _averageRatingTarvContainer->SetActive(isStreet);
        _officialMatchMomTarvContainer->SetActive(isStreet);
        _mostGoalsScoredTarvContainer->SetActive(isStreet);
        _winStreakContainer->SetActive(!isStreet);
        _scoreContainer->SetActive(!isStreet);
    }

    Bound<Node> _iconContainer{this, "iconContainer"};
    Bound<LocalizedText> _divisionTitle{this, "divisionTitle"};
    Bound<LocalizedText> _seasonNumber{this, "seasonNumber"};
    Bound<LocalizedText> _stats{this, "stats"};
    Bound<LocalizedText> _accumulatedGoals{this, "accumulatedGoals"};
    Bound<LocalizedText> _winStreak{this, "winStreak"};
    Bound<LocalizedText> _score{this, "score"};
    Bound<LocalizedText> _averageRatingTarv{this, "averageRatingTarv"};
    Bound<LocalizedText> _officialMatchMomTarv{this, "officialMatchMomTarv"};
    Bound<LocalizedText> _mostGoalsScoredTarv{this, "mostGoalsScoredTarv"};
    Bound<Node> _winStreakContainer{this, "winStreakContainer"};
    Bound<Node> _scoreContainer{this, "scoreContainer"};
    Bound<Node> _averageRatingTarvContainer{this, "averageRatingTarvContainer"};
    Bound<Node> _officialMatchMomTarvContainer{this, "officialMatchMomTarvContainer"};
    Bound<Node> _mostGoalsScoredTarvContainer{this, "mostGoalsScoredTarvContainer"};
};
VEXO_COMPONENT(UserInfoDetailedSeasonDisplay)

/// The fantasy team's ranked seasons in four modes, opened on the mode of the best division reached.
class TeamDetailsSeasonRatingPanel final : public Core::UI::ComponentEx {
    /// A mode whose history never came holds no seasons and shows as a mode without history; the tab stays usable
    /// for the other modes rather than failing as a whole.
    void Start() override {
        const auto& state = GetState<UserInfoState>();
        using namespace RankDivisionsTypes;
        // The order is that of `_modeButtons`: entry and button are paired by position, so index 2
        // is the manager mode on both sides. Reordering one means reordering the other.
        _seasonDataMap = {{RankTypeGroup, state.GroupRankedHistories},
                          {RankType2VS2, state.GroupRanked2VS2Histories},
                          {RankTypeManager, state.GroupRankedManagerHistories},
                          {RankTypeSsf4VS4, state.SsfGroupRanked4VS4Histories}};
        // Each action keeps its own copy of the mode's name, not a reference into the map. `at`
        // requires a button for every entry.
        for (std::size_t mode = 0; mode < _seasonDataMap.size(); ++mode)
            _modeButtons->at(mode)->AddOnClickAction(
                [this, rankType = _seasonDataMap[mode].first] { SelectRankMode(rankType); });
        // Comes last because it searches the map that was filled above. It also draws the list and
        // details for the first time.
        SelectRankMode(UserInfoRules::HighestRankMode(_seasonDataMap));
    }

    void SelectRankMode(const std::string& rankType) {
        // The projection compares only the name in each pair. An unknown name throws before any of
        // the panel's state has changed.
        const auto mode = std::ranges::find(_seasonDataMap, rankType, &UserInfoRules::RankedSeasons::value_type::first);
        if (mode == _seasonDataMap.end())
            throw std::invalid_argument("Unsupported rank history type:" + rankType);
        // Seasons, mode and index are replaced together, before the list is shown, because the row
        // callback reads all three. Index 0 is the newest season, so a mode change always selects
        // that one.
        _seasonData = UserInfoRules::SeasonsNewestFirst(mode->second);
        _selectedModeRankType = rankType;
        _selectedSeasonIndex = 0;
        // On a mode change the list still holds the previous mode's rows; on the first call there
        // is nothing to clean up.
        if (_scroll->IsInitialized())
            _scroll->CleanUp();
        _scroll->Show<UserInfoSeasonsRatingScrollItem>(
            static_cast<int>(_seasonData.size()), [this](UserInfoSeasonsRatingScrollItem& row, int index) {
                // The callback reads the members when a row is filled, not when the list is set
                // up, so a refresh picks up a changed `_selectedSeasonIndex`.
                row.SetData(index, *_seasonData.at(index), index == _selectedSeasonIndex, _selectedModeRankType,
                            [this](int clicked) { OnSeasonClick(clicked); });
            });
        ShowDetails();
        // The distance from the start is the button's index: the third entry gives 2.
        _tabNavigation->SetSelectedButton(_modeButtons->at(mode - _seasonDataMap.begin()));
    }

    void OnSeasonClick(int index) {
        // The index must change before the refresh, since the rows compare themselves with it to
        // find which one is highlighted.
        _selectedSeasonIndex = index;
        _scroll->Refresh();
        ShowDetails();
    }

    void ShowDetails() const {
        // The index is 0 even when there are no seasons, and `at(0)` on an empty vector would
        // throw.
        if (_seasonData.empty())
            _detailsSeasonDisplay->ShowNone(_selectedModeRankType);
        else
            _detailsSeasonDisplay->SetData(*_seasonData.at(_selectedSeasonIndex), _selectedModeRankType);
    }

    Bound<AdaptiveScroll> _scroll{this, "seasons"};
    Bound<UserInfoDetailedSeasonDisplay> _detailsSeasonDisplay{this, "detailsSeasonDisplay"};
    Bound<TabNavigation> _tabNavigation{this, "modeTabs"};
    Bound<std::vector<TabButton>> _modeButtons{this, "modeButtons"};
    UserInfoRules::RankedSeasons _seasonDataMap;
    std::vector<Ref<Server::SeasonHistory>> _seasonData;
    int _selectedSeasonIndex = 0;
    std::string _selectedModeRankType;
};
VEXO_COMPONENT(TeamDetailsSeasonRatingPanel)

/// One recent match: its result, score, mode and opponent. A match against another user opens that user's profile.
class RecordItem final : public Core::UI::ComponentEx {
public:
    void SetData(const Server::MatchHistoryElement& record) {
        constexpr int Lose = 0, Win = 1, Draw = 2, ForfeitNormal = 0, HomeSide = 1, CrestCodeExpired = 2;
        std::string statusKey;
        // Each of the three results sets both colours as well as the status key, so a reused row
        // drops the look of its former match.
        const auto paint = [this](Color background, Color text) {
            _scoreBackground->SetColor(background);
            _scoreText->SetColor(text);
        };
        if (record.Wdl == Lose) {
            // Any forfeit value other than 0 selects the forfeit text. The colours are those of an
            // ordinary loss.
            statusKey = record.Forfeit != ForfeitNormal ? "$M_UESRINFO_MATCHRESULT_MATCH_FORFEITLOSE"
                                                        : "$M_UESRINFO_MATCHRESULT_MATCH_LOSE";
            paint(*_loseBgColor, *_loseTextColor);
        } else if (record.Wdl == Win) {
            statusKey = record.Forfeit != ForfeitNormal ? "$M_UESRINFO_MATCHRESULT_MATCH_FORFEITWIN"
                                                        : "$M_UESRINFO_MATCHRESULT_MATCH_WIN";
            paint(*_winBgColor, *_winTextColor);
        } else if (record.Wdl == Draw) {
            // A draw has a single text, without a forfeit variant.
            statusKey = "$M_UESRINFO_MATCHRESULT_MATCH_DRAW";
            paint(*_drawBgColor, *_drawTextColor);
        }
        // The score is told from the viewed user's side. With home 3 and away 1, a `Myside` of 1
        // shows 3 and then 1; any other value shows 1 and then 3.
        const auto& own = record.Myside == HomeSide ? record.Home : record.Away;
        const auto& other = record.Myside == HomeSide ? record.Away : record.Home;
        _matchStatus->SetKey(statusKey);
        // A side that is missing from the record counts as 0 goals.
        _scoreText->SetKey("$M_UESRINFO_MATCHRESULT_MATCH_SCORE", {own ? own->Score : 0, other ? other->Score : 0});
        // The number becomes part of the key: match type 5 looks up `$MATCH_MODE_STRING_5`.
        _matchType->SetKey("$MATCH_MODE_STRING_" + std::to_string(record.Matchtype));

        const auto opponent = UserInfoRules::OpponentOf(record);
        std::string name;
        // A league-like opponent is named by its crest code: an expired code gives the default
        // name, and a code without an entry in the table an empty one. Other opponents are named
        // by their account, and stay nameless without one.
        if (opponent.IsLeagueLike)
            name = opponent.CrestCode == CrestCodeExpired
                       ? LocalizeKey("M_UESRINFO_MATCHRESULT_MATCH_ENEMY_DEFAULT")
                       : Core::ServiceLocator::Get<Localization>()
                             .GetStringFromTable(LocalizationTables::TeamNames, std::to_string(opponent.CrestCode))
                             .value_or("");
        else if (opponent.Account)
            name = opponent.Account->Name;
        _playerName->SetKey("$M_RANK_NAME", {name});
        _logo->SetSpriteAsync(CdnManager::GetTeamCrestSmallLight(opponent.CrestCode));
        _isLeague = opponent.IsLeagueLike;
        // Kept for the click, which comes long after `record` has gone out of this method's hands.
        _otherSideAccount = opponent.Account;
        _recordButton->SetInteractable(!_isLeague && _otherSideAccount);
        // The handler reads the row's members at the click, so a reused row opens its present
        // opponent, not an earlier one.
        _recordButton->SetOnClick([this] { OnRecordClicked(); });
    }

private:
    void OnRecordClicked() const {
        // The same condition as for the button's state, repeated because the account is
        // dereferenced next.
        if (!_isLeague && _otherSideAccount)
            Dispatch(UserInfoOpenWithAccountIdRequestedAction{_otherSideAccount->Aid});
    }

    Bound<CdnImage> _logo{this, "logo"};
    Bound<LocalizedText> _playerName{this, "playerName"};
    Bound<LocalizedText> _matchType{this, "matchType"};
    Bound<LocalizedText> _matchStatus{this, "matchStatus"};
    Bound<LocalizedText> _scoreText{this, "scoreText"};
    Bound<Node> _scoreBackground{this, "scoreBackground"};
    Bound<Button> _recordButton{this, "recordButton"};
    Bound<Color> _winBgColor{this, "winBgColor"};
    Bound<Color> _winTextColor{this, "winTextColor"};
    Bound<Color> _drawBgColor{this, "drawBgColor"};
    Bound<Color> _drawTextColor{this, "drawTextColor"};
    Bound<Color> _loseBgColor{this, "loseBgColor"};
    Bound<Color> _loseTextColor{this, "loseTextColor"};
    bool _isLeague = false;
    Ref<Server::MatchHistoryElementSide_Account> _otherSideAccount;
};
VEXO_COMPONENT(RecordItem)

/// The viewed user's latest matches, newest first.
class TeamDetailsRecentRecordPanel final : public Core::UI::ComponentEx {
    void Start() override {
        // The pool comes first: `OnDataUpdated` returns without drawing while it is not
        // initialised, so an update that came earlier would be lost.
        _itemsPool.Initialize();
        Subscribe<UserInfoState>(&TeamDetailsRecentRecordPanel::OnDataUpdated);
    }

    void OnDestroy() override {
        // Covers a panel that is destroyed before `Start` has set up the pool.
        if (_itemsPool.IsInitialized())
            _itemsPool.Dispose();
    }

    void OnDataUpdated() {
        if (!_itemsPool.IsInitialized())
            return;
        // All the old rows go back before new ones are taken, so the pool can hand them out again.
        // The exchange empties the list at once, which keeps a row from being released twice.
        for (const auto& row : std::exchange(_recentRecords, {}))
            _itemsPool.Release(row);
        const auto& state = GetState<UserInfoState>();
        // The history may be absent and is then passed as null; `MatchHistories` is handed over
        // beside it in either case.
        const auto matches = UserInfoRules::RecentMatches(state.MatchHistory ? &state.MatchHistory->History : nullptr,
                                                          state.MatchHistories);
        for (const auto& match : matches) {
            const Handle<RecordItem> row = _itemsPool.Get();
            // A row from the pool keeps its old place among the others.
            row->GetNode().SetAsLastSibling();
            row->SetData(*match);
            _recentRecords.push_back(row);
        }
        // Set on every update, so the notice goes when matches arrive and returns if they are
        // gone.
        _emptyState->SetActive(matches.empty());
    }

    ComponentPool<RecordItem> _itemsPool{this, "rowTemplate", "contentRoot"};
    Bound<Node> _emptyState{this, "emptyState"};
    // The rows now on loan from the pool. A row left out of this list would never be released and
    // would stay on screen after the next update.
    std::vector<Handle<RecordItem>> _recentRecords;
};
VEXO_COMPONENT(TeamDetailsRecentRecordPanel)

} // namespace VEXO::Game::UI
