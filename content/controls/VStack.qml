import Vexo

ColumnLayout {
    spacing: Theme.gap
}
