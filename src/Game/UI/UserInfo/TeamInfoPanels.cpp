/*
 * Fills the club and fantasy panels of a user's profile from the stores. Both panels share a base
 * that holds six label and value rows, a notice that takes the rows' place, and the details
 * button. Each subscribes in Start to the profile and UGC stores; an update without a profile
 * leaves the rows as they are, and otherwise the panel shows either a notice or the data layout
 * with rows read from the matching league. The UGC store matters because a leaderboard restriction
 * turns a rank into a dash. Rows are addressed by index, so label arrays, row numbers and bound
 * lists must keep one order.
 */
#include "Core/UI/ComponentEx.h"
#include "Engine/Base/BigInteger.h"
#include "Game/Handlers/Rank/RankHandler.h"
#include "Game/Handlers/UserInfo/UserInfoRules.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Localization/Localization.h"
#include "Game/Localization/LocalizationKeys.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TeamInfo/TeamInfoActions.h"
#include "Game/Store/Ugc/UgcState.h"
#include "Game/Store/UserInfo/UserInfoState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/TabNavigation.h"
#include "Game/UI/Resources/DivisionIcons.h"
#include "Game/UI/Resources/ResourcesUtils.h"
#include "Server/Static/RankRows.h"
#include "Server/UserProfileRecords.h"

namespace VEXO::Game::UI {

namespace {

// Sizes the label arrays and bounds the loops over rows. The bound label and value lists need at
// least this many elements, as they are read with at(), which throws past the end.
constexpr int RowCount = 6;
constexpr auto NoneInfoKey = "$UESRINFO_NONEINFO";

using RowKeys = std::array<const char*, RowCount>;

// The value arrives as text and goes through BigInteger, so it isn't held to the range of a
// built-in integer. Text that doesn't parse is formatted as a default-constructed BigInteger
// instead of raising an error.
std::string FormattedValue(const std::string& teamValue) {
    return CurrencyFormatHandler::FormatCurrency(BigInteger::TryParse(teamValue).value_or(BigInteger()));
}

const Localization& Texts() {
    return Core::ServiceLocator::Get<Localization>();
}

bool IsChineseRegion() {
    return Texts().GetRegion() == "cn";
}

/// Wins, draws and losses, each 0 when the league sent no record.
TextArguments RecordArguments(const Ref<Server::UserProfile_Record>& record) {
    // Callers that must tell a missing record from one of no games check for null first, as
    // SetRecord does; ShowClubLeague passes its record straight in and so shows zeros.
    if (!record)
        return {0, 0, 0};
    return {record->Wons, record->Draws, record->Losts};
}

/// What both team panels share: six rows of values, a roster notice that stands in for them, and the details button.
class TeamInfoPanelBase : public Core::UI::ComponentEx {
protected:
    // Sets all six captions, including those of rows that ShowClubRank has hidden, since activity
    // and text are kept apart.
    void SetLabels(const RowKeys& keys) const {
        for (int row = 0; row < RowCount; ++row)
            _fieldLabel->at(row)->SetKey(keys[row]);
    }
    void SetValue(int row, const std::string& key, TextArguments arguments = {}) const {
        _fieldValue->at(row)->SetKey(key, std::move(arguments));
    }
    // For text that is already localized, such as a division name, or that needs no translation,
    // such as the dash of a restricted rank. SetValue takes a localization key instead.
    void SetPlainValue(int row, const std::string& text) const { _fieldValue->at(row)->SetText(text); }
    void SetEmptyValues() const {
        for (int row = 0; row < RowCount; ++row)
            SetValue(row, NoneInfoKey);
    }
    /// Wins, draws and losses; a league that sent none has no record to show, rather than one of no games.
    void SetRecord(int row, const Ref<Server::UserProfile_Record>& record) const {
        if (record)
            SetValue(row, "$M_UESRINFO_PROFILE_DESC_RECORD", RecordArguments(record));
        else
            SetValue(row, NoneInfoKey);
    }

    // The exact reverse of ShowRosterNotice: the listed nodes and the notice are never left active
    // together. Both set every node each time, so either may be called repeatedly and in any
    // order.
    void ShowDataLayout() const {
        for (const Node& node : *_toHide)
            node.SetActive(true);
        _notice->SetActive(false);
    }
    // The account name becomes the only argument of the description; it is empty when the profile
    // has no account summary. The values in the rows are hidden, not cleared, so they have to be
    // filled again after ShowDataLayout.
    void ShowRosterNotice(const std::string& titleKey, const std::string& descriptionKey,
                          const std::string& accountName) const {
        for (const Node& node : *_toHide)
            node.SetActive(false);
        _notice->SetActive(true);
        _noticeTitle->SetKey(titleKey);
        _noticeDescription->SetKey(descriptionKey, {accountName});
    }

    // The profile is read at the time of the click, so the button opens the details of whoever is
    // shown then. The click does nothing while the screen is locked or navigating, or when there
    // is no profile or its id is empty.
    void OpenDetails(TeamIndex team) const {
        if (GetState<UserInfoScreenState>().IsLocked())
            return;
        const auto& profile = GetState<UserInfoState>().UserProfile;
        if (profile && !profile->Aid.empty() && !IsNavigating())
            Dispatch(TeamInfoTeamDetailsOpenRequestedAction{profile->Aid, team});
    }

    static std::string AccountName(const Server::UserProfile& profile) {
        return profile.AccountSummary ? profile.AccountSummary->Name : std::string();
    }

    Bound<CdnImage> _teamLogo{this, "teamLogo"};
    Bound<LocalizedText> _teamName{this, "teamName"};
    Bound<Button> _detailsButton{this, "detailsButton"};
    Bound<std::vector<LocalizedText>> _fieldLabel{this, "fieldLabels"};
    Bound<std::vector<LocalizedText>> _fieldValue{this, "fieldValues"};
    // Hidden while the notice shows and active otherwise; _notice goes the other way.
    Bound<std::vector<Node>> _toHide{this, "roosterUpdateIncompletedToHideObjects"};
    Bound<Node> _notice{this, "roosterUpdateIncompletedShowObject"};
    Bound<LocalizedText> _noticeTitle{this, "roosterUpdateIncompletedTitleText"};
    Bound<LocalizedText> _noticeDescription{this, "roosterUpdateIncompletedDescText"};
};

// The last two captions belong to rows that ShowClubRank hides. They are here because the array
// has to fill all six rows.
constexpr RowKeys ClubRankLabels{"$M_UESRINFO_PROFILE_CLUB_GRADE",       "$M_UESRINFO_PROFILE_CLUB_WINNING",
                                 "$M_UESRINFO_PROFILE_CLUB_RECORD",      "$M_UESRINFO_PROFILE_CLUB_GOAL",
                                 "$M_UESRINFO_PROFILE_CLUB_LEAGUE_RANK", "$M_UESRINFO_PROFILE_CLUB_FRIENDLY_WIN"};
// Row order is fixed by ShowClubLeague: 0 difficulty, 1 championships, 2 record, 3 goals, 4 rank,
// 5 friendly wins. Moving a caption means moving its value there too.
constexpr RowKeys ClubLeagueLabels{"$M_UESRINFO_PROFILE_CLUB_LEAGUE_COMPLETE_DIFFICULTY",
                                   "$M_UESRINFO_PROFILE_CLUB_LEAGUE_CHAMPION",
                                   "$M_UESRINFO_PROFILE_CLUB_LEAGUE_RECORD",
                                   "$M_UESRINFO_PROFILE_CLUB_GOAL_DIFFERENCE",
                                   "$M_UESRINFO_PROFILE_CLUB_LEAGUE_RANK",
                                   "$M_UESRINFO_PROFILE_CLUB_FRIENDLY_WIN"};
constexpr auto ClubTitleKey = "$M_UESRINFO_PROFILE_INFO_CLUB_TITLE";

// An absent number becomes an empty argument, not 0: a value of 3 gives "3", and none gives an
// empty string, so the text keeps its wording without a figure.
TextArguments OptionalArgument(const std::optional<std::int64_t>& value) {
    return {value ? std::to_string(*value) : std::string()};
}

} // namespace

/// The viewed user's club team: crest, name, value, and its league or club-rank standing.
class ClubTeamInfoPanel final : public TeamInfoPanelBase {
    void Start() override {
        const auto& config = GetState<StaticDataState>().ClubRankTableConfig;
        // Read once, before the subscription, so that OnDataUpdated finds it set whenever it runs.
        // A missing config or a missing switch counts as disabled, and a later change of the
        // static data isn't picked up.
        _isClubRankEnabled = config && config->IsuseClubrank && config->IsuseClubrank->Value;
        Subscribe<UserInfoState, UgcState>(&ClubTeamInfoPanel::OnDataUpdated);
        _detailsButton->OnClick([this] { OpenDetails(TeamIndex::Club); });
    }

    void OnDataUpdated() {
        const auto& profile = GetState<UserInfoState>().UserProfile;
        if (!profile)
            return;
        if (UserInfoRules::ShowsRosterNotice(*profile))
            return ShowNotice(*profile, "$M_UESRINFO_PROFILE_CLUB_BEFORE_ROSTER");
        // The data layout comes back before the team is checked, because an earlier update may
        // have left the notice up. A profile without a club team then swaps to the notice again,
        // with a text of its own.
        ShowDataLayout();
        if (!profile->ClubLeague)
            return ShowNotice(*profile, "$M_UESRINFO_PROFILE_CLUB_BEFORE_CREATE");

        const std::int64_t teamId = profile->ClubLeague->Teamcode;
        _teamLogo->SetActive(true);
        _teamLogo->SetSpriteAsync(CdnManager::GetTeamCrestSmallLight(teamId));
        // The name field changes tables: team names are looked up by team id here, while
        // ShowNotice puts a title from the general table in the same field. Each therefore sets
        // the table before the key; a key looked up in the other's table would not find its text.
        _teamName->SetTable(LocalizationTables::TeamNames).SetKey(std::to_string(teamId));
        _detailsButton->SetInteractable(true);
        SetLabels(_isClubRankEnabled ? ClubRankLabels : ClubLeagueLabels);
        if (_isClubRankEnabled)
            ShowClubRank(*profile);
        else
            ShowClubLeague(*profile);
    }

    // Clears what lies outside the base's notice as well: the crest is hidden, the emblem is
    // reduced to its empty shape and the name becomes the panel's title. OnDataUpdated undoes the
    // first and last of these once there is a team to show.
    void ShowNotice(const Server::UserProfile& profile, const std::string& descriptionKey) {
        _teamLogo->SetActive(false);
        HideLeagueEmblem();
        _teamName->SetTable(LocalizationTables::MLanguageString).SetKey(ClubTitleKey);
        ShowRosterNotice(ClubTitleKey, descriptionKey, AccountName(profile));
    }

    void ShowClubValue(const Server::UserProfile_ClubLeague& club) const {
        _clubValue->SetKey("$M_UESRINFO_PROFILE_DESC_BP", {FormattedValue(club.Teamvalue)});
    }

    // Uses only rows 0 to 3 and hides 4 and 5, which ShowClubLeague turns on again. It
    // dereferences ClubLeague for the club value, so the caller must have checked that it is
    // there, as OnDataUpdated does.
    void ShowClubRank(const Server::UserProfile& profile) {
        _fieldValue->at(4)->SetActive(false);
        _fieldValue->at(5)->SetActive(false);
        _fieldLabel->at(4)->SetActive(false);
        _fieldLabel->at(5)->SetActive(false);
        ShowClubValue(*profile.ClubLeague);
        const auto& ranked = profile.ClubRankedLeague;
        // A club can exist without a ranked league. Its value stays on show, while the rows read
        // as having no information and the emblem is emptied.
        if (!ranked) {
            SetEmptyValues();
            HideLeagueEmblem();
            return;
        }
        SetPlainValue(0, Texts().GetDivisionName(static_cast<int>(ranked->Division), RankDivisionsTypes::RankTypeClub));
        SetValue(1, "$M_UESRINFO_PROFILE_DESC_WINNING", {ranked->Maxstreaks});
        SetRecord(2, ranked->Record);
        SetValue(3, "$M_UESRINFO_PROFILE_DESC_GOAL", {ranked->Goal});
        ShowClubRankIcon(ranked->Division);
    }

    // Needs a profile with a ClubLeague, as ShowClubRank does.
    void ShowClubLeague(const Server::UserProfile& profile) {
        for (const int row : {4, 5}) {
            _fieldValue->at(row)->SetActive(true);
            _fieldLabel->at(row)->SetActive(true);
        }
        const auto& club = *profile.ClubLeague;
        ShowLeagueEmblem(club.Leagueid);
        ShowClubValue(club);
        // A missing rank is taken as having no league standing at all: every row is emptied, even
        // if championships or goals are present, and the emblem set just above is replaced by the
        // empty shape. The return also guards the dereference of the rank further down.
        if (!club.Rank) {
            SetEmptyValues();
            HideLeagueEmblem();
            return;
        }
        SetPlainValue(0, LeaguesLocalization::GetLeagueDifficultyName(
                             club.MaxDifficulty ? std::optional(static_cast<int>(*club.MaxDifficulty)) : std::nullopt));
        SetValue(1, "$M_UESRINFO_PROFILE_DESC_LEAGUE_WIN", OptionalArgument(club.Championships));
        SetValue(2, "$M_UESRINFO_PROFILE_DESC_RECORD", RecordArguments(club.Record));
        SetValue(3, "$M_UESRINFO_PROFILE_DESC_GOAL", OptionalArgument(club.Goal));
        // The restriction comes from the UGC store, which is why the panel subscribes to it as
        // well as to the profile. It hides only the rank; the other rows stay.
        if (GetState<UgcState>().IsLeaderboardRestricted())
            SetPlainValue(4, "-");
        else
            SetValue(4, "$M_UESRINFO_PROFILE_DESC_RANK", {*club.Rank});
        SetValue(5, "$M_UESRINFO_PROFILE_DESC_WIN", {club.FriendMatchWins});
    }

    // Sets the colour back to white because HideLeagueEmblem may have tinted the same image. Any
    // division icon is removed, as both use the emblem's place.
    void ShowLeagueEmblem(std::int64_t leagueId) {
        _leagueEmblem->SetActive(true);
        _leagueEmblem->SetColor(Color{1, 1, 1, 1});
        _leagueEmblem->SetSpriteAsync(CdnManager::GetLeagueEmblemDarkCa(leagueId));
        RemoveClubRankDivisionIcon();
    }

    /// The emblem's place stays, as an empty shape.
    void HideLeagueEmblem() {
        _leagueEmblem->SetActive(true);
        _leagueEmblem->SetColor(*_noRosterLeagueColor);
        _leagueEmblem->ResetSprite();
        RemoveClubRankDivisionIcon();
    }

    void RemoveClubRankDivisionIcon() { _emblemContainer->DestroyChildren(); }

    // Old icons are destroyed first, so repeated updates don't pile up instances in the container.
    // A division counts as known when either lookup accepts it; only when both fail does the empty
    // emblem take over.
    void ShowClubRankIcon(std::int64_t division) {
        RemoveClubRankDivisionIcon();
        if (!RankHandler::GetClubRankDivisionFromValue(division) && !RankHandler::GetClubRankDivisionIndex(division)) {
            HideLeagueEmblem();
            return;
        }
        // The instance stands in for the league emblem, so the emblem is switched off.
        // ShowLeagueEmblem and HideLeagueEmblem both switch it on again.
        _leagueEmblem->SetActive(false);
        const Node instance = ResourcesUtils::GetClubRankDivisionIcon().Instantiate(*_emblemContainer);
        if (const auto icon = instance.GetComponent<ClubRankDivisionIcon>())
            icon->SetDivision(division);
    }

    Bound<CdnImage> _leagueEmblem{this, "leagueEmblem"};
    Bound<Node> _emblemContainer{this, "emblemContainer"};
    Bound<Color> _noRosterLeagueColor{this, "noRosterLeagueColor"};
    Bound<LocalizedText> _clubValue{this, "clubValue"};
    bool _isClubRankEnabled = false;
};
VEXO_COMPONENT(ClubTeamInfoPanel)

namespace {

using UserInfoRules::FantasyMode;

constexpr auto FantasyTitleKey = "$M_UESRINFO_PROFILE_INFO_FANTASY_TITLE";

// Every mode returns its captions in the order of FantasyItem. The 4 vs 4 mode uses rows 2 and 3
// for the average rating and the man-of-the-match count, where the others have rank and winning
// streak; UpdatePanel makes the same distinction for the values.
RowKeys FantasyLabels(FantasyMode mode) {
    switch (mode) {
    case FantasyMode::Manager:
        return {"$M_UESRINFO_PROFILE_FANTASY_MANAGER_GRADE", "$M_UESRINFO_PROFILE_FANTASY_MANAGER_RECORD",
                "$M_UESRINFO_PROFILE_FANTASY_MANAGER_RANK",  "$M_UESRINFO_PROFILE_FANTASY_MANAGER_WINNING",
                "$M_UESRINFO_PROFILE_FANTASY_MANAGER_GOAL",  "$M_UESRINFO_PROFILE_FANTASY_MANAGER_MOST_GOAL"};
    case FantasyMode::Ssf4Vs4:
        return {"$M_UESRINFO_PROFILE_FANTASY_GRADE", "$M_UESRINFO_PROFILE_FANTASY_RECORD",
                "$M_PROFILE_TARVO_RATE_TITLE",       "$M_PROFILE_TARVO_MOM_TITLE",
                "$M_UESRINFO_PROFILE_FANTASY_GOAL",  "$M_UESRINFO_PROFILE_FANTASY_MOST_GOAL"};
    default:
        return {"$M_UESRINFO_PROFILE_FANTASY_GRADE", "$M_UESRINFO_PROFILE_FANTASY_RECORD",
                "$M_UESRINFO_PROFILE_FANTASY_RANK",  "$M_UESRINFO_PROFILE_FANTASY_WINNING",
                "$M_UESRINFO_PROFILE_FANTASY_GOAL",  "$M_UESRINFO_PROFILE_FANTASY_MOST_GOAL"};
    }
}

// Returns a pointer that the profile still owns, or null when the profile has no league for the
// mode. It must not be kept beyond the profile.
const Server::UserProfile_GroupRankedLeague* LeagueOf(const Server::UserProfile& profile, FantasyMode mode) {
    switch (mode) {
    case FantasyMode::OneVsOne:
        return profile.GroupRankedLeague.Get();
    case FantasyMode::TwoVsTwo:
        return profile.GroupRankedLeague2Vs2.Get();
    case FantasyMode::Manager:
        return profile.GroupRankedManagerLeague.Get();
    case FantasyMode::Ssf4Vs4:
        return profile.SsfGroupRankedLeague4Vs4.Get();
    }
    return nullptr;
}

// Row indices of the fantasy panel, from 0 to 5. The enum is unscoped so that its names convert to
// the int row that SetValue and its siblings take.
enum FantasyItem { Grade, Record, Rank, Winning, Goal, MostGoal };

} // namespace

/// The viewed user's fantasy team in one of four ranked modes, opened on the mode of the best division.
class FantasyTeamInfoPanel final : public TeamInfoPanelBase {
    void Start() override {
        // The button at a given index opens the mode at that index of FantasyModes, while
        // UpdatePanel finds the button to select from the mode's enum value. The scene's buttons,
        // FantasyModes and the enum must therefore agree in order.
        for (std::size_t tab = 0; tab < _tabButtons->size(); ++tab)
            _tabButtons->at(tab)->AddOnClickAction([this, tab] { UpdatePanel(UserInfoRules::FantasyModes.at(tab)); });
        _teamName->SetKey(FantasyTitleKey);
        ShowDataLayout();
        _detailsButton->OnClick([this] { OpenDetails(TeamIndex::Fantasy); });
        Subscribe<UserInfoState, UgcState>(&FantasyTeamInfoPanel::OnUserProfileDataUpdated);
    }

    // Runs for changes of either store and returns to the profile's default mode. A tab click goes
    // straight to UpdatePanel and leaves _mode alone.
    void OnUserProfileDataUpdated() {
        const auto& profile = GetState<UserInfoState>().UserProfile;
        _mode = profile ? UserInfoRules::DefaultFantasyMode(*profile) : FantasyMode::OneVsOne;
        UpdatePanel(_mode);
    }

    void UpdatePanel(FantasyMode mode) {
        const auto& profile = GetState<UserInfoState>().UserProfile;
        if (!profile)
            return;
        if (UserInfoRules::ShowsRosterNotice(*profile))
            return ShowNotice(*profile, "$M_UESRINFO_PROFILE_FANTASY_BEFORE_ROSTER");
        ShowDataLayout();
        if (!profile->GroupTeam)
            return ShowNotice(*profile, "$M_UESRINFO_PROFILE_FANTASY_BEFORE_CREATE");

        _tabsNavigation->SetSelectedButton(_tabButtons->at(static_cast<int>(mode)));
        // A crest code that is absent and one that is 0 are treated alike: both lead to the
        // default profile crest.
        const std::int64_t crest = profile->GroupTeam->Crestcode.value_or(0);
        _teamLogo->SetSpriteAsync(
            CdnManager::GetTeamCrestSmallLight(crest != 0 ? crest : UserInfoRules::DefaultProfileCrest));
        if (profile->ClubLeague)
            _teamValue->SetText(FormattedValue(profile->ClubLeague->Teamvalue) + " " +
                                Texts().GetStringByPrefix("$M_COMMON_BP"));
        else
            _teamValue->SetKey(NoneInfoKey);
        SetLabels(FantasyLabels(mode));

        const std::string rankType = UserInfoRules::RankTypeOf(mode);
        const auto* league = LeagueOf(*profile, mode);
        // During placement the league exists but its division and figures are not shown; it looks
        // the same as a mode without a league. Division 0 is passed in place of the league's own.
        if (!league || league->IsPlacement) {
            ShowDivisionIcon(0, rankType);
            SetEmptyValues();
            return;
        }
        ShowDivisionIcon(league->Division, rankType);
        SetPlainValue(Grade, Texts().GetDivisionName(static_cast<int>(league->Division), rankType));
        SetRecord(Record, league->Record);
        if (mode == FantasyMode::Ssf4Vs4) {
            // The cast holds because LeagueOf returns the SsfGroupRankedLeague4Vs4 record for this
            // mode. Only that type has the rating and the man-of-the-match count, so the mode
            // check must stay around it.
            const auto& street = static_cast<const Server::UserProfile_SsfGroupRankedLeague4Vs4&>(*league);
            if (street.Avgrating < 0)
                SetValue(Rank, "0");
            else
                SetValue(Rank, "$M_PROFILE_TARVO_RATE_DESC", {street.Avgrating});
            SetValue(Winning, "$M_PROFILE_TARVO_MOM_DESC", {street.ManofthematchCount});
        } else {
            // The restriction is tested first, so it hides even a missing rank. Without it, a rank
            // of -1 reads as no information and a rank of 12 is passed to the rank text.
            if (GetState<UgcState>().IsLeaderboardRestricted())
                SetPlainValue(Rank, "-");
            else if (league->Rank < 0)
                SetValue(Rank, NoneInfoKey);
            else
                SetValue(Rank, "$M_UESRINFO_PROFILE_DESC_RANK", {league->Rank});
            SetValue(Winning, "$M_UESRINFO_PROFILE_DESC_WINNING", {league->Maxstreaks});
        }
        SetValue(Goal, "$M_UESRINFO_PROFILE_DESC_GOAL", {league->Goals});
        SetValue(MostGoal, "$M_UESRINFO_PROFILE_DESC_GOAL", {league->Maxgoals});
    }

    // Unlike the club panel, the logo stays visible and takes the unrated manager division's
    // sprite. The rank icon's place gets its placeholder.
    void ShowNotice(const Server::UserProfile& profile, const std::string& descriptionKey) {
        _teamLogo->SetSprite(ResourcesUtils::GetManagerDivisionIconSprite(
            RankHandler::DivisionNames().at(RankDivisions::DivisionUnrated)));
        ShowRankPlaceholder();
        ShowRosterNotice(FantasyTitleKey, descriptionKey, AccountName(profile));
    }

    /// A value that is no division shows neither the placeholder nor an emblem.
    void ShowDivisionIcon(std::int64_t division, const std::string& rankType) const {
        // Both are cleared before the lookup, so a value it rejects can't leave the previous
        // mode's icon behind.
        _rankIcon->SetActive(false);
        _divisionIconContainer->DestroyChildren();
        const auto known = RankHandler::GetDivisionFromValue(division);
        if (!known)
            return;
        GetDivisionIconForGivenMode(*known, rankType, IsChineseRegion())
            .Instantiate(*_divisionIconContainer)
            ->TriggerLoop();
    }

    void ShowRankPlaceholder() const {
        _rankIcon->SetActive(true);
        _divisionIconContainer->DestroyChildren();
    }

    Bound<Node> _divisionIconContainer{this, "divisionIconContainer"};
    Bound<LocalizedText> _teamValue{this, "teamValue"};
    Bound<Node> _rankIcon{this, "rankIcon"};
    Bound<TabNavigation> _tabsNavigation{this, "tabsNavigation"};
    Bound<std::vector<TabButton>> _tabButtons{this, "tabButtons"};
    FantasyMode _mode = FantasyMode::OneVsOne;
};
VEXO_COMPONENT(FantasyTeamInfoPanel)

} // namespace VEXO::Game::UI
