#!/usr/bin/env python3
# A web server on 127.0.0.1 that answers one request with a status line and then header
# lines without end: `block` lines at a time, `pause` seconds apart. It prints its port,
# and once the client has closed the connection, "closed" and the bytes it sent.
import socket
import sys
import time

block, pause = int(sys.argv[1]), float(sys.argv[2])
server = socket.socket()
server.bind(("127.0.0.1", 0))
server.listen(1)
print(server.getsockname()[1], flush=True)
client, _ = server.accept()
client.recv(65536)
sent = 0
lines = b"".join(b"X-Flood-%d: %s\r\n" % (i, b"f" * 80) for i in range(block))
try:
    client.sendall(b"HTTP/1.1 200 OK\r\n")
    while True:
        client.sendall(lines)
        sent += len(lines)
        if pause:
            time.sleep(pause)
except OSError:
    print("closed", sent, flush=True)
