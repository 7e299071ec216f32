// The toolkit's start-up: the pointer, the window manager and the shared standard dialogs, made once
// per run at the first set-up of the drawing surfaces.
#pragma once

// Makes and registers the standard windows (pointer, message box, window manager, text inputs,
// OK/Cancel boxes, list window, selection box). Runs once; the objects live until the program ends.
void CreateStandardWindows();
