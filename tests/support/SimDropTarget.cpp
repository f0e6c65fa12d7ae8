/*
 * Plays a whole drag in one call: it puts the scripted effects and key states to the drop source
 * and, on a drop, acts as the target that asks for data and reads it. The answers go into the
 * SimDragLog, as do the references the target is told to keep.
 */
#include "support/SimDropTarget.h"

#include <cstring>

namespace headless {
namespace {

// AddRef and Release cancel out, and Release answers the count that remains, which is the count
// before the call.
com::ULONG ReferencesHeldByOthers(com::IUnknown* object) {
  object->AddRef();
  return object->Release();
}

// Reads the medium as a target does and frees the block it owns.
SimReceived Receive(platform::IOleSystem& system, const com::STGMEDIUM& medium) {
  SimReceived received;
  received.tymed = medium.tymed;
  received.hasBlock = medium.hGlobal != nullptr;
  // By OLE's rule a null pUnkForRelease makes the receiver the owner of the block, who must free
  // it.
  received.ownedByTarget = medium.pUnkForRelease == nullptr;
  if (medium.tymed != com::TYMED_HGLOBAL || medium.hGlobal == nullptr) return received;
  received.bytes.resize(system.GlobalSize(medium.hGlobal));
  const void* address = system.GlobalLock(medium.hGlobal);
  // When the lock fails, bytes keeps the block's size but holds zeros, and an owned block is still
  // freed.
  if (address != nullptr) {
    std::memcpy(received.bytes.data(), address, received.bytes.size());
    system.GlobalUnlock(medium.hGlobal);
  }
  if (received.ownedByTarget) system.GlobalFree(medium.hGlobal);
  return received;
}

void ListFormats(com::IDataObject* data, SimDragLog& log) {
  com::IEnumFORMATETC* formats = nullptr;
  if (data->EnumFormatEtc(com::DATADIR_GET, &formats) != com::S_OK) return;
  com::FORMATETC format{};
  com::ULONG fetched = 0;
  while (formats->Next(1, &format, &fetched) == com::S_OK) log.enumerated.push_back(format);
  formats->Release();
}

}  // namespace

com::HRESULT PlayDrag(platform::IOleSystem& system, const SimDropTarget& target,
                      com::IDataObject* data, com::IDropSource* source, com::DWORD* effect,
                      SimDragLog& log) {
  for (const com::DWORD feedback : target.feedbackEffects) {
    log.feedbackAnswers.push_back(source->GiveFeedback(feedback));
  }
  com::HRESULT answer = com::S_OK;
  for (const auto& [escape, keys] : target.keyStates) {
    answer = source->QueryContinueDrag(escape, keys);
    log.continueAnswers.push_back(answer);
    if (answer != com::S_OK) break;
  }
  // Counted before the target takes any reference to keep, so that keepDataObject and
  // keepEnumerator do not raise the numbers.
  log.dataObjectReferences = ReferencesHeldByOthers(data);
  log.dropSourceReferences = ReferencesHeldByOthers(source);
  if (answer != com::DRAGDROP_S_DROP) {
    *effect = com::DROPEFFECT_NONE;
    return com::DRAGDROP_S_CANCEL;
  }
  if (target.enumerate) ListFormats(data, log);
  // Each request is a copy, because both calls take a pointer to a FORMATETC they could change.
  // GetData is asked even when QueryGetData refused, so the two answers can be compared.
  for (com::FORMATETC request : target.requests) {
    log.queryAnswers.push_back(data->QueryGetData(&request));
    com::STGMEDIUM medium{};
    const com::HRESULT got = data->GetData(&request, &medium);
    log.getAnswers.push_back(got);
    if (got == com::S_OK) log.received.push_back(Receive(system, medium));
  }
  if (target.keepEnumerator &&
      data->EnumFormatEtc(com::DATADIR_GET, &log.keptEnumerator) != com::S_OK) {
    log.keptEnumerator = nullptr;
  }
  if (target.keepDataObject) {
    data->AddRef();
    log.keptDataObject = data;
  }
  *effect = target.dropEffect;
  return com::DRAGDROP_S_DROP;
}

}  // namespace headless
