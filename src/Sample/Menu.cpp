#include "Sample/Menu.h"

#include "Engine/Base/Console.h"
#include "Engine/Base/Errors.h"
#include "Sample/SampleMainThread.h"

namespace VEXO::Sample {

KVPMenu::KVPMenu(std::shared_ptr<KVPMenu> prevMenu) : _prevMenu(std::move(prevMenu)) {
    if (_prevMenu)
        PrintLogHandler = _prevMenu->PrintLogHandler;
}

void KVPMenu::Show() {
    _menu = CreateMenu();
    KVPMenuController::Instance().ShowMenu(shared_from_this());
}

void KVPMenu::PrintLog(const std::string& message) const {
    if (PrintLogHandler)
        KVPMoxMainThread::Execute([handler = PrintLogHandler, message] { handler(message); });
}

void KVPMenu::OnBackButtonClickListener() {
    if (_prevMenu)
        KVPMenuController::Instance().ShowMenu(_prevMenu);
    else
        KVPMenuController::Instance().Hide();
}

void KVPMenu::Add(MenuItems& items, const std::string& label, std::function<void(const std::string&)> handler) {
    if (items.contains(label))
        throw ArgumentError("the menu has an item \"" + label + "\" already");
    items.insert_or_assign(label, std::move(handler));
}

KVPMenuController& KVPMenuController::Instance() {
    static KVPMenuController instance;
    return instance;
}

void KVPMenuController::ShowMenu(const std::shared_ptr<KVPMenu>& menu) {
    _currentMenu = menu;
    _showing = true;
    _labels.clear();
    _handlers.clear();
    for (const auto& [label, handler] : menu->Items()) {
        _labels.push_back(label);
        _handlers.push_back(handler);
    }
    _buttonCount = std::max(_buttonCount, _labels.size());
    _backButtonAction = [weak = std::weak_ptr(menu)] {
        if (const auto menu = weak.lock())
            menu->OnBackButtonClickListener();
    };
    Changed.Invoke();
}

void KVPMenuController::Hide() {
    _showing = false;
    Changed.Invoke();
}

bool KVPMenuController::OnBackPressed() {
    if (_showing) {
        Console::Write(LogType::Log, "Device Back click");
        Hide();
        return true;
    }
    return _currentMenu && _currentMenu->OnBackPressed();
}

void KVPMenuController::Click(std::size_t index) {
    if (!_showing || index >= _handlers.size())
        return;
    // The handler may show another menu, which replaces these: it runs from copies.
    const auto handler = _handlers[index];
    const std::string label = _labels[index];
    Hide();
    if (handler)
        handler(label);
}

void KVPMenuController::Back() {
    if (const auto action = _backButtonAction)
        action();
}

void KVPMenuController::Reset() {
    _currentMenu.reset();
    _showing = false;
    _labels.clear();
    _handlers.clear();
    _backButtonAction = {};
    _buttonCount = 0;
    Changed.Invoke();
}

} // namespace VEXO::Sample
