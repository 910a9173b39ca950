#pragma once
// Start-up timing for bench_startup, off unless VORNA_STARTUP_TRACE is set:
// each step prints "vorna-startup STEP NANOSECONDS" (the monotonic clock) on
// stderr, and the host quits once the destination list has painted its rows.
namespace vorna::host {

bool startupTraced();
void startupMark(const char* step);
// Marks "paint" after the first paint of a table inside the list's window, then quits.
void quitAfterListPainted();

}  // namespace vorna::host
