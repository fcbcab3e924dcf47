#pragma once
// The program's start as the office meets it: the login comes at once; the main window is built, shown and
// makes its first reads (the connection among them) behind it while the user types.
namespace StartUp {
// Runs the program until its main window closes; returns its exit code. Cancelling the login ends it.
int run();
}  // namespace StartUp
