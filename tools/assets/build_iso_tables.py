"""Writes the rows of the country and language tables, as C++ initialisers, from the package iso-codes."""

import argparse
import json
import unicodedata
from pathlib import Path


def rows(folder, standard):
    """The entries that have a two-letter code, by name, accented letters sorting as their base letters."""
    entries = json.loads((folder / f"iso_{standard}.json").read_text(encoding="utf-8"))[standard]
    return sorted(
        (entry for entry in entries if "alpha_2" in entry),
        key=lambda entry: unicodedata.normalize("NFD", entry["name"]).encode("ascii", "ignore").lower(),
    )


def write(path, table):
    lines = (", ".join(json.dumps(cell, ensure_ascii=False) for cell in row) for row in table)
    path.write_text("".join(f"{{{line}}},\n" for line in lines), encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path, help="the json folder of iso-codes")
    parser.add_argument("out", type=Path)
    options = parser.parse_args()

    options.out.mkdir(parents=True, exist_ok=True)
    countries = rows(options.source, "3166-1")
    write(options.out / "Countries.inc", ((c["name"], c["alpha_2"], c["alpha_3"], int(c["numeric"])) for c in countries))
    write(options.out / "Languages.inc", ((row["name"], row["alpha_2"]) for row in rows(options.source, "639-2")))


if __name__ == "__main__":
    main()
