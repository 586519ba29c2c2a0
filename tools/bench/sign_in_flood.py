#!/usr/bin/python3
"""How long a bystander's sign-in takes while one address keeps its account's sign-ins in flight.

The account signs in from 32 devices first, so that each device's ticket has tries of its own, and then keeps five
sign-ins in flight with each, at the hashes of the default settings. Meanwhile a player at another address signs in.
Real time, on the server of `TOLLGARD_BUILD_DIR`; the figure is the median of the rounds. With `--lifted`, the bounds
on the hashes in flight are out of the way, as when nothing bounded them.
"""

import argparse
import statistics
import sys
import time
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "e2e"))
from server import Server  # noqa: E402
from test_server import Client  # noqa: E402

ROOK = {"email": "rook@example.org", "password": "long enough"}
WREN = {"email": "wren@example.org", "password": "long enough"}
# The defaults, which the test server's settings make cheap or lift.
DEFAULTS = {"passwordPasses": 2, "passwordMemoryKiB": 65536, "requestsPerAddress": 400, "requestsPerAccount": 200,
            "hashesPerAddress": 4, "hashesPerAccount": 2, "hashesWaiting": 32}
LIFTED = {"hashesPerAddress": 100_000, "hashesPerAccount": 100_000, "hashesWaiting": 100_000}
DEVICES = 32
IN_FLIGHT = 5


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--lifted", action="store_true")
    options = parser.parse_args()

    settings = {**DEFAULTS, **(LIFTED if options.lifted else {})}
    with Server(**settings) as server:
        Client(server).call("auth.create", **ROOK)
        Client(server, "127.0.0.2").call("auth.create", **WREN)
        tickets = [Client(server).call("auth.signIn", **ROOK)["result"]["ticket"] for _ in range(DEVICES)]
        waits = []
        for _ in range(options.rounds):
            # A fresh allowance for each round.
            server.start(**settings)
            flood = [Client(server) for _ in tickets]
            for client, ticket in zip(flood, tickets):
                for _ in range(IN_FLIGHT):
                    client.send("auth.signIn", **ROOK, ticket=ticket)
            start = time.monotonic()
            assert "result" in Client(server, "127.0.0.2").call("auth.signIn", **WREN)
            waits.append((time.monotonic() - start) * 1000)
            refused = sum("error" in client.answer() for client in flood for _ in range(IN_FLIGHT))
        print(f"bystander's sign-in: median {statistics.median(waits):.0f} ms, "
              f"{refused} of the flood's last {DEVICES * IN_FLIGHT} refused")


if __name__ == "__main__":
    main()
