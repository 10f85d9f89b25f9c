import Vexo

Label {
    size: Theme.fontHeading
    weight: Font.ExtraBold

    Script { type: "SquadPlayerOvrDisplay" }
}
