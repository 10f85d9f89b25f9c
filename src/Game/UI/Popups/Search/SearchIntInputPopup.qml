import Vexo

DialogFrame {
    Script { type: "SearchIntInputPopup" }

    TextField { id: inputField; digitsOnly: true; key: "$M_SEARCH_INPUT_NUMBER" }
    PrimaryButton { id: confirmButton; key: "$COMMON_CONFIRM" }
}
