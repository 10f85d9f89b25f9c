import Vexo

DialogFrame {
    titleKey: "$M_LOGIN_SERVER_SELECT"
    hasClose: false

    Script { type: "DorvaneServerSelectPopup" }

    ScrollColumn { ChoiceList { id: servers } }
    HStack {
        SecondaryButton { id: cancelButton; key: "$COMMON_CANCEL" }
        PrimaryButton { id: confirmButton; key: "$COMMON_CONFIRM" }
    }
}
