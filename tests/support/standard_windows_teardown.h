// The objects of the toolkit's start-up freed after a test; the program itself keeps them to its end.
#pragma once

// Frees every registered window, the window manager and the pointer, and clears their globals and the
// selection box's.
void FreeStandardWindows();
