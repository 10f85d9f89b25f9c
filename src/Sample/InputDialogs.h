#pragma once

#include <functional>
#include <string>
#include <vector>

namespace VEXO::Sample {

/// What one field of an input dialog starts with. A desktop field is always one line, typed on the machine's own
/// keyboard, so there is no line or keyboard kind to choose, and no caller listens to a field itself.
struct InputFieldAttributes {
    std::string text;
    std::string placeholder;
    /// "number" for a field of digits, which takes no other character, not even a sign: the one number that the app
    /// asks for is a quantity. Else "text".
    std::string contentType = "text";
    /// A field that is not enabled shows its text and takes no typing.
    bool enabled = true;
};

/// A dialog of fields that hands back what was typed.
class KVPInputDialogUtils {
public:
    /// In the next run of the main-thread queue, shows a dialog that the back key does not close. "Confirm" hands
    /// `action` the text of every field, in order, then closes; "Cancel" only closes. An empty title or message is
    /// left out.
    static void ShowInputListDialog(std::string title, std::string message, std::vector<InputFieldAttributes> fields,
                                    std::function<void(const std::vector<std::string>&)> action);
};

} // namespace VEXO::Sample
