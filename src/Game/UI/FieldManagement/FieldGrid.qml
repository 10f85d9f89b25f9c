import Vexo

FieldGridFrame {
    property bool modifiedSquadDataOnly

    Script { type: "FieldGrid" }
}
