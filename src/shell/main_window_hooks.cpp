// The main window's slots for the subsystems above the shell.
#include "shell/main_window_hooks.h"

TMainWindowHooks MainWindowHooks;
