#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Serves the page's folder on 127.0.0.1 as a web server for the game should: a file that
# has a compressed twin beside it (NAME.br, NAME.gz) is sent as that twin, brotli where
# the browser takes it, else gzip, with the file's own type. Prints the address it serves
# on, as Python's http.server does.
#
#   webserver.py FOLDER [PORT]      (PORT 0: any free port)
import http.server
import os
import sys
from functools import partial

KODIERUNGEN = ((".br", "br"), (".gz", "gzip"))


class Bedienung(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def send_head(self):
        pfad = self.translate_path(self.path)
        if os.path.isdir(pfad):
            pfad = os.path.join(pfad, "index.html")
        angenommen = {teil.split(";")[0].strip() for teil in self.headers.get("Accept-Encoding", "").split(",")}
        for endung, kodierung in KODIERUNGEN:
            if kodierung in angenommen and os.path.isfile(pfad + endung):
                datei = open(pfad + endung, "rb")
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(pfad))
                self.send_header("Content-Encoding", kodierung)
                self.send_header("Content-Length", str(os.fstat(datei.fileno()).st_size))
                self.send_header("Vary", "Accept-Encoding")
                self.end_headers()
                return datei
        return super().send_head()


if __name__ == "__main__":
    ordner = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), partial(Bedienung, directory=ordner)) as server:
        host, port = server.server_address[:2]
        print(f"Serving HTTP on {host} port {port} (http://{host}:{port}/) ...", flush=True)
        server.serve_forever()
