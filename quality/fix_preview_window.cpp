/*
 * A modal window that lists the end values a quality fix would change and asks whether to apply
 * them. Confirm fills the label and the list, clears accepted_, and blocks in ShowModal. Only the
 * "Igen" button sets accepted_ before closing, so leaving by "Mégse", Escape or the close box
 * returns false. The list model keeps the changes and formats a line only when the view asks for
 * it.
 */
#include "quality/fix_preview_window.h"

#include <QAbstractListModel>
#include <QKeyEvent>
#include <QListView>

#include "ui/qt_text.h"
#include "ui/widget_factory.h"

namespace lumora {

// The planned changes, one line each, made only for the lines in sight: a fix of a long film
// may change tens of thousands of rows.
class FixPreviewWindow::ChangesModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  // Resetting makes the view drop what it knew of the previous list before the new one takes its
  // place.
  void Show(std::vector<EndValueChange> changes) {
    beginResetModel();
    changes_ = std::move(changes);
    endResetModel();
  }
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(changes_.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid() || static_cast<std::size_t>(index.row()) >= changes_.size()) {
      return {};
    }
    return ToQt(EndValueChangeText(changes_[static_cast<std::size_t>(index.row())]));
  }

 private:
  std::vector<EndValueChange> changes_;
};

FixPreviewWindow::FixPreviewWindow(AppContext& context) : Form(context, kObjectName, QString()) {
  UseCloseBoxOnly();
  Lvaltozas = Placed(MakeLabel(this, "Lvaltozas", QString()), {12, 10, 336, 16});
  Valtozasok = Placed(Named(new QListView(this), "Valtozasok"), {12, 30, 336, 190});
  // Equal item heights let the view skip measuring each line, which keeps a list of many thousand
  // changes quick.
  Valtozasok->setUniformItemSizes(true);
  Valtozasok->setEditTriggers(QAbstractItemView::NoEditTriggers);
  model_ = new ChangesModel(this);
  Valtozasok->setModel(model_);
  Lkerdes = Placed(MakeLabel(this, "Lkerdes", "Elvégzi a javítást?"), {12, 228, 200, 16});
  Bigen = Placed(MakeButton(this, "Bigen", "Igen"), {192, 250, 75, 25});
  Bmegse = Placed(MakeButton(this, "Bmegse", "Mégse"), {273, 250, 75, 25});
  // accepted_ is set before Close, so Confirm reads it once ShowModal returns.
  connect(Bigen, &QPushButton::clicked, this, [this] {
    accepted_ = true;
    Close();
  });
  connect(Bmegse, &QPushButton::clicked, this, &Form::Close);
  SetFixedClientSize(360, 285);
  EnableKeyPreview();
}

FixPreviewWindow::~FixPreviewWindow() = default;

bool FixPreviewWindow::Confirm(const QString& caption, std::vector<EndValueChange> changes) {
  setWindowTitle(caption);
  // The size is read here because the changes are moved into the model on the next line.
  Lvaltozas->setText(QStringLiteral("A javítás %1 sor befejezését módosítja:").arg(changes.size()));
  model_->Show(std::move(changes));
  // The window can be reused, so an earlier "Igen" must not carry over.
  accepted_ = false;
  CentreOnScreen();
  Bigen->setFocus();
  ShowModal();
  return accepted_;
}

// Escape closes the window the way "Mégse" does; every other key is passed on.
bool FixPreviewWindow::FormKeyPreview(QWidget*, QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) return false;
  Close();
  return true;
}

}  // namespace lumora
