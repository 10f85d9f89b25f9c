import Vexo

// The shine behind a token of the Legends class.
CardShine { tone: Theme.gold }
