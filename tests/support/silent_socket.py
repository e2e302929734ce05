#!/usr/bin/env python3
"""silent_socket.py PATH: a Unix socket at PATH that takes every connection
and never answers, as a session bus or a compositor that has hung does."""
import socket
import sys

server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(sys.argv[1])
server.listen(16)
held = []
while True:
    connection, _ = server.accept()
    held.append(connection)
