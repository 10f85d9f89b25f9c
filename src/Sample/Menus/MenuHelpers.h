#pragma once

#include "Sample/Menu.h"
#include "Sample/SampleMainThread.h"
#include "Sample/SampleText.h"
#include "Sdk/Mox.h"

namespace VEXO::Sample {

using ItemHandler = std::function<void(const std::string&)>;

inline Sdk::Mox& MoxSdk() {
    return Sdk::Mox::Instance();
}

/// A result as the menus print it: its whole record, one member a line.
inline std::string ResultText(const Sdk::KVPResult& result) {
    return IndentedJson(result.resultJson());
}

/// A callback that prints the prefix and the result through the menu, which it keeps alive until then. `before` runs
/// first.
template <class Result = Sdk::KVPJsonResult>
Sdk::Callback<Result> Prints(std::shared_ptr<KVPMenu> menu, std::string prefix,
                             std::function<void(const Result&)> before = {}) {
    return [menu = std::move(menu), prefix = std::move(prefix), before = std::move(before)](const Result& result) {
        if (before)
            before(result);
        menu->PrintLog(prefix + ResultText(result));
    };
}

/// An item that runs `action(menu, label)` while the menu lives.
template <class Menu = KVPMenu, class Action>
ItemHandler Does(KVPMenu& menu, Action action) {
    return [weak = menu.weak_from_this(), action = std::move(action)](const std::string& label) {
        if (const auto self = std::static_pointer_cast<Menu>(weak.lock()))
            action(self, label);
    };
}

/// The same, after printing the label.
template <class Menu = KVPMenu, class Action>
ItemHandler LabelThen(KVPMenu& menu, Action action) {
    return Does<Menu>(menu, [action = std::move(action)](const std::shared_ptr<Menu>& self, const std::string& label) {
        self->PrintLog(label);
        action(self, label);
    });
}

/// An item that prints its label and "not supported".
inline ItemHandler PrintsNotSupported(KVPMenu& menu) {
    return LabelThen(menu, [](const std::shared_ptr<KVPMenu>& self, const std::string&) { self->NotSupported(); });
}

/// A print handler bound to the menu, which it keeps alive.
inline PrintHandler PrinterOf(const std::shared_ptr<KVPMenu>& menu) {
    return [menu](const std::string& line) { menu->PrintLog(line); };
}

/// The text of an answer given at once, or empty.
inline std::string TextOf(const Json& value) {
    return value.IsString() ? value.AsString() : value.HasValue() ? value.Dump() : std::string();
}

/// Cuts at every comma, keeping spaces and empty pieces.
std::vector<std::string> SplitAtCommas(const std::string& text);

} // namespace VEXO::Sample
