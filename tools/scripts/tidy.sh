#!/usr/bin/env bash
# tidy.sh [-j N] [PATH...]: runs clang-tidy with the project's .clang-tidy over the sources of src/, tools/ and tests/
# (or only those below the PATHs), and exits non-zero on any finding. It reads the release build's compile commands, so
# that build must have been configured and built once: the generated headers have to exist.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
root=$PWD
build=${TOLLGARD_BUILD_DIR:-$root/build/release}
jobs=$(nproc)

while (($#)); do
    case $1 in
    -j) jobs=$2 && shift 2 ;;
    -j*) jobs=${1#-j} && shift ;;
    -h | --help) sed -n '2,4s/^# //p' "$0" && exit 0 ;;
    --) shift && break ;;
    -*) echo "usage: tools/scripts/tidy.sh [-j N] [PATH...]" >&2 && exit 2 ;;
    *) break ;;
    esac
done

if [[ ! -f $build/compile_commands.json ]]; then
    echo "tidy.sh: no $build/compile_commands.json; run cmake --preset release and build it first" >&2
    exit 2
fi

# clang cannot read GCC's precompiled headers, and it stops at GCC's own warning options. A copy of the compile commands
# includes each precompiled header as plain text instead (a copy of it, away from its .gch) and leaves the build's
# sources out: they are empty files that exist only to carry the precompiled header. Clang 14 also lacks what GCC's
# std::source_location is built on, so the copies lend it the older experimental class, as the fuzz target does.
database=$build/tidy
mkdir -p "$database"
/usr/bin/python3 - "$build" "$database" <<'EOF'
import json, os, sys

build, database = sys.argv[1:]
SOURCE_LOCATION = """
#include <source_location>
#ifndef __cpp_lib_source_location
#include <experimental/source_location>
namespace std { using experimental::source_location; }
#endif
"""
commands = []
for entry in json.load(open(os.path.join(build, "compile_commands.json"))):
    if os.path.realpath(entry["file"]).startswith(os.path.realpath(build) + os.sep):
        continue
    words = entry["command"].split(" ")
    for i, word in enumerate(words):
        if word.endswith("cmake_pch.hxx") and i and words[i - 1] == "-include":
            copy = os.path.join(database, os.path.basename(os.path.dirname(word)) + ".hxx")
            with open(word) as header:
                text = header.read() + SOURCE_LOCATION
            if not os.path.exists(copy) or open(copy).read() != text:
                with open(copy + ".new", "w") as new:
                    new.write(text)
                os.replace(new.name, copy)
            words[i] = copy
    entry["command"] = " ".join(w for w in words if w not in ("-Werror", "-Winvalid-pch"))
    commands.append(entry)
# Replaced whole, since a run in progress reads it for every source.
with open(os.path.join(database, "compile_commands.json.new"), "w") as new:
    json.dump(commands, new, indent=1)
os.replace(new.name, os.path.join(database, "compile_commands.json"))
EOF

# run-clang-tidy matches its file arguments as regular expressions against absolute paths.
(($#)) || set -- src tools tests
filters=()
for path; do
    [[ -e $path ]] || { echo "tidy.sh: no such file or folder: $path" >&2 && exit 2; }
    path=$(realpath "$path")
    [[ -d $path ]] && path+=/
    filters+=("^$(printf '%s' "$path" | sed 's/[][\.*^$+?(){}|]/\\&/g')")
done

log=$database/findings.log
status=0
# run-clang-tidy always asks for colours; the log is kept plain.
run-clang-tidy -p "$database" -j "$jobs" -quiet -extra-arg=-Wno-unknown-warning-option "${filters[@]}" 2>&1 |
    sed -u 's/\x1b\[[0-9;]*m//g' >"$log" || status=$?

# A finding in a header shows once for every source that includes it.
findings=$(grep -E '^/[^:]+:[0-9]+:[0-9]+: (warning|error):' "$log" | sort -u || true)
if [[ -n $findings ]]; then
    printf '%s\n' "$findings"
    count=$(printf '%s\n' "$findings" | wc -l)
    echo "tidy.sh: $count findings; the whole output is in $log" >&2
    exit 1
fi
if ((status)); then
    grep -v '^clang-tidy\|^[0-9]* warnings\? generated' "$log" >&2 || true
    echo "tidy.sh: clang-tidy failed; the whole output is in $log" >&2
    exit 1
fi
echo "tidy.sh: no findings"
