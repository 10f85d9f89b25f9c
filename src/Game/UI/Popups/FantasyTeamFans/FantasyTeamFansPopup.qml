import Vexo
import QtQuick.Layouts

DialogFrame {
    titleKey: "$INVENTORY_FAN"

    Script { type: "FantasyTeamFansPopup" }

    Card {
        color: Theme.raised

        HStack {
            CurrencyIcon { currency: "Fan"; size: 88 }
            Paragraph { id: fanCount; size: Theme.fontHeading; weight: Font.Bold }
        }
    }
    Overline { key: "$M_HUB_FAN_SATISFACTION" }
    Item {
        id: gauge

        property real satisfaction

        Layout.fillWidth: true
        Layout.leftMargin: marker.width / 2
        Layout.rightMargin: marker.width / 2
        implicitHeight: marker.height

        Rectangle {
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
            height: 24
            radius: height / 2
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.danger }
                GradientStop { position: 0.35; color: Theme.gold }
                GradientStop { position: 0.7; color: Theme.accent }
                GradientStop { position: 1; color: Theme.blue }
            }
        }
        Rectangle {
            id: marker
            x: gauge.satisfaction * gauge.width - width / 2
            width: 60
            height: width
            radius: width / 2
            color: Theme.text
            border { width: 8; color: Theme.card }
        }
    }
    HStack {
        Icon { name: "sentiment_very_dissatisfied"; color: Theme.danger }
        Item { Layout.fillWidth: true }
        Icon { name: "sentiment_very_satisfied"; color: Theme.blue }
    }
    Paragraph { key: "$M_HUB_FAN_EXPLANATION"; size: Theme.fontSmall; color: Theme.muted }
}
