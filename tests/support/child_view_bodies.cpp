// Body writers of the children's visit lists of 191 (sub-codes 67 and 84).
#include "support/child_view_bodies.h"

#include <algorithm>
#include <cstring>

#include "support/byte_builder.h"

namespace {

// A length byte and 16 bytes of text (the text cut to 16, the rest zero).
void PutViewName(std::string& out, const std::string& name, int32_t length) {
  const size_t n = std::min<size_t>(name.size(), 16);
  PutLe8(out, length >= 0 ? static_cast<uint32_t>(length) : static_cast<uint32_t>(n));
  std::string chars = name.substr(0, n);
  chars.resize(16, '\0');
  out += chars;
}

void PutViewDouble(std::string& out, double value) {
  char bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  out.append(bytes, sizeof value);
}

uint32_t ViewCount(int32_t count, size_t records) {
  return count >= 0 ? static_cast<uint32_t>(count) : static_cast<uint32_t>(records);
}

}  // namespace

std::string ChildViewPayload(const std::vector<ChildViewFixture>& records, int32_t count) {
  std::string out;
  PutLe8(out, ViewCount(count, records.size()));
  for (const ChildViewFixture& r : records) {
    PutLe16(out, r.number);
    PutLe8(out, r.guardian);
    PutLe8(out, r.sex);
    PutLe8(out, r.stage);
    PutLe8(out, r.takeBack);
    PutLe32(out, static_cast<uint32_t>(r.birthday));
    PutViewName(out, r.name, r.nameLength);
    PutViewName(out, r.fatherName, -1);
    PutViewName(out, r.motherName, -1);
    PutLe8(out, r.fatherIntimacy);
    PutLe8(out, r.motherIntimacy);
  }
  return out;
}

std::string ChildViewMessage(const std::vector<ChildViewFixture>& records, int32_t count) {
  return Le8(67) + ChildViewPayload(records, count);
}

std::string ChildVisitPayload(const std::vector<ChildVisitFixture>& records, int32_t count) {
  std::string out;
  PutLe8(out, ViewCount(count, records.size()));
  for (const ChildVisitFixture& r : records) {
    PutLe16(out, r.number);
    PutViewDouble(out, r.fatherVisit);
    PutViewDouble(out, r.motherVisit);
  }
  return out;
}

std::string ChildVisitMessage(const std::vector<ChildVisitFixture>& records, int32_t count) {
  return Le8(84) + ChildVisitPayload(records, count);
}
