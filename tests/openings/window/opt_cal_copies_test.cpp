// The formula window's misc-part names and its two copies, through the
// window: renames over the part buttons, the names file at closing, copies
// from another part with their section links, and the copy within a part.
#include "openings/window/opt_cal_window_fixture.h"

#include "app/length_messages.h"
#include "openings/section_records.h"

namespace vorn::test {
namespace {

class OptCalCopiesTest : public OptCalWindowTest {
 protected:
  TOptSecNumFile counts{};

  void WriteEntries(int part, const std::vector<TOptRec>& entries) {
    std::string bytes;
    for (const TOptRec& e : entries) bytes += Bytes(e);
    WriteBytes(work / OptEntryFileName(part), bytes);
    counts.Counts[part - 1] = static_cast<std::int32_t>(entries.size());
    WriteBytes(work / kOptSecNumFile, Bytes(counts));
  }
  static TParaKindRec Parapet(const char* name, float a) {
    TParaKindRec rec{};
    rec.Name = name;
    rec.A = a;
    return rec;
  }
  template <class T>
  void WriteSections(const std::string& file, const std::vector<T>& records) {
    std::string bytes = Bytes(static_cast<std::int32_t>(records.size()));
    for (const T& r : records) bytes += Bytes(r);
    WriteBytes(work / file, bytes);
  }
  template <class T>
  static std::string SectionBytes(const std::vector<T>& records) {
    std::string bytes = Bytes(static_cast<std::int32_t>(records.size()));
    for (const T& r : records) bytes += Bytes(r);
    return bytes;
  }
  // Chooses the source part and the mode, presses the copy button and agrees.
  void CopyFrom(TOptCal& f, int sourceItem, int mode, const std::string& question) {
    driver.ChooseItem(f.ComboBox1, sourceItem);
    driver.ClickItem(f.RadioGroup1, mode);
    driver.Answer(ui::mrYes, question);
    driver.Click(f.Button2);
  }
};

TEST_F(OptCalCopiesTest, MiscPartNamesAndTheirFile) {
  Show([&](TOptCal& f) {
    // A blank name keeps the old one.
    driver.Click(f.BitBtn2);
    EXPECT_TRUE(f.edBuiName.Visible());
    EXPECT_EQ(f.edBuiName.Left(), f.PartButtons[9]->Left());
    f.edBuiName.SelectAll();
    driver.PressKey(f.edBuiName, ui::VK_BACK);
    driver.PressKey(f.edBuiName, ui::VK_RETURN);
    EXPECT_FALSE(f.edBuiName.Visible());
    EXPECT_EQ(ZatsuNames[1].str(), "雑２");
    // A new name shows on the button and in the source list at once.
    driver.Click(f.BitBtn1);
    f.edBuiName.SelectAll();
    driver.Type(f.edBuiName, "パラペット");  // 10 bytes, as many as a name keeps
    driver.PressKey(f.edBuiName, ui::VK_RETURN);
    EXPECT_FALSE(f.edBuiName.Visible());
    EXPECT_EQ(ZatsuNames[0].str(), "パラペット");
    EXPECT_EQ(f.PartButtons[8]->Caption(), "パラペット");
    driver.Click(f.ComboBox1);
    EXPECT_EQ(f.ComboBox1.Items[8], "パラペット");
    driver.Answer(ui::mrYes, "雑部の名称が編集されています。共有データとしても保存しますか？");
  });
  ASSERT_EQ(driver.Boxes().size(), 1u);
  const std::string names = ReadBytes(work / "ZatsuName.vrn");
  EXPECT_EQ(names.size(), 33u);
  EXPECT_TRUE(ReadBytes(prog / "ZatsuName.vrn") == names);

  // The editor opened and left unchanged still asks; No writes the work folder
  // only.
  platform::fs::DeleteFile(prog / "ZatsuName.vrn");
  Show([&](TOptCal& f) {
    driver.Click(f.BitBtn3);
    driver.PressKey(f.edBuiName, ui::VK_RETURN);
    driver.Answer(ui::mrNo, "共有データとしても保存しますか？");
  });
  EXPECT_EQ(driver.Boxes().size(), 2u);
  EXPECT_TRUE(platform::fs::FileExists(work / "ZatsuName.vrn"));
  EXPECT_FALSE(platform::fs::FileExists(prog / "ZatsuName.vrn"));
}

// A misc-part name of 11 bytes was cut to its 10 without a word:
// PARAPETEXT1 and PARAPETEXT2 both became PARAPETEXT, and the results of
// kinds 9 to 11 were labelled alike. A name longer than a part's name keeps
// is now refused aloud by Enter and by every other way out, naming the
// limit, and stays in the editor over its button to be shortened; Esc gives
// it up.
TEST_F(OptCalCopiesTest, AMiscPartNameLongerThanItsRecordIsRefusedAndKeptToBeShortened) {
  enum class Way { Enter, Tab, Click, Close };
  const std::pair<const char*, Way> ways[] = {
      {"Enter", Way::Enter}, {"Tab", Way::Tab}, {"a click", Way::Click}, {"the close", Way::Close}};
  for (const std::string typed : {"PARAPETEXT1", "パラペット外"}) {
    for (const auto& [name, way] : ways) {
      SCOPED_TRACE(typed + " left by " + name);
      ZatsuNames[0] = "雑１";
      const std::size_t boxes = driver.Boxes().size();
      Show([&, way = way](TOptCal& f) {
        driver.Click(f.BitBtn1);
        f.edBuiName.SelectAll();
        driver.Type(f.edBuiName, typed);
        driver.Answer(ui::mrOk, NameLengthMessage(10));
        switch (way) {
          case Way::Enter: driver.PressKey(f.edBuiName, ui::VK_RETURN); break;
          case Way::Tab: driver.PressKey(f.edBuiName, ui::VK_TAB); break;
          case Way::Click: driver.ClickItem(f.RadioGroup1, 1); break;
          case Way::Close: f.Close(); break;
        }
        ASSERT_EQ(driver.Boxes().size(), boxes + 1);
        EXPECT_EQ(f.ModalResult(), ui::mrNone);
        EXPECT_TRUE(f.edBuiName.Visible());
        EXPECT_TRUE(f.edBuiName.Focused());
        EXPECT_EQ(f.edBuiName.Text(), typed) << "kept to be shortened";
        EXPECT_EQ(ZatsuNames[0].str(), "雑１");
        driver.PressKey(f.edBuiName, ui::VK_ESCAPE);
        EXPECT_EQ(f.edBuiName.Text(), "雑１");
        driver.Answer(ui::mrNo, "共有データとしても保存しますか？");
      });
      EXPECT_EQ(ZatsuNames[0].str(), "雑１");
      EXPECT_EQ(ReadBytes(work / "ZatsuName.vrn").substr(0, 5), "\x04雑１");
    }
  }
}

// A name typed over a misc-part button and left by Tab, a click elsewhere or
// the window's close stayed shown on the editor and was never taken (the
// close ran no exit). Every way out now takes it as Enter does.
TEST_F(OptCalCopiesTest, AMiscPartNameLeftWithoutEnterIsTaken) {
  enum class Way { Tab, Click, Close };
  const std::pair<const char*, Way> ways[] = {{"Tab", Way::Tab}, {"a click", Way::Click}, {"the close", Way::Close}};
  for (const auto& [name, way] : ways) {
    SCOPED_TRACE(name);
    ZatsuNames[0] = "雑１";
    platform::fs::DeleteFile(work / "ZatsuName.vrn");
    Show([&, way = way](TOptCal& f) {
      driver.Click(f.BitBtn1);
      f.edBuiName.SelectAll();
      driver.Type(f.edBuiName, "外構");
      driver.Answer(ui::mrNo, "共有データとしても保存しますか？");
      switch (way) {
        case Way::Tab: driver.PressKey(f.edBuiName, ui::VK_TAB); break;
        case Way::Click: driver.ClickItem(f.RadioGroup1, 1); break;
        case Way::Close: f.Close(); return;
      }
      EXPECT_FALSE(f.edBuiName.Visible());
      EXPECT_EQ(f.PartButtons[8]->Caption(), "外構");
    });
    EXPECT_EQ(ZatsuNames[0].str(), "外構");
    EXPECT_EQ(ReadBytes(work / "ZatsuName.vrn").substr(0, 5), "\x04外構");
  }
}

// A name typed over a misc-part button could only be taken: Esc did
// nothing. It now gives the name up: the editor shows the part's name,
// selected, and leaving it keeps that name.
TEST_F(OptCalCopiesTest, EscGivesUpAMiscPartNameTyped) {
  ZatsuNames[0] = "雑１";
  Show([&](TOptCal& f) {
    driver.Click(f.BitBtn1);
    f.edBuiName.SelectAll();
    driver.Type(f.edBuiName, "外構");
    driver.PressKey(f.edBuiName, ui::VK_ESCAPE);
    EXPECT_EQ(f.edBuiName.Text(), "雑１");
    EXPECT_EQ(f.edBuiName.SelText(), "雑１");
    EXPECT_TRUE(f.edBuiName.Focused());
    driver.PressKey(f.edBuiName, ui::VK_TAB);
    EXPECT_FALSE(f.edBuiName.Visible());
    EXPECT_EQ(f.PartButtons[8]->Caption(), "雑１");
    driver.Answer(ui::mrNo, "共有データとしても保存しますか？");
  });
  EXPECT_EQ(ZatsuNames[0].str(), "雑１");
  EXPECT_EQ(driver.Boxes().size(), 1u);
}

// An entry typed into 同部位間コピー and not chosen from its list copied
// nothing and said nothing. Enter and every way out (Tab, Shift+Tab, a click,
// the close) now copy an entry of the list as choosing it does, after the
// question; a text that names no entry is told, the box reads
// 同部位間コピー again and keeps the focus.
TEST_F(OptCalCopiesTest, AnEntryTypedIntoTheCopyBoxIsCopiedOrRefusedAloud) {
  enum class Way { Enter, Tab, ShiftTab, Click, Close };
  const std::pair<const char*, Way> ways[] = {
      {"Enter", Way::Enter}, {"Tab", Way::Tab}, {"Shift+Tab", Way::ShiftTab},
      {"a click", Way::Click}, {"the close", Way::Close}};
  for (const auto& [name, way] : ways) {
    SCOPED_TRACE(name);
    TOptRec source = OptEntry("SRC");
    source.Multiplier = 4;
    WriteEntries(9, {source, OptEntry("MINE")});
    Show([&, way = way](TOptCal& f) {
      auto leave = [&] {
        switch (way) {
          case Way::Enter: driver.PressKey(f.cbCopyOpt, ui::VK_RETURN); break;
          case Way::Tab: driver.PressKey(f.cbCopyOpt, ui::VK_TAB); break;
          case Way::ShiftTab: driver.PressKey(f.cbCopyOpt, ui::VK_TAB, ui::ssShift); break;
          case Way::Click: driver.Click(f.edMemo); break;
          case Way::Close: f.Close(); break;
        }
      };
      driver.Click(*f.PartButtons[8]);
      driver.Click(f.btBack);  // MINE
      driver.Click(f.cbCopyOpt);
      f.cbCopyOpt.SelectAll();
      driver.Type(f.cbCopyOpt, "XX");
      const std::size_t boxes = driver.Boxes().size();
      driver.Answer(ui::mrOk, "「XX」はこの部位の入力データの一覧にありません。");
      leave();
      ASSERT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_TRUE(f.cbCopyOpt.Focused());
      EXPECT_EQ(f.cbCopyOpt.Text(), "同部位間コピー");
      EXPECT_EQ(f.ModalResult(), ui::mrNone);
      EXPECT_EQ(f.edMember.Text(), "1");

      ASSERT_EQ(f.cbCopyOpt.Items[0], "SRC(2F～2F)");
      driver.Type(f.cbCopyOpt, "SRC(2F～2F)");
      driver.Answer(ui::mrYes, "コピーしてもよろしいですか？");
      leave();
      EXPECT_EQ(driver.Boxes().size(), boxes + 2);
      if (way == Way::Close) return;
      EXPECT_EQ(f.edName.Text(), "MINE");
      EXPECT_EQ(f.edMember.Text(), "4");
      EXPECT_EQ(f.cbCopyOpt.Text(), "同部位間コピー");
    });
    const std::string entries = ReadBytes(work / OptEntryFileName(9));
    ASSERT_EQ(entries.size(), 2 * sizeof(TOptRec));
    TOptRec mine{};
    std::memcpy(static_cast<void*>(&mine), entries.data() + sizeof(TOptRec), sizeof mine);
    EXPECT_EQ(mine.Name.str(), "MINE");
    EXPECT_EQ(mine.Multiplier, 4);
  }
}

TEST_F(OptCalCopiesTest, CopyFromAnotherPartShiftsParapetLinksAndKeepsStairLinks) {
  WriteEntries(9, {OptEntry("Z1A", kOptParapetLink, 0)});
  WriteSections("ParaKindV1.vrn", std::vector<TParaKindRec>{Parapet("Z1A", 0.15f)});
  WriteEntries(10, {});
  const std::vector<TParaKindRec> z2 = {Parapet("P0", 0.1f), Parapet("P1", 0.2f), Parapet("P2", 0.3f)};
  WriteSections("ParaKindV2.vrn", z2);
  Show([&](TOptCal& f) {
    driver.Answer(ui::mrOk, "コピー元の部位を選択してください。");
    driver.Click(f.Button2);
    driver.Click(*f.PartButtons[9]);  // 雑２
    CopyFrom(f, 8, 0, "雑１からコピーします。＜追加コピー>");
    EXPECT_EQ(f.ComboBox1.Text(), "コピー元部位選択");
    EXPECT_EQ(f.CountEdits[9]->Text(), std::string(12, ' ') + "1");
    EXPECT_TRUE(f.edName.Focused());
  });
  EXPECT_TRUE(ReadBytes(work / OptEntryFileName(10)) == Bytes(OptEntry("Z1A", kOptParapetLink, 3)));
  std::vector<TParaKindRec> merged = z2;
  merged.push_back(Parapet("Z1A", 0.15f));
  EXPECT_TRUE(ReadBytes(work / "ParaKindV2.vrn") == SectionBytes(merged));
  EXPECT_TRUE(ReadBytes(work / "BalconyKindV2.vrn") == Bytes(std::int32_t{0}));
  counts.Counts[9] = 1;
  EXPECT_TRUE(ReadBytes(work / kOptSecNumFile) == Bytes(counts));
}

TEST_F(OptCalCopiesTest, StairEntriesKeepTheirLinksWhereverTheyGo) {
  const std::vector<TOptRec> stairs = {OptEntry("ST1", kOptStairLink, 0), OptEntry("ST2", kOptStairLink, 1)};
  WriteEntries(8, stairs);
  WriteEntries(7, {OptEntry("W9")});
  WriteEntries(9, {OptEntry("Z1A", kOptParapetLink, 0)});
  WriteSections("ParaKindV1.vrn", std::vector<TParaKindRec>{Parapet("Z1A", 0.15f), Parapet("Z1B", 0.2f)});
  Show([&](TOptCal& f) {
    driver.Click(*f.PartButtons[6]);  // 壁, overwritten by 階段
    CopyFrom(f, 7, 1, "階段からコピーします。＜上書きコピー>");
    driver.Click(*f.PartButtons[8]);  // 雑１, 階段 added
    CopyFrom(f, 7, 0, "階段からコピーします。＜追加コピー>");
  });
  EXPECT_TRUE(ReadBytes(work / OptEntryFileName(7)) == Bytes(stairs[0]) + Bytes(stairs[1]));
  EXPECT_TRUE(ReadBytes(work / OptEntryFileName(9)) ==
              Bytes(OptEntry("Z1A", kOptParapetLink, 0)) + Bytes(stairs[0]) + Bytes(stairs[1]));
  EXPECT_TRUE(ReadBytes(work / "ParaKindV1.vrn") ==
              SectionBytes(std::vector<TParaKindRec>{Parapet("Z1A", 0.15f), Parapet("Z1B", 0.2f)}));
  counts.Counts[6] = 2;
  counts.Counts[8] = 3;
  EXPECT_TRUE(ReadBytes(work / kOptSecNumFile) == Bytes(counts));
}

TEST_F(OptCalCopiesTest, CopyWithinThePart) {
  TOptRec withSection = OptEntry("SRC", kOptParapetLink, 1, 3);
  withSection.Multiplier = 4;
  withSection.A = 2.5f;
  withSection.ConcreteRows[0].Formula = "A*2";
  withSection.ConcreteRows[0].Multiplier = "1";
  WriteEntries(9, {OptEntry("PLAIN"), withSection, OptEntry("MINE")});
  WriteSections("ParaKindV1.vrn", std::vector<TParaKindRec>{Parapet("PA", 0.1f), Parapet("PB", 0.2f)});
  ListPageKind = 0;
  Show([&](TOptCal& f) {
    driver.Click(*f.PartButtons[8]);
    // On the unnamed new entry: the message, the focus back on the name.
    driver.Answer(ui::mrOk, "名称の入力が終わってから\r\nコピーを行ってください");
    driver.Click(f.cbCopyOpt);
    EXPECT_TRUE(f.edName.Focused());
    driver.Click(f.btBack);     // MINE, entry 3
    driver.Click(f.cbCopyOpt);  // entering the box lists the part's entries
    driver.Answer(ui::mrYes, "コピーしてもよろしいですか？");
    driver.ChooseItem(f.cbCopyOpt, 1);
    EXPECT_EQ(f.cbCopyOpt.Items[1], "SRC(3F～3F)");
    EXPECT_EQ(driver.Boxes().size(), 2u);
    EXPECT_EQ(f.edName.Text(), "MINE");
    EXPECT_EQ(f.edNumOpt.Text(), "   3");
    EXPECT_EQ(f.edMember.Text(), "4");
    EXPECT_EQ(f.sgrConCal.Cells(4, 1), "5.000");
    EXPECT_TRUE(f.btNext.Focused());
    driver.PressKey(f.btNext, ui::VK_F7);
    EXPECT_EQ(f.Model.CurEntry, 3);
    // A source without a section takes the link away.
    driver.Click(f.btBack);
    driver.Click(f.cbCopyOpt);
    driver.Answer(ui::mrYes);
    driver.ChooseItem(f.cbCopyOpt, 0);
    EXPECT_EQ(f.Model.CurOpt.LinkKind, kOptNoLink);
  });
  TOptRec mine = withSection;
  mine.Name = OptEntry("MINE").Name;
  mine.LinkIndex = 2;  // its own copy, added after PA and PB
  TOptRec plain = OptEntry("PLAIN");
  TOptRec mineNoLink = plain;
  mineNoLink.Name = OptEntry("MINE").Name;
  // Entry 3 was stored with its section, then copied from PLAIN at closing.
  EXPECT_TRUE(ReadBytes(work / OptEntryFileName(9)) == Bytes(plain) + Bytes(withSection) + Bytes(mineNoLink));
  TParaKindRec own = Parapet("PB", 0.2f);
  own.Name = "MINE";
  EXPECT_TRUE(ReadBytes(work / "ParaKindV1.vrn") ==
              SectionBytes(std::vector<TParaKindRec>{Parapet("PA", 0.1f), Parapet("PB", 0.2f), own}));
}

}  // namespace
}  // namespace vorn::test
