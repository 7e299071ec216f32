// The single record of the object under the mouse.
#include "media/mouse_hover.h"

TMouseHover MouseHover;
