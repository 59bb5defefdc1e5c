/*
 * The program's first window. Its constructor runs FormCreate, which checks the film player and
 * records the layout mode, the startup file and the route. FormActivate runs at each activation:
 * it closes the window if set-up failed or the screen is too small, updates the layout menu items,
 * offers recovery once, and hands a command-line subtitle to the editor. Each button hides the
 * menu and opens the editor, the new-subtitle window or the translation window. Their Left signals
 * either show the menu again or close it, and closing emits ProgramEnded. Use must run before the
 * first activation, since the handlers dereference the windows it stores.
 */
#include "app/main_menu_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "app/new_subtitle_window.h"
#include "editor/editor_window.h"
#include "subtitle/startup_rules.h"
#include "translation/translation_window.h"
#include "ui/app_context.h"
#include "ui/message_window.h"
#include "ui/pictures.h"
#include "ui/qt_text.h"

namespace lumora {

namespace {

// Shared by the background picture and the fixed client size, so the picture covers the window
// exactly.
constexpr int kWidth = 273;
constexpr int kHeight = 355;

QPushButton* PictureButton(QWidget* parent, const char* name, const QString& caption, ButtonGlyph glyph,
                           const QRect& geometry) {
  auto* button = new QPushButton(ButtonGlyphIcon(glyph), caption, parent);
  button->setObjectName(name);
  button->setIconSize({28, 28});
  button->setGeometry(geometry);
  return button;
}

}  // namespace

MainMenuWindow::MainMenuWindow(AppContext& context, const QString& firstArgument, const QString& secondArgument)
    : Form(context, kObjectName, context.caption) {
  // No maximize hint is given, in keeping with the fixed client size.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  Hatter = new QLabel(this);
  Hatter->setObjectName("Hatter");
  Hatter->setGeometry(0, 0, kWidth, kHeight);
  Hatter->setPixmap(MainMenuBackground({kWidth, kHeight}));

  BitBtn3 = PictureButton(this, "BitBtn3", "Megnyitás", ButtonGlyph::Open, {36, 130, 201, 44});
  BitBtn2 = PictureButton(this, "BitBtn2", "Új felirat készítése", ButtonGlyph::NewSubtitle, {36, 184, 201, 44});
  BitBtn4 = PictureButton(this, "BitBtn4", "Fordítás", ButtonGlyph::Translate, {36, 238, 201, 44});
  // Exit button: a picture only, so its name is given in the tooltip.
  BitBtn1 = PictureButton(this, "BitBtn1", QString(), ButtonGlyph::Exit, {114, 296, 44, 44});
  BitBtn1->setToolTip("Kilépés");

  connect(BitBtn3, &QPushButton::clicked, this, &MainMenuWindow::BMegnyitasClick);
  connect(BitBtn4, &QPushButton::clicked, this, &MainMenuWindow::BitBtn4Click);
  connect(BitBtn2, &QPushButton::clicked, this, &MainMenuWindow::BitBtn2Click);
  connect(BitBtn1, &QPushButton::clicked, this, &MainMenuWindow::BitBtn1Click);
  EnableKeyPreview();
  FormCreate(firstArgument, secondArgument);
}

// Leaving the editor and leaving the new-subtitle window both map to BackFromEditor; a Quit from
// any of the three ends the program.
void MainMenuWindow::Use(EditorWindow& editor, NewSubtitleWindow& newSubtitle, TranslationWindow& translation) {
  editor_ = &editor;
  newSubtitle_ = &newSubtitle;
  translation_ = &translation;
  connect(&editor, &EditorWindow::Left, this, [this](Leaving how) { WorkWindowLeft(how, RouteState::BackFromEditor); });
  connect(&newSubtitle, &NewSubtitleWindow::Left, this,
          [this](Leaving how) { WorkWindowLeft(how, RouteState::BackFromEditor); });
  connect(&translation, &TranslationWindow::Left, this,
          [this](Leaving how) { WorkWindowLeft(how, RouteState::BackFromTranslation); });
}

void MainMenuWindow::FormCreate(const QString& firstArgument, const QString& secondArgument) {
  SetFixedClientSize(kWidth, kHeight);
  CentreOnScreen();
  AppState& state = ctx_.state;
  // Without a working film player the full program cannot run: say so and end at activation.
  if (ctx_.hasFilmPlayer && ctx_.filmProbe && !ctx_.filmProbe->CanCreatePlayer()) {
    ctx_.modal.PlainMessage(ctx_.caption,
                            "A program hibával leáll!\r\nValószínűleg nincs fent a Windows Media "
                            "Player 9-es verziója!\r\nFo");
    return;
  }
  const QSize screen = ctx_.screen.ScreenSize();
  state.LayoutMode = ChooseLayoutMode(screen.width(), screen.height());
  // The first two command-line arguments are joined into one path by JoinStartupArguments; either
  // may be empty.
  state.StartupFile = JoinStartupArguments(ToStd(firstArgument), ToStd(secondArgument));
  state.RouteState = RouteState::InMainMenu;
  startupOk_ = true;
}

void MainMenuWindow::FormActivate() {
  AppState& state = ctx_.state;
  if (!startupOk_) {
    Close();
    return;
  }
  // kicsi is the mode ChooseLayoutMode gave for the screen size; after the message, closing the
  // menu ends the program.
  if (state.LayoutMode == LayoutMode::kicsi) {
    ctx_.messages->ShowMessageBox("Probléma!", MessageKind::hiba, "A képernyő felbontása túl kicsi!", MessageButton::Ok,
                                  "Minimum felbontás:800x600");
    Close();
    return;
  }
  ApplyLayoutMenuItems();
  // The flag is set before the offer, so an activation that happens during the offer's windows
  // does not offer again.
  if (!recoveryOffered_) {
    recoveryOffered_ = true;
    OfferRecovery();
    // A recovered window left with Quit sets Ending; stopping here keeps the startup file from
    // being opened as well.
    if (state.RouteState == RouteState::Ending) return;
  }
  if (!state.StartupFile.empty() && IsStartupSubtitle(state.StartupFile)) {
    // Taking the path out empties StartupFile, so a later activation of the menu does not open it
    // again.
    const std::string path = std::exchange(state.StartupFile, std::string());
    state.RouteState = RouteState::InMainMenu;
    hide();
    editor_->EnterWithFile(path);
  }
}

void MainMenuWindow::ApplyLayoutMenuItems() {
  // The item of the arrangement in force is the disabled one.
  const bool layout800 = ctx_.state.LayoutMode == LayoutMode::Layout800x600;
  // true means the 800×600 layout is in force; both work windows get the same flag.
  editor_->SetLayoutMenuItems(layout800);
  translation_->SetLayoutMenuItems(layout800);
}

void MainMenuWindow::WorkWindowLeft(Leaving how, RouteState back) {
  // Ending marks the route, and Close then emits ProgramEnded through FormClose.
  if (how == Leaving::Quit) {
    ctx_.state.RouteState = RouteState::Ending;
    Close();
    return;
  }
  ctx_.state.RouteState = back;
  Show();
}

void MainMenuWindow::BMegnyitasClick() {
  ctx_.state.RouteState = RouteState::InMainMenu;
  hide();
  editor_->EnterForOpening();
}

void MainMenuWindow::BitBtn2Click() {
  ctx_.state.RouteState = RouteState::InMainMenu;
  hide();
  newSubtitle_->ShowModal();
}

void MainMenuWindow::BitBtn1Click() { Close(); }

void MainMenuWindow::BitBtn4Click() {
  ctx_.state.RouteState = RouteState::InTranslation;
  hide();
  // The translation window is reset before each entry from the menu.
  translation_->ResetForEntry();
  translation_->ShowModal();
}

// Every close of the menu ends the program, including closes from failed set-up or a too-small
// screen.
void MainMenuWindow::FormClose() { emit ProgramEnded(); }

bool MainMenuWindow::FormKeyPreview(QWidget* target, QKeyEvent* event) {
  // Escape closes the menu only when one of the four buttons has focus; any other target lets the
  // key go on.
  const bool onButton = target == BitBtn1 || target == BitBtn2 || target == BitBtn3 || target == BitBtn4;
  if (onButton && event->key() == Qt::Key_Escape) {
    Close();
    return true;
  }
  return false;
}

}  // namespace lumora
