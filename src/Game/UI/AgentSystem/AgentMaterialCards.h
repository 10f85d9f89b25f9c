#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/AgentSystem/AgentSystemModels.h"
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/Handlers/Items/ItemExpanded.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Players/PlayerExpanded.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/Gestures.h"
#include "Game/UI/Players/PlayerCard.h"
#include "Game/UI/TrainingCoach/CoachInfoDisplay.h"
#include "Server/TrainerRecords.h"

namespace VEXO::Game::UI {

/// The coaching traits' types, as the static tables hold them now.
AgentSystemHandler::TraitTypeLookup CoachTraitTypes();

/// The kinds of material a slot or a request takes, as icons; the colourful ones are those that the user can give.
class AgentMaterialIdentifier final : public Core::UI::ComponentEx {
public:
    void Setup(AgentSystemMaterialType colourful, AgentSystemMaterialType plain, std::optional<std::int64_t> amount);
};

/// One slot of a request's step: what it asks for while empty, what fills it once chosen.
class MaterialCard final : public Core::UI::ComponentEx {
public:
    using Callback = std::function<void()>;

    void ResetView();
    void SetIdentifier(AgentSystemMaterialType colourful, AgentSystemMaterialType plain,
                       std::optional<std::int64_t> amount) const;
    /// With a class id above 0, the value stands beside that card season's icon.
    void AddConditionRow(const std::string& header, const std::string& value, std::int64_t classId = 0) const;
    /// One icon for each class; those beyond the card's icons are left out, and logged.
    void AddClassesCondition(const std::vector<std::int64_t>& classIds) const;
    /// The background of a coach's slot, or of a player's or item's.
    void SetBackground(bool isPlayerOrItem) const;
    /// An empty item slot: its header, the item's name, and with `showsTooltip` the ⓘ that explains the item.
    void SetItemOnlyCondition(const std::string& headerKey, const std::string& name, const std::string& description,
                              std::optional<std::int64_t> amount, bool showsTooltip) const;
    /// The picture of the item an empty slot asks for (none without an icon), and whether the block repeats the
    /// count, which it leaves to the identifier when that shows one.
    void SetItemOnlyLook(const std::string& itemCode, const std::string& icon, bool showsAmount) const;
    void SetPlayerCard(const Ref<PlayerExpanded>& player) const;
    void SetCoachCard(const Server::Trainer& trainer) const;
    void SetItemCard(const std::string& itemCode, const std::string& icon) const;
    void SetDuplicatesTextActive(bool active, std::int64_t count);
    void SetDenyButtonAndDuplicatesTextActiveness(bool active) const;
    void SetButtonAction(Callback onTap) { _onTap = std::move(onTap); }
    void SetHoldAction(Callback onHold) { _onHold = std::move(onHold); }
    void SetDenyButtonAction(Callback onDeny) { _onDeny = std::move(onDeny); }

    /// Each set-up counts; rows that an earlier one still loads are dropped.
    int NextGeneration() { return ++_generation; }
    int Generation() const { return _generation; }

private:
    void Start() override;
    void Update() override;
    void OnPointerDown();
    void OnPointerUp();

    Bound<AgentMaterialIdentifier> _materialIdentifier{this, "materialIdentifier"};
    Bound<Node> _conditionRows{this, "conditionRows"};
    Bound<std::vector<LocalizedText>> _rowHeaders{this, "rowHeaders"};
    Bound<std::vector<LocalizedText>> _rowValues{this, "rowValues"};
    Bound<std::vector<Image>> _rowClassIcons{this, "rowClassIcons"};
    Bound<Node> _classConditionParent{this, "classConditionParent"};
    Bound<std::vector<Image>> _classIcons{this, "classIcons"};
    Bound<Node> _itemOnly{this, "itemOnly"};
    Bound<LocalizedText> _itemOnlyHeader{this, "itemOnlyHeader"};
    Bound<LocalizedText> _itemOnlyName{this, "itemOnlyName"};
    Bound<LocalizedText> _itemOnlyAmount{this, "itemOnlyAmount"};
    Bound<Button> _itemOnlyTooltipButton{this, "itemOnlyTooltipButton"};
    Bound<CdnImage> _itemOnlyImage{this, "itemOnlyImage"};
    Bound<Node> _coachBackground{this, "coachBackground"};
    Bound<Node> _playerAndItemBackground{this, "playerAndItemBackground"};
    Bound<PlayerCardContainer> _playerCard{this, "playerCard"};
    Bound<CdnImage> _itemImage{this, "itemImage"};
    Bound<CoachInfoDisplay> _coachDisplay{this, "coachDisplay"};
    Bound<LocalizedText> _duplicatesText{this, "duplicatesText"};
    Bound<Button> _denyButton{this, "denyButton"};
    Bound<Node> _denyOverlay{this, "denyOverlay"};
    Bound<PointerEventHandler> _pointer{this, "cardSurface"};
    Bound<float> _denyHoverSeconds{this, "denyHoverSeconds", 1.0f};

    Callback _onTap;
    Callback _onHold;
    Callback _onDeny;
    bool _isDuplicate = false;
    bool _isPressing = false;
    TimeSpan _pressed;
    int _generation = 0;
    mutable int _shownRows = 0;
};

/// The cards of a step's slots, in a row that scrolls once there are more than fit.
class AgentMaterialCardsListView final : public Core::UI::ComponentEx {
public:
    using ItemTap = std::function<void(int conditionIndex)>;
    using PlayerTap = std::function<void(const Ref<Server::RequestPlayerCondition>& condition, int conditionIndex)>;
    using CoachTap =
        std::function<void(const std::vector<Ref<Server::RequestCoachAttribute>>& attributes, int conditionIndex)>;
    using Deny = std::function<void(AgentSystemMaterialType kind, int conditionIndex)>;

    /// What the info screens show: the empty slots, with the items' required counts.
    void SetupEmptyMaterialCardsForPlayersAndItems(
        const std::optional<std::vector<Ref<Server::RequestItemCondition>>>& itemConditions,
        const std::optional<std::vector<Ref<Server::RequestPlayerCondition>>>& playerConditions);
    void SetupEmptyMaterialCardsForCoachesAndRecruiters(
        const std::optional<std::vector<std::vector<Ref<Server::RequestCoachAttribute>>>>& coachConditions,
        const std::optional<std::vector<std::vector<Ref<Server::RequestRecruiterAttribute>>>>& recruiterConditions);

    struct ItemsAndPlayers {
        const std::vector<Ref<Server::RequestItemCondition>>* ItemConditions = nullptr;
        const std::vector<Ref<Server::RequestPlayerCondition>>* PlayerConditions = nullptr;
        const OrderedMap<int, Server::AgentSubmitRequest::AgentItem>* SelectedItems = nullptr;
        const OrderedMap<int, Ref<PlayerExpanded>>* SelectedPlayers = nullptr;
        std::vector<Ref<ItemExpanded>> Items;
        const PlayerList* Players = nullptr;
        bool DisplayDenyButtons = false;
        AgentCategoryType CategoryType = AgentCategoryType::Normal;
        ItemTap OnItemTap;
        PlayerTap OnPlayerTap;
        std::function<void()> OnHold;
        Deny OnDeny;
    };
    /// What the condition progression screen shows: chosen materials, and empty slots lit when the user has a fit.
    void SetupMaterialCardsForItemsAndPlayers(const ItemsAndPlayers& setup);

    struct CoachesAndRecruiters {
        const std::vector<std::vector<Ref<Server::RequestCoachAttribute>>>* CoachConditions = nullptr;
        const std::vector<std::vector<Ref<Server::RequestRecruiterAttribute>>>* RecruiterConditions = nullptr;
        const OrderedMap<int, std::string>* SelectedCoaches = nullptr;
        const OrderedMap<std::string, Ref<Server::Trainer>>* Trainers = nullptr;
        bool DisplayDenyButtons = false;
        CoachTap OnCoachTap;
        std::function<void()> OnHold;
        Deny OnDeny;
    };
    void SetupMaterialCardsForCoachesAndRecruiters(const CoachesAndRecruiters& setup);

private:
    void EmptyItemCard(MaterialCard& card, const Server::RequestItemCondition& condition,
                       std::optional<std::int64_t> amount, bool highlighted) const;
    void EmptyPlayerCard(MaterialCard& card, const Server::RequestPlayerCondition& condition, bool highlighted) const;
    void EmptyCoachCard(MaterialCard& card, const std::vector<Ref<Server::RequestCoachAttribute>>& condition,
                        bool highlighted, bool recruiter) const;
    static Task<> FillPlayerRows(Handle<MaterialCard> card, int generation,
                                 Ref<Server::RequestPlayerCondition> condition);
    void HideFrom(std::size_t first) const;
    void EnableScrollingFor(std::size_t conditions) const;

    Bound<std::vector<MaterialCard>> _cards{this, "cards"};
    Bound<bool> _showItemTooltip{this, "showItemTooltip", true};
    Bound<int> _materialCardsScrollThreshold{this, "materialCardsScrollThreshold", 3};
};

} // namespace VEXO::Game::UI
