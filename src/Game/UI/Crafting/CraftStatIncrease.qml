import Vexo

// The gain of a line of the crafting stat panel: "+1".
Label { weight: Font.Bold; color: Theme.accent; visible: false }
