// A scripted drag: the drag loop's questions to the drop source, then a drop
// target that enumerates the formats, asks for data, reads and frees each
// block it gets, and may keep a reference to the data object.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "base/ComTypes.h"
#include "platform/OleSystem.h"

namespace headless {

struct SimDropTarget {
  // Effects the loop reports to GiveFeedback before the first key state.
  std::vector<com::DWORD> feedbackEffects;
  // Escape flag and key state of each QueryContinueDrag, in turn, while the
  // source answers S_OK. The drag drops when it answers DRAGDROP_S_DROP and
  // is cancelled otherwise, also when the states run out.
  std::vector<std::pair<com::BOOL, com::DWORD>> keyStates = {{0, com::MK_LBUTTON}, {0, 0}};
  // On a drop: list the formats first.
  bool enumerate = false;
  // On a drop: each is passed to QueryGetData and then to GetData.
  std::vector<com::FORMATETC> requests;
  // On a drop: keep one reference to the data object after the drag.
  bool keepDataObject = false;
  // On a drop: keep a fresh format enumerator of the data object.
  bool keepEnumerator = false;
  // The effect a drop ends with.
  com::DWORD dropEffect = com::DROPEFFECT_COPY;
};

// A medium as the target received it, its block already freed.
struct SimReceived {
  com::DWORD tymed = com::TYMED_NULL;
  bool hasBlock = false;
  bool ownedByTarget = false;  // pUnkForRelease was null
  std::vector<std::uint8_t> bytes;
};

struct SimDragLog {
  com::DWORD okEffects = 0;
  std::vector<com::HRESULT> feedbackAnswers;
  std::vector<com::HRESULT> continueAnswers;
  std::vector<com::FORMATETC> enumerated;
  std::vector<com::HRESULT> queryAnswers;
  std::vector<com::HRESULT> getAnswers;
  std::vector<SimReceived> received;  // one per successful GetData
  // References held on each object by others than the target, at the end
  // of the drag loop.
  com::ULONG dataObjectReferences = 0;
  com::ULONG dropSourceReferences = 0;
  // The references kept after the drag; the test releases them.
  com::IDataObject* keptDataObject = nullptr;
  com::IEnumFORMATETC* keptEnumerator = nullptr;
};

// Plays `target` on `data` and `source`, as DoDragDrop would, and stores the
// final effect into *effect.
com::HRESULT PlayDrag(platform::IOleSystem& system, const SimDropTarget& target,
                      com::IDataObject* data, com::IDropSource* source, com::DWORD* effect,
                      SimDragLog& log);

}  // namespace headless
