"""Two programs ask for a trade before either has the other's request: a relay between them holds the
first TRADE of each side until the other's has come too, and then lets them through, the host's first
or the client's first. At most one trade may be carried out, over the one list both sides saw:
afterwards both companies together hold the mercenaries and weapons they held before, both saves
load, and each player is told what happened.

Crossed lists: the host has 35 hired, gives a weapon and asks; the client offers two mercenaries
after that weapon came and asks too (its link to the host is slow, so that its offers reach the host
after the host's request). The waiting side keeps its request; the connecting side withdraws its own
and refuses the host's, which missed its offers; nothing is traded.
Lists in step: each side has the other's offers when it asks; the client withdraws its request, its
player agrees to the host's, and both carry the one trade out."""

import socket
import sys
import threading
import time

import trade_peer as tp
import trade_saves as ts

CHANGED = "トレード要求の後でリストが変わった為"
CROSSED = "相手からのトレード要求と行き違いました"

CROSSED_HOST = """\
wait lines 107 1008 4
dialog 107 dblclick 1008 0
dialog 107 press 1012
wait text 107 1011 %s
dialog 107 press 2
""" % CHANGED

CROSSED_CLIENT = """\
wait lines 107 1010 1
dialog 107 press 1013
dialog 107 dblclick 1008 0
dialog 107 dblclick 1008 0
dialog 107 press 1012
wait text 107 1011 %s
answer ok
wait closed 107
""" % CROSSED

IN_STEP_HOST = """\
wait lines 107 1010 2
dialog 107 dblclick 1008 0
dialog 107 press 1012
wait text 107 1011 トレードを行いました
dialog 107 press 2
"""

IN_STEP_CLIENT = """\
wait open 107
dialog 107 press 1013
dialog 107 dblclick 1008 0
dialog 107 dblclick 1008 0
wait lines 107 1010 1
dialog 107 press 1012
answer yes
wait text 107 1011 トレードを行いました
answer ok
wait closed 107
"""

# name, the host's hired mercenaries, host's and client's scripts, the client's link slow from the
# start, the host's request reaches the client first, the requests' params (host, client), traded
ROWS = [
    ("crossed, host first", 35, CROSSED_HOST, CROSSED_CLIENT, True, True, (1, 2), False),
    ("crossed, client first", 35, CROSSED_HOST, CROSSED_CLIENT, True, False, (1, 2), False),
    ("in step, host first", 0, IN_STEP_HOST, IN_STEP_CLIENT, False, True, (3, 2), True),
    ("in step, client first", 0, IN_STEP_HOST, IN_STEP_CLIENT, False, False, (3, 2), True),
]


def read_message(sock):
    """One whole message as it travels, or None when the connection ended."""
    data = b""
    while len(data) < 8 or len(data) < tp.sent_length(data[0]):
        want = 8 - len(data) if len(data) < 8 else tp.sent_length(data[0]) - len(data)
        try:
            chunk = sock.recv(want)
        except OSError:
            return None
        if not chunk:
            return None
        data += chunk
    return data


class Relay:
    """Passes messages between the client (which connects to it) and the host. It holds each side's
    first TRADE, and whatever follows it, until the other side's TRADE has come too (a slow link
    holds the client's side from its first message after HELLO on), then lets the held messages
    through, first one side's, a moment later the other's."""

    def __init__(self, host_port, slow_client, host_first):
        self.listener = socket.socket()
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind(("127.0.0.1", 0))
        self.listener.listen(1)
        self.port = self.listener.getsockname()[1]
        self.host_port = host_port
        self.slow_client = slow_client
        self.order = ["host", "client"] if host_first else ["client", "host"]
        self.lock = threading.Lock()
        self.held = {"host": [], "client": []}
        self.params = {}
        self.released = False
        self.thread = threading.Thread(target=self.run)
        self.thread.start()

    def run(self):
        self.listener.settimeout(60)
        try:
            client, _ = self.listener.accept()
        except OSError:
            return
        host = socket.create_connection(("127.0.0.1", self.host_port))
        self.out = {"host": client, "client": host}  # where each side's messages go
        pumps = [threading.Thread(target=self.pump, args=(host, "host")),
                 threading.Thread(target=self.pump, args=(client, "client"))]
        for pump in pumps:
            pump.start()
        for pump in pumps:
            pump.join()
        for sock in (client, host, self.listener):
            sock.close()

    def pump(self, source, side):
        while True:
            message = read_message(source)
            if message is None:
                try:
                    self.out[side].shutdown(socket.SHUT_WR)
                except OSError:
                    pass
                return
            with self.lock:
                if message[0] == tp.TRADE and side not in self.params:
                    self.params[side] = message[2]
                holding = self.held[side] or side in self.params or (
                    side == "client" and self.slow_client and message[0] != tp.HELLO)
                if not self.released and holding:
                    self.held[side].append(message)
                    if len(self.params) == 2:
                        self.release()
                    continue
            self.out[side].sendall(message)

    def release(self):
        for number, side in enumerate(self.order):
            if number:
                time.sleep(0.3)
            self.out[side].sendall(b"".join(self.held[side]))
        self.released = True

    def join(self):
        self.listener.close()
        self.thread.join(timeout=10)


def run_row(root, row):
    name, host_hired, host_script, client_script, slow_client, host_first, params, traded = row
    tag = name.replace(", ", "-").replace(" ", "_")
    host = tp.Folder(root, "host-" + tag, "ALPHA", mercenaries=host_hired)
    client = tp.Folder(root, "client-" + tag, "BETA", mercenaries=2, seed=7)
    before = [ts.contents(host.path), ts.contents(client.path)]
    for _ in range(3):
        host_port = tp.free_port()
        h = host.start("kestrel2", ["/sv", "ALPHA"], host_script, host_port)
        if tp.wait_listening(host_port, h):
            break
        tp.wait_exit(h)
    relay = Relay(host_port, slow_client, host_first)
    c = client.start("kestrel2", ["/ip", "127.0.0.1", "BETA"], client_script, relay.port)
    codes = tp.wait_exit(h), tp.wait_exit(c)
    relay.join()
    logs = host.read_log(), client.read_log()
    after = [ts.contents(host.path), ts.contents(client.path)]
    for part in (0, 1):  # mercenaries, weapons
        assert sorted(before[0][part] + before[1][part]) == sorted(after[0][part] + after[1][part]), \
            (name, "lost or duplicated", before, after)
    assert codes == (0, 0), "%s: exit %s\n--- host\n%s--- client\n%s" % (name, codes, *logs)
    assert (relay.params.get("host"), relay.params.get("client")) == params, (name, relay.params)
    assert (after[0][2], after[1][2]) == ((1, 1) if traded else (0, 0)), (name, after)
    if traded:
        assert sorted(after[0][0]) == sorted(before[0][0] + before[1][0]), (name, after[0][0])
        assert after[1][1] == before[1][1] + [before[0][1][0]], (name, after[1][1])
    else:
        assert after == before, (name, after)
        assert CROSSED in logs[1], (name, logs[1])
    for log in logs:
        assert "多すぎる" not in log, (name, log)
    tp.check_save(host)
    tp.check_save(client)


def main():
    tp.run_rows(ROWS, run_row)


if __name__ == "__main__":
    sys.exit(main())
