// The window factory list: every window registers itself by name with a function that creates it,
// so that one test can open every window of the game.
#pragma once

#include <string>
#include <vector>

class Tqo_GrBasic;

struct TWindowFactory {
  std::string name;
  // Creates the window hidden, as its feature would on first use; the caller owns it.
  Tqo_GrBasic* (*create)();
};

// Adds a window to the list (a second entry of the same name replaces the first); returns true so
// that a window's source file can register it from a static initialiser:
//   const bool registered = RegisterWindowFactory("Tqo_Foo", [] () -> Tqo_GrBasic* { return new Tqo_Foo; });
bool RegisterWindowFactory(std::string name, Tqo_GrBasic* (*create)());

// Every registered window, in the order of registration.
const std::vector<TWindowFactory>& WindowFactories();
