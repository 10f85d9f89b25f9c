import Vexo

CardButton {
    padding: Theme.gap

    Script { type: "PlayerExchangeSelectPlayerRow" }

    HStack {
        id: summary
        Layout.fillWidth: true
        Script { type: "PlayerDataSynchronizer" }
        PlayerSummary { showsSalary: false }
    }
}
