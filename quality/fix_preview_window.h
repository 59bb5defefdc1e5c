#pragma once
// Before a fix of the quality check changes anything: the rows it will change, each with its end
// value now and after, and the question whether to go on.
#include <vector>

#include "quality/quality_fixes.h"
#include "ui/form.h"

class QLabel;
class QListView;
class QPushButton;

namespace lumora {

class FixPreviewWindow : public Form {
  Q_OBJECT

 public:
  /// The object name the window is found by.
  static constexpr const char* kObjectName = "TJavitas";

  explicit FixPreviewWindow(AppContext& context);
  ~FixPreviewWindow() override;

  /// Shows the changes of the fix named `caption` modally; true when the user chose "Igen".
  bool Confirm(const QString& caption, std::vector<EndValueChange> changes);

 protected:
  bool FormKeyPreview(QWidget* target, QKeyEvent* event) override;

 private:
  class ChangesModel;

  QLabel* Lvaltozas;
  QListView* Valtozasok;
  QLabel* Lkerdes;
  QPushButton* Bigen;
  QPushButton* Bmegse;
  ChangesModel* model_;
  bool accepted_ = false;
};

}  // namespace lumora
