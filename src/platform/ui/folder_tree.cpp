#include "platform/ui/folder_tree.h"

#include <algorithm>

#include <QFileSystemModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>

#include "platform/fs/files.h"
#include "platform/text/cp932.h"
#include "platform/ui/peer.h"

namespace vorn::platform::ui {

using detail::PeerOf;
namespace text = vorn::platform::text;

namespace {

QTreeView* TreeOf(const TFolderTree& t) { return static_cast<QTreeView*>(PeerOf(t).widget.data()); }
QFileSystemModel* ModelOf(const TFolderTree& t) { return static_cast<QFileSystemModel*>(TreeOf(t)->model()); }

std::string PathOf(const QFileSystemModel* model, const QModelIndex& index) {
  if (!index.isValid()) return std::string();
  std::string path = text::FromUtf8(model->filePath(index).toStdString());
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Some of the folder's row lies in the tree's view.
bool Shown(QTreeView* tree, const QModelIndex& index) {
  return tree->visualRect(index).intersects(tree->viewport()->rect());
}

}  // namespace

TFolderTree::TFolderTree(TWinControl* parent) : TWinControl(parent) {
  auto* tree = new QTreeView(detail::ParentWidget(parent));
  auto* model = new QFileSystemModel(tree);
  model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  model->setRootPath(QStringLiteral("/"));
  tree->setModel(model);
  for (int c = 1; c < model->columnCount(); ++c) tree->hideColumn(c);
  tree->setHeaderHidden(true);
  // The names column is as wide as its widest open row, so a deep folder
  // still shows its name (the tree scrolls sideways instead).
  tree->header()->setStretchLastSection(false);
  tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  detail::Attach(*this, tree, tree->viewport(), tree);
  SetBounds(0, 0, 200, 250);
  // Folders are read, and sorted, in the background: the chosen one is shown
  // again once the rows above it have settled.
  auto later = [this, tree] {
    if (revealing_.empty() || revealPosted_) return;
    revealPosted_ = true;
    QTimer::singleShot(0, tree, [this] {
      revealPosted_ = false;
      Reveal();
    });
  };
  QObject::connect(model, &QFileSystemModel::directoryLoaded, tree, later);
  QObject::connect(model, &QAbstractItemModel::layoutChanged, tree, later);
  QObject::connect(model, &QAbstractItemModel::rowsInserted, tree, later);
  // Once the user moves the view (the scroll bars, the wheel, a folder opened
  // or closed), the rows stay where the user put them: folders read later,
  // and those other programs make, no longer bring the chosen one back.
  auto userMoved = [this] {
    if (!inReveal_) revealing_.clear();
  };
  QObject::connect(tree->verticalScrollBar(), &QAbstractSlider::actionTriggered, tree, userMoved);
  QObject::connect(tree->horizontalScrollBar(), &QAbstractSlider::actionTriggered, tree, userMoved);
  QObject::connect(tree, &QTreeView::expanded, tree, userMoved);
  QObject::connect(tree, &QTreeView::collapsed, tree, userMoved);
  QObject::connect(tree->selectionModel(), &QItemSelectionModel::currentChanged,
                   [this, model](const QModelIndex& index) {
                     if (!revealing_.empty() && model->filePath(index).toStdString() != revealing_) revealing_.clear();
                     std::string path = PathOf(model, index);
                     Dispatch([&] {
                       if (OnFolderChange) OnFolderChange(this, path);
                     });
                   });
  QObject::connect(tree, &QTreeView::clicked, [this, model](const QModelIndex& index) {
    std::string path = PathOf(model, index);
    Dispatch([&] {
      if (OnFolderClick) OnFolderClick(this, path);
    });
  });
  QObject::connect(tree, &QTreeView::doubleClicked, [this, model](const QModelIndex& index) {
    std::string path = PathOf(model, index);
    Dispatch([&] {
      if (OnFolderDblClick) OnFolderDblClick(this, path);
    });
  });
}

std::string TFolderTree::SelectedFolder() const { return PathOf(ModelOf(*this), TreeOf(*this)->currentIndex()); }

bool TFolderTree::SetSelectedFolder(const std::string& path) {
  if (!platform::fs::DirectoryExists(path)) return false;
  QString os = QString::fromStdString(platform::fs::OsPath(path));
  QModelIndex index = ModelOf(*this)->index(os);
  if (!index.isValid()) return false;
  QTreeView* tree = TreeOf(*this);
  // The windows choose the folder the tree reports once more, from their
  // change handler, while the user's press is still going on: a folder the
  // user clicked (or reached by keys) keeps its rows where they are, or the
  // press highlights the row that moved under the pointer while the window
  // takes the one clicked.
  const bool inView = index == tree->currentIndex() && Shown(tree, index);
  if (!inView) revealing_ = ModelOf(*this)->filePath(index).toStdString();
  // The view scrolls to its new current row itself and opens the folders
  // above it: openings of the program's, not the user's.
  inReveal_ = true;
  tree->setCurrentIndex(index);
  inReveal_ = false;
  if (!inView) Reveal();
  return true;
}

void TFolderTree::Reveal() {
  if (revealing_.empty()) return;
  QFileSystemModel* model = ModelOf(*this);
  QTreeView* tree = TreeOf(*this);
  QModelIndex index = model->index(QString::fromStdString(revealing_));
  if (!index.isValid()) return;
  inReveal_ = true;
  for (QModelIndex p = index.parent(); p.isValid(); p = p.parent()) {
    if (model->canFetchMore(p)) model->fetchMore(p);
    tree->expand(p);
  }
  tree->scrollTo(index, QAbstractItemView::PositionAtCenter);
  inReveal_ = false;
  // Sideways only as far as the folder's name needs: the tree keeps its left
  // edge, and the folders above, in view whenever the name shows from there;
  // a name too deep for that starts one indentation in.
  QScrollBar* bar = tree->horizontalScrollBar();
  const QRect r = tree->visualRect(index);
  if (!r.isValid()) return;
  const int left = r.left() + bar->value();
  const int end = left + tree->sizeHintForIndex(index).width();
  const int needed = std::max(0, end - tree->viewport()->width());
  bar->setValue(std::min(needed, std::max(0, left - tree->indentation())));
}

void TFolderTree::SetRoot(const std::string& path) {
  QString os = QString::fromStdString(platform::fs::OsPath(path));
  QFileSystemModel* model = ModelOf(*this);
  model->setRootPath(os);
  TreeOf(*this)->setRootIndex(model->index(os));
}

void TFolderTree::ClickFolder(const std::string& path, bool doubleClick) {
  if (!SetSelectedFolder(path)) return;
  QTreeView* tree = TreeOf(*this);
  QModelIndex index = tree->currentIndex();
  emit tree->clicked(index);
  if (doubleClick) emit tree->doubleClicked(index);
}

}  // namespace vorn::platform::ui
