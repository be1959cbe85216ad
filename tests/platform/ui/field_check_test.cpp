// The window tests' field check: every field a user types into keeps what it
// shows on every way out (an OnLeaveCheck), or is marked as read as it shows
// by the controls that use it; the check names each field that does neither.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <QComboBox>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/peer.h"
#include "platform/ui/string_grid.h"
#include "platform/ui/testing/ui_driver.h"

namespace vorn::platform::ui {
namespace {

using testing::UiDriver;

// The names of the fields the field check reports on every page of the
// form, sorted; each report must speak of `about`.
std::vector<std::string> FieldsReported(TForm& form, const std::string& about) {
  std::vector<std::string> named;
  for (const std::string& problem : UiDriver::UnkeptFieldsOnEveryPage(form)) {
    named.push_back(problem.substr(0, problem.find(' ')));
    EXPECT_NE(problem.find(about), std::string::npos) << problem;
  }
  std::sort(named.begin(), named.end());
  return named;
}

// Fields of every kind, kept and not, shown and not: on the first page, on
// the second (not shown), on a hidden panel, disabled.
class TFieldForm : public TForm {
 public:
  TFieldForm() : TForm("FieldForm") {
    SetBounds(0, 0, 460, 360);
    pages.SetBounds(0, 0, 440, 300);
    const std::pair<TObject*, const char*> names[] = {
        {&edKept, "edKept"},         {&edReadOnly, "edReadOnly"}, {&edRead, "edRead"},   {&edElsewhere, "edElsewhere"},
        {&edLost, "edLost"},         {&cbTyped, "cbTyped"},       {&cbList, "cbList"},   {&sgView, "sgView"},
        {&sgCells, "sgCells"},       {&meNotes, "meNotes"},       {&meLog, "meLog"},     {&reLog, "reLog"},
        {&seCount, "seCount"},       {&edHidden, "edHidden"},     {&edOff, "edOff"},     {&btRead, "btRead"}};
    for (const auto& [object, name] : names) object->Name = name;
    edKept.OnLeaveCheck = [](TObject*, bool&) {};
    edKept.OnShowStored = [](TObject*) {};
    edReadOnly.SetReadOnly(true);
    edRead.SetReadAsShownBy({&btRead});
    edElsewhere.SetReadAsShownBy({&other.btOK});
    sgCells.SetOptions(kDefaultGridOptions | goEditing);
    meLog.SetReadOnly(true);
    reLog.SetReadOnly(true);
    panel.Hide();
    edOff.SetEnabled(false);
  }
  struct TOther : TForm {
    TOther() : TForm("Other") {}
    TButton btOK{this, "OK"};
  } other;
  TPageControl pages{this};
  TTabSheet first{&pages, "一"};
  TTabSheet second{&pages, "二"};
  TEdit edKept{&first};
  TEdit edReadOnly{&first};
  TEdit edRead{&first};
  TEdit edElsewhere{&first};
  TEdit edLost{&second};
  TComboBox cbTyped{&first};
  TComboBox cbList{&first, csDropDownList};
  TStringGrid sgView{&first};
  TStringGrid sgCells{&second};
  TMemo meNotes{&second};
  TMemo meLog{&second};
  TRichEdit reLog{&second};
  TSpinEdit seCount{&second};
  TPanel panel{this};
  TEdit edHidden{&panel};
  TEdit edOff{this};
  TButton btRead{this, "読む"};
};

TEST(FieldCheck, NamesEveryTypedFieldThatNeitherChecksNorHasAReaderOnItsWindow) {
  UiDriver driver;
  TFieldForm form;
  form.Show();
  driver.ProcessEvents();
  std::vector<std::string> named;
  for (const std::string& problem : UiDriver::UnkeptFieldsOnEveryPage(form))
    named.push_back(problem.substr(0, problem.find(' ')));
  std::sort(named.begin(), named.end());
  // Kept: edKept (its check), edRead (its reader). Not typed into:
  // edReadOnly, cbList, sgView, meLog, reLog. Reported: the rest, on the
  // page not shown, on the hidden panel and disabled too; edElsewhere for its
  // reader on another window.
  EXPECT_EQ(named, (std::vector<std::string>{"cbTyped", "edElsewhere", "edHidden", "edLost", "edOff", "meNotes",
                                             "seCount", "sgCells"}));
  EXPECT_EQ(form.pages.ActivePageIndex(), 0);
}

// Leave-checked fields of every kind, on a window whose cancel button Esc
// presses or not: with and without the hook that shows what they store, in
// a panel whose Esc has a job of its own and outside it.
class TEscForm : public TForm {
 public:
  explicit TEscForm(bool withCancel) : TForm(withCancel ? "EscDialog" : "EscForm") {
    SetBounds(0, 0, 460, 360);
    const std::pair<TObject*, const char*> names[] = {
        {&edGivenUp, "edGivenUp"}, {&edKeptOnly, "edKeptOnly"}, {&cbKeptOnly, "cbKeptOnly"},
        {&sgKept, "sgKept"},       {&meKept, "meKept"},         {&edInJob, "edInJob"},
        {&edOnPage, "edOnPage"}};
    for (const auto& [object, name] : names) object->Name = name;
    for (TWinControl* f : std::initializer_list<TWinControl*>{&edGivenUp, &edKeptOnly, &cbKeptOnly, &sgKept, &meKept,
                                                              &edInJob, &edOnPage})
      f->OnLeaveCheck = [](TObject*, bool&) {};
    edGivenUp.OnShowStored = [](TObject*) {};
    sgKept.SetOptions(kDefaultGridOptions | goEditing);
    pnJob.SetEscapeHasJob(true);
    pages.SetBounds(0, 200, 400, 100);
    cancel.SetCancel(withCancel);
  }
  TEdit edGivenUp{this};
  TEdit edKeptOnly{this};
  TComboBox cbKeptOnly{this};
  TStringGrid sgKept{this};
  TMemo meKept{this};
  TPanel pnJob{this};
  TPanel pnInJob{&pnJob};
  TEdit edInJob{&pnInJob};
  TPageControl pages{this};
  TTabSheet shown{&pages, "一"};
  TTabSheet hidden{&pages, "二"};
  TEdit edOnPage{&hidden};
  TButton cancel{this, "キャンセル"};
};

// Esc gives up what was typed into a leave-checked edit or editable combo
// box unless Esc has another job there; the check names a field that has
// no hook for it (on a page not shown too), and none where the window's
// cancel button or a container's declared job takes Esc. A grid puts its
// cell back itself and a memo takes Esc for no line.
TEST(FieldCheck, NamesALeaveCheckedFieldThatEscCannotGiveUp) {
  for (const bool withCancel : {false, true}) {
    SCOPED_TRACE(withCancel ? "a cancel button" : "no cancel button");
    UiDriver driver;
    TEscForm form(withCancel);
    form.Show();
    driver.ProcessEvents();
    const std::vector<std::string> named = FieldsReported(form, "Esc");
    EXPECT_EQ(named, withCancel ? std::vector<std::string>{}
                                : (std::vector<std::string>{"cbKeptOnly", "edKeptOnly", "edOnPage"}));
    EXPECT_TRUE(form.edInJob.EscapeHasJob()) << "declared on a container of a container";
    EXPECT_FALSE(form.edKeptOnly.EscapeHasJob());
  }
}

// Fields read as they show, of every kind, on a window whose cancel button
// Esc presses or not; one in a panel whose Esc has a job of its own.
class TReadEscForm : public TForm {
 public:
  explicit TReadEscForm(bool withCancel) : TForm(withCancel ? "ReadEscDialog" : "ReadEscForm") {
    SetBounds(0, 0, 460, 360);
    const std::pair<TObject*, const char*> names[] = {{&edRead, "edRead"}, {&cbRead, "cbRead"},
                                                      {&meRead, "meRead"}, {&sgRead, "sgRead"},
                                                      {&seRead, "seRead"}, {&seInJob, "seInJob"}};
    for (const auto& [object, name] : names) object->Name = name;
    for (TWinControl* f : std::initializer_list<TWinControl*>{&edRead, &cbRead, &meRead, &sgRead, &seRead, &seInJob})
      f->SetReadAsShownBy({&btRead});
    sgRead.SetOptions(kDefaultGridOptions | goEditing);
    pnJob.SetEscapeHasJob(true);
    cancel.SetCancel(withCancel);
  }
  TEdit edRead{this};
  TComboBox cbRead{this};
  TMemo meRead{this};
  TStringGrid sgRead{this};
  TSpinEdit seRead{this};
  TPanel pnJob{this};
  TSpinEdit seInJob{&pnJob};
  TButton btRead{this, "読む"};
  TButton cancel{this, "キャンセル"};
};

// Esc puts back what an edit, a box or a memo read as it shows held when
// the user came into it, and a grid its open cell; the check names a field
// of another kind where Esc then does nothing, unless the window's cancel
// button or a declared job takes Esc there.
TEST(FieldCheck, NamesAFieldReadAsItShowsThatEscCannotGiveUp) {
  for (const bool withCancel : {false, true}) {
    SCOPED_TRACE(withCancel ? "a cancel button" : "no cancel button");
    UiDriver driver;
    TReadEscForm form(withCancel);
    form.Show();
    driver.ProcessEvents();
    EXPECT_EQ(FieldsReported(form, "Esc"),
              withCancel ? std::vector<std::string>{} : std::vector<std::string>{"seRead"});
  }
}

// The program's controls the wheel turns beside widgets of the toolkit put
// on the window past them: a box and a spin edit the wheel focuses, a tab
// row and a slider it turns without the focus. A scroll bar only scrolls.
class TWheelForm : public TForm {
 public:
  TWheelForm() : TForm("WheelFieldForm") {
    SetBounds(0, 0, 460, 360);
    for (TWinControl* f : std::initializer_list<TWinControl*>{&edSize, &cbName, &seCount}) {
      f->OnLeaveCheck = [](TObject*, bool&) {};
      f->OnShowStored = [](TObject*) {};
    }
    pages.SetBounds(0, 100, 300, 100);
    QWidget* client = detail::PeerOf(*this).client;
    const std::pair<QWidget*, const char*> raw[] = {{new QComboBox(client), "cbRaw"},
                                                    {new QSpinBox(client), "seRaw"},
                                                    {new QSlider(client), "slRaw"},
                                                    {new QScrollBar(client), "sbRaw"}};
    for (const auto& [widget, name] : raw) widget->setObjectName(name);
    auto* tabs = new QTabWidget(client);
    tabs->addTab(new QWidget, "一");
    tabs->tabBar()->setObjectName("tbRaw");
  }
  TEdit edSize{this};
  TComboBox cbFloor{this, csDropDownList};
  TComboBox cbName{this};
  TSpinEdit seCount{this};
  TPageControl pages{this};
  TTabSheet first{&pages, "一"};
};

// The field check names each widget of the window that the wheel focuses or
// turns without the focus, on a page not shown too, and none of the
// program's own controls.
TEST(FieldCheck, NamesAWidgetTheWheelTurnsPastTheFieldsCheck) {
  UiDriver driver;
  TWheelForm form;
  form.Show();
  driver.ProcessEvents();
  const std::vector<std::string> problems = UiDriver::UnkeptFieldsOnEveryPage(form);
  EXPECT_EQ(problems.size(), 4u);
  for (const char* name : {"cbRaw", "seRaw", "slRaw", "tbRaw"}) {
    const std::string quoted = std::string("\"") + name + "\"";
    EXPECT_EQ(std::count_if(problems.begin(), problems.end(),
                            [&](const std::string& p) {
                              return p.find(quoted) != std::string::npos && p.find("wheel") != std::string::npos;
                            }),
              1)
        << name;
  }
}

// Where Esc leaves the field before a job of the window's own (a mode's
// switch), a text the field refused is given up by the next Esc, which
// needs the field's hook: the check names a field without it there, as
// where Esc has no job. Where the job gives up the whole pick, it does not.
TEST(FieldCheck, NamesAFieldWhoseRefusedTextTheSecondEscCannotGiveUp) {
  for (const TEscapeJob job : {TEscapeJob::LeavesField, TEscapeJob::GivesUpEntry}) {
    SCOPED_TRACE(job == TEscapeJob::LeavesField ? "Esc leaves the field" : "Esc gives up the pick");
    UiDriver driver;
    TForm form("EscJobForm");
    TEdit edBare(&form);
    TEdit edHooked(&form);
    edBare.Name = "edBare";
    edHooked.Name = "edHooked";
    edHooked.SetTop(30);
    for (TEdit* e : {&edBare, &edHooked}) e->OnLeaveCheck = [](TObject*, bool&) {};
    edHooked.UseShownTextAsStored();
    form.SetEscapeJob(job);
    form.Show();
    driver.ProcessEvents();
    const std::vector<std::string> problems = UiDriver::UnkeptFields(form);
    if (job == TEscapeJob::GivesUpEntry) {
      EXPECT_TRUE(problems.empty());
      continue;
    }
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind("edBare ", 0), 0u) << problems[0];
    EXPECT_NE(problems[0].find("second Esc"), std::string::npos) << problems[0];
  }
}

}  // namespace
}  // namespace vorn::platform::ui
