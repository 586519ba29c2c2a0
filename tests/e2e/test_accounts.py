"""Accounts and chat through the screens, with the real server and several games."""

from accounts import WAIT, chat_lines, eventually, online, open_chat, rename, say, sign_in, sign_up, submit, type_name

ROOK = "rook@example.org"


def toast(game, text):
    game.wait("ToastText", text=text, **WAIT)


def members(count, *games):
    """Name a newcomer first: it only joins while it runs."""
    for game in games:
        if not game.sees("ChatInput"):
            open_chat(game)
        game.wait("Members", text=str(count), **WAIT)


def datas(server):
    return [user["datas"] for user in server.read("users").values()]


def presences(server):
    return [status for user in datas(server) for status in user.get("connections", {}).values()]


def test_a_new_account_is_made_ones_own_and_outlasts_restarts(launch, server, tmp_path):
    game = online(launch, server, data_dir=tmp_path)
    sign_up(game, ROOK)
    assert game.texts("Nickname") == ["NewPlayer1"]
    assert game.sees("Avatar0/Selected") and not game.sees("TXT_MyStatistics") and not game.sees("ForumButton")

    game.tap("Avatar5", **WAIT)
    game.wait("Avatar5/Selected", **WAIT)
    assert not game.sees("Avatar0/Selected")

    for name, left in [("Tower", "2"), ("Keep", "1"), ("<b>Rook", "no name change")]:
        rename(game, name)
        game.wait("ChangesLeft", text=left, **WAIT)
    type_name(game, "Fourth")
    game.key("Enter")
    assert game.problems() == []

    game.tap("TXT_ResendEmail", **WAIT)
    toast(game, f"sent to {ROOK}")
    assert list(server.read("usernames")) == ["<b>rook"]
    assert server.visit(server.mailed_links(ROOK)[-1])[0] == 200

    game.close()
    server.start()
    game = online(launch, server, data_dir=tmp_path)
    game.wait("ConnectedAccount/Username", text="<b>Rook", **WAIT)
    assert game.node("Player/Avatar")["sprite"] == "5"
    game.close()

    # The older chat panel opens for a verified address only.
    game = online(launch, server, "Account", data_dir=tmp_path)
    game.wait("StatusBar/Username", text="<b>Rook", **WAIT)
    game.wait("ChatArea", **WAIT)
    game.tap("Side/TXT_Chat")
    game.wait("ChatPanel/LineText", text="You have joined", **WAIT)


def test_bad_input_is_explained_and_a_forgotten_password_is_reset(launch, server):
    # Two tries at a new account an hour, of which a password too short is none.
    server.start(newAccountsPerAddress=2)
    game = online(launch, server)
    sign_up(game, ROOK)
    game.tap("TXT_SignOut", **WAIT)

    game.tap("NotConnected/TXT_RoomCreateAccount", **WAIT)
    for email, password, message in [
        (ROOK, "long enough", "already has an account"),
        ("pawn@example.org", "short", "at least 6 characters"),
        ("pawn@example.org", "long enough", "Try again later"),
    ]:
        submit(game, "CreateAccount", email, password)
        toast(game, message)
    assert "short" not in "".join(game.texts("CreateAccount"))

    game.tap("TXT_AlreadyAnAccount", **WAIT)
    submit(game, "LogIn", ROOK, "not that one")
    toast(game, "Check your address and your password")
    server.kill()
    game.tap("LogIn/Submit", **WAIT)
    toast(game, "cannot be reached")
    game.wait_gone("NotConnected", **WAIT)

    server.start()
    game.wait("NotConnected", **WAIT)
    game.tap("TXT_ForgotPassword", **WAIT)
    toast(game, f"sent to {ROOK}")
    assert server.visit(server.mailed_links(ROOK)[-1], password="a better one")[0] == 200
    submit(game, "LogIn", ROOK, "a better one")
    game.wait("Profile/NicknameText", text="NewPlayer1", **WAIT)


def test_of_two_who_race_for_a_name_one_gets_it(launch, server):
    games = {name: online(launch, server) for name in ("Rook", "rook")}
    for number, (name, game) in enumerate(games.items()):
        sign_up(game, f"player{number}@example.org")
        type_name(game, name)
    for game in games.values():
        game.key("Enter")

    eventually(lambda: any(game.sees("ChangesLeft", text="2") for game in games.values()), *games.values())
    # Each choice is a trip to the server, which gives the slower game's request the time to end.
    for game in games.values():
        for avatar in ("Avatar1", "Avatar2", "Avatar3"):
            game.tap(avatar, **WAIT)
            game.wait(f"{avatar}/Selected", **WAIT)
    assert sorted(game.texts("Nickname") == [name] for name, game in games.items()) == [False, True]
    assert sorted(user["profile"]["usernamechangeleft"] for user in datas(server)) == [2, 3]
    assert list(server.read("usernames")) == ["rook"]

    # The one who lost is told why, and may try again.
    name, loser = next((name, game) for name, game in games.items() if game.texts("Nickname") != [name])
    type_name(loser, name)
    loser.key("Enter")
    loser.wait(text="Another player has this name.", **WAIT)


def test_a_second_device_signs_the_first_out_and_a_killed_game_leaves_no_presence(launch, server):
    first, second = online(launch, server), online(launch, server)
    sign_up(first, ROOK)
    sign_in(second, ROOK)
    first.wait("NotConnected", **WAIT)
    first.wait_gone("Profile/NicknameText", **WAIT)
    eventually(lambda: presences(server) == ["Online"], first, second)
    members(1, second)

    second.kill()
    eventually(lambda: presences(server) == [])


def test_a_chat_line_reaches_everyone_once_and_the_count_follows_the_members(launch, server):
    server.command("set", "chat_msglifetime_general", "1")
    first, second = online(launch, server), online(launch, server)
    sign_up(first, "first@example.org")
    members(1, first)
    sign_up(second, "second@example.org")
    members(2, second, first)

    say(first, "  <b>Good</b> day  ")
    second.wait("LineText", text="Good day", **WAIT)
    say(second, "And to you")
    for game in first, second:
        game.wait("LineText", text="And to you", **WAIT)
        assert chat_lines(game) == ["NewPlayer1: Good day", "NewPlayer2: And to you"]

    # Whoever joins clears the expired lines away, and sees none of the earlier ones.
    (zone,) = server.read("chat")
    assert len(server.read(f"chat/{zone}/messages/general")) == 2
    late = online(launch, server)
    sign_up(late, "late@example.org")
    members(3, late, first, second)
    eventually(lambda: server.read(f"chat/{zone}/messages") is None, late)
    assert chat_lines(late) == []

    first.kill()
    members(2, second, late)


def test_the_status_widgets_follow_the_server(launch, server, tmp_path):
    game = online(launch, server, data_dir=tmp_path)
    sign_up(game, ROOK)
    members(1, game)
    server.kill()
    game.wait_gone("ConnectedAccount", **WAIT)
    server.start()
    members(1, game)
    game.close()

    game = online(launch, server, "Home", data_dir=tmp_path)
    for _ in range(2):
        game.wait("StatusBar/Username", text="- NewPlayer1 -", **WAIT)
        game.wait("SynchronizeStatus", text="ules", **WAIT)
        assert not game.sees("StatusBar/Offline")
        eventually(lambda: presences(server) == ["Online"], game)
        server.kill()
        game.wait("StatusBar/Offline", **WAIT)
        assert not game.sees("StatusBar/Username") and not game.sees("SynchronizeStatus", text="")
        server.start()
