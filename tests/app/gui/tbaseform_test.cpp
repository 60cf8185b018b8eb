/*
 * These tests drive the hidden main window through real timers and the message loop. The start
 * timer runs acRun once and closes the window, and a run that throws is shown in one box and still
 * closes it. Errors that reach the loop show their code, and the window builds its own application
 * object. Construction is checked too: a localization error escapes it with no hook left on the
 * application, and a folder named like a course file does not stop it. Each test gets an
 * installation and records message boxes in Boxes instead of showing them.
 */
#include "app/gui/tbaseform.h"

#include <gtest/gtest.h>

#include <QTest>

#include <filesystem>
#include <string>

#include "resources/pictures/picture.h"
#include "resources/windowparts.h"
#include "support/guiapplication.h"
#include "support/installation.h"
#include "support/messageboxes.h"
#include "toolkit/codepage.h"
#include "toolkit/exception.h"
#include "toolkit/gui/action.h"
#include "toolkit/gui/timer.h"

namespace {

class BaseFormTest : public testing::Test {
protected:
  Installation Program;
  MessageBoxes Boxes;
};

TEST_F(BaseFormTest, TheStartTimerRunsTheRunOnceAndClosesTheWindow) {
  TOwnedPtr<TBaseForm> form(new TBaseForm(nullptr));
  EXPECT_EQ(form->Name(), "BaseForm");
  EXPECT_EQ(form->StartTimer->Interval(), 100);
  int runs = 0;
  form->acRun->OnExecute = [&](TObject*) { ++runs; };
  form->Show();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !form->Visible(); }, 5000));
  // After the window hides, another 300 ms lets about three more 100 ms ticks pass, so a timer
  // left enabled would push runs above 1.
  QTest::qWait(300);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(form->StartTimer->Enabled());
  EXPECT_TRUE(Boxes.Shown.empty());
}

// The first windows' pictures are decoded while the start timer runs, and a window that goes
// before that is done waits for it: a worker left running would decode while the program's
// static objects are taken down.
TEST_F(BaseFormTest, TheFirstWindowsArePreparedAheadAndAWindowThatGoesWaitsForIt) {
  {
    TOwnedPtr<TBaseForm> form(new TBaseForm(nullptr));
    // With the timer off, the window goes at once while its worker may still be decoding. Leaving
    // the block destroys the form, and its std::jthread member joins in its destructor.
    form->StartTimer->setEnabled(false);
  }
  const size_t decoded = SharedPicturesDecoded();
  DecodeAccountPictures();
  // A second pass decodes nothing new, which holds only if the worker finished every account
  // picture before the form was gone.
  EXPECT_EQ(SharedPicturesDecoded(), decoded);
}

TEST_F(BaseFormTest, ARunThatFailsIsShownAndTheWindowClosesJustTheSame) {
  TOwnedPtr<TBaseForm> form(new TBaseForm(nullptr));
  form->acRun->OnExecute = [&](TObject*) { throw Exception("A5F26994/F Logic error"); };
  form->Show();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !form->Visible(); }, 5000));
  ASSERT_EQ(Boxes.Shown.size(), 1u);
  // The box text is "#" followed by the code before the slash, and the words after the slash are
  // not shown.
  EXPECT_EQ(Boxes.Shown[0].Text, "#A5F26994");
  EXPECT_EQ(Boxes.Shown[0].Type, mtError);
}

TEST_F(BaseFormTest, EveryErrorThatReachesTheLoopShowsItsCode) {
  struct Case {
    const char* name;
    std::function<void()> raise;
    std::string box;
  };
  // Errors without such a code, here a conversion error and a thrown C string, show "#" alone.
  const Case cases[] = {
      {"a coded error", [] { throw Exception("4C3B0DCB/F No base"); }, "#4C3B0DCB"},
      {"a coded error without text", [] { throw Exception("ED1C88A5/C"); }, "#ED1C88A5"},
      {"a conversion error", [] { throw EConvertError("'x' is not a valid integer value"); }, "#"},
      {"a plain text", [] { throw "766A655C"; }, "#"},
  };
  TOwnedPtr<TBaseForm> form(new TBaseForm(nullptr));
  form->StartTimer->setEnabled(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Boxes.Shown.clear();
    // Dispatch runs the raise through the application, so the exception reaches the window's
    // handler instead of the test.
    Application->Dispatch(form.get(), c.raise);
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, c.box);
  }
}

TEST_F(BaseFormTest, TheMainWindowBuildsAndOwnsANewApplicationObject) {
  Program.Localize("[TLomtak]\r\nVersion=Own %VERSION%\r\n");
  TOwnedPtr<TBaseForm> form(new TBaseForm(nullptr));
  form->StartTimer->setEnabled(false);
  ASSERT_NE(dynamic_cast<TLomtak*>(form->getRoot()), nullptr);
  EXPECT_NE(form->getRoot(), &Program.root());
  // rfind with position 0 checks that the message starts with "Own ", which comes from the
  // localized text and not from Program.root().
  EXPECT_EQ(form->getRoot()->getMessage("Version").rfind("Own ", 0), 0u);
}

TEST_F(BaseFormTest, AnErrorWhileTheMainWindowIsBuiltEscapesTheConstruction) {
  Program.Localize("[General]\r\nCharset=Cyrillic\r\n");
  EXPECT_THROW(TBaseForm form(nullptr), EConvertError);
  // Nothing of the half-built window is left hooked on the application.
  EXPECT_FALSE(Application->OnException);
}

// A folder named like a course file is no course: the program starts.
TEST_F(BaseFormTest, AFolderNamedLikeACourseFileDoesNotStopTheStart) {
  std::filesystem::create_directories(Program.getCoursesDir() + "/Broken.Base");
  EXPECT_NO_THROW(TBaseForm form(nullptr));
}

}  // namespace
