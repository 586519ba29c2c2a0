"""The portraits on the White cards."""

from kit.crops import card_sprites, strip_sprite
from kit.pen import at
from kit.portrait import backdrops, face, garments, hair, headwear, props
from kit.portrait.colours import (AUBURN, BRASS, BROWN, CHESTNUT, COCOA, CRIMSON, DEEP, FAIR, FLAXEN, GINGER, GOLDEN,
                                  GREY, LINEN, MOSS, NAVY, OCHRE, OLIVE, PALE, PINE, PLUM, RAVEN, ROSE, RUDDY, RUST,
                                  SKY, SNOW, SOOT, STEEL, TAN, TEAL, WOOD)
from kit.portrait.face import (BOLD, BROAD, CALM, HEART, HEAVY, HOOKED, KEEN, KIND, LONG, MERRY, OVAL, PROUD, ROUND,
                               SLY, SNUB, SQUARE, STERN)
from kit.portrait.sitter import Sitter, backdrop, bust

CHIEFTAINS = {
    # Old Brannoch
    400: Sitter(RUDDY, SQUARE, CALM, hair.shoulder_length, SNOW, (garments.furs, PINE, "#a8845c"),
                (backdrops.peaks, TEAL), beard=hair.patriarch, prop=props.staff, old=True, nose=HOOKED, eyes=SKY),
    # Ysolde Marr
    401: Sitter(PALE, HEART, KIND, hair.plaits, AUBURN, (garments.gown, ROSE, LINEN), (backdrops.arch, TEAL),
                hat=(headwear.circlet, LINEN), prop=props.fan, marks=(face.pearls,), woman=True, nose=SNUB, eyes=PINE,
                tilt=-5),
    # Tamsin Reed
    402: Sitter(FAIR, HEART, BOLD, hair.bobbed, GINGER, (garments.cloak, PINE, MOSS), (backdrops.forest, "#b8b058"),
                hat=(headwear.hood, PINE), prop=props.bow, marks=(face.freckles,), woman=True, nose=SNUB, eyes=MOSS),
    # Quillon the Sage
    403: Sitter(DEEP, OVAL, KIND, hair.shaven, GREY, (garments.vestment, TEAL, OCHRE), (backdrops.rose_window, PINE),
                prop=props.armillary, marks=(face.spectacles,), old=True, nose=BROAD, tilt=3),
    # Hesper Vane
    404: Sitter(PALE, OVAL, KEEN, hair.bobbed, "#cfd2e0", (garments.vestment, NAVY, "#c8cce8"),
                (backdrops.night, NAVY), prop=props.spyglass, woman=True, eyes=PLUM, tilt=-4),
    # Dunstan Cogg
    405: Sitter(RUDDY, HEAVY, MERRY, hair.tousled, GINGER, (garments.apron, SKY, WOOD), (backdrops.workshop, TEAL),
                hat=(headwear.goggles, SKY), beard=hair.whiskers, prop=props.gear, nose=BROAD),
    # Mother Ansel
    406: Sitter(FAIR, ROUND, KIND, hair.shaven, GREY, (garments.robe, SOOT, GREY), (backdrops.rose_window, PLUM),
                hat=(headwear.wimple, SOOT), prop=props.tablet, woman=True, old=True, eyes=TEAL),
    # Garrick Stonehand
    407: Sitter(TAN, SQUARE, BOLD, hair.cropped, COCOA, (garments.apron, RUST, "#b8a888"), (backdrops.arch, "#a89070"),
                hat=(headwear.skullcap, "#c8bca4"), beard=hair.trimmed, prop=props.hammer, nose=BROAD),
    # Lady Perrin
    408: Sitter(BROWN, OVAL, PROUD, hair.coiled, RAVEN, (garments.gown, NAVY, SKY), (backdrops.town, ROSE),
                hat=(headwear.tall_headdress, "#3868b8"), prop=props.model_house, woman=True),
    # Sergeant Roake
    409: Sitter(OLIVE, SQUARE, STERN, hair.cropped, RAVEN, (garments.scale_mail, CRIMSON, STEEL),
                (backdrops.ramparts, RUST), hat=(headwear.kettle_helm, STEEL), beard=hair.walrus, prop=props.halberd),
    # Mirabane
    410: Sitter(TAN, HEART, MERRY, hair.shoulder_length, RAVEN, (garments.robe, TEAL, ROSE),
                (backdrops.market, CRIMSON), hat=(headwear.turban, "#f0a828"), prop=props.purse,
                marks=(face.earrings,), woman=True, tilt=5),
    # Zenadra
    411: Sitter(DEEP, HEART, SLY, hair.bun, RAVEN, (garments.collar_of_beads, PLUM, BRASS), (backdrops.rays, TEAL),
                prop=props.gold_piece, marks=(face.earrings,), woman=True, nose=BROAD, tilt=-3),
    # Ormelda
    412: Sitter(FAIR, SQUARE, STERN, hair.side_plait, GREY, (garments.armour, NAVY, LINEN), (backdrops.peaks, CRIMSON),
                prop=props.shield, marks=(face.scar,), woman=True, eyes=SKY),
    # Corvessa
    413: Sitter(PALE, HEART, SLY, hair.ponytail, RAVEN, (garments.feathered, PLUM, "#3c4470"),
                (backdrops.town, "#6f9c94"),
                prop=props.crow, woman=True, eyes=MOSS, tilt=4),
    # Tutor Fitch
    414: Sitter(FAIR, LONG, KEEN, hair.shoulder_length, CHESTNUT, (garments.vestment, SOOT, MOSS),
                (backdrops.library, WOOD), hat=(headwear.scholar_cap, SOOT), prop=props.books, nose=HOOKED, tilt=-4),
    # Alderman Boyle
    415: Sitter(RUDDY, HEAVY, PROUD, hair.balding, CHESTNUT, (garments.chain_of_office, PLUM, "#a8845c"),
                (backdrops.town, SKY), beard=hair.moustache, prop=props.key, nose=SNUB),
    # Widow Thessaly
    416: Sitter(OLIVE, LONG, CALM, hair.bun, GREY, (garments.gown, SOOT, PLUM), (backdrops.curtains, CRIMSON),
                hat=(headwear.veil, SOOT), prop=props.letter, woman=True, old=True, tilt=3),
    # Bram Tollkeeper
    417: Sitter(FAIR, ROUND, MERRY, hair.cropped, CHESTNUT, (garments.coat, MOSS, OCHRE), (backdrops.arch, RUST),
                hat=(headwear.flat_cap, WOOD), beard=hair.whiskers, prop=props.coin_box, marks=(face.rosy_cheeks,),
                nose=SNUB, tilt=-5),
    # Sir Odo Pike
    418: Sitter(FAIR, LONG, BOLD, hair.cropped, FLAXEN, (garments.armour, CRIMSON, BRASS), (backdrops.ramparts, SKY),
                hat=(headwear.helmet, CRIMSON), beard=hair.moustache, prop=props.sword, eyes=NAVY),
    # Nessa Larkspur
    419: Sitter(PALE, OVAL, KIND, hair.ringlets, FLAXEN, (garments.gown, SKY, LINEN), (backdrops.forest, ROSE),
                hat=(headwear.garland, "#4a70d0"), prop=props.harp, woman=True, nose=SNUB, eyes=SKY, tilt=6),
    # Jory Oakenshaw
    420: Sitter(RUDDY, SQUARE, KIND, hair.tousled, CHESTNUT, (garments.tunic, RUST, WOOD),
                (backdrops.forest, "#4c9484"),
                hat=(headwear.knitted_cap, MOSS), beard=hair.bushy, prop=props.axe, nose=BROAD),
    # Sabeth Loomis
    421: Sitter(OLIVE, OVAL, CALM, hair.side_plait, COCOA, (garments.shawl, LINEN, TEAL), (backdrops.tapestry, RUST),
                hat=(headwear.kerchief, CRIMSON), prop=props.shuttle, marks=(face.earrings,), woman=True, tilt=-4),
    # Idris Farrow
    422: Sitter(DEEP, LONG, SLY, hair.cropped, RAVEN, (garments.robe, CRIMSON, BRASS), (backdrops.harbour, TEAL),
                hat=(headwear.beret, "#f0bc38"), beard=hair.trimmed, prop=props.scales, nose=BROAD),
    # Marshal Keld
    423: Sitter(GOLDEN, SQUARE, STERN, hair.swept, SNOW, (garments.uniform, NAVY, CRIMSON), (backdrops.rays, CRIMSON),
                beard=hair.walrus, prop=props.baton, marks=(face.eyepatch,), old=True, nose=HOOKED),
    # Doctor Wren
    424: Sitter(GOLDEN, HEART, KEEN, hair.swept, RAVEN, (garments.coat, PINE, MOSS), (backdrops.library, TEAL),
                prop=props.flask, woman=True, nose=SNUB, tilt=4),
    # Provost Halloran
    425: Sitter(FAIR, LONG, STERN, hair.cropped, GREY, (garments.doublet, SOOT, CRIMSON), (backdrops.tapestry, NAVY),
                hat=(headwear.tall_hat, SOOT), beard=hair.goatee, prop=props.seal, old=True),
    # Queen Avelune
    426: Sitter(GOLDEN, OVAL, PROUD, hair.flowing, RAVEN, (garments.furs, TEAL, LINEN), (backdrops.curtains, NAVY),
                hat=(headwear.diadem, MOSS), prop=props.sceptre, marks=(face.pearls,), woman=True, eyes=TEAL),
    # Miser Crake
    427: Sitter(PALE, LONG, SLY, hair.balding, GREY, (garments.shawl, LINEN, "#6a6458"), (backdrops.tapestry, SOOT),
                hat=(headwear.knitted_cap, "#b8b0c8"), beard=hair.stubble, prop=props.candle, old=True, nose=HOOKED,
                tilt=5),
    # Edda Plumb
    428: Sitter(TAN, OVAL, BOLD, hair.shoulder_length, CHESTNUT, (garments.apron, LINEN, TEAL),
                (backdrops.fields, SKY), hat=(headwear.straw_hat, CRIMSON), prop=props.plumb_line, woman=True,
                tilt=-3),
    # Rook the Reaver
    429: Sitter(FAIR, SQUARE, BOLD, hair.crest, AUBURN, (garments.furs, SOOT, GREY), (backdrops.harbour, RUST),
                beard=hair.forked, prop=props.drinking_horn, marks=(face.war_paint,), eyes=SKY),
    # Linnet Chase
    430: Sitter(BROWN, HEART, MERRY, hair.curls, COCOA, (garments.cloak, SKY, LINEN), (backdrops.fields, ROSE),
                hat=(headwear.courier_cap, TEAL), prop=props.chain, woman=True, nose=SNUB, tilt=-6),
    # Magpie Joss
    431: Sitter(OLIVE, OVAL, MERRY, hair.tousled, RAVEN, (garments.patched, WOOD, CRIMSON), (backdrops.night, TEAL),
                beard=hair.stubble, prop=props.lantern, marks=(face.tooth_gap,), nose=HOOKED, tilt=6),
    # Brother Tull
    432: Sitter(FAIR, HEAVY, KIND, hair.tonsure, CHESTNUT, (garments.robe, WOOD, "#6a4428"),
                (backdrops.rose_window, OCHRE), prop=props.loaf, marks=(face.rosy_cheeks,), nose=SNUB, tilt=-3),
    # Fenna Goodbarter
    433: Sitter(FAIR, ROUND, MERRY, hair.coiled, FLAXEN, (garments.shawl, NAVY, RUST), (backdrops.market, PINE),
                hat=(headwear.coif, "#fffaf0"), prop=props.basket, marks=(face.rosy_cheeks,), woman=True, nose=SNUB,
                eyes=SKY, tilt=4),
    # Harbourmaster Gault
    470: Sitter(RUDDY, SQUARE, CALM, hair.cropped, "#b8b8bc", (garments.coat, NAVY, "#3c5c98"),
                (backdrops.harbour, SKY), hat=(headwear.peaked_cap, NAVY), beard=hair.chin_beard, prop=props.pipe,
                old=True, nose=BROAD),
    # Envoy Seraphel
    471: Sitter(BROWN, OVAL, KIND, hair.locks, RAVEN, (garments.robe, LINEN, BRASS), (backdrops.rays, SKY),
                hat=(headwear.wreath, MOSS), prop=props.dove, nose=BROAD, tilt=3),
    # Captain Sable
    472: Sitter(TAN, HEART, SLY, hair.ringlets, RAVEN, (garments.jersey, SOOT, CRIMSON), (backdrops.harbour, PLUM),
                hat=(headwear.tricorn, SOOT), prop=props.cutlass, marks=(face.earrings,), woman=True, tilt=-5),
    # Notary Skein
    473: Sitter(PALE, LONG, PROUD, hair.wig, SNOW, (garments.coat, PLUM, SOOT), (backdrops.library, NAVY),
                prop=props.long_bill, marks=(face.monocle,), nose=HOOKED, eyes=GREY),
    # The Grey Mummer
    474: Sitter(GOLDEN, OVAL, SLY, hair.cropped, COCOA, (garments.cloak, "#7c7c8c", PLUM), (backdrops.curtains, PLUM),
                hat=(headwear.hood, "#8c8c9c"), prop=props.mask, marks=(face.half_mask,), tilt=3),
    # Pilot Ondine
    475: Sitter(GOLDEN, OVAL, BOLD, hair.windblown, AUBURN, (garments.cloak, "#e8b020", OCHRE),
                (backdrops.harbour, NAVY), hat=(headwear.oilskin_hat, "#f4c430"), prop=props.ships_wheel,
                marks=(face.freckles,), woman=True, eyes=TEAL, tilt=-3),
}

EYES = (198, 282)  # Low enough for a hat to clear the card's header.


def sprites():
    for card_id, sitter in CHIEFTAINS.items():
        scene, figure = backdrop(sitter), bust(sitter)
        illustration, _, miniature = card_sprites(card_id, scene + at(*EYES, figure, scale=1.08), EYES, mini_span=300)
        yield illustration
        yield miniature
        # A strip cut from the card would show little but eyes, so the sitter steps back for it.
        yield strip_sprite(card_id, scene + at(*EYES, figure, scale=0.5), EYES)
