/*
 * Runs the tategu table through typing, saving, loading and CSV import. The table is a grid of
 * text cells with rows counted from 1; Enter checks a cell already typed into and answers with a
 * message and the next cursor position. Saving spreads the rows over three files that are matched
 * by position, so they must hold the same number of records in the same order. Loading reads them
 * back, replaces names beginning with FX, and offers a waiting CSV file through the question
 * callback it is given.
 */
#include "openings/tategu_table.h"

#include <gtest/gtest.h>

#include "openings/tategu_files.h"
#include "platform/fs/files.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// A complete row: shape, name and size ａ.
void Fill(TateguTable& t, int row, const char* shape, const char* name, const char* a = "0.900",
          const char* b = "2.000") {
  // The cells are set directly, without Enter, so no check or normalising runs. The defaults are
  // therefore already in the three-decimal form that Enter would produce.
  t.Cell(row, kTateguShapeCol) = shape;
  t.Cell(row, kTateguNameCol) = name;
  t.Cell(row, kTateguFirstSizeCol) = a;
  t.Cell(row, kTateguFirstSizeCol + 1) = b;
}

std::vector<std::string> Names(const std::string& dir) {
  std::vector<std::string> names;
  std::vector<TTategRec> records = ReadTategFile(dir).value();
  for (const TTategRec& r : records) names.push_back(r.Name.str());
  return names;
}

// Answers for the CSV question. Never also serves loads from folders without a CSV file, where the
// answer does not matter.
auto Never = [](const std::string&) { return false; };
auto Always = [](const std::string&) { return true; };

TEST(TateguFiles, RecordsRoundTripByteForByte) {
  TempFolder dir;
  TTategRec rec{};
  std::memset(&rec, 0x5A, sizeof(rec));  // bytes behind the texts
  rec.Name = "表A1";
  rec.Shape = "07";
  WriteTategFile(dir.path(), {rec, rec});
  std::string bytes = ReadBytes(dir / kTategFile);
  // Four bytes stand ahead of two records of 45 bytes each: 4 + 90 = 94.
  ASSERT_EQ(bytes.size(), 4 + 2 * 45u);
  // Reading and writing again must carry the filler behind the short texts as well, not just the
  // texts themselves.
  WriteTategFile(dir.path(), ReadTategFile(dir.path()).value());
  EXPECT_EQ(ReadBytes(dir / kTategFile), bytes);
}

TEST(TateguTable, WriteDropsIncompleteRowsAndKeepsTheThreeFilesInStep) {
  TempFolder dir;
  TateguTable t;
  Fill(t, 1, "01", "AW1");
  t.Cell(1, kTateguWallGirderCol) = "G1";
  t.Cell(1, kTateguHokyoCol) = "1";
  Fill(t, 2, "01", "AW2", "", "");  // name and shape, no size
  Fill(t, 4, "01", "");             // sizes, no name
  Fill(t, 7, "02", "SD1");          // after a gap; empty flag
  // Rows 1 and 7 pass, since each has a shape, a name and a size, and they become records 0 and 1.
  // The incomplete rows 2 and 4 are emptied in the table as well as left out of the files.
  t.Tategu_Write(dir.path(), false);

  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"AW1", "SD1"}));
  EXPECT_TRUE(t.Cell(2, kTateguNameCol).empty());
  EXPECT_TRUE(t.Cell(4, kTateguShapeCol).empty());
  std::vector<ShortString<6>> girders = ReadTategWallGFile(dir.path()).value();
  std::vector<ShortString<1>> flags = ReadTategHokyoFile(dir.path()).value();
  // Girder and flag records carry no name. A dropped row has to be missing from these files too,
  // or the rows after it would pick up a neighbour's values on the next load.
  ASSERT_EQ(girders.size(), 2u);
  ASSERT_EQ(flags.size(), 2u);
  EXPECT_EQ(girders[0].str(), "");  // not a wall-type project
  EXPECT_EQ(flags[0].str(), "1");
  EXPECT_EQ(flags[1].str(), "0");

  // The first write blanked the girder in the file and not in the table, so writing again as a
  // wall-type project brings G1 back.
  t.Tategu_Write(dir.path(), true);
  EXPECT_EQ(ReadTategWallGFile(dir.path()).value()[0].str(), "G1");
}

TEST(TateguTable, SavedTableReadsBackAndSavesTheSameBytes) {
  TempFolder dir;
  TateguTable t;
  Fill(t, 1, "01", "AW1");
  t.Cell(1, kTateguHokyoCol) = "1";
  // This row gets no flag, so the first save writes 0 for it. The 0 that is loaded must give the
  // same bytes on the second save.
  Fill(t, 2, "14", "SD1", "1.200", "0.500");
  t.Cell(2, kTateguWallGirderCol) = "WG1";
  t.Tategu_Write(dir.path(), true);
  const std::string tateg = ReadBytes(dir / kTategFile);
  const std::string wallG = ReadBytes(dir / kTategWallGFile);
  const std::string hokyo = ReadBytes(dir / kTategHokyoFile);

  TateguTable again;
  TateguReadResult r = again.Tategu_Read(dir.path(), Never);
  EXPECT_EQ(r.LastCount, 2);
  EXPECT_TRUE(r.Messages.empty());
  EXPECT_EQ(again.Cell(2, kTateguWallGirderCol), "WG1");
  again.Tategu_Write(dir.path(), true);
  EXPECT_EQ(ReadBytes(dir / kTategFile), tateg);
  EXPECT_EQ(ReadBytes(dir / kTategWallGFile), wallG);
  EXPECT_EQ(ReadBytes(dir / kTategHokyoFile), hokyo);
}

TEST(TateguTable, ReadWithoutFlagFileSetsFlagsOfTheRowsRead) {
  TempFolder dir;
  TTategRec rec{};
  rec.Name = "AW1";
  rec.Shape = "01";
  WriteTategFile(dir.path(), {rec});
  TateguTable t;
  EXPECT_EQ(t.Tategu_Read(dir.path(), Never).LastCount, 1);
  // The default reaches the row that was read and stops there; the blank row 2 gets no flag.
  EXPECT_EQ(t.Cell(1, kTateguHokyoCol), "0");
  EXPECT_EQ(t.Cell(2, kTateguHokyoCol), "");
}

TEST(TateguTable, FxNamesAreRenamedOnLoad) {
  // The replacement is the first prefix no other name uses. In the second case TG, FZ and FK are
  // taken, with fk3 counting in spite of its small letters, so FX1 becomes FA1. What follows the
  // prefix is kept, and a bare FX becomes a bare TG.
  struct Case {
    std::vector<std::string> names;
    std::vector<std::string> after;
    const char* message;
  } cases[] = {
      {{"FX1", "FX", "AW1"}, {"TG1", "TG", "AW1"}, "VornではFXの記号は使用できませんので、TGに変更しました。"},
      {{"TG1", "FZ2", "fk3", "FX1"}, {"TG1", "FZ2", "fk3", "FA1"}, "VornではFXの記号は使用できませんので、FAに変更しました。"},
      {{"AW1"}, {"AW1"}, nullptr},
  };
  for (const Case& c : cases) {
    TempFolder dir;
    std::vector<TTategRec> recs;
    for (const std::string& n : c.names) {
      TTategRec rec{};
      rec.Name = n;
      rec.Shape = "01";
      rec.Sizes[0] = "1.000";
      recs.push_back(rec);
    }
    WriteTategFile(dir.path(), recs);
    TateguTable t;
    TateguReadResult r = t.Tategu_Read(dir.path(), Never);
    for (std::size_t i = 0; i < c.after.size(); ++i) EXPECT_EQ(t.Cell(int(i) + 1, kTateguNameCol), c.after[i]);
    if (c.message) {
      // One message covers the whole load, though the first case renames two rows.
      EXPECT_EQ(r.Messages, std::vector<std::string>{c.message});
    } else {
      EXPECT_TRUE(r.Messages.empty());
    }
  }
}

TEST(TateguTable, FxNamesStayWhenEveryReplacementIsTaken) {
  TempFolder dir;
  std::vector<TTategRec> recs;
  // The first eleven names occupy the replacement prefixes, TG to FO, which leaves nothing for FX1
  // in row 12. It keeps its name, and no message claims a change.
  for (const char* n : {"TG1", "FZ1", "FK1", "FA1", "FB1", "FF1", "FI1", "FJ1", "FM1", "FN1", "FO1", "FX1"}) {
    TTategRec rec{};
    rec.Name = n;
    recs.push_back(rec);
  }
  WriteTategFile(dir.path(), recs);
  TateguTable t;
  EXPECT_TRUE(t.Tategu_Read(dir.path(), Never).Messages.empty());
  EXPECT_EQ(t.Cell(12, kTateguNameCol), "FX1");
}

TEST(TateguTable, EnterNormalisesOrRefusesEachColumn) {
  // A refusal does not treat the cell the same way in each column. A wrong shape, a name that is
  // too long and a name with a wrong first letter stay as typed, so they can be corrected. An FX
  // name, a size out of range and a wrong flag give way to the value held before. Accepted input
  // is normalised: 7 becomes 07 and 1.5 becomes 1.500.
  struct Case {
    int col;
    const char* typed;
    const char* kept;
    const char* message;
    const char* held = "";  // what the cell held before the typing
  } cases[] = {
      {kTateguShapeCol, "7", "07", ""},
      {kTateguShapeCol, "", "01", ""},
      {kTateguShapeCol, "0", "0", "形状は１から１６の値で入力してください。（上図参照）"},
      {kTateguShapeCol, "17", "17", "形状は１から１６の値で入力してください。（上図参照）"},
      {kTateguShapeCol, "A", "A", "形状は１から１６の値で入力してください。（上図参照）"},
      {kTateguNameCol, "fx1", "", "FXで始まる建具名称は使用できないようになっています。"},
      {kTateguNameCol, "FX", "", "FXで始まる建具名称は使用できないようになっています。"},
      {kTateguNameCol, "Fx9", "", "FXで始まる建具名称は使用できないようになっています。"},
      // A refused name or size never loses the value the cell held.
      {kTateguNameCol, "FX2", "AW1", "FXで始まる建具名称は使用できないようになっています。", "AW1"},
      {kTateguFirstSizeCol, "abc", "1.200", "値が入力範囲外です。入力範囲は\r0 から 99.999 までです。", "1.200"},
      {kTateguNameCol, "ABCDEFGH", "ABCDEFGH", "名称は半角６文字（全角３文字）以内で入力して下さい"},
      {kTateguNameCol, "１A", "１A", "一文字目はアルファベットを入力して下さい"},
      {kTateguNameCol, "AB", "AB", ""},
      {kTateguFirstSizeCol, "99.999", "99.999", ""},
      {kTateguFirstSizeCol, "1.5", "1.500", ""},
      {kTateguFirstSizeCol, "", "0.000", ""},
      {kTateguFirstSizeCol, "100", "", "値が入力範囲外です。入力範囲は\r0 から 99.999 までです。"},
      {kTateguFirstSizeCol, "-1", "", "値が入力範囲外です。入力範囲は\r0 から 99.999 までです。"},
      {kTateguHokyoCol, " 1", "1", ""},
      {kTateguHokyoCol, "", "0", "", "1"},  // emptied: none
      // A typo over the flag stored was 0 without a word.
      {kTateguHokyoCol, "5", "1", "０か１のいずれかの数値を入力してください。", "1"},
      {kTateguHokyoCol, "x", "0", "０か１のいずれかの数値を入力してください。", "0"},
  };
  for (const Case& c : cases) {
    TateguTable t;
    // The typed text is already in the cell when Enter runs, so the earlier value has to be passed
    // separately for a refusal to restore it.
    t.Cell(3, c.col) = c.typed;
    TateguEnterResult r = t.Enter({3, c.col}, false, c.held);
    EXPECT_EQ(t.Cell(3, c.col), c.kept) << c.typed;
    EXPECT_EQ(r.Message, c.message) << c.typed;
    // A refusal keeps the cursor on the cell so that the entry can be typed again.
    if (*c.message != '\0') {
      EXPECT_EQ(r.Cursor.Row, 3) << c.typed;
      EXPECT_EQ(r.Cursor.Col, c.col) << c.typed;
    }
    // A name taken gives the row its first shape; a refused one leaves the
    // row as it was (it set the shape all the same).
    if (c.col == kTateguNameCol) {
      EXPECT_EQ(t.Cell(3, kTateguShapeCol), *c.message ? "" : "01") << c.typed;
    }
  }
}

TEST(TateguTable, EnterOnTheLastSizeFinishesTheRow) {
  TateguTable t;
  t.Cell(1, kTateguHokyoCol) = "1";
  // The shape decides which size is the last one. Shape 01 ends with its second size, so Enter
  // there finishes the row.
  Fill(t, 2, "01", "AW12");
  t.Cell(2, kTateguHokyoCol) = "0";
  TateguEnterResult r = t.Enter({2, 5}, false, "");  // size ｂ of shape 1
  EXPECT_EQ(r.Cursor.Row, 3);
  EXPECT_EQ(r.Cursor.Col, kTateguNameCol);
  // Row 2 had its own 0 and still takes over the 1 from row 1 when it is finished.
  EXPECT_EQ(t.Cell(2, kTateguHokyoCol), "1");  // flag of the row above
  // The letters come from AW12 in the finished row; the digits are left for the user to type.
  EXPECT_EQ(t.Cell(3, kTateguNameCol), "AW");  // letter prefix offered

  // Name goes on to size ａ; a size before the last goes right.
  t.Cell(3, kTateguNameCol) = "AW13";
  // Row 3 has no shape yet, so accepting the name also fills in 01, which the next steps need to
  // know where the sizes end.
  EXPECT_EQ(t.Enter({3, kTateguNameCol}, false, "").Cursor.Col, kTateguFirstSizeCol);
  EXPECT_EQ(t.Cell(3, kTateguShapeCol), "01");
  EXPECT_EQ(t.Enter({3, kTateguFirstSizeCol}, false, "").Cursor.Col, kTateguFirstSizeCol + 1);
  // From the flag: down, to the name when the next row has none.
  TateguEnterResult down = t.Enter({3, kTateguHokyoCol}, false, "");
  EXPECT_EQ(down.Cursor.Row, 4);
  EXPECT_EQ(down.Cursor.Col, kTateguNameCol);
}

TEST(TateguTable, DuplicateNamesAreRefusedUnlessTheWallGirderDiffers) {
  TateguTable t;
  Fill(t, 1, "01", "AW1");
  t.Cell(1, kTateguWallGirderCol) = "G1";
  t.Cell(2, kTateguNameCol) = "AW1";
  t.Cell(2, kTateguWallGirderCol) = "G1";
  // Outside a wall-type project the name alone must be unique, so the cursor is held on it.
  TateguEnterResult same = t.Enter({2, kTateguNameCol}, false, "");
  EXPECT_EQ(same.Message, "同じ名称はすでに登録されています。");
  EXPECT_EQ(same.Cursor.Col, kTateguNameCol);
  // A wall-type project shows the message and goes on.
  EXPECT_EQ(t.Enter({2, kTateguNameCol}, true, "").Cursor.Col, kTateguFirstSizeCol);
  // Leaving the name is allowed because the girder, entered later, may still tell the rows apart.
  // The girder column therefore repeats the check on name and girder together.
  EXPECT_EQ(t.Enter({2, kTateguWallGirderCol}, true, "").Message, "同じ名称はすでに登録されています。");

  // AW1 with G1 and AW1 with G2 are now two different rows, and neither column objects.
  t.Cell(2, kTateguWallGirderCol) = "G2";
  TateguEnterResult other = t.Enter({2, kTateguNameCol}, true, "");
  EXPECT_EQ(other.Message, "");
  EXPECT_EQ(t.Enter({2, kTateguWallGirderCol}, true, "").Message, "");
}

TEST(TateguTable, InsertAndDeleteShiftRowsAndLeaveTheCursorOnTheLastRow) {
  TateguTable t;
  Fill(t, 1, "01", "A1");
  Fill(t, 2, "01", "A2");
  Fill(t, kTateguRows, "01", "LAST");
  // Rows from 2 on move down by one: A2 goes to row 3, and the text of the last row is lost
  // without a message.
  EXPECT_EQ(t.InsertRow(2), kTateguRows);
  EXPECT_EQ(t.Cell(2, kTateguNameCol), "");
  EXPECT_EQ(t.Cell(3, kTateguNameCol), "A2");
  EXPECT_EQ(t.Cell(kTateguRows, kTateguNameCol), "");  // pushed off the end
  // Rows below the deleted one move up, which brings A2 from row 3 back to row 2.
  EXPECT_EQ(t.DeleteRow(1), kTateguRows);
  EXPECT_EQ(t.Cell(2, kTateguNameCol), "A2");

  // On the last row there is nothing below to shift, so inserting and deleting both come down to
  // emptying it.
  for (auto op : {&TateguTable::InsertRow, &TateguTable::DeleteRow}) {
    Fill(t, kTateguRows, "01", "LAST");
    EXPECT_EQ((t.*op)(kTateguRows), kTateguRows);
    EXPECT_EQ(t.Cell(kTateguRows, kTateguNameCol), "");
    EXPECT_EQ(t.Cell(kTateguRows, kTateguShapeCol), "");
  }
}

TEST(TateguTable, CsvImportIsOfferedOnceAndTakesCompanionFilesByPosition) {
  TempFolder dir;
  // The heading is skipped, quotes around a name are removed and an eighth field is dropped.
  // Shapes and sizes are normalised as in typing: 1 becomes 01 and 2 becomes 2.000.
  WriteBytes(dir / kTateguCsvFile, "形,建具名称,a,b,c,d,e\r\n1,\"AW1\",0.9,2,,,,ignored\r\n6,SD1,1,2,3,4,5\r\n");
  // A table saved earlier lies beside the CSV file, to show that an accepted import takes its
  // place instead of being added to it.
  TTategRec old{};
  old.Name = "OLD";
  old.Shape = "01";
  WriteTategFile(dir.path(), {old});
  ShortString<6> g{};
  g = "G9";
  WriteTategWallGFile(dir.path(), {g, g});

  std::string asked;
  TateguTable t;
  TateguReadResult r = t.Tategu_Read(dir.path(), [&](const std::string& q) {
    asked = q;
    return true;
  });
  EXPECT_EQ(asked, kTateguCsvQuestion);
  EXPECT_TRUE(r.Messages.empty());
  EXPECT_EQ(t.Cell(1, kTateguShapeCol), "01");
  EXPECT_EQ(t.Cell(1, kTateguNameCol), "AW1");
  EXPECT_EQ(t.Cell(1, kTateguFirstSizeCol + 1), "2.000");
  EXPECT_EQ(t.Cell(2, kTateguNameCol), "SD1");
  EXPECT_EQ(t.Cell(2, kTateguLastSizeCol), "5.000");
  EXPECT_EQ(t.Cell(2, kTateguWallGirderCol), "G9");  // companion file by position
  EXPECT_EQ(t.Cell(3, kTateguNameCol), "");           // "OLD" was not read

  // The imported file is moved to another name. Left in place it would be offered again on the
  // next load and could overwrite later edits.
  EXPECT_FALSE(platform::fs::FileExists(dir / kTateguCsvFile));
  EXPECT_TRUE(platform::fs::FileExists(dir / "形状.csv"));
  bool askedAgain = false;
  TateguTable again;
  // The callback both records that it was called and answers yes, so a second offer could not go
  // unnoticed.
  again.Tategu_Read(dir.path(), [&](const std::string&) { return askedAgain = true; });
  EXPECT_FALSE(askedAgain);
}

TEST(TateguTable, CsvWithoutHeadingImportsItsFirstLineAndDeclinedCsvMovesAside) {
  TempFolder dir;
  // The line begins with a shape number, so it counts as data and must not be skipped as a
  // heading.
  WriteBytes(dir / kTateguCsvFile, "2,AW1,1,1,1,1\n");
  // The usual name for the moved file is occupied, so the import has to fall back to 形状9999.csv.
  WriteBytes(dir / "形状.csv", "taken");
  TateguTable t;
  t.Tategu_Read(dir.path(), Always);
  EXPECT_EQ(t.Cell(1, kTateguNameCol), "AW1");
  EXPECT_TRUE(platform::fs::FileExists(dir / "形状9999.csv"));

  TempFolder declined;
  WriteBytes(declined / kTateguCsvFile, "2,AW1,1\n");
  TateguTable d;
  // Declining leaves the table without the CSV rows, yet the file is moved aside all the same, so
  // the question is not repeated.
  d.Tategu_Read(declined.path(), Never);
  EXPECT_EQ(d.Cell(1, kTateguNameCol), "");
  EXPECT_TRUE(platform::fs::FileExists(declined / "形状.csv"));
}

TEST(TateguTable, CsvRowsBreakingTheInputRulesAreRefusedByLine) {
  TempFolder dir;
  WriteBytes(dir / kTateguCsvFile,
             "建具名称\n"
             "1,AW1,0.9,2\n"
             "17,AW2,1\n"
             "1,AW123456,1\n"
             "1,1AW,1\n"
             "1,AW1,1\n"
             "1,AW3,100\n"
             "1,AW4\n"
             "\n"
             "3,AW5,1,1,1,1\n");
  TateguTable t;
  TateguReadResult r = t.Tategu_Read(dir.path(), Always);
  std::vector<std::string> expected = {
      "建具形状.csvの3行目は取り込みませんでした（形状は１から１６の値で入力してください。）",
      "建具形状.csvの4行目は取り込みませんでした（名称は半角６文字（全角３文字）以内で入力して下さい）",
      "建具形状.csvの5行目は取り込みませんでした（一文字目はアルファベットを入力して下さい）",
      "建具形状.csvの6行目は取り込みませんでした（同じ名称はすでに登録されています。）",
      "建具形状.csvの7行目は取り込みませんでした（寸法は0から99.999の値で入力してください。）",
      "建具形状.csvの8行目は取り込みませんでした（寸法が入力されていません。）",
  };
  EXPECT_EQ(r.Messages, expected);
  EXPECT_EQ(t.Cell(1, kTateguNameCol), "AW1");
  EXPECT_EQ(t.Cell(2, kTateguNameCol), "AW5");
  EXPECT_EQ(t.Cell(2, kTateguShapeCol), "03");
  EXPECT_EQ(t.Cell(3, kTateguNameCol), "");
}

TEST(TateguTable, AnkCutKeepsTheLeadingLetters) {
  // Blanks around the text are ignored and the case of the letters is kept. Cutting stops at the
  // first character that is not a letter, so a name starting with a digit gives an empty prefix.
  EXPECT_EQ(Ank_Cut("AW12"), "AW");
  EXPECT_EQ(Ank_Cut(" sd1 "), "sd");
  EXPECT_EQ(Ank_Cut("12A"), "");
}

}  // namespace
}  // namespace vorn
