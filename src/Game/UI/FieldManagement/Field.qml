import Vexo

FieldFrame {
    property bool modifiedSquadDataOnly
    property bool isReadOnly

    Script { type: "Field" }
}
