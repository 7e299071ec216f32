// The state file of --save-state.
#include "common/state_file.h"

#include <utility>
#include <vector>

#include "common/format.h"
#include "common/logs.h"
#include "platform/exceptions.h"
#include "platform/streams.h"

std::string SaveStateFile;

namespace {

// The noted lines in the order their names were first noted.
std::vector<std::pair<std::string, std::string>> notedLines;

}  // namespace

void NoteStateLine(const std::string& name, const std::string& value) {
  if (SaveStateFile.empty()) return;
  for (auto& line : notedLines) {
    if (line.first == name) {
      line.second = value;
      return;
    }
  }
  notedLines.emplace_back(name, value);
}

void WriteStateFile(const std::string& text) {
  if (SaveStateFile.empty()) return;
  std::string all = text;
  for (const auto& [name, value] : notedLines) all += name + " " + value + "\n";
  try {
    TFileStream file(SaveStateFile, FileMode::Create);
    file.WriteBuffer(all.data(), all.size());
  } catch (const Exception& error) {
    WriteErrorLog(Format("state file %s: %s", SaveStateFile.c_str(), error.what()));
  }
}
