// The game's log writers: an error line to the error log, a stamped line to the general log.
#pragma once

#include <string>

// Writes an error line to the error log; does nothing while the logs are not open.
void WriteErrorLog(const std::string& text);
// Writes a stamped line to the general log; does nothing while the logs are not open.
void WriteInfoLog(const std::string& text);
