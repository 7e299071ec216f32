// Fixture files of the look-up text input, the server list and the money buttons.
#include "support/lookup_fixtures.h"

#include "common/format.h"
#include "support/byte_builder.h"

std::string WriteServerIni(const ScratchDir& clientFolder) {
  return clientFolder.Write("server.ini", GB("东方") + "*10.0.0.5*more\r\n10.0.0.6\r\n*10.0.0.7\r\n");
}

std::string LongLookUpLine() {
  // 29 single bytes, then "剑" across bytes 30 and 31, then 9 more: 40 bytes.
  return std::string(29, 'a') + GB("剑") + std::string(9, 'b');
}

std::string WriteLookUpItems(const ScratchDir& folder, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return folder.Write("prlfile/LookUpItem.txt", text);
}

std::string WriteMoneyButtonFile(const ScratchDir& folder, const std::string& role,
                                 const std::array<std::array<int32_t, 2>, 2>& places) {
  std::string bytes;
  for (const auto& place : places) {
    PutLe32(bytes, static_cast<uint32_t>(place[0]));
    PutLe32(bytes, static_cast<uint32_t>(place[1]));
  }
  return folder.Write("prlfile/MoneyBtn" + role + ".prl", bytes);
}
