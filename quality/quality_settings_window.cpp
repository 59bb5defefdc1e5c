/*
 * Builds a fixed-layout dialog: one row per limit with a label, a spin box and a unit label,
 * placed top to bottom by a running row counter, then a group of check boxes for the text rules
 * and three buttons under it. Each activation fills the fields from the store; "Alapértékek" fills
 * them with default QualitySettings without keeping anything, and "OK" turns the fields back into
 * QualitySettings and hands them to the store, which keeps and announces them only if they differ.
 * Use must give the window its store before it is activated or OK is pressed, since store_ starts
 * null.
 */
#include "quality/quality_settings_window.h"

#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLocale>
#include <QSpinBox>

#include "quality/quality_settings_store.h"
#include "ui/qt_text.h"
#include "ui/widget_factory.h"

namespace lumora {

namespace {

// Pixel positions: label column, field column, unit column just right of the field (212 + 84 + 6 =
// 302), and the distance between limit rows.
constexpr int kLabelLeft = 12;
constexpr int kFieldLeft = 212;
constexpr int kFieldWidth = 84;
constexpr int kUnitLeft = 302;
constexpr int kRowHeight = 28;

// The object names of the text rules' switches, in the order of kTextRules.
constexpr std::array<const char*, kTextRules.size()> kSwitchNames = {
    "CbKotojel", "CbParbeszed", "CbEkezet", "CbDuplaSzokoz", "CbIrasjel", "CbDolt", "CbNevelo"};

// Seconds and characters a second in the field, thousandths in the settings: the field shows no
// more decimals than the settings hold, so the product is a whole number.
std::int64_t Thousandths(const QDoubleSpinBox* field) { return qRound64(field->value() * 1000); }

}  // namespace

QualitySettingsWindow::QualitySettingsWindow(AppContext& context)
    : Form(context, kObjectName, "Minőségellenőrzés beállításai") {
  UseCloseBoxOnly();
  const QLocale hungarian(QLocale::Hungarian, QLocale::Hungary);
  int row = 0;
  // Each call places one limit row and advances the counter, so the call order is the order on
  // screen: the third call (row 2) sits at y = 12 + 2 × 28 = 68. The labels are named "L" and "U"
  // plus the field's name.
  const auto limitRow = [&](const char* name, const QString& caption, QAbstractSpinBox* field, const QString& unit) {
    const int y = 12 + row * kRowHeight;
    Placed(MakeLabel(this, (std::string("L") + name).c_str(), caption), {kLabelLeft, y + 4, kFieldLeft - 16, 16});
    field->setObjectName(QString::fromLatin1(name));
    field->setLocale(hungarian);
    field->setGeometry(kFieldLeft, y, kFieldWidth, 24);
    Placed(MakeLabel(this, (std::string("U") + name).c_str(), unit), {kUnitLeft, y + 4, 70, 16});
    ++row;
  };
  // Three decimals match the millisecond thousandths the settings keep; the range runs from 0 to
  // the given number of seconds.
  const auto seconds = [this](double most) {
    auto* field = new QDoubleSpinBox(this);
    field->setDecimals(3);
    field->setRange(0, most);
    field->setSingleStep(0.1);
    return field;
  };
  const auto whole = [this](int least, int most) {
    auto* field = new QSpinBox(this);
    field->setRange(least, most);
    return field;
  };
  // Characters a second with one decimal, 1 to 100: 17.5 in the field becomes 17 500 thousandths.
  Eolvasas = new QDoubleSpinBox(this);
  Eolvasas->setDecimals(1);
  Eolvasas->setRange(1, 100);
  Eolvasas->setSingleStep(0.5);
  limitRow("Eolvasas", "Olvasási sebesség legfeljebb:", Eolvasas, "karakter/mp");
  limitRow("Esorhossz", "Sorhossz legfeljebb:", Esorhossz = whole(1, 1000), "karakter");
  limitRow("Esorok", "Szövegsorok száma legfeljebb:", Esorok = whole(1, 100), "szövegsor");
  limitRow("Eminido", "Időtartam legalább:", Eminido = seconds(3600), "mp");
  limitRow("Emaxido", "Időtartam legfeljebb:", Emaxido = seconds(3600), "mp");
  limitRow("Eszunet", "Szünet a következő sorig legalább:", Eszunet = seconds(60), "mp");
  limitRow("Eszunetkep", "Szünet Frame beosztásban legalább:", Eszunetkep = whole(0, 1000), "képkocka");

  // Below the seven limit rows: 12 + 7 × 28 + 4 = 212; the group is 24 + 7 × 22 = 178 pixels high.
  const int groupTop = 12 + row * kRowHeight + 4;
  GbSzoveg = Placed(MakeGroup(this, "GbSzoveg", "Szövegszabályok"),
                    {kLabelLeft, groupTop, 352, 24 + static_cast<int>(kTextRules.size()) * 22});
  for (std::size_t i = 0; i < kTextRules.size(); ++i) {
    // The rule's name as a caption, with a capital as the program's other switches have.
    QString caption = ToQt(QualityRuleName(kTextRules[i]));
    caption[0] = caption[0].toUpper();
    textRules_[i] = Placed(MakeCheck(GbSzoveg, kSwitchNames[i], caption), {10, 20 + static_cast<int>(i) * 22, 330, 20});
  }
  // The buttons follow the group's actual bottom, and the client height follows the buttons.
  const int buttonsTop = GbSzoveg->geometry().bottom() + 10;
  Balap = Placed(MakeButton(this, "Balap", "Alapértékek"), {kLabelLeft, buttonsTop, 100, 25});
  Bok = Placed(MakeButton(this, "Bok", "OK"), {208, buttonsTop, 75, 25});
  Bmegse = Placed(MakeButton(this, "Bmegse", "Mégse"), {289, buttonsTop, 75, 25});
  // Defaults are only shown; nothing reaches the store unless OK is pressed afterwards.
  connect(Balap, &QPushButton::clicked, this, [this] { ShowSettings(QualitySettings{}); });
  connect(Bok, &QPushButton::clicked, this, [this] {
    store_->Set(ShownSettings());
    Close();
  });
  connect(Bmegse, &QPushButton::clicked, this, &Form::Close);
  SetFixedClientSize(376, buttonsTop + 25 + 12);
  EnableKeyPreview();
}

// Reading the store on each activation drops any edits left from a time the window was closed
// without OK.
void QualitySettingsWindow::FormActivate() {
  ShowSettings(store_->Settings());
  CentreOnScreen();
  Eolvasas->setFocus();
}

void QualitySettingsWindow::ShowSettings(const QualitySettings& settings) {
  // Thousandths become units for the field: 17 000 shows as 17.0, a minGap of 80 as 0.080.
  Eolvasas->setValue(static_cast<double>(settings.maxReadingSpeed) / 1000);
  Esorhossz->setValue(static_cast<int>(settings.maxLineLength));
  Esorok->setValue(static_cast<int>(settings.maxLines));
  Eminido->setValue(static_cast<double>(settings.minDuration) / 1000);
  Emaxido->setValue(static_cast<double>(settings.maxDuration) / 1000);
  Eszunet->setValue(static_cast<double>(settings.minGap) / 1000);
  Eszunetkep->setValue(static_cast<int>(settings.minGapFrames));
  for (std::size_t i = 0; i < kTextRules.size(); ++i) textRules_[i]->setChecked(settings.IsOn(kTextRules[i]));
}

// Starts from default QualitySettings, but every limit and every text switch is overwritten from
// the fields, so only what the window shows decides the result.
QualitySettings QualitySettingsWindow::ShownSettings() const {
  QualitySettings settings;
  settings.maxReadingSpeed = Thousandths(Eolvasas);
  settings.maxLineLength = Esorhossz->value();
  settings.maxLines = Esorok->value();
  settings.minDuration = Thousandths(Eminido);
  settings.maxDuration = Thousandths(Emaxido);
  settings.minGap = Thousandths(Eszunet);
  settings.minGapFrames = Eszunetkep->value();
  for (std::size_t i = 0; i < kTextRules.size(); ++i) settings.SetTextRuleOn(kTextRules[i], textRules_[i]->isChecked());
  return settings;
}

// Escape closes without keeping; Enter acts as OK except on a focused button, which handles Enter
// itself. Other keys go on to the focused widget.
bool QualitySettingsWindow::FormKeyPreview(QWidget* target, QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape: Close(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A focused button takes Enter itself; anywhere else Enter is "OK".
      if (qobject_cast<QPushButton*>(target)) return false;
      Bok->click();
      return true;
    default: return false;
  }
}

}  // namespace lumora
