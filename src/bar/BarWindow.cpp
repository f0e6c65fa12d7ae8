#include "bar/BarWindow.h"

#include "bar/BarAccessibility.h"
#include "bar/ControlGlyphs.h"
#include "core/AlphabetSetting.h"
#include "core/BarState.h"
#include "core/BarTexts.h"
#include "core/BarTimings.h"
#include "core/CommandLine.h"
#include "core/Edition.h"
#include "core/InterfaceLanguage.h"
#include "core/PlaceSetting.h"
#include "core/ShortcutSetting.h"
#include "core/TypingSetting.h"
#include "delivery/WordProbe.h"
#include "delivery/WordRegistration.h"
#include "delivery/WordVersionProbe.h"
#include "dragsource/BarDragPayload.h"

Tfm_Main* fm_Main = nullptr;

namespace {

// Design-time place of the bar before the first layout and the centring.
constexpr int kDesignLeft = 471;
constexpr int kDesignTop = 171;
constexpr int kDesignClientWidth = 102;
constexpr int kDesignClientHeight = 275;
constexpr int kNullButtonEdge = 18;
constexpr int kFontHeight = -12;

ui::TBitBtn* NewControlButton(Tfm_Main* form) {
  auto* button = new ui::TBitBtn(form);
  button->SetParent(form);
  button->SetCaption(u"");
  button->SetTabStop(false);
  button->SetNumGlyphs(3);
  return button;
}

}  // namespace

Tfm_Main::Tfm_Main(ui::TApplication& application, platform::IPlatform& os,
                   platform::IOleSystem& ole)
    : ui::TForm(application), os_(os), ole_(ole), FDelivery(os, application) {
  SetBorderStyle(ui::TFormBorderStyle::bsDialog);
  SetBorderIcons(ui::biHelp);
  SetFormStyle(ui::TFormStyle::fsStayOnTop);
  SetKeyPreview(true);
  SetPosition(ui::TPosition::poScreenCenter);
  SetShowHint(true);
  SetColor(ui::clBtnFace);
  Font().SetName(u"MS Sans Serif");
  Font().SetHeight(Scale().Px(kFontHeight));
  Font().SetCharset(ui::kDefaultCharset);
  SetBounds(kDesignLeft, kDesignTop, Width(), Height());
  SetClientSize(kDesignClientWidth, kDesignClientHeight);

  btnAbout = NewControlButton(this);
  btnAbout->SetModalResult(ui::mrClose);

  btnEnd = NewControlButton(this);
  btnEnd->SetLayout(ui::TButtonLayout::blGlyphRight);
  btnEnd->SetCancel(true);
  btnEnd->SetModalResult(ui::mrClose);

  btnNull = new ui::TButton(this);
  btnNull->SetParent(this);
  btnNull->SetCaption(u"");
  btnNull->SetTabStop(false);
  SetScaledBounds(*btnNull, 0, 0, kNullButtonEdge, kNullButtonEdge);

  btnMini = NewControlButton(this);

  timSendKeys = new ui::TTimer(this);
  timSendKeys->SetEnabled(false);
  timSendKeys->SetInterval(kClickDelayMilliseconds);

  timGetAA = new ui::TTimer(this);
  timGetAA->SetInterval(kTargetLookMilliseconds);
  timGetAA->SetEnabled(true);

  timSwitch = new ui::TTimer(this);
  timSwitch->SetEnabled(false);
  timSwitch->SetInterval(50);

  lblHead = new ui::TLabel(this);
  lblHead->SetParent(this);
  lblHead->SetCaption(u"");
  lblHead->SetAutoSize(false);
  lblHead->SetTransparent(false);
  lblHead->SetColor(ui::clActiveCaption);

  for (ui::TLabel*& line : lblGroupLines) {
    line = new ui::TLabel(this);
    line->SetParent(this);
    line->SetCaption(u"");
    line->SetAutoSize(false);
    line->SetTransparent(false);
    line->SetVisible(false);
  }

  btnChangeCase = NewControlButton(this);
  btnChangeCase->SetLayout(ui::TButtonLayout::blGlyphRight);
  btnChangeCase->SetCancel(true);
  btnChangeCase->SetModalResult(ui::mrClose);
  btnChangeCase->SetVisible(false);

  DrawControlGlyphs();

  OnCreate = [this](ui::TObject* sender) { FormCreate(sender); };
  OnDestroy = [this](ui::TObject* sender) { FormDestroy(sender); };
  OnShow = [this](ui::TObject* sender) { FormShow(sender); };
  OnScaleChanged = [this](ui::TObject* sender) { FormScaleChanged(sender); };
  // Monitors removed or made smaller never leave the bar out of reach.
  OnDisplayChange = [this](ui::TObject* /*Sender*/) { BringOnScreen(); };
  OnColoursChange = [this](ui::TObject* sender) { FormColoursChange(sender); };
  timSwitch->OnTimer = [this](ui::TObject* sender) { timSwitchTimer(sender); };
  btnAbout->OnClick = [this](ui::TObject* sender) { btnAboutClick(sender); };
  BindEvents();
  BuildMenu();
}

void Tfm_Main::FormCreate(ui::TObject* /*Sender*/) {
  barState.firstActivation = true;
  barState.upperCaseNext = true;

  // Word is not started for its version: the registry names it, or the
  // server is asked in the background once the bar is on screen.
  const TRegisteredWord word = ReadRegisteredWord(os_);
  FDelivery.SetWordTakesAltCodes(WordTakesAltCodes(word.version));
  if (word.askServer) FWordProbe = new TWordVersionProbe(this, os_, FDelivery);
  const TCommandLine commandLine = ReadCommandLine(os_.GetCommandLineW());
  FDelivery.SetTypeIntoEveryWindow(commandLine.unicode || ReadTypeIntoEveryWindow(os_));
  FShortcutWanted = ReadShortcutWanted(os_);
  FReopenWhereItWas = ReadReopenWhereItWas(os_);
  // The command line's alphabet holds for the run; the kept one stays kept.
  FAlphabet = commandLine.alphabet != nullptr ? commandLine.alphabet : &ReadKeptAlphabet(os_);

  barState.languageCode = DetectInterfaceLanguage(os_);
  barState.hintPhrase = BarTextsFor(barState.languageCode).hintPhrase;
  barState.hintPhrase += u"Alt+0";
  BuildCells();

  SetNewButtonSize(static_cast<std::uint8_t>(FCellEdge));
  ResizeCells();

  barState.aboutShown = false;
  HideTitlebar();
  SetTitleTexts();

  FDragPayload = new BarDragPayload(
      *this, [this] { return DeliveredText(); }, ole_);
  FAccessibility = new TBarAccessibility(*this, *this, os_.Accessibility());

  Application().OnActivate = [this](ui::TObject* sender) { AppActivate(sender); };
  Application().OnDeactivate = [this](ui::TObject* sender) { AppDeactivate(sender); };

  ApplyPalette();
  ShowBarVertical();
  if (FReopenWhereItWas) ReopenWhereItWas();
  if (Position() == ui::TPosition::poScreenCenter) FitWorkArea();
}

// The buttons' symbols are drawn at the bar's scale, in the palette's colour.
void Tfm_Main::DrawControlGlyphs() {
  btnAbout->SetGlyph(AboutGlyph(Scale(), FPalette.glyph));
  btnEnd->SetGlyph(EndGlyph(Scale(), FPalette.glyph));
  btnMini->SetGlyph(MiniGlyph(Scale(), FPalette.glyph));
  btnChangeCase->SetGlyph(ChangeCaseGlyph(Scale(), FPalette.glyph));
}

void Tfm_Main::FormScaleChanged(ui::TObject* /*Sender*/) {
  DrawControlGlyphs();
  Font().SetHeight(Scale().Px(kFontHeight));
  LayOutAgain();
  ResizeCells();
}

void Tfm_Main::FormDestroy(ui::TObject* /*Sender*/) {
  if (FReopenWhereItWas) KeepPlace();
  UnregisterShortcut();
  delete FDragPayload;
  FDragPayload = nullptr;
  delete FAccessibility;
  FAccessibility = nullptr;
}
