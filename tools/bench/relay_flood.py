#!/usr/bin/python3
"""What one address may make the relay cost: its host links each send frames at their own allowance, while a table
elsewhere plays. Reports the server's share of a core, the flooding links that were closed, and how long the calm
table's frames take from host to guest. `--lifted` lifts the allowances of an address and of an account.
"""

import argparse
import os
import statistics
import sys
import threading
import time
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "e2e"))
from server import Server  # noqa: E402
from test_server import DATA, Client, relay_frame, relay_table  # noqa: E402

ACCOUNTS = 4


def cpu_seconds(pid):
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--links", type=int, default=40)
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("--lifted", action="store_true")
    options = parser.parse_args()

    lifted = {"relayPerAddress": 10**7, "relayPerAccount": 10**7} if options.lifted else {}
    with Server(newMatchesPerAccount=10**5, **lifted) as server:
        hosts = [Client(server, source="127.0.0.3") for _ in range(ACCOUNTS)]
        guests = [Client(server, source="127.0.0.4") for _ in range(ACCOUNTS)]
        for n, client in enumerate(hosts + guests):
            client.sign_up(f"flood{n}@example.org")
        tables = [relay_table(server, hosts[n % ACCOUNTS], guests[n % ACCOUNTS]) for n in range(options.links)]
        calm = Client(server, source="127.0.0.5"), Client(server, source="127.0.0.6")
        calm[0].sign_up("calm-host@example.org")
        calm[1].sign_up("calm-guest@example.org")
        calm_host, calm_guest, calm_link = relay_table(server, *calm)

        # A tenth of a second's worth of frames to a guest that is not there: read and parsed all the same.
        burst = relay_frame(DATA, 99, b"x" * 16) * (2000 // 10)
        stop = time.monotonic() + options.seconds

        def flood(link):
            while time.monotonic() < stop:
                try:
                    link.socket.sendall(burst)
                except OSError:
                    return
                time.sleep(0.1)

        delays = []
        start_cpu = cpu_seconds(server.process.pid)
        threads = [threading.Thread(target=flood, args=(table[0],)) for table in tables]
        for thread in threads:
            thread.start()
        while time.monotonic() < stop:
            sent = time.monotonic()
            calm_host.send_frame(DATA, calm_link, b"your turn")
            assert calm_guest.next()[0] == DATA
            delays.append((time.monotonic() - sent) * 1000)
            time.sleep(0.02)
        for thread in threads:
            thread.join()
        share = (cpu_seconds(server.process.pid) - start_cpu) / options.seconds
        # A closed host ends its match, and its guest is let go; an open one still forwards.
        ended = 0
        for host_link, guest_link, link in tables:
            try:
                host_link.send_frame(DATA, link, b"after")
            except OSError:
                pass
            heard = guest_link.next()
            ended += heard is None or heard[0] != DATA
    delays.sort()
    print(f"{options.links} links: the server took {share:.0%} of a core; the calm table's frames took "
          f"{statistics.median(delays):.2f} ms at the median, {delays[len(delays) * 99 // 100]:.2f} ms at the 99th "
          f"percentile; {ended} of the flooding tables were ended")


if __name__ == "__main__":
    main()
