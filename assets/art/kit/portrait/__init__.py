"""Bust portraits, assembled from a face, hair, headwear, a garment, a prop and a backdrop.

Every part is drawn round the point between the eyes: the crown of the head is at y = -88, the chin near y = 90, the
shoulders at y = 150, and the bust ends at y = 330.
"""
