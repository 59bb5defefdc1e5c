// The editor's film panel (the full program only): the player above the grid, its counter and
// buttons, the "Film" menu, taking the playing position as a row's start or end, and the
// subtitle drawn over the film.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>

#include "editor/editor_window.h"
#include "editor/row_operations.h"
#include "film/film_values.h"
#include "film/fps_match.h"
#include "film/subtitle_overlay.h"
#include "ui/app_context.h"
#include "ui/film_player.h"
#include "ui/message_window.h"
#include "ui/qt_text.h"
#include "ui/table_grid.h"
#include "ui/widget_factory.h"

namespace lumora {

namespace {

constexpr int kLoadWaitMillis = 10'000;
constexpr int kBarHeight = 32;  // the strip under the picture that holds the buttons and the counter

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

void EditorWindow::BuildFilmPanel() {
  player_ = ctx_.filmPlayer;
  if (!player_) return;
  overlay_ = std::make_unique<SubtitleOverlay>();
  wmp1 = Named(new QWidget(this), "wmp1");
  wmp1->setAutoFillBackground(true);
  QPalette strip = wmp1->palette();
  strip.setColor(QPalette::Window, QColor(212, 212, 212));  // the strip: the style's dark icons show on it
  wmp1->setPalette(strip);
  player_->Picture()->setParent(wmp1);
  Bfilm = MakeButton(this, "Bfilm", "Film betöltése");
  Bfilm->setFlat(true);
  GBAdatok = Named(new QFrame(this), "GBAdatok");
  GBAdatok->setFrameShape(QFrame::Panel);
  GBAdatok->setFrameShadow(QFrame::Sunken);
  GBAdatok->setAutoFillBackground(true);
  GBAdatok->setContextMenuPolicy(Qt::CustomContextMenu);
  GBAdatok->hide();
  IdoFrame = MakeLabel(GBAdatok, "IdoFrame", "00:00:00,000 / 00:00:00,000");
  Szamlalo = Named(new QMenu(this), "Szamlalo");
  BeKeEr = MakeAction(Szamlalo, "BeKeEr", "Beállítás Kezdő Értékként");
  BeBeEr = MakeAction(Szamlalo, "BeBeEr", "Beállítás Befejező Értékként");
  BeKeEr->setEnabled(false);
  BeBeEr->setEnabled(false);

  const QStyle* look = style();
  SBvissza1mp = FlatButton(this, "SBvissza1mp", "Vissza 1mp-et", look->standardIcon(QStyle::SP_MediaSeekBackward));
  SBvissza = FlatButton(this, "SBvissza", "Vissza egy sornyit", look->standardIcon(QStyle::SP_ArrowUp));
  SBelore = FlatButton(this, "SBelore", "Előre egy sornyit", look->standardIcon(QStyle::SP_ArrowDown));
  SBplay = FlatButton(this, "SBplay", "Film lejátszása", look->standardIcon(QStyle::SP_MediaPlay));
  SBpause = FlatButton(this, "SBpause", "Film szünetelése", look->standardIcon(QStyle::SP_MediaPause));
  SBkezdo = FlatButton(this, "SBkezdo", "Beállítás kezdő értékként", {}, "K");
  SBbefejezes = FlatButton(this, "SBbefejezes", "Beállítás befejező értékként", {}, "B");
  SBkezdbefejez =
      FlatButton(this, "SBkezdbefejez", "Beállítás befejező értékként és a köv. sor kezdő értékeként", {}, "B+K");
  SBSub = FlatButton(this, "SBSub", "Felirat mutatás/eltűntetése a film alatt", {}, "F");
  SBNonSub = FlatButton(this, "SBNonSub", "Felirat mutatás/eltűntetése a film alatt", {}, "F̶");
  Timer2 = new QTimer(this);
  Timer2->setObjectName("Timer2");
  Timer2->setInterval(100);
  filmShown_ = true;  // the player stands above the grid from the start
}

void EditorWindow::BuildFilmMenu() {
  if (!player_) return;
  Film1 = menu->addMenu("Film");
  Film1->setObjectName("Film1");
  Fmegnyit = MakeAction(Film1, "Fmegnyit", "Megnyitás");
  Fbezar = MakeAction(Film1, "Fbezar", "Bezárás");
  Filminfo = MakeAction(Film1, "Filminfo", "Információ");
  Film1->addSeparator();
  Fshow = MakeAction(Film1, "Fshow", "Film mutatása");
  Fshow->setCheckable(true);
  Fshow->setChecked(true);
  Feliratshow = MakeAction(Film1, "Feliratshow", "Felirat mutatása");
  Feliratshow->setCheckable(true);
  Film1->addSeparator();
  Flejatszas = Film1->addMenu("Lejátszás");
  Flejatszas->setObjectName("Flejatszas");
  Lejtszs2 = MakeAction(Flejatszas, "Lejtszs2", "Lejátszás");
  Sznet1 = MakeAction(Flejatszas, "Sznet1", "Szünet");
  Meglls1 = MakeAction(Flejatszas, "Meglls1", "Leállítás");
  FilmFelirat = Film1->addMenu("Felirat");
  FilmFelirat->setObjectName("FilmFelirat");
  BeKezdoEr = MakeAction(FilmFelirat, "BeKezdoEr", "Beállítás Kezdő Értékként");
  BeBefejezoEr = MakeAction(FilmFelirat, "BeBefejezoEr", "Beállítás Befejező Értékként");
  DisableFilmCommands();
}

void EditorWindow::ConnectFilm() {
  if (!player_) return;
  connect(Bfilm, &QPushButton::clicked, this, &EditorWindow::BfilmClick);
  connect(Fmegnyit, &QAction::triggered, this, &EditorWindow::BfilmClick);
  connect(Fbezar, &QAction::triggered, this, &EditorWindow::FbezarClick);
  connect(Filminfo, &QAction::triggered, this, &EditorWindow::FilminfoClick);
  connect(Fshow, &QAction::triggered, this, &EditorWindow::FshowClick);
  connect(Feliratshow, &QAction::triggered, this, [this](bool checked) { SetSubtitleShown(checked); });
  connect(SBSub, &QPushButton::clicked, this, [this] { SetSubtitleShown(true); });
  connect(SBNonSub, &QPushButton::clicked, this, [this] { SetSubtitleShown(false); });
  connect(Lejtszs2, &QAction::triggered, this, [this] {
    player_->Play();
    KeepPanelHidden();
  });
  connect(Sznet1, &QAction::triggered, this, [this] {
    player_->Pause();
    KeepPanelHidden();
  });
  connect(Meglls1, &QAction::triggered, this, [this] {
    player_->SetPosition(0);
    player_->Stop();
    KeepPanelHidden();
  });
  connect(SBplay, &QPushButton::clicked, this, [this] { player_->Play(); });
  connect(SBpause, &QPushButton::clicked, this, [this] { player_->Pause(); });
  for (QAction* start : {BeKezdoEr, BeKeEr})
    connect(start, &QAction::triggered, this, [this] { TakeFilmValue(false); });
  for (QAction* end : {BeBefejezoEr, BeBeEr}) connect(end, &QAction::triggered, this, [this] { TakeFilmValue(true); });
  connect(SBkezdo, &QPushButton::clicked, this, [this] { TakeFilmValue(false); });
  connect(SBbefejezes, &QPushButton::clicked, this, [this] { TakeFilmValue(true); });
  connect(SBkezdbefejez, &QPushButton::clicked, this, &EditorWindow::SBkezdbefejezClick);
  connect(SBvissza, &QPushButton::clicked, this, [this] {
    if (cds.IsEmpty()) return;
    cds.Prior();
    SeekToRow();
  });
  connect(SBelore, &QPushButton::clicked, this, [this] {
    if (cds.IsEmpty()) return;
    cds.Next();
    SeekToRow();
  });
  connect(SBvissza1mp, &QPushButton::clicked, this, &EditorWindow::SBvissza1mpClick);
  connect(racs, &QTableView::doubleClicked, this, &EditorWindow::SeekToRow);
  connect(GBAdatok, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { Szamlalo->popup(GBAdatok->mapToGlobal(at)); });
  connect(Timer2, &QTimer::timeout, this, &EditorWindow::Timer2Timer);
}

void EditorWindow::PlaceFilmPanel(bool arrangement1024, int b, int top, int dx) {
  const auto at = [top](int x, int y, int w, int h) { return QRect(x, y + top, w, h); };
  if (arrangement1024) {
    Bfilm->setGeometry(at(802, 2, 110, 22));
  } else {
    Bfilm->setGeometry(at(692, 2, 100, 22));
  }
  if (!filmShown_) return;
  const QRect player = arrangement1024 ? at(224, 32, 745, 230) : at(194, 32, 263, 286);
  wmp1->setGeometry(player);
  player_->Picture()->setGeometry(0, 0, player.width(), player.height() - kBarHeight);
  GBAdatok->setGeometry(arrangement1024 ? at(494, 230, 240, 26) : at(222, 310, 230, 26));
  if (arrangement1024) {
    racs->setGeometry(at(224, 288, 745, 231 + b));
    Belso->move(921, 272 + top);
    Bvegelso->move(200, 380 + b + top);
  } else {
    racs->setGeometry(at(456, 48, 345 - dx, 273));
  }
  // The buttons sit in the strip under the picture, left of the counter.
  const int stripTop = player.bottom() + 1 - kBarHeight + 4;
  QPushButton* row[] = {SBvissza1mp, SBvissza, SBelore, SBplay, SBpause, SBkezdo, SBbefejezes, SBkezdbefejez, SBSub};
  int x = player.left() + 4;
  for (QPushButton* button : row) {
    button->setGeometry(x, stripTop, 26, 24);
    x += 28;
  }
  SBNonSub->setGeometry(SBSub->geometry());
  wmp1->lower();
  // The counter stands on the player's strip whenever the player shows.
  GBAdatok->show();
  GBAdatok->raise();
  CentreCounter();
}

void EditorWindow::CentreCounter() {
  IdoFrame->adjustSize();
  IdoFrame->move((GBAdatok->width() - IdoFrame->width()) / 2, (GBAdatok->height() - IdoFrame->height()) / 2);
}

bool EditorWindow::FilmOpen() const { return player_ && !player_->Source().isEmpty(); }

FrameRate EditorWindow::FilmRate() const {
  if (const std::optional<FrameRate> taken = ParseFrameRate(filmFps_)) return *taken;
  return ParseFrameRate(ToStd(cbFps->currentText())).value_or(FrameRate{25, 1});
}

bool EditorWindow::ApplyFrameRateText(const std::string& rateText) {
  filmFps_ = rateText;
  std::vector<std::string> items;
  for (int i = 0; i < cbFps->count(); ++i) items.push_back(ToStd(cbFps->itemText(i)));
  const FpsMatch match = MatchFps(rateText, items);
  if (match.kind == FpsMatch::Kind::Refuse) return false;
  if (match.kind == FpsMatch::Kind::Select) {
    if (match.added) cbFps->addItem(ToQt(match.item));
    cbFps->setCurrentText(ToQt(match.item));
  }
  filmFps_ = ToStd(cbFps->currentText());
  return true;
}

void EditorWindow::BfilmClick() {
  const QString folder = Efilenev->text().isEmpty() ? QString() : ToQt(ctx_.state.LastDirectory);
  if (!filmShown_) ShowFilmPanel();
  links_.showAviChooser(AviPurpose::OpenFilm, "Film megnyitása", folder);
}

bool EditorWindow::OpenFilm(const QString& path) {
  ResetCounter();
  if (player_->Source() == path) {
    ShowMessage("Film megnyitása", MessageKind::info, "Ez a film be van töltve", "Válasszon másikat!");
    return false;
  }
  player_->Stop();
  player_->SetSource(QString());
  QApplication::setOverrideCursor(Qt::WaitCursor);
  filmSizeMB_ = FilmSizeMBText(static_cast<std::uint64_t>(QFileInfo(path).size()));
  player_->SetSource(path);
  const bool loaded = player_->WaitUntilLoaded(kLoadWaitMillis);
  QApplication::restoreOverrideCursor();
  if (!loaded) {
    // The film cannot be played here: everything that needs it is switched off again.
    player_->SetSource(QString());
    HideFilmButtons();
    DisableFilmCommands();
    Timer2->stop();
    ctx_.modal.PlainMessage(ctx_.caption,
                            "A filmet nem tudom lejátszani!\r\nLehet, hogy nincs fent a hozzá való kodek!");
    return true;
  }
  if (cds.IsOpen() && !cds.IsEmpty()) {
    ShowFilmButtons();
  } else {
    HideFilmButtons();
  }
  player_->Play();
  Timer2->start();
  filmInfoReady_ = false;
  filmDurationText_.clear();
  BFPS->setEnabled(true);
  for (QAction* item : {Fbezar, Filminfo}) item->setEnabled(true);
  Flejatszas->setEnabled(true);
  if (!Efilenev->text().isEmpty()) {
    Feliratshow->setEnabled(true);
    FilmFelirat->setEnabled(true);
  }
  Fshow->setChecked(true);
  return true;
}

void EditorWindow::Timer2Timer() {
  const qint64 duration = player_->Duration();
  const FrameRate rate = FilmRate();
  if (duration > 0 && !filmInfoReady_) {
    filmDuration_ = duration;
    filmDurationText_ = FilmDurationText(duration);
    filmFrames_ = MillisToFrames(duration, rate);
    filmInfoReady_ = true;
  }
  if (duration <= 0) return;
  const qint64 position = player_->Position();
  IdoFrame->setText(ToQt(CounterText(CurrentTimingMode(), rate, position, filmDuration_)));
  CentreCounter();
  const bool showText = Feliratshow->isChecked() && cds.IsOpen();
  player_->ShowSubtitle(showText ? ToQt(OverlayHtml(overlay_->TextAt(cds, CurrentTimingMode(), rate, position)))
                                 : QString());
}

void EditorWindow::ResetCounter() {
  if (!IdoFrame) return;
  IdoFrame->setText(CurrentTimingMode() == TimingMode::Frame ? "0 / 0" : "00:00:00,000 / 00:00:00,000");
  CentreCounter();
}

void EditorWindow::DisableFilmCommands() {
  for (QAction* item : {Fbezar, Filminfo, Feliratshow}) item->setEnabled(false);
  Flejatszas->setEnabled(false);
  FilmFelirat->setEnabled(false);
  Feliratshow->setChecked(false);
}

void EditorWindow::FbezarClick() {
  player_->Stop();
  player_->SetSource(QString());
  player_->ShowSubtitle(QString());
  DisableFilmCommands();
  HideFilmButtons();
  Timer2->stop();
  ResetCounter();
}

void EditorWindow::FilminfoClick() {
  if (filmDurationText_.empty()) {
    ctx_.modal.PlainMessage(ctx_.caption, "Még nem elérhető ez a lekérdezés!", PlainKind::Information);
    return;
  }
  const QString info = "Név: " + player_->Source() + "\r\n" + "Felbontás: " + QString::number(player_->PictureWidth()) +
                       "x" + QString::number(player_->PictureHeight()) + "\r\n" + "Méret: " + ToQt(filmSizeMB_) +
                       " MB\r\n" + "FPS: " + ToQt(filmFps_) + "\r\n" + "Teljes hossz: " + ToQt(filmDurationText_) +
                       "\r\n" + "Teljes Frame: " + QString::number(filmFrames_) + "\r\n";
  ctx_.modal.PlainMessage(ctx_.caption, info, PlainKind::Information);
}

void EditorWindow::FshowClick() {
  // The item's check mark follows the panel: a click shows a hidden panel and hides a shown one.
  if (filmShown_) {
    HideFilmPanel();
  } else {
    ShowFilmPanel();
  }
}

void EditorWindow::ShowFilmPanel() {
  filmShown_ = true;
  wmp1->show();
  GBAdatok->show();
  const bool hasRows = cds.IsOpen() && !cds.IsEmpty();
  BeKeEr->setEnabled(hasRows);
  BeBeEr->setEnabled(hasRows);
  Fshow->setChecked(true);
  if (ctx_.state.LayoutMode == LayoutMode::Layout800x600) {
    PlaceControls800(width());
  } else {
    ArrangeEditor1024(false);
  }
  UpdateEditorScrollBar();
}

void EditorWindow::HideFilmPanel() {
  filmShown_ = false;
  wmp1->hide();
  GBAdatok->hide();
  HideFilmButtons();
  BeKeEr->setEnabled(false);
  BeBeEr->setEnabled(false);
  Fshow->setChecked(false);
  SetSubtitleShown(false);
  if (ctx_.state.LayoutMode == LayoutMode::Layout800x600) {
    PlaceControls800(width());
  } else {
    ArrangeEditor1024(false);
  }
  UpdateEditorScrollBar();
}

void EditorWindow::KeepPanelHidden() {
  if (filmShown_) return;
  ShowFilmPanel();
  HideFilmPanel();
}

void EditorWindow::ShowFilmButtons() {
  if (!filmShown_) return;
  for (QPushButton* b : {SBvissza1mp, SBvissza, SBelore, SBplay, SBpause, SBkezdo, SBbefejezes, SBkezdbefejez, SBSub}) {
    b->show();
  }
  SBNonSub->hide();
  Feliratshow->setChecked(false);
  player_->ShowSubtitle(QString());
}

void EditorWindow::HideFilmButtons() {
  for (QPushButton* b :
       {SBvissza1mp, SBvissza, SBelore, SBplay, SBpause, SBkezdo, SBbefejezes, SBkezdbefejez, SBSub, SBNonSub}) {
    b->hide();
  }
}

void EditorWindow::SetSubtitleShown(bool shown) {
  Feliratshow->setChecked(shown);
  if (SBSub->isVisible() || SBNonSub->isVisible()) {
    SBSub->setVisible(!shown);
    SBNonSub->setVisible(shown);
  }
  if (!shown) player_->ShowSubtitle(QString());
}

std::optional<std::string> EditorWindow::FilmPositionValue() const {
  if (!FilmOpen()) return std::nullopt;
  return PositionValue(CurrentTimingMode(), FilmRate(), player_->Position());
}

void EditorWindow::TakeFilmValue(bool end) {
  if (!cds.IsOpen() || cds.IsEmpty()) return;
  {
    const BusyScope busy(*this);
    const std::string value = PositionValue(CurrentTimingMode(), FilmRate(), player_->Position());
    if (end) {
      cds.SetBefejezes(value);
    } else {
      cds.SetKezdes(value);
    }
    cds.Post();
  }
  RefreshRowFields();
}

void EditorWindow::SBkezdbefejezClick() {
  if (!cds.IsOpen() || cds.IsEmpty()) return;
  TakeFilmValue(true);
  {
    const BusyScope busy(*this);
    StartNextRowAtEnd(cds);
  }
  RefreshRowFields();
  UpdateEditorScrollBar();
}

void EditorWindow::SeekToRow() {
  if (!FilmOpen() || !cds.IsOpen() || cds.IsEmpty()) return;
  if (const std::optional<Millis> at = SeekPosition(CurrentTimingMode(), FilmRate(), cds.Current().Kezdes.str())) {
    player_->SetPosition(*at);
  }
}

void EditorWindow::SBvissza1mpClick() { player_->SetPosition(std::max<qint64>(0, player_->Position() - 1000)); }

}  // namespace lumora
