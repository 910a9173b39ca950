#pragma once
// Child grids whose rows reach the database as each one is posted (Chile
// classes, control-point identifications).
#include "platform/db/dataset/dataset.h"

namespace vorna::destination {

// Writes what was just posted or deleted at once. A row the database refuses
// leaves nothing queued behind it: the grid goes back to what is stored and a
// refused new or changed row is open again with the user's values, so the
// next post retries that row alone and a save stops at it. The refusal
// propagates to be shown.
void gravaLinhaJa(db::DataSet& dataSet);

}  // namespace vorna::destination
