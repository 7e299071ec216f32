// The state file of --save-state.
#include "common/state_file.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "common/format.h"
#include "common/logs.h"
#include "platform/exceptions.h"
#include "platform/streams.h"

std::string SaveStateFile;

namespace {

// The noted lines in the order their names were first noted, and where each name's line stands (the
// world notes every service slot each frame, so a line is found without reading the others).
std::vector<std::pair<std::string, std::string>> notedLines;
std::unordered_map<std::string, size_t> notedLineAt;

}  // namespace

void NoteStateLine(const std::string& name, const std::string& value) {
  if (SaveStateFile.empty()) return;
  const auto [at, added] = notedLineAt.try_emplace(name, notedLines.size());
  if (added) {
    notedLines.emplace_back(name, value);
  } else {
    notedLines[at->second].second = value;
  }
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
