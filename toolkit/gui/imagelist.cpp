#include "toolkit/gui/imagelist.h"

void TImageList::setSize(int width, int height) {
  width_ = width;
  height_ = height;
  images_.clear();
}

int TImageList::Add(const TGraphic& picture) {
  int first = Count();
  int parts = picture.Width() > width_ && width_ > 0 ? picture.Width() / width_ : 1;
  // Made in place, with room for a strip's parts at once: a bitmap's copy copies its pixels,
  // and growing the list copies every bitmap in it.
  if (parts > 1) images_.reserve(images_.size() + static_cast<size_t>(parts));
  for (int i = 0; i < parts; ++i) {
    TBitmap& part = images_.emplace_back();
    if (parts == 1) {
      part.Assign(picture);
    } else {
      part.Assign(picture, Bounds(i * width_, 0, width_, height_));
    }
  }
  return first;
}

void TImageList::Draw(TCanvas* canvas, int x, int y, int index) const {
  if (index >= 0 && index < Count()) canvas->Draw(x, y, &images_[index]);
}

void TImageList::GetBitmap(int index, TBitmap* bitmap) const {
  if (index >= 0 && index < Count()) *bitmap = images_[index];
}

QImage TImageList::Image(int index) const {
  return index >= 0 && index < Count() ? images_[index].DrawnImage() : QImage();
}
