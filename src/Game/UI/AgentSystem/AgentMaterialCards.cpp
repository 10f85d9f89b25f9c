/*
 * Draws the cards on which the materials of a request are previewed and chosen. MaterialCard turns
 * presses into tap, hold and remove callbacks and shows either an empty slot's conditions or the
 * player, coach or item put in it. AgentMaterialCardsListView hands its bound cards out in order,
 * one per condition, and hides those left over. ResetView starts a card over and moves its
 * generation on; the rows of a player condition fill in asynchronously and stop once the
 * generation they began with has passed. An empty card is therefore reset before it is filled.
 */
#include "Game/UI/AgentSystem/AgentMaterialCards.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/Time.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Localization/AgentSystemLocalization.h"
#include "Game/Localization/Localization.h"
#include "Game/Logger/Loggers.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/UI/CommonComponents/Gestures.h"
#include "Game/UI/Hint/HintData.h"
#include "Game/UI/Hint/HintManager.h"
#include "Game/UI/Resources/ResourcesUtils.h"

#include <algorithm>
#include <fmt/format.h>
#include <fmt/ranges.h>

namespace VEXO::Game::UI {
namespace {

using enum AgentSystemMaterialType;

// An empty card lists at most this many attributes of a player or coach condition; further ones
// are left out.
constexpr std::size_t MaxDisplayedPlayerAttributes = 3;

int Bits(AgentSystemMaterialType kinds) {
    return static_cast<int>(kinds);
}

} // namespace

// The returned look-up goes to the store at each call, so it holds no trait data itself. An id
// without a trait gives nullopt.
AgentSystemHandler::TraitTypeLookup CoachTraitTypes() {
    return [](const std::string& traitId) -> std::optional<std::int64_t> {
        const auto trait = Core::ServiceLocator::Get<Core::Store::StoreRegistry>()
                               .GetStore<StaticDataState::Store>()
                               .GetTrainingCoachTraitById(traitId);
        return trait ? std::optional(trait->Type) : std::nullopt;
    };
}

// Takes two separate sets of kinds: code that marks a slot puts its kind in one and None in the
// other. A missing amount is passed on as an empty text, which replaces the number of an earlier
// use.
void AgentMaterialIdentifier::Setup(AgentSystemMaterialType colourful, AgentSystemMaterialType plain,
                                    std::optional<std::int64_t> amount) {
    GetNode().Set("colourful", Bits(colourful));
    GetNode().Set("plain", Bits(plain));
    GetNode().Set("amount", amount ? std::to_string(*amount) : std::string());
}
VEXO_COMPONENT(AgentMaterialIdentifier)

void MaterialCard::Start() {
    Observe(_pointer->PointerDownEvent, &MaterialCard::OnPointerDown);
    Observe(_pointer->PointerUpEvent, &MaterialCard::OnPointerUp);
    _denyButton->SetOnClick([this] {
        // The count is cleared before the handler runs, so that a count the handler sets for the
        // slot is not wiped afterwards.
        SetDuplicatesTextActive(false, 0);
        if (_onDeny)
            _onDeny();
    });
}

// A press is timed from here: Update turns it into a hold once it has lasted long enough, and
// OnPointerUp into a tap if it ends sooner. Both clear _isPressing, so one press gives at most one
// of the two.
void MaterialCard::OnPointerDown() {
    _isPressing = true;
    _pressed = {};
    // The remove button lies above the card and takes its own presses: this one was beside it.
    SetDenyButtonAndDuplicatesTextActiveness(false);
}

void MaterialCard::Update() {
    if (!_isPressing)
        return;
    _pressed += Time::DeltaTime();
    if (_pressed.TotalSeconds() > *_denyHoverSeconds) {
        // Cleared before the callback, so the hold fires once and the release that follows is not
        // taken for a tap.
        _isPressing = false;
        if (_onHold)
            _onHold();
    }
}

void MaterialCard::OnPointerUp() {
    // A release with no press under way, such as the one after a hold, does nothing. A tap needs a
    // time below the limit and a hold one above it, so a release at exactly the limit is neither.
    const bool wasPressing = std::exchange(_isPressing, false);
    if (wasPressing && _pressed.TotalSeconds() < *_denyHoverSeconds && _onTap)
        _onTap();
}

// Returns the card to an empty look before it is filled again. The backgrounds are left alone, so
// the caller picks one with SetBackground, and the hold and remove handlers stay until they are
// set again.
void MaterialCard::ResetView() {
    // A FillPlayerRows still waiting for a text sees the new number and leaves the card alone.
    NextGeneration();
    _onTap = nullptr;
    // The next condition row starts again from the bottom slot.
    _shownRows = 0;
    _conditionRows->SetActive(false);
    for (const auto& header : *_rowHeaders)
        header->GetNode().SetActive(false);
    for (const auto& value : *_rowValues)
        value->GetNode().SetActive(false);
    for (const auto& icon : *_rowClassIcons)
        icon.SetActive(false);
    _classConditionParent->SetActive(false);
    for (const auto& icon : *_classIcons)
        icon.SetActive(false);
    _itemOnly->SetActive(false);
    _playerCard->GetNode().SetActive(false);
    _itemImage->GetNode().SetActive(false);
    _coachDisplay->GetNode().SetActive(false);
    // The identifier and the remove button start over too: a card set up anew keeps no kind or removal of its last use.
    _materialIdentifier->GetNode().SetActive(true);
    _materialIdentifier->Setup(None, None, std::nullopt);
    // Goes before the remove button's call, which would show the duplicate text again if
    // _isDuplicate were still set.
    SetDuplicatesTextActive(false, 0);
    SetDenyButtonAndDuplicatesTextActiveness(false);
}

void MaterialCard::SetIdentifier(AgentSystemMaterialType colourful, AgentSystemMaterialType plain,
                                 std::optional<std::int64_t> amount) const {
    _materialIdentifier->Setup(colourful, plain, amount);
}

// Takes the next free slot, counted from the end: with three headers the first call fills slot 2,
// the second slot 1, the third slot 0, and a fourth is logged and dropped. The slot comes from the
// number of headers alone, so the lists of values and class icons must be at least as long.
void MaterialCard::AddConditionRow(const std::string& header, const std::string& value, std::int64_t classId) const {
    if (_shownRows >= std::ssize(*_rowHeaders)) {
        Loggers::DefaultLogger.LogError("No more condition containers available");
        return;
    }
    // The rows read from the bottom up: the first attribute ends up lowest.
    const auto slot = static_cast<std::size_t>(std::ssize(*_rowHeaders) - 1 - _shownRows++);
    _conditionRows->SetActive(true);
    _rowHeaders->at(slot)->SetMarkup(header);
    _rowHeaders->at(slot)->GetNode().SetActive(true);
    _rowValues->at(slot)->SetMarkup(value);
    _rowValues->at(slot)->GetNode().SetActive(true);
    const Image& icon = _rowClassIcons->at(slot);
    // A classId of zero or below means a row without an icon; the icon is switched off in case the
    // slot had one.
    icon.SetActive(classId > 0);
    if (classId > 0)
        icon.SetSprite(ResourcesUtils::GetClassIcon(classId));
}

// Puts the classes into icons that are still inactive, so a second call adds to the first until
// ResetView frees them. When the icons run out, the remaining classes are dropped with a single
// log entry.
void MaterialCard::AddClassesCondition(const std::vector<std::int64_t>& classIds) const {
    _conditionRows->SetActive(true);
    _classConditionParent->SetActive(true);
    auto next = std::ranges::find_if(*_classIcons, [](const Image& icon) { return !icon.IsActiveSelf(); });
    for (const auto classId : classIds) {
        if (next == _classIcons->end()) {
            Loggers::DefaultLogger.LogError("No more class icons available");
            return;
        }
        next->SetSprite(ResourcesUtils::GetClassIcon(classId));
        next->SetActive(true);
        // next has just been switched on, so a search starting from it moves on to a later icon.
        next = std::ranges::find_if(next, _classIcons->end(), [](const Image& icon) { return !icon.IsActiveSelf(); });
    }
}

void MaterialCard::SetBackground(bool isPlayerOrItem) const {
    _playerAndItemBackground->SetActive(isPlayerOrItem);
    _coachBackground->SetActive(!isPlayerOrItem);
}

void MaterialCard::SetItemOnlyCondition(const std::string& headerKey, const std::string& name,
                                        const std::string& description, std::optional<std::int64_t> amount,
                                        bool showsTooltip) const {
    _itemOnlyHeader->SetKey("$" + headerKey);
    _itemOnlyName->SetText(name);
    _itemOnlyName->GetNode().SetActive(!name.empty());
    // A missing amount counts as one, here and in the hint below.
    _itemOnlyAmount->SetText(fmt::format("x{}", amount.value_or(1)));
    _itemOnlyTooltipButton->SetActive(showsTooltip);
    // name and description are references that may not outlast this call, so the click handler
    // keeps its own copies.
    _itemOnlyTooltipButton->SetOnClick([button = Node(*_itemOnlyTooltipButton), name, description, amount] {
        ShowHint({button, HintOnBoundsPosition::Up, HintDirection::Right},
                 AgentItemHintData{.ItemName = name,
                                   .ItemDescription = description,
                                   .ItemAmount = static_cast<int>(amount.value_or(1))});
    });
    _itemOnly->SetActive(true);
}

void MaterialCard::SetItemOnlyLook(const std::string& itemCode, const std::string& icon, bool showsAmount) const {
    // With no icon the image is hidden, so that a picture from the card's last use does not stay
    // in view.
    _itemOnlyImage->GetNode().SetActive(!icon.empty());
    if (!icon.empty())
        _itemOnlyImage->SetSpriteAsync(CdnManager::GetItemIcon(itemCode, icon)).Forget();
    _itemOnlyAmount->GetNode().SetActive(showsAmount);
}

// The identifier marks what an empty slot asks for, so it is hidden once the slot is filled;
// ResetView shows it again. Coach and item cards do the same.
void MaterialCard::SetPlayerCard(const Ref<PlayerExpanded>& player) const {
    _materialIdentifier->GetNode().SetActive(false);
    _playerCard->GetNode().SetActive(true);
    _playerCard->Setup(player).Forget();
}

void MaterialCard::SetCoachCard(const Server::Trainer& trainer) const {
    _materialIdentifier->GetNode().SetActive(false);
    // ResetView does not restore this background; EmptyCoachCard turns it on again through
    // SetBackground.
    _coachBackground->SetActive(false);
    _coachDisplay->GetNode().SetActive(true);
    _coachDisplay->SetCoachData(trainer);
}

void MaterialCard::SetItemCard(const std::string& itemCode, const std::string& icon) const {
    _materialIdentifier->GetNode().SetActive(false);
    _itemImage->GetNode().SetActive(true);
    _itemImage->SetSpriteAsync(CdnManager::GetItemIcon(itemCode, icon)).Forget();
}

// _isDuplicate is kept apart from the text's visibility, so that the count can come back when the
// remove button goes.
void MaterialCard::SetDuplicatesTextActive(bool active, std::int64_t count) {
    _isDuplicate = active;
    _duplicatesText->GetNode().SetActive(active);
    _duplicatesText->SetKey("$M_MULTI_ITEM_USE_INVENTORY_COUNT", {count});
}

// The remove button and the count take turns: the count shows while the button is hidden and the
// card has duplicates. SetDuplicatesTextActive shows the text without looking at the button, so
// this call has to come after it.
void MaterialCard::SetDenyButtonAndDuplicatesTextActiveness(bool active) const {
    _denyButton->SetActive(active);
    _denyOverlay->SetActive(active);
    _duplicatesText->GetNode().SetActive(!active && _isDuplicate);
}

VEXO_COMPONENT(MaterialCard)

void AgentMaterialCardsListView::EnableScrollingFor(std::size_t conditions) const {
    // Scrolling starts above the threshold, not at it. cmp_greater compares by value, so a
    // negative threshold would not turn into a huge unsigned number.
    ScrollRect(GetNode()).SetScrollingEnabled(std::cmp_greater(conditions, *_materialCardsScrollThreshold));
}

// Ends each set-up: first is the number of cards filled, and the cards from there on may still
// show an earlier request.
void AgentMaterialCardsListView::HideFrom(std::size_t first) const {
    for (std::size_t index = first; index < _cards->size(); ++index)
        _cards->at(index)->SetActive(false);
}

// The count appears in one place: in the identifier if amount is given, otherwise as the label of
// the item. For a condition of 5, the preview passes 5 and hides "x5", while the selection passes
// nullopt and shows it.
void AgentMaterialCardsListView::EmptyItemCard(MaterialCard& card, const Server::RequestItemCondition& condition,
                                               std::optional<std::int64_t> amount, bool highlighted) const {
    // An item the static data does not know still gets a card, with no name, description or icon.
    const auto item = GetState<StaticDataState>().Items->ValueOr(std::to_string(condition.Itemcode));
    card.SetBackground(true);
    card.SetIdentifier(highlighted ? Item : None, highlighted ? None : Item, amount);
    card.SetItemOnlyCondition("M_AGENT_REQUEST_ITEM_CONDITION", item ? item->Name : std::string(),
                              item ? item->Desc : std::string(), condition.Count, *_showItemTooltip);
    card.SetItemOnlyLook(std::to_string(condition.Itemcode), item ? item->Icon : std::string(), !amount);
    card.SetActive(true);
}

// Shows the slot at once and leaves its rows to FillPlayerRows, whose texts may have to be waited
// for. The card must be reset before this call: the rows are tied to its current generation, and a
// reset afterwards would cut them off.
void AgentMaterialCardsListView::EmptyPlayerCard(MaterialCard& card, const Server::RequestPlayerCondition& condition,
                                                 bool highlighted) const {
    card.SetBackground(true);
    card.SetActive(true);
    // Each card shows its own condition's kind: a step may take a bound player in one slot and any player in another.
    const auto kind = condition.Bound.value_or(false) ? Bound : Player;
    card.SetIdentifier(highlighted ? kind : None, highlighted ? None : kind, std::nullopt);
    // The coroutine gets a handle and a Ref in place of the caller's plain references, because it
    // can outlive this call.
    FillPlayerRows(card.GetNode().GetComponent<MaterialCard>(), card.Generation(), RefOf(condition)).Forget();
}

// Adds one attribute at a time and waits for its text before going on, so the rows keep the
// condition's order. After a wait it goes on only if the card still exists with the same
// generation; otherwise the row would land among another set-up's conditions.
Task<> AgentMaterialCardsListView::FillPlayerRows(Handle<MaterialCard> card, int generation,
                                                  Ref<Server::RequestPlayerCondition> condition) {
    const std::size_t shown = std::min(condition->Attributes.size(), MaxDisplayedPlayerAttributes);
    for (std::size_t index = 0; index < shown; ++index) {
        const auto attribute = condition->Attributes[index];
        PlayerConditionAttribute id{};
        try {
            id = AgentSystemHandler::StringToConditionAttribute(attribute->Attribute);
        } catch (const ArgumentError& error) {
            // The unknown attribute still counts as one of the three: if the second of four is
            // unknown, the first and third are shown and the fourth is not.
            Loggers::DefaultLogger.LogError(std::string("Agent material card: ") + error.what());
            continue;
        }
        const auto configure = AgentSystemHandler::ConfigurationOf(id);
        const std::string header =
            AgentSystemLocalization::GetPlayerHeaderString(*attribute, AgentSystemHandler::IsTitleCommon(id));
        const std::string value = co_await AgentSystemLocalization::GetPlayerValueString(
            *attribute, static_cast<int>(id), static_cast<int>(configure.ValueType),
            AgentSystemHandler::RepresentAddValue(id));
        // A later set-up of the card owns it now.
        if (!card || card->Generation() != generation)
            co_return;
        // Classes are shown as icons in their own area and take no row; a class attribute without
        // values becomes an ordinary row.
        if (id == PlayerConditionAttribute::Class && attribute->Values && !attribute->Values->empty())
            card->AddClassesCondition(*attribute->Values);
        else
            // A card season's id, and only that, stands beside its season's icon.
            card->AddConditionRow(header, value,
                                  id == PlayerConditionAttribute::SpId && attribute->Min
                                      ? PlayersHandler::SpidToClassId(*attribute->Min)
                                      : 0);
    }
}

// Serves recruiters as well as coaches; they differ in their texts, and a recruiter's card is not
// lit. The texts come without waiting, so unlike on a player card the rows are complete on return.
void AgentMaterialCardsListView::EmptyCoachCard(MaterialCard& card,
                                                const std::vector<Ref<Server::RequestCoachAttribute>>& condition,
                                                bool highlighted, bool recruiter) const {
    card.SetBackground(false);
    card.SetActive(true);
    for (std::size_t index = 0; index < std::min(condition.size(), MaxDisplayedPlayerAttributes); ++index) {
        const bool lit = highlighted && !recruiter;
        card.SetIdentifier(lit ? Coach : None, lit ? None : Coach, std::nullopt);
        const auto texts = recruiter ? AgentSystemLocalization::GetRecruiterConditionStrings(*condition[index])
                                     : AgentSystemLocalization::GetCoachConditionStrings(*condition[index]);
        card.AddConditionRow(texts.Header, texts.Condition);
    }
}

void AgentMaterialCardsListView::SetupEmptyMaterialCardsForPlayersAndItems(
    const std::optional<std::vector<Ref<Server::RequestItemCondition>>>& itemConditions,
    const std::optional<std::vector<Ref<Server::RequestPlayerCondition>>>& playerConditions) {
    // A missing list is treated as an empty one.
    const auto items = itemConditions.value_or(std::vector<Ref<Server::RequestItemCondition>>{});
    const auto players = playerConditions.value_or(std::vector<Ref<Server::RequestPlayerCondition>>{});
    // Counts the conditions, which may be more than the cards that can be filled.
    EnableScrollingFor(items.size() + players.size());
    std::size_t next = 0;
    // Items come first and players take the cards after them; once the cards run out, the
    // remaining conditions are not shown.
    for (const auto& condition : items) {
        if (next >= _cards->size())
            break;
        auto& card = *_cards->at(next++);
        card.ResetView();
        EmptyItemCard(card, *condition, condition->Count, false);
    }
    for (const auto& condition : players) {
        if (next >= _cards->size())
            break;
        auto& card = *_cards->at(next++);
        card.ResetView();
        EmptyPlayerCard(card, *condition, false);
    }
    HideFrom(next);
}

void AgentMaterialCardsListView::SetupEmptyMaterialCardsForCoachesAndRecruiters(
    const std::optional<std::vector<std::vector<Ref<Server::RequestCoachAttribute>>>>& coachConditions,
    const std::optional<std::vector<std::vector<Ref<Server::RequestRecruiterAttribute>>>>& recruiterConditions) {
    const auto coaches = coachConditions.value_or(std::vector<std::vector<Ref<Server::RequestCoachAttribute>>>{});
    const auto recruiters =
        recruiterConditions.value_or(std::vector<std::vector<Ref<Server::RequestRecruiterAttribute>>>{});
    EnableScrollingFor(coaches.size() + recruiters.size());
    std::size_t next = 0;
    // Taken from the last condition to the first: coach conditions 0 and 1 with recruiter
    // condition 0 give the cards coach 1, coach 0, recruiter 0.
    for (auto condition = coaches.rbegin(); condition != coaches.rend() && next < _cards->size(); ++condition) {
        auto& card = *_cards->at(next++);
        card.ResetView();
        EmptyCoachCard(card, *condition, false, false);
    }
    for (auto condition = recruiters.rbegin(); condition != recruiters.rend() && next < _cards->size(); ++condition) {
        auto& card = *_cards->at(next++);
        card.ResetView();
        EmptyCoachCard(card, *condition, false, true);
    }
    HideFrom(next);
}

void AgentMaterialCardsListView::SetupMaterialCardsForItemsAndPlayers(const ItemsAndPlayers& setup) {
    // The cards are reset up front, so the branches below can fill one without clearing it first.
    for (const auto& card : *_cards) {
        card->ResetView();
        card->SetBackground(true);
    }
    std::size_t next = 0;
    const DateTime now = GetStore<SyncTimeState::Store>().SynchronizedDate();
    if (setup.ItemConditions) {
        // One answer for the item conditions together, so the empty item cards light up together;
        // player cards are judged one by one below.
        const bool anyItem =
            AgentSystemHandler::IsThereAnItemThatMatchesAttributes(&setup.Items, *setup.ItemConditions, now);
        for (std::size_t index = 0; index < setup.ItemConditions->size() && next < _cards->size(); ++index) {
            auto& card = *_cards->at(next++);
            // The index within the item conditions, which is the key into SelectedItems and goes
            // back to the handlers. Player conditions count from zero again, so the remove handler
            // also gets the kind to tell the two apart.
            const int conditionIndex = static_cast<int>(index);
            card.SetActive(true);
            // The handlers copy the callbacks out of setup, a reference that may be gone by the
            // time of a press.
            card.SetButtonAction([tap = setup.OnItemTap, conditionIndex] { tap(conditionIndex); });
            card.SetHoldAction(setup.OnHold);
            card.SetDenyButtonAction([deny = setup.OnDeny, conditionIndex] { deny(Item, conditionIndex); });
            // Without a selection, chosen is a default iterator of the matching type. The test
            // below checks SelectedItems first, so that iterator is not compared or read.
            const auto chosen = setup.SelectedItems ? setup.SelectedItems->find(conditionIndex)
                                                    : decltype(setup.SelectedItems->find(0)){};
            if (setup.SelectedItems && chosen != setup.SelectedItems->end()) {
                const auto& item = chosen->second;
                const auto owned = std::ranges::find(setup.Items, item.ItemId, &ItemExpanded::Id);
                if (owned != setup.Items.end())
                    card.SetItemCard(std::to_string((*owned)->ItemCode()), (*owned)->Icon());
                // The amount for one repeat is preferred when above one: 3 per repeat with a Count
                // of 6 shows 3, while 1 per repeat shows 6. Whether the text appears depends on
                // Count alone, so a Count of 1 shows none.
                const std::int64_t count =
                    item.MaterialsRequiredPerRepeat > 1 ? item.MaterialsRequiredPerRepeat : item.Count;
                card.SetDuplicatesTextActive(item.Count > 1, count);
                card.SetDenyButtonAndDuplicatesTextActiveness(setup.DisplayDenyButtons);
            } else {
                EmptyItemCard(card, *setup.ItemConditions->at(index), std::nullopt, anyItem);
            }
        }
    }
    if (setup.PlayerConditions) {
        const auto& boundInfo = GetState<StaticDataState>().BoundPlayerInfo;
        const auto& calculator = Core::ServiceLocator::Get<PlayerOvrCalculator>();
        for (std::size_t index = 0; index < setup.PlayerConditions->size() && next < _cards->size(); ++index) {
            auto& card = *_cards->at(next++);
            const int conditionIndex = static_cast<int>(index);
            const auto& condition = setup.PlayerConditions->at(index);
            card.SetActive(true);
            const auto chosen = setup.SelectedPlayers ? setup.SelectedPlayers->find(conditionIndex)
                                                      : decltype(setup.SelectedPlayers->find(0)){};
            // An entry that holds no player counts as an empty slot.
            if (setup.SelectedPlayers && chosen != setup.SelectedPlayers->end() && chosen->second) {
                card.SetPlayerCard(chosen->second);
                card.SetDenyButtonAndDuplicatesTextActiveness(setup.DisplayDenyButtons);
            } else {
                const bool lit = AgentSystemHandler::IsThereAPlayerThatMatchesAttributes(
                    setup.Players, *condition, setup.CategoryType, boundInfo, calculator);
                EmptyPlayerCard(card, *condition, lit);
            }
            // Set for filled and empty slots alike, so a tap on a filled one reports its condition
            // too.
            card.SetButtonAction(
                [tap = setup.OnPlayerTap, condition, conditionIndex] { tap(condition, conditionIndex); });
            card.SetHoldAction(setup.OnHold);
            card.SetDenyButtonAction([deny = setup.OnDeny, conditionIndex] { deny(Player, conditionIndex); });
        }
    }
    HideFrom(next);
}

void AgentMaterialCardsListView::SetupMaterialCardsForCoachesAndRecruiters(const CoachesAndRecruiters& setup) {
    std::size_t next = 0;
    const auto traitTypes = CoachTraitTypes();
    // The matcher takes a plain list, so the trainers are gathered out of their map; without
    // trainers the list stays empty.
    std::vector<Ref<Server::Trainer>> trainers;
    if (setup.Trainers) {
        for (const auto& [id, trainer] : *setup.Trainers)
            trainers.push_back(trainer);
    }
    if (setup.CoachConditions) {
        // Runs backwards like the preview, but by number, because index is the key into
        // SelectedCoaches and goes to the handlers. It is signed so that the test against zero can
        // end the loop.
        for (int index = static_cast<int>(setup.CoachConditions->size()) - 1; index >= 0 && next < _cards->size();
             --index) {
            auto& card = *_cards->at(next++);
            card.SetDenyButtonAndDuplicatesTextActiveness(false);
            const auto& attributes = setup.CoachConditions->at(static_cast<std::size_t>(index));
            card.SetActive(true);
            const auto chosen = setup.SelectedCoaches ? setup.SelectedCoaches->ValueOr(index) : std::string();
            // Both look-ups have to succeed: a coach chosen for this slot, and that coach among
            // the trainers.
            const auto trainer = setup.Trainers && !chosen.empty() ? setup.Trainers->ValueOr(chosen) : nullptr;
            if (trainer) {
                card.SetCoachCard(*trainer);
                card.SetDenyButtonAndDuplicatesTextActiveness(setup.DisplayDenyButtons);
            } else {
                // A chosen coach no longer among the trainers leaves an empty slot, not the card of one gone.
                card.ResetView();
                EmptyCoachCard(
                    card, attributes,
                    AgentSystemHandler::IsThereACoachThatMatchesAttributes(&trainers, attributes, traitTypes), false);
            }
            // attributes refers into setup, so the handler takes a copy of the list.
            card.SetButtonAction([tap = setup.OnCoachTap, attributes, index] { tap(attributes, index); });
            card.SetHoldAction(setup.OnHold);
            card.SetDenyButtonAction([deny = setup.OnDeny, index] { deny(Coach, index); });
        }
    }
    if (setup.RecruiterConditions) {
        // Recruiter slots take the cards after the coaches and are for show: they are not lit and
        // react to no press.
        for (auto condition = setup.RecruiterConditions->rbegin();
             condition != setup.RecruiterConditions->rend() && next < _cards->size(); ++condition) {
            auto& card = *_cards->at(next++);
            card.ResetView();
            EmptyCoachCard(card, *condition, false, true);
            // ResetView clears the tap handler but not these two, and the card may have served a
            // coach slot before.
            card.SetHoldAction(nullptr);
            card.SetDenyButtonAction(nullptr);
        }
    }
    HideFrom(next);
}

VEXO_COMPONENT(AgentMaterialCardsListView)

} // namespace VEXO::Game::UI
