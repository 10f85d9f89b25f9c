#include "Sample/Menus/MenuHelpers.h"

#include "Sample/AlertDialog.h"

namespace VEXO::Sample {

void ShowOneFieldDialog(const std::string& message, const std::string& title, const std::string& placeholder,
                        bool cancelable, std::function<void(const std::string&)> confirm) {
    const auto dialog = std::make_shared<KVPAlertDialog>();
    dialog->Message = message;
    const auto input = dialog->AddInput(title, placeholder);
    dialog->Cancelable = cancelable;
    dialog->PositiveText = "Confirm";
    dialog->PositiveAction = [input, confirm = std::move(confirm)](KVPAlertDialog& shown) {
        confirm(input->Text);
        shown.Dismiss();
    };
    dialog->NegativeText = "Cancel";
    dialog->NegativeAction = [](KVPAlertDialog& shown) { shown.Dismiss(); };
    dialog->Show();
}

} // namespace VEXO::Sample
