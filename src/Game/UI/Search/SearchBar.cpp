/*
 * Connects a search field and its button to the hooks of a derived search bar, and runs the
 * suggestion entries with their marked text. Setup gives an entry its name, callback and grace
 * periods. Update then notes the last frame in which the on-screen keyboard was visible, and
 * OnPointerDown weighs that frame and the previous press to decide whether the name is chosen. All
 * these periods count frames, not seconds.
 */
#include "Game/UI/Search/SearchBar.h"

#include "Engine/Base/Strings.h"
#include "Engine/Base/Time.h"
#include "Engine/Base/Unicode.h"
#include "Engine/Device/Device.h"
#include "Engine/Scene/Pointer.h"
#include "Engine/Text/TextFormat.h"
#include "Game/SQL/Players/PlayerSearchAids.h"

namespace VEXO::Game::UI {

VEXO_COMPONENT(AutocompleteDropdownEntry)

SearchBar::SearchBar() {
    WhenCreated([this] {
        const InputField field = _sanitizedInput->Field();
        field.OnFocus([this, field] { OnSanitizedInputSelected(field.GetText()); });
        field.OnEndEdit([this](const std::string& text) { OnSanitizedInputDeselected(text); });
        _searchButton->OnClick([this] { OnSearchButtonClicked(); });
    });
}

void AutocompleteDropdownEntry::OnCreate() {
    GetNode().OnPointer(PointerEventType::Down, [this](const PointerEvent&) { OnPointerDown(); });
}

void AutocompleteDropdownEntry::Setup(const AutocompleteEntry& autocompleteEntry,
                                      std::function<void(const std::string&)> autocompleteClicked,
                                      int onScreenKeyboardGracePeriodInFrames, int mouseUpGracePeriodInFrames) {
    const std::string& name = autocompleteEntry.Name;
    // The search looks for the typed text without its outer spaces, and so does the mark.
    const std::string query = Strings::Trim(autocompleteEntry.QueryInput);
    // The lambda copies the name, although it is a reference here, so the click does not depend on
    // the entry passed to Setup.
    _onClicked = [autocompleteClicked, name] { autocompleteClicked(name); };
    _onScreenKeyboardGracePeriodInFrames = onScreenKeyboardGracePeriodInFrames;
    _mouseUpGracePeriodInFrames = mouseUpGracePeriodInFrames;

    // The mark shows the name's own letters, not the query's: "LIND" marks "Lind" in "Lindqvist", so that a name is
    // never shown in letters that are not its own.
    const std::optional<int> match = query.empty() ? std::nullopt : Unicode::IndexOfIgnoreCase(name, query);
    if (!match)
        return _text->SetText(name);
    // With the name "Lindqvist" and the query " LIND ", the match is 0 and the trimmed length 4,
    // which gives an empty start, a marked "Lind" and the rest "qvist".
    _text->SetMarkup(
        FormatMarkup("{0}<color=#" + ThemeColor("accent").ToHex() + ">{1}</color>{2}",
                     {Unicode::Substring(name, 0, *match), Unicode::Substring(name, *match, Unicode::Length(query)),
                      Unicode::Substring(name, *match + Unicode::Length(query))}));
}

void AutocompleteDropdownEntry::Update() {
    if (Device::IsTouchScreenKeyboardVisible())
        _lastKeyboardShownFrame = Time::FrameCount();
}

void AutocompleteDropdownEntry::OnPointerDown() {
    // Must be worked out before the press is stamped below, or the press would fall into its own
    // grace period. With both periods at 2, a keyboard last seen in frame 100 and a first press in
    // frame 101 choose nothing; another press in frame 102 does choose, as it follows the first by
    // one frame.
    const bool dismissesKeyboard = IsKeyboardGracePeriod() && !IsMouseUpGracePeriod();
    _lastMouseUpFrame = Time::FrameCount();
    // Calls a copy, so the running function survives if the handler sets this entry up again.
    if (const auto onClicked = _onClicked; onClicked && !dismissesKeyboard)
        onClicked();
}

bool AutocompleteDropdownEntry::IsKeyboardGracePeriod() const {
    return Time::FrameCount() - _lastKeyboardShownFrame <= _onScreenKeyboardGracePeriodInFrames;
}

bool AutocompleteDropdownEntry::IsMouseUpGracePeriod() const {
    return Time::FrameCount() - _lastMouseUpFrame <= _mouseUpGracePeriodInFrames;
}

} // namespace VEXO::Game::UI
