"""Collects the pictures of a recipe module."""

from kit.crops import card_sprites
from kit.scenery.scene import Scene


class Album:
    """Card pictures that share an hour of the day, given as its `weathers`."""

    def __init__(self, weathers):
        self._weathers = weathers
        self._pictures = []

    def card(self, card_id, focus, hour=None):
        """Decorates the function that paints a card's `Scene`. The strip and miniature are cut round `focus`."""
        def register(painter):
            self._pictures.append((card_id, focus, hour or self._weathers[card_id % len(self._weathers)], painter))
            return painter

        return register

    def sprites(self):
        for card_id, focus, hour, painter in self._pictures:
            scene = Scene(hour, card_id)
            painter(scene)
            yield from card_sprites(card_id, scene.body(), focus, mini_span=280)
