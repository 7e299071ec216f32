// A count from outside (a server message, a data file) acting on the client's state: it drives the acts
// only as long as they can still do something.
#pragma once

#include <cstdint>

// Runs `act` up to `count` times; the first run that could do nothing (answers false) ends the run, since
// every later one would find the state as it left it: removing stops when the item is no longer held,
// adding when there is no room. Answers how many runs did something.
template <typename Act>
int64_t RepeatWhileDone(int64_t count, Act&& act) {
  int64_t done = 0;
  while (done < count && act()) ++done;
  return done;
}
