// The state file of --save-state.
#include "common/state_file.h"

#include "common/format.h"
#include "common/logs.h"
#include "platform/exceptions.h"
#include "platform/streams.h"

std::string SaveStateFile;

void WriteStateFile(const std::string& text) {
  if (SaveStateFile.empty()) return;
  try {
    TFileStream file(SaveStateFile, FileMode::Create);
    file.WriteBuffer(text.data(), text.size());
  } catch (const Exception& error) {
    WriteErrorLog(Format("state file %s: %s", SaveStateFile.c_str(), error.what()));
  }
}
