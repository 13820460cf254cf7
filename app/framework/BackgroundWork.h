#pragma once
// Work a panel started outside the window's thread (an external program
// running) and has not finished: counted, so that the automation mode and
// the tests can let the event loop run until it is done, as they wait for
// the network.
namespace backgroundwork {

// A piece of work begins or ends; every begin is matched by one end.
void begin();
void end();
int pending();

// Runs the event loop until no work is pending. Only for callers that have
// no window to keep alive: the automation mode and tests.
void waitUntilIdle();

} // namespace backgroundwork
