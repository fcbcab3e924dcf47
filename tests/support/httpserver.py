"""A loopback HTTP(S) server for the network tests. Prints "ready" once it listens.
usage: httpserver.py PORT [CERT KEY]        (with CERT and KEY it speaks HTTPS)

/echo       answers the request as JSON: method, path, query and form fields, headers, raw body
/setcookie  sets the cookies of its query (name=value) and answers 200
/redirect   sends the client to /echo?redirected=1 with a header of its own
/silent     accepts and never answers
/trickle    promises 100000 bytes and sends one every 0.2 s
anything else: 404"""
import json
import ssl
import sys
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self, status, body=b"", headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def echo(self, raw):
        url = urllib.parse.urlsplit(self.path)
        text = json.dumps({
            "method": self.command,
            "path": url.path,
            "query": urllib.parse.parse_qsl(url.query, keep_blank_values=True),
            "form": urllib.parse.parse_qsl(raw.decode("utf-8"), keep_blank_values=True, strict_parsing=bool(raw)),
            "headers": {k.lower(): v for k, v in self.headers.items()},
            "body": raw.decode("utf-8"),
        }, ensure_ascii=False)
        self.answer(200, text.encode("utf-8"), [("Content-Type", "application/json; charset=utf-8"),
                                                ("X-Servidor", "teste")])

    def route(self, raw):
        url = urllib.parse.urlsplit(self.path)
        if url.path == "/echo":
            self.echo(raw)
        elif url.path == "/setcookie":
            cookies = [("Set-Cookie", f"{k}={v}; Path=/") for k, v in urllib.parse.parse_qsl(url.query)]
            self.answer(200, b"ok", cookies)
        elif url.path == "/redirect":
            self.answer(302, b"", [("Location", "/echo?redirected=1"), ("X-Primeira", "sim")])
        elif url.path == "/silent":
            time.sleep(3600)
        elif url.path == "/trickle":
            self.send_response(200)
            self.send_header("Content-Length", "100000")
            self.end_headers()
            try:
                for _ in range(100000):
                    self.wfile.write(b"x")
                    self.wfile.flush()
                    time.sleep(0.2)
            except (BrokenPipeError, ConnectionResetError):
                pass  # the client gave up, as the tests want
        else:
            self.answer(404, b"not found")

    def do_GET(self):
        self.route(b"")

    def do_POST(self):
        self.route(self.rfile.read(int(self.headers.get("Content-Length", "0"))))


server = ThreadingHTTPServer(("127.0.0.1", int(sys.argv[1])), Handler)
server.daemon_threads = True
if len(sys.argv) > 3:
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(sys.argv[2], sys.argv[3])
    server.socket = context.wrap_socket(server.socket, server_side=True)
print("ready", flush=True)
server.serve_forever()
