import Vexo

Label {
    size: Theme.fontHeading
    weight: Font.Bold
}
