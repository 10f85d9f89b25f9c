import Vexo
import QtQuick.Layouts

// An icon and an amount. With `showsExact`, an amount that is written in units has its every digit below.
HStack {
    id: display

    property alias icon: icon
    property alias currency: icon.currency
    property alias label: value
    property alias size: value.size
    property alias color: value.color
    property alias showAll: value.showAll
    property bool showsExact
    property var valueDisplays: showsExact ? [value, exact] : [value]

    Layout.fillWidth: false
    spacing: Theme.gapSmall

    Script { type: "CurrencyDisplay" }

    CurrencyIcon { id: icon; size: value.size * 1.2; visible: !isEmpty }
    ColumnLayout {
        spacing: 0

        CurrencyValueDisplay { id: value; Layout.fillWidth: true; text: "0" }
        CurrencyValueDisplay {
            id: exact
            Layout.fillWidth: true
            size: Theme.fontCaption
            weight: Font.Medium
            color: Theme.muted
            showAll: true
            hideIfBelowConversionMinimum: true
            visible: false
        }
    }
}
