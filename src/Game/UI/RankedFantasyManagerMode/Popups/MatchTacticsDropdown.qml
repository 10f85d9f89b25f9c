import Vexo

// Chooses among the tactics of the editing copy, and saves nothing.
TacticsDropdown {
    Layout.fillWidth: true
    allowSavingOnServer: false
    showsFormationName: true
}
