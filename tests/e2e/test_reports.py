"""Problem reports, from the testers' panel to a real mail server."""

import asyncio
import email.policy
import json
import ssl
import threading

import pytest
from accounts import SPEED, WAIT, eventually, online, sign_up
from aiosmtpd.smtp import SMTP, AuthResult

SENDER, SECRET = "reports@example.org", "a postal secret"


class MailServer:
    """Takes mail after STARTTLS and a log-in only. It borrows the game server's certificate."""

    def __init__(self, folder):
        self.received = []
        self.ca_file = folder / "cert.pem"
        tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        tls.load_cert_chain(self.ca_file, folder / "key.pem")
        self.loop = asyncio.new_event_loop()
        options = dict(tls_context=tls, require_starttls=True, auth_required=True, authenticator=self.authenticate)
        session = lambda: SMTP(self, hostname="localhost", loop=self.loop, **options)
        self.listener = self.loop.run_until_complete(self.loop.create_server(session, "127.0.0.1", 0))

    def authenticate(self, server, session, envelope, mechanism, login):
        return AuthResult(success=(login.login, login.password) == (SENDER.encode(), SECRET.encode()), handled=False)

    async def handle_DATA(self, server, session, envelope):
        self.received.append((envelope.rcpt_tos, email.message_from_bytes(envelope.content, policy=email.policy.default)))
        return "250 OK"

    def configure(self, data_dir, **changes):
        host = "127.0.0.1:%d" % self.listener.sockets[0].getsockname()[1]
        settings = dict(mailHost=host, mailSender=SENDER, mailPassword=SECRET, mailCaFile=str(self.ca_file))
        settings |= dict(reportRecipients="fallback@example.org", logRecipient="logs@example.org") | changes
        (data_dir / "config.json").write_text(json.dumps(settings))


@pytest.fixture
def post(server):
    post = MailServer(server.data_dir)
    thread = threading.Thread(target=post.loop.run_forever)
    thread.start()
    yield post
    post.loop.call_soon_threadsafe(post.loop.stop)
    thread.join()
    post.listener.close()
    post.loop.close()


def attachments(mail):
    return {part.get_filename(): part.get_content() for part in mail.iter_attachments()}


def home(launch, data_dir):
    game = launch("--max-speed", SPEED, "--scene", "Home", data_dir=data_dir)
    game.tap("FeedbackButton")
    return game


def write_report(game, comment):
    game.tap("BetaMenu/TXT_ReportProblem")
    game.fill("Comment", comment)


def send_signed_out(game):
    game.tap("ReportEdit/TXT_ReportSend")
    game.fill("ReportAddress/Email", "guest@example.org")
    game.tap("ReportAddress/TXT_ReportSend")


def test_a_report_written_mid_match_reaches_every_recipient(launch, server, post, tmp_path):
    post.configure(tmp_path)
    server.command("set", "beta_report_sendto", "one@example.org;two@example.org")
    game = online(launch, server, data_dir=tmp_path)
    sign_up(game, "rook@example.org")
    game.start_match(players=3)
    game.tap("MenuButton")
    game.tap("InGameMenu/TXT_ReportProblem")
    game.wait("BetaMenu")
    game.key("Escape")
    game.wait_gone("BetaTools")
    assert not game.sees("InGameMenu"), "the back key closes the panel and nothing else"

    game.tap("MenuButton")
    game.tap("InGameMenu/TXT_ReportProblem")
    write_report(game, "Le péage a pris {0} <b>pièces")
    assert game.problems() == []
    game.tap("TXT_ReportSend")
    game.wait("ReportThanks", **WAIT)

    [(recipients, mail)] = post.received
    assert recipients == ["one@example.org", "two@example.org"]
    assert mail["From"] == f"Brightfall Game Report <{SENDER}>" and mail["Subject"].startswith("Beta Return v")
    body = mail.get_body().get_content()
    assert body.startswith("\nUser comment :\n\nLe péage a pris {0} <b>pièces\n\n\nUser Informations :\n\t-User\t: NewPlayer1")
    for line in ["-Mail\t: rook@example.org", "-OS Family\t\t\t: Linux", "Nombre de joueurs : 3", "Clones (Model):\nNone"]:
        assert line in body
    assert body.count("### Joueur") == 3 and "Max Texture Size\t\t\t: 0" not in body and SECRET not in body
    [(name, picture)] = attachments(mail).items()
    assert name == "Report.jpg" and picture.startswith(b"\xff\xd8") and picture.endswith(b"\xff\xd9")
    eventually(lambda: server.events("beta_report"), game)


def test_missing_files_do_not_lose_a_mail(launch, post, tmp_path):
    post.configure(tmp_path)
    game = home(launch, tmp_path)
    write_report(game, "No picture")
    (tmp_path / "Report.jpg").unlink()
    send_signed_out(game)
    game.wait("ReportThanks", **WAIT)
    game.tap("TXT_BetaAdvanced")
    game.tap("BetaAdvanced/TXT_ReportSend")
    game.wait("ToastText", text="Sent.", **WAIT)

    (fallback, report), (keeper, logs) = post.received
    assert (fallback, keeper) == (["fallback@example.org"], ["logs@example.org"])
    assert attachments(report) == attachments(logs) == {}
    for line in ["-User\t: Not registered user", "-Mail\t: guest@example.org", "Game stats :\nNot ingame"]:
        assert line in report.get_body().get_content()
    assert logs.get_body().get_content().startswith("Current Log -> ")


@pytest.mark.parametrize(
    "settings, reason",
    [
        ({"mailCaFile": ""}, "certificate"),
        ({"mailHost": ""}, "no mail account"),
        ({"mailPassword": "wrong"}, "refused"),
        ({"reportRecipients": "one@example.org;"}, "no valid address"),
        ({"reportRecipients": "one@example.org>\r\nRCPT TO:<two"}, "no valid address"),
    ],
)
def test_a_failed_report_says_why_and_keeps_the_comment(launch, post, tmp_path, settings, reason):
    post.configure(tmp_path, **settings)
    game = home(launch, tmp_path)
    write_report(game, "Keep me")
    send_signed_out(game)
    game.wait("ReportEdit/Failure", text=reason, **WAIT)
    assert game.texts("Comment") == ["Keep me"] and post.received == []


def test_another_picture_quality_reloads_the_home_screen_under_the_panel(launch, tmp_path):
    game = home(launch, tmp_path)
    game.tap("TXT_BetaAdvanced")
    game.tap("PicturesSwitch")
    game.tap("BetaAdvanced/TXT_MenuDone")
    game.tap("BetaMenu/CloseButton")
    game.tap("TXT_Credits")
    assert game.scene() == "Home"
