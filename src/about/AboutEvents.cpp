// What the About window does when it is activated, clicked, pointed at and
// closed, and when its splash time is over.
#include "about/AboutTexts.h"
#include "about/AboutWindow.h"
#include "core/BarState.h"

// The taskbar button belongs to the application's window; it goes whenever
// the About window is activated. Only the splash showing closes by itself.
void TfAbout::FormActivate(ui::TObject* /*Sender*/) {
  os_.ShowWindow(Application().Handle(), platform::kSwHide);
  if (!barState.aboutShown) timerCloseAbout->SetEnabled(true);
}

void TfAbout::timerCloseAboutTimer(ui::TObject* /*Sender*/) {
  timerCloseAbout->SetEnabled(false);
  CloseWithHourglass();
}

void TfAbout::CloseWithHourglass() {
  Application().SetScreenCursor(ui::crHourGlass);
  Close();
}

void TfAbout::FormClick(ui::TObject* /*Sender*/) {
  timerCloseAbout->SetEnabled(false);
  CloseWithHourglass();
}

void TfAbout::imgIconClick(ui::TObject* Sender) {
  FormClick(Sender);
}

void TfAbout::lblTitleClick(ui::TObject* Sender) {
  FormClick(Sender);
}

void TfAbout::lblCopyrightClick(ui::TObject* Sender) {
  FormClick(Sender);
}

void TfAbout::memAboutClick(ui::TObject* Sender) {
  FormClick(Sender);
}

void TfAbout::lblAbout2Click(ui::TObject* Sender) {
  FormClick(Sender);
}

void TfAbout::lblAbout1Click(ui::TObject* /*Sender*/) {
  timerCloseAbout->SetEnabled(false);
  SHOpen(OtherLanguagesAddress(), u"");
  CloseWithHourglass();
}

void TfAbout::imgZeltovarLogoClick(ui::TObject* /*Sender*/) {
  timerCloseAbout->SetEnabled(false);
  SHOpen(HomePageAddress(), u"");
  CloseWithHourglass();
}

void TfAbout::lblLinkMouseMove(ui::TObject* /*Sender*/, ui::TShiftState /*Shift*/, int /*X*/,
                               int /*Y*/) {
  Application().SetScreenCursor(ui::crHandPoint);
}

void TfAbout::imgZeltovarLogoMouseMove(ui::TObject* /*Sender*/, ui::TShiftState /*Shift*/,
                                       int /*X*/, int /*Y*/) {
  Application().SetScreenCursor(ui::crHandPoint);
}

void TfAbout::FormMouseMove(ui::TObject* /*Sender*/, ui::TShiftState /*Shift*/, int /*X*/,
                            int /*Y*/) {
  Application().SetScreenCursor(ui::crDefault);
}

// Every way of closing ends here, the caption's close box and the system
// menu included: a splash closed that way must not leave its timer running,
// or the timer would later close a showing from the About button.
void TfAbout::FormClose(ui::TObject* /*Sender*/, ui::TCloseAction& /*Action*/) {
  timerCloseAbout->SetEnabled(false);
  Application().SetScreenCursor(ui::crDefault);
}
