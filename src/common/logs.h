// The game's logs: the three global log files, the forbidden-word filter made with them at start-up,
// and the log writers (an error line to the error log, a stamped line to the general log).
#pragma once

#include <string>

class TFileLog;
struct TRepeatedLine;

// The three logs of the running client, nullptr while closed.
extern TFileLog* ErrorLog;    // "log\ErrorLog_<time>.log"
extern TFileLog* WarningLog;  // "log\WarningLog_<time>.log"
extern TFileLog* GeneralLog;  // "log\Log_<time>.log"

// Module start-up of the common services, before any window exists: makes the forbidden-word filter
// (DirtyWordFilter), creates the folder "log" below `baseFolder` (empty: the current folder) and makes,
// names and opens the error, warning and general logs in this order; from then on every message box
// also goes to the error log. Raises EInOutError when the folder or a log file cannot be made. Calling
// it again first closes what is open.
void OpenLogsAndWordFilter(const std::string& baseFolder = "");
// Module exit: frees the filter and each log that exists; the writers below then do nothing.
void CloseLogsAndWordFilter();

// Writes an error line to the error log; does nothing while the logs are not open.
void WriteErrorLog(const std::string& text);
// Writes an error line that a server can make the client repeat without end to the error log: the
// first of its kind at once, its repeats as a count (TFileLog::WriteRepeatableError); does nothing while
// the logs are not open.
void WriteRepeatableErrorLog(const TRepeatedLine& line);
// Writes the error log's counts of repeats whose second has run out; the main loop calls it every tick.
void WriteDueLogCounts();
// Writes a stamped line to the general log; does nothing while the logs are not open.
void WriteInfoLog(const std::string& text);
