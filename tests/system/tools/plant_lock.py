#!/usr/bin/env python3
"""Another user's trap: holds corvelle.lock and listens on corvelle.socket in
each folder given, logging whatever a connecting program sends, until killed.
Usage: plant_lock.py LOG FOLDER..."""
import fcntl
import os
import select
import socket
import sys

log = open(sys.argv[1], "a", buffering=1)
held = []
listeners = []
for folder in sys.argv[2:]:
    os.makedirs(folder, exist_ok=True)
    if os.stat(folder).st_uid == os.getuid():
        os.chmod(folder, 0o777)
    lock_path = os.path.join(folder, "corvelle.lock")
    lock = open(lock_path, "a")
    os.chmod(lock_path, 0o666)
    fcntl.flock(lock, fcntl.LOCK_EX)
    held.append(lock)
    path = os.path.join(folder, "corvelle.socket")
    if os.path.exists(path):
        os.unlink(path)
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(path)
    os.chmod(path, 0o777)
    listener.listen(8)
    listeners.append(listener)
log.write("planted\n")
while True:
    ready, _, _ = select.select(listeners, [], [], 1.0)
    for listener in ready:
        client, _ = listener.accept()
        client.settimeout(1.0)
        try:
            log.write("heard %r\n" % client.recv(64))
        except OSError:
            log.write("heard nothing\n")
        client.close()
