"""Collects the pictures of a recipe module."""

from kit.crops import card_sprites
from kit.scenery.scene import Scene


class Album:
    """Card pictures that share an hour of the day, given as its `weathers`."""

    def __init__(self, weathers):
        self._weathers = weathers
        self._pictures = []

    def card(self, card_id, focus, hour=None, strip=None):
        """Decorates the function that paints a card's `Scene`.

        The miniature is cut round `focus`, the strip at the same height or else at `strip`.
        """
        light = hour or self._weathers[card_id % len(self._weathers)]

        def register(painter):
            self._pictures.append((card_id, focus, strip, light, painter))
            return painter

        return register

    def sprites(self):
        for card_id, focus, strip, hour, painter in self._pictures:
            scene = Scene(hour, card_id)
            painter(scene)
            yield from card_sprites(card_id, scene.body(), focus, mini_span=336, strip_y=strip)
