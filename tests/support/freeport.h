#pragma once
// A TCP port on loopback that nothing listens on right now.
int freeLocalPort();
