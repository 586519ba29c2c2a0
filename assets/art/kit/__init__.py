"""Motifs, colours and helpers that the picture recipes share."""
