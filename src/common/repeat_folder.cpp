// Folding of repeated error lines into counts.
#include "common/repeat_folder.h"

#include <algorithm>

#include "common/format.h"

// Replaces a flood of like error lines with one full line and later counts. Count comes first;
// when it returns false, the occurrence is written through LineOf and its kind registered with
// Start. Once Due holds, TakeDueCounts closes the window that all kinds share.
std::string TRepeatFolder::LineOf(const TRepeatedLine& line) {
  return Format("%s (%zu bytes): %s", line.head.c_str(), line.bytes, line.reason.c_str());
}

bool TRepeatFolder::Count(const TRepeatedLine& line) {
  const auto kind = std::find_if(kinds_.begin(), kinds_.end(), [&line](const Kind& k) {
    return k.head == line.head && k.reason == line.reason;
  });
  if (kind == kinds_.end()) return false;
  // The first repeat sets both bounds; otherwise least would stay at its initial 0.
  if (kind->count == 0) kind->least = kind->most = line.bytes;
  kind->least = std::min(kind->least, line.bytes);
  kind->most = std::max(kind->most, line.bytes);
  ++kind->count;
  return true;
}

void TRepeatFolder::Start(const TRepeatedLine& line, uint32_t now) {
  // Later kinds join the running window without extending it.
  if (kinds_.empty()) windowStart_ = now;
  // Drops the oldest kind with any untold count, so TakeCounts has to come before.
  if (kinds_.size() >= kMostKinds) kinds_.erase(kinds_.begin());
  kinds_.push_back({line.head, line.reason});
}

std::vector<std::string> TRepeatFolder::TakeCounts() {
  std::vector<std::string> lines;
  for (Kind& kind : kinds_) {
    if (kind.count == 0) continue;
    const std::string bytes =
        kind.least == kind.most ? Format("%zu", kind.least) : Format("%zu-%zu", kind.least, kind.most);
    lines.push_back(Format("%s (%s bytes): %s [%u more times]", kind.head.c_str(), bytes.c_str(),
                           kind.reason.c_str(), kind.count));
    kind.count = 0;
  }
  return lines;
}

std::vector<std::string> TRepeatFolder::TakeDueCounts(uint32_t now) {
  // Must precede the two resets below: a kind without repeats survives its first window as fresh
  // and goes at the end of the next.
  std::erase_if(kinds_, [](const Kind& kind) { return kind.count == 0 && !kind.fresh; });
  for (Kind& kind : kinds_) kind.fresh = false;
  windowStart_ = now;
  return TakeCounts();
}
