// Fixtures of the faction extras: guide file nodes, notes records and the server's notes store.
#include "support/faction_extra_fixtures.h"

#include <algorithm>

#include "common/format.h"

namespace {

// The length byte and at most 255 text bytes fill a 256-byte field exactly. Replacing as many
// bytes as are put in keeps the node's size, so later offsets hold.
void PutGuideText(std::string& node, size_t at, const std::string& text) {
  const size_t length = std::min<size_t>(text.size(), 255);
  node[at] = static_cast<char>(length);
  node.replace(at + 1, length, text.substr(0, length));
}

// An empty content counts as blank too; only spaces do, so a zero byte makes a title non-blank.
bool BlankTitle(const std::string& content) {
  const std::string title = content.substr(0, 16);
  return title.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

// Bytes 0 and 1542 stay zero. Answer 2 starts at 257 + 512 = 769, and the example's field runs
// from 1543 to the end at 1799. Answers or next values past the fifth are dropped.
std::string GuideNodeBytes(const GuideNodeFixture& node) {
  std::string bytes(1799, '\0');
  PutGuideText(bytes, 1, node.question);
  for (size_t i = 0; i < node.answers.size() && i < 5; ++i)
    PutGuideText(bytes, 257 + 256 * i, node.answers[i]);
  for (size_t i = 0; i < node.next.size() && i < 5; ++i) bytes[1537 + i] = static_cast<char>(node.next[i]);
  PutGuideText(bytes, 1543, node.example);
  return bytes;
}

// The count goes out least significant byte first and is not checked against the nodes; the
// unsigned copy turns -1 into four 0xFF bytes.
std::string GuideFileBytes(int32_t count, const std::vector<GuideNodeFixture>& nodes) {
  const auto raw = static_cast<uint32_t>(count);
  std::string bytes{static_cast<char>(raw & 0xFF), static_cast<char>((raw >> 8) & 0xFF),
                    static_cast<char>((raw >> 16) & 0xFF), static_cast<char>(raw >> 24)};
  for (const GuideNodeFixture& node : nodes) bytes += GuideNodeBytes(node);
  return bytes;
}

std::vector<GuideNodeFixture> ThreeGuideNodes() {
  return {
      {GB("你想做什么？"), {GB("收徒弟"), GB("再想想"), GB("看例子")}, {0, 1, 3}, ""},
      {GB("无人到达的问题"), {GB("回去")}, {2}, ""},
      {GB("例子的问题"), {GB("明白了")}, {0}, GB("步骤一：甲@步骤二：乙@步骤三：丙@最后的步骤：丁")},
  };
}

std::string ThreeNodeGuideFile() {
  return GuideFileBytes(3, ThreeGuideNodes());
}

std::string ShortGuideFile() {
  const std::vector<GuideNodeFixture> nodes = ThreeGuideNodes();
  return GuideFileBytes(5, {nodes[0], nodes[1]});
}

// Content past 116 bytes is cut, yet the default length byte still counts it: a 110-byte text
// states 126.
std::string FactionNoteRecordBytes(const std::string& title, const std::string& text, int length) {
  std::string content = title.substr(0, 16);
  content.resize(16, ' ');
  content += text;
  std::string record(1, static_cast<char>(length < 0 ? content.size() : static_cast<size_t>(length)));
  record += content;
  record.resize(117, '\0');
  return record;
}

std::string FactionNotesBody(const std::vector<std::string>& records) {
  std::string body(1, static_cast<char>(27));
  for (const std::string& record : records) body += record;
  return body;
}

// Changes before a cut one stay applied.
void FactionNotesStore::Apply(const std::string& payload) {
  size_t at = 0;
  while (at + 2 <= payload.size()) {
    const auto note = static_cast<uint8_t>(payload[at]);
    const auto length = static_cast<uint8_t>(payload[at + 1]);
    if (at + 2 + length > payload.size()) return;
    const std::string content = payload.substr(at + 2, length);
    at += 2 + length;
    // The position has already moved past the content, so an unknown note number is skipped
    // without losing the next change.
    if (note < 1 || note > contents.size()) continue;
    contents[note - 1] = BlankTitle(content) ? std::string() : content;
  }
}

// Gives 1 + 15 * 117 = 1756 bytes whatever is stored; an emptied note becomes 117 zero bytes.
std::string FactionNotesStore::Body() const {
  std::string body(1, static_cast<char>(27));
  for (const std::string& content : contents) {
    std::string record(1, static_cast<char>(content.size()));
    record += content;
    record.resize(117, '\0');
    body += record;
  }
  return body;
}
