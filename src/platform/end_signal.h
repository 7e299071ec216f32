// The request to end the program from outside (SIGTERM, SIGINT, SIGHUP, or the system's quit event):
// noted once, then read by the message loop, which closes the main window as its close button does,
// and by the modal boxes, which close so that the loop can read it.
#pragma once

// Installs the handler that notes the request for SIGTERM, SIGINT and SIGHUP (idempotent).
void InstallEndSignal();
// Notes the request (also called by the window backends for the system's quit event).
void RequestProgramEnd();
// Whether the end was requested since the start (or since ClearProgramEndRequest).
bool ProgramEndRequested();
// Forgets the request (tests).
void ClearProgramEndRequest();
