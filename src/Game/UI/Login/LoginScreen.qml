import Vexo

StartPanel {
    Script { type: "LoginScreen" }

    TextField { id: username; key: "$M_LOGIN_USERNAME"; icon: "person" }
    TextField { id: password; key: "$M_LOGIN_PASSWORD"; icon: "lock"; secret: true }
    PrimaryButton { id: loginButton; key: "$M_LOGIN_BUTTON" }
    SecondaryButton { id: guestLoginButton; key: "$M_LOGIN_GUEST_BUTTON" }
}
