"""Turns the notation of assets/audio (see its README) into MIDI."""

import random
import re
from dataclasses import dataclass

import mido

DRUM_CHANNEL = 9
TICKS_PER_SECOND = 960  # at MIDI's default tempo of two beats a second
VOLUME, PAN, REVERB = 7, 10, 91
SEMITONES = dict(zip("cdefgab", (0, 2, 4, 5, 7, 9, 11)))
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
THIRDS = {"": 4, "m": 3, "sus": 5}


@dataclass(frozen=True)
class Note:
    start: float  # seconds
    length: float
    key: int
    velocity: int


def key_of(pitch):
    if pitch.isdigit():
        return int(pitch)
    letter, accidental, octave = re.fullmatch(r"([a-g])([#b]?)(\d)", pitch).groups()
    return 12 * (int(octave) + 1) + SEMITONES[letter] + ACCIDENTALS[accidental]


def chord_key(chord, degree, floor):
    """The key of one degree of a chord whose root is the first at or above `floor`."""
    letter, accidental, kind = re.fullmatch(r"([A-G])([#b]?)(m|sus|)", chord).groups()
    root = floor + (SEMITONES[letter.lower()] + ACCIDENTALS[accidental] - floor) % 12
    octave, step = divmod(degree - 1, 7)
    return root + 12 * octave + {0: 0, 2: THIRDS[kind], 4: 7}[step]


def read_line(text, bar_length=None):
    """Yields (start, length, name) for each note of a line."""
    now, length = 0, 1
    for number, bar in enumerate(text.split("|"), 1):
        for word in bar.split():
            names, _, written = word.partition(":")
            length = float(written or length)
            yield from ((now, length, name) for name in names.split("+") if name != "r")
            now += length
        if bar_length and abs(now - number * bar_length) > 1e-6:
            raise ValueError(f"this bar does not last {bar_length} beats: {bar.strip()}")


def section_notes(score, section):
    """Yields (instrument, beat, length, key, velocity) for one section."""
    tune, beats = score["tunes"][section["tune"]], score["beats"]
    bars = tune["chords"].split()
    if tune["melody"].count("|") + 1 != len(bars):
        raise ValueError(f"the melody and the chords of {section['tune']} differ in length")
    for instrument, octaves in section.get("melody", {}).items():
        for start, length, pitch in read_line(tune["melody"], beats):
            swell = 1 - abs(start / (4 * beats) % 1 - 0.5) * 2  # rises and falls over a phrase of four bars
            yield instrument, start, length, key_of(pitch) + 12 * octaves, 78 + 12 * swell
    for instrument, figure in section["figures"].items():
        floor = score["instruments"][instrument].get("floor")
        for index, bar in enumerate(bars):
            chords = bar.split(",")
            for start, length, name in read_line(score["figures"][figure], beats):
                chord = chords[int(start / beats * len(chords))]
                key = chord_key(chord, int(name), key_of(floor)) if floor else key_of(name)
                yield instrument, index * beats + start, length, key, 70 if start else 80


def perform(score):
    """The notes of each instrument, with a player's small unevenness, and the length of the piece in seconds."""
    dice = random.Random(0)
    beat = 60 / score["tempo"]
    parts = {name: [] for name in score["instruments"]}
    elapsed = 0
    for section in score["sections"]:
        for instrument, start, length, key, velocity in section_notes(score, section):
            parts[instrument].append(Note((elapsed + start) * beat + dice.uniform(0, 0.012), length * beat - 0.015, key,
                                          round(velocity + dice.uniform(-5, 5))))
        elapsed += len(score["tunes"][section["tune"]]["chords"].split()) * score["beats"]
    return [(score["instruments"][name], notes) for name, notes in parts.items()], elapsed * beat


def write_midi(file, parts, seconds, reverb):
    """Writes (instrument, notes) pairs as a MIDI file that lasts at least `seconds`."""
    channels = (channel for channel in range(16) if channel != DRUM_CHANNEL)
    events = [(seconds, mido.MetaMessage("marker", text="end"))]
    for instrument, notes in parts:
        channel = next(channels) if "program" in instrument else DRUM_CHANNEL
        events.append((0, mido.Message("program_change", channel=channel, program=instrument.get("program", 0))))
        controls = {VOLUME: instrument.get("volume", 100), PAN: instrument.get("pan", 64), REVERB: reverb}
        events += [(0, mido.Message("control_change", channel=channel, control=control, value=value))
                   for control, value in controls.items()]
        for note in notes:
            events.append((note.start, mido.Message("note_on", channel=channel, note=note.key, velocity=note.velocity)))
            events.append((note.start + note.length, mido.Message("note_off", channel=channel, note=note.key)))

    track, previous = mido.MidiTrack(), 0
    for time, message in sorted(events, key=lambda event: event[0]):
        tick = round(time * TICKS_PER_SECOND)
        track.append(message.copy(time=tick - previous))
        previous = tick
    mido.MidiFile(ticks_per_beat=TICKS_PER_SECOND // 2, tracks=[track]).save(file)
