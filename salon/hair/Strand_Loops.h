// The per-strand frame loops' pictures, for reading them while the salon opens instead of inside the
// touch that first starts a loop.
#pragma once

// Loads the frames of the blow, straighten and curl loops in colour (0..59) through the texture cache.
void readAheadLoopPictures(int colour);
