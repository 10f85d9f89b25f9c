import Vexo

// Behind one side of a comparison, for a shining card.
CardShineSheen {}
