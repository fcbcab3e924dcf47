#!/usr/bin/env python3
"""A loopback TCP proxy in front of a database server that fails as a network does. It prints "ready PORT" and
then takes one command a line on standard input, answering each with a line:

    hole      every link open now goes silent: what either side sends is read and dropped, no reset is sent
              and the sockets stay open, as when a cable is cut or a machine loses power ("ok N": links)
    commit    the next COMMIT a client sends is forwarded, and then its link goes silent ("ok")
    lose      the next COMMIT a client sends is dropped, and its link goes silent ("ok")
    fired     how many links went silent at a COMMIT ("ok N")
    release   the silent links are closed (the server's side ends them after its own time-outs) ("ok")

    faultproxy.py TARGET_PORT        (listens on a free port of 127.0.0.1)
"""
import asyncio
import re
import sys

HOST = "127.0.0.1"
COMMIT = re.compile(rb"\x03\s*commit\b", re.IGNORECASE)


class Link:
    def __init__(self, writers):
        self.silent = False
        self.writers = writers


class Proxy:
    def __init__(self, target):
        self.target = target
        self.links = set()
        self.armed = None
        self.fired = 0

    async def pump(self, link, reader, writer, upward):
        try:
            while True:
                data = await reader.read(1 << 16)
                if not data:
                    break
                if link.silent:
                    continue
                commit = upward and self.armed and COMMIT.search(data)
                if commit and self.armed == "lose":
                    data = b""
                if data:
                    writer.write(data)
                    await writer.drain()
                if commit:
                    self.armed = None
                    self.fired += 1
                    link.silent = True
        except (ConnectionError, OSError):
            pass
        # A silent link stays open: nothing tells either side that it is gone.
        while link.silent and link in self.links:
            await asyncio.sleep(0.2)
        for w in link.writers:
            w.close()
        self.links.discard(link)

    async def on_client(self, client_reader, client_writer):
        try:
            server_reader, server_writer = await asyncio.open_connection(HOST, self.target)
        except OSError:
            client_writer.close()
            return
        link = Link((client_writer, server_writer))
        self.links.add(link)
        await asyncio.gather(self.pump(link, client_reader, server_writer, True),
                             self.pump(link, server_reader, client_writer, False))

    def command(self, line):
        if line == "hole":
            for link in self.links:
                link.silent = True
            return "ok %d" % len(self.links)
        if line in ("commit", "lose"):
            self.armed = line
            return "ok"
        if line == "fired":
            return "ok %d" % self.fired
        if line == "release":
            for link in [l for l in self.links if l.silent]:
                self.links.discard(link)
            return "ok"
        return "unknown command"


async def main(target):
    proxy = Proxy(target)
    server = await asyncio.start_server(proxy.on_client, HOST, 0)
    print("ready", server.sockets[0].getsockname()[1], flush=True)
    loop = asyncio.get_running_loop()
    while True:
        line = await loop.run_in_executor(None, sys.stdin.readline)
        if not line:
            break
        print(proxy.command(line.strip()), flush=True)


if __name__ == "__main__":
    asyncio.run(main(int(sys.argv[1])))
