import Vexo

Item {
    id: emblem

    property int size: 128
    property bool useBigEmblems

    implicitWidth: size
    implicitHeight: size

    Script { type: "TeamColorCategoryEmblemContainer" }

    Picture { id: emblemIcon; anchors.fill: parent }
    Subject { id: nationIcon }
    Subject { id: specialIcon }
    Subject { id: gradeIcon }

    component Subject: Picture {
        anchors { centerIn: parent; verticalCenterOffset: -0.04 * emblem.height }
        width: 0.5 * emblem.width
        height: 0.5 * emblem.height
        visible: false
    }
}
