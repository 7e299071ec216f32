// The end request: a flag that a signal handler may set, read between events by the loop and boxes.
#include "platform/end_signal.h"

#include <signal.h>

namespace {

volatile sig_atomic_t endRequested = 0;

void NoteEndSignal(int) {
  endRequested = 1;
}

}  // namespace

void InstallEndSignal() {
  struct sigaction action {};
  action.sa_handler = NoteEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signalNumber : {SIGTERM, SIGINT, SIGHUP}) sigaction(signalNumber, &action, nullptr);
}

void RequestProgramEnd() {
  endRequested = 1;
}

bool ProgramEndRequested() {
  return endRequested != 0;
}

void ClearProgramEndRequest() {
  endRequested = 0;
}
