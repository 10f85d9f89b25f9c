import Vexo

// Holds `TabButton`s.
TabStrip {
    property Item buttons: row
    property color defaultTextColor: Theme.muted
    property color selectedTextColor: Theme.text
    property color disabledTextColor: Theme.faint
    property color defaultButtonColor: "transparent"
    property color selectedButtonColor: "transparent"
    property color disabledButtonColor: "transparent"

    Script { type: "TabNavigation" }
}
