/*
 * Builds the About window, fills it with texts, and sizes and stacks its controls to fit them. The
 * constructor makes the controls, scales them and binds their events; FormCreate later adds the
 * icon and the texts and hands over to Retitle, which picks a font and calls LayOut. The order
 * matters, since positions follow from control sizes and the memo's height follows from its text,
 * font and width. A change of scale repeats the sizing, the icon and the layout but keeps the
 * texts. Title, language code and edition suffix are read from the shared barState.
 */
#include "about/AboutWindow.h"

#include <algorithm>

#include "about/AboutTexts.h"
#include "about/ZeltovarLogo.h"
#include "core/BarState.h"
#include "core/BarTimings.h"
#include "core/Rounding.h"
#include "ui/FontChoice.h"

// Starts as null and is not set by the constructor, so creating a TfAbout does not by itself make
// it reachable here.
TfAbout* fAbout = nullptr;

namespace {

// The design's client area; the layout replaces its height.
constexpr int kDesignClientWidth = 545;
constexpr int kDesignClientHeight = 470;
// A negative font height on Windows measures the characters without the internal leading. At 96
// dots per inch -11 is about 8 points (11 * 72 / 96 = 8.25), and -13 about 10.
constexpr int kFontHeight = -11;
constexpr int kMemoFontHeight = -13;
// The program's icon is a square of this side in the design.
constexpr int kDesignIconSize = 32;

// A label's size and font height in the design.
struct TLabelDesign {
  // Zero where the design leaves the width open: LayOut later gives those labels the width of the
  // memo.
  int width;
  int height;
  int fontHeight;
};

constexpr TLabelDesign kCopyrightDesign{372, 15, -11};
constexpr TLabelDesign kLeadInDesign{0, 20, -16};
constexpr TLabelDesign kTitleDesign{373, 24, -21};
constexpr TLabelDesign kLinkDesign{0, 20, -16};

// Automatic sizing is off so that a caption set later leaves the label at the size ScaleLabel gave
// it. The font height is also left to ScaleLabel.
ui::TLabel* NewLabel(TfAbout* form, ui::TFontStyles style, ui::TColor color) {
  auto* label = new ui::TLabel(form);
  label->SetParent(form);
  label->SetAutoSize(false);
  label->Font().SetName(u"MS Sans Serif");
  label->Font().SetStyle(style);
  label->Font().SetColor(color);
  return label;
}

// MS Sans Serif, a bitmap font, has only the letters of the system's code
// page (on a Western system no ł, ą, ę): where it lacks one the window's
// texts need, all of them take the system's message font.
void ShowTextsInAFaceThatHasTheirLetters(TfAbout& form) {
  // Reads the captions as they stand, so they must be set before the call. A letter missing from
  // this joined text has no say in the choice of font.
  const std::u16string texts = form.lblTitle->Caption() + form.lblCopyright->Caption() +
                               form.memAbout->Text() + form.lblAbout1->Caption() +
                               form.lblAbout2->Caption();
  // The check starts from the memo's present font. After an earlier call this may already be the
  // replacement and not MS Sans Serif.
  const std::u16string face = ui::FaceShowing(form.Backend(), form.memAbout->Font(), texts);
  form.Font().SetName(face);
  for (ui::TLabel* label : {form.lblCopyright, form.lblAbout2, form.lblTitle, form.lblAbout1}) {
    label->Font().SetName(face);
  }
  form.memAbout->Font().SetName(face);
}

// Keeps the label's position, which LayOut sets afterwards from the sizes given here.
void ScaleLabel(ui::TLabel& label, const TLabelDesign& design, const ui::TScale& scale) {
  label.SetBounds(label.Left(), label.Top(), scale.Px(design.width), scale.Px(design.height));
  label.Font().SetHeight(scale.Px(design.fontHeight));
}

}  // namespace

TfAbout::TfAbout(ui::TApplication& application, platform::IPlatform& os, platform::IShell& shell)
    : ui::TForm(application), os_(os), shell_(shell) {
  SetBorderStyle(ui::TFormBorderStyle::bsDialog);
  SetBorderIcons(ui::biSystemMenu);
  SetPosition(ui::TPosition::poScreenCenter);
  SetColor(ui::clBtnFace);
  Font().SetName(u"MS Sans Serif");

  lblCopyright = NewLabel(this, 0, ui::clWindowText);

  lblAbout2 = NewLabel(this, ui::fsBold, ui::clMaroon);
  lblAbout2->SetAlignment(ui::TAlignment::taCenter);

  imgIcon = new ui::TImage(this);
  imgIcon->SetParent(this);
  imgIcon->SetAutoSize(true);

  lblTitle = NewLabel(this, ui::fsBold, ui::clNavy);

  lblAbout1 = NewLabel(this, ui::fsBold | ui::fsUnderline, ui::clBackground);
  lblAbout1->SetAlignment(ui::TAlignment::taCenter);

  memAbout = new ui::TMemo(this);
  memAbout->SetReadOnly(true);
  memAbout->SetBorderStyle(ui::TBorderStyle::bsNone);
  memAbout->SetColor(ui::clBtnFace);
  memAbout->Font().SetName(u"MS Sans Serif");
  memAbout->SetTabOrder(0);
  memAbout->SetParent(this);

  imgZeltovarLogo = new ui::TImage(this);
  imgZeltovarLogo->SetParent(this);
  imgZeltovarLogo->SetAutoSize(true);
  imgZeltovarLogo->SetCenter(true);
  imgZeltovarLogo->SetTransparent(true);

  timerCloseAbout = new ui::TTimer(this);
  // Off until FormActivate starts it for a splash, so that the time before the window appears does
  // not count.
  timerCloseAbout->SetEnabled(false);
  timerCloseAbout->SetInterval(kSplashMilliseconds);

  // Scaling reaches into the controls and so needs them all made. Events are bound last, so no
  // handler runs on a half-built window.
  ScaleControls();
  BindEvents();
}

// Works from the design's constants and not from the current sizes, so repeated changes of scale
// add up no rounding errors. At double scale the client width is 1090, and it is 545 again on the
// way back.
void TfAbout::ScaleControls() {
  const ui::TScale& scale = Scale();
  Font().SetHeight(scale.Px(kFontHeight));
  SetClientSize(scale.Px(kDesignClientWidth), scale.Px(kDesignClientHeight));
  ScaleLabel(*lblCopyright, kCopyrightDesign, scale);
  ScaleLabel(*lblAbout2, kLeadInDesign, scale);
  ScaleLabel(*lblTitle, kTitleDesign, scale);
  ScaleLabel(*lblAbout1, kLinkDesign, scale);
  memAbout->Font().SetHeight(scale.Px(kMemoFontHeight));
  imgZeltovarLogo->SetPicture(ui::TPicture(ZeltovarLogo(scale)));
}

void TfAbout::ShowIcon() {
  imgIcon->SetPicture(ui::TPicture(Application().IconOfSize(Scale().Px(kDesignIconSize))));
}

// LayOut comes last because it reads the new sizes of labels, icon and logo. The chosen font face
// stays, as only the heights change.
void TfAbout::FormScaleChanged(ui::TObject* /*Sender*/) {
  ScaleControls();
  ShowIcon();
  LayOut();
}

void TfAbout::BindEvents() {
  OnCreate = [this](ui::TObject* sender) { FormCreate(sender); };
  OnScaleChanged = [this](ui::TObject* sender) { FormScaleChanged(sender); };
  OnActivate = [this](ui::TObject* sender) { FormActivate(sender); };
  OnClick = [this](ui::TObject* sender) { FormClick(sender); };
  OnClose = [this](ui::TObject* sender, ui::TCloseAction& action) { FormClose(sender, action); };
  // The pointer shape is set for the whole screen, so it stays a hand after leaving a link until
  // something resets it. The form and the controls that are not links share this handler for that
  // reason; a new control without it would keep the hand.
  const auto formMouseMove = [this](ui::TObject* sender, ui::TShiftState shift, int x, int y) {
    FormMouseMove(sender, shift, x, y);
  };
  OnMouseMove = formMouseMove;
  for (ui::TControl* control :
       std::initializer_list<ui::TControl*>{imgIcon, lblTitle, lblCopyright, memAbout, lblAbout2}) {
    control->OnMouseMove = formMouseMove;
  }
  imgIcon->OnClick = [this](ui::TObject* sender) { imgIconClick(sender); };
  lblTitle->OnClick = [this](ui::TObject* sender) { lblTitleClick(sender); };
  lblCopyright->OnClick = [this](ui::TObject* sender) { lblCopyrightClick(sender); };
  memAbout->OnClick = [this](ui::TObject* sender) { memAboutClick(sender); };
  lblAbout1->OnClick = [this](ui::TObject* sender) { lblAbout1Click(sender); };
  lblAbout1->OnMouseMove = [this](ui::TObject* sender, ui::TShiftState shift, int x, int y) {
    lblLinkMouseMove(sender, shift, x, y);
  };
  lblAbout2->OnClick = [this](ui::TObject* sender) { lblAbout2Click(sender); };
  imgZeltovarLogo->OnClick = [this](ui::TObject* sender) { imgZeltovarLogoClick(sender); };
  imgZeltovarLogo->OnMouseMove = [this](ui::TObject* sender, ui::TShiftState shift, int x, int y) {
    imgZeltovarLogoMouseMove(sender, shift, x, y);
  };
  timerCloseAbout->OnTimer = [this](ui::TObject* sender) { timerCloseAboutTimer(sender); };
}

void TfAbout::FormCreate(ui::TObject* /*Sender*/) {
  ShowIcon();
  lblCopyright->SetCaption(VersionLine(barState.editionSuffix));
  const TAboutTexts& texts = AboutTextsFor(barState.languageCode);
  memAbout->SetText(AboutExplanation(texts));
  lblAbout1->SetCaption(std::u16string(texts.otherLanguagesLink));
  lblAbout2->SetCaption(std::u16string(texts.leadIn));
  // Has to follow the texts above: it chooses the font from them and measures the memo for the
  // layout.
  Retitle();
}

// The title is set first because the font choice reads it, and the layout comes last because the
// font decides how many lines the memo needs. The explanation and link texts are not renewed here;
// they stay as FormCreate set them.
void TfAbout::Retitle() {
  lblTitle->SetCaption(barState.title);
  SetCaption(AboutTextsFor(barState.languageCode).caption.With(barState.title));
  ShowTextsInAFaceThatHasTheirLetters(*this);
  LayOut();
}

void TfAbout::LayOut() {
  // W is the window's outer width, which the design's client width fixes;
  // every other length is the design's at the window's scale.
  const ui::TScale& scale = Scale();
  const int W = Width();
  imgIcon->SetBounds(scale.Px(14), scale.Px(4), imgIcon->Width(), imgIcon->Height());
  // Each control is placed from the one before it. At 96 dots per inch, with an icon 32 wide, the
  // title starts at 14 + 32 + 10 = 56, the version line at top 8 + 24 + 4 = 36 and the memo at top
  // 36 + 15 + 8 = 59.
  lblTitle->SetBounds(imgIcon->Left() + imgIcon->Width() + scale.Px(10), scale.Px(8),
                      lblTitle->Width(), lblTitle->Height());
  lblCopyright->SetBounds(lblTitle->Left() + scale.Px(2),
                          lblTitle->Top() + lblTitle->Height() + scale.Px(4), lblCopyright->Width(),
                          lblCopyright->Height());
  const int textWidth = W - scale.Px(28);
  memAbout->SetBounds(RoundHalfEven((W - textWidth) / 2.0),
                      lblCopyright->Top() + lblCopyright->Height() + scale.Px(8), textWidth,
                      memAbout->Height());
  // Must run after the memo has its width, which decides the wrapping, and before its height is
  // read below. It also changes the window's height, which the last statement here replaces.
  FitMemoHeight(*memAbout);
  lblAbout1->SetBounds(memAbout->Left(), memAbout->Top() + memAbout->Height() + scale.Px(6),
                       memAbout->Width(), lblAbout1->Height());
  lblAbout2->SetBounds(memAbout->Left(), lblAbout1->Top() + lblAbout1->Height() + scale.Px(16),
                       memAbout->Width(), lblAbout2->Height());
  imgZeltovarLogo->SetBounds(RoundHalfEven((W - imgZeltovarLogo->Width()) / 2.0),
                             lblAbout2->Top() + lblAbout2->Height() + scale.Px(8),
                             imgZeltovarLogo->Width(), imgZeltovarLogo->Height());
  // Control positions count from below the caption while the window's height includes it, so the
  // caption's height is added. The last 18 design pixels have to cover the window's borders as
  // well as the space under the logo.
  SetHeight(os_.GetSystemMetrics(platform::kSmCyCaption) + imgZeltovarLogo->Top() +
            imgZeltovarLogo->Height() + scale.Px(18));
}

// Uses the memo's current width, font and text, so these must be set first.
void FitMemoHeight(ui::TMemo& memo) {
  // The line height is the cell height of the box's font, from its text
  // metrics; the margin is 8 pixels at 96 dots per inch.
  const int lineHeight = memo.Backend().MeasureText(memo.Font(), u"").cy;
  const ui::TForm* form = ui::GetParentForm(&memo);
  const int margin = form != nullptr ? form->Scale().Px(8) : 8;
  // An empty box still gets the height of one line. Ten lines of 16 pixels with a margin of 8 give
  // 168.
  const auto heightFor = [&](int lines) { return std::max(lines, 1) * lineHeight + margin; };
  // Taken before either change of height, so that the parent is corrected once by the whole
  // difference: from 100 to 168 it grows by 68, and a smaller memo shrinks it.
  const int before = memo.Height();
  // The box lays its text out again at each change of its size. Before its
  // window is made it takes the height of the lines it is expected to show,
  // so that its own count, which decides, changes it only when they differ.
  if (!memo.HandleAllocated()) {
    memo.SetHeight(heightFor(memo.Backend().EditLineCount(memo.Font(), memo.Text(), memo.Width())));
  }
  memo.SetHeight(heightFor(memo.LineCount()));
  if (ui::TWinControl* parent = memo.Parent()) {
    parent->SetHeight(parent->Height() + memo.Height() - before);
  }
}

// The "open" verb leaves the choice of program to Windows, so a web address goes to the user's
// default browser.
void TfAbout::SHOpen(const std::u16string& FileName, const std::u16string& Parameters) {
  shell_.ShellExecuteW(nullptr, u"open", FileName, Parameters, u"", platform::kSwShowNormal);
}
