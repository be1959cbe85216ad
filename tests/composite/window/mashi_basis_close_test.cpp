// Closing the rules window: the five project files byte for byte, the
// shared copies by page, and a slit width that is no whole number, which
// keeps the window open with nothing written.
#include <cstring>
#include <string>

#include "mashi_basis_fixture.h"
#include "platform/fs/files.h"

namespace vorn::test {
namespace {

namespace fs = platform::fs;

const char* const kAllFiles[] = {kMashiBasisV2File, kMashiBasisV2SubFile, kSlitTypeFile, kSlitShiyoFile,
                                 kSashiOptionFile};

std::string Int32(std::int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }

// A short string field: the length byte, the text, zero bytes up to the capacity.
std::string Short(const std::string& text, std::size_t capacity) {
  std::string out(1, static_cast<char>(text.size()));
  out += text;
  out.resize(capacity + 1, '\0');
  return out;
}

// A bar row: two diameter rows, two values, the mode, three padding bytes,
// the number of diameters and the unused int32.
std::string Row(std::int32_t dia1, std::int32_t dia2, std::int32_t v1, std::int32_t v2, char mode,
                std::int32_t sizes) {
  return Int32(dia1) + Int32(dia2) + Int32(v1) + Int32(v2) + std::string(1, mode) + std::string(3, '\0') +
         Int32(sizes) + Int32(0);
}

// The built-in thickening rules: eleven short strings of 5, two reserved
// bytes, ShoulderRule, WideByCount and three reserved bytes.
std::string BuiltInThickening(const std::string& minThick = "70") {
  std::string out;
  for (const char* v : {minThick.c_str(), "350", "D16", "2", "3", "0", "35", "35", "35", "35", "300"})
    out += Short(v, 5);
  return out + std::string(2, '\0') + Int32(0) + std::string(1, '\1') + std::string(3, '\0');
}

// One slit specification as the window saves the built-in one: D13 @400
// dowels, one D13 bar A, no bar B, single-bar records with layers -1.
std::string BuiltInSpec(int record, std::int32_t slitZero = 0) {
  const char* codes[] = {"S1V", "S2V", "S1H", "S2H", "D1V", "D2V", "D1H", "D2H"};
  return Int32(slitZero) + Short(codes[record], 3) + std::string(20, '\0') + Int32(0) + Row(2, 0, 400, 0, 1, 1) +
         Row(2, 0, 1, 0, 0, 1) + Row(0, 0, 0, 0, 1, 0) + Short("45d+45d", 100) + Short("L", 100) +
         Short("", 100) + std::string(1, '\0') + Int32(record < 4 ? -1 : 0);
}

std::string TypeFile(std::initializer_list<const char*> names) {
  std::string out = Int32(static_cast<std::int32_t>(names.size()));
  for (const char* n : names) out += Short(n, 20);
  return out;
}

class MashiBasisClose : public MashiBasisTest {
 protected:
  std::string Project(const char* file) { return ReadBytes(work / file); }
};

TEST_F(MashiBasisClose, ClosingWritesTheFiveProjectFilesAndThePageAsksForTheSharedCopy) {
  Show(1, 0, [&](TMashiBasisform& f) {
    Retype(f.ed35b, "");
    driver.Answer(ui::mrYes, "梁打増補強要領の仕様を共有データとして保存しますか？");
  });
  EXPECT_EQ(driver.Boxes().back().Type, ui::mtConfirmation);
  EXPECT_EQ(driver.Boxes().back().Buttons, ui::mbYesNo);
  // 76 bytes: the built-in rules with the emptied TwoDirD1 stored as "0"
  // over its "35" (the byte behind the text stays).
  std::string thickening = BuiltInThickening();
  thickening.replace(48, 3, std::string("\x01" "05", 3));
  EXPECT_EQ(Project(kMashiBasisV2File), thickening);
  EXPECT_EQ(MashiBasisV2.TwoDirD1.str(), "0");
  // 60 bytes: the four empty metres edits and the unticked box as "0".
  std::string sub;
  for (int k = 0; k < 5; ++k) sub += Short("0", 5);
  EXPECT_EQ(Project(kMashiBasisV2SubFile), sub + std::string(30, '\0'));
  EXPECT_EQ(Project(kSlitTypeFile), TypeFile({"完全スリット", "部分スリット"}));  // 4 + 2 x 21
  std::string specs;
  for (int r = 0; r < 8; ++r) specs += BuiltInSpec(r);
  ASSERT_EQ(specs.size(), 3392u);
  EXPECT_EQ(Project(kSlitShiyoFile), specs);
  EXPECT_EQ(Project(kSashiOptionFile), std::string(8, '\0'));
  // The thickening pair is shared; the slit files are not.
  EXPECT_EQ(ReadBytes(prog / kMashiBasisV2File), thickening);
  EXPECT_EQ(ReadBytes(prog / kMashiBasisV2SubFile), Project(kMashiBasisV2SubFile));
  for (const char* f : {kSlitTypeFile, kSlitShiyoFile, kSashiOptionFile}) EXPECT_FALSE(fs::FileExists(prog / f)) << f;
}

TEST_F(MashiBasisClose, TheSlitPagesShareAllEightSpecificationsAndNoPageAsksNothing) {
  Show(3, 2, [&](TMashiBasisform& f) {
    TSlitGroup& fGroup = f.Group(5);
    Retype(fGroup.edSlitZero, "12");
    driver.Click(fGroup.NoExtraDowel);
    EXPECT_EQ(SashiOption[5], 1);  // at once
    driver.ClickItem(*fGroup.Layers, 1);
    driver.ClickItem(fGroup.Anchor, 2);
    driver.Click(fGroup.SamePitch);
    driver.Click(f.BitBtn2);
    Retype(f.Group(1).edSlitZero, "");  // empty: 0
    driver.ClickItem(f.Group(1).Anchor, 1);
    driver.Answer(ui::mrYes, "構造スリット（シングル/ダブル配筋の壁）の仕様を共有データとして保存しますか？");
  });
  // Record 5 (D2V): width 12, anchor 2, bars B at the wall's pitch, double dowels.
  std::string d2v = BuiltInSpec(5, 12);
  std::memcpy(d2v.data() + 28, Int32(2).data(), 4);
  d2v[419] = 1;
  std::memcpy(d2v.data() + 420, Int32(1).data(), 4);
  std::string s2v = BuiltInSpec(1);
  std::memcpy(s2v.data() + 28, Int32(1).data(), 4);
  const std::string specs = Project(kSlitShiyoFile);
  ASSERT_EQ(specs.size(), 3392u);
  EXPECT_EQ(specs.substr(5 * 424, 424), d2v);
  EXPECT_EQ(specs.substr(1 * 424, 424), s2v);
  EXPECT_EQ(specs.substr(7 * 424, 424), BuiltInSpec(7));
  EXPECT_EQ(Project(kSashiOptionFile), std::string(5, '\0') + '\1' + std::string(2, '\0'));
  for (const char* f : {kSlitTypeFile, kSlitShiyoFile, kSashiOptionFile}) EXPECT_EQ(ReadBytes(prog / f), Project(f)) << f;
  EXPECT_FALSE(fs::FileExists(prog / kMashiBasisV2File));

  // A fresh run's window from mode 0 shows no page and asks nothing; the
  // project files are written all the same.
  MashiBasisPage = 0;
  fs::DeleteFile(work / kSashiOptionFile);
  const std::size_t boxes = driver.Boxes().size();
  Show(0, 0, [&](TMashiBasisform&) {});
  EXPECT_EQ(driver.Boxes().size(), boxes);
  EXPECT_EQ(Project(kSashiOptionFile), std::string(5, '\0') + '\1' + std::string(2, '\0'));
}

// A slit width that is no whole number is found before anything is stored or
// written: the conversion message, the window open, the five files and the
// rules as they were. Closing after the correction writes everything.
TEST_F(MashiBasisClose, ASlitWidthThatIsNoWholeNumberKeepsTheWindowAndWritesNothing) {
  std::string before[5];
  for (int k = 0; k < 5; ++k) before[k] = Project(kAllFiles[k]);
  Show(3, 1, [&](TMashiBasisform& f) {
    driver.Click(f.BitBtn1);
    Retype(f.ed70, "90");
    driver.Click(f.BitBtn2);
    driver.ClickCell(f.sgrSlitType, 1, 3);
    driver.Type(f.sgrSlitType, "耐震スリット");
    Retype(f.Group(2).edSlitZero, "1.5");
    driver.Answer(ui::mrOk, "'1.5' は有効な整数ではありません。");
    EXPECT_FALSE(f.CloseQuery());
    ASSERT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(driver.Boxes()[0].Type, ui::mtError);
    EXPECT_TRUE(f.Group(2).edSlitZero.Focused());
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Project(kAllFiles[k]), before[k]) << kAllFiles[k];
    EXPECT_EQ(MashiBasisV2.MinThick.str(), "70");
    EXPECT_EQ(SlitShiyo[2].SlitZero, 0);

    // A width too large for the record is refused alike.
    Retype(f.Group(2).edSlitZero, "2147483648");
    driver.Answer(ui::mrOk, "'2147483648' は有効な整数ではありません。");
    EXPECT_FALSE(f.CloseQuery());
    Retype(f.Group(2).edSlitZero, "2147483647");
    driver.Answer(ui::mrNo, "構造スリット");
  });
  EXPECT_EQ(MashiBasisV2.MinThick.str(), "90");
  EXPECT_EQ(Project(kMashiBasisV2File), BuiltInThickening("90"));
  EXPECT_EQ(Project(kSlitTypeFile), TypeFile({"完全スリット", "部分スリット", "耐震スリット"}));
  EXPECT_EQ(Project(kSlitShiyoFile).substr(2 * 424, 424), BuiltInSpec(2, 2147483647));
  EXPECT_FALSE(fs::FileExists(prog / kSlitShiyoFile));
}

// A width that is no whole number on the slit page not shown kept the window
// open with a message that named no field, and the focus nowhere: the user
// had to search the pages. The close shows the width's page, names the
// width and puts the cursor in it.
TEST_F(MashiBasisClose, ASlitWidthRefusedOnTheOtherPageIsShownNamedAndFocused) {
  Show(3, 2, [&](TMashiBasisform& f) {  // the double-bar page
    Retype(f.Group(4).edSlitZero, "abc");
    driver.PressKey(f.Group(4).edSlitZero, ui::VK_TAB);
    driver.Click(f.BitBtn2);  // the single-bar page
    ASSERT_FALSE(f.Panel5.Visible());
    driver.Answer(ui::mrOk, "スリット巾: 'abc' は有効な整数ではありません。");
    EXPECT_FALSE(f.CloseQuery());
    EXPECT_EQ(driver.Boxes().size(), 1u);
    EXPECT_TRUE(f.Panel5.Visible());
    EXPECT_EQ(MashiBasisPage, 3);
    EXPECT_TRUE(f.Group(4).edSlitZero.Focused());
    Retype(f.Group(4).edSlitZero, "5");
    driver.Answer(ui::mrNo, "構造スリット");
  });
  EXPECT_EQ(SlitShiyo[4].SlitZero, 5);
}

// A slit width or a thickening text the close refused got the cursor back,
// and that focus noted the refused text as what the field held: Esc there
// kept it, and the next close refused it again. Esc now puts back the text
// the field held before; the close then takes it.
TEST_F(MashiBasisClose, EscGivesUpATextTheCloseRefused) {
  const struct {
    const char* name;
    std::int32_t editMode, layerCode;
    ui::TEdit& (*field)(TMashiBasisform&);
    const char* typed;
    const char* message;
    const char* closing;
  } cases[] = {
      {"a slit width", 3, 2, [](TMashiBasisform& f) -> ui::TEdit& { return f.Group(4).edSlitZero; }, "abc",
       "スリット巾: 'abc' は有効な整数ではありません。", "構造スリット"},
      {"a thickening text", 1, 0, [](TMashiBasisform& f) -> ui::TEdit& { return f.edmaa; }, ".",
       "副帯筋 側面の場合(m): '.' は有効な浮動小数点数ではありません。", "梁打増補強要領"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Show(c.editMode, c.layerCode, [&](TMashiBasisform& f) {
      ui::TEdit& field = c.field(f);
      const std::string held = field.Text();
      ASSERT_FALSE(held.empty());
      Retype(field, c.typed);
      driver.PressKey(field, ui::VK_TAB);
      ASSERT_FALSE(field.Focused());
      driver.Answer(ui::mrOk, c.message);
      EXPECT_FALSE(f.CloseQuery());
      ASSERT_TRUE(field.Focused());
      driver.PressKey(field, ui::VK_ESCAPE);
      EXPECT_EQ(field.Text(), held);
      EXPECT_EQ(field.SelText(), held);
      driver.Answer(ui::mrNo, c.closing);
    });
  }
  EXPECT_EQ(driver.Boxes().size(), 4u);
}

// The thickening texts the close takes as they show were stored as typed: "."
// left in 側面 m (or 1234あ, cut to 1234) was saved, and every later run
// stopped on it with a message that sent the user to 積算基準. The close
// now refuses a text the run cannot read, or one longer than its record,
// naming it, with the thickening page shown and the cursor in the text; "a"
// (a thickness) and numbers are taken.
TEST_F(MashiBasisClose, AThickeningTextTheRunCannotReadIsRefusedByTheClose) {
  std::string before[5];
  for (int k = 0; k < 5; ++k) before[k] = Project(kAllFiles[k]);
  Show(1, 0, [&](TMashiBasisform& f) {
    driver.Answer(ui::mrOk, "鉄筋を計上する打増し厚");
    Retype(f.ed70, "あいう");
    Retype(f.ed350, "12345");
    Retype(f.edmaa, ".");
    Retype(f.ed0Sub, "1234あ");
    driver.Click(f.BitBtn2);  // a slit page
    ASSERT_FALSE(f.edmaa.Focused());
    driver.Answer(ui::mrOk, "打増し部が切れた場合の定着(m)は半角5文字");
    EXPECT_FALSE(f.CloseQuery());
    EXPECT_EQ(MashiBasisPage, 1);
    EXPECT_TRUE(f.ed0Sub.Focused());
    Retype(f.ed0Sub, "a");
    driver.Answer(ui::mrOk, "副帯筋 側面の場合(m): '.' は有効な浮動小数点数ではありません。");
    EXPECT_FALSE(f.CloseQuery());
    EXPECT_TRUE(f.edmaa.Focused());
    EXPECT_EQ(f.edmaa.SelText(), ".");
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Project(kAllFiles[k]), before[k]) << kAllFiles[k];
    Retype(f.edmaa, "0.1");
    driver.ClickItem(f.RadioGroup14, 1);  // bars at a pitch
    Retype(f.edKataPitch, "@x");
    driver.Answer(ui::mrOk, "梁巾を超える場合の肩筋のピッチ: 'x' は有効な整数ではありません。");
    EXPECT_FALSE(f.CloseQuery());
    Retype(f.edKataPitch, "@250");
    driver.Answer(ui::mrNo, "梁打増補強要領");
  });
  EXPECT_EQ(MashiBasisV2.MinThick.str(), "70");
  EXPECT_EQ(MashiBasisV2.WidthLimit.str(), "12345");
  EXPECT_EQ(MashiBasisV2Sub.CutAnchorM.str(), "a");
  EXPECT_EQ(MashiBasisV2Sub.OneDirSideM.str(), "0.1");
  EXPECT_EQ(MashiBasisV2.WidePitch.str(), "@250");
  EXPECT_EQ(fs::FileSize(work / kMashiBasisV2File), 76);
}

// The run reads the letters of the metres texts as thicknesses where it
// has them: "a" in every one, "b" in ２方向 alone. The close takes each
// where the run reads it and refuses "b" elsewhere, naming the text.
TEST_F(MashiBasisClose, AThicknessLetterIsTakenOnlyWhereTheRunReadsIt) {
  Show(1, 0, [&](TMashiBasisform& f) {
    Retype(f.edma, "b");
    Retype(f.edmaa, "a");
    Retype(f.edmcc, "b");
    driver.Answer(ui::mrOk, "副帯筋 上端（下端）の場合(m): 'b' は有効な浮動小数点数ではありません。");
    EXPECT_FALSE(f.CloseQuery());
    ASSERT_EQ(driver.Boxes().size(), 1u);
    EXPECT_TRUE(f.edma.Focused());
    Retype(f.edma, "0.2");
    driver.Answer(ui::mrNo, "梁打増補強要領");
  });
  EXPECT_EQ(driver.Boxes().size(), 2u) << "then only the shared-copy question";
  EXPECT_EQ(MashiBasisV2Sub.OneDirTopM.str(), "0.2");
  EXPECT_EQ(MashiBasisV2Sub.OneDirSideM.str(), "a");
  EXPECT_EQ(MashiBasisV2Sub.TwoDirM.str(), "b");
}

// A project file that cannot be replaced (a folder stands in its place):
// the reason, the window open with the entries; closing once the way is
// clear writes the five files.
TEST_F(MashiBasisClose, AFailedSaveKeepsTheWindowOpen) {
  fs::DeleteFile(work / kSashiOptionFile);
  ASSERT_TRUE(fs::ForceDirectories(work / kSashiOptionFile));
  Show(1, 0, [&](TMashiBasisform& f) {
    Retype(f.ed70, "80");
    driver.Answer(ui::mrOk, "データの保存に失敗しました。");
    EXPECT_FALSE(f.CloseQuery());
    ASSERT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(driver.Boxes()[0].Type, ui::mtError);
    EXPECT_EQ(f.ed70.Text(), "80");
    fs::RemoveTree(work / kSashiOptionFile);
    driver.Answer(ui::mrNo, "梁打増補強要領");
  });
  EXPECT_EQ(Project(kMashiBasisV2File), BuiltInThickening("80"));
  EXPECT_EQ(Project(kSashiOptionFile), std::string(8, '\0'));
}

}  // namespace
}  // namespace vorn::test
