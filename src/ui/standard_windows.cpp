// The toolkit's start-up. The standard windows are being written; until then nothing is made.
#include "ui/standard_windows.h"

void CreateStandardWindows() {}
