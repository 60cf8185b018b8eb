/*
 * These tests check the program's pictures. Built-in ones decode in their own formats and an
 * unknown name raises. Four threads asking for one shared picture at once get one decode and one
 * address. A shared picture that fails keeps raising and is never counted.
 */
#include "resources/pictures/picture.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "support/guiapplication.h"
#include "toolkit/exception.h"
#include "toolkit/gui/jpegimage.h"
#include "toolkit/gui/pngimage.h"

namespace {

TEST(PictureTest, TheBuiltInPicturesDecodeInTheirFormats) {
  TJPEGImage wallpaper;
  LoadPicture(&wallpaper, "DEFAULT_WALLPAPER");
  EXPECT_GE(wallpaper.Width(), 1280);
  TPNGImage logo;
  LoadPicture(&logo, "LOGOTYPE_PNG");
  EXPECT_FALSE(logo.Empty());
  EXPECT_TRUE(logo.Image().hasAlphaChannel());
}

TEST(PictureTest, AnUnknownNameRaises) {
  TPNGImage picture;
  EXPECT_THROW(LoadPicture(&picture, "NO_SUCH_PICTURE"), Exception);
}

TEST(PictureTest, ASharedPictureIsDecodedOnceForEveryoneWhoAsksAtOnce) {
  const size_t before = SharedPicturesDecoded();
  std::vector<const TPNGImage*> got(4);
  std::vector<std::thread> askers;
  for (auto& picture : got)
    askers.emplace_back([&picture] { picture = &SharedPicture<TPNGImage>("START_BAND"); });
  for (auto& asker : askers) asker.join();
  // The counter covers the whole program, so the test compares against its earlier value and
  // expects exactly one decode for the four threads.
  EXPECT_EQ(SharedPicturesDecoded(), before + 1);
  for (const TPNGImage* picture : got) EXPECT_EQ(picture, got[0]);
  EXPECT_EQ(got[0]->Width(), 796);
  EXPECT_EQ(&SharedPicture<TPNGImage>("START_BAND"), got[0]);
}

TEST(PictureTest, ASharedPictureThatDoesNotDecodeRaisesEveryTime) {
  const size_t before = SharedPicturesDecoded();
  // Two rounds show that a failure is not remembered: each call tries again, raises again and
  // counts nothing.
  for (int i = 0; i < 2; ++i) {
    EXPECT_THROW(SharedPicture<TPNGImage>("NO_SUCH_PICTURE"), Exception);
    // A photo asked for as a PNG is not one.
    EXPECT_THROW(SharedPicture<TPNGImage>("START_SPLASH"), Exception);
  }
  EXPECT_EQ(SharedPicture<TJPEGImage>("START_SPLASH").Width(), 796);
  // Of all these calls, only the JPEG decode of START_SPLASH counted.
  EXPECT_EQ(SharedPicturesDecoded(), before + 1);
}

}  // namespace
