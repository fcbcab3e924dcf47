#pragma once
// The remote-support tool behind F12: fetched from the house's site on request, checked against the
// configured checksum, then started.
namespace RemoteSupport {
void run();
}
