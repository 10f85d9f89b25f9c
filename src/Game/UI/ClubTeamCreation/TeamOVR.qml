import Vexo
import QtQuick.Layouts

VStack {
    id: bar

    // Set by code.
    property int halfStars
    property bool centered: true
    readonly property Item attackRating: attack.rating
    readonly property Item midfieldRating: midfield.rating
    readonly property Item defenseRating: defense.rating

    component Line: Rectangle {
        property alias key: caption.key
        property alias tint: caption.color
        property alias rating: rating

        implicitWidth: 176
        implicitHeight: 136
        radius: Theme.radiusSmall
        color: Theme.wash(Theme.background, 0.45)

        Label { id: caption; y: 16; width: parent.width; centered: true; size: Theme.fontCaption; weight: Font.Bold }
        Label { id: rating; y: 52; width: parent.width; centered: true; size: 56; weight: Font.ExtraBold }
    }

    Layout.fillWidth: false
    Layout.fillHeight: false
    Layout.alignment: centered ? Qt.AlignHCenter : Qt.AlignLeft

    Script { type: "TeamOVR" }

    Row {
        Layout.alignment: bar.Layout.alignment
        spacing: 4
        opacity: bar.halfStars > 0 ? 1 : 0

        Repeater {
            model: 5

            Icon {
                required property int index
                readonly property int halves: bar.halfStars - 2 * index

                name: halves > 1 ? "star" : halves === 1 ? "star_half" : "star_border"
                color: halves > 0 ? Theme.gold : Theme.wash(Theme.text, 0.3)
            }
        }
    }
    Row {
        spacing: Theme.gapSmall

        Line { id: attack; key: "$M_CREATE_RATING_ATTACK"; tint: Theme.danger }
        Line { id: midfield; key: "$M_CREATE_RATING_MIDFIELD"; tint: Theme.accent }
        Line { id: defense; key: "$M_CREATE_RATING_DEFENSE"; tint: Theme.blue }
    }
}
