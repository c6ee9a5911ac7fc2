"""Two game programs trade on loopback, in script mode, each in its own program folder: the host
started with "/sv NAME", the client with "/ip 127.0.0.1 NAME", or both in the game with the SYSTEM
dialog's buttons (the hero's name is the player's). A chat line goes each way, the host gives one
weapon for the client's mercenary, both confirm; afterwards each save holds what the other gave and
no longer what it gave away. A host that closes its dialog while its request waits for the answer
still ends in the client's state."""

import shutil
import sys

import trade_peer as tp
import trade_saves as ts

HOST_SCRIPT = """\
wait lines 107 1008 4
dialog 107 text 1000 hello from alpha
dialog 107 press 1
dialog 107 dblclick 1008 0
wait text 107 1016 hello from beta
wait lines 107 1010 1
dialog 107 press 1012
wait text 107 1011 トレードを行いました
dialog 107 press 2
"""

CLIENT_SCRIPT = """\
wait text 107 1016 hello from alpha
dialog 107 text 1000 hello from beta
dialog 107 press 1
dialog 107 press 1013
dialog 107 dblclick 1008 0
wait lines 107 1010 1
answer yes
wait text 107 1011 トレードを行いました
answer ok
wait closed 107
"""

# In the game: slot 1 loaded from the save screen (the tools edition explains its tools in a box),
# then the SYSTEM dialog from the menu bar.
LOAD_AND_OPEN_SYSTEM = """\
dialog 103 press 1
wait task HandleTitleInput 3000
press enter
wait task HandleSaveSlotInput 3000
click 120 100
{instructions}wait task HandleBaseSceneInput 8000
wait frames 5
click 600 20
"""
WAIT_BUTTON = "dialog 104 press 1001\n"
CONNECT_BUTTON = "dialog 104 text 1000 127.0.0.1\ndialog 104 press 1005\n"
BACK_IN_THE_GAME = "wait closed 107\nwait task HandleBaseSceneInput 3000\nquit\n"


def in_game(program, button, script):
    """The script of a trade started from the SYSTEM dialog's button, back in the base afterwards."""
    opening = LOAD_AND_OPEN_SYSTEM.format(instructions="answer ok\n" if program == "kestrel2x" else "")
    return opening + button + script + BACK_IN_THE_GAME


def run_pair(host_program, client_program, from_system_dialog=False):
    if from_system_dialog:
        host_args, host_script = [], in_game(host_program, WAIT_BUTTON, HOST_SCRIPT)
        client_args, client_script = [], in_game(client_program, CONNECT_BUTTON, CLIENT_SCRIPT)
    else:
        host_args, host_script = ["/sv", "ALPHA"], HOST_SCRIPT
        client_args, client_script = ["/ip", "127.0.0.1", "BETA"], CLIENT_SCRIPT
    root = tp.work_root()
    try:
        host = tp.Folder(root, "host", "ALPHA")
        client = tp.Folder(root, "client", "BETA")
        ts.add_mercenary(client.path, "GAMMA", 4321)
        before_host, before_client = ts.contents(host.path), ts.contents(client.path)
        codes, logs = tp.run_pair(host, (host_program, host_args, host_script),
                                  client, (client_program, client_args, client_script))
        assert codes == (0, 0), "exit %s\n--- host\n%s--- client\n%s" % (codes, *logs)
        assert 'msgbox type=0x41 caption="TRADE"' in logs[1], logs[1]
        assert '1016="hello from beta"' in logs[0] and '1016="hello from alpha"' in logs[1], logs
        assert "トレード相手 = BETA" in logs[0] and "トレード相手 = ALPHA" in logs[1], logs
        assert "相手との接続が中断されました" in logs[1], logs[1]
        if from_system_dialog:
            assert all("dialog 104" in log for log in logs), logs

        host_units, host_weapons, host_trades = ts.contents(host.path)
        client_units, client_weapons, client_trades = ts.contents(client.path)
        given = before_host[1][0]  # the first line of the sorted own list: weapon 01
        assert host_units == ["GAMMA"] and client_units == [], (host_units, client_units)
        assert host_weapons == before_host[1][1:], host_weapons
        assert client_weapons == before_client[1] + [given], client_weapons
        assert (host_trades, client_trades) == (1, 1)
        tp.check_save(host)
        tp.check_save(client)
    finally:
        shutil.rmtree(root, ignore_errors=True)


# The host offers a weapon, asks for a trade and closes the dialog at once; the client agrees. The
# close waits for the client's answer, so that both sides carry the trade out.
CLOSING_HOST_SCRIPT = """\
wait lines 107 1008 4
dialog 107 dblclick 1008 0
dialog 107 press 1012
dialog 107 press 2
wait closed 107
"""


def close_while_pending():
    root = tp.work_root()
    try:
        host = tp.Folder(root, "host", "ALPHA")
        client = tp.Folder(root, "client", "BETA")
        ts.add_mercenary(client.path, "GAMMA", 4321)  # gives the client's weapons other ids
        before_host, before_client = ts.contents(host.path), ts.contents(client.path)
        codes, logs = tp.run_pair(host, ("kestrel2", ["/sv", "ALPHA"], CLOSING_HOST_SCRIPT),
                                  client, ("kestrel2", ["/ip", "127.0.0.1", "BETA"], tp.AGREEING_PARTNER_SCRIPT))
        assert codes == (0, 0), "exit %s\n--- host\n%s--- client\n%s" % (codes, *logs)
        host_weapons, client_weapons = ts.contents(host.path)[1], ts.contents(client.path)[1]
        given = before_host[1][0]
        assert host_weapons == before_host[1][1:], "the host still holds the weapon it gave: %s" % host_weapons
        assert client_weapons == before_client[1] + [given], client_weapons
        assert (ts.contents(host.path)[2], ts.contents(client.path)[2]) == (1, 1)
        tp.check_save(host)
        tp.check_save(client)
    finally:
        shutil.rmtree(root, ignore_errors=True)


def main():
    close_while_pending()
    run_pair("kestrel2", "kestrel1")
    run_pair("kestrel1", "kestrel2x")
    run_pair("kestrel2x", "kestrel2", from_system_dialog=True)
    print("ok")


if __name__ == "__main__":
    sys.exit(main())
