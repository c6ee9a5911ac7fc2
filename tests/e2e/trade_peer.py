"""A trade partner written from the message table alone, for driving a game program through good
and bad messages, and the runs of the programs that the trade tests share.

A message is a 12-byte header {u8 type, u8 flag, u8 param, u8 reserved, u16 check word, 6 reserved}
and a payload at +12, sent as its first 8 + payload-size bytes. The check word is the CRC-16
(polynomial 0x1021, initial 0xFFFF, no reflection, no final XOR) of bytes +0..+2 and the payload
bytes that travel; 0 for types 0, 8 and 9."""

import os
import random
import shutil
import socket
import struct
import subprocess
import tempfile
import time

HELLO, ANSWER, CHAT, ADD_WEAPON, ADD_UNIT, REMOVE_WEAPON, REMOVE_UNIT, TRADE, BYE = range(1, 10)
SENT = {HELLO: 104, CHAT: 104, REMOVE_UNIT: 104, ADD_WEAPON: 64, ADD_UNIT: 188}


def sent_length(kind):
    return SENT.get(kind, 8)


def crc16(data, crc=0xFFFF):
    for byte in data:
        crc ^= byte << 8
        for _ in range(8):
            crc = ((crc << 1) ^ 0x1021) & 0xFFFF if crc & 0x8000 else (crc << 1) & 0xFFFF
    return crc


def check_word(buf):
    kind = buf[0]
    if kind in (0, TRADE, BYE):
        return 0
    return crc16(bytes(buf[0:3]) + bytes(buf[12:sent_length(kind)]))


def message(kind, param=0, payload=b"", flag=0, check=None):
    buf = bytearray(192)
    buf[0], buf[1], buf[2] = kind, flag, param
    buf[12:12 + len(payload)] = payload
    word = check_word(buf) if check is None else check
    struct.pack_into("<H", buf, 4, word)
    return bytes(buf[:sent_length(kind)])


def text(value):
    raw = value if isinstance(value, bytes) else value.encode("cp932")
    return raw + b"\0" * (96 - len(raw))


def weapon(name, unique_id, kind=1, effect=0, price=500, stamp=b"peer"):
    return struct.pack("<21sBBBBbH20sI4x", name.encode("cp932"), kind, 30, 80, effect, 0, price, stamp, unique_id)


def unit(name, unique_id, unit_class=1, portrait=3, sprite=None, state=0):
    raw = bytearray(180)
    raw[2] = 5  # a team the receiver must not keep
    raw[28], raw[29], raw[30] = unit_class, 1, portrait
    raw[31] = portrait + 1 if sprite is None else sprite
    raw[1] = state
    encoded = name if isinstance(name, bytes) else name.encode("cp932")
    raw[33:33 + len(encoded)] = encoded
    raw[52] = 200
    struct.pack_into("<HHH", raw, 56, 40, 30, 20)
    struct.pack_into("<I", raw, 172, unique_id)
    return bytes(raw)


class Peer:
    def __init__(self, port):
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=5)
        self.sock.settimeout(20)

    def send(self, data, pause=0.0):
        self.sock.sendall(data)
        if pause:
            time.sleep(pause)

    def recv_exactly(self, n):
        data = b""
        while len(data) < n:
            chunk = self.sock.recv(n - len(data))
            if not chunk:
                raise EOFError("closed after %d of %d bytes" % (len(data), n))
            data += chunk
        return data

    def recv(self):
        """One message: (type, flag, param, payload bytes that travelled), its check word verified."""
        head = self.recv_exactly(8)
        rest = self.recv_exactly(sent_length(head[0]) - 8)
        buf = bytearray(192)
        buf[:8 + len(rest)] = head + rest
        assert struct.unpack_from("<H", buf, 4)[0] == check_word(buf), "bad check word from the program"
        return head[0], head[1], head[2], bytes(buf[12:sent_length(head[0])])

    def close(self):
        self.sock.close()


class Folder:
    """A program folder with the build's data and a company in slot 1, and its own lock folder."""

    def __init__(self, root, name, hero, mercenaries=0, seed=1):
        self.path = os.path.join(root, name)
        self.lock = os.path.join(root, name + ".lock")
        os.makedirs(self.path)
        os.makedirs(self.lock)
        for data in ("data.qz7", "data2.qz7", "data3.qz7", "DATA4.QZ7"):
            shutil.copy(os.path.join(os.environ["KESTREL_BIN"], data), self.path)
        subprocess.run([ktool(), "save", "new", self.path, "--hero", "0", "--name", hero, "--slot", "1",
                        "--mercenaries", str(mercenaries), "--seed", str(seed)], check=True,
                       stdout=subprocess.DEVNULL)
        self.log = os.path.join(root, name + ".log")

    def start(self, program, args, script, port):
        with open(self.log + ".script", "w", encoding="utf-8") as f:
            f.write(script)
        env = dict(os.environ, KESTREL_PROGRAM_DIR=self.path, KESTREL_SCRIPT=self.log + ".script",
                   KESTREL_LOG=self.log, KESTREL_LOCK_DIR=self.lock, KESTREL_TRADE_PORT=str(port),
                   SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        if os.path.exists(self.log):
            os.remove(self.log)
        return subprocess.Popen([os.path.join(os.environ["KESTREL_BIN"], program)] + args, env=env)

    def read_log(self):
        with open(self.log, encoding="utf-8") as f:
            return f.read()

    def save(self):
        return os.path.join(self.path, "k_save1.dat")


# The script of a partner that waits for one offer, agrees to the trade asked for, and sees the
# other side leave.
AGREEING_PARTNER_SCRIPT = """\
wait lines 107 1010 1
answer yes
wait text 107 1011 トレードを行いました
answer ok
wait closed 107
"""


def run_pair(host, host_run, client, client_run):
    """Runs a waiting program and one that connects to it, each (program, arguments, script) in its
    folder, until both have ended; another port when the first was taken meanwhile. Answers their
    exit codes and logs."""
    for _ in range(3):
        port = free_port()
        h = host.start(*host_run, port)
        wait_listening(port, h)
        c = client.start(*client_run, port)
        codes = wait_exit(h), wait_exit(c)
        if "ネットワークに接続できませんでした" not in host.read_log():
            break
    return codes, (host.read_log(), client.read_log())


def ktool():
    return os.path.join(os.environ["KESTREL_TOOLS"], "ktool")


def free_port():
    """A random high port that nothing listens on now."""
    while True:
        port = random.randint(20000, 60000)
        with socket.socket() as s:
            try:
                s.bind(("127.0.0.1", port))
                return port
            except OSError:
                continue


def is_listening(port):
    """True when something listens on the TCP port (from /proc/net/tcp, without connecting)."""
    with open("/proc/net/tcp") as f:
        for line in f.readlines()[1:]:
            fields = line.split()
            if fields[3] == "0A" and int(fields[1].split(":")[1], 16) == port:
                return True
    return False


def wait_listening(port, process, seconds=30):
    end = time.time() + seconds
    while time.time() < end and process.poll() is None:
        if is_listening(port):
            return True
        time.sleep(0.02)
    return False


def wait_exit(process, seconds=60):
    try:
        return process.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        return None


def check_save(folder):
    result = subprocess.run([ktool(), "save", "check", folder.save()], capture_output=True, text=True)
    assert result.returncode == 0, result.stdout + result.stderr


def work_root():
    return tempfile.mkdtemp(prefix="trade")


def run_rows(rows, run_row):
    """run_row(root, row) for each row, in one work folder that is removed afterwards."""
    root = work_root()
    try:
        for row in rows:
            run_row(root, row)
    finally:
        shutil.rmtree(root, ignore_errors=True)
    print("ok")
