import Vexo
import QtQuick.Layouts

HStack {
    property alias label: label
    property alias size: label.size
    property alias iconSource: cdnIcon.source
    property color enoughColor: Theme.text
    property color notEnoughColor: Theme.danger

    Layout.fillWidth: false
    spacing: Theme.gapSmall

    Script { type: "PriceDisplay" }

    Picture { id: cdnIcon; implicitWidth: label.size * 1.3; implicitHeight: implicitWidth; source: "keyed/Currency_Bp" }
    CurrencyValueDisplay { id: label; Layout.fillWidth: true }
}
