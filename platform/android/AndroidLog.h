// The engine's log on a phone: each line goes to the Android log under the tag "furnelle", where the
// system keeps it (an app's standard error is discarded).
#pragma once

// Makes the Android log the engine's log sink. Any thread; lines are written as they come.
void installAndroidLog();
