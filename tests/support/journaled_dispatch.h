// Hands one server message to the stage controller as its receive guard does, for handler tests that
// journal the calls a message makes: a body that stops at a field is swallowed and journaled as
// "stopped". TakeCalls empties a journal and gives what it held.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "shell/stage_ctrl.h"

inline void DispatchJournaled(Tqo_StageCtrl& stage, uint8_t type, const std::string& body,
                              std::vector<std::string>& journal) {
  try {
    stage.Dispatch(type, body);
  } catch (const std::exception&) {
    journal.push_back("stopped");
  }
}

inline std::vector<std::string> TakeCalls(std::vector<std::string>& journal) {
  std::vector<std::string> taken;
  taken.swap(journal);
  return taken;
}
