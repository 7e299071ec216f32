// server.ini of the client folder (ClientRoot), the list of game servers: one server a line, its name,
// "*", its address and optionally "*" and further text. One reader, read once and kept, serves the
// message sender's server list, the screenshots' server names and the world entry's probe.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TServerLine {
  std::string line;        // the line as it stands
  std::string name;        // the text before the first "*"; empty for a line without one
  std::string address;     // the text between the first and the second "*" (or to the line's end); the
                           // whole line for a line without "*"
  bool separated = false;  // the line holds a "*"
};

// The lines of a server list's bytes (CR, LF or CR LF end a line).
std::vector<TServerLine> ParseServerList(std::string_view text);

// The servers of ClientRoot's server.ini, read at the first ask and kept while ClientRoot names the same
// folder. A file that cannot be read raises EInOutError (and is looked for again at the next ask).
const std::vector<TServerLine>& ServerListFile();
// The kept servers are dropped; the next ask reads the file again.
void ForgetServerListFile();
