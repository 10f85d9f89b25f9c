#pragma once

#include "Sample/ListView.h"
#include "Sample/ResultLog.h"
#include "Sample/UICreator.h"

namespace VEXO::Sample {

/// The looks of one row of the log: its background and its time column.
class KVPResultMessageControl final : public Component {
public:
    Text timeText;
    Image itemDecorationObject;

    void UpdateVisibleItemDecoration(bool isVisible) const;
    void UpdateVisibleTime(bool isVisible) const;
};

/// One row of the log on screen: a panel with the time column beside a column of the message's lines.
class KVPUIResultMessage {
public:
    static constexpr float TEXT_SIZE = 25;
    static constexpr Color TEXT_COLOR = Color::White();
    static constexpr float TIME_WIDTH = 105;

    /// Builds the row's nodes under `parent`.
    explicit KVPUIResultMessage(const Node& parent);

    /// Shows the entry's time and its lines.
    void SetMessage(const KVPResultMessageEntry& entry);
    void AddMessage(const std::string& text);

    const Image& Root() const { return root; }

private:
    Image root;
    std::string originalMessage;
    Text timeText;
    Node messagePanel;
    Handle<KVPResultMessageControl> resultMessageControl;
};

/// The log on screen: a vertical list view of the controller's entries, the newest at the bottom and in view. Rows
/// come and go with the entries, so a row is built once.
class KVPResultMessagesView final : public Component {
public:
    /// The track of the log's scroll bar, down its whole right edge; the handle keeps the kit's grey.
    static constexpr Color SCROLL_BAR_COLOR{34.0f / 255, 34.0f / 255, 34.0f / 255, 221.0f / 255};

    void Bind(KVPResultMessagesController& log);
    const Handle<KVPListView>& ResultMessageListView() const { return _list; }

private:
    void OnCreate() override;
    void Sync();

    KVPResultMessagesController* _log = nullptr;
    Handle<KVPListView> _list;
    std::deque<std::uint64_t> _shown;
    Subscription _changes;
};

/// The demo screen, built in code on a canvas of 1280 x 720 units: the title, the log's controls, the log and the
/// four section buttons, over a background with a strip along the top and one along the bottom.
class KVPSampleDemoUI {
public:
    static constexpr Color BACKGROUND_COLOR{15.0f / 255, 35.0f / 255, 51.0f / 255, 1};
    static constexpr Color BACKGROUND_AREA_COLOR{40.0f / 255, 40.0f / 255, 40.0f / 255, 1};
    static constexpr float TITLE_FONT_SIZE = 30;
    static constexpr float MAIN_MENU_BUTTON_SIZE = 100;
    static constexpr float MESSAGE_CONTROL_MENU_BUTTON_SIZE = 70;

    /// Builds the screen under `parent`, showing `log`.
    KVPSampleDemoUI(const Node& parent, KVPResultMessagesController& log, const std::string& title,
                    const std::string& version);

    /// Each replaces the section button's listener.
    void AddOnClickListenerForServiceMenu(std::function<void()> action) const;
    void AddOnClickListenerForAuthMenu(std::function<void()> action) const;
    void AddOnClickListenerForPromotionMenu(std::function<void()> action) const;
    void AddOnClickListenerForEtcMenu(std::function<void()> action) const;

    static Button CreateControlButton(const Node& parent, const std::string& name, const std::string& spritePath,
                                      std::function<void()> action);
    static Toggle CreateControlToggle(const Node& parent, const std::string& name,
                                      const std::string& backgroundSpritePath, const std::string& checkSpritePath,
                                      std::function<void(bool)> action);
    static Button CreateMenuButton(const Node& parent, const std::string& name, const std::string& buttonIconPath,
                                   const std::string& buttonText);

private:
    void CreateBackground(const Node& parent);
    void CreateMainUI(const Node& parent, KVPResultMessagesController& log, const std::string& title,
                      const std::string& version);

    Button _serviceButton;
    Button _authButton;
    Button _promotionButton;
    Button _etcButton;
};

} // namespace VEXO::Sample
