/*
 * Builds the menu of further SDK features and the game-info menus below it. Its rows open a
 * submenu, call the SDK or report that the feature is not supported. The game-info menus work on
 * one record held by KVPMoxGameInfoManager, so a change made in one menu shows up wherever that
 * record is read. Field edits pass through ShowGameInfoDialog, which prints the whole record when
 * the dialog calls back. Handlers holding a weak pointer lock it before touching their menu, so
 * they may outlive it.
 */
#include "Engine/Base/Console.h"
#include "Sample/AlertDialog.h"
#include "Sample/GameInfo.h"
#include "Sample/Menus/SectionMenus.h"
#include "Sample/SampleText.h"
#include "Sdk/Mox.h"

namespace VEXO::Sample {
namespace {

/// An item that edits one field of the game-info record while its menu lives.
std::function<void(const std::string&)> EditsGameInfo(KVPMenu& menu, std::string type, std::string placeHolder) {
    // Holds the menu weakly, so the item does not keep it alive, and a click after the menu is
    // gone does nothing. The menu must already be owned by a shared_ptr when this runs; otherwise
    // the weak pointer is empty and the item never opens its dialog.
    return [weak = menu.weak_from_this(), type = std::move(type),
            placeHolder = std::move(placeHolder)](const std::string&) {
        if (const auto self = weak.lock())
            ShowGameInfoDialog(*self, type, placeHolder);
    };
}

} // namespace

MenuItems KVPEtcMenu::CreateMenu() {
    MenuItems items;
    Add(items, "Share", Bind(&KVPEtcMenu::Share));
    Add(items, "Target Share", Bind(&KVPEtcMenu::NotBuilt));
    Add(items, "Push", Bind(&KVPEtcMenu::NotBuilt));
    Add(items, "Request Permission", Bind(&KVPEtcMenu::NotBuilt));
    Add(items, "Billing", Opens<KVPBillingMenu>());
    Add(items, "Request StoreReview", Bind(&KVPEtcMenu::RequestStoreReview));
    Add(items, "ZEOption", Opens<KVPZEOptionMenu>());
    Add(items, "KVLog", Bind(&KVPEtcMenu::NotBuilt));
    Add(items, "EventKeys", Bind(&KVPEtcMenu::NotBuilt));
    Add(items, "SDK Version", Bind(&KVPEtcMenu::SdkVersion));
    Add(items, "Crash Reporter", Bind(&KVPEtcMenu::LabelAndNotSupported));
    Add(items, "Game Info", Opens<KVPGameInfoMenu>());
    Add(items, "Patcher", Opens<KVPPatcherMenu>());
    Add(items, "[A] Ad Message Policy", Bind(&KVPEtcMenu::NotBuilt));
    Add(items, "[P] UI ScaleFactor", Bind(&KVPEtcMenu::UiScaleFactor));
    Add(items, "Livestream", Opens<KVPLivestreamMenu>());
    Add(items, "UserInterfaceStyle", Opens<KVPUserInterfaceStyleMenu>());
    Add(items, "Developers", Opens<KVPDeveloperMenu>());
    return items;
}

void KVPEtcMenu::Share(const std::string& label) {
    PrintLog(label);
    Sdk::Mox::Instance().Share("VEDARAZI", "Share test", "http://127.0.0.1/share");
}

void KVPEtcMenu::RequestStoreReview(const std::string&) {
    PrintLog("Request StoreReview");
    Sdk::Mox::Instance().RequestStoreReview();
}

void KVPEtcMenu::SdkVersion(const std::string& label) {
    PrintLog(label);
    // These lines are fixed texts, not values read from the SDK, so they change only when they are
    // edited here.
    PrintLog("Engine SDK version : 1.3.107");
    PrintLog("Android SDK version : 1.6.3");
    PrintLog("iOS SDK version : 2.1.84");
}

void KVPEtcMenu::LabelAndNotSupported(const std::string& label) {
    PrintLog(label);
    NotSupported();
}

void KVPEtcMenu::UiScaleFactor(const std::string&) {
    // Logs its own text rather than the row's label, so the "[P]" mark does not appear in the log.
    PrintLog("UI ScaleFactor");
    NotSupported();
}

// Kept apart from LabelAndNotSupported so that rows with no screen behind them can be told from
// the rest in CreateMenu; the effect of a click is the same.
void KVPEtcMenu::NotBuilt(const std::string& label) {
    LabelAndNotSupported(label);
}

MenuItems KVPGameInfoMenu::CreateMenu() {
    // Read once while the items are built, and the marks become part of the label texts. With the
    // filter on, the Enable row starts with "[v] " and the Disable row with "[  ] ". SetFilter
    // changes the record but does not touch these labels.
    const bool isOn = KVPMoxGameInfoManager::Instance().moxGameInfo().IsPresetCommonFieldFilterEnabled;
    MenuItems items;
    Add(items, "Set Guild Info", Opens<KVPSetGuildInfoMenu>());
    Add(items, "Set Character Info", Opens<KVPSetCharacterInfoMenu>());
    Add(items, "Set World Info", Bind(&KVPGameInfoMenu::SetWorldInfo));
    Add(items, "Get Game Info", Bind(&KVPGameInfoMenu::GetGameInfo));
    Add(items, "Set Global Game Info", [weak = weak_from_this()](const std::string& label) {
        if (const auto self = weak.lock()) {
            self->PrintLog(label);
            // The new menu receives a shared pointer to this one.
            std::make_shared<KVPGlobalGameInfoMenu>(self)->Show();
        }
    });
    Add(items, std::string(isOn ? "[v] " : "[  ] ") + "Enable Preset Common Field Filter (PC, need restart)",
        [weak = weak_from_this()](const std::string&) {
            // The locked pointer has the base menu type, so it is cast to reach SetFilter. The
            // static cast fits because the pointer came from this very object. If the menu is
            // gone, the cast yields null and the click is ignored.
            if (const auto self = std::static_pointer_cast<KVPGameInfoMenu>(weak.lock()))
                self->SetFilter(true);
        });
    Add(items, std::string(isOn ? "[  ] " : "[v] ") + "Disable  Preset Common Field Filter (PC, need restart)",
        [weak = weak_from_this()](const std::string&) {
            if (const auto self = std::static_pointer_cast<KVPGameInfoMenu>(weak.lock()))
                self->SetFilter(false);
        });
    return items;
}

void KVPGameInfoMenu::SetWorldInfo(const std::string&) {
    ShowGameInfoDialog(*this, "World Id", "Input World Id");
}

void KVPGameInfoMenu::GetGameInfo(const std::string&) {
    PrintLog(KVPMoxGameInfoManager::Instance().moxGameInfo().ToString());
}

void KVPGameInfoMenu::SetFilter(bool enabled) {
    Console::Write(LogType::Log,
                   std::string("Onclick : ") + (enabled ? "Enable" : "Disable") + " Preset Common Field Filter");
    // Must stay a reference: a copy would take the new value and leave the shared record
    // unchanged. The log line below reads the value back from the record.
    auto& info = KVPMoxGameInfoManager::Instance().moxGameInfo();
    info.IsPresetCommonFieldFilterEnabled = enabled;
    PrintLog(std::string("PresetCommonFieldFilterEnabled =") + BoolText(info.IsPresetCommonFieldFilterEnabled));
}

MenuItems KVPSetCharacterInfoMenu::CreateMenu() {
    MenuItems items;
    const auto edits = [this](std::string type, std::string placeHolder) {
        return EditsGameInfo(*this, std::move(type), std::move(placeHolder));
    };
    Add(items, "Set Character Id", edits("Character Id", "Input Character Id"));
    Add(items, "Generate Character Id", [weak = weak_from_this()](const std::string&) {
        auto& manager = KVPMoxGameInfoManager::Instance();
        // The new id has to be in the record before SaveInfoData runs. Both steps work on the
        // manager alone, so they happen even when the menu is gone; only the printout needs the
        // menu.
        manager.moxGameInfo().CharacterInfo.characterId = KVPMoxGameInfo::NewCharacterId();
        manager.SaveInfoData();
        if (const auto self = weak.lock())
            self->PrintLog(manager.moxGameInfo().ToString());
    });
    Add(items, "Set Nickname", edits("Character Nickname", "Input Character Nickname"));
    Add(items, "Set Profile Image Url", edits("Character Profile Image Url", "Input Character Profile Image Url"));
    Add(items, "Set Level", edits("Character Level", "Input Character Level"));
    return items;
}

MenuItems KVPSetGuildInfoMenu::CreateMenu() {
    MenuItems items;
    // The first text is passed on as the dialog's `type` and names the field to edit, while the
    // second is only the hint. The type differs from the row label, as in "Guild Id" under "Set
    // Guild Id".
    const auto edits = [this](std::string type, std::string placeHolder) {
        return EditsGameInfo(*this, std::move(type), std::move(placeHolder));
    };
    Add(items, "Set Guild Id", edits("Guild Id", "Input Guild Id"));
    Add(items, "Set Guild Name", edits("Guild Name", "Input Guild Name"));
    Add(items, "Set Guild Desc", edits("Guild Desc", "Input Guild Description"));
    Add(items, "Set Guild Profile Image Url", edits("Guild Profile Image Url", "Input Guild Profile Image Url"));
    return items;
}

// Opens the manager's input dialog for one field. shared_from_this throws std::bad_weak_ptr if no
// shared_ptr owns the menu, so a menu on the stack must not be passed.
void ShowGameInfoDialog(KVPMenu& menu, const std::string& type, const std::string& placeHolder) {
    auto& manager = KVPMoxGameInfoManager::Instance();
    manager
        .createInputDialog(type, placeHolder,
                           [self = menu.shared_from_this()] {
                               self->PrintLog(KVPMoxGameInfoManager::Instance().moxGameInfo().ToString());
                           })
        ->Show();
}

} // namespace VEXO::Sample
