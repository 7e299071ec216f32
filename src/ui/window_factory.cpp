// The window factory list.
#include "ui/window_factory.h"

namespace {

// Keeps the single list of window factories in a function-local static, built on first use, so
// registrations from static initialisers work in whatever order the source files start.
std::vector<TWindowFactory>& Factories() {
  static std::vector<TWindowFactory> factories;
  return factories;
}

}  // namespace

bool RegisterWindowFactory(std::string name, Tqo_GrBasic* (*create)()) {
  for (TWindowFactory& factory : Factories()) {
    if (factory.name == name) {
      factory.create = create;
      return true;
    }
  }
  Factories().push_back({std::move(name), create});
  return true;
}

const std::vector<TWindowFactory>& WindowFactories() {
  return Factories();
}
