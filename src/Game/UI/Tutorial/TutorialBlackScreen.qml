import Vexo

// Faint, since it also shows through the hole of a step's mask.
Pressable {
    anchors.fill: parent

    Script { type: "TutorialBlackScreen" }

    Rectangle { anchors.fill: parent; color: Theme.wash(Theme.scrim, 0.08) }
    Sequence { id: transitionIn }
}
