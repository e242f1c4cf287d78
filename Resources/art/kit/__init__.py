"""The materials and helpers that all of Tavo's pictures are drawn with."""
