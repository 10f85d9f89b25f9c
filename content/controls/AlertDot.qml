import Vexo

// Marks what has something new.
Rectangle {
    width: 24
    height: width
    radius: width / 2
    color: Theme.danger
}
