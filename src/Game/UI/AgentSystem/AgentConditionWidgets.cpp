/*
 * Fills the widgets that show the conditions of an agent task: single items with a header and a
 * counter, and a panel of progress counts. An item is first set up in a neutral look and then
 * coloured by UpdateColor according to IsReached.
 */
#include "Game/UI/AgentSystem/AgentConditionWidgets.h"

#include <fmt/format.h>

namespace VEXO::Game::UI {

// Does not touch IsReached, so UpdateColor must run afterwards for the item to show whether it is
// reached.
void AgentSystemConditionItem::Setup(const std::string& header, const std::string& condition,
                                     AgentSystemMaterialType kind, std::optional<int> amount) {
    _selectedMaterialType = kind;
    _headerText->SetMarkup(header);
    _conditionText->SetMarkup(condition);
    _counter->SetText(amount ? std::to_string(*amount) : std::string());
    GetNode().Set("tone", std::string("normal"));
    _materialIdentifier->Setup(AgentSystemMaterialType::None, kind, std::nullopt);
}

void AgentSystemConditionItem::UpdateColor() const {
    const std::string counter = _counter->GetText();
    // The counter's text is read back as the state: unless reached, an empty text or "0" stays
    // "normal", and "3" turns "short".
    GetNode().Set("tone", std::string(IsReached ? "reached" : counter.empty() || counter == "0" ? "normal" : "short"));
    _materialIdentifier->Setup(IsReached ? _selectedMaterialType : AgentSystemMaterialType::None,
                               IsReached ? AgentSystemMaterialType::None : _selectedMaterialType, std::nullopt);
}
VEXO_COMPONENT(AgentSystemConditionItem)

VEXO_COMPONENT(AgentSystemConditionProgress)

void AgentSystemConditions::SetUpCountContainers(Count items, Count coaches, Count players, Count headhunters) {
    // A count is a pair of current and required: (2, 5) writes "2/5" and sets the maximum to 5. A
    // requirement below 1 hides the container and leaves the text and maximum as they were.
    const auto set = [](const Count& count, const Node& container, const auto& text, int& max) {
        container.SetActive(count.second >= 1);
        if (count.second < 1)
            return;
        Write(*text, count.first, count.second);
        max = count.second;
    };
    set(items, *_itemsContainer, *_itemsCount, _maxItemCount);
    set(coaches, *_coachContainer, *_coachCount, _maxCoachCount);
    set(players, *_playersContainer, *_playersCount, _maxPlayerCount);
    set(headhunters, *_headhunterContainer, *_headHunterCount, _maxHeadhunterCount);
}

void AgentSystemConditions::Write(LocalizedText& text, int current, int required) {
    text.SetText(fmt::format("{}/{}", current, required));
}
VEXO_COMPONENT(AgentSystemConditions)

} // namespace VEXO::Game::UI
