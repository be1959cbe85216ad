#pragma once
// A four-floor project for the composite-member model, built through the
// framing plans and the composite export as the program builds it, on the
// 2 x 2 grid of 5 m of the export tests (nodes 0 (0,0), 1 (5,0), 2 (0,5),
// 3 (5,5); lines 0 "Y1" 0-1, 1 "Y2" 2-3, 2 "X1" 0-2, 3 "X2" 1-3):
// - floor 1: footing F1 on node 3 (a sloped footing of the list), girder
//   FG1 on line 0;
// - floor 2: column C1 on node 3 set back 0.1 m in X, girder G1 on line 0,
//   wall W1 on line 1, an unnamed line 4 from node 0 to node 3 with girder
//   G2, an arc line 5 from node 1 to node 3 round (2.5, 2.5) with girder G3
//   and wall W2;
// - floors 3 and 4 (and 5 in the five-floor variant): the grid's empty plans.
// Lists: footing F1 (shape 1, 2 x 2 m, h1 0.3, h2 0.2), columns C1 on
// floors 2 ... 4, girders FG1 (floor 1) and G1/G2/G3 (floor 2), walls W1
// (0.18 m, double) and W2 (0.15 m, single), and four opening types AW1
// (0.9 x 2.1), SD1 (1.8 x 2.4), AR1 (arched, 1.2 x 2.0, rise 0.3), CR1
// (circle 0.6). Placed on W1 of floor 2: AW1, "AW1-2" (code 201), "W*1.2"
// and an unknown "ZZ9"; one slit on W1.

#include <string>
#include <vector>

#include "composite/complex_model.h"
#include "support/temp_folder.h"

namespace vorn::test {

// Records every question, message and status line; answers questions from
// a script (then No).
class ScriptedHost : public TComplexHost {
 public:
  bool AskYesNo(const std::string& text) override {
    questions.push_back(text);
    if (answers.empty()) return false;
    const bool a = answers.front();
    answers.erase(answers.begin());
    return a;
  }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void ShowStatus(const std::string& text) override { status.push_back(text); }
  void Repaint(TComplexView) override { ++repaints; }
  std::vector<bool> answers;
  std::vector<std::string> questions, messages, status;
  int repaints = 0;
};

// The project is built once per test run and copied into a fresh folder for
// each test; the program-wide floor tables are set again each time.
class ComplexProject {
 public:
  // `floors` 4, or 5 for a building with one more empty floor on top.
  explicit ComplexProject(int floors = 4);
  std::string dir() const { return folder_.path(); }
  std::string file(const std::string& name) const { return folder_ / name; }
  // A model on the project's folder with the window's project context.
  TComplexModel& NewModel();
  // The window's opening order: lists 1 ... 7, sizes, GX, BG, GL, members,
  // points, composite data of floor 1 and the check of the placed openings.
  TComplexModel& Open();

  ScriptedHost host;
  TComplexModel model{&host};

 private:
  TempFolder folder_;
};

// An opening size as the opening list gives it (outline not built).
TFixSizeRec SizeRecord(const char* name, const char* shape, const char* a, const char* b, const char* c = "",
                       const char* d = "", const char* e = "");

// The index of the first member of `floor` named `name` (-1 when none).
std::int32_t MemberNamed(TComplexModel& m, std::int32_t floor, const std::string& name);

}  // namespace vorn::test
