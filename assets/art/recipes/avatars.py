"""The players' avatars: opaque squares that also crop well to a circle."""

from kit.pen import at, dark, dot, fill, symmetric
from kit.portrait import backdrops, face, garments, hair, headwear
from kit.portrait.automaton import automaton
from kit.portrait.colours import (BRASS, BROWN, CHESTNUT, COCOA, CRIMSON, DEEP, FAIR, FLAXEN, GINGER, GOLDEN, LINEN,
                                  MOSS, NAVY, OCHRE, OLIVE, PALE, PINE, PLUM, RAVEN, ROSE, RUDDY, RUST, SKY, SNOW,
                                  STEEL, TAN, TEAL, WOOD)
from kit.portrait.face import (BOLD, BROAD, CALM, HEART, HEAVY, HOOKED, KEEN, KIND, LONG, MERRY, OVAL, ROUND, SLY, SNUB,
                               SQUARE)
from kit.portrait.sitter import Sitter, backdrop, bust
from kit.sprite import Sprite
from kit.svg import document

DEFAULT, COMPUTER = 0, 1000

# Players choose among the ids below the computer's; 1003 is given to early supporters.
SITTERS = {
    1: Sitter(FAIR, SQUARE, KIND, hair.cropped, CHESTNUT, (garments.furs, CRIMSON, LINEN), (backdrops.rays, NAVY),
              hat=(headwear.crown, CRIMSON), beard=hair.trimmed),
    2: Sitter(BROWN, HEART, KIND, hair.cloud, RAVEN, (garments.gown, OCHRE, LINEN), (backdrops.rays, TEAL),
              hat=(headwear.circlet, TEAL), marks=(face.earrings,), woman=True, nose=BROAD, tilt=-4),
    3: Sitter(TAN, OVAL, SLY, hair.shoulder_length, RAVEN, (garments.doublet, NAVY, SKY), (backdrops.rays, OCHRE),
              hat=(headwear.cavalier, CRIMSON), beard=hair.goatee),
    4: Sitter(PALE, OVAL, BOLD, hair.plaits, FLAXEN, (garments.scale_mail, NAVY, STEEL), (backdrops.rays, SKY),
              hat=(headwear.winged_helm, LINEN), woman=True, eyes=SKY),
    5: Sitter(FAIR, LONG, KEEN, hair.shoulder_length, SNOW, (garments.vestment, PLUM, OCHRE), (backdrops.night, PLUM),
              hat=(headwear.star_cap, NAVY), beard=hair.patriarch, old=True, nose=HOOKED),
    6: Sitter(GOLDEN, HEART, CALM, hair.bun, RAVEN, (garments.robe, CRIMSON, LINEN), (backdrops.rays, ROSE),
              marks=(face.pearls,), woman=True, nose=SNUB, tilt=4),
    7: Sitter(DEEP, SQUARE, BOLD, hair.cropped, RAVEN, (garments.uniform, TEAL, LINEN), (backdrops.rays, SKY),
              hat=(headwear.bicorn, NAVY), beard=hair.trimmed, nose=BROAD),
    8: Sitter(FAIR, HEART, MERRY, hair.flowing, GINGER, (garments.tunic, PINE, OCHRE), (backdrops.rays, MOSS),
              hat=(headwear.antlers, MOSS), marks=(face.freckles,), woman=True, nose=SNUB, eyes=PINE, tilt=-4),
    9: Sitter(RUDDY, ROUND, MERRY, hair.bobbed, CHESTNUT, (garments.doublet, PLUM, OCHRE), (backdrops.rays, PINE),
              hat=(headwear.jester_cap, CRIMSON), marks=(face.rosy_cheeks,), nose=SNUB, tilt=5),
    10: Sitter(DEEP, OVAL, MERRY, hair.cropped, RAVEN, (garments.collar_of_beads, TEAL, CRIMSON),
               (backdrops.rays, OCHRE), hat=(headwear.headwrap, CRIMSON), marks=(face.earrings,), woman=True,
               nose=BROAD),
    11: Sitter(GOLDEN, ROUND, KIND, hair.cropped, SNOW, (garments.robe, NAVY, SKY), (backdrops.rays, TEAL),
               hat=(headwear.reed_hat, "#dcb870"), beard=hair.goatee, old=True),
    12: Sitter(FAIR, ROUND, KIND, hair.bun, SNOW, (garments.shawl, NAVY, PLUM), (backdrops.rays, RUST),
               marks=(face.spectacles,), woman=True, old=True, eyes=SKY, tilt=-3),
    13: Sitter(RUDDY, HEAVY, BOLD, hair.tousled, GINGER, (garments.furs, PINE, WOOD), (backdrops.rays, SKY),
               hat=(headwear.fur_hat, CRIMSON), beard=hair.bushy, nose=BROAD, eyes=TEAL),
    14: Sitter(OLIVE, OVAL, BOLD, hair.shoulder_length, COCOA, (garments.armour, TEAL, LINEN),
               (backdrops.rays, CRIMSON), hat=(headwear.morion, SKY), woman=True, eyes=PINE),
    1003: Sitter(TAN, OVAL, KIND, hair.curls, CHESTNUT, (garments.chain_of_office, TEAL, BRASS),
                 (backdrops.night, TEAL), hat=(headwear.wreath, "#f0c040"), beard=hair.trimmed),
}


def _stranger():
    """A cameo of nobody in particular."""
    outline = symmetric("M0,-88 C72,-88 76,10 50,56 Q42,72 30,80 L32,104 C70,126 140,120 152,210 L0,210")
    return dot(0, 0, 132, LINEN, 0.85) + fill(outline, dark(TEAL, 0.45)) + dot(0, 140, 12, BRASS)


def _avatar(avatar_id, scene, figure):
    return Sprite("avatars", avatar_id, document(256, 256, scene, at(210, 270, figure), view=(50, 112, 320, 320)))


def sprites():
    yield _avatar(DEFAULT, backdrops.rays(TEAL), _stranger())
    yield _avatar(COMPUTER, backdrops.workshop(TEAL), automaton())
    for avatar_id, sitter in SITTERS.items():
        yield _avatar(avatar_id, backdrop(sitter), bust(sitter))
