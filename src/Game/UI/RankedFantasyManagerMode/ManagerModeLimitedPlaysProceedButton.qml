import Vexo

PrimaryButton {
    id: button

    key: "$M_MANAGER_DASHBOARD_PLAY"

    Script { type: "ManagerModeLimitedPlaysProceedButton" }
}
