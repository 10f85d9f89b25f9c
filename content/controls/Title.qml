import Vexo

Label {
    size: Theme.fontTitle
    weight: Font.Bold
}
