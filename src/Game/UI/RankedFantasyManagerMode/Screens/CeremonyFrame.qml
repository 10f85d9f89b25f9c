import Vexo
import QtQuick.Layouts

// A screen that celebrates one thing: an emblem under floodlights, over a headline. It cannot be left by going back.
ScreenFrame {
    id: frame

    property alias overline: overline
    property alias emblem: emblem
    property alias emblemContent: emblem.data
    property alias headline: headline
    property int emblemSize: 440
    property color glow: Theme.gold
    property bool consumeAndroidBackButton: true

    hasHeader: false
    navigatesBack: false
    backdrop: Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.heroTop }
            GradientStop { position: 0.4; color: Theme.heroBottom }
            GradientStop { position: 0.8; color: Theme.background }
        }
    }

    Item { Layout.fillHeight: true }
    Overline { id: overline; Layout.fillWidth: true; centered: true; size: Theme.fontSmall; color: Theme.wash(Theme.text, 0.8) }
    Item {
        Layout.fillWidth: true
        implicitHeight: frame.emblemSize * 1.5

        Repeater {
            model: [1.46, 1.28, 1.1]

            Rectangle {
                anchors.centerIn: parent
                width: frame.emblemSize * modelData
                height: width
                radius: width / 2
                color: Theme.wash(frame.glow, 0.06)
                border { width: 2; color: Theme.wash(frame.glow, 0.14) }
            }
        }
        Item { id: emblem; anchors.centerIn: parent; width: frame.emblemSize; height: width }
    }
    Label { id: headline; Layout.fillWidth: true; centered: true; size: Theme.fontDisplay; weight: Font.ExtraBold }
}
