// The bar window: its controls, its creation and destruction, its geometry
// and its behaviour.
#pragma once

#include <array>
#include <vector>

#include "bar/AccessibleBar.h"
#include "bar/BarPalette.h"
#include "core/Alphabets.h"
#include "core/BarLayout.h"
#include "core/Rounding.h"
#include "delivery/TargetDelivery.h"
#include "platform/OleSystem.h"
#include "platform/Platform.h"
#include "ui/Controls.h"
#include "ui/TApplication.h"
#include "ui/TForm.h"
#include "ui/TPopupMenu.h"
#include "ui/TTimer.h"

class BarDragPayload;
class TBarAccessibility;
class TWordVersionProbe;

class Tfm_Main : public ui::TForm, public AccessibleBar {
 public:
  Tfm_Main(ui::TApplication& application, platform::IPlatform& os, platform::IOleSystem& ole);

  // Controls, in declaration order.
  ui::TBitBtn* btnAbout;
  ui::TBitBtn* btnEnd;
  ui::TButton* btnNull;
  ui::TBitBtn* btnMini;
  ui::TTimer* timSendKeys;
  ui::TTimer* timGetAA;
  // Runs a switch of alphabet that waits for a drag or a delivery to end.
  ui::TTimer* timSwitch;
  ui::TLabel* lblHead;
  ui::TBitBtn* btnChangeCase;
  // The lines between the three groups of cells, shown in high contrast.
  std::array<ui::TLabel*, kCellGroupCount - 1> lblGroupLines;
  // The context menu of the bar's body.
  ui::TPopupMenu* pmBar;
  ui::TMenuItem* mniTypeIntoEveryWindow;
  ui::TMenuItem* mniShortcut;
  ui::TMenuItem* mniStartWithWindows;
  ui::TMenuItem* mniReopenWhereItWas;
  // "Alphabet", whose submenu names every alphabet (entry i: kAlphabets[i]).
  ui::TMenuItem* mniAlphabet;
  std::vector<ui::TMenuItem*> mniAlphabets;
  ui::TMenuItem* mniAbout;
  ui::TMenuItem* mniEnd;

  void FormCreate(ui::TObject* Sender);
  void FormDestroy(ui::TObject* Sender);
  // The window's scale changed: fonts, cells and layout follow it.
  void FormScaleChanged(ui::TObject* Sender);

  // Behaviour of the window: moved by its body, keys, control buttons and
  // the head strip's activation colour.
  void WMNCHitTest(ui::TWMNCHitTest& Message) override;
  void FormActivate(ui::TObject* Sender);
  void FormPaint(ui::TObject* Sender);
  void FormKeyPress(ui::TObject* Sender, char16_t& Key);
  void btnMouseDown(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X,
                    int Y);
  void btnMouseUp(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X,
                  int Y);
  void btnEndClick(ui::TObject* Sender);
  void btnMiniClick(ui::TObject* Sender);

  // The About window: a splash at the first show, then from btnAbout.
  void FormShow(ui::TObject* Sender);
  void btnAboutClick(ui::TObject* Sender);
  void AppActivate(ui::TObject* Sender);
  void AppDeactivate(ui::TObject* Sender);

  // The context menu: a right press on the bar's body (the head strip or the
  // margin; a cell takes its own right presses) opens it.
  void FormMouseDown(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X,
                     int Y);
  void mniTypeIntoEveryWindowClick(ui::TObject* Sender);
  void mniAboutClick(ui::TObject* Sender);
  void mniEndClick(ui::TObject* Sender);

  // The keyboard: the system-wide shortcut brings the bar forward with the
  // keyboard in it; keys move a focus cue among the cells and type or copy
  // the character of the cell under it.
  void WMHotKey(int id) override;
  // A later start of the program hands over its command line: the bar comes
  // forward as with the shortcut, /unicode turns Unicode typing on for the
  // run, and /alphabet= with a known tag switches the bar to that alphabet.
  bool WMCopyData(std::uintptr_t tag, std::u16string_view text) override;
  void FormKeyDown(ui::TObject* Sender, ui::TKey& Key, ui::TShiftState Shift);
  // Screen readers ask the bar's window for its accessible object.
  std::optional<std::intptr_t> WMGetObject(std::uintptr_t flags, std::int32_t objectId) override;
  void mniShortcutClick(ui::TObject* Sender);
  // Starting with Windows: the item shows what the user's Run key holds for
  // this copy of the program and writes or removes it.
  void mniStartWithWindowsClick(ui::TObject* Sender);
  // "Reopen where it was": with it on, the bar keeps its place, orientation
  // and size when it ends and takes them again at the next start.
  void mniReopenWhereItWasClick(ui::TObject* Sender);
  // The cell under the focus cue; 0 while none shows.
  int FocusedCell() const { return FFocusedCell; }

  // The alphabet the cells show. A switch to another builds the cells anew
  // (the old ones are freed), drops a click that waits to be typed, lays the
  // bar out and fits it to its screen again, puts the focus cue on the first
  // cell, retitles the bar, its buttons and the About window, and tells
  // screen readers; during a drag or while a character is typed or copied
  // it waits until that is over. The alphabet shown again does nothing.
  const TAlphabet& Alphabet() const { return *FAlphabet; }
  void SwitchAlphabet(const TAlphabet& alphabet);
  // The menu's pick: switches and keeps the choice for the user.
  void mniAlphabetClick(const TAlphabet& alphabet);

  // Colours: the designed ones, or the user's high-contrast theme, taken
  // again whenever the system's colours change.
  void FormColoursChange(ui::TObject* Sender);
  const TBarPalette& Palette() const { return FPalette; }

  // The character cells and the change-case button.
  void tx_MouseDown(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X,
                    int Y);
  void etx_DblClick(ui::TObject* Sender);
  void txs_MouseDown(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X,
                     int Y);
  void etxs_DblClick(ui::TObject* Sender);
  void btnChangeCaseClick(ui::TObject* Sender);

  // The current character: the text of the cell last pressed with any
  // button, as it was before a right press changed its case.
  const std::u16string& CurrentCharacter() const { return FCurrentCharacter; }
  // What a click, a drag or a copy delivers: the current character, with
  // the stress mark after a letter when Ctrl was down at its press or with
  // its Enter.
  std::u16string DeliveredText() const;

  // Delivery of the clicked character to the window the user came from: the
  // target sampled every 400 ms, and a press's click performed 200 ms later.
  void timGetAATimer(ui::TObject* Sender);
  void timSendKeysTimer(ui::TObject* Sender);
  void SetCellsEnabled(bool Value);
  TargetDelivery& Delivery() { return FDelivery; }
  // The top-left corner, on the screen, of the cell of the last left press.
  ui::TPoint ClickCorner() const { return FClickCorner; }

  // Geometry.
  void SetNewButtonSize(std::uint8_t bytNBSize);
  void IncreaseBarSize();
  void ReduceBarSize();
  void ResizeCells();
  void CentreCellText(ui::TStaticText& text);
  void ShowBarVertical();
  void ShowBarHorizontal();
  void HideTitlebar();
  // The preset's cell edge in the design's pixels (18, 24, 30 or 36), the
  // orientation, and the layout the bar was given last.
  int CellEdge() const { return FCellEdge; }
  bool Vertical() const override { return FVertical; }
  const BarLayout& Layout() const { return FLayout; }

 private:
  // What screen readers see of the bar and may have it do.
  HWND BarWindow() override;
  bool BarShowing() const override;
  bool BarInForeground() override;
  ui::TRect BarOnScreen() const override;
  ui::TPoint ClientOriginOnScreen() const override;
  ui::TControl& CellPanel(int k) const override;
  const ui::TStaticText& CellText(int k) const override;
  ui::TControl& HeadStrip() const override;
  ui::TBitBtn& ControlButton(BarButton button) const override;
  int CellUnderCue() const override;
  void TypeCellAsEnterDoes(int k) override;
  void TakeKeyboardWithCueOn(int k) override;
  void BuildCell(int k);
  // Builds the alphabet's cells with their characters, colours and hints,
  // and frees them.
  void BuildCells();
  void FreeCells();
  // Gives the cells a face that has glyphs for their characters.
  void ShowCellsInAFaceThatHasTheirLetters();
  // The bar's title in its caption, its buttons' hints and its menu, after
  // the alphabet and the interface language.
  void SetTitleTexts();
  // Shows the alphabet asked for while the bar was busy, once it is free.
  void timSwitchTimer(ui::TObject* Sender);
  // Draws the control buttons' symbols at the bar's scale.
  void DrawControlGlyphs();
  // Takes the kept place, orientation and size, when there are any; a place
  // no monitor shows any more leaves the bar centred.
  void ReopenWhereItWas();
  // A bar to be centred on a screen too short or narrow for it starts at
  // the largest size that fits.
  void FitWorkArea();
  // Keeps the bar's place, orientation and size for the next start.
  void KeepPlace();
  // Binds the window's and the control buttons' events to their handlers.
  void BindEvents();
  // Builds the context menu and binds its events; its texts come with the
  // language.
  void BuildMenu();
  void SetMenuTexts();
  // Shows the context menu with its items' states at a point of the screen.
  void PopupBarMenu(ui::TPoint at);
  // Takes the shortcut from the window system, or gives it back.
  void RegisterShortcut();
  void UnregisterShortcut();
  // Brings the bar forward with the keyboard in it and the focus cue shown.
  void TakeKeyboard();
  void ShowFocusCue(int k);
  void HideFocusCue();
  // Types or copies the character of cell k, as a click or a double-click
  // does, with the stress mark when asked for.
  void TypeCell(int k, bool stressMarked);
  void CopyCell(int k, bool stressMarked);
  // Types the current character into the target with the cells disabled.
  void TypeCurrentCharacter();
  // Puts the current character on the clipboard; nothing when it is empty
  // or another program keeps the clipboard past the copy's wait.
  void CopyCurrentCharacter();
  // Gives a cell a new text, with its hint, centred in its panel.
  void SetCellText(ui::TStaticText& text, std::u16string newText);
  std::u16string AnsiUpperCase(const std::u16string& text);
  std::u16string AnsiLowerCase(const std::u16string& text);
  // Applies a preset and lays the bar out again in its orientation.
  void StepToPreset(std::uint8_t target);
  // Lays the bar out again in its orientation.
  void LayOutAgain();
  // Reads the colour scheme and paints every part of the bar by it.
  void ApplyPalette();
  // Gives cell k its colours, with or without the focus cue.
  void PaintCell(int k, bool focused);
  // What the layout is computed from: the preset, the orientation, the cell
  // table, the palette's group lines and the window's scale.
  BarShape CurrentShape() const;
  // Places every control at its rectangle of the current layout and gives
  // the window its size.
  void ApplyLayout();
  void CentreCellText(ui::TStaticText& text, int topBias);

  platform::IPlatform& os_;
  platform::IOleSystem& ole_;
  // The target and the ways to it; while it types or copies, presses on the
  // cells and keys wait for no one and are ignored.
  TargetDelivery FDelivery;
  std::u16string FCurrentCharacter;
  bool FStressMarked = false;
  // The click of the last left press: its cell's corner, and whether a
  // double-click copied its character, which the click then does not type.
  ui::TPoint FClickCorner{};
  bool FCopiedByDoubleClick = false;
  // The drag hook, from the window's creation to its destruction.
  BarDragPayload* FDragPayload = nullptr;
  // The bar for screen readers, likewise.
  TBarAccessibility* FAccessibility = nullptr;
  // Word's version asked of its server, when the registry does not name it.
  TWordVersionProbe* FWordProbe = nullptr;
  // The cell under the focus cue (0: none shows) and the one it comes back to.
  int FFocusedCell = 0;
  int FCueCell = 1;
  // Whether the user wants the shortcut, whether the bar holds it, and
  // whether the window system refused it the last time it was asked.
  bool FShortcutWanted = true;
  bool FShortcutHeld = false;
  bool FShortcutRefused = false;
  // Whether the bar keeps its place for the next start.
  bool FReopenWhereItWas = false;
  // The alphabet shown; the one to show once a drag or a delivery is over
  // (null: none waits); whether a drag is under way.
  const TAlphabet* FAlphabet = &kDefaultAlphabet;
  const TAlphabet* FPendingAlphabet = nullptr;
  bool FDragging = false;
  // The colours in use, and whether the head strip shows the program active.
  TBarPalette FPalette = ChooseBarPalette({});
  bool FHeadActive = true;
  // The geometry: the preset's cell edge and the orientation (the bar
  // starts standing), and the layout last applied.
  int FCellEdge = 24;
  bool FVertical = true;
  BarLayout FLayout;
};

extern Tfm_Main* fm_Main;
