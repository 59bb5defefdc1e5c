/*
 * Implements the modal seam without blocking. Each window shown modally is logged with its name
 * and caption, and a message window also with its kind, both lines and its visible buttons. The
 * window is then answered by the step at the front of the queue, but only if that step names it.
 * Otherwise a default answers: OK for a message, a failure plus Cancel for a question, or a
 * failure plus Close for any other form. A step for another window stays queued. Plain messages
 * are only logged.
 */
#include "tests/support/scripted_modal.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "tests/support/window_helpers.h"
#include "ui/form.h"
#include "ui/message_window.h"

namespace lumora::testing {

void ScriptedModal::Then(const QString& windowName, Step step) { steps_.emplace_back(windowName, std::move(step)); }

void ScriptedModal::Press(const QString& button) {
  Then("TKiszoveg", [button](Form& form) { form.findChild<QPushButton*>(button)->click(); });
}

void ScriptedModal::RunModal(Form& form) {
  form.Show();
  // The offscreen platform activates windows only when asked; a modal window is the active one.
  if (form.isVisible()) QApplication::setActiveWindow(&form);
  ShownWindow entry{form.objectName(), form.windowTitle(), {}};
  if (auto* message = dynamic_cast<MessageWindow*>(&form)) {
    // The kind follows which icon label is visible; with neither InfoI nor KerdesI shown, the
    // window is logged as hiba.
    QString kind = !Control<QLabel>(*message, "InfoI")->isHidden()     ? "info"
                   : !Control<QLabel>(*message, "KerdesI")->isHidden() ? "kerdes"
                                                                       : "hiba";
    entry.texts << kind << Control<QLabel>(*message, "szoveg")->text() << Control<QLabel>(*message, "szoveg2")->text();
    for (QPushButton* b : {Control<QPushButton>(*message, "Bok"), Control<QPushButton>(*message, "Bigen"),
                           Control<QPushButton>(*message, "Bmegse"), Control<QPushButton>(*message, "Bmegszakitas")}) {
      if (!b->isHidden()) entry.texts << b->objectName();
    }
  }
  shown_.push_back(entry);
  // A form still hidden after Show is logged but takes no step and gets no default answer.
  if (!form.isVisible()) return;

  // Only the front step is compared, so steps must be scripted in the order the windows appear.
  if (!steps_.empty() && steps_.front().first == form.objectName()) {
    Step step = std::move(steps_.front().second);
    steps_.pop_front();
    step(form);
    return;
  }
  // An unscripted message is acknowledged with its OK button; an unscripted question is an error.
  if (auto* message = dynamic_cast<MessageWindow*>(&form)) {
    if (!Control<QPushButton>(*message, "Bok")->isHidden()) {
      Control<QPushButton>(*message, "Bok")->click();
      return;
    }
    ADD_FAILURE() << "unanswered question: " << Control<QLabel>(*message, "szoveg")->text().toStdString();
    Control<QPushButton>(*message, "Bmegse")->click();
    return;
  }
  ADD_FAILURE() << "no script for the window " << form.objectName().toStdString();
  form.Close();
}

void ScriptedModal::PlainMessage(const QString& caption, const QString& text, PlainKind kind) {
  shown_.push_back({"PlainMessage", caption, {text, kind == PlainKind::Information ? "info" : "hiba"}});
}

QStringList ScriptedModal::Messages() const {
  QStringList out;
  for (const ShownWindow& w : shown_) {
    // Only message windows count. mid(0, 3) keeps the kind and both lines and drops the button
    // names, giving caption|kind|line1|line2.
    if (w.name == "TKiszoveg") out << (QStringList{w.caption} + w.texts.mid(0, 3)).join('|');
  }
  return out;
}

}  // namespace lumora::testing
