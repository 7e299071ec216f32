// The growth service's members of the inner-force and automatic practice windows.
#include "features/growth/growth_live.h"

#include "features/growth/martial/practice_window.h"

void TGrowthLive::OpenPracticeWindow() {
  ::OpenPracticeWindow(0);
}
