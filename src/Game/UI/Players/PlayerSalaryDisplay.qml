import Vexo

Item {
    id: display

    // Follows the squad screen's choice of information; elsewhere, switch it off.
    property bool reactToPlayerInformationMode: true
    property int size: 48

    implicitWidth: content.implicitWidth
    implicitHeight: size

    Script { type: "PlayerSalaryDisplay"; property Item salary: content }

    SalaryTag { id: content; anchors.fill: parent }
}
