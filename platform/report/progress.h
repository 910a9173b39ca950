#pragma once
// How long report work (laying out, writing a file) tells its watcher how far
// it got: `done` steps of `total` (rows or pages) and `count`, the number a
// user reads (pages laid out, pages or rows written). Returning false stops
// the work, which then leaves nothing behind.
#include <functional>

namespace vorna::report {

using Progress = std::function<bool(int done, int total, int count)>;

}  // namespace vorna::report
