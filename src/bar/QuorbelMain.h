// The bar window: its controls, its creation and destruction, and its geometry.
#pragma once

#include "platform/Platform.h"
#include "ui/Controls.h"
#include "ui/TApplication.h"
#include "ui/TForm.h"
#include "ui/TTimer.h"

class Tfm_Main : public ui::TForm {
 public:
  Tfm_Main(ui::TApplication& application, platform::IPlatform& os);

  // Controls, in declaration order.
  ui::TEdit* edx;
  ui::TBitBtn* btnAbout;
  ui::TBitBtn* btnEnd;
  ui::TButton* btnNull;
  ui::TBitBtn* btnMini;
  ui::TTimer* timSendKeys;
  ui::TTimer* timGetAA;
  ui::TStaticText* tx_x;
  ui::TLabel* lblHead;
  ui::TBitBtn* btnChangeCase;

  void FormCreate(ui::TObject* Sender);

  // Geometry.
  void SetNewButtonSize(std::uint8_t bytNBSize);
  void IncreaseBarSize();
  void ReduceBarSize();
  void ResizeCells();
  void CentreCellText(ui::TStaticText& text);
  void ShowBarVertical();
  void ShowBarHorizontal();
  void HideTitlebar();

 private:
  void BuildCell(int k);
  // Applies a preset and lays the bar out again in its orientation.
  void StepToPreset(std::uint8_t target);

  platform::IPlatform& os_;
};

// x + 0.5 truncated toward zero.
int RoundHalfUp(double x);
// The nearest integer, halves to the even neighbour.
int RoundHalfEven(double x);

extern Tfm_Main* fm_Main;
