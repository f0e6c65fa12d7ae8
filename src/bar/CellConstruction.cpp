#include "bar/BarWindow.h"
#include "core/BarState.h"

// Builds cell k: a panel on the bar window holding one self-sizing static
// text. Size, position, character and colours come later.
void Tfm_Main::BuildCell(int k) {
  auto* panel = new ui::TPanel(this);
  panel->SetParent(this);
  panel->SetBevelOuter(ui::TBevelCut::bvNone);
  panel->SetBevelWidth(1);
  panel->SetBorderWidth(0);
  panel->SetParentBackground(false);
  panel->SetParentColor(false);
  panel->SetCaption(u"");
  panel->OnMouseDown = [this](ui::TObject* sender, ui::TMouseButton button, ui::TShiftState shift,
                              int x, int y) { txs_MouseDown(sender, button, shift, x, y); };
  panel->OnDblClick = [this](ui::TObject* sender) { etxs_DblClick(sender); };
  panel->SetVisible(true);
  panel->SetEnabled(true);

  auto* text = new ui::TStaticText(panel);
  text->SetParent(panel);
  text->SetAlignment(ui::TAlignment::taCenter);
  text->SetAutoSize(true);
  text->SetBiDiMode(ui::TBiDiMode::bdLeftToRight);
  text->SetColor(ui::clBtnFace);
  text->SetParentBiDiMode(false);
  text->SetTabOrder(0);
  text->SetShowHint(true);
  text->SetVisible(true);
  text->SetTag(0);
  text->SetParentFont(false);
  text->SetParentColor(false);
  text->SetParentShowHint(false);
  text->Font().SetPitch(ui::TFontPitch::fpFixed);
  text->Font().SetName(u"Microsoft Sans Serif");
  text->Font().SetColor(ui::clWhite);
  text->SetEnabled(true);
  text->OnMouseDown = [this](ui::TObject* sender, ui::TMouseButton button, ui::TShiftState shift,
                             int x, int y) { tx_MouseDown(sender, button, shift, x, y); };
  text->OnDblClick = [this](ui::TObject* sender) { etx_DblClick(sender); };
  text->SetTransparent(false);

  barState.cellPanels[k] = panel;
  barState.cellTexts[k] = text;
}
