"""The cards of age I, at dawn."""

from kit.palette import lighten, mix
from kit.scenery.album import Album
from kit.scenery.birds import flier, heron, swan
from kit.scenery.buildings import (bridge, crane, door, flag, house, jetty, kiln, shed, stakes, stall, steps, tent,
                                   turret, wheel)
from kit.scenery.figures import (DIG, HAIL, OFFER, STAND, WORK, cat, fish, halberd, horse, person, spade, spear, staff,
                                 waist_up)
from kit.scenery.goods import (ashlar, barrel, basket, bolt, bottle, cart, coil, coin, faggot, hanging, heap, log,
                               log_pile, pot, sack, wheelbarrow)
from kit.scenery.light import (AQUA, AZURE, BARK, BRASS, COPPER, CRIMSON, DAWN, EMERALD, GOLD, GRANITE, GRASS, IRON,
                               LEAF, LIMESTONE, LINEN, MARBLE, MEADOW, NAVY, OAK, OCHRE, PINE, PLASTER, PLUM, ROSE,
                               SAND, SLATE, SOOT, STEEL, TEAL, THATCH, TILE, TIMBER, shade)
from kit.scenery.nature import crag, fir, fire, flower, frond, poplar, reeds, rock, smoke, tree
from kit.scenery.props import (anchor, bell, brazier, bucket, chain, cog_wheel, drum, ladder, lantern, pole, sheet,
                               shield, trumpet)
from kit.scenery.ships import barge, cog, galley, rowboat, sloop, square_sail
from kit.scenery.solids import (arch, ball, block, block_shadow, boards, cylinder, gable_roof, glow, ground_shadow,
                                hip_roof, lathe, line, masonry, modelled, moved, on_front, ridge_roof, spaced)
from kit.svg import circle, ellipse, join, path, place, rect, stroke

album = Album(DAWN)
sprites = album.sprites

RUST, CHALK, RED_EARTH = "#b8552c", "#fbf6ea", "#c9693f"


def _pollard():
    shoots = [place(frond(mix(MEADOW, LEAF, abs(turn) / 110), 9), 0, -62, 1.05 - abs(turn) / 260, turn)
              for turn in (-72, 70, -54, 52, -36, 34, -18, 17, 0)]
    return join(ground_shadow(22, 0.9), shoots,
                modelled("M-20 2Q-8-10-11-44Q-24-58-14-68Q0-76 15-68Q24-56 11-44Q8-10 20 2Z", BARK,
                         stroke("M-4-4Q-1-30-6-56M4-10Q2-34 7-60", TIMBER, 1.2), depth=6))


@album.card(100, (215, 350), strip=395)
def willow_coppice(scene):
    scene.seascape(380, sun=(84, 300))
    scene.paint(path("M400 385Q250 392 215 420Q60 470 0 560V620H400Z", MEADOW, stroke=SAND, stroke_width=6))
    scene.scatter(_pollard(), (270, 405, 0.5), (350, 425, 0.8), far=0.35)
    scene.put(_pollard(), 215, 500, 1.9)
    scene.ground(545)
    scene.scatter(faggot(), (335, 560, 1.2), (295, 580, 1.3))
    scene.put(log_pile(4, 70, 5), 110, 585, 1.3)
    scene.put(reeds(), 20, 620, 1.3)


@album.card(101, (210, 440), strip=480)
def mudbank_diggings(scene):
    scene.seascape(350, sun=(80, 270))
    for x, y, width, height, far in ((390, 350, 380, 110, 0.3), (350, 410, 400, 80, 0.15), (290, 470, 440, 64, 0)):
        scene.put(crag(width, height, RED_EARTH, GRASS if far > 0.2 else "#e69a68", y), x, y, far=far)
    scene.put(tree(), 330, 240, 0.8, 0.3)
    scene.ground(478, "#d98552", tufts=False)
    scene.put(person(DIG, TEAL, "straw", holds=spade()), 250, 402, 1.25)
    scene.put(wheelbarrow(heap(RUST)), 185, 560, 2.4)
    scene.put(spade(), 325, 500, 2.7, rotate=188)
    scene.put(heap(RUST), 320, 612, 1.5)


@album.card(102, (210, 430), strip=520)
def bog_iron_pans(scene):
    scene.sky(360, (300, 280))
    scene.woods(350, 0.5, 0.62)
    scene.ground(365, "#8c9452")
    scene.mist(362)
    for x, y, radius in ((90, 390, 70), (310, 405, 85), (130, 462, 135), (330, 540, 120)):
        scene.paint(ellipse(x, y, radius + 6, radius / 4.5 + 3, shade(RUST)),
                    ellipse(x, y + 1, radius, radius / 4.5, "#e07f35"),
                    ellipse(x - 10, y, radius * 0.6, radius / 12, "#f7bd72"))
    rake = join(staff(46, 22), stroke("M-10-46H10M-10-46v-6M-3-46v-6M3-46v-6M10-46v-6", IRON, 1.8))
    scene.put(person(DIG, NAVY, "hood", OCHRE, rake), 165, 455, 2.2)
    scene.scatter(reeds(), (365, 470, 0.9), (40, 430, 0.6))
    scene.scatter(basket("#5e4448"), (265, 560, 2.1), (135, 592, 2.4))
    scene.verge(reeds(), 1.1)


@album.card(103, (240, 380), strip=535)
def chalk_cliffs(scene):
    scene.seascape(420, sun=(60, 340))
    scene.put(crag(200, 150, CHALK, GRASS, 4), 190, 435, far=0.42)
    scene.float(crag(330, 290, CHALK, GRASS, 2), 330, 490)
    scene.put(tree(), 320, 202, 0.6)
    scene.put(ladder(150), 262, 500, 1.3, rotate=7)
    scene.paint(path("M400 480Q200 490 130 540Q90 580 150 620H400Z", SAND))
    scene.scatter(ashlar(CHALK), (300, 545, 1.5), (205, 560, 1.5), (262, 592, 1.7), (255, 549, 1.5))
    scene.float(sloop(CRIMSON), 60, 480, 0.6)
    scene.birds(110, 215)


@album.card(104, (210, 390), strip=470)
def dredging_barge(scene):
    scene.sky(420, (320, 350))
    scene.town(420, 0.55)
    scene.water(420)
    scoop = [stroke("M-8 40v34M2 42v48M10 40v26", AQUA, 2, stroke_dasharray="7 5"), place(heap(GRANITE), 0, 20, 0.32),
             bucket(GRANITE, IRON)]
    load = [place(crane(scoop, 88, 160), -20, -10), place(heap(GRANITE), 34, -14, 0.85),
            place(person(WORK, CRIMSON, "cap", holds=staff(20, 30)), -70, -16, 0.42)]
    scene.float(barge(load, TEAL), 190, 520, 1.9)
    scene.verge(reeds())


@album.card(105, (210, 420))
def wreckers_strand(scene):
    scene.seascape(380, sun=(200, 320), size=40, rays=True)
    scene.paint(path("M0 470Q140 420 400 440V620H0Z", "none", stroke=LINEN, stroke_width=16))
    scene.ground(455, SAND, tufts=False)
    ribs = [[stroke(f"M{x + 22} -6q30-20 30 {-h * 0.75}", shade(TIMBER), 6),
             stroke(f"M{x} 0q-34-24-20 {-h}", TIMBER, 8), stroke(f"M{x - 2} -2q-34-24-20 {4 - h}", OAK, 3)]
            for x, h in ((70, 112), (42, 98), (14, 104), (-14, 66), (-42, 80), (-68, 44))]
    scene.put([ground_shadow(90, 0.2), ribs, stroke("M-90 2H80Q122-30 116-140", TIMBER, 10),
               stroke("M-84-12L60-18M-60-26L20-31", OAK, 9, stroke_linecap="butt")], 185, 490, 1.6, rotate=-5)
    scene.put(anchor(RUST), 275, 600, 1.45, rotate=24)
    scene.put(log(70, 7, "#b9a58a"), 70, 580, 1.4)
    scene.put(flier(), 110, 220, 0.8)


@album.card(106, (205, 390), DAWN[0], strip=425)
def ferry_landing(scene):
    scene.seascape(390, sun=(190, 335), size=82, rays=True, clouds=2)
    scene.paint(stroke("M0 392Q150 440 330 400", TIMBER, 2))
    riders = [place(person(HAIL, CRIMSON, "cap"), 20, -12, 0.5), place(horse(LINEN), -30, -12, 0.5)]
    scene.float(barge(riders), 135, 470, 1.1)
    scene.float(jetty(170, 60), 320, 575, 1.6)
    scene.put([block(9, 9, 150, OAK), line(OAK, 6, (4, -140), (-48, -140)), line(OAK, 4, (0, -112), (-24, -140)),
               place(bell(), -36, -138, 0.8), stroke("M-36-100q-3 20 2 40", SAND, 1.5)], 335, 530, 1.9)
    scene.put(coil(), 260, 532, 0.8)
    scene.put(reeds(), 25, 630, 1.4)
    scene.birds(90, 200)


@album.card(107, (210, 390), strip=470)
def landslip(scene):
    scene.countryside(470, sun=(70, 280))
    scene.put(fir(), 365, 200, 1.0)
    scene.put(fir(), 252, 262, 1.45, rotate=-30)
    scene.paint(path("M400 180Q300 190 240 255Q150 380 0 470V620H400Z", GRASS),
                path("M400 215L330 222L262 262L232 330Q140 440 10 540L0 620H400Z", shade(RED_EARTH, 1.1)),
                path("M400 280L318 268L268 310Q190 450 30 560L20 620H400Z", RED_EARTH),
                path("M318 268L268 310Q190 450 30 560L120 570Q270 440 318 268", lighten(RED_EARTH, 0.2)),
                stroke("M350 310Q330 420 260 520M385 340Q375 440 340 520", shade(RED_EARTH, 0.5), 5))
    scene.put(smoke("#f0c8a0", 0.6), 150, 520, 1.5, flip=True)
    for x, y, size, turn in ((300, 340, 0.4, -30), (235, 400, 0.6, -40), (330, 450, 0.75, 10), (190, 490, 1.1, -20),
                             (300, 570, 1.6, 0), (110, 590, 1.2, 0), (205, 612, 0.6, 0)):
        scene.put(rock("#bdb6aa"), x, y, size, rotate=turn)


@album.card(108, (215, 370), strip=350)
def fish_ladder(scene):
    scene.sky(300, (90, 200))
    scene.woods(290, 0.7, 0.5)
    scene.water(295)
    for y, half in ((320, 95), (385, 125), (465, 165)):
        drop = half * 0.3
        scene.water(y + drop)
        scene.paint(rect(0, y, 400, drop, shade(LIMESTONE, 0.7)),
                    place(masonry(420, drop, shade(LIMESTONE, 0.7), 9), 200, y + drop),
                    rect(0, y - 5, 400, 7, LIMESTONE), rect(210 - half, y - 6, 2 * half, drop + 6, AQUA, 6),
                    [line(LINEN, 3, (210 + x, y - 2), (210 + x, y + drop * (0.5 + i % 3 * 0.2)))
                     for i, x in enumerate(spaced(15, 2 * half))],
                    [circle(210 + x, y + drop + 2, half / 17 + i * 5 % 4, "#ffffff")
                     for i, x in enumerate(spaced(17, 2 * half + 10))])
    scene.paint(stroke("M95 545Q105 450 150 412", "#ffffff", 4, stroke_dasharray="2 12"))
    scene.put(fish("#f08a72"), 215, 360, 3.3, rotate=-36)
    scene.put(fish("#f08a72"), 315, 480, 1.6, rotate=-58)
    scene.verge()


@album.card(109, (205, 400), strip=330)
def stockade(scene):
    scene.sky(400, (80, 240))
    scene.mountains(360)
    scene.woods(400, 0.9, 0.4)
    scene.ground(470)
    scene.road(490, 200, 170, 130)
    scene.put(stakes(9, 66), 55, 474, 1.9)
    gate = [boards(64, 78, TIMBER, 8), stroke("M-30-14H30M-30-62H30M-30-14L0-62L30-14M0 0V-78", PINE, 3)]
    scene.put([on_front(gate), place(stakes(1, 112), -37, -4), place(stakes(1, 112), 37, 4),
               place(stakes(7, 16), 0, -80), place(shield(), 0, -92, 0.9), place(flag(CRIMSON, 30), -37, -124, 1.5)],
              205, 492, 1.9)
    scene.put(stakes(8, 66), 368, 512, 1.9)
    scene.put(person(STAND, CRIMSON, "helm", holds=spear()), 290, 565, 1.2, flip=True)
    scene.verge()


@album.card(110, (210, 420), strip=470)
def bottle_kiln(scene):
    scene.square(470, sun=(70, 290))
    scene.put(kiln(), 345, 470, 1.2, 0.3)
    scene.put(smoke(), 200, 195, 1.6)
    scene.put(kiln(fire=fire(150)), 200, 490, 2.5)
    for x, y, colour, form in ((70, 575, EMERALD, 0), (335, 572, AQUA, 2), (125, 595, AQUA, 1), (290, 598, EMERALD, 0),
                               (365, 608, "#8fc04a", 1)):
        scene.put(bottle(colour, form), x, y, 1.9)


@album.card(111, (210, 380))
def sail_loft(scene):
    scene.seascape(450, sun=(60, 330))
    scene.float(cog(sail=LINEN, stripe=CRIMSON), 70, 478, 0.75, 0.25)
    scene.paving(500)
    scene.put(house(66, 56, 4, "#b9824c", SLATE, ground_floor=door(0, 24, 26)), 290, 515, 2.1)
    # A new mainsail hoisted from the loft's beam to be looked over, and a square sail laid out below it.
    scene.paint(line(TIMBER, 6, (215, 140), (215, 560)), line(TIMBER, 5, (215, 150), (392, 175)))
    scene.put(modelled("M0 0Q-70 120-150 330L0 318Q-22 160 0 0", LINEN, depth=14), 212, 160)
    scene.put(stroke("M-8 60Q-40 170-110 300M-16 120Q-50 210-80 308", shade(LINEN, 0.7), 1.6), 212, 160)
    scene.paint(line(TIMBER, 2, (212, 160), (392, 175)))
    scene.put(square_sail(150, 70, LINEN, CRIMSON), 115, 570, 1, rotate=-4)
    for x, turn in ((290, -8), (330, 6), (368, -3)):
        scene.put(bolt(LINEN), x, 600, 1.4, rotate=turn)


@album.card(112, (210, 410), strip=470)
def reed_paper_mill(scene):
    scene.seascape(400, sun=(330, 290))
    scene.scatter(reeds(), *((x, 425, 0.65) for x in range(0, 420, 32)), far=0.4)
    scene.float([jetty(120, 70, 10), moved(house(76, 54, 1, PLASTER, THATCH, smoking=True), y=14)], 175, 430, 1.9)
    scene.paint(line(OAK, 6, (30, 620), (30, 420)), line(OAK, 6, (378, 620), (378, 405)),
                stroke("M30 430Q200 470 378 415", LINEN, 2))
    for x, y, turn in ((80, 440, 6), (160, 448, 2), (242, 444, -5), (324, 429, -10)):
        scene.put([sheet(content=""), rect(-15, -4, 3, 9, OAK), rect(12, -4, 3, 9, OAK)], x, y, 1.45, rotate=turn)
    scene.scatter(reeds(), (20, 640, 1.5), (110, 650, 1), (290, 655, 1.1), (385, 640, 1.6))


@album.card(113, (200, 410), strip=430)
def wishing_well(scene):
    scene.countryside(460, sun=(70, 270))
    scene.put(tree("#f4a9b8"), 290, 470, 3.5)
    scene.put([ground_shadow(44), cylinder(42, 36, LIMESTONE), masonry(80, 32, LIMESTONE, 6),
               cylinder(45, 6, MARBLE, 34, NAVY), [line(OAK, 5, (x, -38), (x, -104)) for x in (-36, 36)],
               line(TIMBER, 5, (-36, -84), (46, -84)), stroke("M46-84v12h9", IRON, 2),
               line(SAND, 1.5, (0, -84), (0, -74)), place(bucket(), 0, -76, 0.62),
               place(ridge_roof(84, 44, 28, TEAL, OAK), 0, -102)],
              180, 545, 2.1)
    scene.put([glow(0, 0, 30), coin()], 222, 420)
    for i, x in enumerate(range(20, 400, 45)):
        scene.put(flower((LINEN, ROSE, GOLD)[i % 3]), x, 625 + i % 2 * 14, 1.2)


@album.card(114, (205, 400))
def wash_house(scene):
    scene.sky(400, (330, 240))
    scene.woods(420, 1.5, 0.4, tree, LEAF)
    scene.quay(478)
    linen = [line(LINEN, 0.6, (-60, -40), (60, -30)), [place(hanging(tone, 22, 24), x, -35 + x / 12)
                                                        for x, tone in ((-38, LINEN), (-10, AQUA), (20, LINEN))]]
    scene.put(shed(130, 50, 56, inside=linen), 190, 455, 2.2)
    scene.put(person(WORK, AZURE, "bun", OCHRE, place(hanging(LINEN, 18, 44), rotate=-76), robe=True, apron=LINEN), 215,
              478, 1.25)
    scene.scatter(basket(LINEN), (95, 478, 1.3), (335, 480, 1.1))
    scene.float(swan(), 130, 570, 0.9)
    scene.verge(reeds())


@album.card(115, (205, 300))
def town_watch(scene):
    scene.sky(520, (70, 400))
    scene.town(540, 0.55, 1.4)
    legs = [stroke("M-20-110L-30 0M36-112L50-6", shade(TIMBER), 5),
            stroke("M-44 0L-30-110M36 4L24-106M-43-8L29-54L-31-104M35-4L-37-58L25-102M-37-58L29-54", OAK, 5)]
    cabin = [block(74, 44, 18, OAK, [boards(74, 18, OAK, 9), place(shield(), 0, -8, 0.55)], boards(44, 18, OAK)),
             place(waist_up(person(OFFER, CRIMSON, "helm")), -14, -17, 0.7), place(trumpet(), -9, -46, 0.5, 8),
             stroke("M-47-16V-66M21-8V-60M47-18V-68", OAK, 3), place(hip_roof(76, 46, 26, THATCH), 0, -66),
             place(brazier(), 58, -8, 0.7), line(OAK, 3, (40, -7), (72, -7))]
    scene.put([legs, place(ladder(108), -4, 4), place(cabin, 0, -106)], 195, 585, 2.15)
    scene.town(650, 0, 1.7)


@album.card(116, (205, 380))
def heron_shrine(scene):
    scene.sky(430, (205, 290), 70)
    scene.mountains(420, 90, 0.7)
    scene.water(430)
    scene.mist(432)
    niche = [arch(0, 0, 52, 74, MARBLE, True), arch(0, 0, 44, 69, NAVY, True), place(heron(GOLD), -1, -2, 0.5)]
    shrine = [crag(130, 14, GRANITE, GRASS), place(poplar(), 52, -18, 0.9), place(steps(64, 36, 2), 0, -14),
              place([block(64, 36, 76, PLASTER, niche),
                     place(gable_roof(64, 36, 28, TEAL, PLASTER, circle(0, -10, 5, GOLD)), 0, -76)],
                    0, -22),
              [place(lantern(30), x, -14, 0.5) for x in (-48, 38)]]
    scene.float(shrine, 200, 510, 2.2)
    scene.paint([[ellipse(x, y, 26, 7, LEAF), circle(x + 4, y - 5, 6, ROSE)]
                 for x, y in ((90, 570), (300, 590), (170, 604))])
    scene.verge(reeds())


@album.card(117, (205, 410))
def boom_chain(scene):
    scene.seascape(390, sun=(130, 300))
    scene.float(galley(), 200, 420, 0.8, 0.3)
    scene.float(turret(26, 110, roof=None, grounded=False), 45, 480, 1.5)
    scene.paint(chain((70, 360), (150, 455), (250, 470), (335, 385), link=22))
    scene.float(turret(28, 120, roof=None, grounded=False), 372, 560, 2.2)
    scene.paint(circle(325, 390, 17, "none", stroke=BRASS, stroke_width=7))
    scene.waves(570)


@album.card(118, (205, 390))
def eel_stall(scene):
    scene.square(470, sun=(330, 190))
    eel = [stroke("M0 0q-4 7 0 13t0 13t1 9", "#3f6a66", 3.6), stroke("M-1 1q-4 7 0 13t0 13", "#b9d0b0", 1),
           circle(0, 1, 2.3, "#3f6a66")]
    goods = [[place(eel, x, -42 + x / 9, 0.85) for x in (-30, -22, -14, 22, 30)],
             [place(fish(), x, -2, 0.36, -8) for x in (-14, 8, 26)]]
    scene.put(stall(TEAL, goods, person(OFFER, CRIMSON, "cap", LINEN, apron=LINEN, beard=TIMBER)), 205, 535, 3.6)
    scene.put([barrel(mouth=NAVY), place(eel, -4, -52, 0.9, 20), place(eel, 8, -52, 0.7, -14)], 320, 600, 2)
    scene.put(cat("#d98a3c"), 100, 595, 1.5)


@album.card(119, (205, 400), strip=425)
def sounding_boat(scene):
    scene.seascape(370, sun=(90, 290))
    for x, y, size in ((60, 400, 0.5), (365, 420, 0.8)):
        scene.float(pole(150), x, y, size)
    crew = [place(waist_up(person(WORK, OCHRE, "cap")), -28, -11, 0.62),
            place(person(OFFER, EMERALD, "feather", NAVY), 20, -4, 0.72)]
    scene.float([rowboat(LINEN, EMERALD, crew), line(PINE, 2, (-14, -24), (-40, 10))], 175, 480, 2.8)
    scene.paint([ellipse(300, 520, r, r / 4.5, "none", stroke=LINEN, stroke_width=2, opacity=0.7)
                 for r in (16, 34, 54)],
                line(LINEN, 2.5, (292, 324), (300, 470)),
                [rect(291 + i * 2, y, 10, 5, CRIMSON) for i, y in enumerate((360, 400, 440))],
                place(lathe([(10, 0), (4, 34)], IRON, curved=False), 300, 502))
    scene.float(pole(170), 55, 590, 1.5)


@album.card(120, (200, 430), strip=490)
def upstream_wharf(scene):
    scene.sky(300, (70, 170))
    scene.mountains(290, 130)
    scene.put(crag(520, 200, "#8d93a0", GRASS, 3), 220, 440, far=0.3)
    scene.scatter(fir(), (60, 245, 0.6), (215, 243, 0.7), (255, 246, 0.5), (340, 244, 0.8), far=0.3)
    scene.water(440)
    scene.paint(path("M105 236H175L186 446H92Z", "#cdeef0"),
                stroke("M116 244L108 400M136 260V430M158 244L164 380M172 320L176 430", "#ffffff", 5),
                [circle(85 + i * 18, 442, 13 + i * 5 % 7, "#ffffff") for i in range(7)])
    scene.float([jetty(150, 60), place(shed(70, 36, 40, THATCH), 26, -30),
                 [place(sack(), x, -24, 0.6) for x in (-58, -38, -18)]],
                325, 500, 1.6)
    scene.float(sloop(OCHRE, crew=[place(sack(), x, -10, 0.45) for x in (-26, -10, 24)]), 160, 575, 1.9, flip=True)


@album.card(121, (210, 430), strip=455)
def downstream_wharf(scene):
    scene.sky(390, (290, 340), 36, rays=True)
    scene.water(390)
    scene.float(cog(), 370, 400, 0.3, 0.5)
    scene.float(sloop(AZURE, crew=[place(barrel(), x, -8, 0.4) for x in (-26, -8, 26)]), 275, 490, 1.9)
    scene.float(block(190, 130, 34, LIMESTONE, masonry(190, 34, LIMESTONE), masonry(130, 34, LIMESTONE)), 20, 610, 1.7)
    scene.put(house(50, 40, 3, "#eec39a"), 25, 530, 1.9)
    scene.scatter(barrel(), (150, 552, 1.3), (100, 566, 1.4), (125, 495, 1.25))
    scene.scatter(flier(), (170, 240, 0.9), (330, 200, 0.55))


@album.card(122, (190, 400))
def water_wheel(scene):
    scene.countryside(450, sun=(60, 230))
    scene.put(house(100, 60, 3, gable=False, roof=THATCH), 290, 510, 2.2)
    scene.water(515)
    scene.put(cog_wheel(34, BRASS), 322, 440, 1.5)
    scene.put(cog_wheel(20, COPPER, 4), 352, 368, 1.5)
    scene.put(wheel(50, 12, TIMBER, True), 184, 412, 2.2)
    scene.put(wheel(50, 12, OAK, True), 168, 416, 2.2)
    scene.paint(path("M0 262L130 276V292L0 280Z", OAK), stroke("M0 260L128 274Q160 280 166 304", AQUA, 9),
                stroke("M60 380Q40 450 56 530M76 470V535", "#dff5f2", 5, stroke_dasharray="22 10"),
                [circle(50 + i * 21, 540, 12 + i * 5 % 8, "#ffffff") for i in range(12)])
    scene.verge(reeds())


@album.card(123, (205, 420), strip=460)
def tally_house(scene):
    scene.square(480, sun=(70, 260))
    scene.put(house(76, 56, 3, PLASTER, EMERALD, shutters=TEAL), 255, 490, 2.1)
    rows = [[line(IRON, 1.4, (-48, y), (48, y)),
             [ball(-40 + i * 10 + (30 if i >= split else 0), y, 5.4, colour) for i in range(6)]]
            for y, split, colour in ((-78, 2, CRIMSON), (-63, 4, GOLD), (-48, 1, AZURE), (-33, 5, EMERALD))]
    scene.put([ground_shadow(50, 0.3),
               on_front([rect(-50, -90, 100, 69, LINEN), rows, stroke("M-50 0V-90H50V0M-50-21H50", OAK, 6)])],
              160, 585, 2.1)
    marks = stroke("M-12-42v12M-6-42v12M0-42v12M6-42v12M-15-33L10-39M-12-22v12M-6-22v12", LINEN, 1.5)
    scene.put([rect(-21, -52, 42, 52, PINE), rect(-18, -49, 36, 46, IRON), marks], 335, 595, 1.8, rotate=6)


@album.card(124, (205, 420))
def pedlars_cart(scene):
    scene.seascape(390, sun=(320, 280))
    scene.scatter(poplar(), (40, 470, 2.2), (105, 462, 1.6), far=0.25)
    scene.ground(455)
    scene.paint(path("M0 510Q200 490 400 500V570Q200 570 0 590Z", SAND))
    wares = [place([line(SOOT, 1.5, (0, -41), (0, -62)), pot(colour)], x, -8 - i % 2 * 8, 0.42)
             for i, (x, colour) in enumerate(((-32, COPPER), (-12, AZURE), (8, STEEL), (28, COPPER)))]
    tilt = modelled("M-46 0Q-56-66-30-68H30Q56-66 46 0Z", LINEN,
                    [rect(x, -70, 11, 70, OCHRE) for x in range(-44, 50, 22)], depth=7)
    scene.put(horse("#9a8f8a", cloth=CRIMSON), 305, 545, 1.35)
    scene.put(cart([tilt, line(TIMBER, 2, (-48, -42), (48, -42)), wares], TEAL), 140, 555, 2.1)
    scene.verge()


@album.card(125, (205, 420))
def toll_booth(scene):
    scene.countryside(420, sun=(80, 260))
    scene.water(440)
    scene.float(bridge(240, 46, 3), 110, 462, 1.1, 0.1)
    scene.ground(505, SAND, tufts=False)
    hatch = [boards(50, 72, OCHRE), arch(0, -26, 30, 36, NAVY),
             place(waist_up(person(OFFER, CRIMSON, "cap")), 2, -26, 0.55, flip=True), rect(-19, -27, 38, 4, LINEN)]
    scene.put([block_shadow(50, 44, 72), block(50, 44, 72, OCHRE, hatch, boards(44, 72, OCHRE)),
               place(gable_roof(50, 44, 34, TILE, LINEN, place(coin(9), 0, -11)), 0, -72)], 285, 545, 2.5)
    scene.put(pole(120), 222, 515, 1.9, rotate=-66)
    scene.put([block(12, 12, 34, TIMBER), ball(-3, -28, 4, BRASS)], 215, 570, 1.9)
    scene.verge()


@album.card(126, (205, 410))
def hired_pikes(scene):
    scene.countryside(430, sun=(200, 290), rays=True)
    scene.put(tent(NAVY), 70, 440, 1.3, 0.25)
    scene.put(tent(), 300, 480, 2.3)
    for i, x in enumerate(range(70, 230, 26)):
        scene.put(halberd() if i % 2 else spear(62), x, 430, 2.3, rotate=(x - 135) / 11)
    scene.paint(stroke("M48 580V450M235 590V455M40 470L245 476", TIMBER, 9))
    scene.put(shield(), 110, 540, 2.5, rotate=-8)
    scene.put(shield(NAVY, LINEN), 180, 548, 2.5, rotate=7)
    scene.put(drum(), 325, 595, 1.3)
