// Loading of the font-order patch files into the code tables.
#include "common/font_order.h"

#include <cstdint>
#include <vector>

#include "common/code_tables.h"
#include "common/data_file_keys.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/logs.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "platform/streams.h"

namespace {

// A signed 32-bit decimal number: optional blanks, an optional sign, then digits only.
int32_t DecimalField(const std::string& field) {
  size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '-' || field[i] == '+')) negative = field[i++] == '-';
  if (i == field.size()) throw EConvertError("'" + field + "' is not a valid integer value");
  int64_t value = 0;
  for (; i < field.size(); ++i) {
    char c = field[i];
    if (c < '0' || c > '9') throw EConvertError("'" + field + "' is not a valid integer value");
    value = value * 10 + (c - '0');
    if (value > int64_t{INT32_MAX} + 1) throw EConvertError("'" + field + "' is not a valid integer value");
  }
  if (negative) value = -value;
  if (value > INT32_MAX) throw EConvertError("'" + field + "' is not a valid integer value");
  return static_cast<int32_t>(value);
}

std::vector<std::string> SplitAtCommas(const std::string& line) {
  std::vector<std::string> fields(1);
  for (char c : line) {
    if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back().push_back(c);
    }
  }
  return fields;
}

std::string UpperCaseAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// Reads one font-order file into a table through its setter; `setterName` names it in the log.
void LoadFontOrderFile(const std::string& name, bool (*addOrder)(int32_t, int32_t), const char* setterName,
                       ErrorLineWriter writeError) {
  for (std::string line : ReadTextLines(name)) {
    for (char& c : line) c = static_cast<char>(static_cast<uint8_t>(c) ^ kWordListXorKey);
    std::vector<std::string> fields = SplitAtCommas(line);
    if (fields.size() < 2) {
      writeError(Format("QM_Read(%s) SpitCount > 2", name.c_str()));
      continue;
    }
    const int32_t index = DecimalField(fields[0]);
    const int32_t value = HexTextToInt(UpperCaseAscii(fields[1]));
    if (!addOrder(index, value)) {
      // The line names the file index, then the order in the brackets and after them.
      writeError(Format("QM_Read(%s) %s is Error!(fileindex=%d, GBOrder[%d]=%d)", name.c_str(), setterName,
                        index, value, value));
    }
  }
}

}  // namespace

void LoadFontOrderTables(std::string_view resourceRoot) {
  LoadFontOrderTables(resourceRoot, &WriteErrorLog);
}

void LoadFontOrderTables(std::string_view resourceRoot, ErrorLineWriter writeError) {
  // Resolved once under the root, so that the names carry the system's own separators and the folder's
  // real spelling.
  const std::string gbFile = ResolvePath(resourceRoot, "dat\\FontAr.dat");
  const std::string big5File = ResolvePath(resourceRoot, "dat\\FontAr_BIG5.dat");
  if (!FileExists(gbFile) || !FileExists(big5File)) {
    // The line names the first file as the game calls it, whichever is missing (and so names that file
    // once); a missing second file is named on its own, where it was looked for.
    writeError("QM_Read(dat\\FontAr.dat) -> Do Not Find File!");
    DataFileExists(big5File);
    return;
  }
  LoadFontOrderFile(gbFile, &AddGBOrder, "AddGBOrder", writeError);
  LoadFontOrderFile(big5File, &AddBID5Order, "AddBID5Order", writeError);
}
