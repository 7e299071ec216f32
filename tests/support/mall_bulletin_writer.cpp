// The mall bulletin fixture: its text and its file below a resource root.
#include "support/mall_bulletin_writer.h"

#include "common/format.h"
#include "support/test_dirs.h"

// Composes the bulletin around one long field and writes it below a given root. The leading A puts
// the two-byte characters at odd offsets: 38 bytes hold A, 18 characters and half of the 19th.
std::string MallBulletinLongField() {
  std::string field = "A";
  for (int i = 0; i < 39; ++i) field += GB("商");
  return field + "B";
}

std::string MallBulletinText() {
  const std::string lines[] = {
      GB("说明\t此行不读\t前言"),
      GB("==公告项目=="),
      GB("\t\t孤行无主"),
      "1\t" + GB("商城开张") + "\t" + MallBulletinLongField(),
      GB("\t\t续行"),
      "",
      "2\t" + GB("第二则") + "\t" + GB("短讯"),
  };
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::string WriteMallBulletin(const std::string& root, const std::string& text) {
  ScratchDir folder(root);
  return folder.Write("dat/MoxBulletin.dat", text);
}
