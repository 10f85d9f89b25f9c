import Vexo

// A balance on a pill, with an info mark where there is more to know.
Pressable {
    id: infoButton

    property alias currencyValue: currencyValue
    property alias iconImage: iconImage
    property alias infoMark: infoMark

    implicitWidth: row.implicitWidth + 2 * Theme.gapSmall
    implicitHeight: 72
    Script { type: "CurrenciesBarItem" }

    Surface { radius: Theme.radiusSmall; color: Theme.raised }
    HStack {
        id: row
        anchors.centerIn: parent
        spacing: 8

        CurrencyIcon { id: iconImage; size: 40 }
        Label { id: currencyValue; size: Theme.fontSmall; weight: Font.Bold }
        Icon { id: infoMark; name: "info"; size: 32; color: Theme.muted }
    }
}
