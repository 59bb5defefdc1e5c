#pragma once
// The description window: the program's story by version, read-only.
#include "ui/form.h"

class QPlainTextEdit;
class QPushButton;

namespace lumora {

class DescriptionWindow : public Form {
  Q_OBJECT

 public:
  /// The object name the window is found by.
  static constexpr const char* kObjectName = "TLeiras";

  explicit DescriptionWindow(AppContext& context);

 protected:
  bool FormKeyPreview(QWidget* target, QKeyEvent* event) override;

 private:
  QPlainTextEdit* Memo1;
  QPushButton* Bleiras;
};

}  // namespace lumora
