/*
 * Builds and drives the editor's film panel. The constructor makes the strip, the counter frame
 * with its right-click menu and the flat strip buttons. BuildMenu adds the Film menu, and Connect
 * wires every control to the player or to the host. Open loads a file, waits for it, enables the
 * commands and starts the 100 ms timer, whose CounterTick redraws the counter and the subtitle
 * over the picture. Taking a value writes the player's position, in the host's timing mode and the
 * panel's frame rate, into the current row through host_.ChangeRows. shown_ decides whether
 * Arrange lays the panel out and whether the strip buttons can show.
 */
#include "editor/film_panel.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <QStyle>
#include <QTimer>

#include "editor/row_operations.h"
#include "film/film_values.h"
#include "film/subtitle_overlay.h"
#include "ui/app_context.h"
#include "ui/film_player.h"
#include "ui/menu_keys.h"
#include "ui/message_window.h"
#include "ui/qt_text.h"
#include "ui/widget_factory.h"

namespace lumora {

namespace {

// Open passes this to WaitUntilLoaded; when that returns false, the film is treated as unplayable
// and everything that needs it is switched off.
constexpr int kLoadWaitMillis = 10'000;
// Arrange gives the picture the strip's height less this band, and sets the button row 4 px below
// where the band starts.
constexpr int kBarHeight = 32;  // the strip under the picture that holds the buttons and the counter

// The buttons never take keyboard focus, so clicking one leaves focus where it was. Each starts
// hidden, and only ShowStripButtons shows them, and only while the panel is shown.
QPushButton* FlatButton(QWidget* parent, const char* name, const QString& hint, const QIcon& icon,
                        const QString& caption = {}) {
  QPushButton* button = MakeButton(parent, name, caption);
  button->setFlat(true);
  button->setIcon(icon);
  button->setToolTip(hint);
  button->setFocusPolicy(Qt::NoFocus);
  button->hide();
  return button;
}

}  // namespace

FilmPanel::FilmPanel(AppContext& context, FilmPlayer& player, FilmPanelHost& host, QWidget& editor, QMenuBar& menuBar)
    : QWidget(&editor), ctx_(context), player_(player), host_(host), overlay_(std::make_unique<SubtitleOverlay>()) {
  // The panel itself paints nothing: what it covers beyond the strip is the editor's own background.
  strip_ = Named(new QWidget(this), "wmp1");
  // Without auto-fill the strip would not paint the palette colour set below, and the editor's
  // background would show through.
  strip_->setAutoFillBackground(true);
  QPalette strip = strip_->palette();
  strip.setColor(QPalette::Window, QColor(212, 212, 212));  // the strip: the style's dark icons show on it
  strip_->setPalette(strip);
  // With the picture a child of the strip, Arrange can place it at 0,0 relative to the strip, and
  // it moves with the panel.
  player_.Picture()->setParent(strip_);
  // The load button stands in the editor's top row, beside the subtitle's name.
  loadButton_ = MakeButton(&editor, "Bfilm", "Film betöltése");
  loadButton_->setFlat(true);
  counterFrame_ = Named(new QFrame(this), "GBAdatok");
  counterFrame_->setFrameShape(QFrame::Panel);
  counterFrame_->setFrameShadow(QFrame::Sunken);
  counterFrame_->setAutoFillBackground(true);
  // CustomContextMenu makes a right click emit customContextMenuRequested, which Connect turns
  // into counterMenu_'s popup.
  counterFrame_->setContextMenuPolicy(Qt::CustomContextMenu);
  // Arrange shows the frame, and it reaches that point only while the panel is shown.
  counterFrame_->hide();
  counter_ = MakeLabel(counterFrame_, "IdoFrame", "00:00:00,000 / 00:00:00,000");
  counterMenu_ = Named(new QMenu(this), "Szamlalo");
  counterTakeStart_ = MakeAction(counterMenu_, "BeKeEr", "Beállítás Kezdő Értékként");
  counterTakeEnd_ = MakeAction(counterMenu_, "BeBeEr", "Beállítás Befejező Értékként");
  GiveMenuMnemonics(*counterMenu_);
  // ShowPanel enables these only when the table is open and has rows; HidePanel disables them
  // again.
  counterTakeStart_->setEnabled(false);
  counterTakeEnd_->setEnabled(false);

  const QStyle* look = style();
  backSecondButton_ =
      FlatButton(this, "SBvissza1mp", "Vissza 1mp-et", look->standardIcon(QStyle::SP_MediaSeekBackward));
  previousRowButton_ = FlatButton(this, "SBvissza", "Vissza egy sornyit", look->standardIcon(QStyle::SP_ArrowUp));
  nextRowButton_ = FlatButton(this, "SBelore", "Előre egy sornyit", look->standardIcon(QStyle::SP_ArrowDown));
  playButton_ = FlatButton(this, "SBplay", "Film lejátszása", look->standardIcon(QStyle::SP_MediaPlay));
  pauseButton_ = FlatButton(this, "SBpause", "Film szünetelése", look->standardIcon(QStyle::SP_MediaPause));
  takeStartButton_ = FlatButton(this, "SBkezdo", "Beállítás kezdő értékként", {}, "K");
  takeEndButton_ = FlatButton(this, "SBbefejezes", "Beállítás befejező értékként", {}, "B");
  takeEndAndNextStartButton_ =
      FlatButton(this, "SBkezdbefejez", "Beállítás befejező értékként és a köv. sor kezdő értékeként", {}, "B+K");
  subtitleOnButton_ = FlatButton(this, "SBSub", "Felirat mutatás/eltűntetése a film alatt", {}, "F");
  subtitleOffButton_ = FlatButton(this, "SBNonSub", "Felirat mutatás/eltűntetése a film alatt", {}, "F̶");
  counterTimer_ = new QTimer(this);
  counterTimer_->setObjectName("Timer2");
  // 100 ms gives ten ticks a second. Open and ResumeCounter start the timer; CloseFilm, a failed
  // Open and StopCounter stop it.
  counterTimer_->setInterval(100);
  // BuildMenu must run before Connect, because Connect reads the menu's action pointers, which are
  // null until BuildMenu sets them.
  BuildMenu(menuBar);
  Connect();
}

FilmPanel::~FilmPanel() = default;

void FilmPanel::BuildMenu(QMenuBar& menuBar) {
  filmMenu_ = menuBar.addMenu("Film");
  filmMenu_->setObjectName("Film1");
  openItem_ = MakeAction(filmMenu_, "Fmegnyit", "Megnyitás");
  closeItem_ = MakeAction(filmMenu_, "Fbezar", "Bezárás");
  infoItem_ = MakeAction(filmMenu_, "Filminfo", "Információ");
  filmMenu_->addSeparator();
  showFilmItem_ = MakeAction(filmMenu_, "Fshow", "Film mutatása");
  showFilmItem_->setCheckable(true);
  showFilmItem_->setChecked(true);
  showSubtitleItem_ = MakeAction(filmMenu_, "Feliratshow", "Felirat mutatása");
  showSubtitleItem_->setCheckable(true);
  filmMenu_->addSeparator();
  playMenu_ = filmMenu_->addMenu("Lejátszás");
  playMenu_->setObjectName("Flejatszas");
  playItem_ = MakeAction(playMenu_, "Lejtszs2", "Lejátszás");
  pauseItem_ = MakeAction(playMenu_, "Sznet1", "Szünet");
  stopItem_ = MakeAction(playMenu_, "Meglls1", "Leállítás");
  subtitleMenu_ = filmMenu_->addMenu("Felirat");
  subtitleMenu_->setObjectName("FilmFelirat");
  takeStartItem_ = MakeAction(subtitleMenu_, "BeKezdoEr", "Beállítás Kezdő Értékként");
  takeEndItem_ = MakeAction(subtitleMenu_, "BeBefejezoEr", "Beállítás Befejező Értékként");
  // Everything but opening and the show-film item starts disabled, and Open enables it once a film
  // loads. The show-film item starts checked because shown_ starts true.
  DisableFilmCommands();
}

void FilmPanel::Connect() {
  connect(loadButton_, &QPushButton::clicked, this, &FilmPanel::LoadClick);
  connect(openItem_, &QAction::triggered, this, &FilmPanel::LoadClick);
  connect(closeItem_, &QAction::triggered, this, &FilmPanel::CloseFilm);
  connect(infoItem_, &QAction::triggered, this, &FilmPanel::ShowInformation);
  // The item's check mark follows the panel: a click shows a hidden panel and hides a shown one.
  connect(showFilmItem_, &QAction::triggered, this, [this] { shown_ ? HidePanel() : ShowPanel(); });
  // The new check state arrives with the trigger, so unchecking the item clears the overlay at
  // once.
  connect(showSubtitleItem_, &QAction::triggered, this, [this](bool checked) { SetSubtitleShown(checked); });
  connect(subtitleOnButton_, &QPushButton::clicked, this, [this] { SetSubtitleShown(true); });
  connect(subtitleOffButton_, &QPushButton::clicked, this, [this] { SetSubtitleShown(false); });
  connect(playItem_, &QAction::triggered, this, [this] {
    player_.Play();
    KeepPanelHidden();
  });
  connect(pauseItem_, &QAction::triggered, this, [this] {
    player_.Pause();
    KeepPanelHidden();
  });
  connect(stopItem_, &QAction::triggered, this, [this] {
    // Moving to 0 before stopping leaves the counter and the next play at the film's start.
    player_.SetPosition(0);
    player_.Stop();
    KeepPanelHidden();
  });
  connect(playButton_, &QPushButton::clicked, this, [this] { player_.Play(); });
  connect(pauseButton_, &QPushButton::clicked, this, [this] { player_.Pause(); });
  // The Film menu item and the counter's context item share one handler for the start and one for
  // the end.
  for (QAction* start : {takeStartItem_, counterTakeStart_}) {
    connect(start, &QAction::triggered, this, [this] { TakeValue(false); });
  }
  for (QAction* end : {takeEndItem_, counterTakeEnd_}) {
    connect(end, &QAction::triggered, this, [this] { TakeValue(true); });
  }
  connect(takeStartButton_, &QPushButton::clicked, this, [this] { TakeValue(false); });
  connect(takeEndButton_, &QPushButton::clicked, this, [this] { TakeValue(true); });
  connect(takeEndAndNextStartButton_, &QPushButton::clicked, this, &FilmPanel::TakeEndAndNextStart);
  connect(previousRowButton_, &QPushButton::clicked, this, [this] {
    const SubtitleTable& table = host_.Table();
    if (table.IsEmpty()) return;
    // At the first row the move is skipped, but the film still seeks to that row's start.
    if (table.CurrentIndex() > 0) host_.MoveToRow(table.CurrentIndex() - 1);
    SeekToRow();
  });
  connect(nextRowButton_, &QPushButton::clicked, this, [this] {
    const SubtitleTable& table = host_.Table();
    if (table.IsEmpty()) return;
    // The bound check keeps the index inside the table; at the last row the film again only seeks.
    if (table.CurrentIndex() + 1 < table.RecordCount()) host_.MoveToRow(table.CurrentIndex() + 1);
    SeekToRow();
  });
  connect(backSecondButton_, &QPushButton::clicked, this,
          [this] { player_.SetPosition(std::max<qint64>(0, player_.Position() - 1000)); });
  connect(counterFrame_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { counterMenu_->popup(counterFrame_->mapToGlobal(at)); });
  connect(counterTimer_, &QTimer::timeout, this, &FilmPanel::CounterTick);
}

void FilmPanel::Arrange(bool arrangement1024, int top) {
  const auto at = [top](int x, int y, int w, int h) { return QRect(x, y + top, w, h); };
  loadButton_->setGeometry(arrangement1024 ? at(802, 2, 110, 22) : at(692, 2, 100, 22));
  // A hidden panel keeps its last geometry; only the load button, which stands in the editor
  // itself, follows the arrangement.
  if (!shown_) return;
  // The panel covers the player and the counter, which reaches below the player in the 800 arrangement;
  // its controls stand where they would stand in the editor itself.
  // At 800 x 600 the player is as narrow as its buttons allow: the grid beside it needs the room.
  const QRect player = arrangement1024 ? at(224, 32, 745, 230) : at(194, 32, 206, 286);
  const QRect counter = arrangement1024 ? at(494, 230, 240, 26) : at(197, 310, 200, 26);
  // At 800 with top 0, the player spans y 32 to 317 and the counter spans y 310 to 335. The area
  // becomes (194, 32, 206, 304).
  const QRect area = player.united(counter);
  setGeometry(area);
  lower();  // under the editor's other controls: the grid's left edge overlaps the player at 800
  // The panel's children are placed relative to the panel, so the rectangles are shifted by the
  // area's corner. At 800 the strip becomes (0, 0, 206, 286).
  const QRect strip = player.translated(-area.topLeft());
  strip_->setGeometry(strip);
  // The picture fills the strip except the bottom kBarHeight pixels; at 800 that leaves 206 x 254.
  player_.Picture()->setGeometry(0, 0, strip.width(), strip.height() - kBarHeight);
  counterFrame_->setGeometry(counter.translated(-area.topLeft()));
  // The buttons sit in the strip under the picture, left of the counter.
  const int buttonTop = strip.bottom() + 1 - kBarHeight + 4;
  // Nine buttons share the strip less 4 px at each side, at most 28 px apiece. At 800, (206 - 8) /
  // 9 = 22, so each button is 20 px wide. At 1024, 737 / 9 = 81, capped at 28.
  const int step = std::min(28, (strip.width() - 8) / static_cast<int>(StripButtons().size()));
  int x = strip.left() + 4;
  for (QPushButton* button : StripButtons()) {
    button->setGeometry(x, buttonTop, step - 2, 24);
    // Narrow buttons take a smaller letter, so that "B+K" is read whole.
    QFont letters = font();
    if (step < 28) letters.setPixelSize(9);
    button->setFont(letters);
    x += step;
  }
  // The off button takes the on button's place, because SetSubtitleShown keeps just one of the two
  // visible.
  subtitleOffButton_->setGeometry(subtitleOnButton_->geometry());
  // The strip goes under its siblings so that the counter frame and the buttons, also children of
  // the panel, paint over it.
  strip_->lower();
  // The counter stands on the player's strip whenever the player shows.
  counterFrame_->show();
  counterFrame_->raise();
  CentreCounter();
}

std::array<QPushButton*, 9> FilmPanel::StripButtons() const {
  return {backSecondButton_, previousRowButton_,         nextRowButton_,   playButton_, pauseButton_, takeStartButton_,
          takeEndButton_,    takeEndAndNextStartButton_, subtitleOnButton_};
}

// adjustSize first fits the label to its current text, so the centring uses the real width. Frame
// and time texts differ in length.
void FilmPanel::CentreCounter() {
  counter_->adjustSize();
  counter_->move((counterFrame_->width() - counter_->width()) / 2, (counterFrame_->height() - counter_->height()) / 2);
}

// A film counts as open while the player has a non-empty source; CloseFilm and a failed Open clear
// it.
bool FilmPanel::FilmOpen() const { return !player_.Source().isEmpty(); }

FrameRate FilmPanel::FilmRate() const {
  if (const std::optional<FrameRate> taken = ParseFrameRate(takenRate_)) return *taken;
  // With no rate taken from a file and a list choice ParseFrameRate cannot read, FrameRate{25, 1}
  // is used.
  return ParseFrameRate(host_.ListedFrameRate()).value_or(FrameRate{25, 1});
}

void FilmPanel::LoadClick() {
  // A hidden panel is shown first, so the film chosen next has a place to play.
  if (!shown_) ShowPanel();
  host_.ChooseFilm();
}

bool FilmPanel::Open(const QString& path) {
  ResetCounter();
  // Reopening the source already loaded is refused with a message and returns false, and the
  // player is left as it was. The counter was already reset above.
  if (player_.Source() == path) {
    ctx_.messages->ShowMessage(
        Message{"Film megnyitása", MessageKind::info, "Ez a film be van töltve", "Válasszon másikat!"});
    return false;
  }
  // The old film is stopped and its source cleared before the new size is read and the new source
  // is set.
  player_.Stop();
  player_.SetSource(QString());
  QApplication::setOverrideCursor(Qt::WaitCursor);
  sizeMB_ = FilmSizeMBText(static_cast<std::uint64_t>(QFileInfo(path).size()));
  player_.SetSource(path);
  const bool loaded = player_.WaitUntilLoaded(kLoadWaitMillis);
  // The wait cursor is restored before any message, whether or not the load succeeded.
  QApplication::restoreOverrideCursor();
  if (!loaded) {
    // The film cannot be played here: everything that needs it is switched off again.
    player_.SetSource(QString());
    HideStripButtons();
    DisableFilmCommands();
    counterTimer_->stop();
    ctx_.modal.PlainMessage(ctx_.caption,
                            "A filmet nem tudom lejátszani!\r\nLehet, hogy nincs fent a hozzá való kodek!");
    // A film that fails to load still returns true, so false is left for the already-open case.
    return true;
  }
  const SubtitleTable& table = host_.Table();
  // The strip buttons show only when there are rows to take values into.
  if (table.IsOpen() && !table.IsEmpty()) {
    ShowStripButtons();
  } else {
    HideStripButtons();
  }
  player_.Play();
  counterTimer_->start();
  // The length is unknown until the player reports it. CounterTick fills it in, and until then
  // ShowInformation gives only a short notice.
  infoReady_ = false;
  durationText_.clear();
  host_.FilmOpened();
  for (QAction* item : {closeItem_, infoItem_}) item->setEnabled(true);
  playMenu_->setEnabled(true);
  // A subtitle never saved has an empty FilePath, so its subtitle items stay disabled.
  if (!host_.FilePath().empty()) {
    showSubtitleItem_->setEnabled(true);
    subtitleMenu_->setEnabled(true);
  }
  showFilmItem_->setChecked(true);
  return true;
}

void FilmPanel::CounterTick() {
  const qint64 duration = player_.Duration();
  const FrameRate rate = FilmRate();
  // The length, its text and the frame count are taken once, on the first tick with a positive
  // duration; infoReady_ stops later ticks from redoing this.
  if (duration > 0 && !infoReady_) {
    duration_ = duration;
    durationText_ = FilmDurationText(duration);
    frames_ = MillisToFrames(duration, rate);
    infoReady_ = true;
  }
  // Until the player knows the length, the counter and overlay are left as they are.
  if (duration <= 0) return;
  const qint64 position = player_.Position();
  const TimingMode mode = host_.CurrentTimingMode();
  counter_->setText(ToQt(CounterText(mode, rate, position, duration_)));
  CentreCounter();
  const SubtitleTable& table = host_.Table();
  const bool showText = showSubtitleItem_->isChecked() && table.IsOpen();
  // An empty string clears the overlay when the item is unchecked or no table is open. Otherwise
  // each tick redraws the text for the current position.
  player_.ShowSubtitle(showText ? ToQt(OverlayHtml(overlay_->TextAt(table, mode, rate, position))) : QString());
}

void FilmPanel::ResetCounter() {
  // The zero text follows the mode, so after a switch the counter shows the matching form.
  counter_->setText(host_.CurrentTimingMode() == TimingMode::Frame ? "0 / 0" : "00:00:00,000 / 00:00:00,000");
  CentreCounter();
}

void FilmPanel::DisableFilmCommands() {
  for (QAction* item : {closeItem_, infoItem_, showSubtitleItem_}) item->setEnabled(false);
  playMenu_->setEnabled(false);
  subtitleMenu_->setEnabled(false);
  // Unchecking the item also stops CounterTick drawing the overlay.
  showSubtitleItem_->setChecked(false);
}

// The panel stays shown; only the film, its overlay, the strip buttons and the commands go.
void FilmPanel::CloseFilm() {
  player_.Stop();
  player_.SetSource(QString());
  player_.ShowSubtitle(QString());
  DisableFilmCommands();
  HideStripButtons();
  counterTimer_->stop();
  ResetCounter();
}

void FilmPanel::ShowInformation() {
  // durationText_ stays empty until CounterTick learns the film's length. The FPS line shows
  // takenRate_, which is empty until a rate is taken from a file.
  if (durationText_.empty()) {
    ctx_.modal.PlainMessage(ctx_.caption, "Még nem elérhető ez a lekérdezés!", PlainKind::Information);
    return;
  }
  const QString info = "Név: " + player_.Source() + "\r\n" + "Felbontás: " + QString::number(player_.PictureWidth()) +
                       "x" + QString::number(player_.PictureHeight()) + "\r\n" + "Méret: " + ToQt(sizeMB_) + " MB\r\n" +
                       "FPS: " + ToQt(takenRate_) + "\r\n" + "Teljes hossz: " + ToQt(durationText_) + "\r\n" +
                       "Teljes Frame: " + QString::number(frames_) + "\r\n";
  ctx_.modal.PlainMessage(ctx_.caption, info, PlainKind::Information);
}

void FilmPanel::ShowPanel() {
  shown_ = true;
  show();
  const SubtitleTable& table = host_.Table();
  const bool hasRows = table.IsOpen() && !table.IsEmpty();
  counterTakeStart_->setEnabled(hasRows);
  counterTakeEnd_->setEnabled(hasRows);
  showFilmItem_->setChecked(true);
  // The host arranges last, with shown_ already true, so Arrange goes on to place the panel.
  host_.ArrangeAroundFilm();
}

void FilmPanel::HidePanel() {
  shown_ = false;
  hide();
  HideStripButtons();
  counterTakeStart_->setEnabled(false);
  counterTakeEnd_->setEnabled(false);
  showFilmItem_->setChecked(false);
  // Hiding also turns the overlay off and swaps back the on/off buttons if one was visible.
  SetSubtitleShown(false);
  host_.ArrangeAroundFilm();
}

// On a hidden panel this runs ShowPanel and then HidePanel, ending hidden with the strip buttons
// hidden, the overlay off and the host arranged again. A shown panel is left alone.
void FilmPanel::KeepPanelHidden() {
  if (shown_) return;
  ShowPanel();
  HidePanel();
}

// Showing the buttons always starts with the overlay off: the on button shows, the off one hides,
// the item is unchecked and the overlay is cleared.
void FilmPanel::ShowStripButtons() {
  if (!shown_) return;
  for (QPushButton* b : StripButtons()) b->show();
  subtitleOffButton_->hide();
  showSubtitleItem_->setChecked(false);
  player_.ShowSubtitle(QString());
}

void FilmPanel::HideStripButtons() {
  for (QPushButton* b : StripButtons()) b->hide();
  subtitleOffButton_->hide();
}

void FilmPanel::SetSubtitleShown(bool shown) {
  showSubtitleItem_->setChecked(shown);
  // The buttons swap only while one of them is visible, so a hidden strip stays hidden. Turning on
  // just checks the item, and CounterTick draws the text on its next tick.
  if (subtitleOnButton_->isVisible() || subtitleOffButton_->isVisible()) {
    subtitleOnButton_->setVisible(!shown);
    subtitleOffButton_->setVisible(shown);
  }
  if (!shown) player_.ShowSubtitle(QString());
}

void FilmPanel::SubtitleLoaded() {
  if (!FilmOpen()) return;
  // A film is open: its subtitle items and buttons now have rows to act on.
  showSubtitleItem_->setEnabled(true);
  subtitleMenu_->setEnabled(true);
  // ShowStripButtons does nothing while the panel is hidden.
  if (!host_.Table().IsEmpty()) ShowStripButtons();
}

std::optional<std::string> FilmPanel::PositionValue() const {
  if (!FilmOpen()) return std::nullopt;
  return lumora::PositionValue(host_.CurrentTimingMode(), FilmRate(), player_.Position());
}

void FilmPanel::TakeValue(bool end) {
  const SubtitleTable& table = host_.Table();
  if (!table.IsOpen() || table.IsEmpty()) return;
  // Without an open table with rows this returns early. The position is written as a value of the
  // host's current mode at FilmRate.
  const std::string value = lumora::PositionValue(host_.CurrentTimingMode(), FilmRate(), player_.Position());
  host_.ChangeRows([&](SubtitleTable& rows) {
    if (end) {
      rows.SetBefejezes(value);
    } else {
      rows.SetKezdes(value);
    }
    rows.Post();
  });
}

void FilmPanel::TakeEndAndNextStart() {
  const SubtitleTable& table = host_.Table();
  if (!table.IsOpen() || table.IsEmpty()) return;
  // The end goes in through its own change before StartNextRowAtEnd acts on the table in a second
  // one.
  TakeValue(true);
  host_.ChangeRows([](SubtitleTable& rows) { StartNextRowAtEnd(rows); });
  host_.UpdateEditorScrollBar();
}

void FilmPanel::SeekToRow() {
  const SubtitleTable& table = host_.Table();
  if (!FilmOpen() || !table.IsOpen() || table.IsEmpty()) return;
  // A start value that SeekPosition cannot turn into a position leaves the film where it is.
  if (const std::optional<Millis> at =
          SeekPosition(host_.CurrentTimingMode(), FilmRate(), table.Current().Kezdes.str())) {
    player_.SetPosition(*at);
  }
}

void FilmPanel::Pause() {
  if (FilmOpen()) player_.Pause();
}

void FilmPanel::Stop() { player_.Stop(); }

void FilmPanel::StopCounter() { counterTimer_->stop(); }

void FilmPanel::ResumeCounter() {
  if (!FilmOpen()) return;
  counterTimer_->start();
  // The immediate tick refreshes the counter now instead of after the first 100 ms interval.
  CounterTick();
}

}  // namespace lumora
