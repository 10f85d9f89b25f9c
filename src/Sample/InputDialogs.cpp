#include "Sample/InputDialogs.h"

#include "Sample/AlertDialog.h"
#include "Sample/SampleMainThread.h"

namespace VEXO::Sample {

void KVPInputDialogUtils::ShowInputListDialog(std::string title, std::string message,
                                              std::vector<InputFieldAttributes> fields,
                                              std::function<void(const std::vector<std::string>&)> action) {
    KVPMoxMainThread::Execute([title = std::move(title), message = std::move(message), fields = std::move(fields),
                               action = std::move(action)] {
        std::vector<std::shared_ptr<KVPDialogInput>> inputs;
        for (const auto& field : fields)
            inputs.push_back(std::make_shared<KVPDialogInput>(
                KVPDialogInput{"InputField Item", field.placeholder, field.text, field.enabled, field.contentType}));
        KVPAlertDialog::Builder()
            .SetTitle(title)
            .SetMessage(message)
            .SetInputItems(inputs)
            .SetCancelable(false)
            .SetPositiveButton("Confirm",
                               [action, inputs](KVPAlertDialog& shown, const std::string&) {
                                   std::vector<std::string> texts;
                                   for (const auto& input : inputs)
                                       texts.push_back(input->Text);
                                   if (action)
                                       action(texts);
                                   shown.Dismiss();
                               })
            .SetNegativeButton("Cancel", [](KVPAlertDialog& shown, const std::string&) { shown.Dismiss(); })
            .Show();
    });
}

} // namespace VEXO::Sample
