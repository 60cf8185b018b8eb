// The password prompt, the new-user and the new-password windows, run modally with a person
// typing into them.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "foundation/scrypto.h"
#include "foundation/tinioptions.h"
#include "resources/pictures/picture.h"
#include "resources/windowparts.h"
#include "support/faultyfilesystem.h"
#include "support/guiapplication.h"
#include "support/messageboxes.h"
#include "support/person.h"
#include "support/usersroot.h"
#include "support/windowopener.h"
#include "toolkit/codepage.h"
#include "toolkit/exception.h"
#include "toolkit/gui/action.h"
#include "toolkit/gui/edit.h"
#include "toolkit/gui/image.h"
#include "toolkit/gui/imagecombobox.h"
#include "toolkit/gui/imagelist.h"
#include "toolkit/gui/jpegimage.h"
#include "toolkit/gui/label.h"
#include "toolkit/gui/pngimage.h"
#include "users/gui/taddnewuserform.h"
#include "users/gui/tauthorizationform.h"
#include "users/gui/tloginform.h"
#include "users/gui/tnewpasswordform.h"
#include "users/tuser.h"
#include "users/tusers.h"

namespace {

// Each test gets a users installation with one user, Anna, and records message boxes instead of
// showing them. User counts therefore start at 1 and box counts at 0.
class AccountWindowsTest : public testing::Test {
protected:
  AccountWindowsTest() { anna = users().Add("Anna"); }

  TUsers& users() { return *app.root().getUsers(); }
  // Digest reads the stored password value from the user's options, or "" when there is none. The
  // tests compare it with MD5Hex of the text they expect to have been kept.
  std::string Digest(TUser* user) const {
    return user->getOptions()->ReadString("GENERAL", "Password", "");
  }

  UsersInstallation app;
  MessageBoxes boxes;
  TUser* anna = nullptr;
};

TEST_F(AccountWindowsTest, ThePasswordPromptLetsInOnlyTheRightPassword) {
  anna->setPassword("secret");
  TAuthorizationForm prompt(nullptr, anna);
  EXPECT_EQ(prompt.lbUserName->Caption(), "Anna");
  // The keys are queued with Soon before ShowModal, which returns only once the window closes, so
  // they are typed while the modal loop runs.
  Soon([&] {
    Type("wrong");
    Press(Qt::Key_Return);
    // Said, emptied, and typed again.
    EXPECT_EQ(prompt.edPassword->Text(), "");
    EXPECT_TRUE(prompt.edPassword->Focused());
    Type("secret");
    Press(Qt::Key_Return);
  });
  EXPECT_EQ(prompt.ShowModal(), mrOk);
  // The one wrong try gives exactly one information box. The right password adds none and closes
  // the window with mrOk.
  ASSERT_EQ(boxes.Shown.size(), 1u);
  EXPECT_EQ(boxes.Shown[0].Text, anna->getMessage("PasswordIncorrect"));
  EXPECT_EQ(boxes.Shown[0].Type, mtInformation);
}

// The code page would keep a letter it lacks as "?": typed at the prompt, such a password is a
// wrong one, not the password with "?" in its place. The prompt also guards the change of a
// password and the deletion of a user.
TEST_F(AccountWindowsTest, APasswordTypedWithALetterTheCodePageLacksIsWrong) {
  struct Case {
    const char* name;
    QString typed;
    bool accepted;
  } cases[] = {
      {"TheQuestionMarkItself", "a?b", true},
      {"ALetterTheCodePageLacks", QString::fromUtf8("aüb"), false},
      {"AnEmoji", QString::fromUtf8("a😀b"), false},
      {"AnotherLetter", "axb", false},
  };
  // The stored password is literally "a?b". The ü and emoji cases would equal it only if their
  // missing letter became "?", while "axb" is an ordinary wrong password for comparison.
  anna->setPassword("a?b");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.Shown.clear();
    TAuthorizationForm prompt(nullptr, anna);
    prompt.Show();
    // The text goes straight into the underlying QLineEdit as a QString, so letters outside the
    // code page reach the window unconverted.
    static_cast<QLineEdit*>(prompt.edPassword->Handle())->setText(c.typed);
    // Executing the action without a modal loop leaves ModalResult at mrNone on refusal and sets
    // it to mrOk on acceptance.
    prompt.acOk->Execute();
    EXPECT_EQ(prompt.ModalResult(), c.accepted ? mrOk : mrNone);
    ASSERT_EQ(boxes.Shown.size(), c.accepted ? 0u : 1u);
    if (!c.accepted) {
      EXPECT_EQ(boxes.Shown[0].Text, anna->getMessage("PasswordIncorrect"));
      EXPECT_EQ(prompt.edPassword->Text(), "");
    }
  }
}

TEST_F(AccountWindowsTest, EscAndTheClosePictureCancelEveryWindow) {
  // Each window is shown modally twice, cancelled once by Esc and once by a click on its close
  // picture, so it must open again after a cancel.
  auto closes = [](TForm& window, TImage* close) {
    Soon([] { Press(Qt::Key_Escape); });
    EXPECT_EQ(window.ShowModal(), mrCancel);
    Soon([close] { Click(close); });
    EXPECT_EQ(window.ShowModal(), mrCancel);
  };
  {
    SCOPED_TRACE("password prompt");
    TAuthorizationForm window(nullptr, anna);
    closes(window, window.imClose);
  }
  {
    SCOPED_TRACE("new user");
    TAddNewUserForm window(nullptr, &app.root());
    closes(window, window.imClose);
  }
  {
    SCOPED_TRACE("new password");
    TNewPasswordForm window(nullptr, anna);
    closes(window, window.imClose);
    // A cancelled new-password window gives back no password.
    EXPECT_EQ(window.getNewPassword(), "");
  }
  EXPECT_EQ(users().getCount(), 1);
  EXPECT_TRUE(boxes.Shown.empty());
}

// What is decoded ahead of the program's first windows is all they show, and they show it
// without decoding or copying it again.
TEST_F(AccountWindowsTest, TheLoginAndAccountWindowsShowThePicturesDecodedAheadOfThem) {
  DecodeAccountPictures();
  // The counter is read after the ahead decode, so any decode the four windows did on their own
  // would raise it.
  const size_t decoded = SharedPicturesDecoded();
  TLoginForm login(nullptr, &app.root());
  TAddNewUserForm newUser(nullptr, &app.root());
  TAuthorizationForm prompt(nullptr, anna);
  TNewPasswordForm newPassword(nullptr, anna);
  EXPECT_EQ(SharedPicturesDecoded(), decoded);
  // Equal constBits pointers mean every close picture shares the one decoded image's pixel data.
  // constBits does not detach a QImage, so reading it makes no copy.
  const uchar* close = SharedPicture<TPNGImage>("CLOSE").Image().constBits();
  for (TImage* image : {login.imClose, newUser.imClose, prompt.imClose, newPassword.imClose})
    EXPECT_EQ(image->Picture()->Bitmap()->Image().constBits(), close);
  EXPECT_EQ(login.imBackground->Picture()->Bitmap()->Image().constBits(),
            SharedPicture<TJPEGImage>("LOGIN_BACKGROUND").Image().constBits());
}

TEST_F(AccountWindowsTest, TheNewUserWindowListsEveryAvatarAndCreatesTheUser) {
  TAddNewUserForm window(nullptr, &app.root());
  Soon([&] {
    // The list has one entry per avatar, named by its index from "0" to "107", and the first entry
    // is picked at the start.
    ASSERT_EQ(window.imAvatars->Count(), 108);
    ASSERT_EQ(window.jvAvatars->Items()->Count(), 108);
    EXPECT_EQ(window.jvAvatars->Items()->Strings(0), "0");
    EXPECT_EQ(window.jvAvatars->Items()->Strings(107), "107");
    EXPECT_EQ(window.jvAvatars->ItemIndex(), 0);
    ActiveWindow();
    EXPECT_TRUE(window.edNewUserName->Focused());
    window.jvAvatars->setItemIndex(42);
    // The blanks around "Boris" are dropped, since the user is found below as "Boris".
    Type("  Boris ");
    Press(Qt::Key_Tab);
    Type("pass");
    Press(Qt::Key_Tab);
    Type("pass");
    Press(Qt::Key_Return);
  });
  EXPECT_EQ(window.ShowModal(), mrOk);
  TUser* boris = users().Find("Boris");
  ASSERT_NE(boris, nullptr);
  EXPECT_EQ(boris->getAvatar(), 42);
  // Password and confirmation are equal, so the digest of "pass" is stored and no box appears.
  EXPECT_EQ(Digest(boris), MD5Hex("pass"));
  EXPECT_TRUE(boxes.Shown.empty());
}

// The avatar box's own drop-down: a short list of pictures, 57 pixels wide, rows of 20, no
// numbers; while it is open, Enter picks and Esc closes the list, not the window. The keys
// come to the window as the window system delivers them.
TEST_F(AccountWindowsTest, TheOpenAvatarListTakesEnterAndEscAndShowsOnlyPictures) {
  TAddNewUserForm window(nullptr, &app.root());
  auto* box = qobject_cast<QComboBox*>(window.jvAvatars->Handle());
  QAbstractItemView* list = box->view();
  auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    // Keys go to the window's QWindow, so Qt delivers them to the focused widget or the open popup
    // as it would deliver keys from the window system, not to one chosen widget.
    QTest::keyClick(window.Handle()->windowHandle(), key, modifiers);
  };
  auto open = [&] {
    // Alt+Down opens the combo box's list, and the wait lasts until the list is visible, for up to
    // 2 s.
    press(Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }, 2000));
  };
  Soon([&] {
    ActiveWindow();
    // Shift+Tab moves the focus back from the name edit, where it starts, to the avatar box.
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(window.jvAvatars->Focused());
    open();
    const QRect popup = list->window()->geometry();
    EXPECT_EQ(popup.width(), 57);
    // The popup is shorter than 12 rows of 20 pixels, so it shows only part of the 108 avatars at
    // a time.
    EXPECT_LT(popup.height(), 20 * 12);
    EXPECT_EQ(list->visualRect(box->model()->index(0, 0)).height(), 20);
    // Beside the picture the row is empty: the box draws no number there.
    const QRect row = list->visualRect(box->model()->index(7, 0));
    const QImage drawn = list->viewport()->grab(row).toImage();
    int marks = 0;
    // Columns from 8 pixels past the avatar width up to the row's right edge are compared with the
    // row's top-right pixel, which is taken as the background. Each pixel that differs counts as a
    // mark.
    for (int x = window.imAvatars->Width() + 8; x < drawn.width(); ++x)
      for (int y = 0; y < drawn.height(); ++y)
        marks += drawn.pixel(x, y) != drawn.pixel(drawn.width() - 1, 0);
    EXPECT_EQ(marks, 0);

    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
    // Down then Return picks the second avatar, index 1, and closes only the list; the window
    // stays open with mrNone.
    EXPECT_EQ(window.jvAvatars->ItemIndex(), 1);
    EXPECT_EQ(window.ModalResult(), mrNone);
    open();
    press(Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(window.ModalResult(), mrNone);
    EXPECT_TRUE(boxes.Shown.empty());
    // With the list closed, this Esc goes to the window and cancels it, which ShowModal below
    // returns as mrCancel.
    press(Qt::Key_Escape);
  });
  EXPECT_EQ(window.ShowModal(), mrCancel);
  EXPECT_EQ(users().getCount(), 1);
}

TEST_F(AccountWindowsTest, TheNewUserWindowSaysWhatIsWrongAndStaysOpen) {
  struct Case {
    const char* name;
    std::string user, password, confirmation;
    const char* message;
    // Only differing passwords empty both password edits; every other refusal keeps what was
    // typed.
    bool passwordsEmptied;
  } cases[] = {
      {"Empty", "", "", "", "Error.UserNameIsRequired", false},
      {"Blanks", "   ", "", "", "Error.UserNameIsRequired", false},
      {"Taken", " Anna ", "x", "x", "Error.UserAlreadyExists", false},
      {"Unsafe", "../x", "", "", "Error.UserNameIsNotAllowed", false},
      {"Dots", "..", "", "", "Error.UserNameIsNotAllowed", false},
      {"Slash", "a/b", "", "", "Error.UserNameIsNotAllowed", false},
      {"Hidden", ".Anna", "", "", "Error.UserNameIsNotAllowed", false},
      {"Differ", "Boris", "one", "two", "Error.PasswordConfirmationIncorrect", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.Shown.clear();
    TAddNewUserForm window(nullptr, &app.root());
    window.Show();
    window.edNewUserName->setText(c.user);
    window.edPassword->setText(c.password);
    window.edPasswordConfirmation->setText(c.confirmation);
    window.acCreateUser->Execute();
    EXPECT_EQ(window.ModalResult(), mrNone);
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text, window.getMessage(c.message));
    EXPECT_EQ(window.edNewUserName->Text(), c.user);
    EXPECT_EQ(window.edPassword->Text(), c.passwordsEmptied ? "" : c.password);
    EXPECT_EQ(window.edPasswordConfirmation->Text(), c.passwordsEmptied ? "" : c.confirmation);
    EXPECT_EQ(users().getCount(), 1);
  }
}

// "Zoë" would become "Zo?": the window texts, the user list and the profile folder hold the
// name in the system code page, and a folder name in UTF-8 has at most 255 bytes.
TEST_F(AccountWindowsTest, ANameThatCannotBeKeptExactlyIsRefusedNotChanged) {
  QString cyrillic;
  // 128 copies of U+0416, each two bytes in UTF-8, make 256 bytes, one more than a folder name may
  // hold. The 127 letters below give 254 bytes and are accepted.
  for (int i = 0; i < 128; ++i) cyrillic += QChar(0x0416);
  struct Case {
    const char* name;
    QString typed;
  } cases[] = {
      {"NotInTheCodePage", QString::fromUtf8("Zoë")},
      {"NotInTheCodePageEither", QString::fromUtf8("李")},
      {"TooLongForAFolderInUtf8", cyrillic},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.Shown.clear();
    TAddNewUserForm window(nullptr, &app.root());
    window.Show();
    auto* edit = static_cast<QLineEdit*>(window.edNewUserName->Handle());
    edit->setText(c.typed);
    window.acCreateUser->Execute();
    EXPECT_EQ(window.ModalResult(), mrNone);
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text, window.getMessage("Error.UserNameCannotBeKept"));
    // The refused name stays in the edit exactly as typed and is not replaced by its code-page
    // form.
    EXPECT_EQ(edit->text(), c.typed);
    EXPECT_EQ(users().getCount(), 1);
  }
  // One letter less fits.
  TAddNewUserForm window(nullptr, &app.root());
  window.Show();
  static_cast<QLineEdit*>(window.edNewUserName->Handle())->setText(cyrillic.left(127));
  window.acCreateUser->Execute();
  EXPECT_EQ(window.ModalResult(), mrOk);
  EXPECT_EQ(users().getCount(), 2);
}

TEST_F(AccountWindowsTest, ANewUserThatCannotBeSavedIsSaidAndNotMade) {
  TAddNewUserForm window(nullptr, &app.root());
  window.Show();
  window.edNewUserName->setText("Boris");
  window.edPassword->setText("pass");
  window.edPasswordConfirmation->setText("pass");
  {
    FaultyFileSystem disk;
    // FillAfter(0) makes writes fail from the first byte while `disk` lives, and leaving the block
    // gives the room back.
    disk.FillAfter(0);
    window.acCreateUser->Execute();
  }
  EXPECT_EQ(window.ModalResult(), mrNone);
  ASSERT_EQ(boxes.Shown.size(), 1u);
  EXPECT_EQ(boxes.Shown[0].Text, window.getMessage("Error.UserNotSaved"));
  EXPECT_EQ(boxes.Shown[0].Type, mtInformation);
  EXPECT_EQ(users().Find("Boris"), nullptr);
  // The name and the password stay in the edits, so the same Execute can simply be tried again.
  EXPECT_EQ(window.edNewUserName->Text(), "Boris");
  EXPECT_EQ(window.edPassword->Text(), "pass");
  // With room on the disk again the same try makes the user.
  window.acCreateUser->Execute();
  EXPECT_EQ(window.ModalResult(), mrOk);
  ASSERT_NE(users().Find("Boris"), nullptr);
  EXPECT_TRUE(users().Find("Boris")->CheckPassword("pass"));
}

// Another copy of the program on the same data folder made the user since this window opened.
TEST_F(AccountWindowsTest, AUserAnotherCopyMadeMeanwhileIsSaidToExist) {
  TAddNewUserForm window(nullptr, &app.root());
  window.Show();
  window.edNewUserName->setText("Dan");
  window.edPassword->setText("second");
  window.edPasswordConfirmation->setText("second");
  // `other` is a second root on the same data, so the window's own list does not yet hold Dan.
  TUsersRoot other;
  ASSERT_NE(other.getUsers()->Add("Dan", "first"), nullptr);
  window.acCreateUser->Execute();
  EXPECT_EQ(window.ModalResult(), mrNone);
  ASSERT_EQ(boxes.Shown.size(), 1u);
  EXPECT_EQ(boxes.Shown[0].Text, window.getMessage("Error.UserAlreadyExists"));
  // The window's list lacks Dan until Rebuild reads the data again. Dan then appears with the
  // other copy's password, not overwritten by "second".
  EXPECT_EQ(users().Find("Dan"), nullptr);
  app.Rebuild();
  ASSERT_NE(users().Find("Dan"), nullptr);
  EXPECT_TRUE(users().Find("Dan")->CheckPassword("first"));
}

TEST_F(AccountWindowsTest, ANewUserWithoutPasswordGetsTheDigestOfTheEmptyText) {
  TAddNewUserForm window(nullptr, &app.root());
  window.Show();
  window.edNewUserName->setText(FromUtf8("Пётр"));
  window.acCreateUser->Execute();
  EXPECT_EQ(window.ModalResult(), mrOk);
  TUser* pyotr = users().Find(FromUtf8("Пётр"));
  ASSERT_NE(pyotr, nullptr);
  EXPECT_EQ(Digest(pyotr), MD5Hex(""));
  // The avatar list was never touched, so the user keeps index 0, the entry picked at the start.
  EXPECT_EQ(pyotr->getAvatar(), 0);
}

TEST_F(AccountWindowsTest, TheNewPasswordWindowTakesTwoEqualTexts) {
  struct Case {
    const char* name;
    std::string password, confirmation;
    bool accepted;
  } cases[] = {
      {"Equal", "new", "new", true},
      {"BothEmpty", "", "", true},
      {"Differ", "new", "New", false},
  };
  // "new" against "New" is refused, so the comparison tells letter case apart; two empty texts are
  // equal and accepted.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.Shown.clear();
    TNewPasswordForm window(nullptr, anna);
    EXPECT_EQ(window.lbUserName->Caption(), "Anna");
    window.Show();
    window.edPassword->setText(c.password);
    window.edPasswordConfirmation->setText(c.confirmation);
    window.acOk->Execute();
    EXPECT_EQ(window.ModalResult(), c.accepted ? mrOk : mrNone);
    // An accepted window hands back the typed password through getNewPassword, and a refused one
    // gives "".
    EXPECT_EQ(window.getNewPassword(), c.accepted ? c.password : "");
    ASSERT_EQ(boxes.Shown.size(), c.accepted ? 0u : 1u);
    if (c.accepted) continue;
    EXPECT_EQ(boxes.Shown[0].Text, FromUtf8("Содержание полей не совпадает.\r\n"
                                            "Пожалуйста, попробуйте еще раз."));
    EXPECT_EQ(window.edPassword->Text(), "");
    EXPECT_EQ(window.edPasswordConfirmation->Text(), "");
  }
  // The window keeps the password; storing it is its caller's.
  EXPECT_EQ(Digest(anna), MD5Hex(""));
}

// A letter the code page lacks would be digested as "?": "pässword" and "pëssword" would be one
// password, and "p?ssword" would open both.
TEST_F(AccountWindowsTest, APasswordThatCannotBeKeptExactlyIsRefused) {
  // The third case types the text that the code page would make of "pëssword" against the real
  // letter, and it is still refused. Only the Cyrillic pair is accepted.
  struct Case {
    const char* name;
    QString password, confirmation;
    bool accepted;
  } cases[] = {
      {"NotInTheCodePage", QString::fromUtf8("pässword"), QString::fromUtf8("pässword"), false},
      {"TwoThatWouldBeOne", QString::fromUtf8("pässword"), QString::fromUtf8("pëssword"), false},
      {"AsTheCodePageWouldStoreIt", "p?ssword", QString::fromUtf8("pëssword"), false},
      {"Cyrillic", QString::fromUtf8("пароль"), QString::fromUtf8("пароль"), true},
  };
  // Setting the text on the QLineEdit itself lets letters outside the code page reach the window
  // unconverted.
  auto type = [](TEdit* edit, const QString& text) {
    static_cast<QLineEdit*>(edit->Handle())->setText(text);
  };
  // Refused: said, and both edits emptied for the password to be typed anew.
  auto expectRefused = [&](const TMultilangForm& window, TEdit* password, TEdit* confirmation) {
    EXPECT_EQ(window.ModalResult(), mrNone);
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text, window.getMessage("Error.PasswordCannotBeKept"));
    EXPECT_EQ(password->Text(), "");
    EXPECT_EQ(confirmation->Text(), "");
  };
  const std::string kept = FromUtf8("пароль");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      SCOPED_TRACE("new user");
      boxes.Shown.clear();
      TAddNewUserForm window(nullptr, &app.root());
      window.Show();
      // Each case names its user after the case itself, so Find tells whether that case made one.
      window.edNewUserName->setText(c.name);
      type(window.edPassword, c.password);
      type(window.edPasswordConfirmation, c.confirmation);
      window.acCreateUser->Execute();
      TUser* user = users().Find(c.name);
      if (c.accepted) {
        EXPECT_EQ(window.ModalResult(), mrOk);
        ASSERT_NE(user, nullptr);
        // The digest is taken of `kept`, the FromUtf8 form of the Cyrillic password.
        EXPECT_EQ(Digest(user), MD5Hex(kept));
      } else {
        expectRefused(window, window.edPassword, window.edPasswordConfirmation);
        EXPECT_EQ(user, nullptr);
        EXPECT_EQ(window.edNewUserName->Text(), c.name);
      }
    }
    {
      SCOPED_TRACE("new password");
      boxes.Shown.clear();
      TNewPasswordForm window(nullptr, anna);
      window.Show();
      type(window.edPassword, c.password);
      type(window.edPasswordConfirmation, c.confirmation);
      window.acOk->Execute();
      if (c.accepted) {
        EXPECT_EQ(window.ModalResult(), mrOk);
        // The new-password window returns the same FromUtf8 form.
        EXPECT_EQ(window.getNewPassword(), kept);
      } else {
        expectRefused(window, window.edPassword, window.edPasswordConfirmation);
        EXPECT_EQ(window.getNewPassword(), "");
      }
    }
  }
}

TEST_F(AccountWindowsTest, TheWindowsTakeTheirTextsFromTheLocalizationFile) {
  // Sections name the windows, and their keys name a control's property or, after "Message.", a
  // message of that window.
  app.Localize(
      "[AddNewUserForm]\r\nlbTitle.Caption=New pupil\r\n"
      "Message.Error.UserNameIsRequired=Name, please\r\n"
      "[NewPasswordForm]\r\nMessage.Error.PasswordConfirmationIncorrrect=Differ\\nagain\r\n"
      "Message.Error.PasswordConfirmationIncorrect=two r\r\n");
  TAddNewUserForm newUser(nullptr, &app.root());
  EXPECT_EQ(newUser.lbTitle->Caption(), "New pupil");
  EXPECT_EQ(newUser.getMessage("Error.UserNameIsRequired"), "Name, please");
  TNewPasswordForm newPassword(nullptr, anna);
  // A "\n" written in the file comes back as "\r\n".
  EXPECT_EQ(newPassword.getMessage("Error.PasswordConfirmationIncorrrect"), "Differ\r\nagain");
  EXPECT_THROW(newPassword.getMessage("Error.PasswordConfirmationIncorrect"), Exception);
}

}  // namespace
