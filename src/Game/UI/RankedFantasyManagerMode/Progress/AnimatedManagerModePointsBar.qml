import Vexo

PointsBarFrame {
    Script { type: "AnimatedManagerModePointsBar" }

    Rectangle {
        id: animatedBar

        property real fromShare
        property real toShare
        property real travel

        x: parent.width * (fromShare + (toShare - fromShare) * travel) - width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 14
        height: 68
        radius: 7
        color: Theme.text
        visible: false
    }
    Sequence {
        id: drawAnimation

        Step { target: animatedBar; property: "travel"; from: 0; to: 1; duration: 400; easing: Easing.Linear }
    }
    Sequence {
        id: winAnimation

        Step { target: animatedBar; property: "travel"; from: 0; to: 1; duration: 900; easing: Easing.Linear }
    }
}
