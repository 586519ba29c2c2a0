#!/usr/bin/env bash
# reach_home.sh PNG: starts the game through ./play on a virtual screen (Xvfb), waits until its Home screen is up, and
# saves that screen as PNG. Fails when Home does not come within the time, or when the screen shows nothing.
# It keeps its own data folder, so the player's settings and private server are left alone.
set -euo pipefail
[[ $# == 1 ]] || { echo "usage: reach_home.sh PNG" >&2 && exit 2; }
project=$(cd "$(dirname "$(readlink -f "$0")")/../.." && pwd)
png=$(readlink -m "$1")
patience=${PATIENCE:-600} # seconds; ./play may still have a little to build
scratch=$(mktemp -d /tmp/tollgard-home-XXXXXX)
export XDG_DATA_HOME=$scratch/data
folder=$XDG_DATA_HOME/tollgard/server
server=("$project/build/release/bin/tollgard-server" --data-dir "$folder")
xvfb= game=

# Asks a process to end, and insists after ten seconds.
end() {
    local i
    kill "$1" 2>/dev/null || return 0
    for ((i = 0; i < 100; i++)); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -s KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

finish() {
    [[ -z $game ]] || end "$game"
    [[ -z $xvfb ]] || end "$xvfb"
    # The private server leaves once the game has let go of its lock, and takes its address with it.
    for ((i = 0; i < 100; i++)); do
        [[ -e $folder/address ]] || break
        sleep 0.1
    done
    rm -rf "$scratch"
}
trap finish EXIT

mkdir -p "$scratch/screen"
Xvfb -displayfd 3 -screen 0 1600x900x24 -fbdir "$scratch/screen" -nolisten tcp 3>"$scratch/display" \
    2>"$scratch/xvfb.log" &
xvfb=$!
for ((i = 0; i < 100; i++)); do
    [[ -s $scratch/display ]] && break
    sleep 0.1
done
[[ -s $scratch/display ]] || { cat "$scratch/xvfb.log" >&2 && echo "Xvfb did not start" >&2 && exit 1; }
export DISPLAY=:$(<"$scratch/display")

"$project/play" --size 1600x900 >"$scratch/play.log" 2>&1 &
game=$!

# The game tells its server of each screen that it shows; Home is the first one after the start.
reached=0
for ((i = 0; i < patience * 2; i++)); do
    if [[ -s $folder/address ]] && "${server[@]}" events 2>/dev/null | grep -q '"Home"'; then
        reached=1
        break
    fi
    kill -0 "$game" 2>/dev/null || break
    sleep 0.5
done
if ((!reached)); then
    echo "The Home screen did not come; the game said:" >&2
    tail -n 40 "$scratch/play.log" "$folder/log" >&2 2>/dev/null || true
    exit 1
fi
sleep 3 # Let it draw a few frames.

# Xvfb keeps its screen as an XWD file in the folder given by -fbdir.
/usr/bin/python3 - "$scratch/screen/Xvfb_screen0" "$png" <<'EOF'
import struct
import sys

from PIL import Image

data = open(sys.argv[1], "rb").read()
header = struct.unpack(">25I", data[:100])
size, width, height, byte_order, bits, line, colours = (header[i] for i in (0, 4, 5, 7, 11, 12, 19))
pixels = data[size + 12 * colours:]
assert bits == 32, f"{bits} bits a pixel"
image = Image.frombuffer("RGB", (width, height), pixels, "raw", "BGRX" if byte_order == 0 else "XRGB", line, 1)
image.save(sys.argv[2])
distinct = len(image.getcolors(1 << 24))
if distinct < 64:
    sys.exit(f"The screen shows only {distinct} colours: nothing was drawn")
print(f"Home reached: {width}x{height}, {distinct} colours, saved in {sys.argv[2]}")
EOF
