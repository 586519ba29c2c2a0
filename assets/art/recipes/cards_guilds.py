"""The guilds, at dusk: each shows the tools of its trade."""

from kit.scenery.album import Album
from kit.scenery.birds import falcon
from kit.scenery.buildings import arcade, banner, dial, house, scaffold, tent, tower, turret, wheel
from kit.scenery.figures import HAIL, OFFER, STAND, SWING, TAN, Pose, hammer, horse, person, spear, staff
from kit.scenery.goods import (bottle, cask, chest, coil, coin, coin_stack, crate, goblet, grapes, hanging, jar, log,
                               wax_seal)
from kit.scenery.light import (AQUA, AZURE, BRASS, BRICK, COPPER, CRIMSON, DUSK, EARTH, EMBER, EMERALD, FIR, GLEAM,
                               GOLD, GRANITE, GRASS, IRON, LEAF, LIMESTONE, LINEN, MARBLE, MEADOW, NAVY, OAK, OCHRE,
                               PANE, PINE, PLUM, ROSE, SAND, SOOT, STEEL, TEAL, THATCH, TIMBER, VERDIGRIS, shade)
from kit.scenery.nature import bush, fire, flower, frond, poplar, rock, smoke, sparks
from kit.scenery.props import (anvil, armour, balustrade, bucket, chain, drum, key, ladder, lantern, lute, padlock,
                               sheet, signboard, street_lamp, trumpet, vat)
from kit.scenery.ships import barge, rowboat
from kit.scenery.solids import arch, ball, boards, cylinder, glow, ground_shadow, lathe, line, masonry, modelled, spaced
from kit.svg import circle, clip, ellipse, linear, path, place, polar, polygon, rect, star_points, stroke

album = Album(DUSK)
sprites = album.sprites


@album.card(350, (205, 330), strip=335)
def raftsmens_guild(scene):
    scene.sky(430, (70, 380))
    scene.woods(430, 0.7, 0.5)
    scene.water(440)
    for x, y, size in ((30, 475, 0.9), (150, 480, 0.9), (250, 490, 1), (20, 535, 1.4), (170, 545, 1.5), (70, 605, 2)):
        scene.put([log(90, 7), place(log(90, 7), 15, 2)], x, y, size)
    scene.paint(rect(352, 130, 22, 490, TIMBER), rect(352, 130, 7, 490, OAK))
    hook = [spear(26, 30), stroke("M0-24q9-2 8 7", STEEL, 2)]
    emblem = [[place(hook, 0, 2, 0.8, turn) for turn in (-36, 36)], place(log(0, 7), 0, 9)]
    scene.put(signboard(emblem, PLUM), 352, 205, 2.8)


@album.card(351, (205, 420), strip=515)
def dyers_guild(scene):
    scene.square(460, sun=(200, 380))
    scene.paint(stroke("M-10 200L410 185", TIMBER, 9))
    for x, colour, length in ((50, TEAL, 180), (150, CRIMSON, 235), (255, GOLD, 200), (352, PLUM, 225)):
        scene.put([hanging(colour, 76, length),
                   [ellipse(dx, length + dy, 3, 6, colour) for dx, dy in ((-10, 16), (22, 26), (4, 42))]],
                  x, 198 - x / 28)
    scene.put(vat(GOLD), 255, 520, 1.4)
    scene.put(vat("#e0384a"), 115, 585, 2)
    scene.put(vat("#9a4fd0"), 325, 610, 1.9)
    scene.paint(line(PINE, 6, (320, 530), (385, 430)))


@album.card(352, (205, 410), strip=480)
def minstrels_guild(scene):
    scene.sky(460, (300, 350), 44)
    scene.town(480, 0.5, 1.3)
    scene.paving(520, BRICK)
    scene.put(balustrade(), 200, 525, 1.7)
    scene.bunting(130, (PLUM, GOLD, TEAL))
    scene.put(lute(), 150, 580, 2.3, rotate=12)
    scene.put(drum(TEAL), 305, 580, 2)
    scene.put(trumpet(), 170, 600, 1.8, rotate=-4)
    note = [ellipse(0, 0, 7, 5, GLEAM), stroke("M6 0V-26q4 9 11 10", GLEAM, 2.4)]
    scene.scatter(note, (270, 290, 1.3), (315, 240, 1.1), (280, 190, 0.9))


@album.card(353, (215, 380), strip=240)
def armourers_guild(scene):
    scene.room("#6c5a6c", [])
    scene.paving(490, GRANITE)
    scene.paint(arch(95, 430, 170, 210, BRICK), arch(95, 430, 136, 190, linear(SOOT, "#a8301c", EMBER)),
                rect(0, 430, 190, 66, BRICK), place(masonry(190, 60, BRICK, 10), 95, 494))
    scene.put(fire(110), 95, 430, 2.2)
    scene.put(armour(PLUM), 275, 560, 2.4)
    scene.put([anvil(), line(EMBER, 4, (-30, -76), (20, -76)), place(sparks(36), -6, -78)], 135, 605, 1.6)
    scene.put(hammer(), 225, 600, 2.4, rotate=-18)


@album.card(354, (205, 360), strip=305)
def lensgrinders_guild(scene):
    scene.room(TEAL, [(205, 430, 260, 310)], stone=False)
    scene.table(480, TIMBER)
    lens = [circle(0, 0, 58, "#BFF0F0", opacity=0.55), stroke("M-38-14A40 40 0 0 1-8-40M-40 6v-6", "#FFFFFF", 6),
            circle(2, 2, 60, "none", stroke=shade(BRASS), stroke_width=11),
            circle(0, 0, 60, "none", stroke=GOLD, stroke_width=8)]
    scene.paint(chain((125, 0), (125, 120), (125, 245), link=10), chain((285, 0), (285, 120), (285, 245), link=10),
                stroke("M180 290Q205 256 230 290", GOLD, 10), place(lens, 125, 305), place(lens, 285, 305),
                path("M0 440L180 478L0 452Z", GLEAM, opacity=0.9),
                [polygon([(205, 476), (400, 470 + i * 14), (400, 484 + i * 14)], tone, opacity=0.9)
                 for i, tone in enumerate(("#F0483C", "#F89838", "#FCE04C", "#58C868", "#48A0E8", "#9060D8"))],
                path("M130 540L190 425L232 548Z", "#D8F4F4", opacity=0.9),
                path("M190 425L232 548L262 520L218 420Z", "#84C4D4", opacity=0.9))
    scene.put([line(OAK, 16, (0, 60), (0, 150)), lens], 70, 510, 0.5, rotate=-40)


@album.card(355, (205, 440), strip=400)
def moneychangers_guild(scene):
    scene.room(PLUM, [(95, 350, 90, 190), (305, 350, 90, 190)], stone=False)
    scene.paving(440, LINEN, FIR)
    scene.lamplight(205, 400, 200)
    scene.put(chest(), 205, 510, 2.7)
    for x, y, count, metal in ((55, 545, 8, STEEL), (100, 575, 5, GOLD), (345, 560, 9, GOLD), (298, 590, 4, COPPER)):
        scene.put(coin_stack(count, metal), x, y, 1.8)
    scene.scatter(coin(), (175, 565, 2), (225, 580, 1.6))
    scene.paint([polygon(star_points(x, y, 14, 2.5, 4), GLEAM) for x, y in ((170, 375), (255, 392))])


@album.card(356, (205, 330), DUSK[0], strip=262)
def lamplighters_guild(scene):
    scene.sky(430, (95, 400), 64, rays=True, clouds=2)
    scene.paving(430, shade(LIMESTONE, 0.8))
    scene.pool("M-10 430H325L-10 590Z", 430)
    scene.paint(line(LIMESTONE, 7, (325, 432), (-10, 592)))
    scene.put(house(50, 40, 4), 395, 440, 1.3, 0.35)
    scene.scatter(street_lamp(), (335, 440, 0.55), (345, 490, 1.05))
    scene.put(street_lamp(140), 175, 590, 2.3)
    scene.put(ladder(150), 120, 600, 1.9, rotate=8)
    scene.put(person(HAIL, PLUM, "cap", NAVY, [staff(46, 24), place(fire(60), 0, -45, 0.16)]), 268, 585, 2.05,
              flip=True)


@album.card(357, (205, 300), strip=160)
def steeplejacks_guild(scene):
    scene.sky(560, (70, 470))
    scene.town(590, 0.55)
    scene.put(tower(60, 70, LIMESTONE, VERDIGRIS, dial(0, -20, 15), 2.1, None), 205, 660, 2.1)
    scene.put(scaffold(84, 126), 205, 640, 2.2)
    cock = [path("M-8-10Q-34-8-30-34Q-22-40-14-26Q-20-42-8-38Q-6-26 2-24Q8-26 8-38Q14-46 19-38L25-35L19-32"
                 "Q22-8 2-6V0H-2V-7Z",
                 GOLD),
            path("M9-41l1-7l4 3l4-3l1 9Z", CRIMSON)]
    scene.put([stroke("M0 34V0M-24 10H24l-6-4m6 4l-6 4", GOLD, 2.2), ball(0, 24, 5, GOLD), cock], 205, 205, 1.7)
    scene.put(person(SWING, AZURE, "cap", holds=hammer(), grounded=False), 135, 374, 1.15)
    scene.put([line(SAND, 1.2, (0, -50), (0, 0)), bucket()], 305, 450, 1.4)
    scene.birds(290, 240, SOOT)


@album.card(358, (205, 420), strip=285)
def bonesetters_guild(scene):
    scene.countryside(430, sun=(55, 320))
    scene.put(tent(TEAL, MARBLE), 315, 460, 2.4)
    scene.paint(line(TIMBER, 7, (60, 520), (60, 165)))
    bone = [line(LINEN, 7, (0, -19), (0, 19)), [circle(x, y, 5.2, LINEN) for x in (-4, 4) for y in (-21, 21)],
            [line(CRIMSON, 3, (-5, y), (5, y - 3)) for y in (-4, 1, 6)]]
    scene.put(signboard(place(bone, rotate=35), NAVY), 60, 215, 1.45, flip=True)
    scene.ground(500)
    crutch = [stroke("M0 0V-40L-5-78M0-40L5-78M-3-56H3", PINE, 2.2), stroke("M-7-79H7", LINEN, 3.5)]
    limping = Pose(near_leg=((6, -27), (-10, -16)), far_leg=((3, -25), (2, -2)), lean=4)
    scene.put([person(limping, PLUM, "cap", LINEN), line(LINEN, 8.5, (4, -26), (-10, -17)),
               line(LINEN, 7, (-10, -17), (-3, -15)), place(crutch, 20, 0, 1, -9)],
              165, 595, 2.2)
    scene.put(crate(), 320, 600, 1.8)
    scene.put(jar(CRIMSON), 298, 536, 1.4)
    scene.put(bottle(AQUA, 1), 345, 538, 1.3)


@album.card(359, (205, 450), strip=525)
def bargees_guild(scene):
    scene.countryside(420, mountains=False, sun=(110, 310), size=44)
    scene.scatter(poplar(), (220, 415, 1.5), (285, 415, 1.9), (360, 415, 2.2), far=0.35)
    scene.paint(rect(0, 432, 400, 22, SAND))
    scene.water(462)
    scene.put(horse(LINEN, SAND, PLUM), 300, 448, 1.3)
    cabin = [place(person(OFFER, GOLD, "cap", PLUM), -68, -14, 0.5), rect(-50, -46, 108, 34, EMERALD),
             rect(-53, -49, 114, 5, CRIMSON, 2), rect(-30, -62, 6, 14, SOOT), place(smoke(), -27, -62, 0.5, flip=True),
             [[rect(x - 14, -41, 28, 21, GOLD, 3), rect(x - 12, -39, 24, 17, CRIMSON, 2), circle(x, -30.5, 5.5, PANE)]
              for x in (-30, 4, 38)],
             [place(flower(ROSE), x, -47, 0.3) for x in (5, 14, 23)]]
    scene.float([barge(cabin, NAVY, CRIMSON), [path(f"M{x} -12l5 5l-5 5l-5-5Z", GOLD) for x in spaced(8, 120)]], 190,
                570, 2.05)
    scene.paint(stroke("M300 470Q280 420 318 372", LINEN, 2))


@album.card(360, (210, 350))
def limners_guild(scene):
    scene.room("#6f8fa8", [(70, 360, 80, 190)], stone=False)
    scene.paving(500, OAK)
    sitter = clip(rect(-70, -95, 140, 180), rect(-70, -95, 140, 180, TEAL), circle(0, -22, 56, AQUA, opacity=0.4),
                  place(person(STAND, CRIMSON, "crown", OAK, cloak=LINEN, beard=OAK), -2, 362, 4.1))
    scene.paint(stroke("M150 600L215 170L305 600M215 170L240 560", OAK, 11),
                place([rect(-84, -109, 168, 208, GOLD), rect(-75, -100, 150, 190, shade(BRASS)), sitter], 222, 335),
                rect(122, 434, 200, 13, TIMBER))
    scene.put([modelled("M-50 0Q-50-34 0-34Q52-32 50 0Q46 14 28 10Q16 10 18 24Q10 36-14 32Q-50 26-50 0", PINE),
               circle(30, -6, 6, TIMBER),
               [ball(*polar(26, turn, -8, 0), 7, tone)
                for turn, tone in ((30, LINEN), (-15, GOLD), (-60, CRIMSON), (-110, AZURE), (-160, EMERALD))],
               line(TIMBER, 3, (-6, 8), (60, -44)), line(CRIMSON, 5, (-12, 13), (-6, 8))],
              130, 530, 1.7, rotate=-12)


def _herald(colour):
    blowing = Pose(far_arm=((18, -77), (22, -94)), near_arm=HAIL.near_arm)
    return [place(trumpet(flag=CRIMSON), 7, -88, 0.62, -24),
            person(blowing, colour, "feather", CRIMSON, cloak=GOLD, grounded=False)]


@album.card(361, (205, 360), DUSK[1], strip=295)
def heralds_guild(scene):
    scene.sky(470, (205, 350), 70, rays=True, clouds=2)
    scene.mountains(480, 90)
    scene.paint(ellipse(205, 620, 330, 190, GRASS), ellipse(205, 490, 150, 32, MEADOW))
    scene.ground(545)
    scene.put(rock(), 205, 490, 1.2)
    for x, y, size, colour in ((135, 455, 1.3, EMERALD), (280, 455, 1.3, OCHRE), (60, 505, 2, AZURE),
                               (350, 505, 2, CRIMSON)):
        scene.put([line(TIMBER, 2.4, (0, 0), (0, -132)), ball(0, -134, 3.5, GOLD),
                   place(banner(0, 0, colour, 32), 0, -122, 2.1)],
                  x, y, size)
    scene.put(_herald(PLUM), 200, 438, 1.6)
    for x, colour, mirrored in ((100, TEAL, False), (310, NAVY, True)):
        scene.put(ground_shadow(18), x, 600)
        scene.put(_herald(colour), x, 600, 1.25, flip=mirrored)


@album.card(362, (215, 320), strip=228)
def falconers_guild(scene):
    scene.countryside(480, sun=(215, 290), size=84)
    scene.put(house(80, 50, 1, roof=THATCH, gable=False, ground_floor=arcade(76, 4, 20, -4)), 80, 500, 1.7, 0.2)
    scene.put([ground_shadow(26), lathe([(22, 0), (6, 10), (5, 54), (24, 68)], OAK, curved=False),
               cylinder(25, 5, PLUM, 68)],
              228, 610, 2.2)
    scene.put([falcon(), stroke("M14-6q16 14 10 40", CRIMSON, 1.6), ball(17, -6, 3, GOLD)], 208, 448, 2.4)
    scene.birds(50, 220, SOOT)
    scene.verge()


@album.card(363, (205, 440))
def vintners_guild(scene):
    scene.sky(360, (80, 280))
    scene.hills(320, LEAF, 0.55, trees=5)
    scene.put(turret(), 310, 335, 0.7, 0.45)
    for y, size, far in ((355, 0.5, 0.4), (400, 0.7, 0.25), (455, 0.95, 0.1)):
        scene.paint(rect(0, y, 400, 170, EARTH), rect(0, y + 4, 400, 14 * size, LIMESTONE), far=far)
        scene.scatter([bush(), place(grapes(), 0, -16, 0.36)],
                      *((x, y, size) for x in range(10, 420, round(58 * size))), far=far)
    scene.table(520, TIMBER)
    scene.put(cask("#c8884a"), 140, 545, 3.1)
    scene.put(goblet(), 320, 562, 2.3)
    scene.put(grapes("#9a4fc0"), 240, 515, 1.6, rotate=-30)
    scene.bough()
    scene.put(grapes("#9a4fc0"), 335, 165, 1.8)


@album.card(370, (205, 430), strip=390)
def ropemakers_guild(scene):
    scene.sky(390, (80, 330))
    scene.town(390, 0.6, 0.8)
    scene.ground(395, GRASS)
    for x, y, size in ((70, 405, 0.3), (100, 425, 0.5), (150, 460, 0.85)):
        scene.put(stroke("M0 0V-90M-34-78H34M-22-78v-12M22-78v-12", TIMBER, 7), x, y, size)
    scene.paint([line(TIMBER, 3, (60, 382), (262 + dx, 385 + dy)) for dx, dy in ((-30, -50), (-10, 0), (-30, 50))],
                stroke("M215 560L275 385L340 565", TIMBER, 14))
    scene.put([wheel(50, 10, TEAL), stroke("M0 0L22 20H36", IRON, 4)], 275, 385, 2.1)
    scene.paint(stroke("M150 560Q230 620 300 590T410 600", shade(SAND, 1.3), 15),
                stroke("M150 558Q230 618 300 588T410 598", LINEN, 11, stroke_dasharray="9 3", stroke_linecap="butt"))
    scene.scatter(coil(LINEN), (110, 585, 2.4), (110, 535, 2))


@album.card(371, (205, 380), strip=455)
def bailiffs_guild(scene):
    scene.room("#8f8798", [])
    scene.paving(560, GRANITE)
    doorway = arch(205, 562, 230, 420, None)
    scene.paint(arch(205, 562, 274, 444, LIMESTONE),
                clip(doorway, place(boards(230, 420, TEAL, 7), 205, 562),
                     [rect(90, y, 230, 14, IRON) for y in (235, 500)]),
                chain((70, 340), (205, 425), (340, 490), link=20, colour=STEEL),
                chain((70, 490), (205, 425), (340, 340), link=20, colour=STEEL))
    scene.put([sheet(60, 68), place(wax_seal(11), 14, 58), ball(0, 3, 2, IRON)], 203, 215, 2, rotate=-4)
    scene.put(padlock(GOLD), 205, 412, 1.9)
    scene.put([circle(0, -8, 14, "none", stroke=IRON, stroke_width=3),
               [place(key(), rotate=turn) for turn in (22, -14)]],
              358, 270, 1.2)
    scene.put(lantern(90), 40, 290, 1.5)


@album.card(372, (205, 440), strip=495)
def pearl_divers_guild(scene):
    scene.sky(190, (90, 150), clouds=1)
    scene.put(rowboat(), 250, 192, 1.7)
    scene.deep(190)
    scene.scatter(frond(EMERALD, 8), (30, 560, 2), (65, 570, 1.3), (372, 550, 2.2))
    scene.put(person(HAIL, LINEN, "hair", SOOT, skin=TAN, grounded=False), 330, 235, 1.25, rotate=-148)
    lid = "M-20 0Q-84-20-74-56Q-70-78-48-80Q-36-100-14-94Q0-106 14-94Q36-100 48-80Q70-78 74-56Q84-20 20 0Z"
    scene.put([path(lid, PLUM), place(path(lid, "#F4D4E4"), scale=0.9),
               [line("#D8A8CC", 1.5, (0, 0), polar(80, turn)) for turn in range(-50, 51, 20)],
               modelled("M-80 0Q0-24 80 0Q64 36 0 38T-80 0", PLUM), ellipse(0, 2, 70, 14, "#F0B8C8"),
               glow(0, -16, 70, GLEAM, 0.9), circle(0, -16, 23, "#D4CCE8"), circle(-3, -19, 19, "#FFFDF4")],
              195, 525, 1.75)
    scene.paint([circle(x, y, r, "none", stroke="#D8F4F4", stroke_width=1.5)
                 for x, y, r in ((120, 320, 8), (135, 285, 5), (118, 255, 6), (235, 270, 4))])
