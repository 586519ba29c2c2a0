"""The cards of age II, at noon."""

from kit.palette import lighten
from kit.scenery.album import Album
from kit.scenery.buildings import (arcade, awning, banner, bridge, crane, dial, door, fence, flag, hall, house, turret,
                                   wall, wheel, window)
from kit.scenery.figures import (CARRY, DARK, DIG, FAIR, HAIL, OFFER, STAND, SWING, TAN, WORK, fish, person, pick,
                                 staff, standard, sword, waist_up)
from kit.scenery.goods import (ashlar, barrel, basket, bolt, brick_stack, cask, coil, coin_stack, crate, heap, log,
                               log_pile, sack, skep)
from kit.scenery.light import (AQUA, AZURE, BRASS, BRICK, COPPER, CRIMSON, EARTH, EMBER, EMERALD, FIR, GOLD, GRANITE,
                               GRASS, IRON, LEAF, LIMESTONE, LINEN, MARBLE, MEADOW, NAVY, NOON, OAK, OCHRE, PANE, PINE,
                               PLASTER, PLUM, ROSE, SAND, SLATE, SOOT, STEEL, TEAL, THATCH, TILE, TIMBER, shade, shaded)
from kit.scenery.nature import bush, crag, fir, flower, poplar, rock, smoke, tree
from kit.scenery.props import (anchor, bench, bucket, cog_wheel, crossbow, globe, ladder, lantern, mask, open_book,
                               press, quill, scales, sheet, shield, target, vat, writing)
from kit.scenery.ships import barge, rowboat, sloop
from kit.scenery.solids import (arch, ball, block, block_shadow, boards, cylinder, glow, ground_shadow, lathe, line,
                                masonry, modelled, moved, on_front, on_top, spaced)
from kit.svg import circle, clip, join, path, place, polygon, rect, star_points, stroke

album = Album(NOON)
sprites = album.sprites

HIGH_SUN = (80, 120)
RED_ROCK, ORE = "#d4693c", "#7c4a44"


@album.card(200, (205, 440), strip=500)
def timber_rafts(scene):
    scene.sky(300, HIGH_SUN)
    scene.mountains(280, 130, 0.45)
    scene.woods(305, 0.5, 0.4)
    scene.water(322)
    scene.paint(path("M0 322H150Q190 345 120 372Q110 420 0 450ZM400 322H300Q270 350 335 378Q350 420 400 432Z", GRASS,
                     stroke=SAND, stroke_width=4))
    scene.scatter(fir(), (110, 360, 0.9), (55, 385, 1.3), (10, 420, 1.7), (350, 365, 1), (395, 410, 1.6))
    raft = [[place(log(110, 7), x, x / 9) for x in spaced(7, 98)],
            [line(SAND, 2.5, (x - 50, y - 6), (x + 50, y + 5)) for x, y in ((16, -17), (82, -35))]]
    scene.put(raft, 255, 405, 0.55, 0.15)
    scene.paint(stroke("M24 538Q90 566 225 566Q320 540 396 506", LINEN, 4, stroke_dasharray="40 9 16 9", opacity=0.7))
    scene.put(raft, 135, 545, 1.75)
    scene.put(person(DIG, CRIMSON, "straw", holds=staff(80, 46)), 205, 508, 1.7)


@album.card(201, (205, 420), strip=385)
def brick_fields(scene):
    scene.countryside(400, "#dba268", mountains=False, sun=HIGH_SUN)
    scene.scatter(smoke(), (235, 290, 1.4), (290, 295, 1))
    scene.put([block_shadow(130, 60, 40),
               block(130, 60, 40, BRICK, [masonry(130, 40, BRICK, 4), arcade(120, 4, 20, colour=EMBER, trim=SOOT)]),
               moved(block(104, 44, 26, shade(BRICK, 0.4), masonry(104, 26, BRICK, 4)), y=40)],
              255, 405, 1.6, 0.1)
    scene.scatter(brick_stack(), (30, 425, 0.8), (100, 440, 0.9), (365, 480, 1.2), (50, 500, 1.3))
    scene.put(person(CARRY, AZURE, "straw", load=place(brick_stack(36, 18), -6, -92, 0.7)), 300, 560, 1.6, flip=True)
    scene.put([brick_stack(70, 48), place(brick_stack(36, 12), -10, -49)], 155, 580, 2.1)


@album.card(202, (210, 430), strip=450)
def ironstone_adit(scene):
    scene.countryside(440, sun=HIGH_SUN)
    scene.put(crag(440, 250, "#a88672", GRASS, 5), 240, 470)
    scene.scatter(fir(), (130, 222, 0.8), (320, 220, 1), (365, 224, 0.7))
    scene.ground(468, "#c79c70", tufts=False)
    scene.paint(path("M175 474L185 315H305L315 474Z", SOOT), stroke("M212 460L216 350H282L286 460", TIMBER, 8),
                stroke("M175 474L185 312M315 474L305 312M168 312H322", OAK, 17, stroke_linecap="butt"),
                [line(TIMBER, 4 + 7 * t, (222 - 210 * t, 470 + 150 * t), (282 - 20 * t, 470 + 150 * t))
                 for t in (0.03, 0.16, 0.33, 0.55, 0.85)],
                stroke("M232 468L40 620M272 468L235 620", IRON, 6))
    scene.put(lantern(), 272, 372)
    tub = modelled("M-44-58H44L34-14H-34Z", IRON, stroke("M-44-55H44M-16-58L-13-14M16-58L13-14", STEEL, 3))
    scene.put([ground_shadow(40), place(heap(ORE), 0, -56), tub,
               [place(wheel(12, 6, COPPER), x, -11) for x in (-21, 21)]],
              180, 565, 1.9)
    scene.put(pick(), 335, 560, 2.6, rotate=10)


@album.card(203, (215, 370), strip=335)
def granite_steps(scene):
    scene.countryside(460, "#d9cdb0", sun=HIGH_SUN)
    scene.put(crag(260, 320, "#8490a4", GRASS, 7), 360, 500)
    scene.scatter(fir(), (300, 182, 0.6), (370, 182, 0.8))
    stone = "#c4c6cc"
    for height, x, y in ((190, 345, 490), (130, 325, 520), (62, 305, 552)):
        scene.put(block(190, 90, height, shade(stone, 0.25), masonry(190, height, shade(stone, 0.25), 20),
                        top=rect(-95, -45, 190, 90, MARBLE)),
                  x, y)
    scene.put(ladder(80), 345, 498, rotate=7)
    scene.put(person(SWING, CRIMSON, "cap", holds=pick()), 290, 388, 1.05)
    slung = [stroke("M-18 16L0 0L18 16", SOOT, 1.2), place(block(36, 26, 22, stone), 0, 38)]
    scene.put(crane(slung, 46, 180), 85, 550, 2)
    scene.scatter(ashlar(stone), (300, 605, 1.6), (185, 595, 1.5))


@album.card(204, (205, 410), strip=450)
def highland_sledway(scene):
    scene.sky(400, HIGH_SUN)
    scene.mountains(350, 210, 0.3)
    scene.woods(470, 0.8, 0.4)
    scene.scatter(fir(), (20, 395, 1.6), (75, 410, 1.1))
    scene.paint(path("M0 380Q200 440 400 540V620H0Z", MEADOW),
                path("M0 415Q200 480 400 580V620H330Q160 530 0 480Z", "#e8d8b0"),
                stroke("M0 438Q200 500 400 602M0 460Q180 515 365 620", EARTH, 3),
                path("M0 530Q130 560 230 620H0Z", shade(GRASS, 0.5)))
    sledge = [ground_shadow(56, 0.1), place(log_pile(3, 50, 8), -34, -16), place(ashlar(GRANITE, 36), 30, -17),
              stroke("M-62 0H56Q76 0 74-22M-40 0V-14M0 0V-14M40 0V-14M-60-14H60", OAK, 5),
              stroke("M22-10V-42L44-50", SAND, 2)]
    scene.put(sledge, 205, 505, 2.1, rotate=21)
    scene.put(person(HAIL, CRIMSON, "feather", FIR), 85, 455, 1.35)
    scene.put(rock(), 60, 615, 1.2)


@album.card(205, (205, 370), strip=335)
def red_gorge(scene):
    scene.sky(400, (200, 130))
    scene.put(crag(300, 150, lighten(RED_ROCK, 0.5), seed=8), 200, 440, far=0.3)
    scene.water(435)
    for x, y, width, height, far in ((60, 470, 180, 220, 0.14), (345, 475, 180, 240, 0.14), (-10, 620, 200, 330, 0),
                                     (420, 630, 210, 420, 0)):
        scene.put(crag(width, height, lighten(RED_ROCK, far * 2), "#f0a868", x), x, y, far=far)
    scene.paint(stroke("M45 292V255M362 214V178", TIMBER, 8), stroke("M45 258Q220 320 362 182", SOOT, 2.5))
    for x, y in ((122, 274), (212, 266), (298, 230)):
        scene.put([line(IRON, 2, (0, 0), (0, 22)), ball(0, 0, 4, BRASS), place(heap(BRICK), 0, 38, 0.3),
                   place(bucket(BRICK), 0, 18)],
                  x, y, 2)
    scene.float(sloop(), 200, 540, 0.7)


@album.card(206, (205, 440), strip=465)
def factors_ledger(scene):
    scene.room("#3f7f80", [(205, 390, 230, 270)], stone=False)
    scene.table(470)
    scene.put(scales(place(coin_stack(3), scale=0.7), place(sack(), scale=0.45), GOLD), 262, 490, 1.75)
    scene.put(open_book(), 160, 560, 1.5)
    scene.put(quill(), 325, 560, 1.3)
    scene.sunbeam(150, 240)


@album.card(207, (210, 410), strip=540)
def barge_depot(scene):
    scene.sky(420, HIGH_SUN)
    scene.town(440, 0.5, 1.2)
    scene.quay(470)
    scene.put(house(50, 50, 3, OCHRE, SLATE, timbered=False), 350, 455, 1.7)
    scene.put(house(80, 60, 3, BRICK, SLATE, timbered=False, shutters=EMERALD,
                    ground_floor=arcade(76, 3, 24, trim=LIMESTONE)),
              215, 455, 1.9)
    scene.paint(stroke("M180 228L96 240M176 262L130 236", TIMBER, 7), line(SOOT, 2, (102, 240), (102, 330)),
                stroke("M78 352L102 328L128 350", SOOT, 2))
    scene.put(block(40, 40, 36, PINE, stroke("M-18-2H18V-34H-18ZL18-34", OAK, 4)), 102, 388)
    scene.float(barge([place(barrel(), x, -12, 0.6) for x in spaced(5, 130)], NAVY), 320, 530, 1.1)
    scene.float(barge([[place(crate(), x, -12, 0.75) for x in (-45, -10)], place(crate(), -28, -39, 0.7),
                       [place(sack(), x, -12, 0.7) for x in (28, 52)]], CRIMSON), 175, 585, 1.7)


@album.card(208, (210, 420), strip=470)
def chandlery(scene):
    scene.square(500, sun=HIGH_SUN)
    display = [rect(-46, -44, 92, 44, NAVY), rect(-42, -38, 58, 28, "#f6d488", 3),
               [place(bolt(tone), x, -10, 0.36) for x, tone in ((-36, CRIMSON), (-29, TEAL), (-22, PLUM))],
               [place(lantern(14), x, -11, 0.55) for x in (-8, 7)],
               stroke("M-42-24H16M-27-38v28M-13-38v28M2-38v28", LINEN, 0.8), path("M-45-10H19Q-13 0-45-10", OAK),
               arch(32, 0, 17, 36, OCHRE), place(awning(100, AZURE, 10), 0, -58)]
    scene.put(house(92, 50, 3, PLASTER, TILE, ground_floor=display), 240, 535, 2.9)
    scene.put(anchor(), 345, 595, 1.3, rotate=10)
    scene.scatter(coil(), (95, 580, 1.5), (185, 602, 1.2))
    scene.put(lantern(), 95, 552, 1.7)


@album.card(209, (210, 420), strip=520)
def cider_house(scene):
    scene.countryside(440, mountains=False, sun=HIGH_SUN)
    scene.put(tree(fruit=CRIMSON), 325, 450, 2.7)
    scene.put(house(100, 60, 1, roof=THATCH, gable=False, smoking=True), 160, 460, 2.2)
    scene.put(press(bed=place(vat(GOLD), 0, 2, 0.5)), 300, 575, 1.2)
    scene.put(cask(), 95, 560, 1.4)
    scene.put(basket(CRIMSON), 190, 595, 1.7)
    scene.verge(scale=0.8)


@album.card(210, (205, 400), strip=470)
def weigh_house(scene):
    scene.square(480, sun=HIGH_SUN)
    gable = [[rect(-half, -84 - i * 13, 2 * half, 14, BRICK), rect(-half - 1, -85 - i * 13, 2 * half + 2, 2.5, MARBLE)]
             for i, half in enumerate((46, 37, 28, 19, 9))]
    scene.put([hall(92, 70, 72, BRICK, SLATE, 3, style="gable"),
               on_front([gable, dial(0, -98, 11), place(flag(OCHRE, 18), 0, -136)], -38)],
              235, 480, 2.3)
    scene.put(scales(place(sack(), scale=0.75), [cylinder(11, 16, IRON), ball(0, -20, 4.5, IRON)], GOLD), 195, 595,
              1.95)


@album.card(211, (205, 380), strip=360)
def puppet_theatre(scene):
    scene.square(490, sun=HIGH_SUN)
    scene.bunting(170, (CRIMSON, GOLD, LINEN, EMERALD))
    curtain = modelled("M-42-112H-4Q-10-84-34-76Q-30-62-32-52H-42Z", CRIMSON,
                       stroke("M-16-112Q-20-90-36-78M-28-112Q-29-92-38-80", shade(CRIMSON), 1), depth=2)
    stage = [[rect(x - 6, -120, 12, 120, (AZURE, LINEN)[i % 2]) for i, x in enumerate(spaced(8, 96))],
             rect(-42, -112, 84, 62, NAVY), glow(0, -70, 44),
             stroke("M-15-112V-92M-4-112V-90M16-112V-92M7-112V-80", LINEN, 0.4),
             place(person(HAIL, GOLD, "plume", CRIMSON, sword(26)), -15, -53, 0.4),
             place(person(OFFER, ROSE, "crown", robe=True), 17, -53, 0.4, flip=True), curtain,
             place(curtain, flip=True), rect(-51, -53, 102, 6, GOLD),
             path("M-52-112V-122Q-24-120 0-142Q24-120 52-122V-112Z", GOLD), place(mask(CRIMSON), 0, -123, 0.3)]
    scene.put([block_shadow(96, 40, 120), block(96, 40, 120, AZURE, stage)], 215, 545, 2.6)
    for x, coat, hat in ((90, OCHRE, "cap"), (165, EMERALD, "bun"), (320, PLUM, "straw")):
        scene.put(waist_up(person(HAIL if x < 100 else STAND, coat, hat)), x, 625, 1.9, flip=x > 200)


@album.card(212, (210, 410))
def almshouses(scene):
    scene.countryside(440, mountains=False, sun=HIGH_SUN)
    scene.put(tree(), 350, 430, 2.2, 0.2)
    for i, colour in enumerate((AZURE, CRIMSON, EMERALD)):
        chimney = place([block(8, 8, 62, BRICK), place(block(11, 11, 4, LIMESTONE), 0, -62),
                         i == 1 and place(smoke(), 0, -66, 0.5)],
                        27, -40)
        scene.put([chimney,
                   house(50, 44, 1, ("#f6e8c8", "#f0c9a4", "#f4dfa0")[i], TILE, timbered=False,
                         ground_floor=[door(-10, colour=colour), window(12, -10)])],
                  85 + i * 118, 465 + i * 14, 2.4)
    scene.paint(path("M0 500L400 548V578L0 524Z", SAND))
    scene.put(bench(), 150, 580, 2)
    scene.put(person(STAND, PLUM, "hood", LINEN, staff(2, 58), robe=True), 265, 585, 1.35, flip=True)
    scene.verge(flower(ROSE), 1.6)


@album.card(213, (215, 380), strip=348)
def crossbow_butts(scene):
    scene.countryside(420, sun=HIGH_SUN)
    scene.put(fence(11), 200, 432, 1.9, 0.15)
    scene.put(target(), 75, 450, 1.1, 0.15)
    scene.put(target(), 255, 510, 2.9)
    scene.paint(stroke("M95 620L130 520L165 620", TIMBER, 8))
    scene.put(crossbow(), 135, 510, 1.9, rotate=36)
    scene.put(flag(CRIMSON, 60), 355, 560, 1.6)


@album.card(214, (205, 410))
def fountain_square(scene):
    scene.square(450, sun=(200, 110))
    for x, colour, roof in ((15, ROSE, SLATE), (110, PLASTER, TILE), (300, OCHRE, TILE), (395, PLASTER, SLATE)):
        scene.put(house(48, 40, 4 if abs(x - 200) > 150 else 3, colour, roof, timbered=False), x, 455, 1.5, 0.2)

    def basin(radius, y):
        falls = "".join(f"M{x:.1f} {-y}q{x * 0.22:.1f} 2 {x * 0.26:.1f} 40"
                        for x in (-radius, -radius * 0.5, radius * 0.5, radius))
        return [lathe([(11, y - 42), (6, y - 30), (8, y - 16), (radius * 0.8, y - 8), (radius, y)], MARBLE, AQUA),
                stroke(falls, "#c8f2f4", 2.6)]

    scene.put([ground_shadow(70, 0.2), cylinder(76, 18, LIMESTONE), cylinder(80, 5, MARBLE, 17, AQUA), basin(44, 64),
               basin(24, 106), place(fish(GOLD), 0, -122, 0.55, -90),
               stroke("M0-138q-12-26-22 24M0-138q12-26 22 24M0-138v-18", "#e4fafa", 2.4)],
              205, 560, 2.15)


@album.card(215, (205, 340), strip=265)
def toll_tower(scene):
    scene.sky(430, HIGH_SUN)
    scene.mountains(400, 120)
    scene.hills(420, LEAF, 0.4, trees=8)
    scene.water(440)
    scene.float([crag(130, 26, GRANITE, GRASS), place(turret(13, 62, pennant=None, grounded=False), 36, -26),
                 place(turret(30, 124, roof=None, grounded=False), -4, -26), place(door(), -12, -21),
                 banner(6, -140, length=36)],
                205, 530, 2.05)
    scene.float(sloop(OCHRE), 60, 565, 0.8)
    scene.birds(300, 220, LINEN)


@album.card(216, (205, 440))
def river_patrol(scene):
    scene.sky(400, HIGH_SUN)
    scene.hills(360, MEADOW, 0.5, trees=6)
    scene.put(wall(300, 40), 0, 392, far=0.4)
    scene.put(turret(), 140, 400, 1.1, 0.35)
    scene.water(405)
    crew = [[place(waist_up(person(WORK, CRIMSON, "helm", skin=skin)), x, -13, 0.42)
             for x, skin in ((-30, FAIR), (-12, DARK), (6, TAN))],
            place(person(STAND, CRIMSON, "plume", GOLD, standard(), cloak=NAVY), 29, -9, 0.55)]
    scene.float([rowboat(TIMBER, BRASS, crew),
                 [[line(PINE, 1.5, (x + 7, -9), (x - 9, 12)), place(shield(*tones), x, -10, 0.45)]
                  for x, tones in zip(spaced(5, 80), ((CRIMSON, GOLD), (LINEN, NAVY)) * 3)]],
                195, 510, 3.4)
    scene.waves(572)


@album.card(217, (205, 380))
def water_gate(scene):
    scene.sky(450, (200, 130))
    scene.town(450, 0.5)
    scene.water(450)
    grid = stroke("".join(f"M{x:.0f} -76v42" for x in spaced(7, 70)) + "M-36-42h72M-36-53h72M-36-64h72", TIMBER, 2.2)
    scene.float([grid, bridge(96, 104, 1), [rect(x - 4, -118, 8, 9, LIMESTONE) for x in spaced(5, 70)],
                 place(shield(), 0, -95, 0.7), [place(turret(23, 128, grounded=False), x) for x in (-60, 60)]],
                205, 520, 2)
    scene.float(rowboat(cargo=place(waist_up(person(HAIL, OCHRE, "cap")), 0, -10, 0.6)), 200, 560, 1.1)


@album.card(218, (205, 420))
def canal_lock(scene):
    scene.countryside(360, mountains=False, sun=HIGH_SUN)
    scene.scatter(poplar(), (95, 365, 1.1), (45, 385, 1.6), (315, 365, 1.1), (370, 385, 1.6), far=0.15)
    scene.pool("M170 345H240L310 420H100Z", 345, LIMESTONE)
    scene.put(sloop(CRIMSON), 200, 402, 1.45)
    scene.water(540)
    leaf = [boards(96, 128, OAK, 7),
            stroke("M-46-120H46M-46-66H46M-46-12H46M-46-12L46-120", TIMBER, 7, stroke_linecap="butt")]
    bank = [path("M105 412L0 440V620H20L105 545Z", LIMESTONE),
            clip(path("M105 412L0 440V620H20L105 545Z"), place(masonry(240, 220, LIMESTONE, 16), 50, 620))]
    scene.paint(place(leaf, 153, 545), place(shaded(join(leaf), 0.4), 251, 545, flip=True), bank,
                place(shaded(join(bank), 0.6), 404, 0, flip=True),
                stroke("M190 412L20 392M214 412L384 392", SOOT, 13, stroke_linecap="butt"),
                stroke("M64 397L20 392M340 397L384 392", LINEN, 13, stroke_linecap="butt"),
                stroke("M160 490q-6 20-6 58M244 490q6 20 6 58", "#d8f6f6", 13),
                [circle(125 + i * 17, 552, 9 + i * 5 % 6, "#ffffff") for i in range(10)])
    scene.scatter(cog_wheel(22, BRASS, 4), (118, 432, 1.1), (286, 432, 1.1))


@album.card(219, (210, 400), strip=440)
def printing_shop(scene):
    scene.room("#4f8f8c", [(90, 400, 90, 170)])
    scene.paving(490, BRICK)
    scene.paint(stroke("M0 150Q200 200 400 140", TIMBER, 2))
    for x, y, turn in ((60, 162, 8), (145, 173, 3), (230, 172, -3), (315, 159, -8)):
        scene.put(sheet(), x, y, 1.3, rotate=turn)
    scene.put(press(PINE, on_top([rect(-34, -34, 62, 50, LINEN), place(writing(50, 6, 7, SOOT), -28, -26)])), 235, 565,
              2.35)
    scene.put(block(44, 40, 34, LINEN, stroke("".join(f"M-22 {-y}h44" for y in range(4, 34, 4)), SAND, 1),
                    top=place(writing(32, 5), -16, -12)),
              80, 595, 1.5)
    scene.sunbeam(90, 300)


@album.card(220, (215, 410), strip=335)
def chart_room(scene):
    scene.room(NAVY, [(130, 380, 130, 230)], pointed=True, stone=False)
    scene.table(440)
    scene.put(globe(), 280, 480, 2.3)
    course = "M90 480Q190 484 150 504T210 530T250 556"
    scene.paint(path("M70 470H255L310 560H36Z", LINEN), stroke(course, AZURE, 7),
                stroke("M150 504Q100 520 84 548", AZURE, 3),
                [path(f"M{x} {y}l9-14l9 14Z", EMERALD) for x, y in ((196, 498), (214, 503), (226, 492), (70, 510))],
                polygon(star_points(135, 540, 15, 4, 4), CRIMSON), stroke("M66 470L30 560M258 470L314 560", SAND, 13),
                stroke("M170 520L205 420L248 532", shade(BRASS), 6), stroke("M169 518L204 420L246 530", GOLD, 3),
                ball(205, 418, 9, BRASS))
    scene.sunbeam(130, 260)


@album.card(221, (205, 440), strip=385)
def physic_garden(scene):
    scene.sky(380, HIGH_SUN)
    scene.woods(350, 1.5, 0.3, tree, LEAF)
    scene.paint(rect(0, 315, 400, 110, BRICK), place(masonry(420, 105, BRICK, 9), 200, 420),
                rect(0, 308, 400, 10, LIMESTONE), rect(0, 420, 400, 200, SAND),
                place(door(0, 22, 38, TEAL), 90, 420, 2.2))
    scene.put(bench(), 320, 440, 1.7)
    scene.scatter(skep(), (295, 415, 1.3), (345, 420, 1.3))
    for y, size, colours in ((480, 1, (PLUM, GOLD)), (585, 1.5, (CRIMSON, LINEN))):
        for side, colour in zip((-1, 1), colours):
            scene.put([block(100, 50, 9, OAK, top=rect(-46, -21, 92, 42, TIMBER)),
                       [place(bush(), x, -8, 0.6) for x in spaced(3, 96)],
                       [place(flower(colour), x, -6 + x / 9 + i % 2 * 7, 0.75) for i, x in enumerate(spaced(7, 96))]],
                      205 + side * (75 + 45 * size), y, size)
    scene.put([ground_shadow(24), lathe([(24, 0), (10, 12), (14, 32), (7, 58), (14, 72)], MARBLE),
               cylinder(32, 5, BRASS, 72), path("M-14-77L26-74L14-79Z", SOOT, opacity=0.4),
               modelled("M-18-77L14-106Q6-90 14-77Z", GOLD, depth=2)],
              205, 545, 2)


@album.card(222, (205, 380), NOON[0], strip=425)
def market_bridge(scene):
    scene.sky(470, (200, 130), 46, rays=True, clouds=2)
    scene.town(470, 0.6)
    scene.water(468)
    for x, storeys, colour, roof in ((25, 2, OCHRE, TILE), (110, 3, PLASTER, SLATE), (200, 4, ROSE, TILE),
                                     (290, 3, PLASTER, TILE), (378, 2, AQUA, SLATE)):
        scene.put(house(48, 30, storeys, colour, roof,
                        ground_floor=[rect(-18, -18, 36, 18, PANE),
                                      place(awning(62, (CRIMSON, TEAL)[storeys % 2]), 0, -30, 0.7)]),
                  x, 412, 1.45)
    scene.float(bridge(300, 70, 3), 205, 525, 1.5)
    scene.float(sloop(CRIMSON), 120, 590, 0.85)
