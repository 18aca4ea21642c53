#!/usr/bin/env python3
"""Serves the demo game folder's web site on 127.0.0.1, as the game's site would answer:
static files with their proper content types, no directory listings.

    serve.py ROOT PORT
"""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    # The counter page is a static page here, but the real site runs it as PHP: a
    # browser must get it as HTML.
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".php": "text/html; charset=utf-8",
        ".html": "text/html; charset=utf-8",
        ".txt": "text/plain; charset=utf-8",
        ".jpg": "image/jpeg",
    }

    def list_directory(self, path):
        self.send_error(404, "Not Found")
        return None

    def log_message(self, format, *args):
        sys.stderr.write("demo site: " + (format % args) + "\n")


def main():
    if len(sys.argv) != 3:
        sys.stderr.write("usage: serve.py ROOT PORT\n")
        return 2
    root, port = sys.argv[1], int(sys.argv[2])
    handler = functools.partial(Handler, directory=root)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
