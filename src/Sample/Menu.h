#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Base/OrderedMap.h"

#include <functional>
#include <memory>
#include <string>

namespace VEXO::Sample {

using PrintHandler = std::function<void(const std::string&)>;
/// A menu's items: the label and what a click does, given the label. In the order of the menu.
using MenuItems = OrderedMap<std::string, std::function<void(const std::string&)>>;

class KVPMenuController;

/// A menu of the sample app. Menus live as shared objects: the controller holds the one shown, each holds the one it
/// was opened from, and a pending callback holds the menu that asked.
class KVPMenu : public std::enable_shared_from_this<KVPMenu> {
public:
    explicit KVPMenu(std::shared_ptr<KVPMenu> prevMenu = {});
    virtual ~KVPMenu() = default;

    /// Builds the items anew and shows them.
    void Show();
    /// Prints through the handler in the dispatcher's next run; nothing without a handler.
    void PrintLog(const std::string& message) const;
    void NotSupported() const { PrintLog("not supported"); }
    /// Back to the menu this one was opened from, with the items it built then; with none, the menus close.
    void OnBackButtonClickListener();
    /// Whether the menu took the device's back key.
    virtual bool OnBackPressed() { return false; }

    const MenuItems& Items() const { return _menu; }

    PrintHandler PrintLogHandler;

    /// Adds an item. A label that is there already is an `ArgumentError`.
    static void Add(MenuItems& items, const std::string& label, std::function<void(const std::string&)> handler);

protected:
    virtual MenuItems CreateMenu() = 0;

    /// A handler that runs while the menu lives.
    template <class Menu>
    std::function<void(const std::string&)> Bind(void (Menu::*method)(const std::string&)) {
        return [weak = weak_from_this(), method](const std::string& label) {
            if (const auto self = weak.lock())
                (static_cast<Menu*>(self.get())->*method)(label);
        };
    }
    /// A handler that opens a sub-menu of this one.
    template <class SubMenu>
    std::function<void(const std::string&)> Opens() {
        return [weak = weak_from_this()](const std::string&) {
            if (const auto self = weak.lock())
                std::make_shared<SubMenu>(self)->Show();
        };
    }
    /// The menu itself, to keep it alive while a callback is pending.
    template <class Menu>
    std::shared_ptr<Menu> Self() {
        return std::static_pointer_cast<Menu>(shared_from_this());
    }

private:
    std::shared_ptr<KVPMenu> _prevMenu;
    MenuItems _menu;
};

/// The one menu canvas: what it shows, and where a click or the back key goes.
class KVPMenuController {
public:
    static KVPMenuController& Instance();

    void ShowMenu(const std::shared_ptr<KVPMenu>& menu);
    void Hide();
    /// Whether the key was taken: by the canvas, which closes, or else by the last menu shown.
    bool OnBackPressed();

    /// A click on the item at `index`, or on the canvas's own back button.
    void Click(std::size_t index);
    void Back();

    bool IsShowing() const { return _showing; }
    const std::vector<std::string>& Labels() const { return _labels; }
    /// As many as the largest menu shown so far: buttons are made, never destroyed.
    std::size_t ButtonCount() const { return _buttonCount; }
    const std::shared_ptr<KVPMenu>& CurrentMenu() const { return _currentMenu; }
    /// Forgets every menu, for a new start.
    void Reset();

    Event<> Changed;

private:
    std::shared_ptr<KVPMenu> _currentMenu;
    bool _showing = false;
    std::vector<std::string> _labels;
    std::vector<std::function<void(const std::string&)>> _handlers;
    std::function<void()> _backButtonAction;
    std::size_t _buttonCount = 0;
};

} // namespace VEXO::Sample
