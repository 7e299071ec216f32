// The log writers (the logs themselves come with the file-log class).
#include "common/logs.h"

void WriteErrorLog(const std::string&) {}
void WriteInfoLog(const std::string&) {}
