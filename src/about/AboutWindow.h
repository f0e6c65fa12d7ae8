// The About window: the program's icon and title, the version line, the
// explanation, the link to the editions in other languages and the maker's
// logo, which links to the maker's home page. Shown modally by the bar, first
// as a splash that closes itself, later from the bar's About button.
#pragma once

#include <string>

#include "platform/Platform.h"
#include "platform/Shell.h"
#include "ui/Controls.h"
#include "ui/TApplication.h"
#include "ui/TForm.h"
#include "ui/TImage.h"
#include "ui/TMemo.h"
#include "ui/TTimer.h"

class TfAbout : public ui::TForm {
 public:
  TfAbout(ui::TApplication& application, platform::IPlatform& os, platform::IShell& shell);

  // Controls, in declaration order.
  ui::TLabel* lblCopyright;
  ui::TLabel* lblAbout2;
  ui::TImage* imgIcon;
  ui::TLabel* lblTitle;
  ui::TLabel* lblAbout1;
  ui::TMemo* memAbout;
  ui::TImage* imgZeltovarLogo;
  ui::TTimer* timerCloseAbout;

  // Opens a document or a web address with the shell; the outcome is not examined.
  void SHOpen(const std::u16string& FileName, const std::u16string& Parameters);

  void FormCreate(ui::TObject* Sender);
  // Takes the program's title again (barState.title) after it changed.
  void Retitle();
  void FormActivate(ui::TObject* Sender);
  void FormClick(ui::TObject* Sender);
  void FormClose(ui::TObject* Sender, ui::TCloseAction& Action);
  void FormMouseMove(ui::TObject* Sender, ui::TShiftState Shift, int X, int Y);
  void imgIconClick(ui::TObject* Sender);
  void lblTitleClick(ui::TObject* Sender);
  void lblCopyrightClick(ui::TObject* Sender);
  void memAboutClick(ui::TObject* Sender);
  void lblAbout1Click(ui::TObject* Sender);
  void lblAbout2Click(ui::TObject* Sender);
  void imgZeltovarLogoClick(ui::TObject* Sender);
  void lblLinkMouseMove(ui::TObject* Sender, ui::TShiftState Shift, int X, int Y);
  void imgZeltovarLogoMouseMove(ui::TObject* Sender, ui::TShiftState Shift, int X, int Y);
  void timerCloseAboutTimer(ui::TObject* Sender);

  // The window's scale changed: sizes, fonts and the logo follow it, and the
  // window is laid out again.
  void FormScaleChanged(ui::TObject* Sender);

  // Places the controls under one another after their texts and makes the
  // window as tall as they need (the last step of the creation).
  void LayOut();

 private:
  // Binds the window's and the controls' events to their handlers.
  void BindEvents();
  // Gives the window and its controls their sizes, fonts and logo at the
  // window's scale.
  void ScaleControls();
  // The program's icon in the image made for the window's scale.
  void ShowIcon();
  // What every click does last: the hourglass, then the window closes.
  void CloseWithHourglass();

  platform::IPlatform& os_;
  platform::IShell& shell_;
};

// Makes a text box exactly as tall as the lines it shows in its font, and
// grows or shrinks its parent by as much.
void FitMemoHeight(ui::TMemo& memo);

extern TfAbout* fAbout;
