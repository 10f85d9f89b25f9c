import Vexo
import QtQuick.Layouts

// Code puts the tabs in.
Flickable {
    Layout.fillWidth: true
    implicitHeight: 80
    contentWidth: infoTabParentTransform.implicitWidth
    flickableDirection: Flickable.HorizontalFlick
    clip: true

    Script { type: "PlayerInfoPanelAttributeTabs"; property Component tabTemplate: PlayerPositionTabView {} }

    RowLayout { id: infoTabParentTransform; height: parent.height; spacing: Theme.gapSmall }
}
