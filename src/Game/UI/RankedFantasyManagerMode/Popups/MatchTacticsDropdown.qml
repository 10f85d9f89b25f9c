import Vexo
import QtQuick.Layouts

// Chooses among the tactics of the editing copy, and saves nothing.
TacticsDropdown {
    Layout.fillWidth: true
    allowSavingOnServer: false
    showsFormationName: true
}
