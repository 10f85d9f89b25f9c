#include "Game/UI/Search/SearchRangeSide.h"

#include "Game/Navigation/SearchPopups.h"

namespace VEXO::Game::UI {

Task<> SearchRangeSide::Ask(std::string title, std::pair<int, int> limits, std::function<void(std::string)> onChosen) {
    // Handles, as the side may be gone once the popup answers.
    const Sequence select = *_selectAnimation;
    const Sequence unselect = *_unselectAnimation;
    unselect.Stop();
    select.Play();
    const auto answer = co_await OpenPopup(
        SearchIntInputPopupConfig{.PopupTitle = std::move(title), .MinValue = limits.first, .MaxValue = limits.second});
    if (select && unselect) {
        select.Stop();
        unselect.Play();
    }
    if (answer.Value)
        onChosen(std::to_string(*answer.Value));
}

void SearchRangeSide::ShowText(const std::string& text, bool isModified) const {
    _value->SetText(text);
    GetNode().Set("modified", isModified);
}

VEXO_COMPONENT(SearchRangeSide)

} // namespace VEXO::Game::UI
