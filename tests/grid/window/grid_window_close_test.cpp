// Showing and closing the grid-line window: the base lines entered by spans,
// "Grid.vrn" and the default framing plans written on close, the plan
// questions and the files a re-initialisation removes, the coinciding-points
// check.
#include <cstring>
#include <string>
#include <vector>

#include "grid_window_fixture.h"
#include "platform/fs/files.h"

namespace vorn::test {
namespace {

namespace pfs = platform::fs;

// Little-endian bytes of the documented layouts, field by field.
struct Bytes {
  // The chained calls append to this buffer, which holds the expected file. Numbers are copied in
  // the host's byte order, so they come out little-endian only on a little-endian machine.
  std::string b;
  Bytes& I32(std::int32_t v) { return Raw(&v, 4); }
  Bytes& F32(float v) { return Raw(&v, 4); }
  Bytes& Zeros(std::size_t n) {
    b.append(n, '\0');
    return *this;
  }
  // A short string of the given capacity, zero bytes behind the text.
  Bytes& Str(const std::string& s, std::size_t capacity) {
    // The text must not be longer than the capacity: the unsigned difference below would wrap to a
    // huge count of zeros. "X1" with capacity 6 gives a length byte of 2, the two letters and four
    // zeros, 7 bytes in all.
    b.push_back(static_cast<char>(s.size()));
    b += s;
    return Zeros(capacity - s.size());
  }
  Bytes& Raw(const void* p, std::size_t n) {
    b.append(static_cast<const char*>(p), n);
    return *this;
  }
  // Overwrites 4 bytes at an offset of the last `size` bytes (a record).
  template <typename T>
  void Put(std::size_t recordStart, std::size_t offset, T v) {
    // Copies exactly four bytes whatever T is, so callers pass a value of 4 bytes (hence the
    // std::int32_t{...} and float literals). The record must already have been appended, since
    // nothing here grows the buffer.
    std::memcpy(&b[recordStart + offset], &v, 4);
  }
};

struct Item {
  std::int32_t st, ed;
};

// The lattice of X spans 6, 7.5, 5 and Y spans 4, 3, 4, 3, 5 (metres).
struct Lattice {
  // Positions are running sums of the spans, so 6, 7.5, 5 gives 0, 6, 13.5, 18.5: always one line
  // more than there are spans.
  std::vector<float> xs{0, 6, 13.5f, 18.5f};
  std::vector<float> ys{0, 4, 7, 11, 14, 19};
  int nX = 4, nY = 6;
  std::vector<std::vector<Item>> streets;
  std::vector<std::string> names;
  // Empty until a test copies them from the drawn grid. The record builders index them unchecked,
  // so fill them for every point before building an expected file.
  std::vector<int> sx, sy;  // screen positions of the last drawing
  Lattice() {
    // Points are numbered row by row, r * nX + c. The Y streets come first, 6 rows of 3 items,
    // then the X streets, 4 columns of 5 items; this order fixes the order of the street records
    // and names in the files.
    for (int r = 0; r < nY; ++r) {
      std::vector<Item> s;
      for (int j = 0; j < nX - 1; ++j) s.push_back({r * nX + j, r * nX + j + 1});
      streets.push_back(s);
      names.push_back("Y" + std::to_string(r + 1));
    }
    for (int c = 0; c < nX; ++c) {
      std::vector<Item> s;
      for (int i = 0; i < nY - 1; ++i) s.push_back({c + i * nX, c + (i + 1) * nX});
      streets.push_back(s);
      names.push_back("X" + std::to_string(c + 1));
    }
  }
  // Reverses the row-by-row numbering: point 5 is column 1, row 1, so it stands at (6, 4).
  float X(int i) const { return xs[static_cast<std::size_t>(i % nX)]; }
  float Y(int i) const { return ys[static_cast<std::size_t>(i / nX)]; }
  int points() const { return nX * nY; }

  void PointRecords(Bytes& o) const {
    // Ten fields of 4 bytes, 40 bytes a point.
    for (int i = 0; i < points(); ++i)
      o.I32(0).I32(0).F32(X(i)).F32(Y(i)).F32(0).F32(0).I32(sx[i]).I32(sy[i]).I32(0).I32(0);
  }
  void Streets(Bytes& o) const {
    // The item counts of all streets stand together ahead of the first item, so a reader knows the
    // sizes before the items of 48 bytes follow.
    o.I32(static_cast<std::int32_t>(streets.size()));
    for (const auto& s : streets) o.I32(static_cast<std::int32_t>(s.size()));
    for (const auto& s : streets)
      for (const Item& it : s) o.I32(0).I32(0).I32(it.st).I32(it.ed).Zeros(32);
  }
  void Names(Bytes& o) const {
    for (const auto& n : names) o.Str(n, 6);
  }

  std::string GridFile() const {
    Bytes o;
    o.I32(nX).I32(nY).I32(points());
    for (int i = 0; i < points(); ++i) o.F32(X(i)).F32(Y(i)).I32(sx[i]).I32(sy[i]);
    PointRecords(o);
    Streets(o);
    Names(o);
    // Spans are in millimetres here while the point positions are in metres. Each row is closed by
    // a 0, which makes as many entries as there are lines, not spans.
    for (float x : {6000.0f, 7500.0f, 5000.0f, 0.0f}) o.F32(x);
    for (float y : {4000.0f, 3000.0f, 4000.0f, 3000.0f, 5000.0f, 0.0f}) o.F32(y);
    o.Zeros(7 * (nX + 1)).Zeros(7 * (nY + 1)).I32(0);
    return o.b;
  }

  std::string FszFile() const {
    Bytes o;
    o.I32(points());
    for (int i = 0; i < points(); ++i) {
      // Remembers where the record begins before it is appended, so that the offsets below count
      // from its first byte.
      const std::size_t at = o.b.size();
      o.Zeros(84);
      o.Put(at, 4, std::int32_t{0});  // the point's link
      o.Put(at, 8, X(i));
      o.Put(at, 12, Y(i));
      o.Put(at, 52, std::int32_t{3});
      o.Put(at, 56, std::int32_t{3});
      o.Put(at, 76, 9999.0f);
      o.Put(at, 80, 9999.0f);
    }
    o.I32(static_cast<std::int32_t>(streets.size()));
    for (const auto& s : streets) o.I32(static_cast<std::int32_t>(s.size()));
    for (const auto& s : streets) {
      for (std::size_t k = 0; k < s.size(); ++k) {
        const std::size_t at = o.b.size();
        o.Zeros(292);
        // Both ends of an item are stored twice in its record, the start at 8 and 80, the end at
        // 12 and 84.
        o.Put(at, 8, s[k].st);
        o.Put(at, 80, s[k].st);
        o.Put(at, 12, s[k].ed);
        o.Put(at, 84, s[k].ed);
        for (std::size_t off : {56, 60, 96, 100}) o.Put(at, off, 9999.0f);
        o.Put(at, 68, std::int32_t{3});
        o.Put(at, 104, std::int32_t{3});
        // Two pairs of a length byte 1 and a letter, one pair for each end of the item. The letter
        // is 'A' where the street itself starts or ends and 'C' at a joint between items: a street
        // of 3 items gives A-C, C-C, C-A.
        o.b[at + 64] = 1;
        o.b[at + 65] = k == 0 ? 'A' : 'C';
        o.b[at + 66] = 1;
        o.b[at + 67] = k + 1 == s.size() ? 'A' : 'C';
        // The five integers fill the end of the record: the last stands at 288 and closes the 292
        // bytes.
        for (std::size_t j = 0; j < 5; ++j) o.Put(at, 272 + 4 * j, std::int32_t{1});
      }
    }
    o.I32(0).I32(0);
    o.I32(points());
    // From here the plan repeats the same point, street and name blocks as the grid file, so both
    // are built by the same helpers.
    PointRecords(o);
    Streets(o);
    Names(o);
    return o.b;
  }

  // Items over all streets, 6 * 3 + 4 * 5 = 38 for this lattice.
  std::size_t items() const {
    std::size_t n = 0;
    for (const auto& s : streets) n += s.size();
    return n;
  }
};

std::string Floor(const std::string& stem, int n) { return stem + std::to_string(n) + ".vrn"; }

TEST_F(GridWindowTest, NewProjectSpansWriteGridAndDefaultPlansOfEveryFloorWithoutAsking) {
  Lattice expected;
  Show([&](TGridLine& f) {
    EXPECT_EQ(f.Caption(), "通り芯（基準線）");
    EXPECT_EQ(f.sgrSpan.Height(), 0) << "the window opens without an active mode";
    EnterSpans(f, {"6", "7.5", "5"}, {"4", "3", "4", "3", "5"});
    EXPECT_EQ(f.sgrSpan.Cells(1, 0), "   6.000");
    EXPECT_EQ(f.sgrSpan.Cells(2, 0), "   7.500");
    EXPECT_EQ(f.sgrSpan.Cells(0, 0), "X=4通");
    EXPECT_EQ(f.sgrSpan.Cells(0, 1), "Y=6通");
    EXPECT_EQ(f.lblXspn.Caption(), "X=18.500m");
    EXPECT_EQ(f.lblYspn.Caption(), "Y=19.000m");
    EXPECT_EQ(f.BitBtn1.Caption(), "再入力");
    EXPECT_TRUE(GridModel.GridEstablished);
    EXPECT_EQ(f.sgrSpan.Height(), 0) << "the finished input hides the span grid";
    // The screen positions are set by the drawing, and the model is emptied by the close, so they
    // are copied now, after a repaint and while the window is still open.
    f.pbGrid.Repaint();
    for (int i = 0; i < expected.points(); ++i) {
      expected.sx.push_back(GridModel.Points[i].ScreenX);
      expected.sy.push_back(GridModel.Points[i].ScreenY);
    }
  });
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"基本線入力はこれで終了してよろしいですか？"})
      << "no plan question for a new project";
  EXPECT_EQ(ReadBytes(workDir + "Grid.vrn"), expected.GridFile());
  // The fixture sets up three floors, so plans 1 to 3 must exist and a fourth must not.
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(ReadBytes(workDir + Floor("Fsz", n)), expected.FszFile());
    Bytes ra;
    for (int i = 0; i < expected.points(); ++i) ra.F32(9999.0f);
    EXPECT_EQ(ReadBytes(workDir + Floor("FszRa", n)), ra.b);
    EXPECT_EQ(ReadBytes(workDir + Floor("FszIron", n)), std::string(28u * 24u, '\0'));
    EXPECT_EQ(ReadBytes(workDir + Floor("FszSR", n)), std::string(8u * 2u * expected.items(), '\0'));
  }
  EXPECT_FALSE(pfs::FileExists(workDir + Floor("Fsz", 4)));
  EXPECT_EQ(ReadBytes(workDir + "FszVer.vrn"), Bytes().I32(35).b);
  EXPECT_EQ(GridModel.PointCount, 0) << "the grid is cleared after the close";
  EXPECT_EQ(GridMode, kGridModeBaseLines);
}

TEST_F(GridWindowTest, ClosingWithoutAGridWritesTheEmptyGridFile) {
  Show([](TGridLine&) {});
  // With no points, streets or spans there remain 12 bytes of counts, 4 of the street count, 7 + 7
  // of zeros for zero lines plus one each way, and a last 4: 34.
  EXPECT_EQ(ReadBytes(workDir + "Grid.vrn").size(), 34u);
}

// The files of a project with plans, before the grid window closes.
class PlansPresentTest : public GridWindowTest {
 protected:
  void SetUp() override {
    WriteGrid({6, 6}, {4});
    // Every file holds the marker "old", so a test can tell a file left alone from one rewritten
    // or removed.
    for (const char* name : {"Fsz1.vrn", "FszSR2.vrn", "FixAll1.vrn", "Complex3.vrn", "ComplexGX2.vrn",
                             "FszSlabLoc1.vrn", "FszSRDetail1.vrn", "FszSRDetail3.vrn", "VEGrid.vrn",
                             "ComplexFixSize.vrn", "ComplexBGX.vrn", "ComplexBGY.vrn", "FszVer.vrn"})
      WriteBytes(workDir + name, "old");
  }
  bool Old(const std::string& name) { return pfs::FileExists(workDir + name) && ReadBytes(workDir + name) == "old"; }
};

TEST_F(PlansPresentTest, OnlyYesToBothQuestionsReinitialisesThePlans) {
  struct Case {
    std::vector<ui::TModalResult> answers;
    bool reinitialised;
  };
  // The case that says yes twice has to stay last: it creates Fsz2.vrn, which SetUp does not
  // delete, and the refused cases check that this file is absent.
  for (const Case& c : {Case{{ui::mrNo}, false}, Case{{ui::mrYes, ui::mrCancel}, false},
                        Case{{ui::mrYes, ui::mrYes}, true}}) {
    SCOPED_TRACE(c.answers.size());
    // Puts the marker files and the grid back for each case.
    SetUp();
    // The driver keeps the boxes of earlier cases, so this case's boxes are counted from here.
    const std::size_t before = driver.Boxes().size();
    driver.Answer(c.answers[0], "入力済みの伏図データを初期化しますか？");
    if (c.answers.size() > 1) {
      driver.Answer(c.answers[1], "伏図のデータがすべて抹消されますが、実行してよろしいですか？");
    }
    Show([](TGridLine&) {});
    // A No to the first question must bring no second one, so the boxes equal the answers given.
    ASSERT_EQ(driver.Boxes().size(), before + c.answers.size());
    const auto& q = driver.Boxes()[before];
    EXPECT_EQ(q.Caption, "確認");
    EXPECT_EQ(q.Buttons, ui::mbYesNo);
    EXPECT_EQ(q.DefaultButton, ui::mbNo);
    if (c.answers.size() > 1) {
      EXPECT_EQ(driver.Boxes()[before + 1].Buttons, ui::mbYesCancel);
    }
    EXPECT_TRUE(pfs::FileExists(workDir + "Grid.vrn"));
    if (!c.reinitialised) {
      for (const char* name : {"Fsz1.vrn", "FszSR2.vrn", "FixAll1.vrn", "Complex3.vrn", "ComplexBGX.vrn",
                               "FszSRDetail1.vrn", "FszVer.vrn"})
        EXPECT_TRUE(Old(name)) << name;
      EXPECT_FALSE(pfs::FileExists(workDir + "Fsz2.vrn"));
      continue;
    }
    for (const char* name : {"FixAll1.vrn", "Complex3.vrn", "ComplexGX2.vrn", "FszSlabLoc1.vrn", "VEGrid.vrn",
                             "ComplexFixSize.vrn"})
      EXPECT_FALSE(pfs::FileExists(workDir + name)) << name;
    // The composite grid lines are project files; stale slab details would
    // pair old segment data with the new plan.
    for (const char* name : {"ComplexBGX.vrn", "ComplexBGY.vrn", "FszSRDetail1.vrn", "FszSRDetail3.vrn"})
      EXPECT_FALSE(pfs::FileExists(workDir + name)) << name;
    // The lattice of spans 6, 6 and 4 has 3 X lines and 2 Y lines: 2 streets of 2 items and 3 of
    // 1. The sum below comes to 3223 bytes.
    for (int n = 1; n <= 3; ++n) {
      // 6 points, 5 streets, 7 items.
      EXPECT_EQ(pfs::FileSize(workDir + Floor("Fsz", n)),
                4 + 6 * 84 + 4 + 5 * 4 + 7 * 292 + 8 + 4 + 6 * 40 + 4 + 5 * 4 + 7 * 48 + 5 * 7);
      EXPECT_EQ(pfs::FileSize(workDir + Floor("FszSR", n)), 2 * 7 * 8);
    }
    EXPECT_EQ(ReadBytes(workDir + "FszVer.vrn"), Bytes().I32(35).b);
  }
}

TEST_F(PlansPresentTest, TheQuestionComesAlsoWhenNothingChanged) {
  driver.Answer(ui::mrNo, "入力済みの伏図データを初期化しますか？");
  Show([](TGridLine&) {});
  // The second showing starts from the grid the first one saved, and the question must come again.
  driver.Answer(ui::mrNo, "入力済みの伏図データを初期化しますか？");
  Show([](TGridLine&) {});
  EXPECT_TRUE(Old("Fsz1.vrn"));
}

TEST_F(GridWindowTest, CloseCheckSkipsOneCandidateAfterAPairWhileTheButtonReportsAll) {
  WriteGrid({6}, {4}, [](TGridModel& m) {
    // Points 4, 5, 6 at one place; the lattice is 0..3.
    for (int i = 0; i < 3; ++i) AddPointAt(m, 3, 2);
  });
  // The button compares every pair, so three points at one place give three messages.
  driver.Answer(ui::mrOk, "#4と#5が重複");
  driver.Answer(ui::mrOk, "#4と#6が重複");
  driver.Answer(ui::mrOk, "#5と#6が重複");
  // The close: (4, 5), then 4 goes on at 7, then (5, 6); OK keeps the window open.
  driver.Answer(ui::mrOk, "#4と#5が重複");
  driver.Answer(ui::mrOk, "#5と#6が重複");
  driver.Answer(ui::mrOk, "同じ位置に２つ以上の点が存在しているところがあります。再入力して下さい");
  driver.Answer(ui::mrOk, "#4と#5が重複");
  driver.Answer(ui::mrOk, "#5と#6が重複");
  driver.Answer(ui::mrCancel, "同じ位置に２つ以上の点が存在しているところがあります。再入力して下さい");
  Show([&](TGridLine& f) {
    f.btcheckg.Click();  // a button of width 0: only the program itself presses it
    // Asked directly, the check runs once with OK and refuses; the fixture then closes the window,
    // which runs it again, and Cancel lets it go.
    EXPECT_FALSE(f.CloseQuery());
  });
  // Boxes 0 to 2 come from the button and 3 and 4 are the pairs of the first close check, so 5 is
  // its closing error.
  EXPECT_EQ(driver.Boxes()[5].Type, ui::mtError);
  EXPECT_EQ(driver.Boxes()[5].Buttons, ui::mbOKCancel);
}

}  // namespace
}  // namespace vorn::test
