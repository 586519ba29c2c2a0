#!/usr/bin/env bash
# with_private_server.sh BUILD GAME [OPTION...]: runs the game against this user's private server on loopback, unless
# the options name a server. Every game holds a shared lock on games.lock; the server ends when the last lets go.
set -euo pipefail
build=$1
game=$2
shift 2

for option; do
    case $option in --server | --server=* | -h | --help | --version) exec "$game" "$@" ;; esac
done

folder=${XDG_DATA_HOME:-$HOME/.local/share}/tollgard/server
server=("$build/bin/tollgard-server" --data-dir "$folder")

# Prints the server's address.
start_or_reuse() {
    flock 8 || return
    "${server[@]}" publish "$build/share/tollgard/LocalDatabase" || return
    if flock -n "$folder/server.lock" true; then
        # In a session of its own, so that Ctrl-C on one game spares the others' server.
        head -n 1 <(exec setsid "${server[@]}" --listen 127.0.0.1:0 --while-locked "$folder/games.lock" \
            </dev/null 2>"$folder/log" 8>&- 9>&-)
    else
        cat "$folder/address"
    fi
}

if (umask 077 && mkdir -p "$folder") && exec 9>"$folder/games.lock" && flock --shared 9 &&
    address=$(start_or_reuse 8>"$folder/start.lock") && [[ $address ]]; then
    exec "$game" --server "$address" --ca-file "$folder/cert.pem" "$@"
fi
echo "The private server did not start (see $folder/log): playing without accounts or online matches." >&2
exec "$game" --server none "$@"
