// Fixtures of the faction extras: the guide file dat\Simulate.dat (a 32-bit node count and 1799-byte
// nodes), the faction notes body of 191/27 (fifteen 117-byte records) and the server's rule for the
// notes' changes of 161/25, which the scripted server applies to the notes it keeps.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One guide node: the question, up to five answers (missing ones empty), their next values and the
// example text.
struct GuideNodeFixture {
  std::string question;
  std::vector<std::string> answers;
  std::vector<uint8_t> next;
  std::string example;
};

// The 1799 bytes of a node.
std::string GuideNodeBytes(const GuideNodeFixture& node);
// A guide file claiming `count` nodes and holding the given ones.
std::string GuideFileBytes(int32_t count, const std::vector<GuideNodeFixture>& nodes);
// Three nodes: node 0's answers lead to the end (0), nowhere (1) and node 2 (3); node 1 is a question
// reached by nothing; node 2 holds an example with three at signs and a final answer.
std::vector<GuideNodeFixture> ThreeGuideNodes();
std::string ThreeNodeGuideFile();
// A file that claims 5 nodes and holds 2.
std::string ShortGuideFile();

// One 117-byte notes record: the length byte and the title padded with blanks to 16 bytes, then the text;
// `length` (default the content's size) may claim more than the field.
std::string FactionNoteRecordBytes(const std::string& title, const std::string& text, int length = -1);
// A 191/27 body: the sub-code, then the records (fewer than fifteen give a short body).
std::string FactionNotesBody(const std::vector<std::string>& records);

// The notes the scripted server keeps (each the content as the server stores it) and its rule for
// 161/25's payload (after the sub-code): each change is note n, the content's length and the content; a
// content whose title is blank empties the note. A change cut short ends the payload.
struct FactionNotesStore {
  std::array<std::string, 15> contents;
  void Apply(const std::string& payload);
  // The 191/27 body the server sends for the notes.
  std::string Body() const;
};
