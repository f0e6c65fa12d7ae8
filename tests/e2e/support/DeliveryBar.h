// The live bar as the tests of character delivery drive it: the cell я, the
// window the bar is to type into, and the end of a click's delivery.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "LiveBar.h"
#include "SpyWindow.h"

namespace quorbel::e2e {

// The keys of one Alt code as the window with the focus receives them: Alt
// held over the digits on the numeric keypad (such as "01103" for я). The
// scan codes are the ones this system's keyboard layout gives the keys.
std::vector<std::string> AltCodeKeys(const std::string& digits);
// Those of я (1103).
std::vector<std::string> AltCodeKeysOfYa();

class DeliveryBar : public LiveBar {
 protected:
  static constexpr std::size_t kYa = 32;  // the cell я, counted from 0

  void SetUp() override;

  // The number of cells the started bar must show: the Russian bar's 36
  // unless a test starts it with another alphabet.
  std::size_t cellCount_ = 36;

  POINT CellCentre(std::size_t index) const;
  // A point of the bar's own surface above the first cell, in no cell.
  POINT OffTheCells() const;
  // Moves a window of another program beside the bar, clear of it, and
  // waits until it has moved.
  testing::AssertionResult PlaceBesideBar(HWND window) const;
  // Starts Wine's Notepad, its window (`editor`, of the class Notepad) with
  // its edit control (`edit`) placed beside the bar.
  testing::AssertionResult OpenNotepadBesideBar(std::unique_ptr<LaunchedProcess>& notepad,
                                                HWND& editor, HWND& edit) const;

  // Activates the window and waits until the bar has seen it in front: the
  // bar looks at the foreground window every 400 ms, and there is no asking
  // it what it saw, so the window must stay in front for two such periods.
  testing::AssertionResult MakeLastForeground(HWND window) const;

  // Clicks я and waits for the end of the delivery into the spy, which must
  // be the window the bar types into: the spy gains the focus during the
  // delivery, and the cells are enabled again once it is over. `keys` gets
  // the keys the spy received since its log line `from`.
  testing::AssertionResult ClickYaInto(const SpyWindow& spy, std::size_t from,
                                       std::vector<std::string>& keys) const;
  // The same wait for a delivery that a press released since the spy's log
  // line `released` set off.
  testing::AssertionResult DeliveredInto(const SpyWindow& spy, std::size_t released,
                                         std::size_t from, std::vector<std::string>& keys) const;
  // Nothing tells from outside that a release delivered nothing. A check
  // that it did not ends on a marker: once the bar's click delay has passed
  // (scaled where the bar runs emulated), a click on the marker cell а, which
  // must type into the spy. What the release set off came before it, so
  // `keys`, the keys the spy received since its log line `from`, hold the
  // marker's Alt code alone when the release delivered nothing.
  testing::AssertionResult ClickMarkerInto(const SpyWindow& spy, std::size_t from,
                                           std::vector<std::string>& keys) const;
  static std::vector<std::string> AltCodeKeysOfMarker();
  // The click delay alone, for a check whose marker is of its own.
  static testing::AssertionResult WaitOutTheClickDelay();
  static constexpr std::size_t kMarker = 0;  // the cell а
};

}  // namespace quorbel::e2e
