#pragma once
// The silent abort: a handler raises it to cancel the operation in progress
// without any message. The engine's datasets raise and pass the same type, so
// there is one abort for the whole module.
#include "platform/db/abort.h"

namespace vorna::ui {

using Abort = vorna::db::Abort;

// Call it qualified (ui::abort()): the unqualified name is the C library's.
[[noreturn]] inline void abort() { vorna::db::raiseAbort(); }

}  // namespace vorna::ui
