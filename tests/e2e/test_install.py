"""The installed game and server, which must run from their prefix alone."""

import configparser
import shlex
import subprocess

from driver import BIN


def test_an_installed_game_and_server_run_from_their_prefix(tmp_path):
    prefix, data = tmp_path / "prefix", tmp_path / "server"
    subprocess.run(["cmake", "--install", BIN.parent, "--prefix", prefix], check=True, capture_output=True)

    entry = configparser.ConfigParser(interpolation=None)
    entry.read(prefix / "share" / "applications" / "tollgard.desktop")
    launcher, build, game = shlex.split(entry["Desktop Entry"]["Exec"])
    assert (launcher, build, game) == (str(prefix / "libexec/tollgard/with_private_server.sh"), str(prefix),
                                       str(prefix / "bin/tollgard"))
    icons = prefix / "share/icons/hicolor"
    for picture in [*(f"{size}x{size}/apps/tollgard.png" for size in (48, 64, 128, 256)), "scalable/apps/tollgard.svg"]:
        assert entry["Desktop Entry"]["Icon"] == "tollgard"
        assert (icons / picture).stat().st_size > 0 and (icons / picture).stat().st_mode & 0o777 == 0o644, picture
    for licence in ("fonts-lato", "fonts-vollkorn", "fluid-soundfont-gm"):
        assert "License" in (prefix / "share/tollgard/licences" / f"{licence}.txt").read_text()

    version = subprocess.run([game, "--version"], cwd="/", capture_output=True, text=True, check=True)
    assert version.stdout.strip()
    server = prefix / "bin" / "tollgard-server"
    subprocess.run([server, "--data-dir", data, "publish", prefix / "share/tollgard/LocalDatabase"], cwd="/",
                   check=True, capture_output=True)
    assert list(data.iterdir())
