// "Reopen where it was": the bar keeps its place, orientation and size when
// it ends, and takes them again at the next start.
#include "bar/BarWindow.h"
#include "core/BarState.h"
#include "core/PlaceSetting.h"

void Tfm_Main::ReopenWhereItWas() {
  const std::optional<TBarPlace> place = ReadBarPlace(os_);
  if (!place) return;
  SetNewButtonSize(place->buttonSize);
  ResizeCells();
  if (place->vertical) {
    ShowBarVertical();
  } else {
    ShowBarHorizontal();
  }
  const std::optional<ui::TPoint> corner =
      ReopeningCorner(*place, {Width(), Height()}, Backend().WorkAreas());
  if (!corner) return;
  SetPosition(ui::TPosition::poDesigned);
  SetBounds(corner->X, corner->Y, Width(), Height());
}

// A place that cannot be kept changes nothing for this run.
void Tfm_Main::KeepPlace() {
  const ui::TRect work = Backend().WorkAreaFor(BoundsRect());
  StoreBarPlace(os_, {{work.Left, work.Top},
                      {Left() - work.Left, Top() - work.Top},
                      FVertical,
                      static_cast<std::uint8_t>(FCellEdge)});
}

// Turned on, the place is kept at once, so that it holds even if the
// program does not end of its own accord.
void Tfm_Main::mniReopenWhereItWasClick(ui::TObject* /*Sender*/) {
  FReopenWhereItWas = !FReopenWhereItWas;
  StoreReopenWhereItWas(os_, FReopenWhereItWas);
  if (FReopenWhereItWas) KeepPlace();
}
