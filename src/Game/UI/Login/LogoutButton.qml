import Vexo
import QtQuick.Layouts

TextButton {
    key: "$M_LOGOUT_BUTTON"
    icon: "logout"
    textColor: Theme.muted
    // Nothing shows of the button but its label, so the label, not the button, ends at the header's margin.
    Layout.rightMargin: -36

    Script { type: "LogoutButton" }
}
