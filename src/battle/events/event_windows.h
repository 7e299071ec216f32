// What the event-battle and board windows share: the one instance made and registered with the window
// manager, shown focused and modal, and closed by removing and freeing it.
#pragma once

#include <cstdint>

class Tqo_GrBasic;

// The line heights of the small and the large glyphs in these windows.
inline constexpr int32_t kEventLineHeight = 16;
inline constexpr int32_t kEventLargeLineHeight = 24;

// Registers a newly made window with the window manager (nothing without one).
void RegisterEventWindow(Tqo_GrBasic& window);
// Focuses the window, which shows it, and makes it the modal window; only shown without a manager.
void ShowEventWindowModal(Tqo_GrBasic& window);
// Ends its modality, hides it and queues it for freeing, so that a close box may close its own window;
// without a window manager the window is freed at once. The caller clears its global first.
void FreeEventWindow(Tqo_GrBasic* window);
