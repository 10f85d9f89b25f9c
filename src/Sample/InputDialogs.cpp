#include "Sample/InputDialogs.h"

#include "Sample/AlertDialog.h"
#include "Sample/SampleMainThread.h"

namespace VEXO::Sample {

void KVPInputDialogUtils::ShowInputListDialog(std::string title, std::string message,
                                              std::vector<InputFieldAttributes> fields,
                                              std::function<void(const std::vector<std::string>&)> action) {
    KVPMoxMainThread::Execute([title = std::move(title), message = std::move(message), fields = std::move(fields),
                               action = std::move(action)] {
        auto dialog = std::make_shared<KVPAlertDialog>();
        dialog->Title = title;
        dialog->Message = message;
        for (const auto& field : fields)
            dialog->AddInput("InputField Item", field.placeholder, field.text)->Enabled = field.enabled;
        dialog->Cancelable = false;
        dialog->PositiveText = "Confirm";
        dialog->PositiveAction = [action](KVPAlertDialog& shown) {
            std::vector<std::string> texts;
            for (const auto& input : shown.Inputs)
                texts.push_back(input->Text);
            if (action)
                action(texts);
            shown.Dismiss();
        };
        dialog->NegativeText = "Cancel";
        dialog->NegativeAction = [](KVPAlertDialog& shown) { shown.Dismiss(); };
        dialog->Show();
    });
}

} // namespace VEXO::Sample
