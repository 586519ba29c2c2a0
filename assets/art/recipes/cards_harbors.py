"""The Black cards: the harbour's shadier business, in the darker light of each age."""

from kit.scenery.album import Album
from kit.scenery.birds import flier
from kit.scenery.buildings import (arcade, column, crane, cupola, dial, door, flag, gateway, hall, house, jetty,
                                   portico, scaffold, stall, tower, turret, wall, wheel)
from kit.scenery.figures import (DARK, HAIL, OFFER, STAND, SWING, TAN, cat, fish, fowl, hammer, ox, person, sword,
                                 waist_up)
from kit.scenery.goods import barrel, bottle, cask, chest, coin, crate, goblet, log, pot, sack
from kit.scenery.light import (AFTER_DUSK, AQUA, AZURE, BEFORE_DAWN, BRASS, BRICK, CRIMSON, EMBER, EMERALD, FIR, FLAME,
                               GLEAM, GOLD, GRANITE, GRASS, IRON, LIMESTONE, LINEN, MARBLE, NAVY, OAK, OCHRE, PANE,
                               PINE, PLASTER, PLUM, ROSE, SAND, SLATE, SOOT, STEEL, STORM, TEAL, TILE, TIMBER, shade)
from kit.scenery.nature import bush, crag, fire, frond, poplar, smoke
from kit.scenery.props import (anchor, bell, brazier, bucket, candle, chain, die, drum, firework, ladder, lantern, lute,
                               mask, padlock, paper_lantern, pole, shield)
from kit.scenery.ships import barge, carrack, cog, hull_frame, rowboat, sloop
from kit.scenery.solids import (arch, ball, block, block_shadow, boards, cylinder, dome, glow, hip_roof, hoop, lathe,
                                line, masonry, modelled, moved, smooth, spaced)
from kit.svg import circle, clip, group, linear, path, place, polar, polygon, rect, star_points, stroke

first_age, second_age, third_age = Album(BEFORE_DAWN), Album(STORM), Album(AFTER_DUSK)

PALE = "#FFF8EC"


def sprites():
    for album in (first_age, second_age, third_age):
        yield from album.sprites()


@first_age.card(510, (205, 430))
def smugglers_cove(scene):
    scene.sky(420, (190, 290), 42, clouds=1)
    scene.water(410)
    scene.float(carrack(), 130, 418, 0.42, 0.5)
    for colour, mouth in (("#7c84a0",
                           "M70 470L62 340L104 236L160 200L178 226L214 184L300 222L342 330L350 470L400 500V0H0V500Z"),
                          ("#44445c",
                           "M20 560L26 300L70 190L120 150L138 196L166 130L262 132L284 186L310 160L380 290L392 560"
                           "L400 620V0H0V620Z")):
        facets = [polygon([polar(130, turn, 205, 380), polar(500, turn + 4, 205, 380), polar(300, turn + 17, 205, 380)],
                          SOOT, opacity=0.22)
                  for turn in range(-120, 120, 24)]
        scene.paint(path(mouth, colour), clip(path(mouth), facets))
    scene.float(rowboat(cargo=[place(barrel(), x, -8, 0.45) for x in (-26, -6)]
                        + [place(person(OFFER, CRIMSON, "hood", SOOT, place(lantern(90), 0, 26, 0.7)), 20, -6, 0.6)]),
                170, 515, 2.3)
    scene.paint(path("M400 530Q260 540 190 620H400Z", SAND))
    scene.put(cask(), 320, 600, 1.3)


@first_age.card(511, (205, 360), strip=480)
def pawnshop(scene):
    scene.square(510, sun=(70, 200))
    clutter = [rect(-28, -46, 38, 38, FLAME), line(TIMBER, 1.4, (-28, -27), (10, -27)), place(lute(), -20, -8, 0.2, 8),
               place(pot(TEAL), 2, -8, 0.3), dial(-7, -37, 5.5), place(goblet(CRIMSON), 4, -28, 0.24),
               place(bottle(), -9, -8, 0.26), stroke("M-28-46h38v38h-38Z", TIMBER, 2), arch(21, 0, 14, 36, CRIMSON)]
    scene.put(house(62, 44, 3, "#d8b8a0", SLATE, ground_floor=[rect(-31, -52, 62, 52, FIR), clutter]), 275, 565, 3.2)
    scene.lamplight(205, 480, 150)
    scene.paint(stroke("M145 265H40M145 225Q110 262 60 262M55 265V310M120 265V310M87 265V365", SOOT, 4),
                [[glow(x, y, 50), ball(x, y, 25, GOLD)] for x, y in ((55, 325), (120, 325), (87, 380))])
    scene.put(cat(), 95, 590, 1.4)


@first_age.card(512, (205, 430))
def ferry_toll(scene):
    scene.seascape(400, sun=(215, 270), size=44)
    scene.float([pole(120), place(lantern(), 0, -122)], 50, 440, 0.9)
    scene.paint(stroke("M50 345Q170 400 335 290", SAND, 2.5))
    scene.float(barge([place(ox(LINEN), -30, -13, 0.55), place(person(HAIL, OCHRE, "hood", NAVY), 36, -13, 0.7)]), 165,
                480, 1.35)
    scene.put(jetty(120, 60), 345, 640, 1.7)
    scene.put([pole(150, width=9), place(lantern(70), 0, -153), line(TIMBER, 4, (0, -76), (-42, -76))], 338, 590, 2)
    scene.put([bucket(GOLD), [place(coin(5, FLAME), x, y) for x, y in ((-6, 15), (5, 14), (0, 9))]], 265, 436, 2.6)


@first_age.card(513, (205, 370))
def truce_buoy(scene):
    scene.sky(450, (110, 330), 52)
    scene.water(450)
    scene.float(carrack(), 345, 456, 0.4, 0.5)
    scene.waves(500, 0.7)
    white = path("M0 0Q16-8 30 0T62 0Q56 18 62 38Q46 46 30 38T0 38Z", PALE)
    scene.put([stroke("M-28-24L-10-92H10L28-24M-23-42H23", CRIMSON, 5), place(bell(GOLD), 0, -86, 0.8),
               line(LINEN, 2.6, (0, -92), (0, -156)), place(white, 1, -154),
               lathe([(30, -12), (44, 8), (38, 26)], CRIMSON), hoop(43, 12, LINEN, 8)],
              215, 545, 2.3, rotate=-7)
    scene.waves(560)
    scene.scatter(flier(), (330, 350, 0.9), (80, 200, 0.7))


@first_age.card(514, (205, 430), strip=385)
def press_gang(scene):
    scene.sky(420, (205, 250), 40, clouds=1)
    scene.water(400)
    scene.put(carrack(), 205, 425, 0.85, 0.45)
    scene.paving(440, GRANITE)
    scene.put(house(60, 50, 5, "#8a8098", SLATE), 10, 490, 2.1)
    scene.put(house(60, 50, 5, "#8a8098", SLATE), 425, 500, 2.2)
    scene.put(lantern(110), 105, 320, 1.3)
    scene.paint([path(f"M{x - 22} 545L{x - 70} 620H{x + 30}L{x + 22} 545Z", SOOT, opacity=0.45) for x in (140, 270)])
    cudgel = path("M-1.5 6L-4.5-26Q0-33 4.5-26L1.5 6Z", OAK)
    scene.put(person(SWING, CRIMSON, "cap", NAVY, cudgel, beard=SOOT), 135, 548, 1.9)
    scene.put(person(HAIL, NAVY, "feather", SOOT, cudgel, skin=TAN, cloak=SOOT), 280, 548, 1.8, flip=True)
    scene.put(drum(), 205, 600, 1.4)


@first_age.card(515, (205, 350), strip=235)
def lantern_fair(scene):
    scene.sky(440, (330, 110), 22, clouds=0)
    scene.town(450, 0.5, 1.2)
    scene.quay(480, height=22)
    for x, colour in ((70, CRIMSON), (205, OCHRE), (340, TEAL)):
        scene.put(stall(colour, [place(pot(), at, 0, 0.3) for at in (-24, -12, 24)], person(OFFER, colour, "cap")), x,
                  470, 1.35)
        scene.lamplight(x, 430, 90)
    for points, size in ((((-10, 290), (200, 325), (410, 280)), 1.1), (((-30, 150), (200, 215), (430, 170)), 2.2)):
        cord = smooth(points, 3 if size > 2 else 4)
        scene.paint(line(SOOT, 1.5, *cord),
                    [place(paper_lantern((EMBER, "#E8404C", "#F8A838")[i % 3]), x, y, size)
                     for i, (x, y) in enumerate(cord)])
    couple = [place(waist_up(person(HAIL, ROSE, "bun")), -16, -10, 0.5),
              place(waist_up(person(STAND, AZURE, "cap")), 14, -10, 0.5, flip=True),
              place(paper_lantern(), 48, -48, 0.7)]
    scene.float(rowboat(cargo=couple), 195, 580, 1.9)


@first_age.card(516, (205, 420), strip=520)
def eavesdroppers_loft(scene):
    scene.room("#7a5c54", [(205, 420, 200, 260)], stone=False)
    scene.paint(path("M0 0H190L0 300ZM400 0H220L400 300Z", shade(TIMBER)),
                stroke("M205-20L-10 320M205-20L420 320", OAK, 22))
    scene.table(470)
    horn = lathe([(2, 0), (3, 40), (8, 74), (16, 94), (32, 110)], GOLD, shade(BRASS, 2), shine=0.5)
    scene.put([stroke("M0 0q0 14-14 14", BRASS, 4), horn], 130, 500, 1.8, rotate=42)
    scene.put(candle(), 340, 535, 1.7)
    scene.put(mask(CRIMSON), 215, 525, 1.9, rotate=-8)


@second_age.card(520, (205, 420), strip=505)
def bonded_store(scene):
    scene.square(500, sun=(60, 190))
    barred = [[arch(x, -62, 16, 22, PANE), stroke(f"M{x - 4} -62v-21M{x + 4} -62v-21M{x - 8} -72h16", SOOT, 1.6)]
              for x in (-34, 0, 34)]
    front = [barred, arch(0, 0, 70, 56, LIMESTONE), clip(arch(0, 0, 62, 52, None), boards(62, 52, TIMBER, 8))]
    scene.put(hall(104, 60, 92, BRICK, SLATE, front=front, style="gable", gable=circle(0, -18, 8, PANE)), 235, 530, 2.4)
    scene.paint(chain((85, 410), (190, 440), (300, 425), link=16, colour=STEEL), glow(190, 490, 130))
    scene.put(padlock(GOLD), 190, 425, 2.2)
    scene.put(barrel(), 345, 595, 1.6)
    scene.put(crate(), 60, 595, 1.4)


@second_age.card(521, (205, 440), strip=515)
def dice_hulk(scene):
    scene.seascape(400, sun=(100, 220), size=38)
    hulk = modelled("M-92-78H-50V-56Q10-46 92-66Q84-14 60 1H-68Q-88-26-92-78", OAK,
                    stroke("M-92-52Q0-34 92-54M-92-22Q0-6 92-24", TIMBER, 3),
                    [rect(x - 5, -37 - x * x / 900, 10, 11, PANE) for x in spaced(7, 150)],
                    [rect(x, -71, 7, 11, PANE) for x in (-84, -73, -62)])
    scene.float([stroke("M-14-50V-104M44-50V-84", TIMBER, 6), rect(-40, -70, 70, 22, PLASTER),
                 path("M-46-68L-36-84H26L36-68Z", TILE), hulk,
                 [place(lantern(), x, y, 0.5) for x, y in ((-88, -78), (86, -66), (-14, -104))]],
                205, 455, 1.9)
    scene.table(540, TIMBER)
    scene.put(die("#ffffff"), 135, 572, 1.9)
    scene.put(die(CRIMSON, PALE), 285, 556, 1.7, rotate=-16)


@second_age.card(522, (205, 400))
def consuls_villa(scene):
    scene.countryside(470, sun=(90, 220))
    scene.road(490, 180, 200, 110)
    flags = [place(flag(colour, 44 + i % 2 * 12), x, -80 + x / 9)
             for i, (x, colour) in enumerate(zip(spaced(5, 140), (CRIMSON, GOLD, AQUA, PALE, EMERALD)))]
    scene.put([flags, hall(130, 56, 68, "#ffffff", TILE, 5),
               moved(portico(54, 34, 4, colour="#ffffff", roof=TILE), z=-40)],
              205, 490, 2.05)
    scene.scatter(poplar(FIR), (25, 560, 2.9), (380, 570, 3.1))
    scene.scatter(bush(), (95, 560, 1.3), (315, 570, 1.3))


@second_age.card(523, (205, 370), strip=490)
def privateer(scene):
    scene.sky(470, (195, 310), 118, clouds=2)
    scene.water(460)
    scene.waves(490, 0.7)
    crew = place(waist_up(person(HAIL, CRIMSON, "feather", SOOT, sword(30))), -30, -11, 0.4)
    scene.put([sloop("#34304a", TIMBER, CRIMSON, crew, jib="#34304a"),
               [place(sword(), x, -48, 0.6, turn) for x, turn in ((-22, 35), (-8, -35))],
               [circle(x, -5, 2, FLAME) for x in spaced(5, 64)]],
              180, 545, 3.1, rotate=11)
    scene.waves(562, 1.2)


@second_age.card(524, (215, 350), strip=285)
def pigeon_post(scene):
    scene.sky(520, (270, 260), 80)
    scene.town(570, 0.5, 1.3)
    scene.town(640, 0.1, 1.6)
    holes = [[arch(x, y, 10, 14, SOOT), rect(x - 8, y, 16, 2, OAK)] for y in (-10, -36) for x in (-18, 0, 18)]
    scene.put([rect(-5, 0, 10, 90, TIMBER), stroke("M-26 0L0 30L26 0", TIMBER, 4), block(60, 40, 58, OCHRE, holes),
               place(hip_roof(60, 40, 40, TILE), 0, -58), place(fowl("#6c84b4", ROSE), 0, -97, 0.42)],
              125, 500, 2.1)
    letter = [rect(-11, 0, 22, 15, PALE), stroke("M-11 0L0 9L11 0", OAK, 0.8), circle(0, 9, 2.6, CRIMSON)]
    for x, y, size in ((262, 300, 2.2), (310, 450, 1.2)):
        scene.put([flier("#6c84b4", NAVY), place(letter, 36, 1, 1, 14)], x, y, size, rotate=-12)


@second_age.card(525, (215, 420))
def harbour_dues(scene):
    scene.sky(400, (110, 220))
    scene.water(400)
    for x, y, size, far in ((205, 404, 0.3, 0.55), (150, 412, 0.5, 0.35), (62, 440, 0.85, 0.1)):
        scene.float(cog(), x, y, size, far)
    scene.float(block(170, 110, 22, LIMESTONE, masonry(170, 22, LIMESTONE)), 285, 600, 1.9)
    scene.put([house(56, 50, 2, PLASTER, TEAL, timbered=False),
               place(turret(8, 22, roof=TEAL, grounded=False), 0, -90)],
              315, 535, 2.1)
    tariff = [[place(ware, -15, y + 6, 0.26), [place(coin(4, FLAME), 1 + i * 8, y) for i in range(count)]]
              for y, ware, count in ((-72, sack(), 1), (-55, barrel(), 2), (-38, crate(), 3))]
    scene.put([stroke("M-24 0V-86M24 0V-86", OAK, 4), rect(-29, -86, 58, 60, PINE), rect(-26, -83, 52, 54, SOOT),
               tariff, place(lantern(), 0, -86, 0.6)],
              195, 562, 1.9)


@second_age.card(526, (205, 420))
def dry_dock(scene):
    scene.seascape(430, sun=(90, 220))
    scene.paving(480, SLATE)
    scene.put(crane(place(log(50, 4), -22, 14), 80, 190), 365, 490, 1.7, 0.4, flip=True)
    scene.put(scaffold(70, 100), 75, 500, 1.3, 0.35)
    scene.put(group(hull_frame(), transform="scale(1 1.35)"), 200, 550, 1.85)
    scene.put(ladder(80), 270, 575, 1.5, rotate=-12)
    scene.put(person(SWING, CRIMSON, "cap", holds=hammer()), 120, 595, 1.1)
    scene.put(brazier(), 345, 600, 1.3)


@third_age.card(530, (205, 430), strip=510)
def masked_ball(scene):
    scene.sky(430, (40, 120), 16, clouds=0)
    for x, y, colour, radius in ((120, 200, "#F870A0", 70), (290, 160, FLAME, 85), (350, 280, "#70E0D8", 45)):
        scene.put(firework(colour, radius), x, y)
    scene.water(430)
    scene.float([hall(200, 40, 62, ROSE, SLATE, 9, style="flat", pointed=True), place(cupola(24, GOLD), 0, -68)], 205,
                435, 1.6)
    scene.paint(line(GOLD, 4, (70, 520), (95, 625)))
    scene.put(mask(PALE), 305, 550, 1.7, rotate=14)
    scene.put(mask(GOLD, (TEAL, CRIMSON, PLUM)), 150, 515, 2.4, rotate=-10)


@third_age.card(531, (205, 380), strip=385)
def debtors_gaol(scene):
    scene.sky(460, (290, 210), 50)
    scene.water(460)
    cells = [[arch(x, y, 13, 18, PANE if (x + y) % 3 else SOOT),
              stroke(f"M{x - 3} {y}v-18M{x + 3} {y}v-18M{x - 7} {y - 8}h14", SOOT, 1.5)]
             for x in (-28, 0, 28) for y in (-44, -73)]
    scene.float([crag(170, 30, "#6c7084"),
                 place([place(turret(17, 124, "#9a9ca8", SOOT, None, grounded=False), -62, -4),
                        wall(92, 100, "#9a9ca8", 60, [cells, gateway(24, 30)])],
                       12, -32)],
                205, 545, 2)
    scene.mist(540)
    scene.waves(572)
    scene.birds(80, 170, SOOT)


@third_age.card(532, (205, 410), strip=445)
def treaty_island(scene):
    scene.sky(440, (205, 260), 56, rays=True)
    scene.water(430)
    scene.float(carrack(trim=CRIMSON, sail=ROSE), 35, 450, 0.9, 0.2)
    scene.float(carrack(trim=AZURE, sail=AQUA), 372, 450, 0.9, 0.2, flip=True)
    envoys = [place(person(OFFER, CRIMSON, "crown", robe=True), -14, -8, 0.48),
              place(person(OFFER, AZURE, "feather", robe=True, skin=DARK), 14, -8, 0.48, flip=True)]
    pavilion = [cylinder(50, 7, "#ffffff"), glow(0, -36, 60, strength=0.9), envoys,
                [place(column(62, 3.4, "#ffffff"), x, -5) for x in (-44, -30, 30, 44)], cylinder(50, 7, "#ffffff", 66),
                dome(44, "#ffffff", 73, 0.8), place(flag(PALE, 22), 0, -107)]
    scene.float([crag(140, 12, GRANITE, GRASS), place(pavilion, 0, -14)], 205, 545, 2.1)


@third_age.card(533, (205, 380), strip=475)
def fire_ships(scene):
    scene.sky(450, (50, 150), 20, clouds=0)
    scene.water(450)
    scene.put(smoke("#4c4058", 0.9), 190, 300, 2.8)
    scene.float([cog(IRON, colour=SOOT), place(fire(), 0, -30, 2)], 350, 462, 0.55, 0.3)
    scene.lamplight(205, 400, 300)
    scene.float([[place(fire(), x, -30, size) for x, size in ((-50, 2), (52, 1.8), (0, 3))],
                 carrack("#5c4444", "#3c2830", EMBER),
                 [place(fire(30), x, y, size)
                  for x, y, size in ((-60, -44, 0.8), (-14, -28, 1.1), (36, -30, 0.8), (14, -128, 0.9), (62, -100, 0.7),
                                     (-52, -98, 0.6))]],
                195, 535, 1.65)
    scene.paint([circle(60 + i * 53 % 300, 130 + i * 71 % 220, 1.5 + i % 3 * 0.7, FLAME) for i in range(26)])


@third_age.card(534, (205, 400), strip=385)
def spice_fleet(scene):
    scene.seascape(420, sun=(300, 190), size=36)
    scene.float(cog(EMERALD, LINEN), 65, 440, 0.9, 0.3)
    scene.float(cog(PLUM, GOLD), 335, 465, 1.15, 0.15)
    star = [circle(0, 0, 24, CRIMSON), polygon(star_points(0, 0, 22, 9, 8), GOLD)]
    scene.float([[place(sack(contents=spice), x, -22, 0.5) for x, spice in ((-18, EMBER), (4, FLAME), (26, CRIMSON))],
                 cog("#ffb640", emblem=star, trim=TEAL), place(lantern(), -66, -54, 0.5)],
                185, 570, 2.1)


@third_age.card(535, (205, 400), strip=365)
def salvage_bell(scene):
    scene.sky(170, (90, 110), 24, clouds=1)
    scene.put(barge(place(wheel(22), 0, -34)), 215, 172, 1.3)
    scene.deep(170)
    scene.put(hull_frame(), 340, 545, 1.1, 0.6, rotate=-18)
    scene.paint(chain((205, 170), (205, 210), (205, 262), link=13),
                path("M120 430H290L350 590H60Z", linear((0, GLEAM, 0.6), (1, GLEAM, 0.05))))
    scene.put([lathe([(46, 0), (41, 14), (36, 52), (22, 76), (4, 84)], "#f0a850", shine=0.5), hoop(44, 6, IRON, 5),
               hoop(35, 56, IRON, 3), circle(-4, -30, 16, IRON), circle(-4, -30, 12, FLAME),
               clip(circle(-4, -30, 12), place(person(hat="cap"), -5, 62, 1))],
              205, 425, 2.05)
    scene.put([chest(), glow(0, -44, 50)], 195, 585, 1.6, rotate=-6)
    scene.scatter(frond(EMERALD, 8), (25, 620, 2.2), (380, 630, 1.7))
    scene.scatter(fish(GOLD), (60, 300, 0.7), (85, 335, 0.5), (345, 280, 0.6))


@third_age.card(536, (205, 410), strip=455)
def blockade(scene):
    scene.sky(400, (205, 220), 36)
    scene.town(400, 0.5, 0.8)
    scene.water(400)
    for x, y, size, far in ((30, 430, 0.65, 0.4), (370, 430, 0.65, 0.4), (195, 505, 1.4, 0)):
        scene.float(carrack(guns=True, colour=SOOT, trim=GOLD, emblem=place(shield(), scale=1.2)), x, y, size, far)
    scene.paint(chain((20, 540), (130, 578), (270, 578), (380, 540), link=16, colour=STEEL))
    scene.scatter([turret(22, 60, roof=None, pennant=None, grounded=False), place(brazier(), 0, -70, 0.7)],
                  (12, 625, 1.6), (388, 625, 1.6))


@third_age.card(537, (205, 370), strip=460)
def admiralty(scene):
    scene.square(520, sun=(300, 200), size=34)
    scene.lamplight(205, 300, 190)
    crown = [block(40, 40, 30, "#ffffff", arcade(38, 4, 22, -3), arcade(38, 4, 22, -3)), dome(17, GOLD, 32),
             path("M-4-46L0-132L4-46Z", FLAME), polygon(star_points(0, -134, 9, 2.5, 4), GLEAM)]
    scene.put([hall(220, 36, 46, AZURE, SLATE, 11),
               moved([block(68, 50, 76, MARBLE, [gateway(30, 44), dial(0, -62, 8), rect(-34, -76, 68, 4, MARBLE)]),
                      place(crown, 0, -76)],
                     z=-14)],
              215, 525, 2)
    scene.put(anchor(GOLD), 75, 605, 1.3, rotate=-12)
    scene.put(anchor(GOLD), 335, 610, 1.3, rotate=12)


@third_age.card(538, (205, 370), strip=385)
def sailors_chapel(scene):
    scene.sky(470, (70, 260), 36)
    scene.water(460)
    scene.put(crag(380, 150, "#7c8098", GRASS, 9), 250, 610)
    strakes = stroke("M-90-8Q0-20 90-8M-90-16Q0-34 90-16M-90-26Q0-48 90-26", TIMBER, 1.2)
    hull = [stroke("M-70-14Q-64-46-40-48H42Q72-44 84-4", TIMBER, 5),
            modelled("M-76 2Q-68-42-40-45H42Q70-40 82 2Z", "#c98848", strakes, stroke("M-80 0H84", CRIMSON, 7))]
    scene.put([place([tower(20, 116, "#ffffff", SLATE, pennant=None), place(anchor(GOLD), 0, -140, 0.2)], -52, -10),
               block_shadow(120, 44, 46),
               block(120, 44, 46, "#ffffff",
                     [masonry(120, 46, LINEN), arcade(110, 4, 26, -10, pointed=True, fill=0.45)], door(colour=PANE)),
               place(hull, -2, -46, 1, 5)],
              235, 458, 1.85)
    scene.waves(580)
    scene.put(flier(), 330, 210, 0.7)
