import Vexo

FieldGridFrame {
    property bool modifiedSquadDataOnly
    property bool fillsAFrameLate

    Script { type: "FieldGrid" }
}
