#include "platform/ui/folder_tree.h"

#include <QFileSystemModel>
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

}  // namespace

TFolderTree::TFolderTree(TWinControl* parent) : TWinControl(parent) {
  auto* tree = new QTreeView(detail::ParentWidget(parent));
  auto* model = new QFileSystemModel(tree);
  model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  model->setRootPath(QStringLiteral("/"));
  tree->setModel(model);
  for (int c = 1; c < model->columnCount(); ++c) tree->hideColumn(c);
  tree->setHeaderHidden(true);
  detail::Attach(*this, tree, tree->viewport(), tree);
  SetBounds(0, 0, 200, 250);
  QObject::connect(tree->selectionModel(), &QItemSelectionModel::currentChanged,
                   [this, model](const QModelIndex& index) {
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
  for (QModelIndex p = index.parent(); p.isValid(); p = p.parent()) tree->expand(p);
  tree->setCurrentIndex(index);
  tree->scrollTo(index);
  return true;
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
