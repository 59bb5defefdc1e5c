#pragma once
// The editor's film panel (the full program only): the player above the grid, its counter and
// buttons, the "Film" menu, taking the playing position as a row's start or end, and the
// subtitle drawn over the film.
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "subtitle/frame_rate.h"
#include "subtitle/subtitle_table.h"
#include "subtitle/timing_mode.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QTimer;

namespace lumora {

struct AppContext;
class FilmPlayer;
class SubtitleOverlay;

/// What the film panel needs of the editor it stands in.
class FilmPanelHost {
 public:
  virtual const SubtitleTable& Table() const = 0;
  virtual TimingMode CurrentTimingMode() const = 0;
  /// The frame-rate list's choice, as the list shows it.
  virtual std::string ListedFrameRate() const = 0;
  /// The subtitle's file; "" for one never saved.
  virtual const std::string& FilePath() const = 0;
  /// Changes the table with the editor busy; the row fields follow the change.
  virtual void ChangeRows(const std::function<void(SubtitleTable&)>& change) = 0;
  /// Makes a row current as the user's own move does.
  virtual void MoveToRow(std::size_t index) = 0;
  /// The grid offers its scroll bar as the row count now stands.
  virtual void UpdateEditorScrollBar() = 0;
  /// The panel was shown or hidden: the editor arranges its controls around it again.
  virtual void ArrangeAroundFilm() = 0;
  /// Shows the AVI chooser for a film to open.
  virtual void ChooseFilm() = 0;
  /// A film is open: its frame rate can be taken into the list.
  virtual void FilmOpened() = 0;

 protected:
  ~FilmPanelHost() = default;
};

/// The player's area above the grid, with the counter and the buttons on its strip. The load button
/// stands in the editor's top row and the "Film" menu in its menu bar; the panel makes and handles both.
class FilmPanel : public QWidget {
  Q_OBJECT

 public:
  FilmPanel(AppContext& context, FilmPlayer& player, FilmPanelHost& host, QWidget& editor, QMenuBar& menuBar);
  ~FilmPanel() override;

  /// Places the load button, and the panel while it is shown, for an arrangement; `top` is where
  /// the editor's client area starts below its menu bar.
  void Arrange(bool arrangement1024, int top);
  bool IsShown() const { return shown_; }
  /// Opens a film and plays it; false when that film is open already.
  bool Open(const QString& path);
  bool FilmOpen() const;
  /// The counter's tick, ten times a second while a film is open.
  void CounterTick();
  /// The playing position as a value of the editor's timing mode; none without a film.
  std::optional<std::string> PositionValue() const;
  /// The frame rate taken from the film's file, as text.
  void TakeFrameRate(const std::string& rateText) { takenRate_ = rateText; }
  /// The editor read a subtitle: with a film open, its subtitle commands have rows to act on.
  void SubtitleLoaded();
  /// The counter starts again from zero, in the editor's timing mode.
  void ResetCounter();
  void Pause();
  void Stop();
  void StopCounter();
  /// The editor shows again: a film still open gets its counter back, at the film's position.
  void ResumeCounter();
  /// Takes the film to the current row's start.
  void SeekToRow();

 private:
  void BuildMenu(QMenuBar& menuBar);
  void Connect();
  /// The counter's text in the middle of its strip.
  void CentreCounter();
  /// The film's frame rate: the one taken from its file, else the frame-rate list's.
  FrameRate FilmRate() const;
  void LoadClick();
  void ShowPanel();
  void HidePanel();
  /// After a play command from the menu: a hidden panel stays hidden.
  void KeepPanelHidden();
  /// The strip's buttons left to right; the subtitle-off button stands in the last one's place.
  std::array<QPushButton*, 9> StripButtons() const;
  void ShowStripButtons();
  void HideStripButtons();
  void DisableFilmCommands();
  void CloseFilm();
  void ShowInformation();
  void TakeValue(bool end);
  void TakeEndAndNextStart();
  void SetSubtitleShown(bool shown);

  AppContext& ctx_;
  FilmPlayer& player_;
  FilmPanelHost& host_;
  std::unique_ptr<SubtitleOverlay> overlay_;
  QPushButton* loadButton_;
  QWidget* strip_;
  QFrame* counterFrame_;
  QLabel* counter_;
  QMenu* counterMenu_;
  QAction* counterTakeStart_;
  QAction* counterTakeEnd_;
  QPushButton* backSecondButton_;
  QPushButton* previousRowButton_;
  QPushButton* nextRowButton_;
  QPushButton* playButton_;
  QPushButton* pauseButton_;
  QPushButton* takeStartButton_;
  QPushButton* takeEndButton_;
  QPushButton* takeEndAndNextStartButton_;
  QPushButton* subtitleOnButton_;
  QPushButton* subtitleOffButton_;
  QTimer* counterTimer_;
  QMenu* filmMenu_ = nullptr;
  QAction* openItem_ = nullptr;
  QAction* closeItem_ = nullptr;
  QAction* infoItem_ = nullptr;
  QAction* showFilmItem_ = nullptr;
  QAction* showSubtitleItem_ = nullptr;
  QMenu* playMenu_ = nullptr;
  QAction* playItem_ = nullptr;
  QAction* pauseItem_ = nullptr;
  QAction* stopItem_ = nullptr;
  QMenu* subtitleMenu_ = nullptr;
  QAction* takeStartItem_ = nullptr;
  QAction* takeEndItem_ = nullptr;
  // The player stands above the grid from the start.
  bool shown_ = true;
  bool infoReady_ = false;
  qint64 duration_ = 0;
  std::string sizeMB_;
  std::string durationText_;
  std::int64_t frames_ = 0;
  // The frame rate last taken from an AVI file, as the frame-rate list shows it; "" before.
  std::string takenRate_;
};

}  // namespace lumora
