// Body writers of 191/67 (the children to visit or take back) and 191/84 (the parents' last visits).
#include "support/child_view_bodies.h"

#include <cstring>

#include "support/byte_builder.h"

namespace {

constexpr uint8_t kChildViewSubCode = 67;
constexpr uint8_t kVisitTimesSubCode = 84;

// A length byte and 16 bytes of text, zero-padded.
void PutViewName(std::string& out, const std::string& name, int32_t length = -1) {
  // The length byte and the text are independent: the text always fills 16 bytes, while the byte
  // holds the name's full size or the given length. A 20-character name therefore sends 20
  // followed by its first 16 characters.
  PutLe8(out, length < 0 ? static_cast<uint32_t>(name.size()) : static_cast<uint32_t>(length));
  std::string field = name.substr(0, 16);
  field.resize(16, '\0');
  out += field;
}

void PutViewDouble(std::string& out, double value) {
  char bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  out.append(bytes, sizeof bytes);
}

int32_t ViewCount(int32_t count, size_t records) {
  // Lets both payloads announce a number of records other than the one they write; a negative
  // count means the real number.
  return count < 0 ? static_cast<int32_t>(records) : count;
}

}  // namespace

std::string ChildViewPayload(const std::vector<ChildViewFixture>& children, int32_t count) {
  std::string body = Le8(static_cast<uint32_t>(ViewCount(count, children.size())));
  // Each child takes 63 bytes: 10 up to the birthday, three names of 17 and the two intimacy
  // bytes.
  for (const ChildViewFixture& child : children) {
    PutLe16(body, child.number);
    PutLe8(body, child.guardian);
    PutLe8(body, child.sex);
    PutLe8(body, child.stage);
    PutLe8(body, child.takeBack);
    PutLe32(body, static_cast<uint32_t>(child.birthday));
    // Only the child's own name can carry a chosen length; the parents' names below send their
    // real size.
    PutViewName(body, child.name, child.nameLength);
    PutViewName(body, child.fatherName);
    PutViewName(body, child.motherName);
    PutLe8(body, child.fatherIntimacy);
    PutLe8(body, child.motherIntimacy);
  }
  return body;
}

std::string ChildViewMessage(const std::vector<ChildViewFixture>& children, int32_t count) {
  return Le8(kChildViewSubCode) + ChildViewPayload(children, count);
}

std::string VisitTimesPayload(const std::vector<VisitTimesFixture>& times, int32_t count) {
  std::string body = Le8(static_cast<uint32_t>(ViewCount(count, times.size())));
  // Each entry is 18 bytes, the child's number and two 8-byte times, the father's before the
  // mother's.
  for (const VisitTimesFixture& entry : times) {
    PutLe16(body, entry.number);
    PutViewDouble(body, entry.father);
    PutViewDouble(body, entry.mother);
  }
  return body;
}

std::string VisitTimesMessage(const std::vector<VisitTimesFixture>& times, int32_t count) {
  return Le8(kVisitTimesSubCode) + VisitTimesPayload(times, count);
}
