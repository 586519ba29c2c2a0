#!/usr/bin/python3
"""Plays the scores and effect recipes of assets/audio into Ogg Vorbis files. Only what changed is made again."""

import argparse
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import tomllib
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True

import score  # noqa: E402

SOURCES = Path(__file__).resolve().parents[2] / "assets" / "audio"
SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
RATE = 44100
RING_OUT = 5  # seconds that the last notes of a piece may ring on
CEILING = -3  # dB; leaves room for the encoder's overshoot and for sounds that overlap
MUSIC_LOUDNESS = -26  # dB RMS over the whole piece
EFFECT_LOUDNESS = -17  # dB RMS over the loudest 50 ms


def run(*command):
    result = subprocess.run([str(word) for word in command], capture_output=True, text=True, check=False)
    if result.returncode:
        raise ValueError(f"{command[0]} failed: {result.stderr.strip()}")
    return result.stderr


def sox(*arguments):
    return run("sox", "-R", *arguments)  # -R: the same noise on every run


def measure(file):
    """SoX's levels in dB, by name. Padded, since its 50 ms window needs time to settle."""
    report = sox(file, "-n", "pad", 0.3, 0.3, "stats")
    return {name: float(value) for name, value in re.findall(r"^(.+?) dB +(\S+)", report, re.MULTILINE)}


def play(parts, seconds, reverb, target):
    midi = target.with_suffix(".mid")
    score.write_midi(midi, parts, seconds, reverb)
    run("fluidsynth", "-niq", "-r", RATE, "-g", 0.4, "-C", 0, "-O", "float", "-o", "synth.dynamic-sample-loading=1",
        "-o", "synth.reverb.room-size=0.7", "-o", "synth.reverb.damp=0.4", "-o", "synth.reverb.level=0.7",
        "-F", target, SOUND_FONT, midi)


def encode(source, target, statistic, loudness):
    levels = measure(source)
    sox(source, "-C", 4, target, "gain", min(loudness - levels[statistic], CEILING - levels["Pk lev"]))


def make_music(piece, work, target):
    parts, seconds = score.perform(piece)
    whole, body, tail, loop = (work / f"{name}.wav" for name in ("whole", "body", "tail", "loop"))
    play(parts, seconds + RING_OUT, 70, whole)
    # What still rings at the end is laid under the beginning, where it would be heard on a repeat.
    length = f"{round(seconds * RATE)}s"
    sox(whole, body, "trim", 0, length)
    sox(whole, tail, "trim", length, RING_OUT, "fade", "h", 0, RING_OUT, 1)
    sox("-m", "-v", 1, body, "-v", 1, tail, loop)
    encode(loop, target, "RMS lev", MUSIC_LOUDNESS)


def make_layer(layer, seconds, target):
    raw = target.with_suffix(".raw.wav")
    if "synth" in layer:
        sox("-n", "-r", RATE, "-c", 2, raw, *layer["synth"].split())
    else:
        notes = [score.Note(start, length - 0.005, score.key_of(pitch), 100)
                 for start, length, pitch in score.read_line(layer["notes"])]
        play([(layer, notes)], seconds, 25, raw)
    # The synthesiser starts a few milliseconds late, which a click would make felt.
    sox(raw, target, "norm", -14 + layer.get("gain", 0), "silence", 1, "1s", "-70d", "pad", layer.get("at", 0), seconds)


def make_effect(effect, work, target):
    seconds = effect["seconds"]
    layers = [work / f"{index}.wav" for index in range(len(effect["layers"]))]
    for layer, file in zip(effect["layers"], layers):
        make_layer(layer, seconds, file)
    mixed = work / "mixed.wav"
    sox(*(["-m"] if len(layers) > 1 else []), *layers, mixed, "highpass", 40, "lowpass", 9000, "fade", "h", 0.001,
        seconds, seconds * 0.4)
    encode(mixed, target, "RMS Pk", EFFECT_LOUDNESS + effect.get("level", 0))


def sounds():
    """Yields (file name, maker, recipe)."""
    for file in sorted((SOURCES / "music").glob("*.toml")):
        yield f"music_{file.stem}.ogg", make_music, tomllib.loads(file.read_text(encoding="utf-8"))
    for name, effect in tomllib.loads((SOURCES / "effects.toml").read_text(encoding="utf-8")).items():
        yield f"fx_{name}.ogg", make_effect, effect


def build(name, maker, recipe, out, cache):
    tools = Path(__file__).read_bytes() + Path(score.__file__).read_bytes()
    cached = cache / f"{hashlib.sha1(tools + repr(recipe).encode()).hexdigest()}.ogg"
    if not cached.exists():
        with tempfile.TemporaryDirectory(dir=cache) as folder:
            made = Path(folder) / name
            try:
                maker(recipe, Path(folder), made)
            except ValueError as error:
                sys.exit(f"{name}: {error}")
            made.replace(cached)
    target = out / name
    if not target.exists() or target.read_bytes() != cached.read_bytes():
        shutil.copyfile(cached, target)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="folder of the sounds")
    parser.add_argument("--cache", type=Path, required=True, help="folder of the sounds made earlier")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()

    if not SOUND_FONT.exists():
        sys.exit(f"{SOUND_FONT} is missing: install fluid-soundfont-gm")
    for folder in (options.out, options.cache):
        folder.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(options.jobs) as pool:
        built = list(pool.map(lambda sound: build(*sound, options.out, options.cache), sounds()))
    print(f"{len(built)} sounds")


if __name__ == "__main__":
    main()
