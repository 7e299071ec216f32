// The one reader of server.ini: its lines split into name and address, read once from ClientRoot.
#include "media/server_list_file.h"

#include <optional>

#include "media/resource_root.h"
#include "platform/files.h"
#include "platform/streams.h"

namespace {

// Splits server.ini into its servers and keeps them together with the path they came from.
// ServerListFile resolves the path at every call but reads again only when it has changed or after
// ForgetServerListFile, so an edit on disk alone is not noticed.
struct TKeptServerList {
  std::string path;
  std::vector<TServerLine> servers;
};

std::optional<TKeptServerList>& Kept() {
  static std::optional<TKeptServerList> kept;
  return kept;
}

}  // namespace

std::vector<TServerLine> ParseServerList(std::string_view text) {
  std::vector<TServerLine> servers;
  for (std::string& line : SplitTextLines(text)) {
    TServerLine server;
    const size_t first = line.find('*');
    server.separated = first != std::string::npos;
    if (server.separated) {
      // In "Name*host*more" the stars are at 4 and 9, so the address is the 4 characters from 5,
      // "host".
      const size_t second = line.find('*', first + 1);
      server.name = line.substr(0, first);
      server.address =
          line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    } else {
      server.address = line;
    }
    // Moved last, since name and address are copied out of the line above.
    server.line = std::move(line);
    servers.push_back(std::move(server));
  }
  return servers;
}

const std::vector<TServerLine>& ServerListFile() {
  const std::string path = ResolvePath(ClientRoot, "server.ini");
  std::optional<TKeptServerList>& kept = Kept();
  if (!kept || kept->path != path) {
    const std::vector<uint8_t> bytes = ReadWholeFile(path);
    kept = TKeptServerList{
        path, ParseServerList(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))};
  }
  // The reference holds only until the list is reloaded or forgotten.
  return kept->servers;
}

void ForgetServerListFile() {
  Kept().reset();
}
