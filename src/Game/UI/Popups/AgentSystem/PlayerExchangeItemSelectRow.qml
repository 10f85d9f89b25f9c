import Vexo

CardButton {
    id: row

    // Set by code: fewer left than the slot needs.
    property bool lacking: false

    padding: Theme.gap
    opacity: lacking ? 0.5 : 1

    Script { type: "PlayerExchangeItemSelectRow" }

    Picture { id: image; Layout.preferredWidth: 96; Layout.preferredHeight: 96 }
    Label { id: nameText; Layout.fillWidth: true; weight: Font.DemiBold; elide: Text.ElideRight }
    Label { id: countText; color: row.lacking ? Theme.danger : Theme.accent; weight: Font.Bold }
}
