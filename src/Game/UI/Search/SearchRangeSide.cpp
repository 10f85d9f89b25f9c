#include "Game/UI/Search/SearchRangeSide.h"

#include "Game/Navigation/SearchPopups.h"

namespace VEXO::Game::UI {

Task<> SearchRangeSide::Ask(std::string title, std::pair<int, int> limits, std::function<void(std::string)> onChosen) {
    // Handles, as the side may be gone once the popup answers.
    const Sequence select = *_selectAnimation;
    const Sequence unselect = *_unselectAnimation;
    const Handle<LocalizedText> value = *_value;
    unselect.Stop();
    select.Play();
    // While the popup is open the side shows what is typed, from empty; no answer brings its text back.
    const std::string previousText = value->GetText();
    value->SetText("");
    const auto answer =
        co_await OpenPopup(SearchIntInputPopupConfig{.PopupTitle = std::move(title),
                                                     .MinValue = limits.first,
                                                     .MaxValue = limits.second,
                                                     .OnValueChange = [value](const std::string& typed) {
                                                         if (value)
                                                             value->SetText(typed);
                                                     }});
    if (select && unselect) {
        select.Stop();
        unselect.Play();
    }
    if (value)
        value->SetText(answer.Value ? std::to_string(*answer.Value) : previousText);
    if (answer.Value)
        onChosen(std::to_string(*answer.Value));
}

void SearchRangeSide::ShowText(const std::string& text, bool isModified) const {
    _value->SetText(text);
    GetNode().Set("modified", isModified);
}

VEXO_COMPONENT(SearchRangeSide)

} // namespace VEXO::Game::UI
