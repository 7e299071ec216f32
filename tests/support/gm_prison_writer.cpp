// The game master's prison log fixture: SERVER.INI, the log's lines and the expected line.
#include "support/gm_prison_writer.h"

#include <string_view>

#include "common/format.h"
#include "platform/files.h"
#include "platform/streams.h"

// Writes the server list that names the server, reads back the prison log, and composes the line
// expected in it, so that a test can compare the two.
void WriteOneLineServerIni(const std::string& root, const std::string& name, const std::string& address) {
  const std::string text = name + "*" + address + "\r\n";
  TFileStream file(root + "SERVER.INI", FileMode::Create);
  file.Write(text.data(), text.size());
}

std::vector<std::string> PrisonLogLines(const std::string& root) {
  const std::string path = root + "ZEB_GM_Prison.txt";
  // A missing log counts as an empty one, so a test can read it before anything was logged.
  if (!FileExists(path)) return {};
  const std::vector<uint8_t> bytes = ReadWholeFile(path);
  return SplitTextLines(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string PrisonLogLine(const std::string& name, uint32_t target, const std::string& dateTime,
                          uint8_t days) {
  // The name and time are joined as given, so they must already be in the log's encoding.
  return name + "   ID:" + Format("%u", target) + GB("    被关时间:") + dateTime + GB("    天数: ") +
         Format("%u", static_cast<unsigned>(days)) + GB("天");
}
