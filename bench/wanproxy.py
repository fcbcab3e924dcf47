#!/usr/bin/env python3
"""A loopback TCP proxy that holds every chunk for a fixed time in each direction, so that a local database
server answers as one across a WAN does. It counts the round trips it carries: each time the server starts
answering after the client spoke (or greets a new connection). A control port answers the line "count" with
"round_trips bytes_up bytes_down connections".

    wanproxy.py LISTEN_PORT TARGET_PORT CONTROL_PORT [DELAY_MS]     (all on 127.0.0.1; delay 25 ms by default)
"""
import asyncio
import sys

HOST = "127.0.0.1"


class Counters:
    round_trips = 0
    bytes_up = 0
    bytes_down = 0
    connections = 0


class Link:
    """One client connection: who spoke last decides whether the server's data starts a new round trip."""

    def __init__(self):
        self.last = None

    def seen(self, upward, size):
        if upward:
            Counters.bytes_up += size
        else:
            Counters.bytes_down += size
            if self.last is not False:
                Counters.round_trips += 1
        self.last = upward


async def pump(reader, writer, delay, link, upward):
    loop = asyncio.get_running_loop()
    queue = asyncio.Queue()

    async def deliver():
        while True:
            due, data = await queue.get()
            pause = due - loop.time()
            if pause > 0:
                await asyncio.sleep(pause)
            if not data:
                writer.close()
                return
            writer.write(data)
            await writer.drain()

    sender = asyncio.create_task(deliver())
    try:
        while True:
            data = await reader.read(1 << 16)
            if data:
                link.seen(upward, len(data))
            queue.put_nowait((loop.time() + delay, data))
            if not data:
                break
        await sender
    except (ConnectionError, asyncio.CancelledError):
        sender.cancel()
        writer.close()


async def main(listen_port, target_port, control_port, delay):
    async def on_client(client_reader, client_writer):
        try:
            server_reader, server_writer = await asyncio.open_connection(HOST, target_port)
        except OSError:
            client_writer.close()
            return
        Counters.connections += 1
        link = Link()
        await asyncio.gather(pump(client_reader, server_writer, delay, link, True),
                             pump(server_reader, client_writer, delay, link, False),
                             return_exceptions=True)

    async def on_control(reader, writer):
        while line := await reader.readline():
            if line.strip() == b"count":
                writer.write(f"{Counters.round_trips} {Counters.bytes_up} {Counters.bytes_down} "
                             f"{Counters.connections}\n".encode())
                await writer.drain()
        writer.close()

    proxy = await asyncio.start_server(on_client, HOST, listen_port)
    control = await asyncio.start_server(on_control, HOST, control_port)
    print("ready", flush=True)
    async with proxy, control:
        await asyncio.gather(proxy.serve_forever(), control.serve_forever())


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    delay_ms = float(sys.argv[4]) if len(sys.argv) > 4 else 25.0
    try:
        asyncio.run(main(int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3]), delay_ms / 1000.0))
    except KeyboardInterrupt:
        pass
