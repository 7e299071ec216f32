// The global logs and the forbidden-word filter: their owners, start-up and exit, and the log writers.
#include "common/logs.h"

#include <memory>

#include "common/dirty_words.h"
#include "common/file_log.h"
#include "common/language.h"
#include "platform/code_pages.h"
#include "platform/data_files.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/message_box.h"

TFileLog* ErrorLog = nullptr;
TFileLog* WarningLog = nullptr;
TFileLog* GeneralLog = nullptr;

namespace {

// The owners; the globals above and DirtyWordFilter are aliases of them.
std::unique_ptr<DGL_DirtyWord> dirtyWordOwner;
std::unique_ptr<TFileLog> errorLogOwner;
std::unique_ptr<TFileLog> warningLogOwner;
std::unique_ptr<TFileLog> generalLogOwner;

// Makes, names and opens one log; the global alias is set only once the file is open.
void OpenLog(std::unique_ptr<TFileLog>& owner, TFileLog*& alias, const std::string& baseName) {
  owner = std::make_unique<TFileLog>(true);
  owner->SetFileName(baseName, "log");
  owner->OpenFile();
  alias = owner.get();
}

void CloseLog(std::unique_ptr<TFileLog>& owner, TFileLog*& alias) {
  alias = nullptr;
  owner.reset();
}

// Every message box also goes to the error log, in GB like every other line there. Under a traditional
// locale the box holds the Big5 form (traditional characters) of the client's GB text: it is mapped back
// to the simplified characters, so that the log holds the client's own GB text and not the traditional
// characters in their wider GBK codes (unreadable as GB2312). A log that cannot be written must not keep
// the message from being shown. A box about a data file the log has named already (a refused start over
// a missing table, say) adds nothing: each such file is named once.
void LogMessageBox(const std::string& text) {
  if (NamesToldDataFile(text)) return;
  try {
    WriteErrorLog(DisplayCodePage() == kCodePageGb ? text : TGBBIG5Convert::BIG5ToGB(text));
  } catch (const EInOutError&) {
  }
}

}  // namespace

void OpenLogsAndWordFilter(const std::string& baseFolder) {
  CloseLogsAndWordFilter();
  dirtyWordOwner = std::make_unique<DGL_DirtyWord>();
  DirtyWordFilter = dirtyWordOwner.get();
  std::string prefix = baseFolder;
  if (!prefix.empty() && prefix.back() != '/' && prefix.back() != '\\') prefix += '/';
  if (!DirectoryExists(prefix + "log") && !ForceDirectories(prefix + "log")) {
    throw EInOutError("Cannot create the folder \"" + prefix + "log\"");
  }
  OpenLog(errorLogOwner, ErrorLog, prefix + "log\\ErrorLog");
  MessageBoxLogHook = LogMessageBox;
  UnreadableFileLogHook = WriteErrorLog;
  OpenLog(warningLogOwner, WarningLog, prefix + "log\\WarningLog");
  OpenLog(generalLogOwner, GeneralLog, prefix + "log\\Log");
}

void CloseLogsAndWordFilter() {
  if (MessageBoxLogHook == LogMessageBox) MessageBoxLogHook = nullptr;
  if (UnreadableFileLogHook == WriteErrorLog) UnreadableFileLogHook = nullptr;
  DirtyWordFilter = nullptr;
  dirtyWordOwner.reset();
  CloseLog(errorLogOwner, ErrorLog);
  CloseLog(warningLogOwner, WarningLog);
  CloseLog(generalLogOwner, GeneralLog);
}

void WriteErrorLog(const std::string& text) {
  if (ErrorLog) ErrorLog->WriteError(text);
}

void WriteRepeatableErrorLog(const TRepeatedLine& line) {
  if (ErrorLog) ErrorLog->WriteRepeatableError(line);
}

void WriteDueLogCounts() {
  if (ErrorLog) ErrorLog->WriteDueCounts();
}

void WriteInfoLog(const std::string& text) {
  if (GeneralLog) GeneralLog->WriteLine(text);
}
