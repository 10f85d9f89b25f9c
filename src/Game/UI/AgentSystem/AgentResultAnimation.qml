import Vexo

// The agent's outcome, played over the result: a handshake for a normal request; for a special one the agent's
// envelope, which opens gold on a success and falls grey on a failure.
Item {
    id: player

    Script { type: "AgentResultAnimationPlayer" }

    Item {
        id: animationScreenParentTransform
        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: Theme.scrim }
        Pressable { anchors.fill: parent }

        Item {
            id: normalAgentAnimationParentTransform
            anchors.fill: parent

            OpeningBurst { id: normalGlow; anchors.centerIn: parent; width: 900; height: width; glow: 0 }
            IconTile { id: normalIcon; anchors.centerIn: parent; name: "handshake"; size: 320; tint: Theme.gold }
        }
        Item {
            id: specialAgentAnimationParentTransform
            anchors.fill: parent

            OpeningBurst { id: specialGlow; anchors.centerIn: parent; width: 1000; height: width; glow: 0 }
            Rectangle {
                id: envelope
                anchors.centerIn: parent
                width: 420
                height: 560
                radius: Theme.radiusLarge
                color: Theme.raised
                border { color: Theme.gold; width: Theme.stroke }

                Icon { id: envelopeIcon; anchors.centerIn: parent; name: "person_search"; size: 220; color: Theme.gold }
            }
            Icon { id: successMark; anchors.centerIn: parent; name: "verified"; size: 260; color: Theme.gold; opacity: 0 }
            Icon { id: failMark; anchors.centerIn: parent; name: "cancel"; size: 260; color: Theme.danger; opacity: 0 }
        }
        // In the place of the result's button, as the other openings keep their skip, clear of the lines above.
        SecondaryButton {
            id: skipAnimationButton
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            icon: "skip_next"
            key: "$M_AGENT_RESULT_SKIP"
        }
    }

    Sequence {
        id: normalAgentIconAnimation
        Step { target: normalIcon; property: "scale"; from: 0.2; to: 1; duration: 450; easing: Easing.OutBack }
        Step { target: normalGlow; property: "glow"; from: 0; to: 0.8; duration: 450 }
        Step { target: normalGlow; property: "spin"; from: 0; to: 90; duration: 1200 }
        Step { target: normalIcon; property: "opacity"; from: 1; to: 0; at: 900; duration: 300 }
    }
    Sequence {
        id: spacialDefaultAgentFirstStageAnimation
        Step { target: envelope; property: "scale"; from: 0.3; to: 1; duration: 500; easing: Easing.OutBack }
        Step { target: envelope; property: "rotation"; from: -8; to: 8; at: 500; duration: 400 }
        Step { target: envelope; property: "rotation"; from: 8; to: 0; at: 900; duration: 300 }
        Step { target: successMark; property: "opacity"; from: 0; to: 0; duration: 0 }
        Step { target: failMark; property: "opacity"; from: 0; to: 0; duration: 0 }
    }
    Sequence {
        id: spacialDefaultAgentSuccessAnimation
        Step { target: specialGlow; property: "glow"; from: 0; to: 1; duration: 500 }
        Step { target: specialGlow; property: "spin"; from: 0; to: 120; duration: 1200 }
        Step { target: envelope; property: "opacity"; from: 1; to: 0; duration: 400 }
        Step { target: successMark; property: "opacity"; from: 0; to: 1; at: 200; duration: 400 }
        Step { target: successMark; property: "scale"; from: 0.5; to: 1.1; at: 200; duration: 600; easing: Easing.OutBack }
    }
    Sequence {
        id: spacialDefaultAgentFailAnimation
        Step { target: envelope; property: "opacity"; from: 1; to: 0.3; duration: 500 }
        Step { target: envelope; property: "scale"; from: 1; to: 0.8; duration: 600; easing: Easing.InCubic }
        Step { target: failMark; property: "opacity"; from: 0; to: 1; at: 300; duration: 400 }
    }
    Sequence {
        id: spacialIconTmAgentFirstStageAnimation
        Step { target: envelope; property: "scale"; from: 2; to: 1; duration: 600; easing: Easing.OutCubic }
        Step { target: specialGlow; property: "spin"; from: 0; to: 60; duration: 1000 }
        Step { target: specialGlow; property: "glow"; from: 0; to: 0.4; duration: 1000 }
    }
    Sequence {
        id: spacialIconTmAgentSuccessAnimation
        Step { target: specialGlow; property: "glow"; from: 0.4; to: 1; duration: 400 }
        Step { target: envelope; property: "opacity"; from: 1; to: 0; duration: 400 }
        Step { target: successMark; property: "opacity"; from: 0; to: 1; at: 200; duration: 400 }
    }
    Sequence {
        id: spacialIconTmAgentFailAnimation
        Step { target: specialGlow; property: "glow"; from: 0.4; to: 0; duration: 400 }
        Step { target: envelope; property: "opacity"; from: 1; to: 0.3; duration: 500 }
        Step { target: failMark; property: "opacity"; from: 0; to: 1; at: 300; duration: 400 }
    }
}
