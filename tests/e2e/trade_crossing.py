"""A program waits for a partner ("/sv"), offers its first weapon and asks for a trade; the test peer's
mercenary offers cross the request (they leave the peer after the request came). A peer that counts
the offers it sent refuses a request that did not see them all; a peer that does not count confirms.
Whatever the peer does, the two sides must end in one state: the program carries out every
confirmed trade, stores what arrives where a place is free (a mercenary whose name is taken under a
free name) and names in the details box what it renamed or could not store; its save must load."""

import re
import sys

import trade_peer as tp
import trade_saves as ts

HERO = "ホスト"

ASK = """\
wait lines 107 1008 4
dialog 107 dblclick 1008 0
dialog 107 press 1012
"""
# A refusal because offers crossed the request says that the lists changed, never "too many".
CHANGED = "トレード要求の後でリストが変わった為"
REFUSED = "wait text 107 1011 %s\ndialog 107 press 1012\n" % CHANGED
CARRIED_OUT = "wait text 107 1011 トレードを行いました\n"
OWN_CHECK_REFUSES = "answer ok\n"
DONE = """\
dialog 107 text 1000 done
dialog 107 press 1
answer ok
wait closed 107
"""

# name, hired mercenaries at the start, names of the crossing offers, the peer counts, the program's
# script after its request, hired names that arrive, texts in the details box (None: the trade's own
# words alone).
ROWS = [
    ("clash, not counting", 0, [HERO], False, CARRIED_OUT, [HERO + "2"],
     ["同じ名前の傭兵がいる為", "%s → %s2" % (HERO, HERO)]),
    ("no clash, not counting", 0, ["DELTA"], False, CARRIED_OUT, ["DELTA"], None),
    ("past the limits, not counting", 35, ["EAST1", "EAST2", "EAST3", "EAST4"], False, CARRIED_OUT, ["EAST1"],
     ["置く場所が無い為、受け取れませんでした： EAST2、EAST3、EAST4"]),
    ("clash, counting", 0, [HERO], True, REFUSED + OWN_CHECK_REFUSES, [], [CHANGED]),
    ("no clash, counting", 0, ["DELTA"], True, REFUSED + CARRIED_OUT, ["DELTA"], None),
]


def expect(peer, kind):
    got = peer.recv()
    assert got[0] == kind, (got[0], kind)
    return got


def run_peer(peer, crossing, counting, second_request):
    """The peer's side of one row. Answers the params of the program's requests."""
    peer.send(tp.message(tp.HELLO, 2, tp.text("PEER")))
    expect(peer, tp.HELLO)
    expect(peer, tp.ADD_WEAPON)
    params = [expect(peer, tp.TRADE)[2]]
    sent = 0
    for number, name in enumerate(crossing):
        peer.send(tp.message(tp.ADD_UNIT, 0, tp.unit(name, 31000 + number)))
        sent += 1
    if counting and params[0] != 1 + sent % 255:
        peer.send(tp.message(tp.ANSWER, 1, flag=1))
        if second_request:
            params.append(expect(peer, tp.TRADE)[2])
            assert params[-1] == 1 + sent % 255, params
            peer.send(tp.message(tp.TRADE))
    else:
        peer.send(tp.message(tp.TRADE))
    kind, _, _, payload = expect(peer, tp.CHAT)
    assert payload.split(b"\0")[0] == b"done", payload
    peer.close()
    return params


def details_box(log):
    """The last text of the details box, as the dialog's closing line of the log gives it."""
    return re.findall(r'dialog 107 .*? 1011="((?:[^"\\]|\\.)*)"', log)[-1]


def run_row(root, row):
    name, hired, crossing, counting, script, arriving, texts = row
    folder = tp.Folder(root, name.replace(", ", "-").replace(" ", "_"), HERO, mercenaries=hired)
    units_before, weapons_before, _ = ts.contents(folder.path)
    for _ in range(3):
        port = tp.free_port()
        process = folder.start("kestrel2", ["/sv", "HOST"], ASK + script + DONE, port)
        if tp.wait_listening(port, process):
            break
        tp.wait_exit(process)
    params = run_peer(tp.Peer(port), crossing, counting, "トレードを行いました" in script)
    code = tp.wait_exit(process)
    log = folder.read_log()
    assert code == 0, "%s: exit %s\n%s" % (name, code, log)
    # The request counts the offers the program had from the peer: none before the first one.
    assert params[0] == 1, (name, params)
    units, weapons, trades = ts.contents(folder.path)
    traded = bool(arriving)
    assert units == units_before + arriving, (name, units)
    assert weapons == (weapons_before[1:] if traded else weapons_before), (name, weapons)
    assert trades == (1 if traded else 0), (name, trades)
    details = details_box(log)
    assert "多すぎる" not in log, (name, details)
    if texts is None:
        assert details == "トレードを行いました。", (name, details)
    for text in texts or []:
        assert text in details, (name, text, details)
    tp.check_save(folder)


def main():
    tp.run_rows(ROWS, run_row)


if __name__ == "__main__":
    sys.exit(main())
