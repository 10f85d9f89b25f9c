import Vexo

// The body of the nations list: a choice above the rows, the letter bar beside them.
Item {
    anchors.fill: parent

    Script { type: "TransferMarketSearchNationsScroll" }

    HStack {
        anchors { top: parent.top; left: parent.left; right: parent.right }
        z: 10
        spacing: Theme.gapSmall

        SearchChoiceDropdown { id: continentsDropdown }
        PrimaryButton { id: confirmButton; compact: true; key: "$COMMON_CONFIRM"; Layout.alignment: Qt.AlignTop }
    }
    SortersBar { id: signBar; anchors { top: parent.top; bottom: parent.bottom; right: parent.right; topMargin: 136 } }
}
