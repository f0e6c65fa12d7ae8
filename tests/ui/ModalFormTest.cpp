// Showing a form modally and closing forms, on the headless backend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessBackend.h"
#include "ui/TApplication.h"
#include "ui/TForm.h"

namespace {

class ModalForm : public ::testing::Test {
 protected:
  ModalForm() {
    // The form created first acts as the main form: closing it terminates the application, while
    // closing the others only hides them.
    application.CreateForm(main);
    application.CreateForm(other);
    application.CreateForm(dialog);
    // The handler logs each question and answers with closeAction as it stands at that moment, so
    // a test can change the answer between two attempts to close.
    dialog->OnClose = [this](ui::TObject*, ui::TCloseAction& action) {
      log.push_back("close");
      action = closeAction;
    };
  }

  // Handle() makes the window if the form has none yet, so the lookup finds one for a hidden form
  // too.
  bool Disabled(ui::TForm* form) { return backend.Window(form->Handle())->disabledByModal; }

  headless::HeadlessBackend backend;
  ui::TApplication application{backend};
  ui::TForm* main = nullptr;
  ui::TForm* other = nullptr;
  ui::TForm* dialog = nullptr;
  ui::TCloseAction closeAction = ui::TCloseAction::caHide;
  std::vector<std::string> log;
};

TEST_F(ModalForm, ClosingEndsTheLoopAndTheOtherFormsTakeInputAgain) {
  main->Show();
  // Makes main the active form before the dialog opens. The first step then activates the dialog,
  // and the last check shows that main gets its place back.
  application.FormActivated(*main);
  // ShowModal blocks, so whatever happens while it runs is queued here as steps which its loop
  // carries out one after the other.
  backend.modalInput = {[&] {
                          EXPECT_TRUE(dialog->Visible());
                          EXPECT_TRUE(dialog->Modal());
                          EXPECT_TRUE(Disabled(main));
                          EXPECT_FALSE(Disabled(other)) << "hidden windows are left alone";
                          EXPECT_FALSE(Disabled(dialog));
                          application.FormActivated(*dialog);
                          log.push_back("step");
                        },
                        [&] {
                          dialog->Close();
                          EXPECT_TRUE(dialog->Visible()) << "the loop hides it";
                          log.push_back("closed");
                        }};
  EXPECT_EQ(dialog->ShowModal(), ui::mrCancel);
  // Close only sets the modal result while the loop runs. OnClose is asked after the step has
  // returned, which is why "closed" comes before "close".
  EXPECT_EQ(log, (std::vector<std::string>{"step", "closed", "close"}));
  EXPECT_FALSE(dialog->Visible());
  EXPECT_FALSE(dialog->Modal());
  EXPECT_FALSE(Disabled(main));
  EXPECT_EQ(application.ActiveForm(), main) << "the active form is active again";
}

TEST_F(ModalForm, OnCloseMayKeepTheFormAndAModalResultEndsTheLoopToo) {
  closeAction = ui::TCloseAction::caNone;
  // The first step's Close is refused by caNone, which sets the modal result back to mrNone and
  // keeps the loop going. The second step sets a result directly, and OnClose is asked about that
  // too, hence two entries in the log.
  backend.modalInput = {[&] { dialog->Close(); },
                        [&] {
                          EXPECT_TRUE(dialog->Visible());
                          EXPECT_EQ(dialog->ModalResult(), ui::mrNone);
                          closeAction = ui::TCloseAction::caHide;
                          dialog->SetModalResult(ui::mrClose);
                        }};
  EXPECT_EQ(dialog->ShowModal(), ui::mrClose);
  EXPECT_EQ(log, (std::vector<std::string>{"close", "close"}));
  EXPECT_FALSE(dialog->Visible());
}

TEST_F(ModalForm, TerminatingTheApplicationEndsTheLoopWithoutOnClose) {
  main->Show();
  // Termination cannot be refused: the loop ends with mrCancel and without asking OnClose, yet it
  // still hides the dialog and enables main again.
  backend.modalInput = {[&] { application.Terminate(); }};
  EXPECT_EQ(dialog->ShowModal(), ui::mrCancel);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(Disabled(main));
  EXPECT_FALSE(dialog->Visible());
}

TEST_F(ModalForm, AModalLoopInsideAnotherKeepsEachLoopsWindows) {
  main->Show();
  backend.modalInput = {[&] {
    // Replacing the queue from inside a step gives the inner loop its own input. Once that is used
    // up, the outer loop finds no step left and its form is closed.
    backend.modalInput = {[&] {
      EXPECT_TRUE(Disabled(main));
      EXPECT_TRUE(Disabled(dialog));
      other->Close();
    }};
    other->ShowModal();
    // The inner loop enables only what it disabled itself. The dialog takes input again, while
    // main stays disabled on behalf of the outer loop.
    EXPECT_FALSE(Disabled(dialog));
    EXPECT_TRUE(Disabled(main));
  }};
  dialog->ShowModal();
  EXPECT_FALSE(Disabled(main));
  EXPECT_FALSE(other->Visible());
  EXPECT_EQ(log, (std::vector<std::string>{"close"}))
      << "the outer one closed when nothing was left to happen";
}

TEST_F(ModalForm, ItOpensAboveAShownStayOnTopFormAndGoesBackAfterwards) {
  main->SetFormStyle(ui::TFormStyle::fsStayOnTop);
  const auto topmost = [&](ui::TForm* form) {
    return (backend.Window(form->Handle())->styles.exStyle & ui::styles::ExTopmost) != 0;
  };
  // The dialog becomes topmost only if the stay-on-top form is visible, since otherwise nothing
  // could cover it. Just the window's extended style changes for the time of the showing; the
  // FormStyle property stays fsNormal.
  for (const bool mainShown : {false, true}) {
    SCOPED_TRACE(mainShown);
    main->SetVisible(mainShown);
    backend.modalInput = {[&] {
      EXPECT_EQ(topmost(dialog), mainShown);
      dialog->Close();
    }};
    dialog->ShowModal();
    EXPECT_FALSE(topmost(dialog));
    EXPECT_EQ(dialog->FormStyle(), ui::TFormStyle::fsNormal);
  }
}

TEST_F(ModalForm, OutsideAModalShowingOnCloseDecidesBetweenHidingAndNothing) {
  dialog->Show();
  closeAction = ui::TCloseAction::caNone;
  dialog->Close();
  EXPECT_TRUE(dialog->Visible());
  closeAction = ui::TCloseAction::caHide;
  dialog->Close();
  EXPECT_FALSE(dialog->Visible());
  EXPECT_FALSE(application.Terminated());

  // The main form's OnClose can hold back the end of the application in the same way. Without a
  // handler, closing it terminates.
  main->OnClose = [](ui::TObject*, ui::TCloseAction& action) { action = ui::TCloseAction::caNone; };
  main->Close();
  EXPECT_FALSE(application.Terminated());
  main->OnClose = nullptr;
  main->Close();
  EXPECT_TRUE(application.Terminated());
}

}  // namespace
