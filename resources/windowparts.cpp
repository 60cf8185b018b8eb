/*
 * Every program picture that a description shows goes through SharedPicture, so each name in each
 * format is decoded once and then assigned from that one copy into image controls, glyph bitmaps
 * and image lists. ShowPicture and LoadGlyph take the picture as a PNG and ShowPhoto takes it as a
 * JPEG. DecodeAccountPictures asks for the same pictures ahead of time and ignores failures, which
 * leaves them to the windows that show them. The other helpers make controls and components owned
 * by the given form, give them the settings that the descriptions share, and return them to the
 * caller.
 */
#include "resources/windowparts.h"

#include <initializer_list>

#include "resources/pictures/picture.h"
#include "toolkit/colors.h"
#include "toolkit/gui/action.h"
#include "toolkit/gui/bitmap.h"
#include "toolkit/gui/description.h"
#include "toolkit/gui/edit.h"
#include "toolkit/gui/form.h"
#include "toolkit/gui/image.h"
#include "toolkit/gui/imagelist.h"
#include "toolkit/gui/jpegimage.h"
#include "toolkit/gui/label.h"
#include "toolkit/gui/pngimage.h"
#include "toolkit/gui/shape.h"
#include "toolkit/gui/speedbutton.h"

namespace {

// The format picks the shared entry, so one name taken as a PNG and as a JPEG makes two entries,
// and each is decoded separately.
template <class TFormat>
void ShowAs(TImage* image, const std::string& name) {
  image->Picture()->Assign(&SharedPicture<TFormat>(name));
}

template <class TFormat>
void DecodeForSharing(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    // One that does not decode raises where its window shows it.
    try {
      // The result is dropped because the call only fills the shared entry. The catch-all lets
      // every later name in the list still be decoded after one fails, and a failed entry stays
      // empty.
      SharedPicture<TFormat>(name);
    } catch (...) {
    }
  }
}

}  // namespace

void ShowPicture(TImage* image, const std::string& name) { ShowAs<TPNGImage>(image, name); }

void ShowPhoto(TImage* image, const std::string& name) { ShowAs<TJPEGImage>(image, name); }

void LoadGlyph(TBitmap* glyph, const std::string& name) {
  glyph->Assign(SharedPicture<TPNGImage>(name));
}

void DecodeAccountPictures() {
  // In the order the login window and then the account windows ask for them.
  DecodeForSharing<TJPEGImage>({"LOGIN_BACKGROUND"});
  DecodeForSharing<TPNGImage>({"CLOSE", "AVATARS", "MENU_TEACH", "MENU_PASSWORD", "MENU_DELETE",
                               "BUTTON_ADD_USER", "ACCOUNT_HEADER", "BUTTON_WIDE"});
}

TImageList* NewAvatars(TForm* form, const std::string& name) {
  TImageList* avatars = NewComponent<TImageList>(form, name);
  // The size is set before the one AVATARS picture is added, and from that picture the list holds
  // the 108 avatars.
  avatars->setSize(32, 20);
  avatars->Add(SharedPicture<TPNGImage>("AVATARS"));
  return avatars;
}

TImage* NewClosePicture(TForm* form, int windowWidth) {
  // A left edge of windowWidth - 24 leaves 19 pixels for the picture and 5 to the edge. In a
  // 300-wide window it spans x 276 to 294.
  TImage* close = NewControl<TImage>(form, form, "imClose", windowWidth - 24, 5, 19, 19);
  close->setCursor(crHandPoint);
  ShowPicture(close, "CLOSE");
  return close;
}

TSpeedButton* NewPictureButton(TForm* form, const std::string& name, int left, int top, int width,
                               int height, const std::string& picture, const std::string& caption,
                               int fontHeight, TAction* action) {
  TSpeedButton* button = NewControl<TSpeedButton>(form, form, name, left, top, width, height);
  button->setFlat(true);
  button->setGlyphUnderCaption(true);
  button->setNumGlyphs(4);
  LoadGlyph(button->Glyph(), picture);
  button->setCursor(crHandPoint);
  button->Font()->setName("Arial Narrow");
  button->Font()->setHeight(fontHeight);
  button->Font()->setColor(0x3C2C2B);
  button->setCaption(caption);
  button->setAction(action);
  return button;
}

TSpeedButton* NewAccountButton(TForm* form, int left, int top, const std::string& caption,
                               TAction* action) {
  return NewPictureButton(form, "sbOk", left, top, 200, 40, "BUTTON_WIDE", caption, 20, action);
}

TAction* NewAction(TForm* form, const std::string& name, int shortCut,
                   std::function<void(TObject*)> handler) {
  TAction* action = NewComponent<TAction>(form, name);
  action->setShortCut(shortCut);
  action->OnExecute = std::move(handler);
  return action;
}

TLabel* NewLabel(TForm* form, const std::string& name, int left, int top,
                 const std::string& caption) {
  TLabel* label = NewControl<TLabel>(form, form, name, left, top, 0, 0);
  label->setCaption(caption);
  return label;
}

TLabel* NewRightLabel(TForm* form, const std::string& name, int left, int top, int width) {
  TLabel* label = NewControl<TLabel>(form, form, name, left, top, width, 13);
  // Auto size is turned off so that the given width holds and the right alignment has room to
  // place the text.
  label->setAutoSize(false);
  label->setAlignment(taRightJustify);
  return label;
}

TEdit* NewPasswordEdit(TForm* form, const std::string& name, int left, int top, int width,
                       int height) {
  TEdit* edit = NewControl<TEdit>(form, form, name, left, top, width, height);
  edit->setPasswordChar('*');
  return edit;
}

void DescribeAccountWindow(TForm* form, int width, int height, TColor color, int titleTop,
                           const std::string& title, TShape*& frame, TImage*& header,
                           TLabel*& titleLabel) {
  form->setBorderStyle(bsNone);
  form->setPosition(poScreenCenter);
  form->setClientWidth(width);
  form->setClientHeight(height);
  form->setColor(color);

  frame = NewControl<TShape>(form, form, "spFrame", 0, 0, width, height);
  frame->Pen()->setColor(0x8C6A4A);
  // A clear brush makes the shape draw only its outline, which leaves the form colour inside it.
  frame->Brush()->setStyle(bsClear);
  // The header starts at 1,1 and is width - 2 wide. In a 300-wide window it spans x 1 to 298,
  // which leaves the frame's outermost columns and top row uncovered.
  header = NewControl<TImage>(form, form, "imHeader", 1, 1, width - 2, 40);
  header->setStretch(true);
  ShowPicture(header, "ACCOUNT_HEADER");
  // The title sits 68 pixels in from the left in every account window, and only its top comes from
  // the caller.
  titleLabel = NewLabel(form, "lbTitle", 68, titleTop, title);
  titleLabel->Font()->setName("Arial Narrow");
  titleLabel->Font()->setHeight(-20);
  titleLabel->Font()->setColor(clWhite);
}
