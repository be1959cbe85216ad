#include "platform/ui/string_grid.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <unordered_map>

#include "platform/gfx/qt_canvas.h"
#include "platform/ui/peer.h"

namespace vorn::platform::ui {

using detail::PeerOf;

namespace {

class GridWidget : public QAbstractScrollArea {
 public:
  GridWidget(TStringGrid::Impl* impl, QWidget* parent) : QAbstractScrollArea(parent), impl_(impl) {
    setFrameShape(QFrame::NoFrame);
    // Tab reaches the grid; a click gives it the focus once, in
    // mousePressEvent, so that an OnEnter that hands the focus on is not
    // followed by a second focus from the same click.
    setFocusPolicy(Qt::TabFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void scrollContentsBy(int, int) override;
  // Watches the cell editor for double clicks.
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  TStringGrid::Impl* impl_;
};

}  // namespace

struct TStringGrid::Impl {
  TStringGrid* grid;
  GridWidget* widget = nullptr;
  QLineEdit* editor = nullptr;
  int colCount = 5, rowCount = 5, fixedCols = 1, fixedRows = 1;
  int defaultColWidth = 64, defaultRowHeight = 24;
  std::vector<int> colWidths, rowHeights;
  std::vector<std::vector<std::string>> cells;  // by row, allocated on first write
  std::unordered_map<long long, TColor> cellColors, cellFontColors;
  int col = 1, row = 1, topRow = 1, leftCol = 1;
  int anchorCol = 1, anchorRow = 1;  // the fixed corner of a range selection
  TGridRect selection{1, 1, 1, 1};
  unsigned options = kDefaultGridOptions;
  TColor fixedColor = gfx::clBtnFace;
  gfx::qt::QtCanvas canvas;
  bool updatingScroll = false;
  int editCol = -1, editRow = -1;
  std::string editOriginal;
  bool imeOn = true;

  void ApplyImeMode(QWidget* w) const {
    w->setAttribute(Qt::WA_InputMethodEnabled, imeOn);
    w->setInputMethodHints(imeOn ? Qt::ImhNone : (Qt::ImhPreferLatin | Qt::ImhNoPredictiveText));
  }

  static long long Key(int c, int r) { return (static_cast<long long>(r) << 20) | c; }

  int ColW(int c) const { return c >= 0 && c < colCount ? colWidths[static_cast<std::size_t>(c)] : 0; }
  int RowH(int r) const { return r >= 0 && r < rowCount ? rowHeights[static_cast<std::size_t>(r)] : 0; }
  static constexpr int kLine = 1;

  int ViewW() const { return widget->viewport()->width(); }
  int ViewH() const { return widget->viewport()->height(); }

  int FixedW() const {
    int w = 0;
    for (int c = 0; c < fixedCols; ++c)
      if (ColW(c) > 0) w += ColW(c) + kLine;
    return w;
  }
  int FixedH() const {
    int h = 0;
    for (int r = 0; r < fixedRows; ++r)
      if (RowH(r) > 0) h += RowH(r) + kLine;
    return h;
  }

  // Left edge of a column on screen; -1 when it is scrolled away or hidden.
  int ColX(int c) const {
    if (c < 0 || c >= colCount || ColW(c) <= 0) return -1;
    int x = 0;
    if (c < fixedCols) {
      for (int i = 0; i < c; ++i)
        if (ColW(i) > 0) x += ColW(i) + kLine;
      return x;
    }
    if (c < leftCol) return -1;
    x = FixedW();
    for (int i = leftCol; i < c; ++i) {
      if (ColW(i) > 0) x += ColW(i) + kLine;
      if (x > ViewW()) return -1;
    }
    return x < ViewW() ? x : -1;
  }
  int RowY(int r) const {
    if (r < 0 || r >= rowCount || RowH(r) <= 0) return -1;
    int y = 0;
    if (r < fixedRows) {
      for (int i = 0; i < r; ++i)
        if (RowH(i) > 0) y += RowH(i) + kLine;
      return y;
    }
    if (r < topRow) return -1;
    y = FixedH();
    for (int i = topRow; i < r; ++i) {
      if (RowH(i) > 0) y += RowH(i) + kLine;
      if (y > ViewH()) return -1;
    }
    return y < ViewH() ? y : -1;
  }

  TRect CellRect(int c, int r) const {
    int x = ColX(c), y = RowY(r);
    if (x < 0 || y < 0) return TRect{};
    return TRect{x, y, x + ColW(c), y + RowH(r)};
  }

  int VisibleRows() const {
    int y = FixedH(), n = 0;
    for (int r = topRow; r < rowCount; ++r) {
      // A hidden row needs no room: it never calls for a scroll bar.
      if (RowH(r) <= 0) {
        ++n;
        continue;
      }
      y += RowH(r) + kLine;
      if (y > ViewH()) break;
      ++n;
    }
    return n;
  }
  int VisibleCols() const {
    int x = FixedW(), n = 0;
    for (int c = leftCol; c < colCount; ++c) {
      if (ColW(c) <= 0) {
        ++n;
        continue;
      }
      x += ColW(c) + kLine;
      if (x > ViewW()) break;
      ++n;
    }
    return n;
  }

  std::string Cell(int c, int r) const {
    if (r < 0 || r >= static_cast<int>(cells.size())) return std::string();
    const auto& line = cells[static_cast<std::size_t>(r)];
    if (c < 0 || c >= static_cast<int>(line.size())) return std::string();
    return line[static_cast<std::size_t>(c)];
  }

  void Resize() {
    colWidths.resize(static_cast<std::size_t>(colCount), defaultColWidth);
    rowHeights.resize(static_cast<std::size_t>(rowCount), defaultRowHeight);
    if (static_cast<int>(cells.size()) > rowCount) cells.resize(static_cast<std::size_t>(rowCount));
    for (auto& line : cells)
      if (static_cast<int>(line.size()) > colCount) line.resize(static_cast<std::size_t>(colCount));
    fixedCols = std::min(fixedCols, std::max(0, colCount - 1));
    fixedRows = std::min(fixedRows, std::max(0, rowCount - 1));
    col = std::clamp(col, fixedCols, std::max(fixedCols, colCount - 1));
    row = std::clamp(row, fixedRows, std::max(fixedRows, rowCount - 1));
    topRow = std::clamp(topRow, fixedRows, std::max(fixedRows, rowCount - 1));
    leftCol = std::clamp(leftCol, fixedCols, std::max(fixedCols, colCount - 1));
    anchorCol = col;
    anchorRow = row;
    SetRange();
    UpdateScrollBars();
    widget->viewport()->update();
  }

  // Every row and column fits the grid's whole area, the room of both
  // scroll bars included: neither bar is needed. Counted from the view
  // alone, each bar shown takes room that the other's rows or columns need,
  // and a grid that once showed both kept them.
  bool FitsWithoutBars() const {
    int w = 0, h = 0;
    for (int c = 0; c < colCount; ++c)
      if (ColW(c) > 0) w += ColW(c) + kLine;
    for (int r = 0; r < rowCount; ++r)
      if (RowH(r) > 0) h += RowH(r) + kLine;
    const QRect area = widget->contentsRect();
    return w <= area.width() && h <= area.height();
  }

  void UpdateScrollBars() {
    updatingScroll = true;
    const bool fits = topRow == fixedRows && leftCol == fixedCols && FitsWithoutBars();
    int rows = fits ? 0 : std::max(0, rowCount - fixedRows - std::max(1, VisibleRows()));
    int cols = fits ? 0 : std::max(0, colCount - fixedCols - std::max(1, VisibleCols()));
    widget->verticalScrollBar()->setRange(0, std::max(rows, topRow - fixedRows));
    widget->verticalScrollBar()->setValue(topRow - fixedRows);
    widget->horizontalScrollBar()->setRange(0, std::max(cols, leftCol - fixedCols));
    widget->horizontalScrollBar()->setValue(leftCol - fixedCols);
    updatingScroll = false;
  }

  void TopLeftChanged() {
    UpdateScrollBars();
    widget->viewport()->update();
    PlaceEditor();
    Dispatch([&] {
      if (grid->OnTopLeftChanged) grid->OnTopLeftChanged(grid);
    });
  }

  bool Selectable(int c, int r) const {
    return c >= fixedCols && c < colCount && r >= fixedRows && r < rowCount;
  }

  bool AskSelect(int c, int r) {
    bool can = true;
    Dispatch([&] {
      if (grid->OnSelectCell) grid->OnSelectCell(grid, c, r, can);
    });
    return can;
  }

  void ScrollIntoView() {
    bool changed = false;
    if (row < topRow) {
      topRow = row;
      changed = true;
    } else {
      while (topRow < row && RowY(row) < 0) {
        ++topRow;
        changed = true;
      }
      while (topRow < row && RowY(row) >= 0 && RowY(row) + RowH(row) > ViewH() && ViewH() > FixedH() + RowH(row)) {
        ++topRow;
        changed = true;
      }
    }
    if (col < leftCol) {
      leftCol = col;
      changed = true;
    } else {
      while (leftCol < col && ColX(col) < 0) {
        ++leftCol;
        changed = true;
      }
    }
    if (changed) TopLeftChanged();
  }

  // The selection spans from the anchor to the current cell (whole rows with goRowSelect).
  void SetRange() {
    selection = TGridRect{std::min(anchorCol, col), std::min(anchorRow, row), std::max(anchorCol, col),
                          std::max(anchorRow, row)};
    if (options & goRowSelect) {
      selection.Left = fixedCols;
      selection.Right = colCount - 1;
    }
  }

  // Moves the current cell; `extend` keeps the anchor (a range selection).
  bool MoveTo(int c, int r, bool extend = false) {
    if (!Selectable(c, r)) return false;
    extend = extend && (options & goRangeSelect);
    if (c == col && r == row && (extend || (anchorCol == c && anchorRow == r))) return true;
    CommitEditor();
    if ((c != col || r != row) && !AskSelect(c, r)) return false;
    col = c;
    row = r;
    if (!extend) {
      anchorCol = c;
      anchorRow = r;
    }
    SetRange();
    ScrollIntoView();
    widget->viewport()->update();
    if (options & goAlwaysShowEditor && options & goEditing) ShowEditor(false, QString());
    return true;
  }

  void CellAt(int x, int y, int& c, int& r) const {
    c = -1;
    r = -1;
    for (int i = 0; i < colCount; ++i) {
      int cx = ColX(i);
      if (cx >= 0 && x >= cx && x < cx + ColW(i) + kLine) {
        c = i;
        break;
      }
      if (i >= fixedCols && cx < 0 && ColW(i) > 0 && i > leftCol) break;
    }
    for (int i = 0; i < rowCount; ++i) {
      int ry = RowY(i);
      if (ry >= 0 && y >= ry && y < ry + RowH(i) + kLine) {
        r = i;
        break;
      }
      if (i >= fixedRows && ry < 0 && RowH(i) > 0 && i > topRow) break;
    }
  }

  // The open cell holds text the user typed, not checked since.
  bool EditedCell() const { return editor && editor->isVisible() && Cell(editCol, editRow) != editOriginal; }

  // A move the user makes (a click, a drag, a key) leaves the open cell: what
  // was typed there is checked first, and a refusal keeps the cell open.
  bool UserMoveTo(int c, int r, bool extend = false) {
    if (editor && editor->isVisible() && (c != editCol || r != editRow) && Selectable(c, r) && !grid->CheckLeave()) {
      if (editor->isVisible()) editor->setFocus();
      return false;
    }
    return MoveTo(c, r, extend);
  }

  // Moves by a step, skipping hidden rows and columns.
  void Step(int dc, int dr, bool extend = false) {
    int c = col, r = row;
    do {
      c += dc;
      r += dr;
    } while (c >= fixedCols && c < colCount && r >= fixedRows && r < rowCount && (ColW(c) <= 0 || RowH(r) <= 0));
    UserMoveTo(c, r, extend);
  }

  bool AskEdit(int c, int r, const QString& typed) {
    bool can = true;
    Dispatch([&] {
      if (grid->OnCanEditCell) grid->OnCanEditCell(grid, c, r, gfx::qt::FromQString(typed), can);
    });
    return can;
  }

  void ShowEditor(bool replace, const QString& typed) {
    if (!(options & goEditing) || !Selectable(col, row) || !AskEdit(col, row, replace ? typed : QString())) return;
    if (!editor) {
      editor = new QLineEdit(widget->viewport());
      editor->setFrame(false);
      QObject::connect(editor, &QLineEdit::textEdited, [this](const QString& t) {
        std::string v = gfx::qt::FromQString(t);
        SetCell(editCol, editRow, v);
        Dispatch([&] {
          if (grid->OnSetEditText) grid->OnSetEditText(grid, editCol, editRow, v);
        });
      });
      editor->installEventFilter(PeerOf(*grid).filter);
      editor->installEventFilter(widget);
      ApplyImeMode(editor);
      PeerOf(*grid).editor = editor;
    }
    editCol = col;
    editRow = row;
    std::string value = Cell(col, row);
    editOriginal = value;
    Dispatch([&] {
      if (grid->OnGetEditText) grid->OnGetEditText(grid, col, row, value);
    });
    editor->setFont(widget->font());
    editor->setText(replace ? typed : gfx::qt::ToQString(value));
    // Over the new cell before it shows: a hidden editor is not moved by
    // PlaceEditor, and shown where it was it would cover another cell.
    TRect r = CellRect(editCol, editRow);
    if (r.Width() <= 0) return;
    editor->setGeometry(r.Left, r.Top, r.Width(), r.Height());
    editor->show();
    editor->setFocus();
    if (!replace) editor->selectAll();
    if (replace) emit editor->textEdited(editor->text());
  }

  void PlaceEditor() {
    if (!editor || !editor->isVisible()) return;
    TRect r = CellRect(editCol, editRow);
    if (r.Width() <= 0 && EditedCell()) {
      // A text typed and not yet checked stays open out of sight (the wheel
      // or the scroll bar took its cell away): every way out still checks
      // it, and scrolling back shows it again.
      editor->move(-editor->width() - 1, -editor->height() - 1);
      return;
    }
    if (r.Width() <= 0) {
      // The cell left the view (the program scrolled away from it): the keys
      // stay with the grid, not with the next control in the tab order.
      if (editor->hasFocus()) widget->setFocus();
      editor->hide();
      return;
    }
    editor->setGeometry(r.Left, r.Top, r.Width(), r.Height());
  }

  // The editor is open over its cell: shown, though it is out of sight
  // while the grid (or a panel round it) is hidden.
  bool EditorOpen() const { return editor && !editor->isHidden(); }

  void CommitEditor() {
    if (!EditorOpen()) return;
    // An editor that holds the focus hands it to the grid before it goes:
    // hiding a focused editor would pass the focus on to the next control,
    // and the grid's exit handler would run in the middle of its own key
    // handler. An editor ended once the focus has gone elsewhere (by the
    // grid's exit handler, as a click or Tab takes the focus to another
    // control) leaves the focus where the user put it.
    if (widget->window()->focusWidget() == editor) widget->setFocus();
    editor->hide();
    widget->viewport()->update();
  }

  void SetCell(int c, int r, const std::string& t) {
    if (c < 0 || r < 0 || c >= colCount || r >= rowCount) return;
    if (static_cast<int>(cells.size()) <= r) {
      if (t.empty()) return;
      cells.resize(static_cast<std::size_t>(r) + 1);
    }
    auto& line = cells[static_cast<std::size_t>(r)];
    if (static_cast<int>(line.size()) <= c) {
      if (t.empty()) return;
      line.resize(static_cast<std::size_t>(c) + 1);
    }
    line[static_cast<std::size_t>(c)] = t;
    TRect rect = CellRect(c, r);
    if (rect.Width() > 0) widget->viewport()->update(rect.Left, rect.Top, rect.Width() + 1, rect.Height() + 1);
    // A text the program puts in place of the open cell's shows as when the
    // editor opens on it: whole and selected, so that what is typed next
    // replaces it (a refused entry shown again as stored). The same text
    // leaves the user's caret where it is. An editor open on a hidden grid
    // takes it too: it shows again with the grid.
    if (EditorOpen() && c == editCol && r == editRow && gfx::qt::FromQString(editor->text()) != t) {
      editor->setText(gfx::qt::ToQString(t));
      editor->selectAll();
    }
  }

  bool InSelection(int c, int r) const {
    if (options & goRowSelect) return r >= selection.Top && r <= selection.Bottom && c >= fixedCols;
    return c >= selection.Left && c <= selection.Right && r >= selection.Top && r <= selection.Bottom;
  }

  void Paint(QPainter& p) {
    canvas.AttachPainter(&p);
    canvas.SetPixelsPerInchOfDevice(96);
    QRect view = widget->viewport()->rect();
    p.fillRect(view, gfx::qt::ToQColor(grid->Color()));
    auto drawCell = [&](int c, int r) {
      TRect rc = CellRect(c, r);
      if (rc.Width() <= 0 || rc.Height() <= 0) return;
      bool fixed = c < fixedCols || r < fixedRows;
      unsigned state = fixed ? static_cast<unsigned>(gdFixed) : 0u;
      if (!fixed && InSelection(c, r)) state |= gdSelected;
      if (!fixed && c == col && r == row && grid->Focused()) state |= gdFocused;
      TColor bg = fixed ? fixedColor : grid->Color();
      TColor fg = grid->Font().Color;
      auto cc = cellColors.find(Key(c, r));
      if (cc != cellColors.end()) bg = cc->second;
      auto fc = cellFontColors.find(Key(c, r));
      if (fc != cellFontColors.end()) fg = fc->second;
      if ((state & gdSelected) && !(options & goDrawFocusSelected && state & gdFocused) && cc == cellColors.end()) {
        bg = gfx::clHighlight;
        fg = gfx::clHighlightText;
      }
      canvas.Brush.Color = bg;
      canvas.Brush.Style = gfx::bsSolid;
      canvas.Font = grid->Font();
      canvas.Font.Color = fg;
      canvas.Pen = gfx::TPen();
      if (grid->DefaultDrawing) {
        canvas.FillRect(rc);
        canvas.TextRect(rc, rc.Left + 2, rc.Top + 2, Cell(c, r));
      }
      if (grid->OnDrawCell) {
        p.save();
        p.setClipRect(QRect(rc.Left, rc.Top, rc.Width(), rc.Height()));
        Dispatch([&] { grid->OnDrawCell(grid, c, r, rc, state); });
        p.restore();
      }
      unsigned fixedLines = goFixedVertLine | goFixedHorzLine, cellLines = goVertLine | goHorzLine;
      bool lines = (options & (fixed ? fixedLines : cellLines)) != 0;
      if (lines) {
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setPen(fixed ? QColor(0, 0, 0) : QColor(192, 192, 192));
        if (options & static_cast<unsigned>(fixed ? goFixedVertLine : goVertLine)) p.drawLine(rc.Right, rc.Top, rc.Right, rc.Bottom);
        if (options & static_cast<unsigned>(fixed ? goFixedHorzLine : goHorzLine)) p.drawLine(rc.Left, rc.Bottom, rc.Right, rc.Bottom);
      }
    };
    std::vector<int> rows, cols;
    for (int r = 0; r < fixedRows; ++r) rows.push_back(r);
    for (int r = topRow; r < rowCount && (RowY(r) >= 0 || RowH(r) <= 0); ++r) rows.push_back(r);
    for (int c = 0; c < fixedCols; ++c) cols.push_back(c);
    for (int c = leftCol; c < colCount && (ColX(c) >= 0 || ColW(c) <= 0); ++c) cols.push_back(c);
    for (int r : rows)
      for (int c : cols) drawCell(c, r);
    canvas.Detach();
  }
};

namespace {

void GridWidget::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  impl_->Paint(p);
}

void GridWidget::mousePressEvent(QMouseEvent* e) {
  QPoint pos = e->position().toPoint();
  if (e->button() == Qt::LeftButton) {
    // The grid takes the focus first, so that an editor the move shows
    // (always-shown editors) keeps it and takes what is typed next.
    setFocus();
    int c, r;
    impl_->CellAt(pos.x(), pos.y(), c, r);
    if (impl_->Selectable(c, r) && !impl_->UserMoveTo(c, r, e->modifiers() & Qt::ShiftModifier)) return;
  }
  impl_->grid->OnMouseDownFromGrid(detail::ButtonOf(e->button()), detail::ShiftOf(e->modifiers(), e->buttons()),
                                   pos.x(), pos.y());
}

void GridWidget::mouseReleaseEvent(QMouseEvent* e) {
  QPoint pos = e->position().toPoint();
  impl_->grid->OnMouseUpFromGrid(detail::ButtonOf(e->button()), detail::ShiftOf(e->modifiers(), e->buttons()),
                                 pos.x(), pos.y(), e->button() == Qt::LeftButton && viewport()->rect().contains(pos));
}

void GridWidget::mouseDoubleClickEvent(QMouseEvent* e) {
  QPoint pos = e->position().toPoint();
  impl_->grid->OnDblClickFromGrid();
  impl_->grid->OnMouseDownFromGrid(detail::ButtonOf(e->button()),
                                   detail::ShiftOf(e->modifiers(), e->buttons()) | ssDouble, pos.x(), pos.y());
}

bool GridWidget::eventFilter(QObject* watched, QEvent* e) {
  // A double click on the editor over the current cell is a double click on
  // the grid (with an always-shown editor it is the only way to reach it);
  // the editor still gets it and selects the word under the pointer.
  if (e->type() == QEvent::MouseButtonDblClick && watched == impl_->editor) impl_->grid->OnDblClickFromGrid();
  return QAbstractScrollArea::eventFilter(watched, e);
}

void GridWidget::mouseMoveEvent(QMouseEvent* e) {
  QPoint pos = e->position().toPoint();
  if (e->buttons() & Qt::LeftButton) {
    int c, r;
    impl_->CellAt(pos.x(), pos.y(), c, r);
    if (impl_->Selectable(c, r) && !impl_->UserMoveTo(c, r, true)) return;
  }
  impl_->grid->OnMouseMoveFromGrid(detail::ShiftOf(e->modifiers(), e->buttons()), pos.x(), pos.y());
}

void GridWidget::keyPressEvent(QKeyEvent* e) {
  TStringGrid::Impl& g = *impl_;
  int page = std::max(1, g.VisibleRows());
  bool shift = e->modifiers() & Qt::ShiftModifier;
  switch (e->key()) {
    case Qt::Key_Up: g.Step(0, -1, shift); return;
    case Qt::Key_Down: g.Step(0, 1, shift); return;
    case Qt::Key_Left: g.Step(-1, 0, shift); return;
    case Qt::Key_Right: g.Step(1, 0, shift); return;
    case Qt::Key_PageUp: g.UserMoveTo(g.col, std::max(g.fixedRows, g.row - page)); return;
    case Qt::Key_PageDown: g.UserMoveTo(g.col, std::min(g.rowCount - 1, g.row + page)); return;
    case Qt::Key_Home: g.UserMoveTo(g.col, g.fixedRows); return;
    case Qt::Key_End: g.UserMoveTo(g.col, g.rowCount - 1); return;
    case Qt::Key_Tab:
      if (g.options & goTabs) {
        g.Step(1, 0);
        return;
      }
      break;
    case Qt::Key_F2: g.ShowEditor(false, QString()); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (g.editor && g.editor->isVisible()) g.CommitEditor();
      else g.ShowEditor(false, QString());
      return;
    case Qt::Key_Escape:
      if (g.editor && g.editor->isVisible()) {
        g.SetCell(g.editCol, g.editRow, g.editOriginal);
        g.CommitEditor();
        return;
      }
      break;
    default: break;
  }
  if (!e->text().isEmpty() && e->text()[0].isPrint() && (g.options & goEditing)) {
    g.ShowEditor(true, e->text());
    return;
  }
  QAbstractScrollArea::keyPressEvent(e);
}

void GridWidget::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  impl_->UpdateScrollBars();
}

void GridWidget::scrollContentsBy(int, int) {
  if (impl_->updatingScroll) return;
  impl_->topRow = impl_->fixedRows + verticalScrollBar()->value();
  impl_->leftCol = impl_->fixedCols + horizontalScrollBar()->value();
  impl_->TopLeftChanged();
}

}  // namespace

TStringGrid::TStringGrid(TWinControl* parent) : TWinControl(parent), impl_(std::make_unique<Impl>()) {
  impl_->grid = this;
  impl_->widget = new GridWidget(impl_.get(), detail::ParentWidget(parent));
  detail::Attach(*this, impl_->widget, impl_->widget->viewport(), impl_->widget);
  PeerOf(*this).ownMouse = true;
  SetColor(gfx::clWindow);
  SetBounds(0, 0, 320, 120);
  impl_->Resize();
}

TStringGrid::~TStringGrid() = default;

void TStringGrid::ColorChanged() { Invalidate(); }
void TStringGrid::FontChanged() {
  TWinControl::FontChanged();
  Invalidate();
}

int TStringGrid::ColCount() const { return impl_->colCount; }
int TStringGrid::RowCount() const { return impl_->rowCount; }

void TStringGrid::SetColCount(int n) {
  impl_->colCount = std::max(1, n);
  impl_->Resize();
}

void TStringGrid::SetRowCount(int n) {
  impl_->rowCount = std::max(1, n);
  impl_->Resize();
}

int TStringGrid::FixedCols() const { return impl_->fixedCols; }
int TStringGrid::FixedRows() const { return impl_->fixedRows; }

void TStringGrid::SetFixedCols(int n) {
  // A grid scrolled to its first scrolling column stays there when fewer
  // columns become fixed, so the freed columns show.
  const bool atStart = impl_->leftCol == impl_->fixedCols;
  impl_->fixedCols = std::max(0, n);
  impl_->col = std::max(impl_->col, impl_->fixedCols);
  impl_->leftCol = atStart ? impl_->fixedCols : std::max(impl_->leftCol, impl_->fixedCols);
  impl_->Resize();
}

void TStringGrid::SetFixedRows(int n) {
  const bool atStart = impl_->topRow == impl_->fixedRows;
  impl_->fixedRows = std::max(0, n);
  impl_->row = std::max(impl_->row, impl_->fixedRows);
  impl_->topRow = atStart ? impl_->fixedRows : std::max(impl_->topRow, impl_->fixedRows);
  impl_->Resize();
}

int TStringGrid::DefaultColWidth() const { return impl_->defaultColWidth; }
int TStringGrid::DefaultRowHeight() const { return impl_->defaultRowHeight; }

void TStringGrid::SetDefaultColWidth(int w) {
  impl_->defaultColWidth = w;
  impl_->colWidths.assign(static_cast<std::size_t>(impl_->colCount), w);
  impl_->Resize();
}

void TStringGrid::SetDefaultRowHeight(int h) {
  impl_->defaultRowHeight = h;
  impl_->rowHeights.assign(static_cast<std::size_t>(impl_->rowCount), h);
  impl_->Resize();
}

int TStringGrid::ColWidths(int col) const { return impl_->ColW(col); }
int TStringGrid::RowHeights(int row) const { return impl_->RowH(row); }

void TStringGrid::SetColWidths(int col, int width) {
  if (col < 0 || col >= impl_->colCount) return;
  impl_->colWidths[static_cast<std::size_t>(col)] = width;
  impl_->UpdateScrollBars();
  impl_->PlaceEditor();
  Invalidate();
}

void TStringGrid::SetRowHeights(int row, int height) {
  if (row < 0 || row >= impl_->rowCount) return;
  impl_->rowHeights[static_cast<std::size_t>(row)] = height;
  impl_->UpdateScrollBars();
  impl_->PlaceEditor();
  Invalidate();
}

std::string TStringGrid::Cells(int col, int row) const { return impl_->Cell(col, row); }
void TStringGrid::SetCells(int col, int row, const std::string& text) {
  impl_->SetCell(col, row, text);
  // What the program puts in the open cell is no input of the user's.
  if (col == impl_->editCol && row == impl_->editRow) impl_->editOriginal = impl_->Cell(col, row);
}

bool TStringGrid::HoldsUncheckedInput() const { return impl_->EditedCell(); }
void TStringGrid::InputChecked() { impl_->editOriginal = impl_->Cell(impl_->editCol, impl_->editRow); }
void TStringGrid::InputRefused() {
  if (!impl_->editor || !impl_->editor->isVisible()) return;
  // A cell the wheel took out of sight comes back to be mended.
  impl_->ScrollIntoView();
  impl_->editor->selectAll();
}
void TStringGrid::ShowStoredInput() {
  if (impl_->editor && impl_->editor->isVisible()) impl_->SetCell(impl_->editCol, impl_->editRow, impl_->editOriginal);
}

void TStringGrid::ClearCells() {
  impl_->cells.clear();
  Invalidate();
}

void TStringGrid::SetCellColor(int col, int row, TColor background) {
  if (background == gfx::clNone) impl_->cellColors.erase(Impl::Key(col, row));
  else impl_->cellColors[Impl::Key(col, row)] = background;
  Invalidate();
}

void TStringGrid::SetCellFontColor(int col, int row, TColor color) {
  if (color == gfx::clNone) impl_->cellFontColors.erase(Impl::Key(col, row));
  else impl_->cellFontColors[Impl::Key(col, row)] = color;
  Invalidate();
}

TColor TStringGrid::CellColor(int col, int row) const {
  auto it = impl_->cellColors.find(Impl::Key(col, row));
  return it == impl_->cellColors.end() ? gfx::clNone : it->second;
}

TColor TStringGrid::CellFontColor(int col, int row) const {
  auto it = impl_->cellFontColors.find(Impl::Key(col, row));
  return it == impl_->cellFontColors.end() ? gfx::clNone : it->second;
}

void TStringGrid::ClearCellColors() {
  impl_->cellColors.clear();
  impl_->cellFontColors.clear();
  Invalidate();
}

int TStringGrid::Col() const { return impl_->col; }
int TStringGrid::Row() const { return impl_->row; }
void TStringGrid::SetCol(int col) { impl_->MoveTo(col, impl_->row); }
void TStringGrid::SetRow(int row) { impl_->MoveTo(impl_->col, row); }
int TStringGrid::TopRow() const { return impl_->topRow; }
int TStringGrid::LeftCol() const { return impl_->leftCol; }

void TStringGrid::SetTopRow(int row) {
  row = std::clamp(row, impl_->fixedRows, std::max(impl_->fixedRows, impl_->rowCount - 1));
  if (row == impl_->topRow) return;
  impl_->topRow = row;
  impl_->TopLeftChanged();
}

void TStringGrid::SetLeftCol(int col) {
  col = std::clamp(col, impl_->fixedCols, std::max(impl_->fixedCols, impl_->colCount - 1));
  if (col == impl_->leftCol) return;
  impl_->leftCol = col;
  impl_->TopLeftChanged();
}

int TStringGrid::VisibleColCount() const { return impl_->VisibleCols(); }
int TStringGrid::VisibleRowCount() const { return impl_->VisibleRows(); }
TGridRect TStringGrid::Selection() const { return impl_->selection; }

void TStringGrid::SetSelection(TGridRect r) {
  Impl& g = *impl_;
  if (!g.Selectable(r.Left, r.Top) || !g.Selectable(r.Right, r.Bottom)) return;
  g.CommitEditor();
  g.anchorCol = r.Left;
  g.anchorRow = r.Top;
  g.col = r.Right;
  g.row = r.Bottom;
  g.SetRange();
  g.ScrollIntoView();
  Invalidate();
}

unsigned TStringGrid::Options() const { return impl_->options; }

void TStringGrid::SetOptions(unsigned options) {
  impl_->options = options;
  impl_->SetRange();
  if (!(options & goEditing)) impl_->CommitEditor();
  Invalidate();
}

TColor TStringGrid::FixedColor() const { return impl_->fixedColor; }

void TStringGrid::SetFixedColor(TColor color) {
  impl_->fixedColor = color;
  Invalidate();
}

TRect TStringGrid::CellRect(int col, int row) const { return impl_->CellRect(col, row); }
void TStringGrid::MouseToCell(int x, int y, int& col, int& row) const { impl_->CellAt(x, y, col, row); }
gfx::TCanvas& TStringGrid::Canvas() { return impl_->canvas; }
void TStringGrid::SetImeMode(bool japanese) {
  impl_->imeOn = japanese;
  impl_->ApplyImeMode(impl_->widget);
  if (impl_->editor) impl_->ApplyImeMode(impl_->editor);
}

bool TStringGrid::ImeMode() const { return impl_->imeOn; }

bool TStringGrid::EditorMode() const { return impl_->editor && impl_->editor->isVisible(); }

void TStringGrid::SetEditorMode(bool on) {
  if (on) impl_->ShowEditor(false, QString());
  else impl_->CommitEditor();
}

void TStringGrid::OnMouseDownFromGrid(TMouseButton b, TShiftState s, int x, int y) { MouseDown(b, s, x, y); }

void TStringGrid::OnMouseUpFromGrid(TMouseButton b, TShiftState s, int x, int y, bool click) {
  MouseUp(b, s, x, y);
  if (click) Click();
}

void TStringGrid::OnMouseMoveFromGrid(TShiftState s, int x, int y) { MouseMove(s, x, y); }
void TStringGrid::OnDblClickFromGrid() { DblClick(); }

}  // namespace vorn::platform::ui
