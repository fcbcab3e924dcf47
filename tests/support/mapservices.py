"""The map's outside services on loopback for the route view's tests. Prints "ready" once it listens.
usage: mapservices.py PORT

/tiles/Z/X/Y.png          a small grey tile
/route/v1/driving/A;B     an OSRM answer from A to B (lon,lat each): three steps, 12.3 km, 25 minutes; to an
                          address with "Sem Caminho" in it, a route without legs
/search?q=ADDRESS         a Nominatim answer: a place made from the address's text; an address with "Lenta"
                          in it is answered after 10 seconds
/asked                    the addresses the geocoder was asked for, in order, as JSON"""
import json
import struct
import sys
import time
import urllib.parse
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

asked = []


def tile():
    raw = b"".join(b"\x00" + b"\xc8\xc8\xc8" * 256 for _ in range(256))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 256, 256, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


TILE = tile()


NOWHERE = (-1.0, -1.0)


def place(address):
    if "Sem Caminho" in address:
        return NOWHERE
    # Different addresses land on different, stable places around São Paulo.
    h = zlib.crc32(address.encode("utf-8"))
    return -23.5 - (h % 1000) / 10000.0, -46.6 - (h // 1000 % 1000) / 10000.0


def route(a, b):
    (lon1, lat1), (lon2, lat2) = [map(float, p.split(",")) for p in (a, b)]
    mid = [(lon1 + lon2) / 2, (lat1 + lat2) / 2]
    steps = [
        {"maneuver": {"type": "depart", "bearing_after": 90, "location": [lon1, lat1]},
         "name": "Rua das Flores", "distance": 850.0, "duration": 120.0},
        {"maneuver": {"type": "turn", "modifier": "left", "location": mid},
         "name": "Avenida Paulista", "distance": 11450.0, "duration": 1380.0},
        {"maneuver": {"type": "arrive", "location": [lon2, lat2]}, "name": "", "distance": 0, "duration": 0},
    ]
    if (lat2, lon2) == NOWHERE:
        steps = []
    return {"code": "Ok",
            "routes": [{"distance": 12300.0, "duration": 1500.0,
                        "geometry": {"type": "LineString", "coordinates": [[lon1, lat1], mid, [lon2, lat2]]},
                        "legs": [{"distance": 12300.0, "duration": 1500.0, "steps": steps}] if steps else []}],
            "waypoints": [{"location": [lon1, lat1], "name": ""}, {"location": [lon2, lat2], "name": ""}]}


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self, status, body, kind="application/json"):
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Access-Control-Allow-Origin", "*")
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        query = dict(urllib.parse.parse_qsl(url.query))
        if url.path.startswith("/tiles/"):
            self.answer(200, TILE, "image/png")
        elif url.path.startswith("/route/v1/driving/"):
            a, b = urllib.parse.unquote(url.path[len("/route/v1/driving/"):]).split(";")
            self.answer(200, json.dumps(route(a, b)).encode())
        elif url.path == "/search":
            asked.append(query.get("q", ""))
            if "Lenta" in query.get("q", ""):
                time.sleep(10)
            lat, lon = place(query.get("q", ""))
            self.answer(200, json.dumps([{"lat": str(lat), "lon": str(lon), "display_name": query.get("q")}]).encode())
        elif url.path == "/asked":
            self.answer(200, json.dumps(asked, ensure_ascii=False).encode("utf-8"))
        else:
            self.answer(404, b"{}")


server = ThreadingHTTPServer(("127.0.0.1", int(sys.argv[1])), Handler)
print("ready", flush=True)
server.serve_forever()
