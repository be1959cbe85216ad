#pragma once
// The version window (バージョン情報): the date of the program file and the
// free space of the program's and the work folder's drives.

#include <string>

#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/paint_box.h"

namespace vorn {

class TVersion_Form : public platform::ui::TForm {
 public:
  // `programFile` is the file whose date is shown; empty means the running
  // program (progDir + "VornKQ7ZD.Exe" when that cannot be found).
  TVersion_Form(const std::string& progDir, std::string workDir, platform::ui::TForm* owner = nullptr,
                std::string programFile = std::string());

  platform::ui::TPaintBox Image1;
  platform::ui::TPaintBox Image2;
  platform::ui::TLabel Label2;
  platform::ui::TLabel Label1;
  platform::ui::TRichEdit RichEdit1;
  platform::ui::TButton Button1;

  void FormShow(platform::ui::TObject* Sender);
  void Button1Click(platform::ui::TObject* Sender);

 private:
  void PaintLogo(platform::ui::TPaintBox& box, bool mirrored);
  std::string programFile_;
  std::string workDir_;
};

}  // namespace vorn
