import Vexo
import QtQuick.Layouts

Label {
    Layout.fillWidth: true
    weight: Font.Bold

    Script { type: "PlayerNameDisplay" }
}
