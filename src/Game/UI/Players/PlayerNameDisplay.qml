import Vexo

Label {
    Layout.fillWidth: true
    weight: Font.Bold

    Script { type: "PlayerNameDisplay" }
}
