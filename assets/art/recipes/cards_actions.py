"""The strips that show a turn spent on something other than playing a card."""

from kit.crops import strip_sprite
from kit.scenery.buildings import arcade, crane, scaffold, wall
from kit.scenery.goods import ashlar, coin, coin_stack, sack
from kit.scenery.light import BRICK, CRIMSON, GOLD, NOON, SAND, TEAL
from kit.scenery.scene import Scene
from kit.svg import place


def _building():
    scene = Scene(NOON[0], 1)
    scene.sky(440)
    scene.ground(438, SAND, tufts=False)
    scene.put([wall(110, 34, BRICK, front=arcade(100, 4, 24)), place(scaffold(110, 70), -12, 6)], 270, 445, 1.2)
    scene.put(crane(place(ashlar(), 0, 12, 0.45), 70, 110), 110, 445, 0.8)
    return scene.body()


def _selling():
    scene = Scene(NOON[0], 2)
    scene.room(TEAL, [], stone=False)
    scene.table(420)
    scene.put(sack(CRIMSON, GOLD), 200, 440, 1.6)
    for x, count in ((110, 3), (145, 6), (260, 8), (298, 4)):
        scene.put(coin_stack(count), x, 438, 1.4)
    scene.put(coin(), 340, 424, 1.5)
    return scene.body()


def sprites():
    yield strip_sprite("LastAction_Monument", _building(), (200, 402))
    yield strip_sprite("LastAction_Sell", _selling(), (200, 402))
