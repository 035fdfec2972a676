// Files on a phone: the pictures and particle descriptions come from the host's packed assets and the
// writable folder is the app's own files folder, both through static methods of the host's class
// com.quorvane.engine.EngineFiles. A host without them keeps the resource folder and the fallbacks.
#pragma once

// Looks both methods up (a missing one is logged once) and installs the ones the host has: the resource
// reader for the engine's loaders, the folder for the first writablePath(). Call from JNI_OnLoad.
void installHostFiles();
