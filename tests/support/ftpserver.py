"""A loopback FTP server for the update tests: one account, one folder, passive mode.
usage: ftpserver.py ROOT PORT USER PASSWORD [stall]
With "stall" it greets and logs in, then never answers a file's date or contents."""
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


class StallingHandler(FTPHandler):
    def ftp_MDTM(self, path):
        pass

    def ftp_SIZE(self, path):
        pass

    def ftp_RETR(self, file):
        pass


root, port, user, password = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm="elr")
handler = StallingHandler if sys.argv[5:] == ["stall"] else FTPHandler
handler.authorizer = authorizer
handler.passive_ports = range(port + 1, port + 50)
server = FTPServer(("127.0.0.1", port), handler)
print("ready", flush=True)
server.serve_forever()
