// The game master's prison log under a resource root: the one-line SERVER.INI that names the server,
// the log's lines as written, and the line a jail command should add.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes "<name>*<address>" as the only line of SERVER.INI in the folder (ending in '/').
void WriteOneLineServerIni(const std::string& root, const std::string& name, const std::string& address);
// The lines of ZEB_GM_Prison.txt in the folder, without their CR LF; none when the file is missing.
std::vector<std::string> PrisonLogLines(const std::string& root);
// The line for a jail of `target` for `days` on the server `name` at the date and time text.
std::string PrisonLogLine(const std::string& name, uint32_t target, const std::string& dateTime,
                          uint8_t days);
