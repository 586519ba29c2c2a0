"""The motifs of the card pictures, and the `Scene` that stages them.

A motif is a function returning SVG in daylight colours, standing on its origin and lit from the upper left.
`Scene.put` places it and tints it for the hour and the distance.
"""
