#!/usr/bin/env python3
"""The game's remote checks answered on this machine, at the addresses data/assets/NetworkAddresses.json
ships (http://127.0.0.1:8719):

    /ping      the reachability probe: any answer means connected
    /time      the trusted time: {"UTC": "<now, ISO 8601 with Z>"}
    /versions  the accepted versions, one a line (the version in CMakeLists.txt unless --versions says)

Run it beside a window run of the game (which sends requests; headless runs do only with --online):
    scripts/local-services.py [--port 8719] [--versions 0.1.0,0.1.1] [--offset-hours H]
--offset-hours moves the answered time, to see the store's free video follow the trusted time
rather than the device clock.
"""
import argparse
import datetime
import http.server
import json
import pathlib
import re


def project_version():
    text = (pathlib.Path(__file__).resolve().parent.parent / "CMakeLists.txt").read_text()
    found = re.search(r"project\(\w+ VERSION ([0-9.]+)", text)
    return found.group(1) if found else "0.0.0"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--port", type=int, default=8719)
    parser.add_argument("--versions", default=None, help="accepted versions, comma-separated")
    parser.add_argument("--offset-hours", type=float, default=0.0)
    args = parser.parse_args()
    versions = args.versions.split(",") if args.versions else [project_version()]

    class Handler(http.server.BaseHTTPRequestHandler):
        def answer(self, status, body, kind="text/plain"):
            data = body.encode()
            self.send_response(status)
            self.send_header("Content-Type", kind)
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)

        def do_GET(self):
            if self.path == "/ping":
                self.answer(200, "pong")
            elif self.path == "/time":
                now = datetime.datetime.now(datetime.timezone.utc) + datetime.timedelta(hours=args.offset_hours)
                self.answer(200, json.dumps({"UTC": now.strftime("%Y-%m-%dT%H:%M:%SZ")}), "application/json")
            elif self.path == "/versions":
                self.answer(200, "\n".join(versions))
            else:
                self.answer(404, "no such page")

    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    print(f"answering on http://127.0.0.1:{args.port} (versions: {', '.join(versions)})", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
