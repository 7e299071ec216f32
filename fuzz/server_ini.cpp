// Fuzz target of the one server.ini reader: the input is server.ini of the client folder, split into
// servers ("name*address*..." lines), taken whole into the sender's server list (whose lines name the
// server of the prison log) and asked for the screenshots' server names. The addresses asked for are a
// few fixed ones and those the lines seem to hold.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "link/msg_sender.h"
#include "media/resource_root.h"
#include "media/server_list_file.h"
#include "support/test_dirs.h"
#include "ui/window_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ScratchDir dir;
  const std::string text(reinterpret_cast<const char*>(data), size);
  ClientRoot = dir.Path();
  dir.Write("server.ini", text);
  ForgetServerListFile();
  const std::vector<TServerLine>& servers = ServerListFile();

  std::vector<std::string> addresses{"", "10.1.2.3", "*"};
  for (const TServerLine& server : servers) {
    // A server is its line: the name, "*" and the address start a separated line; a line without "*"
    // is its own address.
    if (server.separated) {
      Check(server.line.compare(0, server.name.size() + 1 + server.address.size(),
                                server.name + "*" + server.address) == 0);
      Check(server.name.find('*') == std::string::npos && server.address.find('*') == std::string::npos);
    } else {
      Check(server.name.empty() && server.address == server.line);
    }
    if (addresses.size() < 8) addresses.push_back(server.address);
  }

  Tqo_MsgSender sender;
  sender.ReadServerList();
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
