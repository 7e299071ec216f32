// Loading and lookup of the pass-code table.
#include "common/pass_code_table.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "common/errors.h"
#include "common/logs.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "platform/streams.h"

namespace {

// Checks a code file as a whole, keeps it as one flat string and cuts single codes out of it.
// PassCodeTable creates the shared instance on first use; its Load checks the size and leaves the
// characters to LoadBytes. An empty string is the not-loaded state, so both loaders clear it
// before any test.
std::unique_ptr<TPassCodeTable> passCodeTableOwner;

bool PassCodeCharacter(uint8_t c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

bool TPassCodeTable::LoadBytes(std::span<const uint8_t> bytes) {
  codes_.clear();
  if (bytes.size() != kFileBytes || !std::all_of(bytes.begin(), bytes.end(), PassCodeCharacter)) return false;
  codes_.assign(bytes.begin(), bytes.end());
  return true;
}

bool TPassCodeTable::Load(std::string_view fileName) {
  codes_.clear();
  if (!DataFileExists(fileName) || FileSizeOf(fileName) != static_cast<int64_t>(kFileBytes)) return false;
  try {
    const std::vector<uint8_t> bytes = ReadWholeFile(fileName);
    return LoadBytes(bytes);
  } catch (const Exception&) {
    return false;
  }
}

std::string TPassCodeTable::Code(int32_t row, int32_t column) const {
  CheckRange(row, 1, kRows);
  CheckRange(column, 1, kColumns);
  if (!Loaded()) throw ERangeError();
  // Row 2, column 3 gives index 102, so the code is the four bytes from offset 408.
  const size_t index = static_cast<size_t>((row - 1) * kColumns + (column - 1));
  return codes_.substr(index * kCodeBytes, kCodeBytes);
}

const TPassCodeTable& PassCodeTable(std::string_view fileName) {
  // The instance stays even when loading fails, which prevents a second read and log line.
  if (!passCodeTableOwner) {
    passCodeTableOwner = std::make_unique<TPassCodeTable>();
    if (!passCodeTableOwner->Load(fileName)) {
      WriteErrorLog("pass-code table missing or malformed: " + std::string(fileName));
    }
  }
  return *passCodeTableOwner;
}

void ForgetPassCodeTable() {
  passCodeTableOwner.reset();
}
