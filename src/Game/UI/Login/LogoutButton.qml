import Vexo

TextButton {
    key: "$M_LOGOUT_BUTTON"
    icon: "logout"
    textColor: Theme.muted

    Script { type: "LogoutButton" }
}
