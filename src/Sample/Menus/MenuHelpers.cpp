#include "Sample/Menus/MenuHelpers.h"

#include "Sample/AlertDialog.h"

namespace VEXO::Sample {

void ShowOneFieldDialog(const std::string& message, const std::string& title, const std::string& placeholder,
                        bool cancelable, std::function<void(const std::string&)> confirm) {
    const auto input = std::make_shared<KVPDialogInput>(KVPDialogInput{title, placeholder});
    KVPAlertDialog::Builder()
        .SetMessage(message)
        .SetInputItems({input})
        .SetCancelable(cancelable)
        .SetPositiveButton("Confirm",
                           [input, confirm = std::move(confirm)](KVPAlertDialog& shown, const std::string&) {
                               confirm(input->Text);
                               shown.Dismiss();
                           })
        .SetNegativeButton("Cancel", [](KVPAlertDialog& shown, const std::string&) { shown.Dismiss(); })
        .Show();
}

} // namespace VEXO::Sample
