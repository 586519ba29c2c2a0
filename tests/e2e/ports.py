"""Ports for hosts whose successors must take the same port once the host is gone."""

import os
import random
import socket

# Spread over workers, below the range that the system hands out by itself.
LOWEST = 10000
SPAN = 400


def unclaimed_port():
    """A free port that the system gives no other program on its own: a host's port outlives the host.

    A port the system picked would go back to its pool when the host dies, and a program starting meanwhile, such as
    another test's host, may be given it before the successor takes it over.
    """
    with open("/proc/sys/net/ipv4/ip_local_port_range") as ports:
        ephemeral = int(ports.read().split()[0])
    worker = os.environ.get("PYTEST_XDIST_WORKER", "gw0").removeprefix("gw")
    blocks = max(1, (ephemeral - LOWEST) // SPAN)
    start = LOWEST + (int(worker or 0) % blocks) * SPAN
    for port in random.sample(range(start, start + SPAN), SPAN):
        with socket.socket() as probe:
            probe.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
            try:
                probe.bind(("0.0.0.0", port))
            except OSError:
                continue
            return port
    raise RuntimeError("no free port for a host")
