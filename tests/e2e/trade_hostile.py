"""A program waits for a partner ("/sv") and a test peer drives it through split, joined, garbled,
truncated and out-of-range messages, a duplicate offer, another version, an early BYE, an opening
that is no HELLO and a connection dropped mid-trade. The program must never crash, must show the
expected messages, must lose and duplicate nothing, and its save must still load. Damaged data (a
wrong check word, a record out of range, a name that breaks the name rule) ends the session: the
program leaves (BYE) and names the damage."""

import concurrent.futures
import shutil
import struct
import sys
import time

import trade_peer as tp
import trade_saves as ts

GOOD_WEAPON = tp.weapon("PeerBlade", 30001)
GOOD_UNIT = tp.unit("DELTA", 30002)
# Half a character at the end of a long chat: 90 bytes of text, a lead byte, then bytes that the
# receiver cuts.
LONG_CHAT = b"ready" + b"x" * 85 + b"\x82" + b"\xa0" * 5
# What the program's player types: more than the chat edit takes (91 bytes, whole characters), so
# that the partner gets 12 + 39 * 2 = 90 bytes.
TYPED_CHAT = "saw-garbled-" + "あ" * 50
SENT_CHAT = ("saw-garbled-" + "あ" * 39).encode("cp932")


def broken_records():
    """Records that must not enter the receive list (each ends the session), each with the field that
    is out of range."""
    weapon = bytearray(GOOD_WEAPON)
    unterminated = bytes(weapon[:0]) + b"W" * 21 + bytes(weapon[21:])
    high_id = tp.weapon("HighId", 40000)
    return [
        (tp.ADD_WEAPON, 1, tp.weapon("BadKind", 30010, kind=11)),
        (tp.ADD_WEAPON, 2, tp.weapon("BadEffect", 30011, effect=24)),
        (tp.ADD_WEAPON, 3, unterminated),
        (tp.ADD_WEAPON, 4, high_id),
        (tp.ADD_WEAPON, 5, tp.weapon("", 30012)),
        (tp.ADD_WEAPON, 6, tp.weapon("Esc\x1b[2J", 30022)),
        (tp.ADD_WEAPON, 10, tp.weapon("Stamped", 30023, stamp=b"peer\r\n")),
        (tp.ADD_UNIT, 0, tp.unit("BADCLASS", 30013, unit_class=9)),
        (tp.ADD_UNIT, 0, tp.unit("9DIGIT", 30014)),
        (tp.ADD_UNIT, 0, tp.unit(" BLANK", 30015)),
        (tp.ADD_UNIT, 0, tp.unit(b"CTRL\x01", 30016)),
        (tp.ADD_UNIT, 0, tp.unit(b"HALF\x82", 30017)),
        (tp.ADD_UNIT, 0, tp.unit("SPRITE", 30018, sprite=7)),
        (tp.ADD_UNIT, 0, tp.unit("STATE", 30019, state=10)),
    ]


SESSION_SCRIPT = """\
wait lines 107 1010 1
wait text 107 1016 first
dialog 107 text 1000 {typed}
dialog 107 press 1
wait text 107 1016 refused
dialog 107 dblclick 1008 0
dialog 107 press 1012
answer ok
dialog 107 text 1000 checked
dialog 107 press 1
wait lines 107 1010 2
dialog 107 press 1012
wait text 107 1011 トレードが拒否されました
dialog 107 dblclick 1009 0
wait text 107 1016 ready
wait lines 107 1010 2
answer yes
wait text 107 1011 トレードを行いました
answer ok
wait closed 107
""".format(typed=TYPED_CHAT)


def start(folder, script):
    for _ in range(3):
        port = tp.free_port()
        process = folder.start("kestrel2", ["/sv", "HOST"], script, port)
        if tp.wait_listening(port, process):
            return process, tp.Peer(port)
        tp.wait_exit(process)
    raise AssertionError("the program never listened")


def expect_chat(peer, words):
    kind, _, _, payload = peer.recv()
    assert kind == tp.CHAT and payload.split(b"\0")[0] == words, (kind, payload)


def session_through_bad_messages(root):
    folder = tp.Folder(root, "session", "HOST")
    before_units, before_weapons, _ = ts.contents(folder.path)
    process, peer = start(folder, SESSION_SCRIPT)
    # HELLO split in three pieces.
    hello = tp.message(tp.HELLO, 2, tp.text("PEER"))
    peer.send(hello[:3], 0.05)
    peer.send(hello[3:50], 0.05)
    peer.send(hello[50:])
    kind, _, version, payload = peer.recv()
    assert (kind, version, payload.split(b"\0")[0]) == (tp.HELLO, 2, b"HOST"), (kind, version, payload)

    # A chat and an offer joined in one send.
    peer.send(tp.message(tp.CHAT, 0, tp.text("first")) + tp.message(tp.ADD_WEAPON, 7, GOOD_WEAPON))
    expect_chat(peer, SENT_CHAT)

    # Unknown type, a good mercenary and duplicates of both offers, a later HELLO of another
    # version, a conflicting mercenary whose trade is refused.
    data = tp.message(12)
    data += tp.message(tp.ADD_UNIT, 0, GOOD_UNIT) + tp.message(tp.ADD_UNIT, 0, tp.unit("DELTA", 30020))
    data += tp.message(tp.ADD_WEAPON, 8, GOOD_WEAPON) + tp.message(tp.HELLO, 1, tp.text("AGAIN"))
    data += tp.message(tp.ADD_UNIT, 0, tp.unit("HOST", 30021)) + tp.message(tp.TRADE)
    peer.send(data)
    kind, flag, reason, _ = peer.recv()
    assert (kind, flag, reason) == (tp.ANSWER, 1, 1), (kind, flag, reason)

    # The program asks for a trade itself: first refused by its own check (the mercenary named like
    # its hero), then, with that mercenary withdrawn, refused by the peer's player; it withdraws its
    # weapon again.
    peer.send(tp.message(tp.CHAT, 0, tp.text("refused")))
    kind, _, number, payload = peer.recv()
    assert kind == tp.ADD_WEAPON, kind
    # The program says when its own check has refused, so that the mercenary is withdrawn only then.
    expect_chat(peer, b"checked")
    peer.send(tp.message(tp.REMOVE_UNIT, 0, tp.text("HOST")))
    kind, _, _, _ = peer.recv()
    assert kind == tp.TRADE, kind
    peer.send(tp.message(tp.ANSWER, 0, flag=1))
    kind, _, withdrawn, _ = peer.recv()
    assert (kind, withdrawn) == (tp.REMOVE_WEAPON, number), (kind, withdrawn, number)

    peer.send(tp.message(tp.CHAT, 0, LONG_CHAT))
    peer.send(tp.message(tp.TRADE))
    kind, _, _, _ = peer.recv()
    assert kind == tp.TRADE, kind

    # Dropped mid-trade: an offer, half of another, and the connection is gone.
    peer.send(tp.message(tp.ADD_WEAPON, 9, tp.weapon("Lost", 30030)))
    peer.send(tp.message(tp.ADD_UNIT, 0, tp.unit("LOST", 30031))[:100])
    time.sleep(0.1)
    peer.close()
    code = tp.wait_exit(process)
    log = folder.read_log()
    assert code == 0, "exit %s\n%s" % (code, log)
    assert 'text="相手との接続が中断されました" answer=ok' in log, log
    assert 'caption="TRADE" text="同じ名前の傭兵がいる為、トレードを行えません。" answer=ok' in log, log
    assert '1016="ready%s"' % ("x" * 85) in log, log  # the half character is dropped
    units, weapons, trades = ts.contents(folder.path)
    assert units == before_units + ["DELTA"], units
    assert weapons == before_weapons + ["PeerBlade"], weapons
    assert trades == 1
    tp.check_save(folder)


DAMAGE_BOX = 'text="不正なデータが送られてきました。\\n（%s）\\nトレードを終了します。" answer=ok'


def damage_ends_session(root, name, damaged, named, opening=False):
    """The peer sends damaged data, then withdraws the offer and asks honestly for a trade: the
    program has left at the damage, naming it, and neither asks its player nor answers."""
    folder = tp.Folder(root, name, "HOST")
    before = ts.contents(folder.path)
    wait = "wait open 106\n" if opening else "wait open 107\n"
    process, peer = start(folder, wait + "answer ok\nwait closed 107\nwait closed 106\n")
    if not opening:
        peer.send(tp.message(tp.HELLO, 2, tp.text("PEER")))
        kind, _, _, _ = peer.recv()
        assert kind == tp.HELLO, kind
    peer.send(damaged)
    peer.send(tp.message(tp.REMOVE_WEAPON, 1) + tp.message(tp.ADD_WEAPON, 2, GOOD_WEAPON) + tp.message(tp.TRADE, 1))
    got = []
    try:
        while True:
            got.append(peer.recv()[0])
    except (EOFError, ConnectionResetError):
        pass
    code = tp.wait_exit(process)
    log = folder.read_log()
    assert code == 0, "%s: exit %s\n%s" % (name, code, log)
    assert got == [tp.BYE], (name, got)
    assert DAMAGE_BOX % named in log, (name, log)
    assert "多すぎる" not in log and 'caption="TRADE"' not in log, (name, log)
    assert ("dialog 107" in log) != opening, (name, log)
    assert ts.contents(folder.path) == before, name
    tp.check_save(folder)


def opening_ends_session(root, name, first_bytes, expected_box, expect_hello):
    folder = tp.Folder(root, name, "HOST")
    process, peer = start(folder, "wait open 106\nanswer ok\nwait closed 106\n")
    peer.send(first_bytes)
    if expect_hello:
        kind, _, version, _ = peer.recv()
        assert (kind, version) == (tp.HELLO, 2), (kind, version)
    peer.close()
    code = tp.wait_exit(process)
    log = folder.read_log()
    assert code == 0, "exit %s\n%s" % (code, log)
    assert 'text="%s" answer=ok' % expected_box in log, log
    assert "dialog 107" not in log, log
    tp.check_save(folder)


def main():
    root = tp.work_root()
    try:
        session_through_bad_messages(root)
        # Each damage ends a session of its own; they run side by side.
        garbled = tp.message(tp.CHAT, 0, tp.text("garbled"), check=0x1234)
        damages = [("garbled", garbled, "チェックワードが合いません", False)]
        for number, (kind, param, record) in enumerate(broken_records()):
            named = "武器のデータが範囲外です" if kind == tp.ADD_WEAPON else "傭兵のデータが範囲外です"
            damages.append(("record%d" % number, tp.message(kind, param, record), named, False))
        for number, name in enumerate([b"PE\x1b[2JER", b"PEER\r\n"]):
            hello = tp.message(tp.HELLO, 2, tp.text(name))
            damages.append(("name%d" % number, hello, "相手の名前に使えない文字があります", True))
        with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
            for done in [pool.submit(damage_ends_session, root, *damage) for damage in damages]:
                done.result()
        # Another version: the host has answered with its own HELLO and reports the version.
        opening_ends_session(root, "version", tp.message(tp.HELLO, 1, tp.text("OLD")), "相手とのバージョンが違います！", True)
        # BYE before any HELLO, and a connection that closes inside the first header.
        opening_ends_session(root, "bye", tp.message(tp.BYE), "相手との接続が中断されました", False)
        opening_ends_session(root, "short", b"\x01\x00", "相手との接続が中断されました", False)
        # A first message that is not a HELLO: a chat, and a type 0 (taken as BYE).
        opening_ends_session(root, "chat", tp.message(tp.CHAT, 0, tp.text("hi")), "相手との接続が中断されました", False)
        opening_ends_session(root, "none", tp.message(0), "相手との接続が中断されました", False)
    finally:
        shutil.rmtree(root, ignore_errors=True)
    print("ok")


if __name__ == "__main__":
    sys.exit(main())
