#!/usr/bin/python3
"""A mouse for a headless wlroots compositor (sway), which has none:

  wl_pointer.py click X Y [left|right]   moves the pointer to X,Y of the
                                         output and clicks there

It speaks the Wayland wire protocol itself (zwlr_virtual_pointer_v1, which
sway offers), so that it needs no bindings. The output is taken to be the
first one's size, WIDTHxHEIGHT from the environment's OUTPUT_SIZE (default
1280x800).
"""
import os
import socket
import struct
import sys
import time

BUTTONS = {"left": 0x110, "right": 0x111}


class Connection:
    def __init__(self):
        path = os.path.join(os.environ["XDG_RUNTIME_DIR"], os.environ["WAYLAND_DISPLAY"])
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(path)
        self.next_id = 2
        self.buffer = b""

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def send(self, obj, opcode, payload):
        self.sock.sendall(struct.pack("=II", obj, (8 + len(payload)) << 16 | opcode) + payload)

    def events(self):
        """(object, opcode, payload) of each event, as they come."""
        while True:
            while len(self.buffer) >= 8:
                obj, word = struct.unpack("=II", self.buffer[:8])
                size = word >> 16
                if len(self.buffer) < size:
                    break
                payload, self.buffer = self.buffer[8:size], self.buffer[size:]
                yield obj, word & 0xFFFF, payload
            chunk = self.sock.recv(65536)
            if not chunk:
                raise SystemExit("FAIL: the compositor closed the connection")
            self.buffer += chunk

    def roundtrip(self):
        callback = self.new_id()
        self.send(1, 0, struct.pack("=I", callback))  # wl_display.sync
        found = []
        for obj, opcode, payload in self.events():
            if obj == callback:
                return found
            found.append((obj, opcode, payload))


def string(text):
    data = text.encode() + b"\0"
    return struct.pack("=I", len(data)) + data + b"\0" * (-len(data) % 4)


def main():
    if len(sys.argv) < 4 or sys.argv[1] != "click":
        raise SystemExit(__doc__)
    x, y = int(sys.argv[2]), int(sys.argv[3])
    button = BUTTONS[sys.argv[4] if len(sys.argv) > 4 else "left"]
    width, height = (int(v) for v in os.environ.get("OUTPUT_SIZE", "1280x800").split("x"))
    conn = Connection()
    registry = conn.new_id()
    conn.send(1, 1, struct.pack("=I", registry))  # wl_display.get_registry
    manager = None
    for obj, opcode, payload in conn.roundtrip():
        if obj != registry or opcode != 0:
            continue
        name, length = struct.unpack("=II", payload[:8])
        interface = payload[8:8 + length - 1].decode()
        if interface == "zwlr_virtual_pointer_manager_v1":
            manager = conn.new_id()
            conn.send(registry, 0, struct.pack("=I", name) + string(interface) +
                      struct.pack("=II", 1, manager))
    if manager is None:
        raise SystemExit("FAIL: the compositor offers no virtual pointer")
    pointer = conn.new_id()
    conn.send(manager, 0, struct.pack("=II", 0, pointer))  # on the default seat
    conn.roundtrip()
    # A pointer just made can lose what it first sends.
    time.sleep(0.3)
    stamp = lambda: int(time.monotonic() * 1000) & 0xFFFFFFFF
    conn.send(pointer, 1, struct.pack("=IIIII", stamp(), x, y, width, height))  # motion_absolute
    conn.send(pointer, 4, b"")  # frame
    conn.roundtrip()
    time.sleep(0.1)
    for state in (1, 0):
        conn.send(pointer, 2, struct.pack("=III", stamp(), button, state))  # button
        conn.send(pointer, 4, b"")
        conn.roundtrip()
    print(f"ok - clicked {sys.argv[4] if len(sys.argv) > 4 else 'left'} at {x},{y}")


if __name__ == "__main__":
    main()
