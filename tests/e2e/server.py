"""The built tollgard-server on a free loopback port, which stays its own across restarts."""

import email
import http.client
import json
import re
import resource
import socket
import ssl
import subprocess
import tempfile
import urllib.parse
from pathlib import Path

from driver import BIN, PATIENCE

# Hashes are cheap and the limits out of the way. The reads that an address may have under way stay at their default:
# the game asks again for those refused, and two players of one address fit in them.
TEST_SETTINGS = {
    "passwordPasses": 1,
    "passwordMemoryKiB": 8,
    "requestsPerSecond": 100_000,
    "requestsPerAddress": 100_000,
    "requestsPerAccount": 100_000,
    "openingSeconds": PATIENCE,
    "openingPerAddress": 100_000,
    "newConnectionsPerAddress": 100_000,
    "admissionSeconds": PATIENCE,
    "unconnectedJoinsPerAddress": 100_000,
    "eventsPerAddress": 100_000,
    "writesPerAccount": 100_000,
    "writesPerAddress": 100_000,
    "chatLinesPerAddress": 100_000,
    "chatRoomsPerAddress": 100_000,
    "hashesPerAddress": 100_000,
    "hashesPerAccount": 100_000,
    "hashesWaiting": 100_000,
}


class Server:
    def __init__(self, **settings):
        self._scratch = tempfile.TemporaryDirectory(prefix="tollgard-server-")
        self.data_dir = Path(self._scratch.name)
        self.ca_file = self.data_dir / "cert.pem"
        # A bound socket that never listens keeps other programs off the port, but not the server.
        self._reservation = socket.socket()
        self._reservation.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self._reservation.bind(("127.0.0.1", 0))
        self.port = self._reservation.getsockname()[1]
        self.address = f"127.0.0.1:{self.port}"
        self.options = ["--server", self.address, "--ca-file", self.ca_file]
        self.process = None
        # The descriptors that the server may open, as the system would limit them.
        self.files = None
        self._program = [BIN / "tollgard-server", "--data-dir", self.data_dir]
        self.command("publish", BIN.parent / "share" / "tollgard" / "LocalDatabase")
        self.start(**settings)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        with self._scratch, self._reservation:
            self.stop()

    def start(self, **settings):
        """Ends the one that runs, if any, and returns once the new one listens."""
        self.stop()
        (self.data_dir / "server.json").write_text(json.dumps({**TEST_SETTINGS, **settings}))
        with open(self.data_dir / "log", "a") as log:
            self.process = subprocess.Popen(
                [*self._program, "--listen", self.address], stdout=subprocess.PIPE, stderr=log, preexec_fn=self._limit
            )
        with self.process.stdout:
            assert self.process.stdout.readline(), self.log()

    def _limit(self):
        if self.files:
            resource.setrlimit(resource.RLIMIT_NOFILE, (self.files, self.files))

    def stop(self):
        """In good order; a crash or a sanitiser's report is a failure."""
        process, self.process = self.process, None
        if process:
            process.terminate()
            assert process.wait(PATIENCE) == 0, self.log()

    def kill(self):
        self.process.kill()
        self.process.wait()
        self.process = None

    def log(self):
        return (self.data_dir / "log").read_text(errors="replace")

    def command(self, *arguments):
        """Runs one of the operator's sub-commands and returns what it printed."""
        return subprocess.run([*self._program, *arguments], stdout=subprocess.PIPE, text=True, check=True).stdout

    def read(self, path=""):
        """A node of the database, whatever the access rules say."""
        return json.loads(self.command("read", path))

    def events(self, name):
        """The parameters of each analytics event of that name."""
        events = map(json.loads, self.command("events").splitlines())
        return [event["parameters"] for event in events if event["name"] == name]

    def mailed_links(self, address):
        """Oldest first; mails without a link are left out."""
        mails = [email.message_from_string(file.read_text()) for file in sorted(self.data_dir.glob("outbox/*.eml"))]
        links = [re.search(r"https://\S+", mail.get_payload()) for mail in mails if f"<{address}>" == mail["To"]]
        return [link[0] for link in links if link]

    def tls(self):
        return ssl.create_default_context(cafile=self.ca_file)

    def visit(self, link, **form):
        """Opens a link or a path as a browser would, posting the form if there is one; returns (status, text)."""
        browser = http.client.HTTPSConnection("127.0.0.1", self.port, context=self.tls(), timeout=PATIENCE)
        try:
            target = link.removeprefix(f"https://{self.address}")
            browser.request("POST" if form else "GET", target, urllib.parse.urlencode(form) or None)
            response = browser.getresponse()
            return response.status, response.read().decode()
        finally:
            browser.close()
