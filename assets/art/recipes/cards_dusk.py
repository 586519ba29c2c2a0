"""The cards of age III other than the guilds, at dusk."""

from kit.scenery.album import Album
from kit.scenery.birds import swan
from kit.scenery.buildings import (arcade, banner, column, cupola, dial, door, flag, gateway, hall, house, portico,
                                   rose_window, steps, tower, turret, wall, wheel, window)
from kit.scenery.figures import HAIL, OFFER, RIDE, WALK, horse, person, waist_up
from kit.scenery.goods import coin, coin_stack, crate, goblet, sack, sheaf, shot_pile, wax_seal
from kit.scenery.light import (AZURE, BRASS, BRICK, COPPER, CRIMSON, DUSK, EMBER, EMERALD, FIR, FLAME, GLEAM, GOLD,
                               GRANITE, IRON, LEAF, LIMESTONE, LINEN, MARBLE, NAVY, OAK, OCHRE, PANE, PLUM, ROSE, SAND,
                               SANDSTONE, SLATE, SOOT, STEEL, TEAL, TILE, TIMBER, VERDIGRIS, WHEAT, shade, shaded)
from kit.scenery.nature import bush, crag, fir, fire, frond, sparks, spray, tree
from kit.scenery.props import (anchor, armillary, balustrade, bell, bucket, cannon, chain, cog_wheel, ladder, mask,
                               open_book, signboard, telescope)
from kit.scenery.ships import barge, galley, rowboat, sloop
from kit.scenery.solids import (arch, ball, block, cone, cylinder, dome, glow, ground_shadow, hoop, lathe, line,
                                masonry, modelled, moved, on_front, smooth, spaced)
from kit.svg import circle, clip, group, join, linear, path, place, polar, polygon, rect, star_points, stroke

album = Album(DUSK)
sprites = album.sprites


def _fairy_lights(*points):
    cord = smooth(points, 6)
    return join(line(SOOT, 0.6, *cord), [[glow(x, y, 8), circle(x, y, 1.8, GLEAM)] for x, y in cord])


@album.card(300, (205, 410))
def opera_barge(scene):
    scene.sky(440, (60, 390))
    scene.town(440, 0.6)
    scene.water(440)
    curtain = modelled("M-48-104H0Q-10-66-38-52Q-32-34-36-16H-48Z", CRIMSON,
                       stroke("M-14-104Q-22-72-40-56M-30-104Q-32-76-43-58", shade(CRIMSON), 1), depth=2)
    stage = [arch(0, -14, 112, 112, GOLD), arch(0, -14, 98, 104, FLAME), glow(0, -50, 50, GLEAM, 1),
             clip(arch(0, -14, 98, 104, None), place(curtain, 0, -12), place(curtain, 0, -12, flip=True)),
             place(person(HAIL, PLUM, "crown", robe=True), 0, -16, 0.55), place(mask(LINEN), 0, -124, 0.34),
             stroke("M-82-22Q-98-50-84-60q9-2 6 8M84-22Q100-50 88-62q-9-2-6 8", GOLD, 5),
             _fairy_lights((-86, -60), (-66, -76), (-46, -102)), _fairy_lights((88, -62), (66, -76), (46, -102))]
    scene.float([barge(stage, CRIMSON, GOLD), [circle(x, -6, 2.6, GOLD) for x in spaced(9, 130)]], 205, 520, 2)


@album.card(301, (205, 400))
def winter_garden(scene):
    scene.sky(460, (340, 380))
    scene.woods(460, 1.2, 0.45)
    scene.ground(490, "#eef0fa", tufts=False)
    shell = "M-90 0V-40Q-88-66-48-68V-84Q-46-130 0-134Q46-130 48-84V-68Q88-66 90-40V0Z"

    def palm(height):
        return [stroke(f"M0 0Q5 {-height / 2} 0 {-height}", TIMBER, 3.5),
                [place(frond(EMERALD, 8), 0, -height, 0.38, turn) for turn in range(-120, 121, 40)]]

    ribs = "".join(f"M{x} 0V-84Q{x} -122 0-134" for x in range(-48, 49, 16))
    ribs += "M-62 0V-66M62 0V-66M-76 0V-60M76 0V-60M-90-40H90M-48-68H48M-48-84H48M-41-108H41"
    scene.lamplight(205, 420, 240)
    scene.put([path(shell, linear("#9fdcc8", "#fff0a8", "#ffc860")), place(palm(84)),
               [place(palm(42), x, 0, 0.8) for x in (-62, 62)], [place(bush(EMERALD), x, -4, 0.7) for x in (-34, 34)],
               stroke(ribs, "#FFF8EC", 1.1), stroke(shell, MARBLE, 3), rect(-94, -6, 188, 9, LIMESTONE),
               place(door(0, 18, 28, TEAL), 0, 2), place([cylinder(7, 10, MARBLE), cone(9, 18, GOLD, 10)], 0, -133)],
              205, 520, 2)
    scene.scatter(fir(), (10, 620, 1.5), (392, 625, 1.7))
    scene.paint([circle(i * 97 % 400, i * 173 % 600, 1.5 + i % 3 * 0.6, "#FFFFFF", opacity=0.8) for i in range(60)])


@album.card(302, (205, 380), strip=440)
def moot_hall(scene):
    scene.square(480, sun=(50, 380))
    scene.put([place(tower(34, 170, MARBLE, VERDIGRIS, dial(0, -122, 11), 1.1, GOLD), 6, -8),
               hall(150, 56, 70, MARBLE, TILE, 5),
               on_front([banner(x, -66, AZURE, 32) for x in (-43, -14, 14, 43)], -30)],
              205, 525, 2)
    scene.put(person(WALK, CRIMSON, "feather", NAVY, cloak=NAVY), 120, 590, 0.85)
    scene.put(person(OFFER, GOLD, "scholar", SOOT, robe=True), 190, 594, 0.85, flip=True)


@album.card(303, (205, 360), strip=390)
def carillon_minster(scene):
    scene.square(520, sun=(195, 250), rays=True)
    belfry = [arch(0, -92, 24, 44, FLAME, True), place(bell(shade(BRASS)), 0, -120, 0.44),
              arch(0, -20, 10, 44, PANE, True)]
    front = [rose_window(0, -76, 19, (EMBER, FLAME, "#58B8E8")), arch(0, 0, 36, 50, MARBLE, True),
             arch(0, 0, 27, 44, PANE, True), line(TIMBER, 2, (0, 0), (0, -42))]
    spire = tower(36, 166, LIMESTONE, SLATE, belfry, 1.7, None)
    scene.put([moved(spire, -48, 0, -10),
               hall(62, 56, 104, LIMESTONE, SLATE, front=front, style="gable", gable=arch(0, -4, 8, 18, PANE, True)),
               moved(spire, 49, 0, -12)],
              210, 560, 2)
    scene.birds(60, 230, SOOT)


@album.card(304, (205, 430), strip=510)
def swan_promenade(scene):
    scene.sky(400, (70, 330))
    scene.woods(410, 1.6, 0.45, tree, LEAF)
    scene.quay(440)
    scene.lamplight(235, 350, 120)
    scene.put([cylinder(52, 8, MARBLE), [place(column(50, 2.6), x, -6) for x in (-46, -24, 0, 24, 46)],
               cylinder(54, 5, MARBLE, 55), lathe([(58, 60), (40, 70), (26, 86), (4, 96), (0, 112)], VERDIGRIS)],
              235, 410, 1.8)
    scene.put(person(WALK, ROSE, "feather", PLUM, robe=True), 90, 432, 0.95)
    scene.put(balustrade(600, MARBLE), 200, 440, 0.7)
    scene.float(swan(), 320, 520, 1.1, flip=True)
    scene.float(swan(), 175, 575, 2.2)


@album.card(305, (205, 400))
def grain_exchange(scene):
    scene.square(480, SLATE, sun=(345, 330))
    pillars = [place(column(58, 4.4), 72 * across, 14 * (1 - across ** 2) ** 0.5 - 9)
               for across in (-0.98, 0.98, -0.8, 0.8, -0.5, 0.5, -0.17, 0.17)]
    scene.put([ground_shadow(80), cylinder(84, 5, LIMESTONE), cylinder(78, 5, LIMESTONE, 5),
               cylinder(60, 58, BRICK, 10), glow(0, -30, 70), pillars, cylinder(78, 11, MARBLE, 66),
               place(cupola(54, TEAL, SANDSTONE, 18), 0, -77)],
              205, 495, 1.9)
    scene.scatter(sheaf(), (60, 590, 1.6), (350, 590, 1.7))
    scene.scatter(sack(contents=WHEAT), (270, 595, 1.9), (140, 600, 1.7))
    scene.put(sack(), 205, 612, 1.6)


@album.card(306, (205, 400))
def customs_house(scene):
    scene.sky(440, (50, 330))
    scene.town(440, 0.6)
    scene.quay(470)
    scene.put([hall(210, 44, 54, BRICK, SLATE, 9), place(cupola(24, VERDIGRIS, MARBLE, 34), 0, -70),
               moved(portico(64, 50, 4), z=-34)],
              215, 450, 1.8)
    scene.float(block(240, 90, 14, LIMESTONE), 290, 625, 1.4)
    sealed = crate(mark=[stroke("M-20 0H20M0-18V18", LINEN, 3), wax_seal(8)])
    scene.scatter(sealed, (225, 590, 1.7), (320, 602, 1.9))
    scene.float(rowboat(), 70, 545, 1)


@album.card(307, (205, 400), strip=515)
def grand_regatta(scene):
    scene.seascape(420, sun=(200, 370), size=44, rays=True)
    scene.bunting(150, (CRIMSON, LINEN, GOLD, TEAL))
    scene.float(sloop(EMERALD), 50, 440, 0.9, 0.3)
    scene.put(sloop(GOLD, NAVY), 315, 475, 1.6, 0.1, rotate=7)
    scene.waves(485, 0.7)
    scene.put(sloop(CRIMSON, LINEN, TEAL, place(waist_up(person(HAIL, NAVY, "cap", CRIMSON)), -28, -10, 0.4)), 160, 560,
              2.7, rotate=8)
    scene.waves(572)


@album.card(308, (205, 420), strip=505)
def river_mint(scene):
    scene.room("#5c7c9c", [(310, 245, 90, 140)])
    scene.paint(stroke("M285 245V114M335 245V114M265 210H355M265 140H355", SOOT, 5))
    scene.table(480, TIMBER)
    scene.lamplight(180, 400, 220)
    scene.put([ground_shadow(50), block(96, 40, 12, IRON),
               stroke("M-36-12V-62Q-36-88 0-88T36-62V-8", shade(TEAL), 17, stroke_linecap="butt"),
               stroke("M-38-12V-62Q-38-90 0-90T34-62V-8", TEAL, 9, stroke_linecap="butt"), cylinder(6, 74, STEEL, 48),
               [line(IRON, 1.4, (-6, -y), (6, -y - 3)) for y in range(58, 120, 5)], cylinder(14, 10, BRASS, 44),
               cylinder(16, 8, BRASS, 12), place(coin_stack(1), 0, -20), line(IRON, 5, (-62, -120), (62, -126)),
               ball(-62, -120, 12, BRASS), ball(62, -126, 12, BRASS)],
              175, 515, 2)
    for x, y, count in ((345, 530, 11), (300, 548, 7), (70, 555, 5), (350, 562, 3)):
        scene.put(coin_stack(count), x, y, 1.9)
    scene.put(coin(38, "#FFD24E"), 215, 535)


@album.card(309, (205, 430), strip=490)
def coaching_inn(scene):
    scene.square(480, sun=(40, 300))
    gallery = [rect(-72, -32, 144, 4, TIMBER),
               stroke("".join(f"M{x:.0f} -32v-10" for x in spaced(24, 144)) + "M-72-42H72", OAK, 1.6)]
    scene.put([house(140, 56, 3, roof=SLATE, gable=False, smoking=True,
                     ground_floor=[gateway(30, 26, 20), window(-20, -10), window(-48, -10)]),
               on_front(gallery, -34)],
              270, 480, 2)
    scene.put(signboard(place(goblet(), 0, 24, 0.8), FIR), 112, 290)
    coach = [ground_shadow(56, 0.1), place(crate(), -10, -84, 0.4),
             modelled("M-42-82H36Q44-48 28-26H-32Q-50-48-42-82", CRIMSON), rect(-46, -87, 86, 6, SOOT, 3),
             [rect(x, -75, 19, 22, PANE, 3) for x in (-35, -12, 11)], stroke("M-14-48V-30H9V-48M-44-48H38", GOLD, 1.4),
             line(TIMBER, 3, (30, -30), (84, -40)),
             place(person(RIDE, AZURE, "feather", SOOT, grounded=False), 44, -34, 0.6), rect(36, -60, 22, 6, TIMBER),
             place(wheel(23, 10, GOLD), -30, -22), place(wheel(17, 8, GOLD), 32, -16)]
    scene.put(horse("#6c4430"), 300, 590, 1.25)
    scene.put(coach, 130, 590, 1.65)


@album.card(310, (205, 390), strip=335)
def sea_bastion(scene):
    scene.sky(430, (60, 370))
    scene.water(430)
    scene.put(wall(70, 60, SANDSTONE, 60, arcade(60, 3, 14, -30)), 225, 350, 1.7)
    scene.put(flag(CRIMSON, 40), 225, 235, 1.7)
    left, right = "M20 540L55 345L215 372L205 590Z", "M205 590L215 372L385 340L420 530Z"
    scene.paint(polygon([(55, 345), (215, 322), (385, 340), (215, 372)], LIMESTONE))
    scene.put(cannon(IRON), 125, 362, 0.7, flip=True)
    scene.put(cannon(IRON), 315, 358, 0.7)
    face = place(masonry(440, 260, SANDSTONE, 13), 200, 590)
    scene.paint(path(left, SANDSTONE), clip(path(left), face),
                shaded(join(path(right, SANDSTONE), clip(path(right), face))),
                stroke("M51 372L214 400L389 367", LIMESTONE, 6),
                [arch(x, y, 18, 24, PANE) for x, y in ((95, 430), (160, 442), (270, 440), (340, 426))])
    scene.put([lathe([(2, -22), (13, 0), (13, 28)], SANDSTONE, curved=False), dome(15, SLATE, 28),
               arch(-2, -6, 6, 15, PANE)],
              214, 385, 1.4)
    scene.put(spray(), 40, 555, 1.4)
    scene.put(spray(), 350, 550, 1.1, flip=True)
    scene.waves(535, 1.2)


@album.card(311, (205, 400), strip=490)
def war_galleys(scene):
    scene.sky(420, (120, 340), 56, rays=True)
    scene.water(420)
    ship = [path("M66-12L116-4L64 2Z", BRASS), galley(CRIMSON, shade(CRIMSON))]
    scene.float(ship, 300, 440, 1.15, 0.3)
    scene.waves(490, 0.7)
    scene.put(ship, 180, 545, 1.85, rotate=-4)
    scene.waves(572)


@album.card(312, (205, 440))
def bombard_works(scene):
    scene.room("#8c5648", [])
    scene.paving(480, GRANITE)
    scene.paint(path("M150 0H290L310 200L360 250V484H80V250L130 200Z", BRICK),
                place(masonry(270, 230, BRICK, 12), 220, 484), rect(72, 244, 296, 14, LIMESTONE),
                arch(220, 484, 190, 200, LIMESTONE), arch(220, 484, 164, 186, linear("#7a1c18", EMBER, FLAME)),
                chain((50, 0), (50, 150), (50, 290), link=14))
    scene.put(fire(90), 220, 484, 2.8)
    scene.put(sparks(), 220, 380, 2)
    scene.put(bucket(FLAME, IRON), 50, 280, 1.8)
    scene.put(cannon("#4f7f78"), 185, 580, 2.3)
    scene.put(shot_pile(), 325, 598, 2)


@album.card(313, (205, 330), strip=250)
def marshals_keep(scene):
    scene.sky(480, (60, 400))
    scene.mountains(490, 130, 0.55)
    scene.put(crag(310, 150, "#8a8496", seed=6), 210, 620)
    corner = turret(10, 34, GRANITE, SLATE, None, grounded=False)
    front = [gateway(22, 32), arcade(80, 3, 16, -90), arch(0, -52, 9, 20, PANE), banner(-27, -82, length=58),
             banner(27, -82, length=58)]
    scene.put([moved(corner, 44, 104, 34), wall(88, 120, "#c9c2b6", 68, front), place(flag(CRIMSON, 44), 0, -128),
               moved(corner, -44, 104, -34), moved(corner, 44, 104, -34)],
              210, 470, 1.9)
    scene.scatter(fir(), (20, 630, 1.7), (75, 650, 1.2), (385, 640, 1.8))


@album.card(314, (205, 290), DUSK[0], strip=215)
def star_tower(scene):
    scene.sky(600, (70, 540), clouds=0)
    stars = ((250, 110), (290, 80), (335, 100), (345, 150), (300, 165), (90, 190), (60, 280), (340, 300))
    scene.paint(line(GLEAM, 0.8, *stars[:5], opacity=0.5),
                [[glow(x, y, 18, GLEAM), polygon(star_points(x, y, 9, 2, 4), GLEAM)] for x, y in stars])
    scene.hills(540, SLATE, 0.5)
    scene.put(telescope(), 215, 312, 2.1)
    scene.put(person(OFFER, EMERALD, "scholar", NAVY, robe=True, beard=LINEN), 140, 322, 0.95)
    scene.put([lathe([(30, 0), (24, 60), (22, 112), (42, 132), (42, 142)], LIMESTONE, curved=False),
               group(masonry(42, 110, LIMESTONE, 6), opacity=0.6),
               [arch(x, y, 9, 20, PANE) for x, y in ((-8, -82), (4, -48), (-8, -16))], hoop(42, 132, BRASS, 3),
               hoop(42, 152, BRASS, 1.5),
               [line(BRASS, 1, (x, -134 - x * x / 210), (x, -144 - x * x / 210)) for x in spaced(9, 92)]],
              190, 610, 2.05)
    scene.town(650, 0.1, 1.2)


@album.card(315, (205, 370), strip=300)
def tide_engine(scene):
    scene.seascape(440, sun=(55, 390))
    scene.paint(stroke("M120 540L190 300M300 540L220 300", IRON, 16))
    scene.put(wheel(46, 10, COPPER, True), 315, 505, 1.6)
    scene.put(cog_wheel(46, COPPER), 120, 425, 1.6)
    scene.put(cog_wheel(30, VERDIGRIS, 5), 305, 385, 1.6)
    phases = [place([circle(0, 0, 7, GLEAM),
                     clip(circle(0, 0, 7.2), circle(3.6 * (i - 4) * 0.9, 0, 7, NAVY) if i else "")],
                    *polar(31, i * 45))
              for i in range(8)]
    scene.put([cog_wheel(54, GOLD), circle(0, 0, 42, NAVY), phases,
               circle(0, 0, 19, "none", stroke=GOLD, stroke_width=1), place(path("M-3 8L0-24L3 8Z", GOLD), rotate=40),
               ball(0, 0, 5, GOLD)],
              205, 300, 1.9)
    scene.put(block(130, 60, 40, LIMESTONE, masonry(130, 40, LIMESTONE), masonry(60, 40, LIMESTONE)), 165, 590, 1.7)
    scene.waves(570)


@album.card(316, (205, 380))
def hall_of_records(scene):
    scene.room("#6a4a48", [(205, 420, 96, 290)], pointed=True)
    scene.paving(490, LIMESTONE, FIR)
    tones = (CRIMSON, TEAL, OCHRE, NAVY, EMERALD, SAND, PLUM)

    def shelf(row):
        if row % 4 == 2:
            return [place([circle(0, 0, 9, LINEN), circle(0, 0, 3.5, OAK)], 11 + i % 7 * 19 + i // 7 * 9,
                          -10 - i // 7 * 17)
                    for i in range(13)]
        return [[rect(i * 14, -34 - (i * 7 + row) % 4 * 4, 13, 50, tones[(i * 3 + row * 2) % 7]),
                 rect(i * 14 + 2, -26, 9, 3, GOLD)]
                for i in range(10)]

    for x, mirrored in ((0, False), (410, True)):
        case = [rect(0, -60, 140, 620, SOOT),
                [place([shelf(row), rect(0, 0, 140, 17, OAK)], 0, row * 64 + 28) for row in range(9)],
                rect(136, -60, 12, 620, TIMBER)]
        scene.put(case, x, 0, flip=mirrored)
    scene.put(ladder(220), 262, 580, 1.8, rotate=9)
    scene.put(person(HAIL, EMERALD, "scholar", SOOT, robe=True), 290, 430, 1.3)
    scene.put([lathe([(22, 0), (5, 8), (5, 50)], TIMBER, curved=False), place(open_book(), 0, -44, 0.5)], 165, 595, 1.7)
    scene.lamplight(165, 470, 130)


@album.card(317, (205, 350), strip=235)
def pilots_college(scene):
    scene.square(510, sun=(205, 240), size=62)
    scene.put([hall(170, 50, 66, "#7fa0b8", VERDIGRIS, 7, style="flat"), place(block(40, 30, 26, LIMESTONE), 0, -72),
               moved(steps(84, 20), z=-44),
               moved(portico(84, 54, 6, roof=VERDIGRIS, emblem=place(anchor(GOLD), 0, -1, 0.17)), 0, 12, -40)],
              212, 520, 1.95)
    scene.put(armillary(shade(BRASS, 0.5)), 212, 332, 1.7)
    scene.put(person(WALK, NAVY, "scholar", SOOT, robe=True), 310, 600, 0.9, flip=True)
