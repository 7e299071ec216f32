// Fuzz target of the server lists: the input is server.ini of the client folder, where the screenshots
// look up the name of the server's address ("name*address*..." lines), and SERVER.INI of the program
// folder, taken into the sender's server list whose lines name the server of the prison log. The
// addresses asked for are a few fixed ones and those the lines seem to hold.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "link/msg_sender.h"
#include "media/resource_root.h"
#include "platform/streams.h"
#include "support/test_dirs.h"
#include "ui/window_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ScratchDir dir;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> addresses{"", "10.1.2.3", "*"};
  for (const std::string& line : SplitTextLines(text)) {
    if (addresses.size() >= 8) break;
    const size_t star = line.find('*');
    if (star != std::string::npos)
      addresses.push_back(line.substr(star + 1, line.find('*', star + 1) - star - 1));
  }

  ClientRoot = dir.Path();
  dir.Write("server.ini", text);
  Tqo_MsgSender sender;
  sender.TakeServerList(text);
  Check(ServerListCount == static_cast<int32_t>(sender.ServerList.size()));
  Check(ServerListCount <= kMaxServerListLines);

  for (const std::string& address : addresses) {
    // A name is found only on a line that holds it, a '*' and the address.
    std::string name = "\x01";
    Tqo_MenuHandler::LookupServerName(address, name);
    if (name != "\x01") Check(text.find(name + "*" + address) != std::string::npos);

    const std::string listed = ServerNameInList(sender.ServerList, address);
    if (listed.empty()) continue;
    bool found = false;
    for (const std::string& line : sender.ServerList) {
      found =
          found || (line.compare(0, listed.size(), listed) == 0 && line.find(address) != std::string::npos);
    }
    Check(found);
  }
  ServerListCount = 0;
  return 0;
}
