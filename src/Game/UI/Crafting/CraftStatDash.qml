import Vexo

// What a line of the crafting stat panel shows while it has no value.
Label { text: "-"; weight: Font.Bold; color: Theme.faint }
