#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""The game's built-in faces under family names of its own, and what its licence files say of
them. A face asked for by a family name that a host's installed font also carries is the host's
to pick: Debian's fonts-liberation (1.07) beside fonts-liberation2 would draw the captions. Only
the naming table changes; every other table is copied byte for byte, so the glyphs, metrics and
hinting are the originals'. Both licences allow it, and ask for it: no modified Liberation may be
called Liberation (the OFL's Reserved Font Name), nor a modified DejaVu carry "Bitstream", "Vera"
or "Arev". Python's standard library alone: every build has it, chroots included.

    tools/faces.py rename SOURCE OUTPUT FAMILY NEW_FAMILY
    tools/faces.py notice OUTPUT [FACE SOURCE LICENCE]...

rename writes SOURCE as OUTPUT with FAMILY replaced by NEW_FAMILY wherever a name of the face
holds it (its PostScript name too, without spaces). notice writes a licence file's section for
each renamed FACE built from SOURCE: its name, the face it was made from, that face's version,
where it came from, its copyright and trademark lines and its licence: the text of LICENCE, or
"-" for the one the face carries.
The same input gives the same bytes.
"""
import os
import struct
import subprocess
import sys
import textwrap

# The names that name the face itself (family, unique, full, PostScript, Mac's full name); the
# others (copyright, version, trademark, designer, licence) keep their text.
FACE_NAMES = {1, 3, 4, 6, 18}
# A typographic or WWS family and subfamily, which DejaVu Sans Condensed has ("DejaVu Sans",
# "Condensed Bold"), is left out: Qt on Windows and in the browser knows a face by its
# typographic family, on Linux by its family. With one name the game asks for it by the same
# name everywhere.
OTHER_FAMILIES = {16, 17, 21, 22}
COPYRIGHT, VERSION, TRADEMARK, LICENCE = 0, 5, 7, 13
# Words a renamed face's own names must not hold: the reserved names of both licences, and the
# names of those who made the originals.
RESERVED = ("Liberation", "Tinos", "Arimo", "Cousine", "Bitstream", "Vera", "Arev", "Tavmjong",
            "DejaVu", "Ascender")


def checksum(data):
    data += b"\0" * (-len(data) % 4)
    return sum(struct.unpack(f">{len(data) // 4}I", data)) & 0xFFFFFFFF


def read_tables(data):
    """The font's tables by tag, in the order they lie in the file, and its version tag."""
    version, count = struct.unpack(">4sH", data[:6])
    if version not in (b"\0\1\0\0", b"true"):
        raise ValueError("not a TrueType font")
    entries = []
    for index in range(count):
        tag, _, offset, length = struct.unpack(">4sIII", data[12 + 16 * index:28 + 16 * index])
        entries.append((offset, tag, data[offset:offset + length]))
    return version, {tag: table for _, tag, table in sorted(entries)}


def write_tables(version, tables):
    """A font of the tables, laid out in the order given, its directory in tag order, with every
    checksum and the whole file's checksum adjustment in head."""
    count = len(tables)
    power = 1 << (count.bit_length() - 1)
    header = struct.pack(">4sHHHH", version, count, power * 16, power.bit_length() - 1,
                         count * 16 - power * 16)
    head = bytearray(tables[b"head"])
    head[8:12] = b"\0\0\0\0"
    tables = {tag: bytes(head) if tag == b"head" else table for tag, table in tables.items()}
    offset = len(header) + 16 * count
    directory, body = {}, b""
    for tag, table in tables.items():
        directory[tag] = struct.pack(">4sIII", tag, checksum(table), offset + len(body),
                                     len(table))
        body += table + b"\0" * (-len(table) % 4)
    font = bytearray(header + b"".join(directory[tag] for tag in sorted(directory)) + body)
    at = int.from_bytes(directory[b"head"][8:12], "big")
    font[at + 8:at + 12] = struct.pack(">I", (0xB1B0AFBA - checksum(bytes(font))) & 0xFFFFFFFF)
    return bytes(font)


def decode(platform, string):
    # Mac Roman for the Macintosh's names, UTF-16 for Unicode's and Windows'.
    return string.decode("mac_roman" if platform == 1 else "utf-16-be")


def encode(platform, text):
    return text.encode("mac_roman" if platform == 1 else "utf-16-be")


def read_names(table):
    """The naming table's records as (platform, encoding, language, name id, text)."""
    form, count, storage = struct.unpack(">HHH", table[:6])
    if form != 0:
        raise ValueError(f"naming table format {form}: only format 0 is read")
    records = []
    for index in range(count):
        platform, encoding, language, name, length, offset = struct.unpack(
            ">HHHHHH", table[6 + 12 * index:18 + 12 * index])
        if platform not in (0, 1, 3):
            raise ValueError(f"a name for platform {platform}")
        string = table[storage + offset:storage + offset + length]
        records.append((platform, encoding, language, name, decode(platform, string)))
    return records


def write_names(records):
    records = sorted(records, key=lambda record: record[:4])
    strings, entries = b"", b""
    for platform, encoding, language, name, text in records:
        string = encode(platform, text)
        entries += struct.pack(">HHHHHH", platform, encoding, language, name, len(string),
                               len(strings))
        strings += string
    return struct.pack(">HHH", 0, len(records), 6 + 12 * len(records)) + entries + strings


def name(records, which):
    """The face's name of that id, the Windows English one first."""
    found = sorted((record[0] != 3, record[2] != 0x409, record[4]) for record in records
                   if record[3] == which)
    return found[0][2] if found else None


def renamed(data, family, new_family):
    """The font's bytes with its own names under new_family."""
    version, tables = read_tables(data)
    records = read_names(tables[b"name"])
    if name(records, 1) != family:
        raise ValueError(f"the face's family is {name(records, 1)!r}, not {family!r}")
    full = name(records, 4).replace(family, new_family)
    changed = []
    for platform, encoding, language, which, text in records:
        if which in OTHER_FAMILIES:
            continue
        if which == 3:
            # Unique: a vendor's identifier would say the vendor made this face.
            text = f"{full} {name(records, VERSION)}"
        elif which in FACE_NAMES:
            text = text.replace(family, new_family).replace(
                family.replace(" ", ""), new_family.replace(" ", ""))
        changed.append((platform, encoding, language, which, text))
    for *_, which, text in changed:
        if which in FACE_NAMES and any(word in text for word in RESERVED
                                       if word not in new_family):
            raise ValueError(f"name {which} of the renamed face is still {text!r}")
    # A digital signature would no longer hold.
    tables.pop(b"DSIG", None)
    tables[b"name"] = write_names(changed)
    return write_tables(version, tables)


def debian_package(path):
    """The Debian package that installed the file, with its version; None elsewhere."""
    try:
        owner = subprocess.run(["dpkg-query", "-S", path], capture_output=True, text=True,
                               check=True).stdout.split(":")[0]
        version = subprocess.run(["dpkg-query", "-W", "-f=${Version}", owner],
                                 capture_output=True, text=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return None
    return f"{owner} {version}"


def notice(face, source, licence):
    """What a licence file says of one renamed face."""
    with open(source, "rb") as font:
        records = read_names(read_tables(font.read())[1][b"name"])
    original = name(records, 4)
    version = name(records, VERSION).removeprefix("Version ").strip()
    package = debian_package(source)
    made = f"из пакета Debian {package}" if package else f"из {source}"
    lines = [f"==== Шрифт {face}: {original} {version} ====", "", textwrap.fill(
        f"Шрифт {face}, встроенный в игру, — это шрифт {original} версии {version} {made} "
        "под другим именем: в нём изменена только таблица имён. Лицензия шрифта — ниже.", 95), ""]
    lines += [name(records, which) for which in (COPYRIGHT, TRADEMARK) if name(records, which)]
    if licence == "-":
        text = name(records, LICENCE)
    else:
        with open(licence, encoding="utf-8") as file:
            text = file.read()
    text = "\n".join(line.rstrip() for line in text.strip().splitlines())
    return "\n".join(lines).strip() + "\n\n" + text + "\n"


def main(arguments):
    if arguments[:1] == ["rename"] and len(arguments) == 5:
        source, output, family, new_family = arguments[1:]
        with open(source, "rb") as font:
            data = renamed(font.read(), family, new_family)
        with open(output + ".part", "wb") as font:
            font.write(data)
    elif arguments[:1] == ["notice"] and len(arguments) % 3 == 2:
        output, faces = arguments[1], arguments[2:]
        parts = [notice(*faces[at:at + 3]) for at in range(0, len(faces), 3)]
        with open(output + ".part", "w", encoding="utf-8") as text:
            text.write("\n\n".join(parts))
    else:
        sys.exit(__doc__)
    os.replace(output + ".part", output)


if __name__ == "__main__":
    main(sys.argv[1:])
