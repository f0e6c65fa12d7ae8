// The bar's hook for OLE drags: drop targets receive the bar's current
// character, asked of the bar afresh at every request.
#pragma once

#include <functional>
#include <string>

#include "dragsource/DragSource.h"

class BarDragPayload : public DragHook {
 public:
  // `owner` must outlive the hook; `currentCharacter` answers the bar's
  // current character whenever it is called.
  BarDragPayload(ui::TForm& owner, std::function<std::u16string()> currentCharacter,
                 platform::IOleSystem& oleSystem);

  // Serves the current character as it is at the moment of the request:
  // nothing of it is kept from the start of the drag. The drag itself and
  // the formats offered are the hook's: one drag of fresh objects, the text
  // formats with the content aspect.
  com::HRESULT DoGetData(const com::FORMATETC& formatetc, com::STGMEDIUM& medium) override;

 private:
  std::function<std::u16string()> currentCharacter_;
};
