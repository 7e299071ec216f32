// The contract window and the login memory file.
#include "login/contract.h"

#include "common/dirty_words.h"
#include "common/format.h"
#include "common/language.h"
#include "media/resource_root.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/streams.h"

TMox_ForTeststr* Mox_ForTeststr = nullptr;

TForm2::TForm2() {
  // The captions are written in the traditional form; the simplified interface shows them in GB.
  if (IsSimplifiedChinese(false)) {
    Button1Caption = GB("同意");
    Button2Caption = GB("不同意");
  } else {
    Button1Caption = TGBBIG5Convert::GBToBIG5(GB("同意"));
    Button2Caption = TGBBIG5Convert::GBToBIG5(GB("不同意"));
  }
}

bool TForm2::LoadText(std::string_view fileName) {
  if (!FileExists(fileName)) return true;
  for (const std::string& line : ReadTextLines(fileName))
    Memo1.push_back(GbToDisplayText(DescrambleWordLine(line)));
  return true;
}

void TForm2::PlaceButtons(int32_t panelWidth) {
  Button1Left = panelWidth * 27 / 80;
  Button2Left = panelWidth * 29 / 50;
}

bool TForm2::ShowModal() {
  TMessageBoxRequest request;
  for (const std::string& line : Memo1) {
    request.text += line;
    request.text += '\n';
  }
  request.captionUtf8 = Caption;
  request.buttons = {Button1Caption, Button2Caption};
  request.document = true;
  request.buttonLefts = {Button1Left, Button2Left};
  // Without a display the contract counts as agreed unless a script answers otherwise.
  return AskDocumentBox(request) == 0;
}

std::string ContractFileName(std::string_view programFolder, int32_t languageType) {
  return std::string(programFolder) + (languageType == 2 ? "agrees_gat.dat" : "agrees.dat");
}

bool ShowContract(std::string_view programFolder, int32_t languageType, bool& contractShowing) {
  const std::string fileName = ContractFileName(programFolder, languageType);
  if (!FileExists(fileName)) return true;
  TForm2 form;
  form.PlaceButtons(form.Width);
  form.Button1Caption = GbToDisplayText(GB("同意"));
  form.Button2Caption = GbToDisplayText(GB("不同意"));
  form.LoadText(fileName);
  contractShowing = true;
  const bool agreed = form.ShowModal();
  if (agreed) contractShowing = false;
  return agreed;
}

void TMox_ForTeststr::TouchLoginMemory(int32_t kind, const std::string& /*account*/,
                                       const std::string& /*password*/) {
  const std::string name = ResourceRoot + "prlfile\\login.dat";
  if (kind == 1) {
    if (FileExists(name)) TFileStream probe(name, FileMode::OpenRead);
  } else if (kind == 2) {
    // A fresh installation has no "prlfile" folder before its first shut-down: it is made here.
    ForceDirectories(ResourceRoot + "prlfile");
    TFileStream created(name, FileMode::Create);
  }
}
