"""An archive writer and a picture reader written from the file formats alone, to check ktool and
the data kit against something that shares no code with them.

Archive: 16-byte header ("QZ-7", u32 stored directory size, u32 unpacked directory size, 4 bytes
unread), the directory as an LZSS stream with every byte complemented, then the entries. The
directory is a folder tree written depth first: folder record {u8 n, 3 unread, u32 filesSize,
u32 subfoldersSize, name}, its file records {u8 n, u8 storage, 2 unread, u32 size, u32 packedSize,
u32 dataOffset, name}, then its subfolders. A file's data lies at dataOffset + stored size -
unpacked size; offsets count as if the directory were stored unpacked behind the header.

LZSS: a 4096-byte ring, zero at the start, writing from position 4078; groups of a flag byte
(bit 0 first, 1 = literal) and up to 8 items; a reference is b0 | (b1 & 0xF0) << 4 for the ring
position and (b1 & 0x0F) + 3 for the length.
"""

import struct

RING = 4096
START = 4078


def lzss_pack(data):
    """A greedy packer with a hash of 3-byte prefixes: different from the engine's tree packer,
    but its streams follow the same format."""
    out = bytearray()
    heads = {}
    i = 0
    items = []
    while i < len(data):
        best_len, best_pos = 0, 0
        key = bytes(data[i:i + 3])
        for j in reversed(heads.get(key, [])[-64:]):
            if i - j > RING - 20:
                continue
            n = 0
            while n < 18 and i + n < len(data) and data[j + n] == data[i + n]:
                n += 1
            if n > best_len:
                best_len, best_pos = n, j
                if n == 18:
                    break
        if best_len >= 3:
            items.append(("ref", (START + best_pos) % RING, best_len))
            step = best_len
        else:
            items.append(("lit", data[i]))
            step = 1
        for k in range(i, i + step):
            heads.setdefault(bytes(data[k:k + 3]), []).append(k)
        i += step
    for g in range(0, len(items), 8):
        group = items[g:g + 8]
        flags = 0
        body = bytearray()
        for bit, item in enumerate(group):
            if item[0] == "lit":
                flags |= 1 << bit
                body.append(item[1])
            else:
                _, pos, length = item
                body += bytes([pos & 0xFF, ((pos >> 4) & 0xF0) | (length - 3)])
        out.append(flags)
        out += body
    return bytes(out)


def lzss_unpack(stream):
    ring = bytearray(RING)
    r = START
    out = bytearray()
    i = 0
    while i < len(stream):
        flags = stream[i]
        i += 1
        for bit in range(8):
            if flags & (1 << bit):
                if i >= len(stream):
                    return bytes(out)
                c = stream[i]
                i += 1
                out.append(c)
                ring[r] = c
                r = (r + 1) % RING
            else:
                if i + 1 >= len(stream):
                    return bytes(out)
                pos = stream[i] | ((stream[i + 1] & 0xF0) << 4)
                length = (stream[i + 1] & 0x0F) + 3
                i += 2
                for k in range(length):
                    c = ring[(pos + k) % RING]
                    out.append(c)
                    ring[r] = c
                    r = (r + 1) % RING
    return bytes(out)


def write_archive(path, root, files):
    """files: list of (path parts after the root as bytes, data, packed)."""
    tree = {"files": [], "folders": {}}
    for parts, data, packed in files:
        node = tree
        for folder in parts[:-1]:
            node = node["folders"].setdefault(folder, {"files": [], "folders": {}})
        node["files"].append((parts[-1], data, packed))

    blobs = []

    def serialise(name, node, base):
        records = bytearray()
        for fname, data, packed in node["files"]:
            stored = lzss_pack(data) if packed else data
            offset = base + sum(len(b) for b in blobs)
            blobs.append(stored)
            records += struct.pack("<BBxxIII", len(fname), 1 if packed else 0, len(data),
                                   len(stored) if packed else 0, offset) + fname
        subs = bytearray()
        for sub_name, sub in node["folders"].items():
            subs += serialise(sub_name, sub, base)
        return struct.pack("<BxxxII", len(name), len(records), len(subs)) + name + records + subs

    # The directory's size does not depend on the offsets' values: lay it out once to learn it.
    size = len(serialise(root, tree, 0))
    blobs.clear()
    directory = serialise(root, tree, 16 + size)
    stream = lzss_pack(directory)
    assert lzss_unpack(stream) == directory
    with open(path, "wb") as f:
        f.write(b"QZ-7" + struct.pack("<III", len(stream), len(directory), 0x12345678))
        f.write(bytes(~b & 0xFF for b in stream))
        for blob in blobs:
            f.write(blob)


def read_k12(data):
    """Frames of a .k12 picture: (width, height, palette, top, bottom, rows of {column: colour})."""
    (count,) = struct.unpack_from("<H", data, 6)
    frames = []
    for n in range(count):
        (offset,) = struct.unpack_from("<I", data, 8 + 4 * n)
        width, height, palette = struct.unpack_from("<HHH", data, offset + 4)
        top, bottom = data[offset + 11], data[offset + 12]
        at = offset + 16
        rows = []
        for _ in range(height - top - bottom if top < height else 0):
            (length,) = struct.unpack_from("<H", data, at)
            row = {}
            end = at + 2 + length
            p = at + 2
            if length:
                (x,) = struct.unpack_from("<H", data, p)
                p += 2
                while p < end:
                    (n_run,) = struct.unpack_from("<H", data, p)
                    p += 2
                    for k in range(n_run):
                        row[x + k] = data[p + k]
                    p += n_run
                    x += n_run
                    (skip,) = struct.unpack_from("<H", data, p)
                    p += 2
                    x += skip
                assert x == width, "row does not add up to the width"
            rows.append(row)
            at = end
        frames.append((width, height, palette, top, bottom, rows))
    return frames
